// The "ChartScale" value type: its script properties and checks, the chart binding, the typed
// interface's derived answers, list form, equality, copy and presentation.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/script/ValueTypeTestSupport.h"
#include "engine/IChartLabelArea.h"
#include "platform/com/Object.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ChartLabelAreaObject.h"
#include "script/ChartScaleObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {
namespace {

using test::FakeChartSite;
using test::utf8;

// A language context whose current language a test sets.
class TestLanguageContext : public com::ObjectRoot<TestLanguageContext>, public xmob::IXmobFactory {
 public:
  // The map names the interface through which the object can be queried; the scale receives the
  // context as this factory interface.
  static constexpr com::InterfaceEntry<TestLanguageContext> kInterfaceMap[] = {
      com::entry<TestLanguageContext, xmob::IXmobFactory>()};
  tql::WString languageCode() override { return code; }
  // No type is ever found, since the tests need nothing from the factory but its language code.
  xmob::IXmobTypeRef* findType(std::u16string_view, std::u16string_view) override {
    return nullptr;
  }
  // Public so that a test can switch the language between two calls on a scale that already holds
  // this context. It starts as English.
  tql::WString code{u"en"};
};

class ChartScaleTest : public test::ValueTypeTest {
 protected:
  // Goes through the script driver, so the value is created by type name as a script would do it;
  // makeScale below builds the object directly for tests of the typed interface.
  core::Value newScale() { return driver().create(u"ChartScale"); }
  static com::ComPtr<IChartScale> scaleOf(const core::Value& value) {
    return value.queryObject<IChartScale>();
  }
  static com::ComPtr<IChartScale> makeScale() { return makeChartScaleObject(); }
  // Compares through the ValueComparison interface, the same one the application object exposes.
  // The key set limits the languages in which texts are compared; most tests leave it empty.
  static bool equal(IChartScale* a, IChartScale* b, const core::LocaleKeySet& keys = {}) {
    return com::queryInterface<ValueComparison>(a)->isEqualTo(b, nullptr, keys);
  }
};

TEST_F(ChartScaleTest, NewScaleHasTheDefaults) {
  core::Value scale = newScale();
  struct Case {
    std::u16string_view property;
    int32_t item;
  };
  // Enumerations are compared by item number. Note that the default is not always 0: title
  // placement, grid lines mode and label orientation start at 2.
  const Case enums[] = {
      {u"ShowTitle", 0},         {u"TitleTextSource", 0},    {u"TitlePlacement", 2},
      {u"GridLinesShowMode", 2}, {u"ScaleLabelLocation", 0}, {u"LabelOrientation", 2},
      {u"ScaleLocation", 0},     {u"ScaleMarkLocation", 0},  {u"ShowInChart", 0}};
  for (const Case& c : enums) {
    SCOPED_TRACE(utf8(tql::WString(c.property)));
    EXPECT_EQ(test::itemOf(driver().get(scale, c.property)), c.item);
  }
  // A scale without a line of its own reads back as undefined, whereas colours and fonts read back
  // as automatic values.
  EXPECT_TRUE(driver().get(scale, u"GridLine").isUndefined());
  EXPECT_TRUE(driver().get(scale, u"ScaleLine").isUndefined());
  EXPECT_TRUE(driver().get(scale, u"MaxLabelRows").equals(core::Value(0)));
  EXPECT_TRUE(driver().get(scale, u"ScaleStep").equals(core::Value(0)));
  EXPECT_TRUE(driver().get(scale, u"TitleText").equals(core::Value(u"")));
  for (std::u16string_view color : {u"GridLineColor", u"LabelColor", u"ScaleLineColor"})
    EXPECT_TRUE(
        (test::recordOf<core::Color, core::IColorValue>(driver().get(scale, color)).isAutomatic()));
  EXPECT_TRUE((test::recordOf<core::Font, core::IFontValue>(driver().get(scale, u"LabelFont"))
                   .isAutomatic()));
  // Kind 0 and a null chart are the unbound state; only setKind and setChart change them.
  EXPECT_EQ(scaleOf(scale)->getKind(), 0);
  EXPECT_EQ(scaleOf(scale)->getChart(), nullptr);
}

TEST_F(ChartScaleTest, PropertiesReadBackByEitherName) {
  const core::KyLine dashed(3, 2);
  struct Case {
    const char* name;
    std::u16string_view setName;
    std::u16string_view getName;
    core::Value value;
    bool enumeration;
  };
  // Each row writes under one language's name and reads under the other's, with the direction
  // varying between rows. A pair of names that led to two different properties would therefore
  // fail here.
  const Case cases[] = {
      {"show title", u"ОтображениеЗаголовка", u"ShowTitle",
       enumValue(u"ShowChartScaleTitle", u"Show"), true},
      {"text source", u"TitleTextSource", u"СпособЗаполненияТекстаЗаголовка",
       enumValue(u"ChartScaleTitleTextSource", u"UseText"), true},
      {"title text", u"ТекстЗаголовка", u"TitleText", core::Value(u"Sales"), false},
      {"title placement", u"TitlePlacement", u"РасположениеЗаголовка",
       enumValue(u"ChartScaleTitlePlacement", u"WithAxis"), true},
      {"grid lines", u"GridLinesShowMode", u"ОтображениеЛинийСетки",
       enumValue(u"ChartGridLinesShowMode", u"Show"), true},
      {"label location", u"ПоложениеПодписейШкалы", u"ScaleLabelLocation",
       enumValue(u"ChartScaleLabelLocation", u"Inside"), true},
      {"grid line", u"ЛинияСетки", u"GridLine", lineValue(dashed), false},
      {"grid line colour", u"GridLineColor", u"ЦветЛинииСетки", colorValue(core::Color(0x0000FFu)),
       false},
      {"label font", u"ШрифтПодписей", u"LabelFont",
       fontValue(core::Font::logical(tql::WString(u"Serif"), 12)), false},
      {"label colour", u"LabelColor", u"ЦветПодписей", colorValue(core::Color(0x00FF00u)), false},
      {"label orientation", u"ОриентацияПодписей", u"LabelOrientation",
       enumValue(u"ChartLabelsOrientation", u"CustomAngle"), true},
      {"label format", u"LabelFormat", u"ФорматПодписей", core::Value(u"NFD=2"), false},
      {"scale line", u"ScaleLine", u"ЛинияШкалы", lineValue(dashed), false},
      {"scale line colour", u"ЦветЛинииШкалы", u"ScaleLineColor",
       colorValue(core::Color(0x808080u)), false},
      {"label rows", u"МаксимальноеКоличествоРядовПодписей", u"MaxLabelRows", core::Value(4),
       false},
      {"label angle", u"LabelAngle", u"УголНаклонаПодписей",
       core::Value(core::Numeric::fromString("37.5")), false},
      {"scale location", u"ПоложениеШкалы", u"ScaleLocation",
       enumValue(u"ChartScaleLocation", u"Edge"), true},
      {"scale step", u"ScaleStep", u"ШагШкалы", core::Value(core::Numeric::fromString("2.5")),
       false},
      {"mark location", u"ПоложениеОтметокШкалы", u"ScaleMarkLocation",
       enumValue(u"ChartScaleMarkLocation", u"None"), true},
      {"show in chart", u"Отображение", u"ShowInChart", enumValue(u"ShowInChart", u"DontShow"),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scale for each row, so that a value can only come from the write just made.
    core::Value scale = newScale();
    driver().set(scale, c.setName, c.value);
    core::Value read = driver().get(scale, c.getName);
    // An enumeration value is compared by its item number, because the object read back need not
    // be the one that was written.
    if (c.enumeration)
      EXPECT_EQ(test::itemOf(read), test::itemOf(c.value));
    else
      EXPECT_TRUE(read.equals(c.value));
  }
}

TEST_F(ChartScaleTest, WrongValuesRaiseTypeMismatchAndTellNoChart) {
  struct Case {
    const char* name;
    std::u16string_view property;
    core::Value value;
  };
  // The wrong values are near misses as well as plain ones: an item of a different enumeration, a
  // font for a colour, and a number where an enumeration item is expected. None of them is
  // converted.
  const Case cases[] = {
      {"orientation from another enumeration", u"LabelOrientation",
       enumValue(u"ChartScaleLocation", u"Edge")},
      {"show in chart from a number", u"ShowInChart", core::Value(1)},
      {"grid line from a number", u"GridLine", core::Value(2)},
      {"scale line from a colour", u"ScaleLine", colorValue(core::Color(1u))},
      {"title text from a number", u"TitleText", core::Value(5)},
      {"label colour from a font", u"LabelColor", fontValue(core::Font())},
      {"label font from a colour", u"LabelFont", colorValue(core::Color(1u))},
      {"label rows from a text", u"MaxLabelRows", core::Value(u"two")},
      {"scale step from a boolean", u"ScaleStep", core::Value(true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeChartSite site;
    ChartLinkPtr link = ChartLink::create(site);
    core::Value scale = newScale();
    scaleOf(scale)->setChart(link);
    // The saved list form stands for the whole stored state, so comparing the bytes afterwards
    // shows that a refused write altered no property, not merely that the addressed one kept its
    // value.
    const std::vector<uint8_t> before = test::saveBytes(scale.getIValue());
    EXPECT_THROW(driver().set(scale, c.property, c.value), core::property_type_mismatch);
    EXPECT_EQ(test::saveBytes(scale.getIValue()), before);
    // The type check has to come before the chart is told; a notification sent first would leave
    // the count at 1 despite the exception.
    EXPECT_EQ(site.propertiesChanged, 0);
  }
}

TEST_F(ChartScaleTest, StoredNumbersFollowTheirRules) {
  struct Case {
    const char* name;
    std::u16string_view property;
    const char* given;
    const char* read;
  };
  // The two properties treat negatives differently: a step of -5 is stored as 0, but -1 label rows
  // stay -1 and are only interpreted later by getEffectiveMaxLabelRows. Rows are rounded, not
  // truncated, so 2.7 gives 3.
  const Case cases[] = {
      {"negative step stores zero", u"ScaleStep", "-5", "0"},
      {"fractional step", u"ScaleStep", "2.5", "2.5"},
      {"label rows are rounded", u"MaxLabelRows", "2.7", "3"},
      {"negative label rows are kept", u"MaxLabelRows", "-1", "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Value scale = newScale();
    driver().set(scale, c.property, core::Value(core::Numeric::fromString(c.given)));
    EXPECT_TRUE(
        driver().get(scale, c.property).equals(core::Value(core::Numeric::fromString(c.read))));
  }
}

TEST_F(ChartScaleTest, LinesAreCopiedAndUndefinedIsKept) {
  core::Value scale = newScale();
  com::ComPtr<core::ILineValue> line = core::makeLineValue(core::KyLine(2, 1));
  driver().set(scale, u"GridLine", objectValue(line));
  // Changes the caller's line after it was assigned. The scale must still hold (2, 1), which
  // proves that it copied the record and did not keep the caller's object.
  line->set(core::KyLine(4, 5));
  core::KyLine stored;
  ASSERT_TRUE(com::queryInterface<core::ILineValue>(driver().get(scale, u"GridLine").getIValue()));
  stored = test::recordOf<core::KyLine, core::ILineValue>(driver().get(scale, u"GridLine"));
  EXPECT_EQ(stored, core::KyLine(2, 1));
  EXPECT_NE(driver().get(scale, u"GridLine").getIValue(), objectValue(line).getIValue());
  // Undefined is an accepted value for a line and removes it, unlike the number refused in the
  // mismatch test.
  driver().set(scale, u"GridLine", core::Value());
  EXPECT_TRUE(driver().get(scale, u"GridLine").isUndefined());
}

TEST_F(ChartScaleTest, TitleAreaIsTheScalesOwnAndCannotBeReplaced) {
  core::Value scale = newScale();
  core::Value first = driver().get(scale, u"TitleArea");
  core::Value second = driver().get(scale, u"ОбластьЗаголовка");
  // Both names return one object, and it is the very area that the typed interface hands out, so a
  // script edits the scale's title in place.
  EXPECT_EQ(first.getIValue(), second.getIValue());
  EXPECT_EQ(first.queryObject<IChartLabelArea>().get(), scaleOf(scale)->getTitleArea());
  com::ComPtr<core::IContext> context = scale.queryObject<core::IContext>();
  // Property 3 is the title area. A write is refused even with a value of the right type, and the
  // refusal is a false result, not an exception.
  EXPECT_FALSE(context->isPropWritable(3));
  EXPECT_FALSE(context->setPropVal(3, core::GenericValue(driver().create(u"ChartLabelArea"))));
  // Index 21 addresses no property; writing and reading it both answer false.
  EXPECT_FALSE(context->setPropVal(21, core::GenericValue(core::Value(1))));
  core::GenericValue out;
  EXPECT_FALSE(context->getPropVal(21, out));
}

TEST_F(ChartScaleTest, ScriptTextReplacesEveryLanguage) {
  com::ComPtr<TestLanguageContext> language =
      com::makeObject<TestLanguageContext, TestLanguageContext>();
  core::Value scale = newScale();
  scaleOf(scale)->setLanguageContext(language.get());
  // The title starts with two texts, en "Sales" and ru "Продажи", so that the loss of either
  // language can be seen.
  core::LocalWString both(u"en", tql::WString(u"Sales"));
  both.setString(u"ru", tql::WString(u"Продажи"));
  scaleOf(scale)->setTitleText(both);

  language->code = tql::WString(u"ru");
  EXPECT_TRUE(driver().get(scale, u"TitleText").equals(core::Value(u"Продажи")));
  // A script write keeps only the text of the current language. With ru current, "Выручка" is
  // stored and the English "Sales" is dropped, which is why the read in en below gives an empty
  // text.
  driver().set(scale, u"TitleText", core::Value(u"Выручка"));
  language->code = tql::WString(u"en");
  EXPECT_TRUE(driver().get(scale, u"TitleText").equals(core::Value(u"")));

  // The typed setter keeps the other languages.
  scaleOf(scale)->setTitleTextString(tql::WString(u"Revenue"));
  // The typed setter wrote "Revenue" under en, the current language, and left the ru text in
  // place.
  EXPECT_EQ(utf8(scaleOf(scale)->getTitleText().getString(u"ru")), "Выручка");
  EXPECT_EQ(utf8(scaleOf(scale)->getTitleText().getString(u"en")), "Revenue");
}

TEST_F(ChartScaleTest, BoundScaleTellsItsChartUntilTheChartGoes) {
  FakeChartSite site;
  ChartLinkPtr link = ChartLink::create(site);
  core::Value scale = newScale();
  scaleOf(scale)->setChart(link);
  scaleOf(scale)->setKind(2);
  driver().set(scale, u"ScaleStep", core::Value(3));
  driver().set(scale, u"ShowInChart", enumValue(u"ShowInChart", u"Show"));
  // Exactly two: one for each script write. Binding the chart and setting the kind before them
  // were not reported as property changes.
  EXPECT_EQ(site.propertiesChanged, 2);

  // A script change of the title area is a change of the chart.
  core::Value title = driver().get(scale, u"TitleArea");
  // A title area write reaches the chart by another path than a scale property: it raises changed,
  // recalculated and hostChangesEnded, while propertiesChanged stays at 2.
  driver().set(title, u"TextColor", colorValue(core::Color(0x00FFFFu)));
  EXPECT_EQ(site.changed, 1);
  EXPECT_EQ(site.recalculated, 1);
  EXPECT_EQ(site.hostChangesEnded, 1);
  // Opening a host change is a separate call. The count of 1 after it shows that the title area
  // write above had not begun one.
  scaleOf(scale)->notifyChartChanging();
  EXPECT_EQ(site.hostChangesBegun, 1);

  // The link is the shared connection to the chart. Clearing it cuts off the scale and its title
  // area together, without either being told; both stay writable, but their changes no longer
  // reach the site, so the counters keep their earlier values.
  link->clear();
  EXPECT_EQ(scaleOf(scale)->getChart(), nullptr);
  driver().set(scale, u"ScaleStep", core::Value(4));
  driver().set(title, u"Transparent", core::Value(false));
  scaleOf(scale)->notifyChartChanging();
  EXPECT_EQ(site.propertiesChanged, 2);
  EXPECT_EQ(site.changed, 1);
  EXPECT_EQ(site.hostChangesBegun, 1);
  core::Color color;
  // Without a chart there is nothing to derive a default from, so the answer falls back to
  // automatic.
  EXPECT_TRUE(scaleOf(scale)->getDefaultGridLineColor(color).isAutomatic());
}

TEST_F(ChartScaleTest, TitleAreaOutlivesItsScaleSafely) {
  // Declared outside the block so that the title area is the only thing left once the scale value
  // is released.
  core::Value title;
  {
    core::Value scale = newScale();
    title = driver().get(scale, u"TitleArea");
  }
  com::ComPtr<IChartLabelArea> area = title.queryObject<IChartLabelArea>();
  // The area refers back to its scale as owner and listener. Both references must be null by now,
  // or the write below would call into a destroyed scale.
  EXPECT_EQ(area->getOwner(), nullptr);
  EXPECT_EQ(area->getListener(), nullptr);
  driver().set(title, u"Location", enumValue(u"ChartLabelLocation", u"Center"));
  EXPECT_EQ(area->getLocation(), 1);
}

TEST_F(ChartScaleTest, ChartSuppliesDefaultsAndAutomaticTexts) {
  FakeChartSite site;
  site.pointsTitle = tql::WString(u"Month");
  ChartLinkPtr link = ChartLink::create(site);
  com::ComPtr<IChartScale> scale = makeScale();
  core::Color color;
  core::KyLine line;
  // Baseline before binding: automatic colour, a default line and an empty title.
  EXPECT_TRUE(scale->getDefaultGridLineColor(color).isAutomatic());
  EXPECT_EQ(scale->getEffectiveGridLine(line), core::KyLine());
  tql::WString title;
  EXPECT_EQ(utf8(scale->getEffectiveTitleText(title)), "");

  scale->setChart(link);
  scale->setKind(2);
  // Bound, but before the site is given chart colours: grid and scale lines have different
  // fallback colours, 0xDDDDDD and 0xA9A9A9.
  EXPECT_EQ(scale->getDefaultGridLineColor(color), core::Color(0xDDDDDDu));
  EXPECT_EQ(scale->getDefaultScaleLineColor(color), core::Color(0xA9A9A9u));
  EXPECT_EQ(scale->getDefaultLabelColor(color), core::Color(0x0A0B0Cu));
  // Colours set on the chart replace the fallbacks. The scale was not touched in between, so
  // defaults are worked out on each call and not remembered.
  site.chartScaleColor = core::Color(0x123456u);
  site.chartTextColor = core::Color(0x654321u);
  EXPECT_EQ(scale->getDefaultGridLineColor(color), core::Color(0x123456u));
  EXPECT_EQ(scale->getDefaultLabelColor(color), core::Color(0x654321u));
  // The scale has no line of its own here, so the chart's line is answered; a line set on the
  // scale takes precedence over it.
  EXPECT_EQ(scale->getEffectiveScaleLine(line), core::KyLine(3, 2));
  scale->setScaleLine(lineValue(core::KyLine(1, 4)));
  EXPECT_EQ(scale->getEffectiveScaleLine(line), core::KyLine(1, 4));

  struct Case {
    const char* name;
    int32_t source;
    int32_t kind;
    const char16_t* text;
    const char* expected;
  };
  // Source 0 prefers the scale's own text and falls back to the automatic one; source 1 uses only
  // the own text, even when empty; source 2 uses only the automatic one, so "Own" still gives
  // "Month". An unknown source such as 9 gives nothing. The points title is the automatic text for
  // kind 2 but not for kind 3.
  const Case cases[] = {
      {"automatic, no text, points scale", 0, 2, u"", "Month"},
      {"automatic, no text, values scale", 0, 3, u"", ""},
      {"automatic with a text", 0, 2, u"Own", "Own"},
      {"given text", 1, 2, u"", ""},
      {"automatic text", 2, 2, u"Own", "Month"},
      {"unknown source", 9, 2, u"Own", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scale->setTitleTextSource(c.source);
    scale->setKind(c.kind);
    // setTitleTextString replaces one language only, so the whole text is emptied first to keep
    // rows independent.
    scale->setTitleText(core::LocalWString());
    scale->setTitleTextString(tql::WString(c.text));
    EXPECT_EQ(utf8(scale->getEffectiveTitleText(title)), c.expected);
  }

  // The title area's owner is the scale.
  IChartLabelArea* area = scale->getTitleArea();
  // The area has no defaults of its own here: it asks its owner, the scale, which passes on the
  // chart's colours.
  EXPECT_EQ(area->defaultBackColor(), core::Color(0x102030u));
  EXPECT_EQ(area->defaultBorderColor(), core::Color(0x405060u));
  EXPECT_EQ(area->ownerCode(), 0);
  // The marker type and the automatic location depend on the scale's kind, so they are asked for
  // after changing it.
  scale->setKind(1);
  EXPECT_EQ(area->autoMarkerType(), 1);
  int32_t location = 4;
  // The argument goes in as the stored location and comes back resolved: 4 becomes 1 for this
  // kind.
  area->resolveLocation(location);
  EXPECT_EQ(location, 1);
}

TEST_F(ChartScaleTest, DerivedAnswersOfTheTypedInterface) {
  com::ComPtr<IChartScale> scale = makeScale();
  struct RowsCase {
    int32_t stored;
    int32_t effective;
  };
  // Zero or a negative count means the default of 2 rows; a positive count is used as it stands.
  for (const RowsCase& c : {RowsCase{0, 2}, RowsCase{-3, 2}, RowsCase{5, 5}}) {
    SCOPED_TRACE(c.stored);
    scale->setMaxLabelRows(c.stored);
    EXPECT_EQ(scale->getEffectiveMaxLabelRows(), c.effective);
  }

  struct AngleCase {
    int32_t orientation;
    bool answers;
    double degrees;
  };
  scale->setLabelAngle(core::Numeric(30));
  // Orientation 0 gives 0 degrees, 1 gives 90, and 3 gives the stored label angle of 30. For 2 and
  // for the unknown 8 the method returns false, meaning that no fixed angle exists, and the
  // degrees are then not examined.
  for (const AngleCase& c :
       {AngleCase{0, true, 0.0}, AngleCase{1, true, 90.0}, AngleCase{2, false, 0.0},
        AngleCase{3, true, 30.0}, AngleCase{8, false, 0.0}}) {
    SCOPED_TRACE(c.orientation);
    scale->setLabelOrientation(c.orientation);
    // Starts at a value no row expects, so a method that answers true without writing the angle
    // fails.
    double degrees = -1.0;
    EXPECT_EQ(scale->getLabelAngleDegrees(degrees), c.answers);
    if (c.answers) {
      EXPECT_EQ(degrees, c.degrees);
    }
  }

  struct TitleCase {
    const char* name;
    int32_t orientation;
    int32_t direction;
    double angle;
  };
  const double halfPi = 3.141592653589793 / 2;
  // Title angles are in radians and turn the opposite way to the stored degrees: a custom 90 gives
  // minus half pi. A fixed orientation ignores the line direction, while the automatic one follows
  // it, direction 1 giving a turned title and 0 a level one.
  const TitleCase titles[] = {{"horizontal", 0, 1, 0.0},
                              {"vertical", 1, 0, -halfPi},
                              {"auto, vertical line", 2, 1, -halfPi},
                              {"auto, horizontal line", 2, 0, 0.0},
                              {"custom 90", 3, 0, -halfPi},
                              {"unknown", 6, 1, 0.0}};
  scale->getTitleArea()->setAngle(core::Numeric(90));
  for (const TitleCase& c : titles) {
    SCOPED_TRACE(c.name);
    scale->getTitleArea()->setOrientation(c.orientation);
    scale->setLineDirection(c.direction);
    EXPECT_DOUBLE_EQ(scale->getTitleAngle(), c.angle);
  }

  bool shown = true;
  // Whether labels are shown is kept in the label location, not in a flag of its own: switching
  // them on below puts the location to 0.
  scale->setLabelsShown(false);
  EXPECT_TRUE(scale->areLabelsShown(shown));
  EXPECT_FALSE(shown);
  scale->setLabelsShown(true);
  EXPECT_EQ(scale->getScaleLabelLocation(), 0);
  // The return value says whether the location settles the question, and the argument carries the
  // answer. For the unknown location 9 the method returns false.
  scale->setScaleLabelLocation(9);
  shown = false;
  EXPECT_FALSE(scale->areLabelsShown(shown));
  EXPECT_FALSE(shown);
  // The typed setter applies the same floor as the script property, so -0.5 is stored as 0.
  scale->setScaleStep(core::Numeric::fromString("-0.5"));
  EXPECT_EQ(scale->getScaleStep(), core::Numeric(0));
}

TEST_F(ChartScaleTest, ListFormOfANewScale) {
  com::ComPtr<IChartScale> scale = makeScale();
  core::ListInStream stream(test::saveBytes(scale.get()));
  stream.getBeginOfList();
  // The list opens with its format version, followed by three numbers: show title, text source and
  // title placement.
  EXPECT_EQ(stream.getInt(), 2);
  for (int i = 0; i < 3; ++i) stream.getInt();
  core::LocalWString().deserialize(stream);
  // The title area is a nested list; its content is skipped because only its place in the order
  // matters here.
  stream.getBeginOfList();
  stream.skipListContent();
  stream.getEndOfList();
  stream.getInt();
  stream.getInt();
  EXPECT_FALSE(stream.getBool());  // no grid line, and no line item follows
  // The item after the absent line is the grid line colour, itself a list. A placeholder written
  // for the missing line would shift everything behind it.
  EXPECT_TRUE(stream.nextIs(core::ListItemType::BeginList));
}

TEST_F(ChartScaleTest, ListFormRoundTripsAcrossVersions) {
  com::ComPtr<IChartScale> scale = makeScale();
  // The values set here differ from the defaults, so an item lost in writing or reading makes the
  // loaded scale unequal to the original.
  scale->setShowTitle(2);
  scale->setTitleText(core::LocalWString(u"en", tql::WString(u"Units")));
  scale->getTitleArea()->setMarker(1);
  scale->setGridLine(lineValue(core::KyLine(2, 3)));
  scale->setLabelFont(core::Font::logical(tql::WString(u"Mono"), 7));
  scale->setLabelFormat(core::LocalWString(u"en", tql::WString(u"ND=3")));
  scale->setScaleStep(core::Numeric(5));
  scale->setMaxLabelRows(3);
  scale->setShowInChart(2);
  const std::vector<uint8_t> bytes = test::saveBytes(scale.get());

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The second row appends items behind the known ones; a reader has to skip them and still load
  // the rest.
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", test::withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartScale> read = makeScale();
    ASSERT_EQ(test::loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_TRUE(equal(read.get(), scale.get()));
    core::Value original;
    core::Value copy;
    // Equal content, but separate line objects: loading must not leave two scales sharing one
    // line.
    EXPECT_NE(read->getGridLine(copy).getIValue(), scale->getGridLine(original).getIValue());
    EXPECT_EQ(read->getTitleArea()->getMarker(), 1);
  }

  // Version 0: the title settings and the title area only; version 1 lacks ShowInChart.
  auto oldList = [&](int32_t version) {
    core::ListOutStream out;
    out.putBeginOfList();
    out.put(version);
    out.put(int32_t{1});
    out.put(int32_t{2});
    out.put(int32_t{0});
    core::LocalWString(u"en", tql::WString(u"Old")).serialize(out);
    LabelAreaSettings title;
    title.location = 6;
    ChartLabelAreaObject::writeList(out, title);
    if (version >= 1) {
      out.put(int32_t{0});
      out.put(int32_t{3});
      out.put(false);
      core::Color().serialize(out);
      core::Font().serialize(out);
      core::Color().serialize(out);
      out.put(int32_t{1});
      core::LocalWString().serialize(out);
      out.put(false);
      core::Color().serialize(out);
      out.put(core::Numeric(7));
      out.put(core::Numeric(0));
      out.put(int32_t{2});
      out.put(int32_t{4});
      out.put(int32_t{1});
    }
    out.putEndOfList();
    return out.takeBytes();
  };
  com::ComPtr<IChartScale> read = makeScale();
  // Set before loading so that it can be seen what an old list leaves alone. Version 0 has neither
  // item, so the step stays 9 and ShowInChart stays 1 instead of returning to the defaults.
  read->setShowInChart(1);
  read->setScaleStep(core::Numeric(9));
  ASSERT_EQ(test::loadBytes(read.get(), oldList(0)), S_OK);
  EXPECT_EQ(read->getShowTitle(), 1);
  EXPECT_EQ(read->getTitleTextSource(), 2);
  EXPECT_EQ(read->getTitlePlacement(), 0);
  EXPECT_EQ(utf8(read->getTitleText().getString(u"en")), "Old");
  EXPECT_EQ(read->getTitleArea()->getLocation(), 6);
  EXPECT_EQ(read->getScaleStep(), core::Numeric(9));
  EXPECT_EQ(read->getShowInChart(), 1);
  // Loaded over the same scale: version 1 does carry the step, so 9 becomes 7, while ShowInChart
  // is still missing from the list and keeps its 1.
  ASSERT_EQ(test::loadBytes(read.get(), oldList(1)), S_OK);
  EXPECT_EQ(read->getScaleStep(), core::Numeric(7));
  EXPECT_EQ(read->getScaleLabelLocation(), 3);
  EXPECT_EQ(read->getMaxLabelRows(), 4);
  EXPECT_EQ(read->getShowInChart(), 1);

  // A damaged list changes neither the scale nor its title area.
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 6);
  const std::vector<uint8_t> before = test::saveBytes(read.get());
  EXPECT_TRUE(FAILED(test::loadBytes(read.get(), cut)));
  EXPECT_EQ(test::saveBytes(read.get()), before);
}

TEST_F(ChartScaleTest, EqualityCoversTitleAreaAndLanguages) {
  struct Case {
    const char* name;
    void (*change)(IChartScale&);
    bool equal;
  };
  // An angle of "0.0" equals the default because numbers are compared by value, not by how they
  // were written. The marker row shows that the comparison goes down into the title area.
  const Case cases[] = {
      {"label angle 0.0", [](IChartScale& s) { s.setLabelAngle(core::Numeric::fromString("0.0")); },
       true},
      {"title area marker", [](IChartScale& s) { s.getTitleArea()->setMarker(2); }, false},
      {"show in chart", [](IChartScale& s) { s.setShowInChart(1); }, false},
      {"grid line colour", [](IChartScale& s) { s.setGridLineColor(core::Color(1u)); }, false},
      {"label rows", [](IChartScale& s) { s.setMaxLabelRows(1); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartScale> first = makeScale();
    com::ComPtr<IChartScale> second = makeScale();
    c.change(*second);
    EXPECT_EQ(equal(first.get(), second.get()), c.equal);
  }

  com::ComPtr<IChartScale> both = makeScale();
  core::LocalWString text(u"en", tql::WString(u"Sales"));
  text.setString(u"ru", tql::WString(u"Продажи"));
  both->setTitleText(text);
  com::ComPtr<IChartScale> english = makeScale();
  english->setTitleText(core::LocalWString(u"en", tql::WString(u"Sales")));
  // Both titles have the same en text, so they are equal when only en is asked for. Adding ru
  // exposes the text that one of them lacks.
  EXPECT_TRUE(equal(both.get(), english.get(), core::LocaleKeySet{u"en"}));
  EXPECT_FALSE(equal(both.get(), english.get(), core::LocaleKeySet{u"en", u"ru"}));
  // An object of another type compares as unequal and raises no error.
  EXPECT_FALSE(com::queryInterface<ValueComparison>(both.get())
                   ->isEqualTo(createLabelAreaObject().get(), nullptr, core::LocaleKeySet()));
}

TEST_F(ChartScaleTest, CopyIsUnboundAndEqual) {
  FakeChartSite site;
  ChartLinkPtr link = ChartLink::create(site);
  com::ComPtr<IChartScale> scale = makeScale();
  scale->setChart(link);
  scale->setKind(3);
  scale->setScaleLine(lineValue(core::KyLine(5, 1)));
  scale->getTitleArea()->setLocation(2);
  // The copy comes back through a general interface, so it has to be queried for the scale
  // interface again.
  com::ComPtr<IChartScale> copy =
      com::queryInterface<IChartScale>(scale.as<core::ValueCopy>()->copy().get());
  ASSERT_TRUE(copy);
  // Kind and chart belong to the place where a scale is used, not to its value. The copy drops
  // them and is still equal to the original of kind 3, so equality ignores them too.
  EXPECT_EQ(copy->getKind(), 0);
  EXPECT_EQ(copy->getChart(), nullptr);
  EXPECT_TRUE(equal(copy.get(), scale.get()));
  // The title area and the line are duplicated as well; if they were shared, an edit of the copy
  // would show in the original.
  EXPECT_NE(copy->getTitleArea(), scale->getTitleArea());
  core::Value mine;
  core::Value theirs;
  EXPECT_NE(copy->getScaleLine(mine).getIValue(), scale->getScaleLine(theirs).getIValue());
}

TEST_F(ChartScaleTest, DefaultWhileEqualToANewScale) {
  com::ComPtr<IChartScale> scale = makeScale();
  EXPECT_TRUE(scale->isDefault());
  scale->setShowInChart(1);
  EXPECT_FALSE(scale->isDefault());
  // Restoring the old value makes the scale default again, so the answer depends on current
  // content and not on whether anything was ever written.
  scale->setShowInChart(0);
  EXPECT_TRUE(scale->isDefault());
  // A change inside the title area alone is enough to end the default state.
  scale->getTitleArea()->setTransparent(false);
  EXPECT_FALSE(scale->isDefault());
}

TEST_F(ChartScaleTest, PresentationListsWhatDiffersFromTheDefaults) {
  struct Case {
    const char* name;
    void (*change)(IChartScale&);
    const char* text;
  };
  // Each item that differs gives "name = value; ", including the trailing separator, and a scale
  // with none gives "Automatic". A value without a known name, such as mark location 7, keeps its
  // item but leaves the part after the equals sign empty, as does a format that has no text in the
  // language used.
  const Case cases[] = {
      {"new scale", [](IChartScale&) {}, "Automatic"},
      {"scale step", [](IChartScale& s) { s.setScaleStep(core::Numeric(10)); },
       "Scale step = 10; "},
      {"placement, then grid",
       [](IChartScale& s) {
         // Set in the reverse of the expected order: the text follows a fixed order of items, not
         // the order of the writes.
         s.setGridLinesShowMode(0);
         s.setScaleLocation(2);
       },
       "Scale placement = At the edge; Grid lines = Show; "},
      {"automatic items give nothing",
       [](IChartScale& s) {
         // These three are the values a new scale already has, so writing them explicitly adds
         // nothing to the text.
         s.setGridLinesShowMode(2);
         s.setLabelOrientation(2);
         s.setShowTitle(0);
       },
       "Automatic"},
      {"title shown", [](IChartScale& s) { s.setShowTitle(2); }, "Title = Show; "},
      {"unknown mark location", [](IChartScale& s) { s.setScaleMarkLocation(7); },
       "Scale marks = ; "},
      {"negative label rows", [](IChartScale& s) { s.setMaxLabelRows(-1); },
       "Label rows at most = -1; "},
      {"format of another language",
       [](IChartScale& s) { s.setLabelFormat(core::LocalWString(u"xx", tql::WString(u"ND=2"))); },
       "Label format = ; "},
      {"logical label font",
       [](IChartScale& s) { s.setLabelFont(core::Font::logical(tql::WString(u"Serif"), 12)); },
       "Label font = Serif, 12; "},
      {"title texts",
       [](IChartScale& s) {
         s.setTitleTextSource(1);
         s.setTitlePlacement(0);
       },
       "Title text source = Given text; Title placement = Beside the axis; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartScale> scale = makeScale();
    c.change(*scale);
    tql::WString text;
    EXPECT_EQ(utf8(scale->getPresentation(text)), c.text);
    // The general string form of the value must agree with the typed presentation.
    EXPECT_EQ(utf8(scale.as<core::IValue>()->getString()), c.text);
  }

  // An automatic line colour adds nothing beside the line.
  com::ComPtr<IChartScale> scale = makeScale();
  scale->setScaleLine(lineValue(core::KyLine(1, 1)));
  tql::WString text;
  // The search with position 0 matches only at the start, so the line has to be the first item.
  // The call also fills text, which the next check reads.
  EXPECT_EQ(utf8(scale->getPresentation(text)).rfind("Scale line = ", 0), 0u);
  EXPECT_EQ(utf8(text).find("Scale line color"), std::string::npos);
}

}  // namespace
}  // namespace chart
