// "ValueAppearance" as scripts see it through the host's script driver: automatic numbers per
// type, stored appearances, the collections of GetAll and SetAll, the checks of every method,
// and the list form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/script/ChartObjectTestSupport.h"
#include "engine/IValueAppearance.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/KeyValueCollection.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/core/TypeValue.h"

namespace chart {
namespace {

/// The script names of the type and its methods in one language.
struct Names {
  const char16_t* type;
  const char16_t* getAll;
  const char16_t* setAll;
  const char16_t* get;
  const char16_t* set;
  const char16_t* clear;
};

// The initialisers are positional and must follow the field order of Names. Both sets name the
// same type and methods, so one test body can run with either.
const Names kEnglish{u"ValueAppearance", u"GetAll", u"SetAll", u"Get", u"Set", u"Clear"};
const Names kRussian{u"ОформлениеЗначений", u"ПолучитьВсе", u"УстановитьВсе",
                     u"Получить",           u"Установить",  u"Очистить"};

// Wraps a type as a script value, so that it can be passed as the Type argument of GetAll, SetAll
// and Clear.
core::Value typeValue(const CLSID& type) {
  return core::Value(core::makeTypeValue(core::Type(type)).as<core::IValue>());
}

// These two are built during static initialisation, outside any fixture, so typeValue must not
// come to depend on a process that a fixture starts.
const core::Value kStringType = typeValue(ids::kTYPE_String);
const core::Value kNumberType = typeValue(ids::kTYPE_Number);

core::Value collectionOf(const std::vector<core::KeyValuePair>& pairs) {
  com::ComPtr<core::IKeyValueCollection> collection = core::makeKeyValueCollection();
  for (const core::KeyValuePair& pair : pairs) collection->insert(pair.key, pair.value);
  return core::Value(collection.as<core::IValue>());
}

// A result that is not a collection is recorded as a failure and read as an empty list. EXPECT is
// used because ASSERT cannot return from a function with a result.
std::vector<core::KeyValuePair> pairsOf(const core::Value& collection) {
  std::vector<core::KeyValuePair> pairs;
  com::ComPtr<core::IKeyValueCollection> items =
      collection.queryObject<core::IKeyValueCollection>();
  EXPECT_TRUE(items);
  if (items) items->getPairs(pairs);
  return pairs;
}

/// The chart engine's process with a script driver over it.
class ValueAppearanceScriptTest : public test::ChartObjectFixture {};

TEST_F(ValueAppearanceScriptTest, NumbersAreGivenPerTypeLowestFirstByEitherName) {
  for (const Names& n : {kEnglish, kRussian}) {
    // Traces the length of the type name, 15 for English and 18 for Russian, which is enough to
    // tell the two rounds apart.
    SCOPED_TRACE(std::u16string(n.type).size());
    const core::Value appearance = driver().create(n.type);
    // Index 0 is the English name and index 1 the Russian one, whichever name created the object.
    EXPECT_EQ(driver().typeName(appearance, 0), tql::WString(u"ValueAppearance"));
    EXPECT_EQ(driver().typeName(appearance, 1), tql::WString(u"ОформлениеЗначений"));
    // Set with a key alone hands out a number and returns it; with a second argument it stores and
    // returns that value.
    EXPECT_EQ(driver().call(appearance, n.set, {u"a"}), core::Value(0));
    EXPECT_EQ(driver().call(appearance, n.set, {u"b"}), core::Value(1));
    EXPECT_EQ(driver().call(appearance, n.set, {5}), core::Value(0)) << "numbers count per type";
    EXPECT_EQ(driver().call(appearance, n.set, {u"a"}), core::Value(0))
        << "a value keeps its number";
    // Looking up an unknown key must not reserve a number, or "c" would get 3 below.
    EXPECT_TRUE(driver().call(appearance, n.get, {u"never"}).isUndefined());
    EXPECT_EQ(driver().call(appearance, n.set, {u"c"}), core::Value(2)) << "Get gave no number";
    // Numbers 0 and 2 stay in use; a script's 1 takes the gap, so the next one is 3.
    EXPECT_EQ(driver().call(appearance, n.set, {u"b", u"red"}), core::Value(u"red"));
    EXPECT_EQ(driver().call(appearance, n.set, {u"d", 1}), core::Value(1));
    EXPECT_EQ(driver().call(appearance, n.set, {u"e"}), core::Value(3));
    EXPECT_EQ(driver().call(appearance, n.get, {u"b"}), core::Value(u"red"));
  }
}

TEST_F(ValueAppearanceScriptTest, ClearAndSetAllWorkOnOneTypeOrOnAll) {
  const core::Value appearance = driver().create(u"ValueAppearance");
  driver().call(appearance, u"Set", {u"a"});
  driver().call(appearance, u"Set", {u"b", u"blue"});
  driver().call(appearance, u"Set", {7});
  EXPECT_EQ(pairsOf(driver().call(appearance, u"GetAll")).size(), 3u);
  // Without a Type all three entries come back; with one, only those whose key has that type, here
  // the 7.
  EXPECT_EQ(pairsOf(driver().call(appearance, u"GetAll", {kNumberType})).size(), 1u);

  // An undefined first argument stands for all types, and true limits the clearing to entries that
  // hold a number. "a" and 7 go, "b" with its colour stays.
  driver().call(appearance, u"Clear", {core::Value(), true});
  const std::vector<core::KeyValuePair> kept = pairsOf(driver().call(appearance, u"GetAll"));
  ASSERT_EQ(kept.size(), 1u) << "only the numbered entries go";
  EXPECT_EQ(kept[0].value, core::Value(u"blue"));

  // SetAll with a Type stores the pairs of that type only.
  driver().call(appearance, u"SetAll",
                {kStringType, collectionOf({{u"x", u"green"}, {42, u"grey"}, {u"y", u"pink"}})});
  // The count of 2 covers "x" and "y"; the earlier "b" was replaced, and 42 was skipped for having
  // a numeric key.
  EXPECT_EQ(pairsOf(driver().call(appearance, u"GetAll", {kStringType})).size(), 2u);
  EXPECT_TRUE(driver().call(appearance, u"Get", {42}).isUndefined());
  // SetAll with a collection alone replaces everything.
  driver().call(appearance, u"УстановитьВсе", {collectionOf({{42, u"grey"}})});
  const std::vector<core::KeyValuePair> all = pairsOf(driver().call(appearance, u"ПолучитьВсе"));
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].key, core::Value(42));
  // With the flag left out, explicit appearances go as well, so nothing remains.
  driver().call(appearance, u"Clear", {kNumberType});
  EXPECT_TRUE(pairsOf(driver().call(appearance, u"GetAll")).empty());
}

TEST_F(ValueAppearanceScriptTest, BadArgumentsNameTheirParameterAndChangeNothing) {
  struct Case {
    const char* name;
    const char16_t* method;
    std::vector<core::Value> args;
    // Zero-based position of the argument that the error must name.
    int parameter;
  };
  const std::vector<Case> cases = {
      {"Set without a key", u"Set", {core::Value(), u"red"}, 0},
      {"GetAll of a text", u"GetAll", {u"String"}, 0},
      {"SetAll of a number", u"SetAll", {5}, 0},
      {"SetAll without anything", u"УстановитьВсе", {}, 0},
      {"Clear of a text", u"Clear", {u"String", true}, 0},
      {"Clear with a number for the flag", u"Очистить", {kStringType, 1}, 1},
  };
  const core::Value appearance = driver().create(u"ValueAppearance");
  // Two entries, one numbered and one explicit, so that any partial effect of a refused call would
  // change the count checked after each case.
  driver().call(appearance, u"Set", {u"a"});
  driver().call(appearance, u"Set", {u"b", u"red"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      driver().call(appearance, c.method, c.args);
      // Reached only if the call did not throw; the failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "no error";
    } catch (const core::parameter_type_mismatch& error) {
      EXPECT_EQ(error.parameter(), c.parameter);
    }
    EXPECT_EQ(pairsOf(driver().call(appearance, u"GetAll")).size(), 2u);
  }
  // The constructor takes no parameters, so the error names the first one.
  try {
    driver().create(u"ValueAppearance", {1});
    ADD_FAILURE() << "the constructor took a parameter";
  } catch (const core::parameter_type_mismatch& error) {
    EXPECT_EQ(error.parameter(), 0);
  }
}

TEST_F(ValueAppearanceScriptTest, TheTypeDescribesSetAllInTwoVariants) {
  const core::Value appearance = driver().create(u"ValueAppearance");
  com::ComPtr<core::IContext> context = appearance.queryObject<core::IContext>();
  ASSERT_TRUE(context);
  com::ComPtr<core::IContextDefExt> described =
      com::queryInterface<core::IContextDefExt>(context->getIContextDef());
  ASSERT_TRUE(described);
  const int32_t setAll = context->findMethod(u"SetAll");
  const int32_t clear = context->findMethod(u"Clear");
  // With a null info the method returns the number of variants: two for SetAll, one for Clear.
  EXPECT_EQ(described->getMethodParamInfos(setAll, 0, nullptr), 2);
  EXPECT_EQ(described->getMethodParamInfos(clear, 0, nullptr), 1);
  core::ContextVariantInfo info;
  // With an info it fills in the variant and returns its index. Variant 1 is the collection alone,
  // variant 0 the Type followed by the collection.
  EXPECT_EQ(described->getMethodParamInfos(setAll, 1, &info), 1);
  ASSERT_EQ(info.params.size(), 1u);
  // The same info serves several calls, so it is emptied in between and the count belongs to one
  // variant only.
  info.clear();
  EXPECT_EQ(described->getMethodParamInfos(setAll, 0, &info), 0);
  EXPECT_EQ(info.params.size(), 2u);
  info.clear();
  // Clear has only variant 0, so index 1 is out of range and gives -1.
  EXPECT_EQ(described->getMethodParamInfos(clear, 1, &info), -1);
}

TEST_F(ValueAppearanceScriptTest, TheListFormKeepsTheNumbersAndTheNewestOfTooMany) {
  const core::Value appearance = driver().create(u"ValueAppearance");
  // 30 explicit appearances and 120 numbered ones: writing keeps the explicit ones and the 70
  // numbered ones used last.
  for (int i = 0; i < 30; ++i) driver().call(appearance, u"Set", {1000 + i, u"fixed"});
  for (int i = 0; i < 120; ++i) driver().call(appearance, u"Set", {i});
  // Setting a key again keeps its number but renews its last use, which makes 50 to 119 the 70
  // most recent.
  for (int i = 50; i < 120; ++i) driver().call(appearance, u"Set", {i});
  com::ComPtr<core::PersistentObject> persistent = appearance.queryObject<core::PersistentObject>();
  ASSERT_TRUE(persistent);
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  ASSERT_EQ(persistent->save(out.get()), S_OK);
  const std::vector<uint8_t> bytes = out->bytes();

  const core::Value copy = driver().create(u"ValueAppearance");
  // Present only to show that loading replaces the contents instead of adding to them.
  driver().call(copy, u"Set", {u"to be replaced"});
  com::ComPtr<core::PersistentObject> reader = copy.queryObject<core::PersistentObject>();
  ASSERT_EQ(reader->load(core::MemoryInStorage::create(bytes).get()), S_OK);
  EXPECT_EQ(pairsOf(driver().call(copy, u"GetAll")).size(), 100u);
  EXPECT_TRUE(driver().call(copy, u"Get", {u"to be replaced"}).isUndefined());
  // Key i received number i, because the keys came in ascending order and the explicit entries
  // take no numbers.
  EXPECT_EQ(driver().call(copy, u"Get", {119}), core::Value(119));
  EXPECT_TRUE(driver().call(copy, u"Get", {10}).isUndefined()) << "an old number went";
  // The numbers given after reading follow those read: 0..49 are free again.
  EXPECT_EQ(driver().call(copy, u"Set", {u"new"}), core::Value(0));
  // Among numeric keys 50 to 119 are taken, so the lowest free number is 0. The text key above got
  // its 0 from a count of its own.
  EXPECT_EQ(driver().call(copy, u"Set", {5000}), core::Value(0));

  // A damaged form leaves the object as it was.
  std::vector<uint8_t> damaged(bytes.begin(),
                               bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
  EXPECT_NE(reader->load(core::MemoryInStorage::create(damaged).get()), S_OK);
  // The 100 entries read plus "new" and 5000, all still there after the failed load.
  EXPECT_EQ(pairsOf(driver().call(copy, u"GetAll")).size(), 102u);
}

}  // namespace
}  // namespace chart
