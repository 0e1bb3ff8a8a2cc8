// The module's schema (chart/resources/chart.xsd with the platform's core.xsd that it imports)
// accepts what the writers of every object write, as a standard validator (libxml2's) sees it, and
// refuses a document that is plainly wrong.
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "Chart.h"
#include "XmlTestSupport.h"
#include "chart/dendrogram/DendrogramTestSupport.h"
#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/gantt/GanttFullChart.h"
#include "common/ChartBody.h"
#include "common/GoldenFile.h"
#include "engine/ChartChangeTransfer.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ChartTypes.h"
#include "gantt/GanttChart.h"
#include "pivot/PivotChart.h"
#include "platform/host/ScriptDriver.h"

namespace chart::test {
namespace {

/// libxml2's schema validator over the module's schema, read from the source tree as the host's
/// resource resolver reads it.
class SchemaValidator {
 public:
  // A constructor cannot report failure through a result, so a schema that cannot be read or
  // parsed leaves m_schema null, and isLoaded tells. The parser context is needed only while
  // parsing and is freed here; the schema outlives it.
  SchemaValidator() {
    const std::string path = std::string(CHART_SOURCE_DIR) + "/chart/resources/chart.xsd";
    std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> parser(
        xmlSchemaNewParserCtxt(path.c_str()), &xmlSchemaFreeParserCtxt);
    if (!parser) return;
    xmlSchemaSetParserErrors(parser.get(), &SchemaValidator::collect, &SchemaValidator::collect,
                             &m_errors);
    m_schema = xmlSchemaParse(parser.get());
  }
  ~SchemaValidator() {
    if (m_schema) xmlSchemaFree(m_schema);
  }
  // The object owns the schema through a plain pointer, so a copy would free it a second time.
  SchemaValidator(const SchemaValidator&) = delete;
  SchemaValidator& operator=(const SchemaValidator&) = delete;

  bool isLoaded() const { return m_schema != nullptr; }
  /// The validator's messages for the document; empty when the schema accepts it.
  std::string errorsOf(const std::string& document) {
    // Drops the messages of the previous document and those left from parsing the schema, so the
    // result speaks of this document alone.
    m_errors.clear();
    // XML_PARSE_NONET keeps libxml2 from fetching anything over the network. "document.xml" is
    // only the name used for the text in messages; no such file is opened.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(document.data(), static_cast<int>(document.size()), "document.xml", nullptr,
                      XML_PARSE_NONET),
        &xmlFreeDoc);
    // Text that does not parse counts as refused, so it must not give the empty string that means
    // acceptance.
    if (!doc) return "not well-formed";
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> validation(
        xmlSchemaNewValidCtxt(m_schema), &xmlSchemaFreeValidCtxt);
    xmlSchemaSetValidErrors(validation.get(), &SchemaValidator::collect, &SchemaValidator::collect,
                            &m_errors);
    const int result = xmlSchemaValidateDoc(validation.get(), doc.get());
    // Zero is the only result that means valid. Should the validator refuse without a message, the
    // code is put in its place, so an empty string is never returned for a refused document.
    // Warnings are collected as well, so one of them alone also makes the result non-empty.
    if (result != 0 && m_errors.empty()) m_errors = "refused, code " + std::to_string(result);
    return m_errors;
  }

 private:
  // Static and variadic because libxml2 calls it through a C function pointer; the object's
  // m_errors arrives as the context. Text is appended, as one validation may report several
  // messages.
  static void collect(void* context, const char* format, ...) {
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    // Writes at most 1023 characters and the terminating null, so a longer message is cut and does
    // not overrun the buffer.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    *static_cast<std::string*>(context) += text;
  }

  xmlSchemaPtr m_schema = nullptr;
  std::string m_errors;
};

class ChartSchemaTest : public XmlFormTest {
 protected:
  void SetUp() override {
    XmlFormTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
    m_driver = std::make_unique<host::ScriptDriver>(process());
    // Stops the test here, because errorsOf hands the schema to libxml2 without checking it for
    // null.
    ASSERT_TRUE(m_validator.isLoaded());
  }
  void TearDown() override {
    // The driver was built on the process, so it goes before the base class tears its own state
    // down.
    m_driver.reset();
    XmlFormTest::TearDown();
  }

  void expectValid(const std::string& document) {
    EXPECT_EQ(m_validator.errorsOf(document), "") << document;
  }

  /// The rich chart of the stream tests (every setting away from its default, values of every
  /// kind, reference items, quality bands, trend lines, a selection) as chart type type.
  com::ComPtr<IChart> richChart(ChartType type) {
    com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
    fillRichChart(chartBody(chart.get()));
    // The type is set after the filling, so it replaces whatever type the filling left.
    chart->setChartTypeNotify(chartTypeNumber(type));
    return chart;
  }

  /// The delta of chart's change log, as a peer of the current version reads it.
  std::string delta(IChart* chart) {
    // Each call uses a serializer, writer and context of its own, so one delta does not run into
    // the next. The change log is not reset here; a caller that wants only later changes resets it
    // first.
    com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
    com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(registry());
    com::ComPtr<xmob::IXmobWriteContext> context = xmob::createXmobContext(kCurrentVersion);
    EXPECT_EQ(com::queryInterface<ChartChangeTransfer>(chart)->writeChartChanges(
                  serializer.as<xmob::IXmobFactory>().get(), writer.get(), context.get(), nullptr),
              S_OK);
    return writer->takeDocument();
  }

  SchemaValidator m_validator;
  std::unique_ptr<host::ScriptDriver> m_driver;
};

TEST_F(ChartSchemaTest, EveryChartDocumentIsValid) {
  // Every type is written for two targets, which makes 22 documents from the 11 types, and the
  // untouched chart below adds one more.
  const ChartType types[] = {ChartType::Line,      ChartType::Column, ChartType::Bar3D,
                             ChartType::Pie,       ChartType::Stock,  ChartType::Surface,
                             ChartType::RadarLine, ChartType::Gauge,  ChartType::Scatter,
                             ChartType::Bubble,    ChartType::Donut3D};
  for (const ChartType type : types) {
    SCOPED_TRACE(chartTypeNumber(type));
    com::ComPtr<IChart> chart = richChart(type);
    expectValid(write(valueOf(chart.get())));
    // An older target gets the forms of its version.
    expectValid(write(valueOf(chart.get()), core::Version{8, 3, 9, 1}));
  }
  expectValid(write(valueOf(make<IChart>(ids::kCLSID_Chart).get())));
}

TEST_F(ChartSchemaTest, EveryDeltaFormIsValid) {
  com::ComPtr<IChart> chart = richChart(ChartType::Column);
  Chart& engine = chartBody(chart.get());
  // With everything marked as changed the delta takes its compact form, which carries a BinaryForm
  // element.
  engine.changeLog().markAllChanged();
  const std::string compact = delta(chart.get());
  EXPECT_NE(compact.find("<chm:BinaryForm>"), std::string::npos) << compact;
  expectValid(compact);

  // Without the reset the log would still hold everything as changed, and the second delta could
  // not show the form made of single changes.
  engine.changeLog().resetChanges();
  m_driver->set(core::Value(com::queryInterface<core::IValue>(engine.ensureScriptObject())),
                u"ShowLegend", core::Value(false));
  engine.setValueNotify(1, 1, core::Value(5), core::Value(u"d"), tql::WString(u"tip"), false);
  engine.markPropertiesChanged();
  const std::string incremental = delta(chart.get());
  // Proves that the delta really has the incremental form; otherwise the compact form might be
  // validated twice unnoticed.
  EXPECT_NE(incremental.find("<chm:Value>"), std::string::npos) << incremental;
  expectValid(incremental);
}

TEST_F(ChartSchemaTest, TheDocumentsOfGanttDendrogramAndPivotChartsAreValid) {
  com::ComPtr<IGanttChart> gantt = GanttChart::create();
  fillFullGanttChart(static_cast<GanttChart&>(*gantt));
  expectValid(write(valueOf(gantt.get())));
  // A stored document is validated besides the one just written, so the schema is held to a text
  // that does not change along with the writer.
  expectValid(
      golden::readFile(std::string(CHART_SOURCE_DIR) + "/tests/golden/gantt_xml/small_chart.xml"));

  expectValid(write(scriptBuiltDendrogram(*m_driver)));

  com::ComPtr<IPivotChart> pivot = PivotChart::create();
  pivot->setHorizontalScaleValueCount(9);
  pivot->setFieldAreasBackColor(core::Color::fromRgb({10, 20, 30}));
  pivot->setShowFields(false);
  expectValid(write(core::Value(com::queryInterface<core::IValue>(pivot.get()))));
}

TEST_F(ChartSchemaTest, TheDocumentsOfTheChartsPartsAreValid) {
  // Each part a document of its own, as a host keeps one apart from its chart.
  com::ComPtr<IChart> chart = richChart(ChartType::Gauge);
  com::ComPtr<ITrendlines> trendlines = make<ITrendlines>(ids::kCLSID_ChartTrendlines);
  trendlines->add()->setApproximationType(4);
  trendlines->add()->setShowEquation(true);
  // The array holds plain pointers and owns nothing: the chart and trendlines have to stay in
  // scope until the loop ends.
  IUnknown* const parts[] = {chart->getValuesScale(),
                             chart->getPointsAxis(),
                             chart->getColorPaletteDescription(),
                             chart->getValuesReferenceLines(),
                             chart->getPointsReferenceBands(),
                             chart->getGaugeChartQualityBands(),
                             trendlines.get()};
  for (IUnknown* part : parts) {
    const std::string document = write(valueOf(part));
    // Names the part by its root tag. An XML declaration with version and UTF-8 encoding takes 38
    // characters, so a search from offset 40 passes its '>' and finds the one that ends the root's
    // start tag.
    SCOPED_TRACE(document.substr(0, document.find('>', 40)));
    expectValid(document);
  }
}

TEST_F(ChartSchemaTest, APlainlyWrongDocumentIsRefused) {
  struct Case {
    const char* name;
    std::string document;
  };
  const Case cases[] = {
      {"an element of no property", document("Chart", "<chm:Width>1</chm:Width>")},
      {"a Boolean that is no Boolean", document("Chart", "<chm:ShowLegend>maybe</chm:ShowLegend>")},
      {"a line of a negative kind",
       document("Chart", "<chm:ScaleLines xsi:type=\"core:Line\" kind=\"-1\" width=\"1\"/>")},
      {"a type the platform does not have",
       document("Chart", "<chm:BackColor xsi:type=\"core:Colour\">auto</chm:BackColor>")},
      {"a root of no type", document("Diagram", "")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the presence of a message is checked, so the test does not depend on libxml2's wording.
    EXPECT_NE(m_validator.errorsOf(c.document), "") << c.document;
  }
}

}  // namespace
}  // namespace chart::test
