// The chart's own XML type: a chart goes in its full form, every setting numbered, and comes back
// with the same binary stream; targets get the settings their version knows; a document that does
// not fit makes no chart.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Chart.h"
#include "XmlTestSupport.h"
#include "chart/engine/ChartStreamTestSupport.h"
#include "common/ChartBody.h"
#include "engine/CompatibilityVersions.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartLabelArea.h"
#include "engine/IChartScale.h"
#include "platform/core/Coding.h"
#include "platform/core/Picture.h"

namespace chart::test {
namespace {

/// A target that reads every property of the form.
constexpr core::Version kEveryProperty{8, 3, 24, 1000};

// Fixture whose tests take their charts from richChart or from a new chart object, turn them into
// XML text or text into charts, and compare the result with the chart or with an expected error
// code.
class ChartXmlTest : public XmlFormTest {
 protected:
  /// The rich chart of the stream tests, held to what the XML form can say: the binary form keeps
  /// any number in these enumeration settings, both text forms of a gauge band and automatic
  /// custom palette colours, the XML form only the enumerations' items, the text form that counts
  /// and the palette's colours as it hands them out.
  com::ComPtr<IChart> richChart() {
    // chart and engine reach the same chart: the interface is what gets written and returned, the
    // body gives the tests setters and counters by direct call.
    com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
    Chart& engine = test::chartBody(chart.get());
    fillRichChart(engine);
    // These settings follow fillRichChart because they replace values it may have stored. A number
    // that matches no enumeration item has no text in the XML, so the streams before and after
    // would differ.
    chart->setSeriesShowGraphicalDataRepresentationInChartLegend(2, 2);
    chart->setGaugeChartValuesScaleLabelsLocationNotify(1);
    chart->setValuesBySeriesConnectionNotify(1);
    // The edit mode has to be replaced in each stored series, since one record with a number
    // outside the enumeration is enough to make the streams differ. Values[3] is the fourth entry
    // of the record's values.
    for (int32_t i = 0; i < engine.getStoredSeriesCount(); ++i)
      test::editSeries(engine, i, [](SeriesData& record) { record.Values[3].setEditMode(2); });
    com::ComPtr<IGaugeQualityBandCollection> bands =
        com::queryInterface<IGaugeQualityBandCollection>(chart->getGaugeChartQualityBands());
    // One text form of the band is emptied and the other filled, so that a single text remains to
    // be written and compared.
    bands->item(0)->setText({});
    bands->item(0)->setPlainText(tql::WString(u"Low"));
    com::ComPtr<IChartColorPaletteDescription> palette =
        com::queryInterface<IChartColorPaletteDescription>(chart->getColorPaletteDescription());
    // Explicit colours take the place of automatic ones: an automatic colour would be written as
    // the actual colour the palette hands out, and would come back as an explicit one.
    palette->setColors({core::Color(0x0000FFu), core::Color(0x00FF00u)});
    return chart;
  }
};

// The round trip compares the binary streams and hands back the XML text it went through, which is
// then checked for the order of its elements and for names that must be missing.
TEST_F(ChartXmlTest, AChartWithEverySettingChangedComesBackWithTheSameStream) {
  com::ComPtr<IChart> chart = richChart();
  const std::string xml = expectRoundTrip(chart.get(), kEveryProperty);
  const std::string elements = topLevelElements(xml);
  // rfind with position 0 can match only at the very start, so a result of 0 means that the list
  // begins with these names. The order is part of the format: each count stands before its
  // records, here three series and four points, because the reader refuses a record beyond the
  // count it knows so far.
  EXPECT_EQ(
      elements.rfind(
          "NextSeriesId NextPointId SeriesDesign SeriesCount Series Series Series SummarySeries "
          "PointsDesign PointCount Point Point Point Point SeriesIndex",
          0),
      0u)
      << elements;
  // Read when met, never written: 121 and the palette settings of the older shape.
  for (const char* never :
       {" Reserved ", " GradientPaletteMaxColors ", " PaletteColors ", " BinaryForm "})
    EXPECT_EQ(occurrences(" " + elements + " ", never), 0) << never;
  // The added spaces at both ends let the first and last names match as whole words too. Without
  // them a name at either end of the list would be missed, and a longer name containing this one
  // could be counted.
  EXPECT_EQ(occurrences(" " + elements + " ", " SourceKey "), 1);
}

// The limit for a count without records is 65,536, so 65,537 goes past it by one. The same kind of
// count without its records is refused with code 11 in ADocumentThatDoesNotFitMakesNoChart.
TEST_F(ChartXmlTest, ACountBeyondTheRecordsLessLimitIsTakenWithItsRecords) {
  // One more point than a count without records may have, each with its record.
  constexpr int32_t kPoints = 65537;
  std::string content = "<chm:PointCount>" + std::to_string(kPoints) + "</chm:PointCount>";
  // Identifiers start at 1000 so that position and identifier differ: position 0 holds 1000 and
  // the last, 65,536, holds 66,536. Checking both ends shows that no record was lost or moved.
  for (int32_t i = 0; i < kPoints; ++i)
    content += "<chm:Point><chm:Id>" + std::to_string(1000 + i) + "</chm:Id></chm:Point>";
  com::ComPtr<IChart> chart = read(document("Chart", content)).queryObject<IChart>();
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->getStoredPointCount(), kPoints);
  EXPECT_EQ(chart->getPointIdAt(0), 1000);
  EXPECT_EQ(chart->getPointIdAt(kPoints - 1), 1000 + kPoints - 1);
}

// 513 series by 512 points make 262,656 cells, while each count alone stays far below 65,536. What
// is tested is therefore the size of the grid and not the limit of a single count.
TEST_F(ChartXmlTest, AGridBeyondTheCellsADocumentMayNameIsBuiltFromTheCellsItCarries) {
  // Just over the cells a document may name without carrying them: the grid waits for its cells.
  constexpr int32_t kSeries = 513, kPoints = 512;
  com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
  ChartBuilder(test::chartBody(chart.get())).data(kSeries, kPoints);
  // The value goes into the last cell, the one that would be lost if the grid were built too small
  // or its reading stopped early.
  chart->getValueData(kSeries - 1, kPoints - 1)->setValue(core::Value(42));
  const std::string xml = write(valueOf(chart.get()));
  com::ComPtr<IChart> back = read(xml).queryObject<IChart>();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->getStoredSeriesCount(), kSeries);
  EXPECT_EQ(back->getStoredPointCount(), kPoints);
  const ChartValueData* last = back->getValueData(kSeries - 1, kPoints - 1);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->getValue(), core::Value(42));
  // The same document without its cells makes no chart.
  const std::size_t cells = xml.find("<chm:Values>");
  // If the opening tag is not found, cells is npos and this search gives npos as well, so the
  // single assertion on end covers both tags.
  const std::size_t end = xml.find("</chm:Values>", cells);
  ASSERT_NE(end, std::string::npos);
  // The text is cut from the opening tag through the closing one, which leaves the counts in place
  // but takes away the cells they rely on.
  EXPECT_EQ(
      readErrorCode(xml.substr(0, cells) + xml.substr(end + std::string("</chm:Values>").size())),
      11);
}

TEST_F(ChartXmlTest, ANewChartComesBackAsItWas) {
  com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
  expectRoundTrip(chart.get(), kEveryProperty);
}

// Each case changes one setting of the title area in a fresh chart, so neither setting can hide
// behind the other when the scale decides whether it still equals its default.
TEST_F(ChartXmlTest, AScaleChangedOnlyInItsTitleOrientationOrAngleIsWritten) {
  // The title area's comparison leaves both out; the scale must be written all the same.
  const struct {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; a lambda with a
    // capture would not convert to it.
    void (*change)(IChartLabelArea*);
  } cases[] = {{"orientation", [](IChartLabelArea* area) { area->setOrientation(1); }},
               {"angle", [](IChartLabelArea* area) { area->setAngle(core::Numeric(45)); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
    com::ComPtr<IChartScale> scale = com::queryInterface<IChartScale>(chart->getPointsScale());
    ASSERT_TRUE(scale);
    c.change(scale->getTitleArea());
    // A scale that calls itself default is left out of the document, so this must be false before
    // the round trip can carry the change.
    EXPECT_FALSE(scale->isDefault());
    expectRoundTrip(chart.get(), kEveryProperty);
  }
}

// With both design flags off the document holds the counts 2 and 3 but no records. The reader must
// make up the identifiers, and the test asks only that they differ, not which numbers they are.
TEST_F(ChartXmlTest, OutsideDesignOnlyTheCountsTravelAndTheIdentifiersAreMadeUnique) {
  com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
  test::ChartBuilder(test::chartBody(chart.get())).data(2, 3);
  chart->setSeriesDesignOp(false);
  chart->setPointsDesignOp(false);
  const std::string xml = write(valueOf(chart.get()), kEveryProperty);
  // The closing bracket in the searched text keeps SeriesCount, SeriesDesign and the like from
  // matching. Neither number can be negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(occurrences(xml, "<chm:Series>") + occurrences(xml, "<chm:Point>"), 0) << xml;
  com::ComPtr<IChart> back = read(xml, kEveryProperty).queryObject<IChart>();
  ASSERT_TRUE(back);
  // From here on the name read means this reference and hides the helper function of that name, so
  // the document has to be read before this line.
  IChart& read = *back;
  ASSERT_EQ(read.getStoredSeriesCount(), 2);
  ASSERT_EQ(read.getStoredPointCount(), 3);
  SeriesData first, second;
  read.getSeriesDataAt(0, first);
  read.getSeriesDataAt(1, second);
  EXPECT_NE(first.Id, second.Id);
  PointData a, b, c;
  read.getPointDataAt(0, a);
  read.getPointDataAt(1, b);
  read.getPointDataAt(2, c);
  // All three pairs are compared, because a differing from b and b from c does not rule out that a
  // equals c.
  EXPECT_TRUE(a.Id != b.Id && b.Id != c.Id && a.Id != c.Id);
}

/// How many shapes of a chart's marked-up picture are filled with the palette's colour for series.
int32_t fillsOfSeries(IChart& chart, int32_t series, const std::string& markup) {
  com::ComPtr<IChartColorPaletteDescription> palette =
      com::queryInterface<IChartColorPaletteDescription>(chart.getColorPaletteDescription());
  // The palette picks a colour by the series' index and the number of series, so the chart's
  // present count must be passed. With another count the colour looked for could differ from the
  // one painted.
  const core::RGB_Color rgb = core::RGB_Color::fromColorRef(palette->colorAt(
      static_cast<uint32_t>(series), static_cast<uint32_t>(chart.getStoredSeriesCount()), false));
  // The finished text has 14 characters, 7 up to the number sign, 6 hexadecimal digits and the
  // closing quote, and needs 15 bytes with its terminator. The digits are upper case and must
  // match the markup's spelling exactly.
  char fill[24];
  std::snprintf(fill, sizeof fill, "fill=\"#%02X%02X%02X\"", rgb.red, rgb.green, rgb.blue);
  // Shapes are told apart by colour alone, so two series with the same colour would be counted
  // together. The caller clears the series' own colours first for this reason.
  return occurrences(markup, fill);
}

// Each document is read, its identifiers and counters are compared with the table, and the chart
// is then painted to show that every series can be drawn under the identifier it was given.
TEST_F(ChartXmlTest, CountsWithoutIdentifiersGiveUniqueOnesThatBothRoutesPaint) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<int64_t> series;
    // The counter expected after reading. In each case of the table it equals the highest
    // identifier in use, so it holds the last number given out and not the next free one.
    int64_t seriesCounter;
    std::vector<int64_t> points;
    int64_t pointCounter;
  };
  const std::string pie = "<chm:ChartType>Pie</chm:ChartType>";
  // Identifiers run down from the counter where there is room: counter 3 and two series give 3 and
  // 2. Where they would run too low they run up instead, from 2 for series, as 1 belongs to the
  // summary, and from 1 for points: counter 0 and four points give 1 to 4. A single point with
  // counter 0 simply keeps 0.
  const Case cases[] = {
      // The counters of a new chart: the count alone would reach the summary's 1 and below.
      {"a series count alone",
       "<chm:SeriesCount>4</chm:SeriesCount><chm:PointCount>1</chm:PointCount>" + pie,
       {2, 3, 4, 5},
       5,
       {0},
       0},
      {"a point count alone",
       "<chm:NextSeriesId>3</chm:NextSeriesId><chm:SeriesCount>2</chm:SeriesCount>"
       "<chm:PointCount>4</chm:PointCount><chm:ChartType>Column</chm:ChartType>",
       {3, 2},
       3,
       {1, 2, 3, 4},
       4},
      {"counters given too low",
       "<chm:NextSeriesId>0</chm:NextSeriesId><chm:NextPointId>0</chm:NextPointId>"
       "<chm:SeriesCount>3</chm:SeriesCount><chm:PointCount>3</chm:PointCount>" +
           pie,
       {2, 3, 4},
       4,
       {1, 2, 3},
       3},
      {"a count after the records",
       "<chm:NextSeriesId>3</chm:NextSeriesId><chm:SeriesCount>2</chm:SeriesCount>"
       "<chm:Series><chm:Id>2</chm:Id></chm:Series><chm:Series><chm:Id>3</chm:Id></chm:Series>"
       "<chm:SeriesCount>3</chm:SeriesCount><chm:PointCount>1</chm:PointCount>" +
           pie,
       {2, 3, 4},
       4,
       {0},
       0},
      // Records keep their identifiers; the counters pass them.
      {"records past the counters",
       "<chm:SeriesCount>2</chm:SeriesCount>"
       "<chm:Series><chm:Id>5</chm:Id></chm:Series><chm:Series><chm:Id>7</chm:Id></chm:Series>"
       "<chm:PointCount>2</chm:PointCount>"
       "<chm:Point><chm:Id>9</chm:Id></chm:Point><chm:Point><chm:Id>4</chm:Id></chm:Point>" +
           pie,
       {5, 7},
       7,
       {9, 4},
       9},
  };
  for (const Case& c : cases) {
    // Each case runs under both compatibility versions. The version is set before the document is
    // read, so it holds for the reading as well as for the painting.
    for (int32_t version : {kVersion8_3_24, kVersion8_3_15}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(version));
      setCompatibilityVersion(version);
      com::ComPtr<IChart> chart = read(document("Chart", c.content)).queryObject<IChart>();
      ASSERT_TRUE(chart);
      Chart& engine = test::chartBody(chart.get());
      const int32_t seriesCount = engine.getStoredSeriesCount();
      const int32_t pointCount = engine.getStoredPointCount();
      // The sizes are asserted first because the loops below index the expected lists by stored
      // position; a longer chart would read past their end.
      ASSERT_EQ(seriesCount, static_cast<int32_t>(c.series.size()));
      ASSERT_EQ(pointCount, static_cast<int32_t>(c.points.size()));
      for (int32_t i = 0; i < seriesCount; ++i)
        EXPECT_EQ(engine.getSeriesIdAt(i), c.series[static_cast<std::size_t>(i)]) << i;
      for (int32_t j = 0; j < pointCount; ++j)
        EXPECT_EQ(engine.getPointIdAt(j), c.points[static_cast<std::size_t>(j)]) << j;
      // The summary series must keep its own identifier, whatever numbers the document's counts
      // lead to.
      EXPECT_EQ(engine.getSeriesIdAt(Chart::kSummarySeries), Chart::kSummarySeriesId);
      EXPECT_EQ(engine.getNextSeriesId(), c.seriesCounter);
      EXPECT_EQ(engine.getNextPointId(), c.pointCounter);

      // Values of our own (a sample value may round to 0 and leave its slice out), and the
      // palette's colours to tell the series apart (records without a colour give black).
      for (int32_t i = 0; i < seriesCount; ++i) {
        // An empty colour leaves the choice to the palette, which is where fillsOfSeries looks up
        // the colour it expects.
        engine.setSeriesColorQuiet(i, core::Color());
        // The point comes first and the series second here, the reverse of getValueData. Values
        // start at 1 for the first cell and grow with both indexes, so none is zero and each slice
        // has a size.
        for (int32_t j = 0; j < pointCount; ++j)
          engine.setValueNotify(j, i, core::Value(i + j + 1), core::Value(), {}, false);
      }
      core::KyPicture picture;
      engine.getPicture(picture, 400, 300, core::kPictureFormatMarkup, false, nullptr, nullptr,
                        nullptr);
      const std::string markup(picture.data().begin(), picture.data().end());
      // Every series' colour fills its legend key and at least one shape of the plot.
      for (int32_t i = 0; i < seriesCount; ++i)
        EXPECT_GE(fillsOfSeries(engine, i, markup), 2) << "series " << i;
    }
  }
}

// For each setting the chart is written twice, for the last version without it and for the first
// that knows it; the two differ by one in their last number. The rich chart is needed because a
// setting at its default may be left out anyway, which would look the same as a target that does
// not know it.
TEST_F(ChartXmlTest, TargetsGetTheSettingsTheirVersionKnows) {
  com::ComPtr<IChart> chart = richChart();
  struct Case {
    const char* element;
    core::Version before;
    core::Version from;
  };
  const Case cases[] = {
      {"<chm:ValuesToolTipShowMode>", {8, 3, 14, 377}, {8, 3, 14, 378}},
      {"<chm:SelectionMode>", {8, 3, 14, 377}, {8, 3, 14, 378}},
      {"<chm:SelectedObjects>", {8, 3, 14, 377}, {8, 3, 14, 378}},
      {"<chm:DonutChartInnerRadius>", {8, 3, 15, 456}, {8, 3, 15, 457}},
      {"<chm:StackType>", {8, 3, 16, 203}, {8, 3, 16, 204}},
      {"<chm:LabelPercentFormat>", {8, 3, 16, 203}, {8, 3, 16, 204}},
      {"<chm:AdditionalValuesScale>", {8, 3, 16, 203}, {8, 3, 16, 204}},
      {"<chm:AdditionalValuesAxis>", {8, 3, 16, 203}, {8, 3, 16, 204}},
      {"<chm:ValuesEditMode>", {8, 3, 16, 384}, {8, 3, 16, 385}},
      {"<chm:BeginAngle>", {8, 3, 24, 233}, {8, 3, 24, 234}},
      {"<chm:Chart3DDepth>", {8, 3, 24, 233}, {8, 3, 24, 234}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    // The series' label percent format: every series record has one, the chart's own is older.
    const int chartLevel = std::string(c.element) == "<chm:LabelPercentFormat>" ? 1 : 0;
    // For most settings the earlier target must show none and the later at least one.
    // LabelPercentFormat starts from 1, the chart's own element, and must rise above 1 once the
    // series records add theirs.
    EXPECT_EQ(occurrences(write(valueOf(chart.get()), c.before), c.element), chartLevel);
    EXPECT_GT(occurrences(write(valueOf(chart.get()), c.from), c.element), chartLevel);
  }
}

/// The chart's context: it says whether the chart is transferred by its XML form.
struct TransferContext final : XmlFormSwitch {
  explicit TransferContext(bool formOnly) : formOnly(formOnly) {}
  // The pointer is set on both paths, to null for an interface not offered, so a caller does not
  // find an old value in it. No reference is added, because the count of this object is fixed.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = iid == IUnknown::iid || iid == XmlFormSwitch::iid ? static_cast<XmlFormSwitch*>(this)
                                                             : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  // Lives on the test's stack.
  uint32_t AddRef() override { return 1; }
  // The constant count means that releasing a reference never deletes the object; its scope alone
  // ends its life.
  uint32_t Release() override { return 1; }
  void hostOperation() override {}
  bool isXmlFormOnly() override { return formOnly; }
  bool formOnly;
};

/// The host's extension of the write context that names its transfer mode.
struct TransferMode final : xmob::IXmobTransferExtension {
  // The mode is given once and reported unchanged by transferMode, which lets each case of the
  // test play a different host.
  explicit TransferMode(int32_t mode) : mode(mode) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = iid == IUnknown::iid || iid == xmob::IXmobTransferExtension::iid
               ? static_cast<xmob::IXmobTransferExtension*>(this)
               : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  int32_t transferMode() override { return mode; }
  int32_t mode;
};

// Data is left out only if two conditions meet: the chart's context says it is transferred by its
// XML form, and the write context's extension reports mode 2. The first case has both, and each of
// the others takes one away.
TEST_F(ChartXmlTest, DataIsLeftOutOnlyWhereTheHostTransfersItAnotherWay) {
  struct Case {
    const char* name;
    bool formOnly;
    int32_t mode;  // -1: no extension
    bool dataWritten;
  };
  const Case cases[] = {
      {"the XML form and mode 2", true, 2, false},
      {"the XML form and mode 1", true, 1, true},
      {"the XML form and no extension", true, -1, true},
      {"mode 2 but a chart that is not transferred by its form", false, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
    // Two series and three points give the chart counts and cells to write; without them the
    // missing elements would prove nothing.
    chart->setSeriesCountNotify(2);
    chart->setPointCountNotify(3);
    TransferContext context(c.formOnly);
    ASSERT_EQ(com::queryInterface<ChartContextAttach>(chart.get())->attachContext(&context), S_OK);
    com::ComPtr<xmob::IXmobWriteContext> writeContext = xmob::createXmobContext(kCurrentVersion);
    TransferMode mode(c.mode);
    // A mode of -1 leaves the extension unset, which is the case of a host that says nothing about
    // its transfer.
    if (c.mode >= 0) {
      writeContext.as<xmob::IXmobContextSetup>()->setExtension(xmob::IXmobTransferExtension::iid,
                                                               &mode);
    }
    const std::string text = write(valueOf(chart.get()), writeContext.get());
    for (const char* element : {"<chm:SeriesCount>", "<chm:PointCount>", "<chm:Values>"}) {
      SCOPED_TRACE(element);
      // The comparison turns the number of occurrences into yes or no, so counts and cells have to
      // be written together or left out together.
      EXPECT_EQ(occurrences(text, element) > 0, c.dataWritten);
    }
    EXPECT_EQ(occurrences(text, "<chm:SeriesDesign>"), 1) << "the settings go either way";
    // mode is declared after writeContext and so is destroyed before it. Taking the extension out
    // first keeps the context from holding a pointer to an object that is gone.
    if (c.mode >= 0)
      writeContext.as<xmob::IXmobContextSetup>()->setExtension(xmob::IXmobTransferExtension::iid,
                                                               nullptr);
  }
}

// A new chart has nothing changed, so the first list must be missing entirely, while the second is
// written once each even at its defaults.
TEST_F(ChartXmlTest, DefaultsOfTheLaterSettingsAreLeftOut) {
  com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
  const std::string xml = write(valueOf(chart.get()), kEveryProperty);
  for (const char* omitted :
       {"<chm:SplineMode>", "<chm:SemitransparencyMode>", "<chm:BubbleSizing>",
        "<chm:BubbleSizeCommonSeries>", "<chm:PointsScale>", "<chm:ValuesReferenceLines>",
        "<chm:DonutChartInnerRadius>", "<chm:BeginAngle>", "<chm:SelectedObjects>"})
    EXPECT_EQ(occurrences(xml, omitted), 0) << omitted;
  // Three of these names have no closing bracket, so they also match an element that carries
  // attributes or is empty.
  for (const char* always :
       {"<chm:SplineStrain>", "<chm:FunnelSpace>", "<chm:ValuesAxis", "<chm:PointsAxis",
        "<chm:LabelDelimiter>", "<chm:GaugeChartQualityBands"})
    EXPECT_EQ(occurrences(xml, always), 1) << always;
}

TEST_F(ChartXmlTest, ADocumentThatDoesNotFitMakesNoChart) {
  // One good binary form serves twice: its first 64 characters stand for damaged data, and the
  // whole text at the end of the test shows that the element itself is accepted. 64 characters are
  // sixteen groups of four and decode to 48 bytes, so it is the chart and not the decoder that
  // refuses them.
  const std::string stream =
      tql::toUtf8(core::encode_base64(writeChartBytes(richChart().get(), 1)));
  struct Case {
    const char* name;
    std::string document;
    // 6 stands for a value of the wrong type or in the wrong place and 11 for a document that
    // cannot be read as a chart. kNoXmlError marks an error that arrives unwrapped, and -1 means
    // that there was none.
    int32_t code;
  };
  // Missing records are noticed at two moments: when another property follows, as with ShowLegend
  // after one of two points, and when the chart's element ends, as with one of 70,000.
  // 4,000,000,000 does not even fit a signed 32-bit count, whose highest value is 2,147,483,647.
  const Case cases[] = {
      {"a property the type does not have (169, -1)", document("Chart", "<chm:P169>1</chm:P169>"),
       11},
      {"a Boolean that is a number",
       document("Chart", "<chm:ShowLegend xsi:type=\"xs:decimal\">1</chm:ShowLegend>"), 6},
      {"a number that is text",
       document("Chart", "<chm:MaxSeriesCount xsi:type=\"xs:string\">x</chm:MaxSeriesCount>"), 6},
      {"a colour that is a number",
       document("Chart", "<chm:BackColor xsi:type=\"xs:decimal\">1</chm:BackColor>"), 6},
      {"an enumeration item it does not have",
       document("Chart", "<chm:ChartType>NoSuchType</chm:ChartType>"), 6},
      {"a scale that is no scale",
       document("Chart", "<chm:ValuesScale xsi:type=\"xs:decimal\">1</chm:ValuesScale>"), 11},
      {"a series record outside series design",
       document("Chart",
                "<chm:SeriesDesign>false</chm:SeriesDesign><chm:SeriesCount>1</chm:SeriesCount>"
                "<chm:Series><chm:Id>5</chm:Id></chm:Series>"),
       6},
      {"a series record beyond the count",
       document("Chart", "<chm:Series><chm:Id>5</chm:Id></chm:Series>"), 11},
      {"fewer point records than the count",
       document("Chart",
                "<chm:PointCount>2</chm:PointCount><chm:Point><chm:Id>5</chm:Id></chm:Point>"
                "<chm:ShowLegend>true</chm:ShowLegend>"),
       11},
      {"a count beyond the limits",
       document("Chart", "<chm:SeriesCount>4000000000</chm:SeriesCount>"), kNoXmlError},
      {"more cells than a chart holds",
       document("Chart",
                "<chm:SeriesCount>100000</chm:SeriesCount><chm:PointCount>100000</chm:PointCount>"),
       11},
      // Beyond 65,536 a count must bring its records, as in the binary form, before anything grows.
      {"a million points without their records",
       document("Chart",
                "<chm:SeriesCount>8</chm:SeriesCount><chm:PointCount>1000000</chm:PointCount>"),
       11},
      {"a large count followed by another property",
       document("Chart",
                "<chm:PointCount>70000</chm:PointCount><chm:ShowLegend>true</chm:ShowLegend>"),
       11},
      {"a large count outside points design",
       document("Chart",
                "<chm:PointsDesign>false</chm:PointsDesign><chm:PointCount>70000</chm:PointCount>"),
       11},
      {"fewer records than a large count",
       document("Chart",
                "<chm:PointCount>70000</chm:PointCount><chm:Point><chm:Id>5</chm:Id></chm:Point>"),
       11},
      {"a large series count without its records",
       document("Chart", "<chm:SeriesCount>70000</chm:SeriesCount>"), 11},
      {"a binary form that is no string",
       document("Chart", "<chm:BinaryForm xsi:type=\"xs:decimal\">1</chm:BinaryForm>"), 6},
      // What the decoder or the chart refuses passes as they raise it.
      {"text that is no Base64", document("Chart", "<chm:BinaryForm>A*A=</chm:BinaryForm>"),
       kNoXmlError},
      {"a damaged binary form",
       document("Chart", "<chm:BinaryForm>" + stream.substr(0, 64) + "</chm:BinaryForm>"),
       kNoXmlError},
      {"malformed XML", document("Chart", "<chm:BinaryForm>AAAA"), 11},
      {"an external entity",
       "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" +
           document("Chart", "<chm:BinaryForm>&e;</chm:BinaryForm>"),
       11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readErrorCode(c.document), c.code);
  }
  EXPECT_EQ(readErrorCode(document("Chart", "<chm:BinaryForm>" + stream + "</chm:BinaryForm>")),
            -1);
}

// The handler for XMOBException stands first, so an error that was wrapped by mistake is reported
// as such and cannot pass for the decoder's own.
TEST_F(ChartXmlTest, OnlyParserErrorsBecomeReadErrorsAndOthersKeepTheirOwnText) {
  // Binary text that is no Base64 is reported as such, not as an element out of place.
  try {
    read(document("Chart", "<chm:BinaryForm>A*A=</chm:BinaryForm>"));
    ADD_FAILURE() << "no error";
  } catch (const xmob::XMOBException& error) {
    ADD_FAILURE() << "wrapped as code " << error.code() << ": " << error.what();
  } catch (const core::Exception& error) {
    const std::string text = tql::toUtf8(error.message().view());
    EXPECT_NE(text.find("Base64"), std::string::npos) << text;
    // The element's name would appear in the text only if the reader had put its own message
    // around the decoder's.
    EXPECT_EQ(text.find("BinaryForm"), std::string::npos) << text;
  }
  // A parser error met inside the chart's content is the read error that carries it.
  try {
    // ShowTitle is opened but not closed, so the parser fails while the reader is already inside
    // the chart's content.
    read(document("Chart", "<chm:ShowLegend>true</chm:ShowLegend><chm:ShowTitle>"));
    ADD_FAILURE() << "no error";
  } catch (const xmob::XMOBException& error) {
    EXPECT_EQ(error.code(), 11) << error.what();
    // The exception's object must still offer the parser's error interface, so that a caller can
    // get at the original cause.
    EXPECT_TRUE(com::queryInterface<xml2::IXmlErrorInfo>(error.object())) << error.what();
  }
}

TEST_F(ChartXmlTest, AnErrorNamesItsElementAmongManyOfTheSameNameOnOneLine) {
  com::ComPtr<IChart> chart = make<IChart>(ids::kCLSID_Chart);
  Chart& engine = test::chartBody(chart.get());
  // Two series by three points make six cells, which gives a fifth tool tip to change and a sixth
  // after it.
  engine.setSeriesCount(2, CountOptions(SetOptions::silent()).deferring());
  engine.setPointCount(3, CountOptions(SetOptions::silent()).deferring());
  // The whole document on one line, as a writer without indentation gives it.
  std::string text = write(valueOf(chart.get()), kEveryProperty);
  std::string flat;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The first line break is kept and each later one is dropped with the spaces that indent the
    // next line. The text after the first break thus becomes one long line, the second of the
    // document.
    if (text[i] == '\n' && i != text.find('\n')) {
      while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
      continue;
    }
    flat += text[i];
  }
  // The fifth cell's tool tip is a number: the type error names that element, not the first of
  // its name on the line nor the element after it.
  std::size_t at = 0;
  // Each search starts one character past the last match, so five rounds end at the fifth opening
  // tag. Closing tags do not match, because a slash follows their bracket.
  for (int32_t i = 0; i < 5; ++i) at = flat.find("<chm:ToolTip", at + 1);
  ASSERT_NE(at, std::string::npos) << flat;
  const std::size_t end = flat.find('>', at) + 1;
  // The tag must close itself, since the replacement brings its own closing tag; replacing only an
  // opening tag would leave a second closing tag behind.
  ASSERT_EQ(flat.substr(end - 2, 2), "/>") << "a cell without a tool tip";
  flat.replace(at, end - at, "<chm:ToolTip xsi:type=\"xs:decimal\">1</chm:ToolTip>");
  // The new element starts where the old one did, so at still marks it. The column is the distance
  // from the line's start plus one: an element at the very start of the line has column 1.
  const std::size_t lineStart = flat.rfind('\n', at) + 1;
  try {
    read(flat, kEveryProperty);
    ADD_FAILURE() << "no exception";
  } catch (const xmob::XMOBException& e) {
    EXPECT_EQ(e.code(), 6) << e.what();
    EXPECT_EQ(e.position(), (xml2::Position{2, static_cast<int32_t>(at - lineStart) + 1}))
        << e.what();
  }
}

TEST_F(ChartXmlTest, TheReaderAppliesTheOlderScaleShapeAndTheCompactForm) {
  struct Case {
    const char* name;
    std::string content;
    // Checks the chart that was read; it is called only after the chart is known to exist.
    std::function<bool(IChart&)> holds;
  };
  // The conditions below refer to this local helper instead of copying it, so it has to live as
  // long as the table.
  auto scale = [](IUnknown* object) { return com::queryInterface<IChartScale>(object); };
  // Worked values: 123,456,789 modulo 10,000,000 is 3,456,789, and the bytes 6B 65 79 are the
  // letters of key. The last of a repeated property normally wins, but XY is not hexadecimal, so
  // the earlier key stays. ValuesOmitted comes first in its case, so the ValuesPristine after it
  // has no effect and the chart still reports true.
  const Case cases[] = {
      {"grid lines off", "<chm:ShowValuesScaleGridLines>false</chm:ShowValuesScaleGridLines>",
       [&](IChart& c) { return scale(c.getValuesScale())->getGridLinesShowMode() == 1; }},
      {"grid lines on", "<chm:ShowValuesScaleGridLines>true</chm:ShowValuesScaleGridLines>",
       [&](IChart& c) { return scale(c.getValuesScale())->getGridLinesShowMode() == 2; }},
      {"points labels hidden", "<chm:ShowPointsScaleLabels>false</chm:ShowPointsScaleLabels>",
       [&](IChart& c) { return scale(c.getPointsScale())->getScaleLabelLocation() == 1; }},
      {"a reset stamp kept modulo 10,000,000", "<chm:ResetStamp>123456789</chm:ResetStamp>",
       [](IChart& c) { return c.getResetStamp() == 3456789u; }},
      {"a negative gradient colour count",
       "<chm:GradientPaletteMaxColors>-5</chm:GradientPaletteMaxColors>",
       [](IChart& c) {
         // A count below zero is not refused but becomes 0, so -5 reads back as 0.
         return com::queryInterface<IChartColorPaletteDescription>(c.getColorPaletteDescription())
                    ->getGradientPaletteMaxColors() == 0;
       }},
      {"a repeated property: the last wins",
       "<chm:ShowLegend>false</chm:ShowLegend><chm:ShowLegend>true</chm:ShowLegend>",
       [](IChart& c) { return c.getShowLegend(); }},
      {"a source key that is no hexadecimal text is passed over",
       "<chm:SourceKey>6B6579</chm:SourceKey><chm:SourceKey>XY</chm:SourceKey>",
       [](IChart& c) { return c.getChartSourceKey() == tql::String("key"); }},
      {"cells of a chart whose values are omitted are passed over",
       "<chm:ValuesOmitted>true</chm:ValuesOmitted><chm:ValuesPristine>false</chm:ValuesPristine>",
       [](IChart& c) { return c.getValuesPristine(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value value = read(document("Chart", c.content));
    com::ComPtr<IChart> chart = value.queryObject<IChart>();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(c.holds(*chart));
  }
}

}  // namespace
}  // namespace chart::test
