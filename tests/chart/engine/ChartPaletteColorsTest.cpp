// Series colours from the palette: what painters get for palette-coloured items, and palette
// colours made explicit by index, by a table of values and by near colours not yet in use.
#include <gtest/gtest.h>

#include <set>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IValueAppearance.h"
#include "engine/ReferenceInterfaces.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Exception.h"
#include "script/ValueTypeSupport.h"

namespace chart::test {
namespace {

constexpr int32_t kPaletteGradient = 13;
constexpr int32_t kPaletteCustom = 12;

/// A value appearance as the chart uses it: stored appearances per key type, and numbers 0, 1, 2
/// of the key's type for keys without one.
class FakeValueAppearance : public com::ObjectRoot<FakeValueAppearance>, public IValueAppearance {
 public:
  static constexpr com::InterfaceEntry<FakeValueAppearance> kInterfaceMap[] = {
      com::entry<FakeValueAppearance, IValueAppearance>()};

  static com::ComPtr<IValueAppearance> make() {
    return com::makeObject<FakeValueAppearance, IValueAppearance>();
  }
  // The cast is valid only for objects that make() created.
  static FakeValueAppearance& of(const com::ComPtr<IValueAppearance>& object) {
    return *static_cast<FakeValueAppearance*>(object.get());
  }

  // The entry goes into the table of the key's own type, the same one that find() and obtain()
  // search, so a number and a text never share a table.
  void store(const core::Value& key, const core::Value& appearance) {
    getTypeMap(key.type().getCLSID())[key] = ValueAppearanceEntry{key, appearance, 0};
  }

  // The first request for a type adds an empty table, even when it comes from a lookup. Adding one
  // can move the others in the vector, so a returned reference must not be kept across a call that
  // may bring a new type.
  ValueAppearanceTable& getTypeMap(const CLSID& type) override {
    for (auto& [id, table] : m_tables)
      if (id == type) return table;
    m_tables.emplace_back(type, ValueAppearanceTable());
    return m_tables.back().second;
  }
  // The given type is ignored: every caller gets the table of the undefined type.
  ValueAppearanceTable& getTypeMapFor(core::IType*) override {
    return getTypeMap(ids::kTYPE_Undefined);
  }
  // A miss returns false, leaves the output as it was and adds no entry for the key. The tests
  // rely on this to tell whether a fill has numbered a key itself.
  bool find(const core::Value& key, core::GenericValue& out) override {
    ValueAppearanceTable& table = getTypeMap(key.type().getCLSID());
    auto entry = table.find(key);
    if (entry == table.end()) return false;
    out.assign(entry->second.appearance);
    return true;
  }
  // A key without an entry gets the next number and is stored with it, so asking again gives the
  // same number. One counter serves the tables of all types: after a text key got 0, a new integer
  // key gets 1.
  core::Value obtain(const core::Value& key) override {
    ValueAppearanceTable& table = getTypeMap(key.type().getCLSID());
    auto entry = table.find(key);
    if (entry != table.end()) return entry->second.appearance;
    const core::Value number(m_nextNumber++);
    table[key] = ValueAppearanceEntry{key, number, 0};
    return number;
  }
  // The counter is not reset, so keys asked again after a clear get new numbers, not their former
  // ones.
  void clear(bool) override { m_tables.clear(); }

 private:
  std::vector<std::pair<CLSID, ValueAppearanceTable>> m_tables;
  int32_t m_nextNumber = 0;
};

class ChartPaletteColorsTest : public ChartEngineTest {
 protected:
  com::ComPtr<IChart> chartWithSeries(int32_t series, int32_t points = 2) {
    com::ComPtr<IChart> chart = createChart();
    test::ChartBuilder(body(chart)).data(series, points);
    return chart;
  }
  // The reference taken by the query ends with this statement, so the returned pointer owns
  // nothing and may be used only as long as the chart keeps its palette description.
  static IChartColorPaletteDescription* palette(const com::ComPtr<IChart>& chart) {
    return com::queryInterface<IChartColorPaletteDescription>(chart->getColorPaletteDescription())
        .get();
  }
  // The record is returned by value, so it shows the series at the time of the call and has to be
  // fetched again after a fill.
  static SeriesData series(const com::ComPtr<IChart>& chart, int32_t index) {
    return test::ownSeries(body(chart), index);
  }
  // Stores the colour as a colour value; a plain number in the table would be taken as a palette
  // index instead.
  static core::Value colorValue(uint32_t colorRef) {
    core::GenericValue value;
    putColorValue(value, core::Color(colorRef));
    return value;
  }
  // An automatic colour has no word to compare, so it is reported here as a failure of its own;
  // the test still goes on.
  static uint32_t wordOf(const core::Color& color) {
    EXPECT_TRUE(color.isAbsolute());
    return color.colorRef();
  }
};

TEST_F(ChartPaletteColorsTest, ReferenceBandPaletteCountsTheBandsOfBothAxes) {
  com::ComPtr<IChart> chart = chartWithSeries(2);
  IUnknown* bandPalette = chart->getReferenceBandsColorPaletteDescription();
  ASSERT_NE(bandPalette, nullptr);
  // A gradient palette materialises its colours from this count.
  com::queryInterface<IChartColorPaletteDescription>(bandPalette)
      ->setColorPalette(kPaletteGradient);
  EXPECT_EQ(chart->getPaletteColorCount(bandPalette), 0);

  auto bands = [](IUnknown* object) {
    return com::queryInterface<IReferenceItemCollection>(object);
  };
  for (int32_t i = 0; i < 2; ++i) bands(chart->getPointsReferenceBands())->add();
  for (int32_t i = 0; i < 3; ++i) bands(chart->getValuesReferenceBands())->add();
  // Two point bands and three value bands share the one band palette, hence 5.
  EXPECT_EQ(chart->getPaletteColorCount(bandPalette), 5);
  // The chart's main palette counts the series, so the bands added above leave it at 2.
  EXPECT_EQ(chart->getPaletteColorCount(chart->getColorPaletteDescription()), 2);
  // A band collection is not a palette, and -1 sets that apart from the 0 of a palette with
  // nothing to colour.
  EXPECT_EQ(chart->getPaletteColorCount(chart->getValuesReferenceBands()), -1);
}

TEST_F(ChartPaletteColorsTest, MaterializeGivesPaletteColoursByIndexAndKeepsExplicitOnes) {
  com::ComPtr<IChart> chart = chartWithSeries(4);
  test::editSeries(body(chart), 1,
                   [&](SeriesData& record) { record.Color = core::Color(0x123456u); });
  IChartColorPaletteDescription* colors = palette(chart);
  ASSERT_NE(colors, nullptr);

  chart->fillSeriesColors(nullptr);

  // Series 1 has an explicit colour but still holds its place: series 2 gets colour 2 of 4, not
  // colour 1 of 3.
  for (int32_t i : {0, 2, 3}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(wordOf(series(chart, i).Color),
              colors->colorAt(static_cast<uint32_t>(i), 4, false) & 0xFFFFFFu);
  }
  EXPECT_EQ(series(chart, 1).Color, core::Color(0x123456u));
  // Guards the loop above, which would also pass if the palette answered one colour for every
  // index.
  EXPECT_NE(series(chart, 0).Color, series(chart, 2).Color);
}

TEST_F(ChartPaletteColorsTest, PainterColoursByIndexAndIdentity) {
  com::ComPtr<IChart> chart = chartWithSeries(4, 3);
  IChartColorPaletteDescription* colors = palette(chart);
  ASSERT_NE(colors, nullptr);
  test::editSeries(body(chart), 2,
                   [&](SeriesData& record) { record.Color = core::Color(0x00FF00u); });

  core::Color color;
  chart->getSeriesPaletteColor(color, 1);
  EXPECT_EQ(wordOf(color), colors->colorAt(1, 4, body(chart).isLineSeries(1)) & 0xFFFFFFu);
  // Identity 11 belongs to the series at index 1, as 12 further down belongs to the one at index
  // 2, so the answer must equal the one by index.
  chart->getSeriesPaletteColorById(color, 11);
  EXPECT_EQ(wordOf(color), colors->colorAt(1, 4, body(chart).isLineSeries(1)) & 0xFFFFFFu);
  // Points are counted on their own: the colour is number 2 of the 3 points, not of the 4 series.
  chart->getPointPaletteColor(color, 2);
  EXPECT_EQ(wordOf(color), colors->colorAt(2, 3, false) & 0xFFFFFFu);

  // Bubble sizes from the next series: every second series is drawn, so half as many colours.
  body(chart).setChartType(chartTypeNumber(ChartType::Bubble), SetOptions::silent());
  body(chart).setBubbleSizeValueSource(2, SetOptions::silent());
  // With four series and every second one drawn, the palette is spread over two colours, so index
  // 1 is now the last of them.
  chart->getSeriesPaletteColor(color, 1);
  EXPECT_EQ(wordOf(color), colors->colorAt(1, 2, true) & 0xFFFFFFu);

  EXPECT_EQ(*chart->getSeriesColorById(12), core::Color(0x00FF00u));
  // The address is compared too: the answer points into the chart's own series record and is not a
  // copy of the colour.
  EXPECT_EQ(chart->getSeriesColorById(12), &body(chart).seriesInUse()[2].Color);

  // Unknown identities and indexes answer the empty (automatic) colour.
  chart->getSeriesPaletteColorById(color, 999);
  EXPECT_TRUE(color.isAutomatic());
  EXPECT_TRUE(chart->getSeriesColorById(999)->isAutomatic());
  // A colour that is not automatic goes in, so the check fails if the call merely leaves its
  // argument untouched for a bad index.
  color = core::Color(1u);
  chart->getSeriesPaletteColor(color, -5);
  EXPECT_TRUE(color.isAutomatic());
}

TEST_F(ChartPaletteColorsTest, ByValueEqualKeysOfATableColourGetThatColourAndIndexesStayDistinct) {
  com::ComPtr<IChart> chart = chartWithSeries(5);
  const char16_t* keys[] = {u"A", u"B", u"A", u"C", u"D"};
  for (int32_t i = 0; i < 5; ++i)
    test::editSeries(body(chart), i,
                     [&](SeriesData& record) { record.Value = core::Value(keys[i]); });
  test::editSeries(body(chart), 4, [&](SeriesData& record) {
    record.Color = core::Color(0x0000FFu);
  });  // explicit: not asked

  com::ComPtr<IValueAppearance> table = FakeValueAppearance::make();
  FakeValueAppearance::of(table).store(core::Value(u"A"), colorValue(0x00AA00u));
  FakeValueAppearance::of(table).store(core::Value(u"B"), core::Value(2));
  FakeValueAppearance::of(table).store(core::Value(u"C"), core::Value(2));
  // Only the series with the explicit colour has the key "D", so this index must have no effect on
  // any colour.
  FakeValueAppearance::of(table).store(core::Value(u"D"), core::Value(5));

  IChartColorPaletteDescription* colors = palette(chart);
  ASSERT_NE(colors, nullptr);
  // Read before the fill, because it is needed twice: to build the expected colours and to see
  // that the fill put the chart's palette back.
  const int32_t kindBefore = colors->getColorPalette();

  chart->fillSeriesColors(table.get());

  EXPECT_EQ(series(chart, 0).Color, core::Color(0x00AA00u));
  EXPECT_EQ(series(chart, 2).Color, core::Color(0x00AA00u));
  // Index 2 of the palette without the table's colours; the second series of index 2 gets a
  // near colour instead of the same one.
  std::vector<core::Color> paletteColors;
  // The expected list is rebuilt by hand: dropping the colour the table gives to "A" moves later
  // colours forward, so index 2 has to be read from what is left.
  colors->getPaletteColors(paletteColors, kindBefore);
  std::vector<core::Color> remaining;
  for (const core::Color& c : paletteColors)
    if (c.colorRef() != 0x00AA00u) remaining.push_back(c);
  ASSERT_GT(remaining.size(), 2u);
  const uint32_t second = remaining[2].colorRef();
  EXPECT_EQ(wordOf(series(chart, 1).Color), second);
  // "B" and "C" both ask for index 2. Series 1 comes first and gets the colour itself, so series 3
  // gets the near colour worked out with that one as taken.
  EXPECT_EQ(wordOf(series(chart, 3).Color), chart->makeDistinctColor(second, {second}));
  EXPECT_NE(series(chart, 3).Color, series(chart, 1).Color);
  EXPECT_EQ(series(chart, 4).Color, core::Color(0x0000FFu));
  // The chart's own palette is not replaced by the custom one used for the fill.
  EXPECT_EQ(colors->getColorPalette(), kindBefore);
}

TEST_F(ChartPaletteColorsTest, ByValueUsesTheTextWithoutAValueAndNumbersNewKeys) {
  com::ComPtr<IChart> chart = chartWithSeries(4);
  test::editSeries(body(chart), 0,
                   [&](SeriesData& record) { record.Text = core::LocalWString(u"en", u"North"); });
  // This key is deliberately missing from the table, so the fill has to obtain a number for it.
  test::editSeries(body(chart), 1,
                   [&](SeriesData& record) { record.Value = core::Value(u"nowhere"); });
  test::editSeries(body(chart), 2, [&](SeriesData& record) { record.Value = core::Value(u"bad"); });
  test::editSeries(body(chart), 3, [&](SeriesData& record) {
    record.Text = core::LocalWString();
  });  // no value, no text: not asked

  com::ComPtr<IValueAppearance> table = FakeValueAppearance::make();
  FakeValueAppearance::of(table).store(core::Value(u"North"), colorValue(0x101010u));
  FakeValueAppearance::of(table).store(core::Value(u"bad"), core::Value(u"not a colour"));

  chart->fillSeriesColorsByValue(table.get());

  EXPECT_EQ(series(chart, 0).Color, core::Color(0x101010u));
  // A key without an appearance is given number 0 and takes the palette's first colour.
  core::GenericValue given;
  // find() does not number keys, so a hit here proves that the fill called obtain(), and the 0
  // that "nowhere" was its first new key.
  ASSERT_TRUE(table->find(core::Value(u"nowhere"), given));
  EXPECT_EQ(given.getNumeric(), core::Numeric(0));
  std::vector<core::Color> paletteColors;
  palette(chart)->getPaletteColors(paletteColors, palette(chart)->getColorPalette());
  ASSERT_FALSE(paletteColors.empty());
  EXPECT_EQ(wordOf(series(chart, 1).Color), paletteColors[0].colorRef());
  EXPECT_TRUE(series(chart, 2).Color.isAutomatic())
      << "an appearance that is neither colour nor number";
  EXPECT_TRUE(series(chart, 3).Color.isAutomatic());
}

TEST_F(ChartPaletteColorsTest, ByValueWithAShadePaletteMaterializesExceptTableColours) {
  com::ComPtr<IChart> chart = chartWithSeries(3);
  IChartColorPaletteDescription* colors = palette(chart);
  ASSERT_NE(colors, nullptr);
  colors->setColorPalette(kPaletteGradient);
  // The keys are integers like those stored below, so they land in the same type's table; key 0 is
  // left without an appearance.
  for (int32_t i = 0; i < 3; ++i)
    test::editSeries(body(chart), i, [&](SeriesData& record) { record.Value = core::Value(i); });

  com::ComPtr<IValueAppearance> table = FakeValueAppearance::make();
  FakeValueAppearance::of(table).store(core::Value(1), colorValue(0x0A0B0Cu));
  // If this index were honoured, series 2 would get the same colour as series 0.
  FakeValueAppearance::of(table).store(core::Value(2), core::Value(0));

  chart->fillSeriesColorsByValue(table.get());

  // The count is 3 although the table colours one of the series, so the shades keep the steps they
  // have without a table.
  EXPECT_EQ(wordOf(series(chart, 0).Color), colors->colorAt(0, 3, false) & 0xFFFFFFu);
  EXPECT_EQ(series(chart, 1).Color, core::Color(0x0A0B0Cu));
  // The palette index the table gave is dropped: the series takes its own place in the palette.
  EXPECT_EQ(wordOf(series(chart, 2).Color), colors->colorAt(2, 3, false) & 0xFFFFFFu);
  EXPECT_EQ(colors->getColorPalette(), kPaletteGradient);
}

TEST_F(ChartPaletteColorsTest, ByValueRefusesAnObjectThatIsNoValueAppearanceAndChangesNothing) {
  com::ComPtr<IChart> chart = chartWithSeries(2);
  com::ComPtr<IChart> other = createChart();
  // A chart is a valid object but offers no value appearance, so the call must throw before it
  // colours a series.
  EXPECT_THROW(chart->fillSeriesColorsByValue(other.get()), core::Exception);
  EXPECT_TRUE(series(chart, 0).Color.isAutomatic());
}

TEST_F(ChartPaletteColorsTest, DistinctColourWalksTheBrightnessWindow) {
  struct Case {
    const char* name;
    // Red is in the low byte, so the plain numbers 230 and 13 are pure reds.
    uint32_t color;
    std::set<uint32_t> used;
    // Wrapping moves a candidate by the window's width of 0.3: 0.695 - 0.207 = 0.488 lies below
    // 0.7 and becomes 0.788, which is red 201.
    uint32_t expected;
  };
  // Red 230 (V 0.902): window [0.7, 1], step -0.207; the first candidate (V 0.695, red 177) lies
  // below the window and is tried as it is; the next wraps to V 0.788 (red 201).
  // Red 13 (V 0.051): window [0, 0.3], step +0.207; V 0.258 (red 66), then 0.465 wraps to 0.165
  // (red 42).
  const Case cases[] = {
      {"bright, first candidate free", 230u, {}, 177u},
      {"bright, first candidate used", 230u, {177u}, 201u},
      {"dark, first candidate free", 13u, {}, 66u},
      {"dark, first candidate used", 13u, {66u}, 42u},
      {"grey keeps hue and saturation", 0x0D0D0Du, {}, 0x424242u},
  };
  com::ComPtr<IChart> chart = createChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer depends on the colour and the set passed in, so all cases can share one chart.
    // Grey 0D has the same brightness as red 13 and so reaches 42 hex, which is 66, in all three
    // channels.
    EXPECT_EQ(chart->makeDistinctColor(c.color, c.used), c.expected);
  }
}

TEST_F(ChartPaletteColorsTest, DistinctColourWithEveryCandidateUsedAnswersTheTenth) {
  com::ComPtr<IChart> chart = createChart();
  std::set<uint32_t> used;
  uint32_t last = 0;
  for (int32_t i = 0; i < 10; ++i) {
    // Each call starts again from the same colour and passes over the candidates already in the
    // set, so the loop collects all ten in their order.
    const uint32_t next = chart->makeDistinctColor(0x3366CCu, used);
    EXPECT_EQ(used.count(next), 0u) << "candidate " << i << " is free";
    used.insert(next);
    last = next;
  }
  // With all ten candidates taken the search gives up and answers the tenth although it is in use.
  // Callers therefore get a colour in every case, but not always a new one.
  const uint32_t exhausted = chart->makeDistinctColor(0x3366CCu, used);
  EXPECT_EQ(used.count(exhausted), 1u);
  EXPECT_EQ(exhausted, last);
}

TEST_F(ChartPaletteColorsTest, ByValueCustomPaletteIsUsedOnlyForTheFill) {
  com::ComPtr<IChart> chart = chartWithSeries(1);
  IChartColorPaletteDescription* colors = palette(chart);
  ASSERT_NE(colors, nullptr);
  std::vector<core::Color> own;
  // Taken before the fill, so that the expected colours come from the chart's own palette.
  colors->getPaletteColors(own, colors->getColorPalette());
  ASSERT_GT(own.size(), 1u);
  test::editSeries(body(chart), 0, [&](SeriesData& record) { record.Value = core::Value(u"x"); });
  com::ComPtr<IValueAppearance> table = FakeValueAppearance::make();
  FakeValueAppearance::of(table).store(core::Value(u"x"), core::Value(0));
  // No series has the key "y", yet its colour is still left out of the palette used for the fill,
  // which makes index 0 mean own[1].
  FakeValueAppearance::of(table).store(core::Value(u"y"), colorValue(own[0].colorRef()));

  chart->fillSeriesColorsByValue(table.get());

  // Index 0 of the palette without the colour the table hands to "y".
  EXPECT_EQ(wordOf(series(chart, 0).Color), own[1].colorRef());
  EXPECT_NE(colors->getColorPalette(), kPaletteCustom);
}

}  // namespace
}  // namespace chart::test
