// The series and point records inside a holder type of the test's own: every field round trips,
// the newer settings go only to targets that know them, and a series carries its trend lines.
#include <gtest/gtest.h>

#include <string>

#include "XmlTestSupport.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/IChart.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "xml/SeriesDataXml.h"

namespace chart::test {
namespace {

// Properties of the holder type (see XmlTestSupport.cpp).
constexpr int32_t kSeries = 7;
// Serves as both the number written and the number the read callback checks, so a point element is
// claimed only by the point reader.
constexpr int32_t kPoint = 8;

// Renders the string for en alone, the one language these tests store.
std::string text(const core::LocalWString& value) { return utf8(value.getString(u"en")); }

// Flattens the record into one line, so a single EXPECT_EQ compares it and the failure message
// shows which part differs. Flags print as a letter or a dash and adjacent numbers run together:
// richSeries gives "TSP" for its three flags and "12" for its two show settings. A new field must
// be added here as well, or the comparisons will not see it.
std::string describe(const SeriesData& s) {
  return std::to_string(s.Id) + " c" + std::to_string(s.Color.colorRef()) + " l" +
         std::to_string(s.Line.kind()) + "/" + std::to_string(s.Line.width()) + " m" +
         std::to_string(s.Marker) + " '" + text(s.Text) + "' " + (s.TextGiven ? "T" : "-") +
         (s.Separate ? "S" : "-") + (s.ColorPriority ? "P" : "-") + " v" +
         utf8(s.Value.getString()) + " d" + utf8(s.Details.getString()) + " " +
         std::to_string(s.ShowGraphicalDataRepresentationInChartLegend) +
         std::to_string(s.ShowGraphicalDataRepresentationInChart) + " g" +
         std::to_string(s.GraphicalRepresentationType) + " st" + std::to_string(s.StackType) +
         " ax" + std::to_string(s.UsedValueAxis) + " '" + utf8(s.StackGroup) + "' '" +
         text(s.LabelValueFormat) + "' '" + text(s.LabelPercentFormat) + "' '" +
         text(s.DataTableFormat) + "' e" + std::to_string(s.ValuesEditMode);
}

// Works like the series version, but mostly through getters. With every flag set the letters read
// "TSIP"; of the line only the kind is rendered.
std::string describe(const PointData& p) {
  return std::to_string(p.Id) + " c" + std::to_string(p.getColor().colorRef()) + " l" +
         std::to_string(p.getLine().kind()) + " m" + std::to_string(p.getMarker()) + " '" +
         text(p.Text) + "' " + (p.getTextGiven() ? "T" : "-") +
         (p.getSeparateWhenSeries() ? "S" : "-") + (p.getIndicatorWhenSeries() ? "I" : "-") +
         (p.getColorPriority() ? "P" : "-") + " v" + utf8(p.getValue().getString()) + " d" +
         utf8(p.getDetails().getString());
}

/// A series with every field away from its default.
SeriesData richSeries() {
  SeriesData s;
  // The id lies above 65535, so a path that kept only 16 bits would turn it into 4464 and fail the
  // comparison.
  s.Id = 70000;
  s.Color = core::Color(0x00336699u);
  s.Line = core::KyLine(2, 3);
  s.Marker = 2;
  s.Text = core::LocalWString(u"en", u"Sales");
  s.TextGiven = true;
  s.Separate = true;
  s.ColorPriority = true;
  s.Value = core::Value(tql::WString(u"value"));
  s.Details = core::Value(tql::WString(u"details"));
  // The two settings differ on purpose: if the writer or reader swapped their elements, describe
  // would print "21" instead of "12".
  s.ShowGraphicalDataRepresentationInChartLegend = 1;
  s.ShowGraphicalDataRepresentationInChart = 2;
  s.GraphicalRepresentationType = 2;
  s.StackType = 1;
  s.UsedValueAxis = 1;
  s.StackGroup = u"group";
  // Each format has its own digit, so a mix-up between the three elements shows.
  s.LabelValueFormat = core::LocalWString(u"en", u"ND=2");
  s.LabelPercentFormat = core::LocalWString(u"en", u"ND=1");
  s.DataTableFormat = core::LocalWString(u"en", u"ND=3");
  s.ValuesEditMode = 1;
  return s;
}

// Pairs each record writer and reader with the holder document of the base fixture. The chart is a
// member because the series functions need one: trend lines live in the chart and are found by
// series id, not in SeriesData.
class SeriesDataXmlTest : public XmlFormTest {
 protected:
  void SetUp() override {
    XmlFormTest::SetUp();
    m_chart = make<IChart>(ids::kCLSID_Chart);
  }
  void TearDown() override {
    // The chart is released before the base fixture is torn down, the reverse of the order in
    // SetUp.
    m_chart.reset();
    XmlFormTest::TearDown();
  }

  std::string writeSeries(const SeriesData& series,
                          const core::Version& version = kCurrentVersion) {
    // The callback must be set before writeHolder produces the document. It captures the series by
    // reference, so it is meant for this one call only.
    onWrite([&](XmlObjectWriter& out) { writeSeriesDataXml(out, kSeries, series, *m_chart); });
    return writeHolder(version);
  }
  // Reads into the caller's record rather than a new one, which lets a test fill it first and see
  // which fields the XML leaves alone.
  void readSeries(const std::string& xml, SeriesData& into) {
    onRead([&](XmlObjectReader& in, int32_t number) {
      // False tells the holder's reader that this property was not consumed here.
      if (number != kSeries) return false;
      readSeriesDataXml(in, into, *m_chart);
      return true;
    });
    readHolder(xml);
  }
  std::string writePoint(const PointData& point) {
    onWrite([&](XmlObjectWriter& out) { writePointDataXml(out, kPoint, point); });
    return writeHolder();
  }
  void readPoint(const std::string& xml, PointData& into) {
    onRead([&](XmlObjectReader& in, int32_t number) {
      if (number != kPoint) return false;
      readPointDataXml(in, into);
      return true;
    });
    readHolder(xml);
  }
  /// Gives the chart count trend lines for seriesId, the k-th of degree k + 2.
  void giveTrendlines(int64_t seriesId, uint32_t count) {
    com::ComPtr<ITrendlines> lines = make<ITrendlines>(ids::kCLSID_ChartTrendlines);
    for (uint32_t i = 0; i < count; ++i) {
      com::ComPtr<ITrendline> line = make<ITrendline>(ids::kCLSID_ChartTrendline);
      // Two lines get degrees 2 and 3, which trendlinesOf renders as "[23]".
      line->setApproximationDegree(i + 2);
      lines->append(line.get());
    }
    // setSeriesTrendlines receives no id, so the collection has to be tied to its series before
    // the chart takes it.
    lines->setSeries(m_chart.get(), seriesId);
    m_chart->setSeriesTrendlines(lines.get());
  }
  /// The degrees of the chart's trend lines for seriesId ("none" without a collection).
  std::string trendlinesOf(int64_t seriesId) {
    com::ComPtr<ITrendlines> lines =
        com::queryInterface<ITrendlines>(m_chart->findSeriesTrendlines(seriesId));
    // A missing collection and an empty one are different answers: "none" here, "[]" below.
    // Degrees are joined without a separator, which stays readable only while each is a single
    // digit.
    if (!lines) return "none";
    std::string degrees = "[";
    for (uint32_t i = 0; i < lines->count(); ++i)
      degrees += std::to_string(lines->item(i)->approximationDegree());
    return degrees + "]";
  }
  // Answers the code of the XMOBException, or -1 when the content reads without an error. An
  // exception of another type passes through to the test.
  int32_t seriesReadErrorCode(const std::string& content, SeriesData& into) {
    try {
      readSeries(document("Holder", "<t:Series>" + content + "</t:Series>", "t", kHolderNamespace),
                 into);
    } catch (const xmob::XMOBException& error) {
      return error.code();
    }
    return -1;
  }

  com::ComPtr<IChart> m_chart;
};

TEST_F(SeriesDataXmlTest, EveryFieldRoundTripsAndTwoWritesGiveTheSameText) {
  const SeriesData written = richSeries();
  const std::string xml = writeSeries(written);
  // Starts from defaults, so each value that richSeries changed can only have come from the XML.
  SeriesData read;
  readSeries(xml, read);
  EXPECT_EQ(describe(read), describe(written)) << xml;
  // The second write also covers whatever describe does not render.
  EXPECT_EQ(writeSeries(read), xml);
}

TEST_F(SeriesDataXmlTest, NewerSettingsGoOnlyToTargetsThatKnowThem) {
  struct Case {
    const char* name;
    core::Version version;
    bool hasStacking;
    bool hasEditMode;
  };
  // The versions come in pairs around each threshold: 203 and 204 for the stacking group, 385 and
  // 386 for the edit mode.
  const Case cases[] = {
      {"8.3.16.203", {8, 3, 16, 203}, false, false},
      {"8.3.16.204", {8, 3, 16, 204}, true, false},
      {"8.3.16.385", {8, 3, 16, 385}, true, false},
      {"8.3.16.386", {8, 3, 16, 386}, true, true},
  };
  const SeriesData written = richSeries();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string xml = writeSeries(written, c.version);
    for (const char* element : {"<chm:GraphicalRepresentationType>", "<chm:StackType>",
                                "<chm:UsedValueAxis>", "<chm:StackGroup>", "<chm:LabelValueFormat>",
                                "<chm:LabelPercentFormat>", "<chm:DataTableFormat>"})
      EXPECT_EQ(occurrences(xml, element), c.hasStacking ? 1 : 0) << element;
    EXPECT_EQ(occurrences(xml, "<chm:ValuesEditMode>"), c.hasEditMode ? 1 : 0);
    // The legend setting is no newer setting: every target gets it.
    EXPECT_EQ(occurrences(xml, "<chm:ShowInChartLegend>"), 1);
    SeriesData read;
    readSeries(xml, read);
    // Representation 2 is no indicator: an older target reads it back as 0.
    EXPECT_EQ(read.GraphicalRepresentationType, c.hasStacking ? 2 : 0);
    EXPECT_EQ(read.ValuesEditMode, c.hasEditMode ? 1 : 0);
  }
}

TEST_F(SeriesDataXmlTest, EmptySettingsAreLeftOutAndTheReaderKeepsTheRecordsOwn) {
  SeriesData plain;
  plain.Id = 5;
  const std::string xml = writeSeries(plain);
  // Some names are left open to match tags with attributes. The prefix "<chm:Value" also matches
  // "<chm:ValuesEditMode>", so that element must be absent too.
  for (const char* element :
       {"<chm:Value", "<chm:Details", "<chm:ShowInChart>", "<chm:StackGroup>", "<chm:Trendline"})
    EXPECT_EQ(occurrences(xml, element), 0) << element << "\n" << xml;
  // A filled record separates the two outcomes: StackType keeps its 1 because its element was left
  // out, while Id and Separate are overwritten, Separate even with false.
  SeriesData into = richSeries();
  readSeries(xml, into);
  EXPECT_EQ(utf8(into.Value.getString()), "value") << "an absent value keeps the record's own";
  EXPECT_EQ(into.StackType, 1);
  EXPECT_EQ(into.Id, 5);
  EXPECT_EQ(into.Separate, false);
}

TEST_F(SeriesDataXmlTest, ASeriesCarriesExactlyTheTrendLinesOfItsXml) {
  const SeriesData series = richSeries();
  giveTrendlines(series.Id, 2);
  const std::string xml = writeSeries(series);
  EXPECT_EQ(occurrences(xml, "<chm:Trendline>"), 2) << xml;

  // Three lines, "[234]", replace the two that were written, so "[23]" afterwards proves that the
  // read replaces the collection instead of appending to it or keeping it.
  giveTrendlines(series.Id, 3);
  SeriesData read;
  readSeries(xml, read);
  EXPECT_EQ(trendlinesOf(series.Id), "[23]");

  SeriesData other;
  other.Id = 6;
  const std::string bare = writeSeries(other);
  // Without a line given first, an empty result would not show that the read removed anything.
  giveTrendlines(other.Id, 1);
  readSeries(bare, other);
  EXPECT_EQ(trendlinesOf(other.Id), "[]")
      << "a record without trend lines leaves an empty collection";
}

TEST_F(SeriesDataXmlTest, ReaderErrorsKeepTheChartsTrendLines) {
  struct Case {
    const char* name;
    std::string content;
    int32_t code;
  };
  // Code 6 answers a value or element of the wrong type, code 11 an element that names no
  // property.
  const Case cases[] = {
      {"id that is no number", "<chm:Id xsi:type=\"xs:string\">x</chm:Id>", 6},
      {"flag that is no Boolean", "<chm:Separate xsi:type=\"xs:string\">x</chm:Separate>", 6},
      {"group that is no string", "<chm:StackGroup xsi:type=\"xs:decimal\">1</chm:StackGroup>", 6},
      {"trend line that is no trend line",
       "<chm:Trendline xsi:type=\"xs:string\">x</chm:Trendline>", 6},
      {"element of no property", "<chm:Id>1</chm:Id><chm:Width>2</chm:Width>", 11},
  };
  giveTrendlines(1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesData into;
    // Most cases carry no Id element, so the record's own id has to point at the series whose
    // lines are being watched.
    into.Id = 1;
    EXPECT_EQ(seriesReadErrorCode(c.content, into), c.code);
    // Checked after every case, so each one starts from the same two lines.
    EXPECT_EQ(trendlinesOf(1), "[23]");
  }
}

TEST_F(SeriesDataXmlTest, APointKeepsEveryMarkerIncludingAuto) {
  PointData written;
  // One past the 16-bit range; cut to 16 bits it would read back as 0.
  written.Id = 65536;
  written.setColor(core::Color(0x00112233u));
  written.setLine(core::KyLine(0, 1));
  written.Text = core::LocalWString(u"en", u"Jan");
  written.setTextGiven(true);
  written.setSeparateWhenSeries(true);
  written.setIndicatorWhenSeries(true);
  written.setColorPriority(true);
  written.setValue(core::Value(tql::WString(u"v")));
  written.setDetails(core::Value(tql::WString(u"d")));
  for (int32_t marker = 0; marker <= 5; ++marker) {
    SCOPED_TRACE(marker);
    written.setMarker(marker);
    const std::string xml = writePoint(written);
    PointData read;
    // The target starts with a marker other than the written one (0 for marker 1, otherwise 1), so
    // a reader that skipped the marker would fail in every round.
    read.setMarker(marker == 1 ? 0 : 1);
    readPoint(xml, read);
    EXPECT_EQ(describe(read), describe(written)) << xml;
  }
}

}  // namespace
}  // namespace chart::test
