// A toy script type built on the platform bases: a type object that answers names, flags, types
// and parameters from a row table, and a value that reads, writes and calls through the rows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ContextDefCached.h"
#include "platform/core/ContextDefExtBase.h"
#include "platform/core/HostHooks.h"
#include "platform/core/Terms.h"
#include "platform/memx/Memx.h"
#include "platform/tql/Utf.h"

namespace {

constexpr CLSID kToyType = com::guid("{7A0B1C2D-2222-4B4B-9C9C-000000000001}");

// Each pair holds the name for language 0, then the one for language 1.
constexpr core::TermPair kTitle{u"Title", u"Заголовок"};
constexpr core::TermPair kTitleAlias{u"Caption", u"Надпись"};
constexpr core::TermPair kCount{u"Count", u"Количество"};
constexpr core::TermPair kReset{u"Reset", u"Сбросить"};
constexpr core::TermPair kAdd{u"Add", u"Добавить"};
constexpr core::TermPair kAmount{u"Amount", u"Величина"};

class ToyValue;

// The position of a row in kProperties is the property's number. A null alias means no name in
// languages 2 and 3. The writable flag feeds isPropWritable alone; setPropVal does not consult it,
// so a read-only property also needs a setter that refuses, as setCount does.
struct PropertyRow {
  bool (ToyValue::*getter)(int32_t row, core::GenericValue& value);
  bool (ToyValue::*setter)(int32_t row, const core::GenericValue& value);
  const core::TermPair* name;
  const core::TermPair* alias;
  bool writable;
  CLSID type;
};

// The position of a row in kMethods is the method's number. paramCount and hasResult describe the
// method to callers, while call does not enforce them, so a method that takes parameters checks
// them itself.
struct MethodRow {
  bool (ToyValue::*method)(int32_t row, core::GenericValue* result,
                           const std::vector<core::GenericValue*>& params);
  const core::TermPair* name;
  int32_t paramCount;
  bool hasResult;
};

/// A value of the toy type: a title and a count.
class ToyValue : public com::ObjectRoot<ToyValue>,
                 public core::ObjectValueCore,
                 public core::IContextExtImplBase {
 public:
  // A query for IContext is answered with the object's IContextExt base, which is how the fixture
  // gets from the value to its context.
  static constexpr com::InterfaceEntry<ToyValue> kInterfaceMap[] = {
      com::entryAs<ToyValue, core::IContextExt>(core::IContext::iid),
      com::entry<ToyValue, core::IValue>()};

  static const PropertyRow kProperties[];
  static const MethodRow kMethods[];

  // Uses prop directly as a row index, so it must be a valid property number; a -1 from findProp
  // has to be handled before this call. The same holds for setPropVal and for the method number in
  // call.
  bool getPropVal(int32_t prop, core::GenericValue& value) override {
    return (this->*kProperties[prop].getter)(prop, value);
  }
  bool setPropVal(int32_t prop, const core::GenericValue& value) override {
    return (this->*kProperties[prop].setter)(prop, value);
  }
  // The row number is handed on so that one function could serve several rows; the toy's own
  // functions ignore it.
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override {
    return (this->*kMethods[method].method)(method, result, params);
  }
  CLSID getTypeCLSID() override { return kToyType; }

  bool getTitle(int32_t, core::GenericValue& value) {
    value.assign(m_title);
    return true;
  }
  // Throws before m_title is assigned, so a value of the wrong type leaves the old title in place.
  bool setTitle(int32_t, const core::GenericValue& value) {
    if (!value.isString()) throw core::property_type_mismatch();
    m_title = value.getString();
    return true;
  }
  bool getCount(int32_t, core::GenericValue& value) {
    value.assign(m_count);
    return true;
  }
  // Refuses the write by returning false, in contrast to setTitle, which throws on a wrong type.
  bool setCount(int32_t, const core::GenericValue&) { return false; }
  bool reset(int32_t, core::GenericValue*, const std::vector<core::GenericValue*>&) {
    m_count = 0;
    return true;
  }
  // Checks the parameters before touching the count, so a rejected call changes nothing. The
  // result pointer may be null when the caller drops the return value; the sum is still kept. From
  // 0, adding 5 twice gives 5 and then 10, whether or not a result is taken.
  bool add(int32_t, core::GenericValue* result, const std::vector<core::GenericValue*>& params) {
    if (params.size() != 1 || !params[0]->isNumeric()) throw core::parameter_type_mismatch(0);
    m_count += params[0]->getNumeric().toInt32();
    if (result) result->assign(m_count);
    return true;
  }

 private:
  tql::WString m_title;
  int32_t m_count = 0;
};

// Title is property 0 and Count is property 1. isPropDeprecated and the tests use these numbers
// directly, so new rows belong at the end.
const PropertyRow ToyValue::kProperties[] = {
    {&ToyValue::getTitle, &ToyValue::setTitle, &kTitle, &kTitleAlias, true, ids::kTYPE_String},
    {&ToyValue::getCount, &ToyValue::setCount, &kCount, nullptr, false, ids::kTYPE_Number},
};
// Reset is method 0 and Add is method 1; getMethodParamDescriptions recognises Add by that number.
const MethodRow ToyValue::kMethods[] = {
    {&ToyValue::reset, &kReset, 0, false},
    {&ToyValue::add, &kAdd, 1, true},
};

/// The toy type object: counts no references and ends through TypeObjectLifetime.
class ToyType final : public core::ObjectTypeCore,
                      public core::ContextDefCore,
                      public core::ContextDefExtBase,
                      public core::TypeObjectLifetime {
 public:
  // The name caches are filled after construction because they ask the finished object for its
  // names through its virtual methods. The result must be ended with destroy(), not by a Release.
  static ToyType* create() {
    ToyType* type = memx_new<ToyType>();
    type->m_names.initPropsCache(type);
    type->m_names.initMethodsCache(type);
    return type;
  }

  // Each interface base has its own address, so each id needs its own cast. IUnknown is answered
  // with the IType base every time, which keeps the object's identity stable. No reference is
  // added, in line with the constant AddRef below.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IUnknown::iid || iid == core::IType::iid)
      *out = static_cast<core::IType*>(this);
    else if (iid == core::IContextDef::iid)
      *out = static_cast<core::IContextDef*>(this);
    else if (iid == core::IContextDefExt::iid)
      *out = static_cast<core::IContextDefExt*>(this);
    else if (iid == core::TypeObjectLifetime::iid)
      *out = static_cast<core::TypeObjectLifetime*>(this);
    else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return S_OK;
  }
  // The constant result means that a smart pointer neither keeps this object alive nor frees it.
  // Pointers to the type must therefore be out of use before destroy() runs.
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  // Pairs with the memx_new in create(), so the memory returns to the allocator it came from.
  void destroy() override { memx_delete_size(this); }

  CLSID getCLSID() override { return kToyType; }
  // Languages other than 0 and 1 have no type name and get null, with no fallback to English.
  const char16_t* getTypeString(int32_t language) override {
    static constexpr core::TermPair kName{u"Toy", u"Игрушка"};
    return language == 0 || language == 1 ? core::term_string(kName, language) : nullptr;
  }
  // Hands the value both its type and its definition, so it need not look them up by type id. The
  // downcast holds because makeObject has just built a ToyValue. The value keeps using this type,
  // so it has to be released before the type is destroyed.
  com::ComPtr<core::IValue> createIValue() override {
    com::ComPtr<core::IValue> value = com::makeObject<ToyValue, core::IValue>();
    ToyValue* toy = static_cast<ToyValue*>(value.get());
    toy->setIType(this);
    toy->setIContextDef(this);
    return value;
  }

  int32_t getNProps() override { return static_cast<int32_t>(std::size(ToyValue::kProperties)); }
  // Languages 0 and 1 select the main name, 2 and 3 the alias in the same two languages. For
  // Title, language 3 becomes 3 - 2 = 1 and gives the Russian alias. Null stands for a property
  // number out of range, an unknown language or a missing alias.
  const char16_t* getPropName(int32_t prop, int32_t language) override {
    if (prop < 0 || prop >= getNProps()) return nullptr;
    const PropertyRow& row = ToyValue::kProperties[prop];
    if (language == 0 || language == 1) return core::term_string(*row.name, language);
    if ((language == 2 || language == 3) && row.alias)
      return core::term_string(*row.alias, language - 2);
    return nullptr;
  }
  bool isPropWritable(int32_t prop) override {
    return prop >= 0 && prop < getNProps() && ToyValue::kProperties[prop].writable;
  }
  int32_t findProp(std::u16string_view name) override { return m_names.findProp(this, name); }
  int32_t getNMethods() override { return static_cast<int32_t>(std::size(ToyValue::kMethods)); }
  // Methods have no aliases, so languages 2 and 3 give null here.
  const char16_t* getMethodName(int32_t method, int32_t language) override {
    if (method < 0 || method >= getNMethods() || (language != 0 && language != 1)) return nullptr;
    return core::term_string(*ToyValue::kMethods[method].name, language);
  }
  // Expects a valid method number, unlike getMethodName, which answers null for others; hasRetVal
  // has the same precondition.
  int32_t getNParams(int32_t method) override { return ToyValue::kMethods[method].paramCount; }
  bool hasRetVal(int32_t method) override { return ToyValue::kMethods[method].hasResult; }
  int32_t findMethod(std::u16string_view name) override { return m_names.findMethod(this, name); }

  // Returns false and leaves the pattern alone when the number is outside the table.
  bool getPropTypePattern(int32_t prop, core::TypeDomainPattern& pattern) override {
    if (prop < 0 || prop >= getNProps()) return false;
    pattern = core::TypeDomainPattern(ToyValue::kProperties[prop].type);
    return true;
  }
  // Add is the one method described. Another method gets -1, a null info gets 1, and a real info
  // has the parameter appended and gets 0. Because it appends, passing the same info twice would
  // list Amount twice.
  int32_t getMethodParamDescriptions(int32_t method, int32_t,
                                     core::ContextVariantInfo* info) override {
    if (method != 1) return -1;
    if (!info) return 1;
    info->params.emplace_back(kAmount, true, ids::kTYPE_Number);
    return 0;
  }
  // Marks Count alone, so the category test has one property that is deprecated and one that is
  // not.
  bool isPropDeprecated(int32_t prop) override { return prop == 1; }

 protected:
  // The type is its own definition, so the extension's answers rest on the name and type methods
  // above.
  core::IContextDef* contextDefinition() override { return this; }

 private:
  // Filled once by create() and asked by findProp and findMethod; names that change afterwards are
  // not picked up from the table.
  core::ContextDefCached m_names;
};

/// Makes the toy type for one test and gives the host's creator access to it.
class ScriptToyType : public ::testing::Test {
 protected:
  void SetUp() override {
    s_type = ToyType::create();
    // The earlier creator is kept so that TearDown can put it back. The type is made first because
    // create() refuses requests while s_type is null.
    m_previous = core::setObjectCreator(&create);
    m_value = s_type->createIValue();
    m_context = m_value.as<core::IContext>();
    ASSERT_TRUE(m_context);
  }
  // The order matters: the value points to the type, which counts no references, so both pointers
  // to the value go first. The hook is then restored while the type still exists, so no request
  // can reach a destroyed object.
  void TearDown() override {
    m_context = nullptr;
    m_value = nullptr;
    core::setObjectCreator(m_previous);
    s_type->destroy();
    s_type = nullptr;
  }
  // Static because the hook takes a plain function, which is also why s_type is static. A class id
  // other than the toy's gets a null pointer and REGDB_E_CLASSNOTREG.
  static HRESULT create(const CLSID& clsid, const IID& iid, void** out) {
    if (clsid != kToyType || !s_type) {
      *out = nullptr;
      return REGDB_E_CLASSNOTREG;
    }
    return static_cast<core::IType*>(s_type)->QueryInterface(iid, out);
  }

  static inline ToyType* s_type = nullptr;
  core::ObjectCreator m_previous = nullptr;
  com::ComPtr<core::IValue> m_value;
  com::ComPtr<core::IContext> m_context;
};

// Turns a null name into a visible marker, so one table can hold present and absent names.
std::u16string_view text(const char16_t* name) {
  return name ? std::u16string_view(name) : u"<null>";
}

}  // namespace

TEST_F(ScriptToyType, FindsNamesInEveryLanguageIgnoringCase) {
  struct Case {
    std::u16string_view name;
    int32_t prop;
    int32_t method;
  };
  // Case is ignored in both Latin and Cyrillic, but the whole name must match: a missing letter or
  // a trailing space gives -1. Properties and methods are searched apart, so a property name gives
  // -1 as a method.
  const Case cases[] = {
      {u"Title", 0, -1},   {u"tItLe", 0, -1},    {u"Заголовок", 0, -1}, {u"заГОЛОВОК", 0, -1},
      {u"Caption", 0, -1}, {u"НАДПИСЬ", 0, -1},  {u"count", 1, -1},     {u"КОЛИЧЕСТВО", 1, -1},
      {u"reset", -1, 0},   {u"СБРОСИТЬ", -1, 0}, {u"добавить", -1, 1},  {u"Titl", -1, -1},
      {u"", -1, -1},       {u"Title ", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(tql::toUtf8(c.name));
    EXPECT_EQ(m_context->findProp(c.name), c.prop);
    EXPECT_EQ(m_context->findMethod(c.name), c.method);
  }
}

TEST_F(ScriptToyType, AliasNamesAnswerLanguagesTwoAndThree) {
  struct Case {
    int32_t prop;
    int32_t language;
    std::u16string_view expected;
  };
  // Count has no alias, so its languages 2 and 3 are null. The last two rows go one past the
  // table: property 2 and language 4.
  const Case cases[] = {
      {0, 0, u"Title"},  {0, 1, u"Заголовок"},  {0, 2, u"Caption"}, {0, 3, u"Надпись"},
      {1, 0, u"Count"},  {1, 1, u"Количество"}, {1, 2, u"<null>"},  {1, 3, u"<null>"},
      {2, 0, u"<null>"}, {0, 4, u"<null>"},
  };
  for (const Case& c : cases) {
    // Packs both numbers into the trace, so property 1 in language 3 shows as 13.
    SCOPED_TRACE(c.prop * 10 + c.language);
    EXPECT_EQ(text(m_context->getPropName(c.prop, c.language)), c.expected);
  }
}

TEST_F(ScriptToyType, ReadsWritesAndCallsByRow) {
  EXPECT_EQ(m_context->getNProps(), 2);
  // The toy does not override isPropReadable, so the platform bases answer: true for a number in
  // the table, false for 2, one past its end.
  EXPECT_TRUE(m_context->isPropReadable(1));
  EXPECT_FALSE(m_context->isPropReadable(2));
  EXPECT_TRUE(m_context->isPropWritable(0));
  EXPECT_FALSE(m_context->isPropWritable(1));

  // An alias resolves to the same number as the main name, so the write below reaches Title.
  const int32_t title = m_context->findProp(u"Надпись");
  ASSERT_TRUE(m_context->setPropVal(title, core::GenericValue(u"Sales")));
  core::GenericValue value;
  ASSERT_TRUE(m_context->getPropVal(title, value));
  EXPECT_EQ(value.getString(), u"Sales");

  const int32_t add = m_context->findMethod(u"Add");
  EXPECT_TRUE(m_context->hasRetVal(add));
  EXPECT_EQ(m_context->getNParams(add), 1);
  core::GenericValue amount(5);
  core::GenericValue result;
  ASSERT_TRUE(m_context->call(add, &result, {&amount}));
  EXPECT_EQ(result.getNumeric(), core::Numeric(5));
  // With no place for a result the amount is still added, taking the count from 5 to 10.
  ASSERT_TRUE(m_context->call(add, nullptr, {&amount}));
  ASSERT_TRUE(m_context->getPropVal(m_context->findProp(u"Count"), value));
  EXPECT_EQ(value.getNumeric(), core::Numeric(10));
  ASSERT_TRUE(m_context->call(m_context->findMethod(u"Сбросить"), nullptr, {}));
  ASSERT_TRUE(m_context->getPropVal(1, value));
  EXPECT_EQ(value.getNumeric(), core::Numeric(0));
}

TEST_F(ScriptToyType, WrongValueTypeRaisesAndKeepsTheValue) {
  ASSERT_TRUE(m_context->setPropVal(0, core::GenericValue(u"Kept")));
  EXPECT_THROW(m_context->setPropVal(0, core::GenericValue(12)), core::property_type_mismatch);
  core::GenericValue text(u"x");
  // Method 1 is Add, whose numeric check rejects the text before the count changes.
  EXPECT_THROW(m_context->call(1, nullptr, {&text}), core::parameter_type_mismatch);
  core::GenericValue value;
  ASSERT_TRUE(m_context->getPropVal(0, value));
  EXPECT_EQ(value.getString(), u"Kept");
}

TEST_F(ScriptToyType, ValueReportsItsType) {
  EXPECT_EQ(core::Value(m_value).type().getCLSID(), kToyType);
  // Given just the class id, the type has to be obtained through the creator that the fixture
  // installed.
  EXPECT_EQ(core::Type(kToyType).getTypeString(1), u"Игрушка");
  // An object value's text is its type's name, here in language 0, and it has no numeric form, so
  // getNumeric throws.
  EXPECT_EQ(m_value->getString(), u"Toy");
  EXPECT_THROW(m_value->getNumeric(), core::Exception);
  com::ComPtr<core::IValue> other = s_type->createIValue();
  // Equality means the same object: two new toys with equal contents still differ.
  EXPECT_TRUE(m_value->isEqual(m_value.get()));
  EXPECT_FALSE(m_value->isEqual(other.get()));
}

TEST_F(ScriptToyType, ValueWithoutGivenDefinitionFindsItThroughItsTypeId) {
  // Made without setIType or setIContextDef, so the value has just its getTypeCLSID to go by and
  // reaches s_type through the creator hook.
  com::ComPtr<core::IContext> bare = com::makeObject<ToyValue, core::IContext>();
  EXPECT_EQ(bare->getIContextDef(), static_cast<core::IContextDef*>(s_type));
  EXPECT_EQ(bare->findProp(u"caption"), 0);
}

TEST_F(ScriptToyType, DefinitionExtensionAnswersFromTheExtensionOperations) {
  // The cast picks one base, since ToyType has several that lead to IUnknown and an implicit
  // conversion would be ambiguous.
  com::ComPtr<core::IContextDefExt> ext =
      com::queryInterface<core::IContextDefExt>(static_cast<core::IType*>(s_type));
  ASSERT_TRUE(ext);
  core::ContextValueInfo info;
  ext->getPropInfo(0, info);
  EXPECT_EQ(info.englishName, u"Title");
  EXPECT_EQ(info.russianName, u"Заголовок");
  EXPECT_FALSE(info.hasNoTypeInfo);
  EXPECT_EQ(info.types, core::TypeDomainPattern(ids::kTYPE_String));
  // info still holds the property's answer, so the empty types below also show that old content is
  // cleared when a method has no type information.
  ext->getMethodReturnInfo(1, info);
  EXPECT_EQ(info.englishName, u"Add");
  EXPECT_TRUE(info.hasNoTypeInfo);
  EXPECT_TRUE(info.types.empty());

  EXPECT_EQ(ext->getMethodParamInfos(1, 0, nullptr), 1);
  core::ContextVariantInfo variant;
  EXPECT_EQ(ext->getMethodParamInfos(1, 0, &variant), 0);
  ASSERT_EQ(variant.params.size(), 1u);
  EXPECT_EQ(variant.params[0].russianName, u"Величина");
  EXPECT_TRUE(variant.params[0].required);
  // Reset has no parameter description; the -1 leaves what was gathered for Add untouched.
  EXPECT_EQ(ext->getMethodParamInfos(0, 0, &variant), -1);
  EXPECT_EQ(variant.params.size(), 1u);

  using Category = core::IContextDefExt::Category;
  EXPECT_TRUE(ext->getPropCatagory(1, Category::Deprecated));
  EXPECT_FALSE(ext->getPropCatagory(0, Category::Deprecated));
  // Only the deprecated category reaches isPropDeprecated.
  EXPECT_FALSE(ext->getPropCatagory(1, Category::First));
  EXPECT_FALSE(ext->getPropCatagory(1, Category::Second));
  EXPECT_FALSE(ext->getPropCatagory(1, static_cast<Category>(7)));
  EXPECT_FALSE(ext->getMethodCatagory(0, static_cast<Category>(-1)));
  EXPECT_FALSE(ext->isCollection());
  EXPECT_EQ(ext->getPropContextDefBase(0), nullptr);
}

TEST(ContextDefCached, MainNamesWinOverAliasesAndRulesAreChecked) {
  // Property 1's alias is property 0's main name: the main name wins.
  struct Clash : core::ContextDefCore {
    HRESULT QueryInterface(const IID&, void** out) override {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    int32_t getNProps() override { return 2; }
    const char16_t* getPropName(int32_t prop, int32_t language) override {
      if (language == 2) return prop == 1 ? u"First" : nullptr;
      if (language > 1) return nullptr;
      return prop == 0 ? u"First" : (language == 0 ? u"Second" : u"Второй");
    }
    // Makes a method appear after a cache was filled, which tells a stored answer from a fresh
    // search.
    bool late = false;
    int32_t getNMethods() override { return late ? 1 : 0; }
    const char16_t* getMethodName(int32_t, int32_t language) override {
      return language == 0 ? u"Late" : nullptr;
    }
  } def;

  core::ContextDefCached cache;
  EXPECT_EQ(cache.findProp(&def, u"второй"), 1);  // not filled yet: searched directly
  cache.initPropsCache(&def);
  cache.initMethodsCache(&def);
  EXPECT_EQ(cache.findProp(&def, u"FIRST"), 0);
  EXPECT_EQ(cache.findProp(&def, u"second"), 1);

  def.late = true;
  // This cache was filled while def had no methods and does not go back to def, so the late one
  // stays unknown.
  EXPECT_EQ(cache.findMethod(&def, u"late"), -1);
  core::ContextDefCached lookThrough(core::ContextDefCached::kLookThrough);
  lookThrough.initMethodsCache(&def);
  def.late = false;
  // Initialised once with the method present and once without it; when the method returns, this
  // cache must find it, where the plain one above gave -1.
  lookThrough.initMethodsCache(&def);
  def.late = true;
  EXPECT_EQ(lookThrough.findMethod(&def, u"LATE"), 0);

  // An option value that the cache does not accept is reported by the constructor throwing.
  EXPECT_THROW(core::ContextDefCached(8), core::Exception);
}
