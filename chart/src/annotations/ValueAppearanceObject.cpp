/*
 * Keeps appearances by key, in tables grouped by type, and lets scripts read, replace and clear
 * them. A script call arrives through a row of kMethods with its arguments as pointers, is checked
 * by the small helpers at the top and ends in m_tables, the state that the script methods, saving
 * and loading share. Storing an appearance also passes the clock's microseconds to the tables.
 * Loading fills a separate set of tables that then replaces m_tables as a whole.
 */
#include "annotations/ValueAppearanceObject.h"

#include <utility>

#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/Clock.h"
#include "platform/core/Exception.h"
#include "platform/core/KeyValueCollection.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/TypeValue.h"
#include "platform/core/ValueInterfaces.h"

namespace chart {

namespace {

constexpr int32_t kFormatVersion = 0;

const core::TermPair kGetAllName{u"GetAll", u"ПолучитьВсе"};
const core::TermPair kSetAllName{u"SetAll", u"УстановитьВсе"};
const core::TermPair kGetName{u"Get", u"Получить"};
const core::TermPair kSetName{u"Set", u"Установить"};
const core::TermPair kClearName{u"Clear", u"Очистить"};

const DefaultValueEntry kRequired{};
const DefaultValueEntry kOptional{core::Value(), true};

/// The parameter at index, or null when the caller passed fewer.
const core::GenericValue* parameter(const std::vector<core::GenericValue*>& params,
                                    std::size_t index) {
  return index < params.size() ? params[index] : nullptr;
}

// A missing argument and an Undefined one count alike. The pointer may be dereferenced only after
// this has answered false.
bool isOmitted(const core::GenericValue* value) { return !value || value->isUndefined(); }

/// The type a "Type" argument names: a Type value, or (where accepted) a type object.
bool typeArgument(const core::GenericValue* value, bool acceptsTypeObject, CLSID& out) {
  // out is written only when the answer is true, so callers must test the answer and not the id.
  if (isOmitted(value)) return false;
  if (com::ComPtr<core::ITypeValue> type = value->queryObject<core::ITypeValue>()) {
    out = type->getType().getCLSID();
    return true;
  }
  if (acceptsTypeObject)
    if (com::ComPtr<core::IType> type = value->queryObject<core::IType>()) {
      out = type->getCLSID();
      return true;
    }
  return false;
}

// Null stands both for an omitted argument and for a value that is no collection. With a type
// given, setAll treats either as an empty collection and just empties that type's table.
com::ComPtr<core::IKeyValueCollection> collectionArgument(const core::GenericValue* value) {
  return isOmitted(value) ? com::ComPtr<core::IKeyValueCollection>()
                          : value->queryObject<core::IKeyValueCollection>();
}

com::ComPtr<core::IKeyValueCollection> newCollection() {
  com::ComPtr<core::IKeyValueCollection> collection =
      createProcessObject<core::IKeyValueCollection>(ids::kCLSID_KeyValueCollection);
  if (!collection) core::throwPlatformError(u"The platform made no key-value collection");
  return collection;
}

void insertTable(core::IKeyValueCollection& collection, const ValueAppearanceTable& table) {
  for (const auto& [key, entry] : table) collection.insert(entry.key, entry.appearance);
}

/// Reads a count and checks it against what is left of the stream.
uint32_t readCount(core::ListInStream& stream) {
  // A negative count reads as none. A count above what remains throws before the loop starts: 1000
  // with remaining() at 40 reads no entry at all.
  const int32_t count = stream.getInt();
  if (count < 0) return 0;
  if (static_cast<std::size_t>(count) > stream.remaining())
    core::throwPlatformError(u"Damaged stream: more value appearances than the stream holds");
  return static_cast<uint32_t>(count);
}

}  // namespace

// A row ties a member function to its script name, parameter count, result flag and parameter
// defaults. The flag matches the functions: setAll and clearMethod leave their result pointer
// unnamed and give nothing back. The number after the defaults runs from 0 to 4 in step with the
// row's position.
const MethodRow ValueAppearanceObject::kMethods[] = {
    {methodFunction<&Self::getAll>(),
     &kGetAllName,
     1,
     true,
     {kOptional},
     0,
     core::TypeDomainPattern(ids::kTYPE_KeyValueCollection)},
    {methodFunction<&Self::setAll>(),
     &kSetAllName,
     2,
     false,
     {kRequired, kOptional},
     1,
     core::TypeDomainPattern()},
    {methodFunction<&Self::get>(), &kGetName, 1, true, {kRequired}, 2, core::TypeDomainPattern()},
    {methodFunction<&Self::set>(),
     &kSetName,
     2,
     true,
     {kRequired, kOptional},
     3,
     core::TypeDomainPattern()},
    {methodFunction<&Self::clearMethod>(),
     &kClearName,
     2,
     false,
     {kOptional, kOptional},
     4,
     core::TypeDomainPattern()},
};

// Stops the build when a row is added or dropped without changing kMethodCount.
static_assert(std::size(ValueAppearanceObject::kMethods) == ValueAppearanceObject::kMethodCount);

// Called while the constructor is still initialising its base, so it must not depend on members
// set up later; it reads only the method table.
ScriptTables ValueAppearanceObject::typeTables() { return ScriptTables{{}, kMethods}; }

ValueAppearanceObject::ValueAppearanceObject() : ScriptObjectBase(typeTables()) {}

ValueAppearanceObject::~ValueAppearanceObject() = default;

// A null type selects the table kept for Undefined. The reference leads into m_tables, so it
// should not be held across load, which replaces them.
ValueAppearanceTable& ValueAppearanceObject::getTypeMapFor(core::IType* type) {
  return m_tables.table(type ? type->getCLSID() : ids::kTYPE_Undefined);
}

core::Value ValueAppearanceObject::obtain(const core::Value& key) {
  return m_tables.obtain(key, core::get_microseconds());
}

bool ValueAppearanceObject::getAll(int32_t, core::GenericValue* result,
                                   const std::vector<core::GenericValue*>& params) {
  const core::GenericValue* typeParam = parameter(params, 0);
  CLSID type{};
  const bool oneType = !isOmitted(typeParam);
  // Checked before the result pointer, so a wrong argument throws even when the caller wants no
  // result. A type object is refused here, unlike in clearMethod.
  if (oneType && !typeArgument(typeParam, false, type)) throw core::parameter_type_mismatch(0);
  if (!result) return true;
  com::ComPtr<core::IKeyValueCollection> collection = newCollection();
  if (oneType) {
    insertTable(*collection, m_tables.table(type));
  } else {
    for (const auto& [id, table] : m_tables.types()) insertTable(*collection, table);
  }
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(collection.get());
  if (!value) core::throwPlatformError(u"The platform's key-value collection is no value");
  *result = core::GenericValue(core::Value(std::move(value)));
  return true;
}

bool ValueAppearanceObject::setAll(int32_t, core::GenericValue*,
                                   const std::vector<core::GenericValue*>& params) {
  const core::GenericValue* first = parameter(params, 0);
  CLSID type{};
  // The first argument picks the form: a Type value replaces that type's table from the second
  // argument, while a collection replaces all tables. Anything else is a mismatch of parameter 0.
  if (typeArgument(first, false, type)) {
    // The pairs are read before the table is emptied, so a failing collection changes nothing.
    std::vector<core::KeyValuePair> pairs;
    if (com::ComPtr<core::IKeyValueCollection> collection =
            collectionArgument(parameter(params, 1)))
      collection->getPairs(pairs);
    m_tables.clearType(type, false);
    // Read once before the loop, so the pairs of one call share the same time.
    const uint64_t now = core::get_microseconds();
    // Pairs whose key has another type are passed over: with the number type and the keys 5 and
    // "a", only 5 is stored.
    for (const core::KeyValuePair& pair : pairs)
      if (ValueAppearanceTables::typeOf(pair.key) == type) m_tables.set(pair.key, pair.value, now);
    return true;
  }
  com::ComPtr<core::IKeyValueCollection> collection = collectionArgument(first);
  if (!collection) throw core::parameter_type_mismatch(0);
  std::vector<core::KeyValuePair> pairs;
  collection->getPairs(pairs);
  // As above, the pairs are already in hand here, so a getPairs that throws leaves the old tables
  // in place.
  m_tables.clearAll(false);
  const uint64_t now = core::get_microseconds();
  for (const core::KeyValuePair& pair : pairs) m_tables.set(pair.key, pair.value, now);
  return true;
}

bool ValueAppearanceObject::get(int32_t, core::GenericValue* result,
                                const std::vector<core::GenericValue*>& params) {
  const core::GenericValue* key = parameter(params, 0);
  core::Value found;
  // A key that is not found gives an empty value as the result. Nothing is made for it, in
  // contrast to set without a value.
  if (key) m_tables.find(*key, found);
  if (result) *result = core::GenericValue(found);
  return true;
}

bool ValueAppearanceObject::set(int32_t, core::GenericValue* result,
                                const std::vector<core::GenericValue*>& params) {
  const core::GenericValue* key = parameter(params, 0);
  if (isOmitted(key)) throw core::parameter_type_mismatch(0);
  const core::GenericValue* value = parameter(params, 1);
  core::Value appearance;
  // Without a value the call asks the tables for the key's appearance through obtain. Undefined
  // counts as no value, so this method cannot store Undefined as an appearance.
  if (isOmitted(value)) {
    appearance = obtain(*key);
  } else {
    appearance = *value;
    m_tables.set(*key, appearance, core::get_microseconds());
  }
  if (result) *result = core::GenericValue(appearance);
  return true;
}

// Both arguments are checked before anything is cleared, so a mismatch leaves the tables whole. No
// arguments clear everything; a type with True becomes clearType(type, true), and a second
// argument such as 1 throws because it is no Boolean.
bool ValueAppearanceObject::clearMethod(int32_t, core::GenericValue*,
                                        const std::vector<core::GenericValue*>& params) {
  const core::GenericValue* typeParam = parameter(params, 0);
  const core::GenericValue* numericsParam = parameter(params, 1);
  CLSID type{};
  const bool oneType = !isOmitted(typeParam);
  // The parameter is declared as a Type value; a type object names a type as well.
  if (oneType && !typeArgument(typeParam, true, type)) throw core::parameter_type_mismatch(0);
  if (!isOmitted(numericsParam) && !numericsParam->isBoolean())
    throw core::parameter_type_mismatch(1);
  const bool numericsOnly = !isOmitted(numericsParam) && numericsParam->getBoolean();
  if (oneType)
    m_tables.clearType(type, numericsOnly);
  else
    m_tables.clearAll(numericsOnly);
  return true;
}

HRESULT ValueAppearanceObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ValueAppearance);
}

HRESULT ValueAppearanceObject::save(core::IOutPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  // Must come before the counts are written: tidying later could leave sizes that do not match the
  // entries that follow them.
  m_tables.tidy();
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    const auto& types = m_tables.types();
    stream.put(static_cast<int32_t>(types.size()));
    for (const auto& [type, table] : types) {
      stream.putBeginOfList();
      stream.put(type);
      stream.put(static_cast<int32_t>(table.size()));
      for (const auto& [key, entry] : table) {
        stream.putBeginOfList();
        // Key and appearance are written through the storage and the rest through the stream, so
        // the order of these calls is the layout. load reads key, appearance and last use in the
        // same order.
        core::GenericValue(entry.key).serialize(*storage);
        core::GenericValue(entry.appearance).serialize(*storage);
        stream.put(entry.lastUse);
        stream.putEndOfList();
      }
      stream.putEndOfList();
    }
  });
}

HRESULT ValueAppearanceObject::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t) {
        // The numbers still free are worked out again from what was read.
        ValueAppearanceTables staged;
        // Everything is read into staged, so an exception halfway through leaves m_tables as it
        // was.
        const uint32_t types = readCount(stream);
        for (uint32_t t = 0; t < types; ++t) {
          stream.getBeginOfList();
          const GUID type = stream.getGUID();
          ValueAppearanceTable& table = staged.table(type);
          const uint32_t entries = readCount(stream);
          for (uint32_t i = 0; i < entries; ++i) {
            stream.getBeginOfList();
            core::GenericValue key;
            core::GenericValue appearance;
            core::GenericValue::deserialize(*storage, key);
            core::GenericValue::deserialize(*storage, appearance);
            const uint64_t lastUse = stream.getUInt64();
            // Steps over any further content before the end mark, so an entry with more fields
            // than these three can still be read. The type's list below is closed the same way.
            stream.skipListContent();
            stream.getEndOfList();
            // The first entry read for a key stays.
            table.emplace(key, ValueAppearanceEntry{key, appearance, lastUse});
          }
          stream.skipListContent();
          stream.getEndOfList();
        }
        return staged;
      },
      [&](ValueAppearanceTables staged) { m_tables = std::move(staged); });
}

HRESULT createValueAppearanceInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ValueAppearanceObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
