// The value properties of the "Chart" script object as scripts see them: names in both languages,
// type and range checks that leave the chart unchanged, the rows with rules of their own, and the
// change log marked by every successful write.
#include <gtest/gtest.h>

#include "chart/script/ChartObjectTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/host/TestProcess.h"

namespace chart {
namespace {

using test::sameValue;

class ChartObjectPropertiesTest : public test::ChartObjectFixture {};

// Every case gets a new chart and crosses the two names: what the English name writes is read by
// the Russian one, then the other way round. A row whose names led to different settings would
// fail one of the two reads.
TEST_F(ChartObjectPropertiesTest, WritesReadBackByTheOtherNameAndMarkTheChangeLog) {
  struct Case {
    const char* name;
    std::u16string_view english;
    std::u16string_view russian;
    // Serves both as the value written and as the one expected back. Colours, borders, fonts and
    // enumeration items are objects, so the comparison goes through sameValue.
    core::Value value;
  };
  const Case cases[] = {
      {"boolean through the protocol", u"Transparent", u"ПрозрачныйФон", core::Value(true)},
      {"boolean assigned directly", u"Outline", u"Окантовка", core::Value(true)},
      {"title shown", u"ShowTitle", u"ОтображатьЗаголовок", core::Value(false)},
      {"legend shown", u"ShowLegend", u"ОтображатьЛегенду", core::Value(false)},
      {"negated stored flag", u"SeriesInRows", u"СерииВСтроках", core::Value(true)},
      {"negated refresh flag", u"RefreshEnabled", u"Обновление", core::Value(false)},
      {"colour", u"BackColor", u"ЦветФона", colorValue(core::Color(0x123456u))},
      {"palette colour", u"GradientPaletteStartColor", u"ЦветНачалаГрадиентнойПалитры",
       colorValue(core::Color(0x00FF00u))},
      {"border", u"LabelBorder", u"РамкаПодписей", borderValue(core::KyBorder(2, 3))},
      {"font", u"LabelFont", u"ШрифтПодписей",
       fontValue(core::Font::logical(tql::WString(u"Serif"), 14, true))},
      {"line", u"ValuesBySeriesConnectionLines", u"ЛинииСоединенияЗначенийПоСериям",
       lineValue(core::KyLine(2, 3))},
      {"delimiter", u"LabelDelimiter", u"РазделительПодписей", core::Value(u" | ")},
      {"format text", u"LabelValueFormat", u"ФорматЗначенийВПодписях", core::Value(u"ЧДЦ=2")},
      {"enumeration", u"ChartType", u"ТипДиаграммы", enumValue(u"ChartType", u"Pie")},
      {"palette kind", u"ColorPalette", u"ПалитраЦветов",
       enumValue(u"ChartColorPalette", u"Custom")},
      {"common setting", u"ValuesToolTipShowMode", u"ОтображениеПодсказкиЗначений",
       enumValue(u"ChartValuesToolTipShowMode", u"DontShow")},
      {"selection mode", u"SelectionMode", u"РежимВыделения",
       enumValue(u"ChartSelectionMode", u"PointsSelection")},
      {"decimal number", u"BaseValue", u"БазовоеЗначение",
       core::Value(core::Numeric::fromString("12.75"))},
      {"bounded integer", u"GaugeThickness", u"ТолщинаШкалыИзмерительнойДиаграммы", core::Value(7)},
      {"palette integer", u"GradientPaletteMaxColors",
       u"МаксимальноеКоличествоЦветовГрадиентнойПалитры", core::Value(9)},
      {"optional integer", u"Chart3DDepth", u"ГлубинаОбъемнойДиаграммы", core::Value(150)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value chart = newChart();
    Chart& body = chartOf(chart);
    // Clears what making the chart may have marked, so a mark found after the next line can only
    // come from that write.
    body.resetChanges();
    driver().set(chart, c.english, c.value);
    // Asked after the first write only. The second write further down repeats a value the chart
    // already holds, so the test makes no demand on the log for it.
    EXPECT_TRUE(body.changeLog().havePropertiesChanged());
    EXPECT_TRUE(sameValue(driver().get(chart, c.russian), c.value));
    driver().set(chart, c.russian, c.value);
    EXPECT_TRUE(sameValue(driver().get(chart, c.english), c.value));
  }
}

// A value of the wrong kind must raise property_type_mismatch, keep the old value and leave the
// log unmarked. This is a different exception from the one for a number that is out of range.
TEST_F(ChartObjectPropertiesTest, WrongTypesLeaveTheChartUnchanged) {
  struct Case {
    const char* name;
    std::u16string_view property;
    core::Value value;
  };
  // Near misses are refused as well as plainly foreign values: the number 1 is no boolean, the
  // text "5" is no number, and an item of ChartLabelType does not fit ChartType although both are
  // enumerations. Undefined is refused by SplineStrain, while optional rows such as BeginAngle
  // take it as "clear".
  const Case cases[] = {
      {"boolean from a number", u"Transparent", core::Value(1)},
      {"colour from a boolean", u"BackColor", core::Value(true)},
      {"border from a colour", u"Border", colorValue(core::Color(0x010203u))},
      {"font from a text", u"LabelFont", core::Value(u"Arial")},
      {"line from a number", u"ValuesBySeriesConnectionLines", core::Value(2)},
      {"delimiter from a number", u"LabelDelimiter", core::Value(5)},
      {"format from a date", u"LabelPercentFormat", core::Value(core::Date(2024, 1, 2))},
      {"enumeration of another type", u"ChartType", enumValue(u"ChartLabelType", u"Value")},
      {"enumeration from a number", u"SplineMode", core::Value(1)},
      {"number from a text", u"GaugeThickness", core::Value(u"5")},
      {"number cleared that cannot be", u"SplineStrain", core::Value()},
      {"point count from a text", u"PointCount", core::Value(u"3")},
      {"item from a number", u"ActiveSeries", core::Value(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value chart = newChart();
    Chart& body = chartOf(chart);
    // Read before the log is reset, so that anything this first read might mark is cleared too.
    const core::Value before = driver().get(chart, c.property);
    body.resetChanges();
    EXPECT_THROW(driver().set(chart, c.property, c.value), core::property_type_mismatch);
    // This read stands between the refused write and the log check, so the getter has to leave the
    // log unmarked as well.
    EXPECT_TRUE(sameValue(driver().get(chart, c.property), before));
    EXPECT_FALSE(body.changeLog().havePropertiesChanged());
  }
}

// Here the values have the right type and only their size decides. A refused number raises
// property_value_mismatch, and the row must still read as it did on the new chart.
TEST_F(ChartObjectPropertiesTest, RangesOfNumberRows) {
  struct Case {
    std::u16string_view property;
    int32_t value;
    bool accepted;
  };
  // Many cases sit right at a limit, so a bound that is off by one shows up: GaugeThickness
  // refuses 0 but takes 1 and 10, and BeginGaugeAngle takes 360 but not 361. Zero is no general
  // floor: BeginAngle takes -360 and MaxSeriesCount takes -5, whereas FunnelSpace refuses -1.
  const Case cases[] = {
      {u"BeginGaugeAngle", 360, true},
      {u"BeginGaugeAngle", 361, false},
      {u"EndGaugeAngle", -1, false},
      {u"GaugeThickness", 0, false},
      {u"GaugeThickness", 1, true},
      {u"GaugeThickness", 10, true},
      {u"GaugeBushThickness", 11, false},
      {u"SplineStrain", 100, true},
      {u"SemitransparencyPercent", 101, false},
      {u"FunnelSpace", -1, false},
      {u"DonutChartInnerRadius", 0, true},
      {u"DefaultBubbleSize", -1, false},
      {u"MaxBubbleSize", 500, true},
      {u"GradientPaletteMaxColors", -3, false},
      {u"BeginAngle", -360, true},
      {u"EndAngle", 361, false},
      {u"Chart3DDepth", 200, true},
      {u"Chart3DDepth", 201, false},
      {u"MaxSeriesCount", -5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << tql::toUtf8(c.property) << " = " << c.value);
    core::Value chart = newChart();
    // Taken per case from the same new chart, so the test needs no table of default values for the
    // refused writes.
    const core::Value before = driver().get(chart, c.property);
    if (c.accepted) {
      driver().set(chart, c.property, core::Value(c.value));
      EXPECT_TRUE(driver().get(chart, c.property).equals(core::Value(c.value)));
    } else {
      EXPECT_THROW(driver().set(chart, c.property, core::Value(c.value)),
                   core::property_value_mismatch);
      EXPECT_TRUE(driver().get(chart, c.property).equals(before));
    }
  }
}

// Undefined is a real state of an optional number: a new chart starts with it, 45 replaces it, and
// writing undefined brings it back. A getter that turned "not set" into 0 would fail the first and
// the last check.
TEST_F(ChartObjectPropertiesTest, OptionalNumbersClearWithUndefined) {
  core::Value chart = newChart();
  EXPECT_TRUE(driver().get(chart, u"BeginAngle").isUndefined());
  driver().set(chart, u"BeginAngle", core::Value(45));
  EXPECT_TRUE(driver().get(chart, u"НачальныйУгол").equals(core::Value(45)));
  // A default-made core::Value is undefined, so this is the clearing write and not a write of
  // zero.
  driver().set(chart, u"BeginAngle", core::Value());
  EXPECT_TRUE(driver().get(chart, u"BeginAngle").isUndefined());
}

// Two properties can lead to one stored flag, so a write by one must be visible through the other.
TEST_F(ChartObjectPropertiesTest, PairedFlagsShareOneSetting) {
  struct Case {
    std::u16string_view written;
    std::u16string_view read;
  };
  // The pairs are entered from more than one side: AutoSeriesText is written in the first row and
  // read in the second, and AutoPointText likewise in the third and fourth. The Russian names are
  // mixed in so that they are covered too.
  const Case cases[] = {{u"AutoSeriesText", u"AutoSeriesLabels"},
                        {u"АвтоУстановкаИменСерий", u"AutoSeriesText"},
                        {u"AutoPointText", u"АвтоУстановкаИменТочек"},
                        {u"AutoPointLabels", u"AutoPointText"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(tql::toUtf8(c.written));
    core::Value chart = newChart();
    // Both values are written in turn. Whatever the flag is at the start, one of the two writes
    // has to change it, so a read that ignored the write could not pass both rounds.
    for (bool flag : {false, true}) {
      driver().set(chart, c.written, core::Value(flag));
      EXPECT_TRUE(driver().get(chart, c.read).equals(core::Value(flag)));
    }
  }
}

// AutoMaxValue is tied to the detection method of the values axis, so a change on either side must
// show on the other. The test goes from the axis to the chart first, then back.
TEST_F(ChartObjectPropertiesTest, AutomaticBoundsFollowTheValuesAxisMethod) {
  core::Value chart = newChart();
  EXPECT_TRUE(driver().get(chart, u"AutoMaxValue").equals(core::Value(true)));
  // Kept for the whole test: the method is set through this object, and the effect of the later
  // write to the chart is read from it.
  core::Value axis = driver().get(chart, u"ValuesAxis");
  driver().set(axis, u"MaxValueDetectionMethod",
               enumValue(u"ChartBoundaryDetectionMethod", u"UseValue"));
  // With UseValue the property is neither true nor false but undefined, so callers must be ready
  // for a third state.
  EXPECT_TRUE(driver().get(chart, u"AutoMaxValue").isUndefined());
  driver().set(chart, u"AutoMaxValue", core::Value(false));
  EXPECT_TRUE(driver().get(chart, u"АвтоМаксимальноеЗначение").equals(core::Value(false)));
  // Writing false to the chart moved the axis to another method, checked here by its item number,
  // 2. The boolean is thus turned into an axis method and not kept only on the chart.
  EXPECT_EQ(test::itemNumberOf(driver().get(axis, u"MaxValueDetectionMethod")), 2);

  driver().set(chart, u"MaxValue", core::Value(250));
  EXPECT_TRUE(driver().get(chart, u"МаксимальноеЗначение").equals(core::Value(250)));
}

// Reading a property back cannot tell whether the flag is stored negated, because a getter and a
// setter that both forgot the negation would still agree. Hence the stored state is asked from the
// chart body: SeriesInRows false must give a raw flag of true.
TEST_F(ChartObjectPropertiesTest, NegatedFlagsAreStoredNegated) {
  core::Value chart = newChart();
  Chart& body = chartOf(chart);
  driver().set(chart, u"SeriesInRows", core::Value(false));
  EXPECT_TRUE(body.getSeriesInRowsRaw());
  driver().set(chart, u"RefreshEnabled", core::Value(false));
  EXPECT_TRUE(body.isRefreshSuspended());
  // The way back matters too: enabling refresh again has to lift the suspension set by the write
  // before it.
  driver().set(chart, u"RefreshEnabled", core::Value(true));
  EXPECT_FALSE(body.isRefreshSuspended());
}

TEST_F(ChartObjectPropertiesTest, FormatTextsKeepOnlyTheCurrentLanguage) {
  // Set before the chart is made and before any text is written, because the language in force
  // decides which entry of the format text a script write fills.
  process().setUILanguage(u"ru");
  core::Value chart = newChart();
  Chart& body = chartOf(chart);
  core::LocalWString both;
  both.setString(u"en", tql::WString(u"N"));
  both.setString(u"ru", tql::WString(u"Ч"));
  core::Rect invalid;
  // The two-language text is put in through the chart body, since a script write carries a single
  // text and could not set up this start. The rectangle only gives the setter somewhere to report
  // to; the test does not look at it.
  body.setLabelValueFormat(both, SetOptions::silent().reportingInto(&invalid));

  // Written as ValueLabelFormat and read as LabelValueFormat, which are two names of one row.
  driver().set(chart, u"ValueLabelFormat", core::Value(u"ЧДЦ=1"));
  EXPECT_TRUE(driver().get(chart, u"LabelValueFormat").equals(core::Value(u"ЧДЦ=1")));
  // The English text "N" must be gone and not left beside the new one, or a reader in the other
  // language would go on seeing the old format.
  EXPECT_TRUE(body.getLabelValueFormat().getString(u"en").empty());
  EXPECT_EQ(test::utf8(body.getLabelValueFormat().getString(u"ru")), "ЧДЦ=1");
}

TEST_F(ChartObjectPropertiesTest, ReadOnlyRowsRefuseWrites) {
  core::Value chart = newChart();
  for (std::u16string_view property : {u"ValuesAxis", u"ColorPaletteDescription", u"ОсьТочек"}) {
    SCOPED_TRACE(tql::toUtf8(property));
    // EXPECT_THROW also accepts types derived from core::Exception, so the test fixes that the
    // write is refused, not the exact kind of exception.
    EXPECT_THROW(driver().set(chart, property, core::Value(1)), core::Exception);
  }
}

TEST_F(ChartObjectPropertiesTest, ObjectRowsHandOutTheChartsOwnObjects) {
  core::Value chart = newChart();
  Chart& body = chartOf(chart);
  struct Case {
    std::u16string_view property;
    // A plain pointer without a reference of its own; the chart value declared above keeps the
    // chart and its objects alive while the table is used.
    IUnknown* expected;
  };
  const Case cases[] = {
      {u"ValuesAxis", body.getValuesAxis()},
      {u"ДополнительнаяОсьЗначений", body.getAdditionalValuesAxis()},
      {u"ColorPaletteDescription", body.getColorPaletteDescription()},
      {u"ReferenceBandsColorPaletteDescription", body.getReferenceBandsColorPaletteDescription()},
      {u"ValuesReferenceLines", body.getValuesReferenceLines()},
      {u"GaugeChartQualityBands", body.getGaugeChartQualityBands()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(tql::toUtf8(c.property));
    core::Value object = driver().get(chart, c.property);
    // Checked first so that a missing object on the chart's side cannot match an equally empty
    // answer from the property.
    ASSERT_TRUE(c.expected);
    // Compared as IUnknown, because under COM rules only that interface gives one fixed pointer
    // per object; other interface pointers of the same object may differ.
    EXPECT_EQ(object.queryObject<IUnknown>(), com::queryInterface<IUnknown>(c.expected));
  }
}

TEST_F(ChartObjectPropertiesTest, SubscribersHearCommonSettingWrites) {
  // The listener lives on the stack and is declared ahead of the chart and the connection point.
  // Locals are destroyed in reverse order, so it outlasts whatever may still point to it.
  struct Listener final : ChartChangeListener {
    HRESULT QueryInterface(const IID& iid, void** out) override {
      if (iid != IUnknown::iid && iid != ChartChangeListener::iid) return E_NOINTERFACE;
      *out = static_cast<ChartChangeListener*>(this);
      return S_OK;
    }
    // Constant answers instead of a count: the stack owns the listener, so no number of releases
    // may delete it.
    uint32_t AddRef() override { return 2; }
    uint32_t Release() override { return 1; }
    void changed() override { ++count; }
    int count = 0;
  } listener;
  // Without the host's extension the chart's own listeners hear of its changes.
  ASSERT_TRUE(process().withdrawClass(ids::kCLSID_HostChartExtension));
  core::Value chart = newChart();
  com::ComPtr<IConnectionPointContainer> container = chart.queryObject<IConnectionPointContainer>();
  ASSERT_TRUE(container);
  com::ComPtr<IConnectionPoint> point;
  ASSERT_EQ(container->FindConnectionPoint(ids::kIID_ChartChangeListener, point.put()), S_OK);
  uint32_t cookie = 0;
  ASSERT_EQ(point->Advise(&listener, &cookie), S_OK);
  driver().set(chart, u"ValuesToolTipFillType", enumValue(u"ChartValuesToolTipFillType", u"Auto"));
  // Exactly one call for one write: a missing notice and a doubled one both fail.
  EXPECT_EQ(listener.count, 1);
  // Ends the subscription by the cookie from Advise while the listener still exists.
  EXPECT_EQ(point->Unadvise(cookie), S_OK);
}

}  // namespace
}  // namespace chart
