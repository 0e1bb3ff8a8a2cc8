// The time scale, its levels and its level list as scripts see them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/dendrogram/ItemStoreTestSupport.h"
#include "chart/gantt/TimeScaleTestSupport.h"
#include "gantt/TimeScale.h"
#include "gantt/TimeScaleItem.h"
#include "module/ProcessServices.h"
#include "platform/core/Exception.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart::test {
namespace {

// Reaches the scale, its level list and its levels as script values, while the tests check the
// results on the C++ model. Most tests start from the single level that a new scale has.
class TimeScaleScriptTest : public TimeScaleFixture {
 protected:
  core::Value scaleValue() { return core::Value(com::queryInterface<core::IValue>(&scale())); }
  // Reads the property anew on each call, so the tests rely on the scale giving the same list
  // every time.
  core::Value items() { return driver().get(scaleValue(), u"Items"); }
  core::Value call(std::u16string_view method, const std::vector<core::Value>& args = {}) {
    return driver().call(items(), method, args);
  }
  core::Value levelValue(uint32_t index) {
    return core::Value(com::queryInterface<core::IValue>(scale().level(index)));
  }
  /// The repetitions of the levels, which the tests use to tell them apart.
  std::vector<int32_t> order() {
    std::vector<int32_t> found;
    for (uint32_t i = 0; i < scale().levelCount(); ++i)
      found.push_back(scale().level(i)->getRepetition());
    return found;
  }
  // Gives the levels the repetitions 1, 2, 3 and so on, in order. The first level already exists,
  // so only count - 1 levels are added.
  void makeLevels(int32_t count) {
    scale().level(0)->setRepetition(1);
    for (int32_t i = 1; i < count; ++i) scale().addLevel()->setRepetition(i + 1);
  }
};

// Runs the action and checks which parameter the error names, counted from 0. Only the given
// exception type is caught; any other one leaves the function and fails the test.
template <class Error>
void expectParameterError(const std::function<void()>& action, int parameter) {
  try {
    action();
    ADD_FAILURE() << "no parameter error";
  } catch (const Error& error) {
    EXPECT_EQ(error.parameter(), parameter);
  }
}

TEST_F(TimeScaleScriptTest, ScalePropertiesStoreAndNotify) {
  const core::Value scale = scaleValue();
  EXPECT_EQ(driver().get(scale, u"Положение"), enumValue(u"TimeScalePosition", u"Top"));
  // Without side positions Left and Right become Bottom.
  struct Case {
    const char16_t* written;
    bool sidesAllowed;
    int32_t stored;
  };
  const Case cases[] = {{u"Left", false, 1},   {u"Right", false, 1}, {u"Top", false, 0},
                        {u"Bottom", false, 1}, {u"Right", true, 3},  {u"Left", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.written)));
    // Set before each write, because the replacement by Bottom happens when the location is
    // written.
    this->scale().setSidePositionsAllowed(c.sidesAllowed);
    driver().set(scale, u"Location", enumValue(u"TimeScalePosition", c.written));
    EXPECT_EQ(this->scale().getLocation(), c.stored);
  }
  // One event for each of the six writes, including the second, which stores Bottom over Bottom.
  // Allowing side positions raises none.
  EXPECT_EQ(events().layout, 6);
  // The number 1 is a stored location, yet a script has to pass a value of the enumeration and not
  // its number.
  EXPECT_THROW(driver().set(scale, u"Location", core::Value(int32_t{1})),
               core::property_type_mismatch);
  EXPECT_THROW(driver().set(scale, u"Transparent", core::Value(int32_t{1})),
               core::property_type_mismatch);
  EXPECT_THROW(driver().set(scale, u"BackColor", core::Value(true)), core::property_type_mismatch);
  driver().set(scale, u"Transparent", core::Value(true));
  driver().set(scale, u"ЦветТекста", colorValue(core::Color(0x112233u)));
  EXPECT_TRUE(this->scale().getTransparent());
  EXPECT_EQ(this->scale().getTextColor(), core::Color(0x112233u));
  // Transparency and text color change only the appearance, so the layout count stays at 6, and
  // the refused writes above are counted nowhere.
  EXPECT_EQ(events().appearance, 2);
  EXPECT_EQ(events().layout, 6);
}

TEST_F(TimeScaleScriptTest, ItemsIsOneListOverTheLevels) {
  const core::Value first = items();
  // The list has an identity of its own: a script that keeps it and one that reads the property
  // again work on the same object.
  EXPECT_EQ(first.getIValue(), items().getIValue());
  EXPECT_EQ(call(u"Count").getNumeric(), core::Numeric(1));
  const core::Value added = call(u"Add");
  EXPECT_EQ(call(u"Количество").getNumeric(), core::Numeric(2));
  // Indexes count from 0, so the second level has index 1, and Get with that index returns the
  // very same object.
  EXPECT_EQ(call(u"IndexOf", {added}).getNumeric(), core::Numeric(1));
  EXPECT_EQ(call(u"Get", {core::Value(int32_t{1})}).getIValue(), added.getIValue());
  // For Each visits the levels in order.
  com::ComPtr<core::CollectionEnumerable> walkable =
      first.queryObject<core::CollectionEnumerable>();
  ASSERT_TRUE(walkable);
  std::vector<core::IValue*> walked;
  com::ComPtr<core::CollectionEnumerator> walk = walkable->newEnumerator();
  for (core::GenericValue item; walk->next(item);) walked.push_back(item.getIValue());
  EXPECT_EQ(walked, (std::vector<core::IValue*>{levelValue(0).getIValue(), added.getIValue()}));
}

// Follows the order of the levels by their repetitions through insertions and moves with indexes
// far outside the list.
TEST_F(TimeScaleScriptTest, InsertMoveAndDeleteFollowTheModel) {
  makeLevels(3);
  call(u"Insert", {core::Value(int32_t{0})});
  scale().level(0)->setRepetition(9);
  // An index past the end is not an error: the level goes to the end, here to index 4 of five.
  call(u"Insert", {core::Value(int32_t{99})});
  scale().level(4)->setRepetition(8);
  EXPECT_EQ(order(), (std::vector<int32_t>{9, 1, 2, 3, 8}));
  const int layoutBeforeMove = events().layout;
  // An offset is cut to the ends of the list. Moving 9 by 100 gives 1, 2, 3, 8, 9; moving 8, now
  // at index 3, by -100 gives 8, 1, 2, 3, 9.
  call(u"Move", {levelValue(0), core::Value(int32_t{100})});
  call(u"Сдвинуть", {levelValue(3), core::Value(int32_t{-100})});
  EXPECT_EQ(order(), (std::vector<int32_t>{8, 1, 2, 3, 9}));
  // Moving levels raises no layout event, unlike adding a level or writing its properties through
  // a script.
  EXPECT_EQ(events().layout, layoutBeforeMove);
  const core::Value deleted = levelValue(0);
  EXPECT_TRUE(call(u"Delete", {deleted}).getBoolean());
  EXPECT_EQ(order(), (std::vector<int32_t>{1, 2, 3, 9}));
  // The value still holds the deleted level, and both reading and writing it report the deletion.
  expectChartError([&] { driver().get(deleted, u"Unit"); }, "IDS_DELETEDITEMEXC");
  expectChartError([&] { driver().set(deleted, u"Repetition", core::Value(int32_t{2})); },
                   "IDS_DELETEDITEMEXC");
}

// A scale keeps at least one level, so deleting the last one returns false and does not throw.
TEST_F(TimeScaleScriptTest, DeleteKeepsTheLastLevel) {
  const int layoutBefore = events().layout;
  EXPECT_FALSE(call(u"Delete", {levelValue(0)}).getBoolean());
  EXPECT_EQ(scale().levelCount(), 1u);
  // The layout event is raised even though the level stays, so listeners cannot take it as proof
  // of a deletion.
  EXPECT_EQ(events().layout, layoutBefore + 1);
  // The level must not be marked as deleted by the refused call, and its properties can still be
  // read.
  EXPECT_EQ(driver().get(levelValue(0), u"Repetition").getNumeric(), core::Numeric(1));
}

TEST_F(TimeScaleScriptTest, BadParametersNameTheirPosition) {
  // A second scale supplies a level that has the right type but is not in the list under test.
  com::ComPtr<ITimeScale> other = createProcessObject<ITimeScale>(ids::kCLSID_TimeScale);
  ASSERT_TRUE(other);
  const core::Value foreign(com::queryInterface<core::IValue>(other->level(0)));
  using Value = core::parameter_value_mismatch;
  using Type = core::parameter_type_mismatch;
  // A negative index is refused although one past the end is accepted by Insert. Get is stricter:
  // with one level, index 1 is already an error.
  expectParameterError<Value>([&] { call(u"Insert", {core::Value(int32_t{-1})}); }, 0);
  expectParameterError<Value>([&] { call(u"Get", {core::Value(int32_t{1})}); }, 0);
  expectParameterError<Value>([&] { call(u"Get", {core::Value(int32_t{-1})}); }, 0);
  expectParameterError<Value>([&] { call(u"IndexOf", {foreign}); }, 0);
  expectParameterError<Value>([&] { call(u"Delete", {foreign}); }, 0);
  expectParameterError<Type>([&] { call(u"IndexOf", {core::Value(int32_t{0})}); }, 0);
  expectParameterError<Type>([&] { call(u"Insert", {core::Value(true)}); }, 0);
  // The level is correct here and the offset is not, so the error has to name position 1.
  expectParameterError<Type>([&] { call(u"Move", {levelValue(0), core::Value(u"far")}); }, 1);
  // No refused call has added or removed a level, neither in this scale nor in the one the foreign
  // level came from.
  EXPECT_EQ(scale().levelCount(), 1u);
  EXPECT_EQ(other->levelCount(), 1u);
}

TEST_F(TimeScaleScriptTest, LevelPropertiesCheckTheirValues) {
  const core::Value level = levelValue(0);
  EXPECT_EQ(driver().get(level, u"Unit"), enumValue(u"TimeScaleUnitType", u"Day"));
  EXPECT_EQ(driver().get(level, u"ФорматДня"),
            enumValue(u"TimeScaleDayFormat", u"MonthDayWeekDay"));
  struct Case {
    const char16_t* property;
    core::Value value;
    bool accepted;
  };
  // Repetition is accepted from 1 to 100, with both ends and their outer neighbors tried. The
  // other refused cases pass a value of the wrong kind, such as a bare number where an enumeration
  // value is needed.
  const Case cases[] = {
      {u"Repetition", core::Value(int32_t{1}), true},
      {u"Repetition", core::Value(int32_t{100}), true},
      {u"Repetition", core::Value(int32_t{0}), false},
      {u"Repetition", core::Value(int32_t{101}), false},
      {u"Repetition", core::Value(int32_t{-5}), false},
      {u"Unit", core::Value(int32_t{50}), false},
      {u"DayFormat", core::Value(int32_t{1}), false},
      {u"Visible", core::Value(int32_t{1}), false},
      {u"PointLines", colorValue(core::Color()), false},
      {u"LineColor", core::Value(true), false},
      {u"Format", core::Value(int32_t{3}), false},
      {u"ShowPeriodicalLabels", core::Value(false), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.property)));
    const int layoutBefore = events().layout;
    if (c.accepted) {
      driver().set(level, c.property, c.value);
      EXPECT_EQ(events().layout, layoutBefore + 1);
    } else {
      // The exception type depends on the reason for the refusal, so the table only asks that
      // something is thrown; the two kinds are checked after the loop.
      EXPECT_ANY_THROW(driver().set(level, c.property, c.value));
      EXPECT_EQ(events().layout, layoutBefore);
    }
  }
  // 100 was the last accepted repetition, so the refused 0, 101 and -5 that followed left it
  // alone.
  EXPECT_EQ(scale().level(0)->getRepetition(), 100);
  // A number out of range is a value mismatch, while a number for an enumeration is a type
  // mismatch, even though 50 is the number of a unit.
  EXPECT_THROW(driver().set(level, u"Repetition", core::Value(int32_t{0})),
               core::property_value_mismatch);
  EXPECT_THROW(driver().set(level, u"Unit", core::Value(int32_t{50})),
               core::property_type_mismatch);
  driver().set(level, u"Unit", enumValue(u"TimeScaleUnitType", u"Quarter"));
  EXPECT_EQ(scale().level(0)->getUnit(), 60);
  EXPECT_EQ(driver().get(level, u"Labels").getIValue(), driver().get(level, u"Метки").getIValue());
}

TEST_F(TimeScaleScriptTest, FormatChangesOnlyTheCurrentLanguage) {
  xmob::IXmobFactory* factory = scale().getXmobFactory();
  ASSERT_NE(factory, nullptr);
  // Kept in a variable because the test later takes the factory away from the scale and still
  // needs the language to read the format.
  const tql::WString language = factory->languageCode();
  // The format gets a text in "xx" and one in the current language, so a write that replaced all
  // languages would lose the first.
  core::LocalWString format(u"xx", tql::WString(u"other"));
  format.setString(language.view(), tql::WString(u"old"));
  scale().level(0)->setFormat(format);
  driver().set(levelValue(0), u"Format", core::Value(u"dd.MM"));
  EXPECT_EQ(driver().get(levelValue(0), u"Формат").getString(), tql::WString(u"dd.MM"));
  EXPECT_EQ(scale().level(0)->getFormat().getString(u"xx"), tql::WString(u"other"));
  // Without a factory there is no language to read or write in.
  scale().setXmobFactory(nullptr);
  // Reading gives an undefined value and does not throw, whereas writing without a language is an
  // error.
  EXPECT_TRUE(driver().get(levelValue(0), u"Format").isUndefined());
  EXPECT_ANY_THROW(driver().set(levelValue(0), u"Format", core::Value(u"yy")));
  // The failed write must leave the text stored before the factory was removed.
  EXPECT_EQ(scale().level(0)->getFormat().getString(language.view()), tql::WString(u"dd.MM"));
}

// Levels and level lists made by their type names have no scale and count as deleted. A scale made
// this way is complete and starts with one level.
TEST_F(TimeScaleScriptTest, ValuesMadeByTheTypesBelongToNothing) {
  const core::Value level = driver().create(u"TimeScaleItem");
  expectChartError([&] { driver().get(level, u"Unit"); }, "IDS_DELETEDITEMEXC");
  const core::Value levels = driver().create(u"ЭлементыШкалыВремени");
  expectChartError([&] { driver().call(levels, u"Count", {}); }, "IDS_DELETEDITEMEXC");
  // Declared outside the block so that the list is still held when the value of its scale is
  // released.
  core::Value orphan;
  {
    const core::Value scale = driver().create(u"TimeScale");
    orphan = driver().get(scale, u"Items");
    EXPECT_EQ(driver().call(orphan, u"Count", {}).getNumeric(), core::Numeric(1));
  }
  // The list outlived its scale.
  expectChartError([&] { driver().call(orphan, u"Add", {}); }, "IDS_DELETEDITEMEXC");
}

// Checks the script tables of the five types: sizes, last Russian name, writable properties and
// whether For Each is offered. A row added to a table changes the numbers here.
TEST_F(TimeScaleScriptTest, TypesAnswerTheirTables) {
  // lastName is the last property, or the last method for a type without properties. readOnly is
  // the index of the one property that cannot be written, or -1 if there is none.
  struct Case {
    GUID type;
    int32_t properties;
    int32_t methods;
    const char16_t* lastName;
    int32_t readOnly;
    bool collection;
  };
  const Case cases[] = {
      {ids::kTYPE_TimeScale, 5, 0, u"ЦветТекста", 1, false},
      {ids::kTYPE_TimeScaleItem, 11, 0, u"ОтображатьПериодическиеМетки", 9, false},
      {ids::kTYPE_TimeScaleItems, 0, 7, u"Удалить", -1, true},
      {ids::kTYPE_TimeScaleItemLabel, 5, 0, u"ЦветТекста", -1, false},
      {ids::kTYPE_TimeScaleItemLabels, 0, 4, u"Удалить", -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.lastName)));
    com::ComPtr<core::IContextDef> definition = createContextByClsid(c.type);
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->getNProps(), c.properties);
    EXPECT_EQ(definition->getNMethods(), c.methods);
    // Language 1 gives the Russian name. Reading the entry at count - 1 catches a table whose size
    // and names do not match.
    const char16_t* last = c.properties > 0 ? definition->getPropName(c.properties - 1, 1)
                                            : definition->getMethodName(c.methods - 1, 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::u16string_view(last), c.lastName);
    for (int32_t p = 0; p < c.properties; ++p)
      EXPECT_EQ(definition->isPropWritable(p), p != c.readOnly) << p;
    // An index equal to the count is already outside the table and must give null instead of
    // reading past its end.
    EXPECT_EQ(definition->getPropName(c.properties, 0), nullptr);
    EXPECT_EQ(com::queryInterface<core::IContextDefExt>(definition.get())->isCollection(),
              c.collection);
  }
  com::ComPtr<core::IContextDefExt> levels = com::queryInterface<core::IContextDefExt>(
      createContextByClsid(ids::kTYPE_TimeScaleItems).get());
  core::ContextVariantInfo move;
  // Method 5 answers 0 and fills the record with its two parameters, while method 1 below answers
  // -1.
  EXPECT_EQ(levels->getMethodParamInfos(5, 0, &move), 0);
  // Stops the test here if the count is wrong, because the next line reads the second parameter.
  ASSERT_EQ(move.params.size(), 2u);
  EXPECT_EQ(std::u16string_view(move.params[1].russianName.view()), u"Смещение");
  EXPECT_EQ(levels->getMethodParamInfos(1, 0, nullptr), -1);
}

}  // namespace
}  // namespace chart::test
