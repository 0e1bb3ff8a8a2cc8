/*
 * Keeps the ordered list of a chart's data columns and offers it to C++ callers, to scripts and to
 * storage. Internal calls answer a detached collection, a bad position or an unknown column with
 * null, -1, 0 or no action, while the script entries check first and raise errors. Names must be
 * unique per language and differ from the built-in ones, and ids must be unique and not null;
 * insert and load both apply these rules through the same helpers. Script calls pass through call,
 * which checks attachment, permission and arguments before it changes the list, and which also has
 * the owner drop the data cells of deleted columns.
 */
#include "gantt/GanttChartDataColumnsObject.h"

#include <algorithm>
#include <array>

#include "gantt/GanttDataInterfaces.h"
#include "gantt/GanttDataTableWalks.h"
#include "gantt/GanttScriptSupport.h"
#include "module/ChartException.h"
#include "module/ChartRuntime.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/RecordValues.h"
#include "platform/core/Terms.h"
#include "platform/tql/StringUtil.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// The order matters: call takes kCount to kFind as the valid range and kAdd to kMove as the
// methods that change the list. A new changing method must stand between those two to get the
// permission check.
enum Method : int32_t { kCount, kIndexOf, kAdd, kInsert, kDelete, kClear, kMove, kGet, kFind };

/// The names of the two built-in columns, in both languages.
constexpr std::array<std::u16string_view, 4> kReservedNames = {u"Point", u"Точка", u"Text",
                                                               u"Текст"};

/// The smallest stream item a column's list can take, so that a count can be checked against
/// what is left.
constexpr std::size_t kMinColumnBytes = 2;

// Takes a finished message text, such as the platform's collection errors, and raises it under the
// chart's error category.
[[noreturn]] void throwCollectionError(const tql::WString& message) {
  throw makeChartException(message, core::Exception::categoryOf(kChartErrorCategory));
}

// A left-out argument becomes null, so callers treat a short argument list and a missing optional
// argument in the same way.
const core::GenericValue* argumentAt(const std::vector<core::GenericValue*>& params,
                                     std::size_t index) {
  return index < params.size() ? params[index] : nullptr;
}

/// A valid script name that isNameAllowed accepts in both languages; the bad-name error otherwise.
tql::WString columnNameOf(GanttChartDataColumnsObject& columns, const core::GenericValue* argument,
                          int32_t p) {
  if (!argument || !argument->isString()) throw core::parameter_type_mismatch(p);
  tql::WString name = argument->getString();
  // Both languages are tested because Add and Insert give the one name to both. Testing here
  // raises a name error, where insert would only return null.
  if (name.empty() || !core::is_valid_name(name.view()) || !columns.isNameAllowed(name.view(), 0) ||
      !columns.isNameAllowed(name.view(), 1))
    throwChartError("IDS_GANTTCHARTDT_ERROR_INVALIDCOLUMNNAME");
  return name;
}

// The type is a required argument: a missing one and one that is no type description both raise
// the mismatch for parameter p, counted from 0.
core::TypeDomainPattern valueTypeOf(const core::GenericValue* argument, int32_t p) {
  com::ComPtr<core::ITypeDomainPatternValue> type =
      argument ? argument->queryObject<core::ITypeDomainPatternValue>() : nullptr;
  if (!type) throw core::parameter_type_mismatch(p);
  core::TypeDomainPattern pattern;
  type->get(pattern);
  return pattern;
}

/// The title argument in the chart's current language; an empty title when it was left out, is
/// Undefined or the chart has no language context.
core::LocalWString titleOf(GanttDataOwner& chart, const core::GenericValue* argument, int32_t p) {
  if (!argument || argument->isUndefined()) return core::LocalWString();
  // Tested before the language context, so a title of the wrong type raises an error even in a
  // chart that could not keep the title.
  if (!argument->isString()) throw core::parameter_type_mismatch(p);
  xmob::IXmobFactory* context = chart.getLanguageContext();
  if (!context) return core::LocalWString();
  return core::LocalWString(context->languageCode().view(), argument->getString());
}

/// A whole number argument; parameter type error p for anything else.
core::Numeric numberOf(const core::GenericValue* argument, int32_t p) {
  core::Numeric number;
  if (!argument || !tryNumericOf(*argument, number)) throw core::parameter_type_mismatch(p);
  return number;
}

// The sign is tested on the number itself, before the conversion to an integer, so -0.5 is refused
// and cannot become position 0. With bound 3, position 3 passes only when inclusive is set: Insert
// may name the place after the last column, Get and Delete may not.
bool isPositionBelow(const core::Numeric& number, uint32_t bound, bool inclusive) {
  if (number < core::Numeric(0)) return false;
  const int64_t position = number.toInt64();
  return inclusive ? position <= int64_t{bound} : position < int64_t{bound};
}

// A null column gives an empty value instead of an error; this is how Find answers when nothing
// matches.
core::GenericValue columnValue(const com::ComPtr<IGanttChartDataColumn>& column) {
  com::ComPtr<core::IValue> value = column ? column.as<core::IValue>() : nullptr;
  return value ? core::GenericValue(core::Value(value)) : core::GenericValue();
}

using Columns = std::vector<com::ComPtr<IGanttChartDataColumn>>;

// All four names are refused whatever the language and the case, so "TEXT" cannot be a Russian
// name either.
bool isReservedName(std::u16string_view name) {
  const tql::WString upper = core::to_upper(name);
  for (std::u16string_view reserved : kReservedNames)
    if (upper.view() == core::to_upper(reserved).view()) return true;
  return false;
}

// Works on a plain list and not on the collection, so that load can test a column against those
// read so far, before they belong to the collection. The comparison ignores case, and the first
// match wins.
int32_t positionOfName(const Columns& columns, std::u16string_view name, int32_t language) {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (core::compare_nocase(columns[i]->getName(language).view(), name) == 0)
      return static_cast<int32_t>(i);
  return -1;
}

int32_t positionOfId(const Columns& columns, uint64_t id) {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i]->getId() == id) return static_cast<int32_t>(i);
  return -1;
}

/// A name a new column may take in language beside columns: a valid script name, no built-in
/// column's and none of theirs in that language.
bool isNameFree(const Columns& columns, std::u16string_view name, int32_t language) {
  return !name.empty() && core::is_valid_name(name) && !isReservedName(name) &&
         positionOfName(columns, name, language) == -1;
}

/// A column read from a stream keeps the collection's rule as insert does: names that insert
/// would take in both languages and an id of its own (the null id names no column). A list
/// that breaks it was never written by this collection, and its XML form would not read back.
bool fitsAmong(const Columns& columns, IGanttChartDataColumn& column) {
  // columns holds only the entries read earlier, so a repeat is caught at its second appearance:
  // with ids 4, 7, 4 the third column is refused.
  const uint64_t id = column.getId();
  return id != kNullColumnId && positionOfId(columns, id) == -1 &&
         isNameFree(columns, column.getName(0).view(), 0) &&
         isNameFree(columns, column.getName(1).view(), 1);
}

}  // namespace

// Scripts may hold columns longer than the collection lives; without an owner such a column
// reports itself as not attached and no longer reaches for the chart.
GanttChartDataColumnsObject::~GanttChartDataColumnsObject() {
  for (const auto& column : m_columns) column->detach();
}

// The columns keep their own owner pointer, so it has to change together with the collection's.
void GanttChartDataColumnsObject::setOwner(GanttDataOwner* owner) {
  m_owner = owner;
  for (const auto& column : m_columns) column->setOwner(owner);
}

void GanttChartDataColumnsObject::assign(IGanttChartDataColumns* other) {
  // Everything is checked before clear, so a refused call leaves the list as it was. Assigning the
  // collection to itself must stop here, since clear would empty the source before it is read.
  if (!other || other == static_cast<IGanttChartDataColumns*>(this) || !isAttached() ||
      !other->isAttached())
    return;
  clear();
  const uint32_t n = other->count();
  for (uint32_t i = 0; i < n; ++i) {
    com::ComPtr<IGanttChartDataColumn> column = other->getAt(i);
    // Makes a new column for each source column, because a column has a single owner and cannot be
    // in two charts. The id is kept, so that whatever refers to a column by id fits the copy too.
    append(column->getName(0).view(), column->getName(1).view(), column->getValueType(),
           column->getTitle(), column->getId());
  }
}

com::ComPtr<IGanttChartDataColumn> GanttChartDataColumnsObject::append(
    std::u16string_view name0, std::u16string_view name1, const core::TypeDomainPattern& type,
    const core::LocalWString& title, uint64_t id) {
  return insert(static_cast<uint32_t>(m_columns.size()), name0, name1, type, title, id);
}

// Puts a new column at position, where the current size means the end. A null id asks for an
// automatic one. All refusals (detached, position too large, name not free, id in use, no object
// made) return null and leave the list and the id counter unchanged.
com::ComPtr<IGanttChartDataColumn> GanttChartDataColumnsObject::insert(
    uint32_t position, std::u16string_view name0, std::u16string_view name1,
    const core::TypeDomainPattern& type, const core::LocalWString& title, uint64_t id) {
  if (!isAttached() || position > m_columns.size()) return nullptr;
  if (!isNameFree(m_columns, name0, 0) || !isNameFree(m_columns, name1, 1)) return nullptr;
  // The search runs on a local copy, and m_nextId takes the result only after the column is in the
  // list. If the counter stands at 5 and ids 5 and 6 are in use, the new column gets 7.
  uint64_t nextId = m_nextId;
  if (id == kNullColumnId) {
    while (positionOfId(m_columns, nextId) != -1) ++nextId;
    id = nextId;
  } else if (positionOfId(m_columns, id) != -1) {
    return nullptr;
  }
  com::ComPtr<IGanttChartDataColumn> column =
      createProcessObject<IGanttChartDataColumn>(ids::kCLSID_GanttChartDataColumn);
  if (!column) return nullptr;
  column->setOwner(m_owner);
  column->setId(id);
  column->setName(name0, 0);
  column->setName(name1, 1);
  column->setTitle(title);
  column->setValueType(type);
  m_columns.insert(m_columns.begin() + position, column);
  // The counter stays on the id just given, and the next search steps past it while that column is
  // listed. A column with an id from the caller leaves the counter where it was; the search skips
  // that id when it comes to it.
  m_nextId = nextId;
  return column;
}

// Later columns move down by one position, so positions taken before the call no longer fit. The
// data cells are not touched here; the script method Delete drops them itself.
void GanttChartDataColumnsObject::removeAt(uint32_t position) {
  if (!isAttached() || position >= m_columns.size()) return;
  m_columns.erase(m_columns.begin() + position);
}

// An unknown id, or a detached collection, gives -1 and nothing happens.
void GanttChartDataColumnsObject::removeById(uint64_t id) {
  const int32_t position = indexOfId(id);
  if (position >= 0) removeAt(static_cast<uint32_t>(position));
}

void GanttChartDataColumnsObject::clear() {
  if (!isAttached()) return;
  for (const auto& column : m_columns) column->detach();
  m_columns.clear();
  // With the list empty, automatic ids can start over. Ids given before may therefore come back,
  // which is why the script method Clear drops the cells of the old columns first.
  m_nextId = kFirstAutomaticId;
}

// Exchanges the column with the one offset places away; the columns between them stay where they
// are. With A, B, C, move(0, 2) gives C, B, A. A target outside the list is ignored.
void GanttChartDataColumnsObject::move(uint32_t position, int32_t offset) {
  if (!isAttached() || position >= m_columns.size()) return;
  // Added in 64 bits, so that a negative offset stays negative next to the unsigned position and a
  // large sum cannot wrap back into the list.
  const int64_t target = int64_t{position} + offset;
  if (target < 0 || target >= static_cast<int64_t>(m_columns.size())) return;
  std::swap(m_columns[position], m_columns[static_cast<std::size_t>(target)]);
}

void GanttChartDataColumnsObject::moveById(uint64_t id, int32_t offset) {
  const int32_t position = indexOfId(id);
  if (position >= 0) move(static_cast<uint32_t>(position), offset);
}

// A detached collection counts as empty here; the script's getCount raises an error instead.
uint32_t GanttChartDataColumnsObject::count() {
  return isAttached() ? static_cast<uint32_t>(m_columns.size()) : 0;
}

com::ComPtr<IGanttChartDataColumn> GanttChartDataColumnsObject::getAt(uint32_t position) {
  return isAttached() && position < m_columns.size() ? m_columns[position] : nullptr;
}

com::ComPtr<IGanttChartDataColumn> GanttChartDataColumnsObject::getByName(std::u16string_view name,
                                                                          int32_t language) {
  const int32_t position = indexOfName(name, language);
  return position >= 0 ? getAt(static_cast<uint32_t>(position)) : nullptr;
}

com::ComPtr<IGanttChartDataColumn> GanttChartDataColumnsObject::getById(uint64_t id) {
  const int32_t position = indexOfId(id);
  return position >= 0 ? getAt(static_cast<uint32_t>(position)) : nullptr;
}

int32_t GanttChartDataColumnsObject::indexOfName(std::u16string_view name, int32_t language) {
  return isAttached() ? positionOfName(m_columns, name, language) : -1;
}

int32_t GanttChartDataColumnsObject::indexOfId(uint64_t id) {
  return isAttached() ? positionOfId(m_columns, id) : -1;
}

// Compares the objects themselves, not their ids, so a column of another chart with the same id is
// not found.
int32_t GanttChartDataColumnsObject::indexOf(IGanttChartDataColumn* column) {
  if (!isAttached() || !column) return -1;
  for (std::size_t i = 0; i < m_columns.size(); ++i)
    if (m_columns[i].get() == column) return static_cast<int32_t>(i);
  return -1;
}

uint64_t GanttChartDataColumnsObject::idAt(uint32_t position) {
  com::ComPtr<IGanttChartDataColumn> column = getAt(position);
  return column ? column->getId() : kNullColumnId;
}

// The null id can stand for "no such column" because insert replaces it with an automatic id and
// load refuses a column that carries it.
uint64_t GanttChartDataColumnsObject::idOfName(std::u16string_view name, int32_t language) {
  com::ComPtr<IGanttChartDataColumn> column = getByName(name, language);
  return column ? column->getId() : kNullColumnId;
}

uint64_t GanttChartDataColumnsObject::idOf(IGanttChartDataColumn* column) {
  const int32_t position = indexOf(column);
  return position >= 0 ? m_columns[static_cast<std::size_t>(position)]->getId() : kNullColumnId;
}

// Tests only for built-in and used names. Whether the text is a valid script name at all is
// checked by columnNameOf and isNameFree.
bool GanttChartDataColumnsObject::isNameAllowed(std::u16string_view name, int32_t language) {
  return isAttached() && !isReservedName(name) && !containsName(name, language);
}

// The columns stay in the list, but they and the collection lose the chart, whereas clear empties
// the list and keeps the owner.
void GanttChartDataColumnsObject::detachAll() {
  setOwner(nullptr);
  for (const auto& column : m_columns) column->detach();
}

int32_t GanttChartDataColumnsObject::getCount() {
  requireAliveEntry(isAttached());
  return static_cast<int32_t>(m_columns.size());
}

void GanttChartDataColumnsObject::getItem(core::GenericValue& value, uint32_t index) {
  requireAliveEntry(isAttached());
  if (index >= m_columns.size()) throwCollectionError(core::collect_error_bad_index());
  value = columnValue(m_columns[index]);
}

com::ComPtr<core::CollectionEnumerator> GanttChartDataColumnsObject::newEnumerator() {
  return GanttDataColumnsEnumerator::make(this);
}

// Columns are also readable as properties of the collection: the property number is the column's
// position and its name is the column's name in the given language.
const char16_t* GanttChartDataColumnsObject::getPropName(int32_t prop, int32_t language) {
  if (!isAttached() || prop < 0 || static_cast<std::size_t>(prop) >= m_columns.size())
    return nullptr;
  // The returned pointer points into m_propName, which keeps the text alive after the return. The
  // next successful call overwrites it, so a caller must copy a name it wants to keep.
  m_propName = m_columns[static_cast<std::size_t>(prop)]->getName(language);
  return m_propName.c_str();
}

// English names of all columns are searched before any Russian one: if the name is the Russian
// name of column 0 and the English name of column 2, the answer is 2.
int32_t GanttChartDataColumnsObject::findProp(std::u16string_view name) {
  const int32_t english = indexOfName(name, 0);
  return english != -1 ? english : indexOfName(name, 1);
}

bool GanttChartDataColumnsObject::getPropVal(int32_t prop, core::GenericValue& value) {
  requireAliveEntry(isAttached());
  if (prop < 0 || static_cast<std::size_t>(prop) >= m_columns.size())
    throwCollectionError(core::collect_error_bad_index());
  value = columnValue(m_columns[static_cast<std::size_t>(prop)]);
  return true;
}

// Uses m_owner without a test, so attachment must be checked beforehand, as call does. Without a
// ChartRuntime the first condition is passed over and only the owner's is tested.
void GanttChartDataColumnsObject::requireChangeAllowed() {
  ChartRuntime* service = getChartRuntime();
  if (service && service->getFlag()) throwChartError("IDS_CHART_PROPERTYNOTAVAILABLEONCLIENT");
  if (m_owner->isLogFormProperty())
    throwChartError("IDS_GANTTCHARTDT_ERROR_METHODUNAVAILABLEFORLOGFORMPROPERTY");
}

// Turns a position, a name (when acceptName is set) or a column object into an id. A suitable
// argument that matches no column gives the null id, which the callers turn into an index error;
// an argument of an unsuitable kind raises a type mismatch.
uint64_t GanttChartDataColumnsObject::columnIdOfArgument(const core::GenericValue* argument,
                                                         bool acceptName) {
  if (argument && argument->isNumeric()) {
    const core::Numeric number = argument->getNumeric();
    return isPositionBelow(number, count(), false) ? idAt(static_cast<uint32_t>(number.toInt64()))
                                                   : kNullColumnId;
  }
  if (acceptName && argument && argument->isString()) {
    const tql::WString name = argument->getString();
    const uint64_t english = idOfName(name.view(), 0);
    return english != kNullColumnId ? english : idOfName(name.view(), 1);
  }
  // A string also arrives here when names are not accepted, and then fails as a type mismatch.
  com::ComPtr<IGanttChartDataColumn> column =
      argument && argument->isObject() ? argument->queryObject<IGanttChartDataColumn>() : nullptr;
  if (!column) throw core::parameter_type_mismatch(0);
  // A column that is not in this list, such as a deleted one or one of another chart, gives the
  // null id.
  return idOf(column.get());
}

// The cells are kept with the chart's values and not with the columns, so the owner has to remove
// them.
void GanttChartDataColumnsObject::dropCells(uint64_t id) { m_owner->removeDataCells(id); }

// Returns false for an unknown method number. The answer is built in a local value and handed over
// at the end, so an error on the way leaves result untouched; result may be null when the caller
// wants no answer.
bool GanttChartDataColumnsObject::call(int32_t method, core::GenericValue* result,
                                       const std::vector<core::GenericValue*>& params) {
  requireAliveEntry(isAttached());
  if (method < kCount || method > kFind) return false;
  // Comes before the arguments are read, so a forbidden change is reported as such even when its
  // arguments are wrong too.
  if (method >= kAdd && method <= kMove) requireChangeAllowed();
  core::GenericValue answer;
  switch (method) {
    case kCount:
      answer = core::GenericValue(core::Value(core::Numeric(static_cast<int64_t>(count()))));
      break;
    case kIndexOf: {
      const core::GenericValue* argument = argumentAt(params, 0);
      com::ComPtr<IGanttChartDataColumn> column =
          argument ? argument->queryObject<IGanttChartDataColumn>() : nullptr;
      if (!column) throw core::parameter_type_mismatch(0);
      answer = core::GenericValue(core::Value(core::Numeric(indexOf(column.get()))));
      break;
    }
    case kAdd:
    case kInsert: {
      // Insert has the position in front, which shifts the rest by one: name, type and title are
      // arguments 0, 1, 2 for Add and 1, 2, 3 for Insert. The parameter numbers in the errors
      // shift with them.
      const std::size_t first = method == kInsert ? 1 : 0;
      uint32_t position = count();
      if (method == kInsert) {
        const core::Numeric number = numberOf(argumentAt(params, 0), 0);
        if (!isPositionBelow(number, count(), true))
          throwCollectionError(core::collect_error_bad_index());
        position = static_cast<uint32_t>(number.toInt64());
      }
      const int32_t p = static_cast<int32_t>(first);
      const tql::WString name = columnNameOf(*this, argumentAt(params, first), p);
      const core::TypeDomainPattern type = valueTypeOf(argumentAt(params, first + 1), p + 1);
      const core::LocalWString title = titleOf(*m_owner, argumentAt(params, first + 2), p + 2);
      // The script's single name serves for both languages, and the null id asks insert for an
      // automatic one.
      answer = columnValue(insert(position, name.view(), name.view(), type, title, kNullColumnId));
      break;
    }
    case kDelete: {
      const uint64_t id = columnIdOfArgument(argumentAt(params, 0), true);
      if (id == kNullColumnId) throwCollectionError(core::collect_error_bad_index());
      // The id may be given to a later column, which would then take over any cells still kept
      // under it.
      dropCells(id);
      removeById(id);
      break;
    }
    case kClear:
      // Must run before clear, which empties the list that the ids are read from.
      for (const auto& column : m_columns) dropCells(column->getId());
      clear();
      break;
    case kMove: {
      // A name is not accepted here, only a position or a column object.
      const uint64_t id = columnIdOfArgument(argumentAt(params, 0), false);
      if (id == kNullColumnId) throwCollectionError(core::collect_error_bad_index());
      // The offset's whole part, held to a range that no column list reaches, so that adding it
      // to the position cannot overflow; every such offset lands outside the list.
      constexpr int64_t kOffsetBound = int64_t{1} << 40;
      const int64_t offset =
          std::clamp(numberOf(argumentAt(params, 1), 1).toInt64(), -kOffsetBound, kOffsetBound);
      const int64_t target = int64_t{indexOfId(id)} + offset;
      // Passing this test also means that the offset is smaller in size than the column count, so
      // the narrowing in the next call loses nothing. With three columns and position 1, offsets
      // -1 to 1 pass and 2 raises the error.
      if (target < 0 || target >= int64_t{count()})
        throwCollectionError(core::collect_error_bad_offset());
      moveById(id, static_cast<int32_t>(offset));
      break;
    }
    case kGet: {
      const core::Numeric number = numberOf(argumentAt(params, 0), 0);
      if (!isPositionBelow(number, count(), false))
        throwCollectionError(core::collect_error_bad_index());
      answer = columnValue(getAt(static_cast<uint32_t>(number.toInt64())));
      break;
    }
    case kFind: {
      const core::GenericValue* argument = argumentAt(params, 0);
      if (!argument || !argument->isString()) throw core::parameter_type_mismatch(0);
      const tql::WString name = argument->getString();
      uint64_t id = idOfName(name.view(), 0);
      if (id == kNullColumnId) id = idOfName(name.view(), 1);
      // When neither language knows the name, id is null, getById finds nothing and the script
      // gets an empty value, not an error.
      answer = columnValue(getById(id));
      break;
    }
    default:
      return false;
  }
  if (result) *result = std::move(answer);
  return true;
}

HRESULT GanttChartDataColumnsObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_GanttChartDataColumns);
}

HRESULT GanttChartDataColumnsObject::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.put(static_cast<uint32_t>(m_columns.size()));
    for (const auto& column : m_columns) {
      com::ComPtr<core::PersistentObject> form = column.as<core::PersistentObject>();
      // Each column writes its own list into the same storage, between the count and the sample
      // flag, and load depends on that order. The id counter is not stored.
      if (!form || FAILED(form->save(storage))) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
    }
    stream.put(m_sampleData);
  });
}

HRESULT GanttChartDataColumnsObject::load(core::IInPersistenceStorage* storage) {
  struct Staged {
    Columns columns;
    bool sampleData = false;
  };
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t) {
        Staged staged;
        const uint32_t n = stream.getUInt();
        // Checked before memory is reserved, so that a damaged count cannot ask for a huge list:
        // with 10 bytes left, at most 5 columns are believed.
        if (n > stream.remaining() / kMinColumnBytes)
          throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
        staged.columns.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
          com::ComPtr<IGanttChartDataColumn> column =
              createProcessObject<IGanttChartDataColumn>(ids::kCLSID_GanttChartDataColumn);
          com::ComPtr<core::PersistentObject> form =
              column ? column.as<core::PersistentObject>() : nullptr;
          // A single column that cannot be made, read or fitted in rejects the whole list; the
          // current columns are still in place at this point.
          if (!form || FAILED(form->load(storage)) || !fitsAmong(staged.columns, *column))
            throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
          staged.columns.push_back(std::move(column));
        }
        staged.sampleData = stream.getBool();
        return staged;
      },
      [&](Staged&& staged) {
        // The old columns may still be held by scripts and must lose their owner before the list
        // lets go of them.
        for (const auto& column : m_columns) column->detach();
        m_columns = std::move(staged.columns);
        // Starting low is enough, because insert steps over every id that the loaded columns use.
        m_nextId = kFirstAutomaticId;
        // The owner is not stored with a column. If the collection has none yet, a later setOwner
        // passes it on.
        for (const auto& column : m_columns) column->setOwner(m_owner);
        m_sampleData = staged.sampleData;
      });
}

void GanttChartDataColumnsObject::copyLanguageText(std::u16string_view targetCode,
                                                   std::u16string_view sourceCode) {
  // Each column copies its own title text; one that does not offer LanguageStrings is passed over.
  for (const auto& column : m_columns)
    if (com::ComPtr<LanguageStrings> strings = column.as<LanguageStrings>())
      strings->copyLanguageText(targetCode, sourceCode);
}

HRESULT createGanttChartDataColumnsInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartDataColumnsObject, com::Aggregation::Supported>::create(outer, iid,
                                                                                        out);
}

// Gives a walk over the columns the same script value as Get, but a position past the end yields
// an empty value instead of an error.
core::GenericValue GanttDataColumnsWalk::at(IGanttChartDataColumns& columns, uint32_t position) {
  return columnValue(columns.getAt(position));
}

}  // namespace chart
