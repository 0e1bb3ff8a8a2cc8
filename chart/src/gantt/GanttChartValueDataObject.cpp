/*
 * Stores the cells of one Gantt value in two maps, names to numeric keys and keys to typed values,
 * and looks columns up through the owner's chart. Reads and writes by position or id are first
 * turned into the column's language-0 name and then share one path through findColumn and cellOf.
 * A read on that path creates a missing cell, while storedCellById and the presence and default
 * checks do not. The script entry points check positions against the chart's own columns before
 * taking the same path, and saving and loading carry both maps whole.
 */
#include "gantt/GanttChartValueDataObject.h"

#include <utility>

#include "gantt/GanttDataInterfaces.h"
#include "gantt/GanttDataTableWalks.h"
#include "gantt/GanttScriptSupport.h"
#include "module/ChartException.h"
#include "module/ChartRuntime.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/Terms.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

/// The smallest stream items of a cell (key and value list) and of a name (string and key), so
/// that counts can be checked against what is left.
constexpr std::size_t kMinCellBytes = 4;
constexpr std::size_t kMinNameBytes = 4;

std::u16string keyOf(const tql::WString& name) { return std::u16string(name.view()); }

[[noreturn]] void throwBadIndex() {
  throw makeChartException(core::collect_error_bad_index(),
                           core::Exception::categoryOf(kChartErrorCategory));
}

/// The text a data-table cell shows: a string as it is, a number, date or Boolean in its default
/// presentation (numeric columns are aligned as numbers, so they must have a text), an object its
/// own presentation, nothing for an empty cell.
tql::WString textOf(const core::GenericValue& value) { return core::format(value, tql::WString()); }

}  // namespace

// The chain is followed on each call and nothing is cached, so a new owner or a switched sample
// flag takes effect at the next access.
IGanttChartDataColumns* GanttChartValueDataObject::columns() {
  GanttDataOwner* chart = m_owner ? m_owner->getChart() : nullptr;
  return chart ? chart->getDataColumns(m_usesSampleColumns) : nullptr;
}

com::ComPtr<IGanttChartDataColumn> GanttChartValueDataObject::findColumn(std::u16string_view name,
                                                                         int32_t language) {
  IGanttChartDataColumns* collection = columns();
  if (!collection || (language != 0 && language != 1)) return nullptr;
  return collection->getByName(name, language);
}

// A hit on the language-0 name is enough; the language-1 name matters only when a cell has to be
// made. The returned pointer leads into m_cells, and a std::map keeps element addresses through
// later insertions, so it holds until that cell is erased or the map is cleared or replaced.
core::TypedValue* GanttChartValueDataObject::cellOf(IGanttChartDataColumn& column) {
  IGanttChartDataColumns* collection = columns();
  if (!collection) return nullptr;
  const tql::WString name0 = column.getName(0);
  auto entry = m_names.find(keyOf(name0));
  if (entry == m_names.end()) {
    const tql::WString name1 = column.getName(1);
    // Both names must be known before anything is stored, so a column foreign to the collection
    // leaves the maps and the key counter untouched.
    if (!collection->containsName(name0.view(), 0) || !collection->containsName(name1.view(), 1))
      return nullptr;
    com::ComPtr<IGanttChartDataColumn> typed = collection->getByName(name0.view(), 0);
    const uint32_t key = m_nextKey;
    m_cells.insert_or_assign(key, core::TypedValue(core::TypeDomain(typed->getValueType())));
    // Both names lead to one key. In an empty new store the first column gets key 1 under both
    // names and m_nextKey becomes 2. An entry the language-1 name already had is redirected to the
    // new key.
    m_names[keyOf(name0)] = key;
    m_names[keyOf(name1)] = key;
    ++m_nextKey;
    entry = m_names.find(keyOf(name0));
  }
  // Indexing instead of find means that a name whose key has no cell, which a loaded stream can
  // contain, gets a default-constructed cell here.
  return &m_cells[entry->second];
}

// Key 0 stands for "nothing found"; numbering in a new or cleared store starts at 1. If both names
// lead to key 3, the first pass remembers 3, the second only drops its name, and cell 3 is erased
// last. If the names lead to different keys, the cell of the language-0 name is the one erased.
void GanttChartValueDataObject::removeCellOf(IGanttChartDataColumn& column) {
  uint32_t key = 0;
  for (int32_t language : {0, 1}) {
    auto entry = m_names.find(keyOf(column.getName(language)));
    if (entry == m_names.end()) continue;
    if (key == 0) key = entry->second;
    m_names.erase(entry);
  }
  if (key != 0) m_cells.erase(key);
}

// The name is looked up as the caller spelled it, not as the column reports it, and the map
// distinguishes case. A missing entry or cell answers false, so true means that a cell exists and
// holds the default.
bool GanttChartValueDataObject::isColumnCellDefault(IGanttChartDataColumn& column,
                                                    std::u16string_view name) {
  auto entry = m_names.find(std::u16string(name));
  if (entry == m_names.end()) return false;
  auto cell = m_cells.find(entry->second);
  return cell != m_cells.end() && holdsColumnDefault(column, cell->second);
}

bool GanttChartValueDataObject::holdsColumnDefault(IGanttChartDataColumn& column,
                                                   const core::GenericValue& value) {
  return value.equals(core::TypedValue(core::TypeDomain(column.getValueType())));
}

// Reads without creating anything. out is written only when the stored value differs from the
// column's default, so a cell that merely came into being through a read is reported like a
// missing one.
bool GanttChartValueDataObject::storedCellById(uint64_t id, core::GenericValue& out) {
  IGanttChartDataColumns* collection = columns();
  com::ComPtr<IGanttChartDataColumn> column = collection ? collection->getById(id) : nullptr;
  if (!column) return false;
  // A read goes by the language-0 name alone: without an entry there it makes a fresh default
  // cell, whatever the language-1 name still holds (a renamed column, a stored store).
  auto entry = m_names.find(keyOf(column->getName(0)));
  if (entry == m_names.end()) return false;
  // A known key without its cell reads as a default-constructed cell.
  auto cell = m_cells.find(entry->second);
  const core::TypedValue held = cell != m_cells.end() ? cell->second : core::TypedValue();
  if (holdsColumnDefault(*column, held)) return false;
  out = held;
  return true;
}

tql::WString GanttChartValueDataObject::nameAt(uint32_t index) {
  IGanttChartDataColumns* collection = columns();
  com::ComPtr<IGanttChartDataColumn> column = collection ? collection->getAt(index) : nullptr;
  return column ? column->getName(0) : tql::WString();
}

tql::WString GanttChartValueDataObject::nameOfId(uint64_t id) {
  IGanttChartDataColumns* collection = columns();
  com::ComPtr<IGanttChartDataColumn> column = collection ? collection->getById(id) : nullptr;
  return column ? column->getName(0) : tql::WString();
}

// Copies by column name, because the two stores number their cells independently. If either side
// is unbound, the present cells stay; otherwise they are dropped first, and columns the target
// does not know under both names are skipped. getCell makes missing cells in the source, so
// copying can add default cells there too.
void GanttChartValueDataObject::assign(IGanttChartValueData* other) {
  // The self check matters because clear would otherwise empty the source before it is read.
  if (!other || other == static_cast<IGanttChartValueData*>(this) || !isAttached() ||
      !other->isAttached())
    return;
  GanttDataOwner* otherChart = other->getOwner()->getChart();
  IGanttChartDataColumns* source = otherChart->getDataColumns(other->usesSampleColumns());
  IGanttChartDataColumns* target = columns();
  clear();
  const uint32_t n = source->count();
  for (uint32_t i = 0; i < n; ++i) {
    com::ComPtr<IGanttChartDataColumn> column = source->getAt(i);
    const tql::WString name0 = column->getName(0);
    if (!target->containsName(name0.view(), 0) ||
        !target->containsName(column->getName(1).view(), 1))
      continue;
    core::TypedValue cell;
    if (other->getCell(name0.view(), 0, cell)) setCell(name0.view(), 0, cell);
  }
}

// A missing cell is made and handed out with its type's default. False therefore means that no
// column was found or that the collection does not know both its names, and out is then left
// alone.
bool GanttChartValueDataObject::getCell(std::u16string_view name, int32_t language,
                                        core::GenericValue& out) {
  com::ComPtr<IGanttChartDataColumn> column = findColumn(name, language);
  core::TypedValue* cell = column ? cellOf(*column) : nullptr;
  if (!cell) return false;
  out = *cell;
  return true;
}

bool GanttChartValueDataObject::getCellByIndex(uint32_t index, core::GenericValue& out) {
  return getCell(nameAt(index).view(), 0, out);
}

bool GanttChartValueDataObject::getCellById(uint64_t id, core::GenericValue& out) {
  return getCell(nameOfId(id).view(), 0, out);
}

void GanttChartValueDataObject::getCellText(tql::WString& out, std::u16string_view name,
                                            int32_t language) {
  core::GenericValue value;
  out = getCell(name, language, value) ? textOf(value) : tql::WString();
}

void GanttChartValueDataObject::getCellTextByIndex(tql::WString& out, uint32_t index) {
  getCellText(out, nameAt(index).view(), 0);
}

void GanttChartValueDataObject::getCellTextById(tql::WString& out, uint64_t id) {
  getCellText(out, nameOfId(id).view(), 0);
}

// cellOf makes a missing cell before the value is assigned, so a first write also goes into a cell
// typed for its column.
bool GanttChartValueDataObject::setCell(std::u16string_view name, int32_t language,
                                        const core::GenericValue& value) {
  com::ComPtr<IGanttChartDataColumn> column = findColumn(name, language);
  core::TypedValue* cell = column ? cellOf(*column) : nullptr;
  if (!cell) return false;
  cell->assign(value);
  return true;
}

bool GanttChartValueDataObject::setCellByIndex(uint32_t index, const core::GenericValue& value) {
  return setCell(nameAt(index).view(), 0, value);
}

bool GanttChartValueDataObject::setCellById(uint64_t id, const core::GenericValue& value) {
  return setCell(nameOfId(id).view(), 0, value);
}

// An unknown column is ignored. Entries whose column has left the collection cannot be removed
// this way and stay until the store is cleared or replaced.
void GanttChartValueDataObject::removeCell(std::u16string_view name, int32_t language) {
  if (com::ComPtr<IGanttChartDataColumn> column = findColumn(name, language)) removeCellOf(*column);
}

void GanttChartValueDataObject::removeCellByIndex(uint32_t index) {
  removeCell(nameAt(index).view(), 0);
}
void GanttChartValueDataObject::removeCellById(uint64_t id) { removeCell(nameOfId(id).view(), 0); }

// Numbering can restart at 1 because both maps are emptied together; if a cell were left behind, a
// new one could take over its key.
void GanttChartValueDataObject::clear() {
  m_cells.clear();
  m_names.clear();
  m_nextKey = 1;
}

// Either stored name counts, so a column renamed in one language still has its cell here, whereas
// storedCellById insists on the language-0 name.
bool GanttChartValueDataObject::hasCell(std::u16string_view name, int32_t language) {
  com::ComPtr<IGanttChartDataColumn> column = findColumn(name, language);
  if (!column) return false;
  return m_names.count(keyOf(column->getName(0))) != 0 ||
         m_names.count(keyOf(column->getName(1))) != 0;
}

bool GanttChartValueDataObject::hasCellByIndex(uint32_t index) {
  return hasCell(nameAt(index).view(), 0);
}
bool GanttChartValueDataObject::hasCellById(uint64_t id) { return hasCell(nameOfId(id).view(), 0); }

bool GanttChartValueDataObject::isCellDefault(std::u16string_view name, int32_t language) {
  com::ComPtr<IGanttChartDataColumn> column = findColumn(name, language);
  return column && isColumnCellDefault(*column, name);
}

bool GanttChartValueDataObject::isCellDefaultByIndex(uint32_t index) {
  return isCellDefault(nameAt(index).view(), 0);
}
bool GanttChartValueDataObject::isCellDefaultById(uint64_t id) {
  return isCellDefault(nameOfId(id).view(), 0);
}

// The script face works on the chart's own columns and reaches each cell by the column's
// language-0 name.

IGanttChartDataColumns& GanttChartValueDataObject::scriptColumns() {
  GanttDataOwner* chart = m_owner ? m_owner->getChart() : nullptr;
  // Passing false picks the chart's own columns whatever m_usesSampleColumns says, while the cell
  // access that follows goes by the collection in use.
  IGanttChartDataColumns* collection = chart ? chart->getDataColumns(false) : nullptr;
  requireAliveEntry(collection != nullptr);
  return *collection;
}

// The position is 64 bits wide so that its range is checked before narrowing: 4294967296 would
// otherwise become position 0, and -1 would become 4294967295.
com::ComPtr<IGanttChartDataColumn> GanttChartValueDataObject::scriptColumnAt(
    IGanttChartDataColumns& collection, int64_t position) {
  com::ComPtr<IGanttChartDataColumn> column =
      position >= 0 && position <= UINT32_MAX ? collection.getAt(static_cast<uint32_t>(position))
                                              : nullptr;
  if (!column) throwBadIndex();
  return column;
}

// Only a runtime object whose flag is set blocks the write; if there is none, writing goes on.
void GanttChartValueDataObject::requireWritable() {
  ChartRuntime* service = getChartRuntime();
  if (service && service->getFlag()) throwChartError("IDS_CHART_PROPERTYNOTAVAILABLEONCLIENT");
}

int32_t GanttChartValueDataObject::getNProps() {
  if (!m_owner) return 0;
  return static_cast<int32_t>(scriptColumns().count());
}

const char16_t* GanttChartValueDataObject::getPropName(int32_t prop, int32_t language) {
  if (!m_owner) return nullptr;
  // The returned pointer refers to m_propName, which the next call overwrites, so a caller must
  // copy a name it wants to keep.
  m_propName = scriptColumnAt(scriptColumns(), prop)->getName(language);
  return m_propName.c_str();
}

int32_t GanttChartValueDataObject::findProp(std::u16string_view name) {
  if (!m_owner) return -1;
  IGanttChartDataColumns& collection = scriptColumns();
  // Language 0 wins when the name fits different columns in the two languages; -1 means that
  // neither has it.
  const int32_t english = collection.indexOfName(name, 0);
  return english != -1 ? english : collection.indexOfName(name, 1);
}

// Once the position is valid the answer is true, even if getCell fails; value then keeps its
// former content.
bool GanttChartValueDataObject::getPropVal(int32_t prop, core::GenericValue& value) {
  com::ComPtr<IGanttChartDataColumn> column = scriptColumnAt(scriptColumns(), prop);
  getCell(column->getName(0).view(), 0, value);
  return true;
}

bool GanttChartValueDataObject::setPropVal(int32_t prop, const core::GenericValue& value) {
  IGanttChartDataColumns& collection = scriptColumns();
  // The order decides which error a script sees: unbound first, then the write ban, then the bad
  // position.
  requireWritable();
  com::ComPtr<IGanttChartDataColumn> column = scriptColumnAt(collection, prop);
  setCell(column->getName(0).view(), 0, value);
  return true;
}

bool GanttChartValueDataObject::call(int32_t method, core::GenericValue* result,
                                     const std::vector<core::GenericValue*>& params) {
  IGanttChartDataColumns& collection = scriptColumns();
  if (method != kGet && method != kSet) return false;
  if (method == kSet) requireWritable();
  core::Numeric index;
  // An absent argument can show up as a short list or as a null entry, and both are treated like
  // an index that is not numeric.
  if (params.empty() || !params[0] || !tryNumericOf(*params[0], index))
    throw core::parameter_type_mismatch(0);
  com::ComPtr<IGanttChartDataColumn> column = scriptColumnAt(collection, index.toInt64());
  const tql::WString name = column->getName(0);
  if (method == kGet) {
    // Without a result slot only the index is checked; the cell is neither read nor made.
    if (result) getCell(name.view(), 0, *result);
  } else {
    // A missing or null second argument assigns an empty value; it does not remove the cell.
    setCell(name.view(), 0, params.size() > 1 && params[1] ? *params[1] : core::GenericValue());
  }
  return true;
}

int32_t GanttChartValueDataObject::getCount() {
  return static_cast<int32_t>(scriptColumns().count());
}

void GanttChartValueDataObject::getItem(core::GenericValue& value, uint32_t index) {
  com::ComPtr<IGanttChartDataColumn> column = scriptColumnAt(scriptColumns(), index);
  // Emptied first, so that a failed getCell leaves an empty value instead of the caller's old one.
  value = core::GenericValue();
  getCell(column->getName(0).view(), 0, value);
}

void GanttChartValueDataObject::setItem(uint32_t index, const core::GenericValue& value) {
  IGanttChartDataColumns& collection = scriptColumns();
  requireWritable();
  setCell(scriptColumnAt(collection, index)->getName(0).view(), 0, value);
}

com::ComPtr<core::CollectionEnumerator> GanttChartValueDataObject::newEnumerator() {
  return GanttValueDataEnumerator::make(this);
}

HRESULT GanttChartValueDataObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_GanttChartValueData);
}

// load reads the items back in exactly this order, so a change of order or width has to be made on
// both sides. Both maps are sorted, so the same contents are written in the same sequence.
HRESULT GanttChartValueDataObject::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.put(m_nextKey);
    stream.put(static_cast<uint32_t>(m_cells.size()));
    for (const auto& [key, cell] : m_cells) {
      stream.put(key);
      cell.serialize(*storage);
    }
    stream.put(static_cast<uint32_t>(m_names.size()));
    for (const auto& [name, key] : m_names) {
      stream.put(std::u16string_view(name));
      stream.put(key);
    }
    stream.put(m_usesSampleColumns);
  });
}

// The first callback fills a local Staged and the second moves it into the members, so an
// exception during reading leaves them as they were. The owner is not part of the form and stays.
HRESULT GanttChartValueDataObject::load(core::IInPersistenceStorage* storage) {
  struct Staged {
    uint32_t nextKey = 1;
    std::map<uint32_t, core::TypedValue> cells;
    std::map<std::u16string, uint32_t> names;
    bool usesSampleColumns = false;
  };
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t) {
        Staged staged;
        staged.nextKey = stream.getUInt();
        const uint32_t cells = stream.getUInt();
        // The count is bounded before the loop: with 40 bytes left at most 10 cells can follow, so
        // 11 is rejected at once. Dividing the remainder, not multiplying the count, rules out
        // overflow.
        if (cells > stream.remaining() / kMinCellBytes)
          throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
        for (uint32_t i = 0; i < cells; ++i) {
          const uint32_t key = stream.getUInt();
          core::TypedValue cell;
          core::GenericValue::deserialize(*storage, cell);
          staged.cells.insert_or_assign(key, std::move(cell));
        }
        const uint32_t names = stream.getUInt();
        if (names > stream.remaining() / kMinNameBytes)
          throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
        for (uint32_t i = 0; i < names; ++i) {
          // The name is read in its own statement because C++ does not fix the order in which
          // function arguments are evaluated; with both reads inside the call, the key could be
          // taken first.
          std::u16string name(stream.getWString().view());
          staged.names.insert_or_assign(std::move(name), stream.getUInt());
        }
        staged.usesSampleColumns = stream.getBool();
        return staged;
      },
      [&](Staged&& staged) {
        // The counter is taken over as stored, not derived from the keys, so keys freed before
        // saving are not handed out again after loading.
        m_nextKey = staged.nextKey;
        m_cells = std::move(staged.cells);
        m_names = std::move(staged.names);
        m_usesSampleColumns = staged.usesSampleColumns;
      });
}

HRESULT createGanttChartValueDataInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartValueDataObject, com::Aggregation::Supported>::create(outer, iid,
                                                                                      out);
}

core::TypedValue makeDefaultStringCellValue() {
  tql::WString text(u"<");
  text += loadChartString("IDS_GANTTCHARTDTVALUEDATA_DEFAULTSTRINGCELLVALUE");
  text += u">";
  core::TypedValue value;
  value.assign(text);
  return value;
}

// A broken chain counts as 0 positions, which keeps a loop from reaching at, where the same chain
// is followed unchecked.
uint32_t GanttValueDataWalk::count(IGanttChartValueData& data) {
  IGanttChartValue* owner = data.getOwner();
  GanttDataOwner* chart = owner ? owner->getChart() : nullptr;
  IGanttChartDataColumns* columns = chart ? chart->getDataColumns(false) : nullptr;
  return columns ? columns->count() : 0;
}

// Needs a bound data object and a position below count. A null id or a failed read gives an empty
// value, and a successful read may make the cell, as with getCell.
core::GenericValue GanttValueDataWalk::at(IGanttChartValueData& data, uint32_t position) {
  core::GenericValue value;
  IGanttChartDataColumns* columns = data.getOwner()->getChart()->getDataColumns(false);
  const uint64_t id = columns->idAt(position);
  if (id != kNullColumnId) data.getCellById(id, value);
  return value;
}

}  // namespace chart
