// Value label texts for every label type, the number formatting of labels by version, and the
// generated titles of series and points.
#include <gtest/gtest.h>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart::test {
namespace {

using ChartLabelTextTest = ChartEngineTest;

// One label type with the text expected for two calls that differ in the percent alone, so what
// the second column lacks against the first is the percent part and its delimiter.
struct LabelCase {
  const char* name;
  int32_t type;
  const char* withPercent;     // percent 25
  const char* withoutPercent;  // percent 0
};

TEST_F(ChartLabelTextTest, EveryLabelTypeComposesItsText) {
  using namespace label_type;
  // The parts come in a fixed order: series, point, value, percent. A type whose name ends in Size
  // gives the same text as the type without it: SeriesValueSize and SeriesValue both read "North,
  // 12.5". A number outside the label types gives an empty text and no failure.
  const LabelCase cases[] = {
      {"None", None, "", ""},
      {"Series", Series, "North", "North"},
      {"Value", Value, "12.5", "12.5"},
      {"Percent", Percent, "25%", ""},
      {"SeriesPercent", SeriesPercent, "North, 25%", "North"},
      {"SeriesValue", SeriesValue, "North, 12.5", "North, 12.5"},
      {"SeriesValuePercent", SeriesValuePercent, "North, 12.5, 25%", "North, 12.5"},
      {"ValuePercent", ValuePercent, "12.5, 25%", "12.5"},
      {"Point", Point, "Q1", "Q1"},
      {"PointPercent", PointPercent, "Q1, 25%", "Q1"},
      {"PointValue", PointValue, "Q1, 12.5", "Q1, 12.5"},
      {"PointValuePercent", PointValuePercent, "Q1, 12.5, 25%", "Q1, 12.5"},
      {"SeriesPoint", SeriesPoint, "North, Q1", "North, Q1"},
      {"SeriesPointPercent", SeriesPointPercent, "North, Q1, 25%", "North, Q1"},
      {"SeriesPointValue", SeriesPointValue, "North, Q1, 12.5", "North, Q1, 12.5"},
      {"SeriesPointValuePercent", SeriesPointValuePercent, "North, Q1, 12.5, 25%",
       "North, Q1, 12.5"},
      {"ValueSize", ValueSize, "12.5", "12.5"},
      {"SeriesSize", SeriesSize, "North", "North"},
      {"SeriesValueSize", SeriesValueSize, "North, 12.5", "North, 12.5"},
      {"SeriesPointSize", SeriesPointSize, "North, Q1", "North, Q1"},
      {"SeriesPointValueSize", SeriesPointValueSize, "North, Q1, 12.5", "North, Q1, 12.5"},
      {"PointSize", PointSize, "Q1", "Q1"},
      {"PointValueSize", PointValueSize, "Q1, 12.5", "Q1, 12.5"},
      {"23 is no label type", 23, "", ""},
      {"-1 is no label type", -1, "", ""},
  };
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  // Serves as the value's format and as the percent's, so both numbers appear in their unformatted
  // form: 12.5 stays "12.5", and 25 becomes "25%". The percent is thus passed as 25, not as 0.25.
  const core::LocalWString noFormat;
  const core::Numeric value = core::Numeric::fromString(std::string_view("12.5"));
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The delimiter is the chart's own, and the expected texts rely on it being a comma and a
    // space.
    EXPECT_EQ(utf8(engine.formatValueLabel(c.type, tql::WString(u"North"), tql::WString(u"Q1"),
                                           value, noFormat, core::Numeric(25), noFormat,
                                           chart->getLabelDelimiter())),
              c.withPercent);
    // A percent of zero counts as no percent: its text and the delimiter before it both go, so
    // "North, 25%" shrinks to "North", and the type Percent alone leaves nothing.
    EXPECT_EQ(utf8(engine.formatValueLabel(c.type, tql::WString(u"North"), tql::WString(u"Q1"),
                                           value, noFormat, core::Numeric(0), noFormat,
                                           chart->getLabelDelimiter())),
              c.withoutPercent);
  }
}

TEST_F(ChartLabelTextTest, EmptyPartsAreNotJoinedButAPercentAlwaysFollowsItsDelimiter) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  struct Case {
    const char* name;
    int32_t type;
    const char* value;
    const char* valueFormat;
    int32_t percent;
    const char* expected;
  };
  // An empty title is skipped along with its delimiter: SeriesPercent with 25 gives "25%", not ";
  // 25%". A value is treated otherwise. In the last row the format turns 0 into an empty text, yet
  // the percent still brings its delimiter and the label reads "; 25%".
  const Case cases[] = {
      {"no series title", label_type::SeriesValuePercent, "12.5", "", 0, "12.5"},
      {"no series title, with percent", label_type::SeriesPercent, "12.5", "", 25, "25%"},
      {"no series title, value and percent", label_type::SeriesValuePercent, "12.5", "", 25,
       "12.5; 25%"},
      {"a value shown as nothing", label_type::ValuePercent, "0", "NZ=", 25, "; 25%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The format is a text by language, so it is entered under the chart's current language, the
    // one the label is composed in.
    core::LocalWString valueFormat(engine.currentLanguage(), tql::fromUtf8(c.valueFormat));
    // Both titles are empty in every row. The delimiter is given here as "; " in place of the
    // chart's, which shows that the composed text follows the argument.
    EXPECT_EQ(utf8(engine.formatValueLabel(c.type, tql::WString(), tql::WString(),
                                           core::Numeric::fromString(std::string_view(c.value)),
                                           valueFormat, core::Numeric(c.percent),
                                           core::LocalWString(), tql::WString(u"; "))),
              c.expected);
  }
}

TEST_F(ChartLabelTextTest, NumbersOfLabelsByCompatibilityVersion) {
  struct Case {
    const char* name;
    int32_t version;
    const char* value;
    const char* format;
    const char* expected;
  };
  // The rows sit on both sides of the steps between versions. Without a format 3.14159 becomes
  // "3.14" at 80315 and stays whole at 80316. A given format applies to zero as well: at 80315
  // "NZ=none" turns 0 into "none". "NFD=1" leaves one decimal, so 3.14159 reads "3.1".
  const Case cases[] = {
      {"80315 rounds an unformatted value", 80315, "3.14159", "", "3.14"},
      {"80316 passes it unrounded", 80316, "3.14159", "", "3.14159"},
      {"80314 shows zero by its text", 80314, "0", "", "0"},
      {"80315 shows an unformatted zero as 0", 80315, "0", "", "0"},
      {"80315 formats a zero with its format", 80315, "0", "NZ=none", "none"},
      {"80316 formatted value", 80316, "3.14159", "NFD=1", "3.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the chart is created, so a case's chart lives under a single version from its
    // start.
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    core::LocalWString format(engine.currentLanguage(), tql::fromUtf8(c.format));
    EXPECT_EQ(utf8(engine.formatValueLabel(label_type::Value, tql::WString(), tql::WString(),
                                           core::Numeric::fromString(std::string_view(c.value)),
                                           format, core::Numeric(0), core::LocalWString(),
                                           chart->getLabelDelimiter())),
              c.expected);
  }
}

TEST_F(ChartLabelTextTest, LabelTextsOfTheSeriesInUseUseItsFormats) {
  // In design mode a new chart shows sample data, so there is a series in use at index 0 although
  // the test adds none. The assertion below guards this, since without sample data the first
  // expectation would have no series to ask.
  setDesignMode(true);
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  ASSERT_TRUE(chart->isShowingSampleData());
  const core::Numeric value = core::Numeric::fromString(std::string_view("12.5"));
  // Unlike formatValueLabel, this call takes a series index in place of formats and a delimiter,
  // and finds those itself.
  EXPECT_EQ(utf8(engine.getValueLabelText(0, label_type::SeriesValuePercent, tql::WString(u"North"),
                                          tql::WString(u"Q1"), value, core::Numeric(25))),
            "North, 12.5, 25%");
  // An index past the series in use gives an empty text even though a value is passed.
  EXPECT_EQ(utf8(engine.getValueLabelText(4, label_type::Value, tql::WString(), tql::WString(),
                                          value, core::Numeric(0))),
            "")
      << "no series in use of that index";
  // The series has no value format, which is why 12.5 came out unchanged above.
  EXPECT_EQ(utf8(engine.getSeriesLabelValueFormat(0)), "");
}

TEST_F(ChartLabelTextTest, DefaultTitlesOfSeriesAndPoints) {
  struct Case {
    const char* name;
    int32_t index;
    bool point;
    bool sample;
    bool autoText;
    const char* title;
    int64_t sampleId;
  };
  // Titles count from one, indexes from zero: series 2 is "Series 3". A sample series takes the id
  // -(index + 1), so index 2 gives -3, while a sample point takes -index, so index 3 gives -3 too.
  // The summary has index -1 and the sample id -7. With auto text off a sample series keeps its
  // title but a sample point loses it, and the summary is titled either way.
  const Case cases[] = {
      {"series 2", 2, false, false, true, "Series 3", 0},
      {"series 2, sample", 2, false, true, true, "<Series 3>", -3},
      {"series, auto text off", 0, false, false, false, "", 0},
      {"sample series, auto text off", 0, false, true, false, "<Series 1>", -1},
      {"summary, auto text off", -1, false, false, false, "Summary", 0},
      {"summary, sample", -1, false, true, true, "<Summary>", -7},
      {"point 0", 0, true, false, true, "Point 1", 0},
      {"point 3, sample", 3, true, true, true, "<Point 4>", -3},
      {"sample point, auto text off", 1, true, true, false, "", -1},
  };
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  tql::WString language = engine.currentLanguage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One chart serves all the rows, so both switches are set anew each time; otherwise a row
    // would inherit the setting of the row before.
    chart->setAutoSeriesText(c.autoText);
    chart->setAutoPointText(c.autoText);
    if (c.point) {
      PointData record;
      record.Id = 0;
      engine.makeDefaultPointRecord(c.index, record, c.sample);
      EXPECT_EQ(utf8(record.Text.getString(language)), c.title);
      // The id is compared for sample points only; the zero in the other point rows is not used.
      if (c.sample) {
        EXPECT_EQ(record.Id, c.sampleId);
      }
    } else {
      SeriesData record;
      engine.makeDefaultSeriesRecord(c.index, record, c.sample, false);
      EXPECT_EQ(utf8(record.Text.getString(language)), c.title);
      EXPECT_EQ(record.Id, c.sample ? c.sampleId : 0);
      // Marker and colour are left automatic at the version this test runs under. At 80309 the
      // same call fills both in, as OldHostsGetCycledMarkersAndPaletteColours shows.
      EXPECT_EQ(record.Marker, kMarkerAuto);
      EXPECT_TRUE(record.Color.isAutomatic());
      EXPECT_EQ(record.Line, core::KyLine(1, 2, ids::kCLSID_ChartLineStyleClass));
    }
  }
}

TEST_F(ChartLabelTextTest, DefaultTitlesShareTheLanguageCodeInPlaceOfACopyEach) {
  // A chart of many points holds one default title a point: a copy of the code in each would
  // cost more than the title's own characters.
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  const tql::WString language = engine.currentLanguage();
  // Two empty strings could have equal addresses without sharing a thing, so an empty code would
  // make the comparisons at the end meaningless.
  ASSERT_FALSE(language.empty());
  PointData first;
  PointData second;
  SeriesData series;
  engine.makeDefaultPointRecord(0, first, false);
  engine.makeDefaultPointRecord(1, second, false);
  engine.makeDefaultSeriesRecord(0, series, false, false);
  // Copies of a text share the storage of its strings, so the texts a point title reads as
  // show what the record holds.
  const core::LocalWString texts[] = {first.Text, second.Text, series.Text};
  for (const core::LocalWString& text : texts) {
    // With exactly one language entry, the entry at index 0 is the title's own.
    ASSERT_EQ(text.content().size(), 1u);
    EXPECT_EQ(text.content()[0].code, language);
  }
  // Compares addresses, not characters: a copied code would be equal but would lie elsewhere. The
  // second point and the series are each held against the first point, so all three share one
  // code.
  EXPECT_EQ(texts[0].content()[0].code.data(), texts[1].content()[0].code.data());
  EXPECT_EQ(texts[0].content()[0].code.data(), texts[2].content()[0].code.data());
}

TEST_F(ChartLabelTextTest, OldHostsGetCycledMarkersAndPaletteColours) {
  struct Case {
    const char* name;
    int32_t version;
    bool explicitColour;
  };
  // Neighbouring versions: 80309 is the last to write marker and colour into the record, 80310 the
  // first to leave them automatic.
  const Case cases[] = {{"80309", 80309, true}, {"80310", 80310, false}};
  // Indexed by series. The row 3, 1, 2 repeats up to index 7, but index 8 gives 3 where a plain
  // cycle of three would give 2, so the values are listed and not computed.
  const int32_t cycled[] = {3, 1, 2, 3, 1, 2, 3, 1, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    // The explicit colours come from the palette, so its presence is settled before any colour is
    // looked at.
    ASSERT_NE(chart->getColorPaletteDescription(), nullptr);
    for (int32_t i = 0; i < 9; ++i) {
      SCOPED_TRACE(i);
      SeriesData record;
      engine.makeDefaultSeriesRecord(i, record, false, false);
      EXPECT_EQ(record.Marker, c.explicitColour ? cycled[i] : kMarkerAuto);
      EXPECT_EQ(record.Color.isAbsolute(), c.explicitColour);
      EXPECT_EQ(record.Color.isAutomatic(), !c.explicitColour);
    }
  }
}

TEST_F(ChartLabelTextTest, ARunOfDefaultPointRecordsIsMadeAsEachAlone) {
  // Takes in both ways of filling a record: explicit marker and colour at 80309, automatic ones
  // from 80310 on.
  for (int32_t version : {80309, 80310, 80324}) {
    setCompatibilityVersion(version);
    com::ComPtr<IChart> chart = createChart();
    Chart& engine = body(chart);
    for (bool sample : {false, true}) {
      for (bool autoText : {true, false}) {
        SCOPED_TRACE(testing::Message() << version << (sample ? ", sample" : "")
                                        << (autoText ? "" : ", auto text off"));
        chart->setAutoPointText(autoText);
        std::vector<PointData> run;
        // The arguments are the first index and the count, so the run covers points 2 to 10.
        // Starting above zero matters: a run that numbered from its own beginning would title its
        // first record "Point 1" where "Point 3" is due.
        engine.makeDefaultPointRecords(2, 9, sample, run);
        ASSERT_EQ(run.size(), 9u);
        for (int32_t j = 2; j < 11; ++j) {
          PointData alone;
          engine.makeDefaultPointRecord(j, alone, sample);
          // The run's vector counts from zero, so point j lies at j - 2: point 10 is the ninth and
          // last record.
          const PointData& made = run[static_cast<std::size_t>(j - 2)];
          EXPECT_EQ(made.Id, alone.Id) << j;
          EXPECT_TRUE(made.Text == alone.Text) << j;
          EXPECT_EQ(made.getMarker(), alone.getMarker()) << j;
          EXPECT_EQ(made.getColor(), alone.getColor()) << j;
          EXPECT_EQ(made.getLine(), alone.getLine()) << j;
          EXPECT_EQ(made.getDetails(), alone.getDetails()) << j;
          EXPECT_EQ(made.getValue(), alone.getValue()) << j;
          EXPECT_EQ(made.getTextGiven(), alone.getTextGiven()) << j;
          EXPECT_EQ(made.getColorPriority(), alone.getColorPriority()) << j;
          EXPECT_EQ(made.getSeparateWhenSeries(), alone.getSeparateWhenSeries()) << j;
          EXPECT_EQ(made.getIndicatorWhenSeries(), alone.getIndicatorWhenSeries()) << j;
        }
      }
    }
  }
}

TEST_F(ChartLabelTextTest, GivenTitlesSurviveRegeneration) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  test::ChartBuilder(engine).data(2, 1);
  tql::WString language = engine.currentLanguage();
  SeriesData given;
  // The record is read out, altered and written back, so the fields other than the title keep what
  // the chart had given them.
  chart->getSeriesDataAt(0, given);
  given.Text = core::LocalWString(language, tql::WString(u"Sales"));
  // This flag is what protects the title. Series 1 below also gets a text of its own but no flag,
  // and its text is replaced.
  given.TextGiven = true;
  engine.setSeriesData(0, given, false);
  SeriesData generated;
  chart->getSeriesDataAt(1, generated);
  generated.Text = core::LocalWString(language, tql::WString(u"stale"));
  engine.setSeriesData(1, generated, false);

  // Rebuilds the titles that are not marked as given: "stale" turns back into "Series 2", "Sales"
  // stays, and the summary has its default title.
  chart->regenerateDefaultTitles();
  EXPECT_EQ(utf8(test::ownSeries(engine, 0).getText(language)), "Sales");
  EXPECT_EQ(utf8(test::ownSeries(engine, 1).getText(language)), "Series 2");
  EXPECT_EQ(utf8(test::ownSeries(engine, Chart::kSummarySeries).getText(language)), "Summary");
  // While sample data shows, the series in use are sample records made after the chart's own
  // series, so a given title appears there in place of "<Series 1>".
  ASSERT_TRUE(showSampleData(engine, true));
  EXPECT_EQ(utf8(engine.seriesInUse()[0].getText(language)), "Sales")
      << "the mirrored sample record keeps the given title";
  showSampleData(engine, false);
}

TEST_F(ChartLabelTextTest, RegenerationGivesTheQualityBandsTheChartsLanguageContextAgain) {
  com::ComPtr<IChart> chart = createChart();
  com::ComPtr<IGaugeQualityBandCollection> bands =
      com::queryInterface<IGaugeQualityBandCollection>(chart->getGaugeChartQualityBands());
  ASSERT_TRUE(bands);
  com::ComPtr<xmob::IXmobFactory> own;
  chart->getLanguageContext(own);
  ASSERT_TRUE(own);
  // Takes the chart's context away from the bands. The check that follows makes sure they really
  // differ, as otherwise the last expectation would hold even if regeneration did nothing.
  bands->setLanguageContext(nullptr);
  ASSERT_NE(bands->languageContext().get(), own.get()) << "a context of the bands' own";

  chart->regenerateDefaultTitles();
  // Compared by address: the bands must hold the chart's very context, not an equal one.
  EXPECT_EQ(bands->languageContext().get(), own.get());
}

}  // namespace
}  // namespace chart::test
