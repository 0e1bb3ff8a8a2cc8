/*
 * Presents the rows of a Gantt chart as a tree to a table control that handles them as opaque
 * IUnknown objects. Each call turns a row into its 64-bit value key, works on keys against the
 * chart's active stores, and wraps a resulting key in a row object again. Key 0 stands for the
 * invisible root on the way in and for "no such row" on the way out. The source and its live rows
 * point at each other without counting, so the destructor of each tells the other.
 */
#include "gantt/GanttDataTableSource.h"

#include <algorithm>

#include "chartobject/ChartItemInterfaces.h"
#include "gantt/GanttValueDataInterfaces.h"
#include "gantt/IGanttChart.h"
#include "module/ProcessServices.h"
#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

enum Direction : int32_t {
  kParent = 0,
  kFirstChild = 1,
  kLastChild = 2,
  kPrevious = 3,
  kNext = 4,
  kItself = 5
};

// The high half of a key is the point id and the low half the series id: 0x0000000500000002 is
// point 5, series 2.
uint32_t pointOf(uint64_t key) { return static_cast<uint32_t>(key >> 32); }

}  // namespace

// m_rows holds plain pointers, so a dying row must take its entry out or rowOf would hand out a
// dead object.
GanttDataTableRow::~GanttDataTableRow() {
  if (m_source) m_source->forgetRow(m_key);
}

GanttDataTableSource::GanttDataTableSource() : m_dataHostEvents(*this, ids::kIID_DataHostEvents) {}

GanttDataTableSource::~GanttDataTableSource() {
  // Rows held by a client can outlive the source; they must drop their pointer to it before their
  // own destructors run.
  for (auto& [key, row] : m_rows) row->forgetSource();
  m_dataHostEvents.releaseAll();
}

// An object that does not offer the row key interface yields 0, the same as no row.
uint64_t GanttDataTableSource::keyOf(IUnknown* row) {
  com::ComPtr<IGanttDataTableRowKey> key = com::queryInterface<IGanttDataTableRowKey>(row);
  return key ? key->getKey() : 0;
}

// While a row object for a key is alive the same object is returned, so clients can compare rows
// by identity.
com::ComPtr<IUnknown> GanttDataTableSource::rowOf(uint64_t key) {
  if (key == 0) return nullptr;
  auto found = m_rows.find(key);
  if (found != m_rows.end())
    return com::queryInterface<IUnknown>(static_cast<IGanttDataTableRowKey*>(found->second));
  com::ComPtr<IGanttDataTableRowKey> made =
      createProcessObject<IGanttDataTableRowKey>(ids::kCLSID_GanttDataTableRow);
  if (!made) return nullptr;
  // Made by its own class just now, so the object behind the interface is a row.
  auto* row = static_cast<GanttDataTableRow*>(made.get());
  row->bind(this, key);
  // Not counted: made keeps the row alive until the query below takes the caller's reference.
  m_rows[key] = row;
  return com::queryInterface<IUnknown>(made.get());
}

// The tree is built from points, but a point can have several rows, one per series. Child rows
// hang under the last row of their parent point: if point 5 shows series 1 and 2, only the row of
// series 2 has children. Both kParent and the child directions rely on this, so they have to
// change together.
uint64_t GanttDataTableSource::navigateKey(uint64_t key, int32_t direction) {
  if (!m_chart) return 0;
  IChartItemStore* points = m_chart->getActivePointStore();
  if (!points) return 0;
  const uint32_t point = pointOf(key);
  switch (direction) {
    case kParent: {
      if (key == 0) return 0;
      com::ComPtr<IChartItem> item = points->getItem(point);
      return item && item->getParentId() != 0 ? m_chart->lastValueKeyOfPoint(item->getParentId())
                                              : 0;
    }
    case kFirstChild:
    case kLastChild: {
      if (key == 0) {
        return direction == kFirstChild ? m_chart->nextValueKey(0)
                                        : m_chart->lastValueKeyOfPoint(points->getLastChildId(0));
      }
      // A row that is not the last of its point is a leaf, even when the point has children.
      if (m_chart->lastValueKeyOfPoint(point) != key) return 0;
      const uint32_t child =
          direction == kFirstChild ? points->getChildIdAt(point, 0) : points->getLastChildId(point);
      if (child == 0) return 0;
      return direction == kFirstChild ? m_chart->firstValueKeyOfPoint(child)
                                      : m_chart->lastValueKeyOfPoint(child);
    }
    case kPrevious:
      return key == 0 ? 0 : m_chart->previousSiblingValueKey(key);
    case kNext:
      return key == 0 ? 0 : m_chart->nextSiblingValueKey(key);
    // Works as the existence check for the other methods: it answers key itself while the row is
    // shown and 0 otherwise. Point and series must both exist, and a key without a value object
    // counts only when the chart shows empty values.
    case kItself: {
      if (key == 0) return 0;
      IChartItemStore* series = m_chart->getActiveSeriesStore();
      if (!points->getItem(point) || !series || !series->getItem(static_cast<uint32_t>(key)))
        return 0;
      return m_chart->getShowEmptyValues() || m_chart->getValue(key, true, false) ? key : 0;
    }
    default:
      return 0;
  }
}

// From a null row the two child directions reach the top-level rows; the other directions give
// null.
void GanttDataTableSource::navigate(com::ComPtr<IUnknown>& out, IUnknown* row, int32_t direction) {
  out = rowOf(navigateKey(row ? keyOf(row) : 0, direction));
}

tql::WString GanttDataTableSource::languageCode() {
  xmob::IXmobFactory* context = m_chart ? m_chart->getXmobFactory() : nullptr;
  return context ? context->languageCode() : tql::WString();
}

bool GanttDataTableSource::makeRowRecord(IUnknown* row, ListRowRecord& record) {
  const uint64_t key = keyOf(row);
  if (!m_chart || key == 0) return false;
  com::ComPtr<IChartItem> point = m_chart->getActivePointOfKey(key);
  if (!point) return false;
  const bool children = m_chart->rowHasChildRows(key);
  // The point's flags are shifted down by 16, so 0x00030001 is recorded as 3.
  record = ListRowRecord{com::ComPtr<IUnknown>(row), static_cast<int32_t>(point->getFlags() >> 16),
                         children, children};
  return true;
}

// Cells 0 and 1 are the built-in point and text columns; any other number is taken as a data
// column id. The point's cell needs no value object, so it can be read on an empty row, where the
// others answer false.
bool GanttDataTableSource::getCell(IUnknown* row, int32_t cell, core::GenericValue& value) {
  const uint64_t key = keyOf(row);
  if (!m_chart || key == 0) return false;
  const tql::WString language = languageCode();
  if (cell == 0) {
    com::ComPtr<IChartItem> point = m_chart->getActivePointOfKey(key);
    if (!point) return false;
    value = core::GenericValue(core::Value(point->getPresentation(language.view())));
    return true;
  }
  com::ComPtr<IGanttChartValue> object = m_chart->getValue(key, true, false);
  if (!object) return false;
  if (cell == 1) {
    value = core::GenericValue(core::Value(object->getText(language.view())));
    return true;
  }
  com::ComPtr<IGanttChartValueData> data = object->getData();
  return data && data->getCellById(static_cast<uint64_t>(cell), value);
}

bool GanttDataTableSource::setCell(IUnknown* row, int32_t cell, const core::GenericValue& value) {
  const uint64_t key = keyOf(row);
  if (!m_chart || key == 0) return false;
  if (cell == 0 || cell == 1) {
    // The built-in columns take strings only, stored under the chart's current language; data
    // cells leave accepting the value to the value data.
    if (!value.isString()) return false;
    const core::LocalWString text(languageCode().view(), stringOf(value));
    if (cell == 0) {
      com::ComPtr<IChartItem> point = m_chart->getActivePointOfKey(key);
      if (!point) return false;
      point->setText(text);
      return true;
    }
    com::ComPtr<IGanttChartValue> object = m_chart->getValue(key, true, false);
    if (!object) return false;
    object->setText(text);
    return true;
  }
  com::ComPtr<IGanttChartValue> object = m_chart->getValue(key, true, false);
  com::ComPtr<IGanttChartValueData> data = object ? object->getData() : nullptr;
  return data && data->setCellById(static_cast<uint64_t>(cell), value);
}

bool GanttDataTableSource::rowRange(IUnknown* a, IUnknown* b,
                                    std::vector<com::ComPtr<IUnknown>>& out) {
  const uint64_t first = keyOf(a);
  const uint64_t second = keyOf(b);
  if (!m_chart || first == 0 || second == 0) return false;
  const std::vector<uint64_t> keys = m_chart->getValueKeys();
  auto from = std::find(keys.begin(), keys.end(), first);
  auto to = std::find(keys.begin(), keys.end(), second);
  if (from == keys.end() || to == keys.end()) return false;
  // The ends may come in either order, and both belong to the result.
  if (to < from) std::swap(from, to);
  for (auto key = from; key <= to; ++key) out.push_back(rowOf(*key));
  return true;
}

HRESULT GanttDataTableSource::EnumConnectionPoints(IEnumConnectionPoints** out) {
  IConnectionPoint* const points[] = {&m_dataHostEvents};
  return com::createConnectionPointEnumerator(points, out);
}

HRESULT GanttDataTableSource::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != m_dataHostEvents.eventIid()) return CONNECT_E_NOCONNECTION;
  // The caller receives a counted reference, as COM requires for an out parameter.
  m_dataHostEvents.AddRef();
  *out = &m_dataHostEvents;
  return S_OK;
}

void GanttDataTableSource::valueIdOfRow(com::ComPtr<IGanttChartValueID>& out, IUnknown* row) {
  out = nullptr;
  const uint64_t key = keyOf(row);
  // A client may still hold a row whose value has since left the chart, so the key is checked
  // before an id is made.
  if (key == 0 || navigateKey(key, kItself) != key) return;
  out = createProcessObject<IGanttChartValueID>(ids::kCLSID_GanttChartValueID);
  if (out) out->setId(key);
}

void GanttDataTableSource::rowOfValueId(com::ComPtr<IUnknown>& out, IGanttChartValueID* id) {
  out = id ? rowOf(navigateKey(id->getId(), kItself)) : nullptr;
}

uint64_t GanttDataTableSource::keyOfRow(IUnknown* row) {
  const uint64_t key = keyOf(row);
  return key != 0 && navigateKey(key, kItself) == key ? key : 0;
}

void GanttDataTableSource::rowOfKey(com::ComPtr<IUnknown>& out, uint64_t key) {
  out = key == 0 ? nullptr : rowOf(navigateKey(key, kItself));
}

// Counts direct children only; a null row counts the top-level rows, and a row no longer shown has
// none.
int32_t GanttDataTableSource::rowCount(IUnknown* row) {
  const uint64_t key = row ? keyOf(row) : 0;
  if (row && navigateKey(key, kItself) != key) return 0;
  int32_t count = 0;
  for (uint64_t child = navigateKey(key, kFirstChild); child != 0;
       child = navigateKey(child, kNext))
    ++count;
  return count;
}

double GanttDataTableSource::fractionOfRow(IUnknown* row, IUnknown*) {
  const uint64_t key = keyOf(row);
  if (key == 0 || navigateKey(key, kItself) != key) return 0.0;
  int64_t count = 0;
  int64_t place = 0;
  // Going up and then to the first child starts at the first sibling; for a top-level row the
  // parent is key 0, which leads to the first top-level row.
  for (uint64_t sibling = navigateKey(navigateKey(key, kParent), kFirstChild); sibling != 0;
       sibling = navigateKey(sibling, kNext)) {
    if (sibling == key) place = count;
    ++count;
  }
  // The first row gives 0.0 and the last 1.0: the third of five has place 2, so 2 / 4 = 0.5. An
  // only child gives 0.0, which also avoids dividing by zero.
  return count > 1 ? static_cast<double>(place) / static_cast<double>(count - 1) : 0.0;
}

HRESULT createGanttDataTableSourceInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttDataTableSource, com::Aggregation::Supported>::create(outer, iid, out);
}

HRESULT createGanttDataTableRowInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttDataTableRow, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
