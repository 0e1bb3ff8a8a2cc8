// A toy script type built on the row tables: its type object answers names, flags and parameter
// descriptions from the rows, its value object dispatches reads, writes and calls through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/MethodIndexCache.h"
#include "module/ScriptObjectBase.h"
#include "module/ScriptTypeBase.h"
#include "platform/com/Object.h"
#include "platform/core/UncountedObject.h"

namespace chart {
namespace {

constexpr CLSID kToyType = com::guid("{5A0C3E1B-7D2F-4B6A-9E81-0C4D2F6B8A10}");

const core::TermPair kToyName{u"Gauge", u"Прибор"};
const core::TermPair kValueName{u"Value", u"Значение"};
const core::TermPair kTitleName{u"Title", u"Заголовок"};
// A second name pair for the Title row. It is reached as languages 2 and 3 and is also accepted
// when a property is looked up by name.
const core::TermPair kTitleAlias{u"Caption", u"Надпись"};
const core::TermPair kCountName{u"Count", u"Количество"};
const core::TermPair kPartName{u"Part", u"Часть"};
const core::TermPair kResetName{u"Reset", u"Сбросить"};
const core::TermPair kAddName{u"Add", u"Добавить"};
const core::TermPair kAmountName{u"Amount", u"Сумма"};
const core::TermPair kNoteName{u"Note", u"Примечание"};

class ToyValue;

// The value object of the toy type: what the accessors saw is recorded for the tests.
class ToyValue : public com::ObjectRoot<ToyValue>, public ScriptObjectBase {
 public:
  static constexpr com::InterfaceEntry<ToyValue> kInterfaceMap[] = {
      com::entry<ToyValue, core::IContext>(), com::entry<ToyValue, core::IContextDefExt>(),
      com::entry<ToyValue, core::IValue>()};

  // Public because ToyType is built from the same two tables. Both objects therefore agree on what
  // row 0 or row 1 is.
  static const PropertyRow kProperties[];
  static const MethodRow kMethods[];

  // Defined below the tables, since the arrays have no known length until their definitions have
  // been seen.
  ToyValue();

  CLSID getTypeCLSID() override { return kToyType; }

  // Serves both Value and Title, so reading either row gives m_value. The row number passed in is
  // the only thing that tells the two apart, and lastRow keeps it for the tests.
  bool getValue(int32_t row, core::GenericValue& value) {
    ++getterCalls;
    lastRow = row;
    value.assign(m_value);
    return true;
  }
  // The type is checked before anything is stored, so a rejected value leaves m_value as it was.
  // lastRow is already updated by then.
  bool setValue(int32_t row, const core::GenericValue& value) {
    lastRow = row;
    if (!value.isNumeric()) throw core::property_type_mismatch();
    m_value = value.getNumeric().toInt32();
    return true;
  }
  // The call is counted before the exception is thrown, so a failed read can be told from a read
  // that was never tried.
  bool getPart(int32_t row, core::GenericValue& value) {
    ++getterCalls;
    lastRow = row;
    if (!part) throw core::Exception(core::kPlatformExceptionKind, tql::WString(u"no part"));
    value.assign(part);
    return true;
  }
  // Returns the number of parameters received, which shows whether the list arrived complete. A
  // null result means the caller does not want the value, and the reset still happens.
  bool reset(int32_t row, core::GenericValue* result,
             const std::vector<core::GenericValue*>& params) {
    lastRow = row;
    m_value = 0;
    if (result) result->assign(static_cast<int32_t>(params.size()));
    return true;
  }

  int32_t getterCalls = 0;
  int32_t lastRow = -1;
  com::ComPtr<core::IValue> part;

 private:
  // Starts at 7 rather than 0, so a read that reaches the getter differs from a default value and
  // from the state after reset.
  int32_t m_value = 7;
};

core::Value defaultNote() { return core::Value(u"from provider"); }

// The rows cover the combinations the base classes must handle: Value is read and written and has
// a type, Title is read-only with an alias, Count has no accessors at all, and Part sets the last
// flag, which marks a row whose value is an object.
const PropertyRow ToyValue::kProperties[] = {
    {propertyGetter<&ToyValue::getValue>(), propertySetter<&ToyValue::setValue>(), &kValueName,
     nullptr, true, true, 0, core::TypeDomainPattern(ids::kTYPE_Number), false},
    {propertyGetter<&ToyValue::getValue>(),
     nullptr,
     &kTitleName,
     &kTitleAlias,
     true,
     false,
     1,
     {},
     false},
    {nullptr, nullptr, &kCountName, nullptr, false, false, 2, {}, false},
    {propertyGetter<&ToyValue::getPart>(), nullptr, &kPartName, nullptr, true, false, 3, {}, true},
};

// Reset has a function and a return value. Add has two parameters but no function, so it can be
// described and not called. Its first parameter has no default, and the second has both a stored
// value and a provider with different texts, which shows which one is used.
const MethodRow ToyValue::kMethods[] = {
    {methodFunction<&ToyValue::reset>(),
     &kResetName,
     0,
     true,
     {},
     0,
     core::TypeDomainPattern(ids::kTYPE_Number)},
    {nullptr,
     &kAddName,
     2,
     false,
     {DefaultValueEntry{}, DefaultValueEntry{core::Value(u"stored"), true, &defaultNote}},
     1,
     {}},
};

ToyValue::ToyValue() : ScriptObjectBase(ScriptTables{kProperties, kMethods}) {}

// The type object of the toy type. It describes the parameters of "Add" only, and counts how
// often it is asked for a Russian method name (what an uncached description needs).
class ToyType : public com::ObjectRoot<ToyType>, public ScriptTypeBase {
 public:
  static constexpr com::InterfaceEntry<ToyType> kInterfaceMap[] = {
      com::entry<ToyType, core::IType>(), com::entry<ToyType, core::IContextDef>(),
      com::entry<ToyType, core::IContextDefExt>()};

  ToyType()
      : ScriptTypeBase(kToyType, kToyName,
                       ScriptTables{ToyValue::kProperties, ToyValue::kMethods}) {}

  // Counts the Russian lookups and then answers from the rows as usual, so the counter does not
  // change the behaviour under test.
  const char16_t* getMethodName(int32_t method, int32_t language) override {
    if (language == core::kTermLanguageRussian) ++russianNameLookups;
    return ScriptTypeBase::getMethodName(method, language);
  }
  // Only Value has a described type. For the other rows false is returned and the pattern is left
  // alone, which later shows up as hasNoTypeInfo.
  bool getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) override {
    if (prop != 0) return false;
    pattern = tables().properties[0].types;
    return true;
  }
  bool isPropDeprecated(int32_t) override { return true; }
  // Only Add is in the described list, so Reset gets -1. Entries are tied to a method by its name
  // pair and not by its row number, which is why a first request has to ask for the name.
  int32_t getMethodParamDescriptions(int32_t method, int32_t,
                                     core::ContextVariantInfo* info) override {
    static MethodIndexCache cache;
    static const ParamDescription kAddParams[] = {
        {&kAmountName, true, core::TypeDomainPattern(ids::kTYPE_Number)},
        {&kNoteName, false, core::TypeDomainPattern(ids::kTYPE_String)}};
    static const MethodParamDescription kDescribed[] = {{&kAddName, kAddParams}};
    return describeMethodParams(*this, cache, kDescribed, method, info);
  }

  int32_t russianNameLookups = 0;
};

using ToyObject = com::Object<ToyValue>;

// Joins one type object with one value object. The type is not kept alive by references, so this
// struct decides when it ends.
struct Toy {
  core::UncountedObject<ToyType>* type = memx_new<core::UncountedObject<ToyType>>();
  com::ComPtr<ToyObject> value = com::ComPtr<ToyObject>::adopt(makeValue());

  Toy() { value->setIContextDef(static_cast<core::IContextDef*>(type)); }
  ~Toy() {
    // The value goes first because it still refers to the type as its definition. Members are
    // destroyed only after the destructor body, so without this line the value would outlive the
    // type.
    value = nullptr;
    type->destroy();
  }
  static ToyObject* makeValue() {
    ToyObject* raw = memx_new<ToyObject>();
    // Creates the single reference that ComPtr::adopt takes over at both places that call this
    // function.
    raw->AddRef();
    return raw;
  }
  core::IContextDef& def() { return *type; }
  core::IContextDefExt& typeExt() { return *type; }
  core::IContextDefExt& valueExt() { return *value; }
};

// A null name is turned into a visible text, because building a string from a null pointer is
// undefined.
std::u16string nameOrNull(const char16_t* name) { return name ? std::u16string(name) : u"<null>"; }

// Languages 0 and 1 select the English and Russian name, 2 and 3 the same pair of the alias. A row
// without an alias gives null for 2 and 3 and does not fall back to the main name. Row 4 is the
// first one past the table.
TEST(ScriptTypeTest, PropertyNamesByLanguage) {
  Toy toy;
  struct Case {
    const char* name;
    int32_t prop;
    int32_t language;
    const char16_t* expected;
  } cases[] = {
      {"English word", 1, 0, u"Title"},
      {"Russian word", 1, 1, u"Заголовок"},
      {"alias English word", 1, 2, u"Caption"},
      {"alias Russian word", 1, 3, u"Надпись"},
      {"no alias: English", 0, 0, u"Value"},
      {"no alias: language 2 has no name", 0, 2, u"<null>"},
      {"no alias: language 3 has no name", 0, 3, u"<null>"},
      {"language outside 0..3", 1, 4, u"<null>"},
      {"row outside the table", 4, 0, u"<null>"},
      {"negative row", -1, 0, u"<null>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nameOrNull(toy.def().getPropName(c.prop, c.language)), std::u16string(c.expected));
  }
}

TEST(ScriptTypeTest, CountsFlagsAndLookupsComeFromTheRows) {
  Toy toy;
  EXPECT_EQ(toy.def().getNProps(), 4);
  EXPECT_EQ(toy.def().getNMethods(), 2);
  EXPECT_TRUE(toy.def().isPropReadable(0));
  EXPECT_TRUE(toy.def().isPropWritable(0));
  EXPECT_FALSE(toy.def().isPropWritable(1));
  EXPECT_FALSE(toy.def().isPropReadable(2));
  EXPECT_FALSE(toy.def().isPropReadable(9));
  // The search ignores case, also for Cyrillic letters, and accepts the alias: the lower-case
  // "надпись" finds row 1 just as "TITLE" does.
  EXPECT_EQ(toy.def().findProp(u"надпись"), 1);
  EXPECT_EQ(toy.def().findProp(u"TITLE"), 1);
  EXPECT_EQ(toy.def().findProp(u"Nothing"), -1);
  EXPECT_EQ(toy.def().findMethod(u"добавить"), 1);
  EXPECT_EQ(std::u16string(toy.def().getMethodName(1, 1)), u"Добавить");
  EXPECT_EQ(toy.def().getNParams(1), 2);
  EXPECT_TRUE(toy.def().hasRetVal(0));
  EXPECT_FALSE(toy.def().hasRetVal(1));
  EXPECT_EQ(std::u16string(toy.type->getTypeString(1)), u"Прибор");
}

TEST(ScriptTypeTest, ParameterDefaultsUseTheProviderWhenSet) {
  Toy toy;
  core::GenericValue value(u"untouched");
  // The first parameter has an empty default entry, so the answer is false and the caller's value
  // must not be cleared.
  EXPECT_FALSE(toy.def().getParamDefValue(1, 0, &value));
  EXPECT_EQ(value.getString(), tql::WString(u"untouched"));
  EXPECT_TRUE(toy.def().getParamDefValue(1, 1, &value));
  EXPECT_EQ(value.getString(), tql::WString(u"from provider"));
  // A null value pointer asks only whether a default exists.
  EXPECT_TRUE(toy.def().getParamDefValue(1, 1, nullptr));
  // Add has parameters 0 and 1, so 2 is the first index past the end. Method 5 in the next line is
  // past the method table.
  EXPECT_FALSE(toy.def().getParamDefValue(1, 2, &value));
  EXPECT_FALSE(toy.def().getParamDefValue(5, 0, &value));
}

TEST(ScriptTypeTest, PropInfoCarriesRowNamesAndDescribedTypes) {
  Toy toy;
  core::ContextValueInfo info;
  toy.typeExt().getPropInfo(0, info);
  EXPECT_EQ(info.englishName, tql::WString(u"Value"));
  EXPECT_EQ(info.russianName, tql::WString(u"Значение"));
  EXPECT_FALSE(info.hasNoTypeInfo);
  EXPECT_TRUE(info.types.contains(ids::kTYPE_Number));

  toy.typeExt().getPropInfo(1, info);
  EXPECT_EQ(info.englishName, tql::WString(u"Title"));
  // info is used again and held false after the first call, so true here shows that the call sets
  // the field each time and leaves nothing from the previous row.
  EXPECT_TRUE(info.hasNoTypeInfo);
}

TEST(ScriptTypeTest, CategoriesOtherThanDeprecatedAreFalse) {
  Toy toy;
  using Category = core::IContextDefExt::Category;
  // The toy type calls every property deprecated, so the two false answers below come from the
  // category and not from the property.
  EXPECT_TRUE(toy.typeExt().getPropCatagory(0, Category::Deprecated));
  EXPECT_FALSE(toy.typeExt().getPropCatagory(0, Category::First));
  EXPECT_FALSE(toy.typeExt().getPropCatagory(0, Category::Second));
}

TEST(ScriptTypeTest, ParameterDescriptionsAreCachedByMethodIndex) {
  Toy toy;
  core::ContextVariantInfo info;
  // Without an info to fill the answer is 1, but the method is still resolved and its index stored
  // in the cache. That is why the next call, which fills info and gives 0, needs no further name
  // lookup.
  EXPECT_EQ(toy.typeExt().getMethodParamInfos(1, 0, nullptr), 1);
  EXPECT_EQ(toy.type->russianNameLookups, 1);

  EXPECT_EQ(toy.typeExt().getMethodParamInfos(1, 0, &info), 0);
  EXPECT_EQ(toy.type->russianNameLookups, 1) << "the second call answers from the cache";
  ASSERT_EQ(info.params.size(), 2u);
  EXPECT_EQ(info.params[0].englishName, tql::WString(u"Amount"));
  EXPECT_EQ(info.params[0].russianName, tql::WString(u"Сумма"));
  EXPECT_TRUE(info.params[0].required);
  EXPECT_FALSE(info.params[1].required);
  EXPECT_TRUE(info.params[1].types.contains(ids::kTYPE_String));
}

TEST(ScriptTypeTest, UndescribedMethodAnswersMinusOneAndLeavesTheInfo) {
  Toy toy;
  core::ContextVariantInfo info;
  info.englishName = tql::WString(u"kept");
  EXPECT_EQ(toy.typeExt().getMethodParamInfos(0, 0, &info), -1);
  EXPECT_EQ(toy.typeExt().getMethodParamInfos(0, 0, &info), -1);
  // Two calls make two lookups, since only a found description is remembered. The caller's info
  // keeps its name, so -1 must be read as "nothing was written".
  EXPECT_EQ(toy.type->russianNameLookups, 2) << "a method that is not described is never cached";
  EXPECT_EQ(info.englishName, tql::WString(u"kept"));
  EXPECT_TRUE(info.params.empty());
}

TEST(ScriptObjectTest, DispatchRunsTheAccessorOfTheRow) {
  Toy toy;
  core::GenericValue value;
  // Row 1 shares its getter with row 0, so the value is the initial 7 and lastRow proves that the
  // row number was passed on.
  EXPECT_TRUE(toy.value->getPropVal(1, value));
  EXPECT_EQ(toy.value->lastRow, 1);
  EXPECT_EQ(value.getNumeric(), core::Numeric(7));

  EXPECT_TRUE(toy.value->setPropVal(0, core::GenericValue(12)));
  EXPECT_TRUE(toy.value->getPropVal(0, value));
  EXPECT_EQ(value.getNumeric(), core::Numeric(12));
  // The exception of the setter reaches the caller unchanged, and the read after it still gives
  // 12.
  EXPECT_THROW(toy.value->setPropVal(0, core::GenericValue(u"twelve")),
               core::property_type_mismatch);
  EXPECT_TRUE(toy.value->getPropVal(0, value));
  EXPECT_EQ(value.getNumeric(), core::Numeric(12));

  core::GenericValue a(1), b(2);
  core::GenericValue result;
  // The row of Reset declares 0 parameters, yet two are passed and the result is 2. The dispatch
  // hands the list on as it is and does not compare it with the row.
  EXPECT_TRUE(toy.value->call(0, &result, {&a, &b}));
  EXPECT_EQ(result.getNumeric(), core::Numeric(2));
  EXPECT_TRUE(toy.value->getPropVal(0, value));
  EXPECT_EQ(value.getNumeric(), core::Numeric(0));
}

TEST(ScriptObjectTest, MissingAccessorsAndRowsAnswerFalse) {
  Toy toy;
  core::GenericValue value(u"untouched");
  struct Case {
    const char* name;
    bool (*run)(ToyValue&, core::GenericValue&);
  } cases[] = {
      {"read of a row without getter",
       [](ToyValue& v, core::GenericValue& out) { return v.getPropVal(2, out); }},
      {"read past the table",
       [](ToyValue& v, core::GenericValue& out) { return v.getPropVal(4, out); }},
      {"negative read", [](ToyValue& v, core::GenericValue& out) { return v.getPropVal(-1, out); }},
      {"write of a read-only row",
       [](ToyValue& v, core::GenericValue& out) { return v.setPropVal(1, out); }},
      {"call of a row without method",
       [](ToyValue& v, core::GenericValue& out) { return v.call(1, &out, {}); }},
      {"call past the table",
       [](ToyValue& v, core::GenericValue& out) { return v.call(2, &out, {}); }},
  };
  // The lambdas capture nothing and so fit a plain function pointer. False alone is not enough in
  // these cases: the value must also still hold its text, so a caller can keep using it after a
  // refused call.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.run(*toy.value, value));
    EXPECT_EQ(value.getString(), tql::WString(u"untouched"));
  }
}

TEST(ScriptObjectTest, PropContextDefBaseReadsOnlyObjectValuedRows) {
  Toy toy;
  EXPECT_EQ(toy.valueExt().getPropContextDefBase(0), nullptr);
  EXPECT_EQ(toy.value->getterCalls, 0) << "a row that is not object-valued is not read";

  // part is null, so getPart throws. The exception stays inside the call and becomes a null
  // answer, and the counter shows that the getter did run.
  EXPECT_EQ(toy.valueExt().getPropContextDefBase(3), nullptr) << "a failing read gives null";
  EXPECT_EQ(toy.value->getterCalls, 1);

  Toy other;
  toy.value->part = com::ComPtr<core::IValue>(static_cast<core::IValue*>(other.value.get()));
  com::ComPtr<IUnknown> definition = toy.valueExt().getPropContextDefBase(3);
  // Two IUnknown pointers obtained by query are equal exactly when they belong to the same object,
  // so the comparison proves that the answer is the other toy's value object itself and not its
  // type.
  com::ComPtr<IUnknown> expected =
      com::queryInterface<IUnknown>(static_cast<core::IValue*>(other.value.get()));
  EXPECT_EQ(definition.get(), expected.get());
  // other is destroyed before toy. Without this line toy's part would keep other's value alive
  // after the type it refers to is gone.
  toy.value->part = nullptr;
}

TEST(ScriptObjectTest, DescriptionsGoToTheTypeDefinition) {
  Toy toy;
  core::ContextValueInfo info;
  // The value object describes nothing itself. The names and types come from the definition that
  // the Toy constructor set.
  toy.valueExt().getPropInfo(0, info);
  EXPECT_EQ(info.englishName, tql::WString(u"Value"));
  EXPECT_FALSE(info.hasNoTypeInfo);

  core::ContextVariantInfo params;
  EXPECT_EQ(toy.valueExt().getMethodParamInfos(1, 0, &params), 0);
  EXPECT_EQ(params.params.size(), 2u);
}

TEST(ScriptObjectTest, WithoutADefinitionTheDefaultsAnswer) {
  // No definition is set on this object, so each description call has to work without one.
  com::ComPtr<ToyObject> lone = com::ComPtr<ToyObject>::adopt(Toy::makeValue());
  core::IContextDefExt& ext = *lone;

  core::ContextValueInfo info;
  // The old text makes it visible that the info is reset and not just left alone.
  info.englishName = tql::WString(u"old");
  ext.getPropInfo(0, info);
  EXPECT_TRUE(info.englishName.empty());
  EXPECT_TRUE(info.hasNoTypeInfo);

  core::ContextVariantInfo params;
  params.englishName = tql::WString(u"old");
  params.params.emplace_back();
  // Also -1, but here the info is cleared. With a definition that lacks the method, the same
  // answer leaves the info as it was.
  EXPECT_EQ(ext.getMethodParamInfos(1, 0, &params), -1);
  EXPECT_TRUE(params.englishName.empty());
  EXPECT_TRUE(params.params.empty());
  EXPECT_FALSE(ext.isCollection());
  EXPECT_FALSE(ext.propIndexAccessDisabled(0));
}

}  // namespace
}  // namespace chart
