// The model side of field drag and drop: what is dragged, whether a target takes it, and the
// layout change a drop makes. Positions in an area count buttons: every field entry, and the first
// data entry when two or more resources are shown (the data group's button).
#include <algorithm>

#include "chartobject/ChartObjectInterfaces.h"
#include "pivot/IPivotChart.h"
#include "pivot/PivotChartDataModel.h"
#include "pivot/PivotScaleRecords.h"
#include "pivot/PivotSourceTranslatorException.h"
#include "platform/core/ScriptInterfaces.h"

namespace chart {

namespace {

// The drop codes are held as int32_t because areas travel through the model's interface as plain
// integers, so they compare without a cast at each use.
constexpr int32_t kOutside = static_cast<int32_t>(PivotDropArea::Outside);
constexpr int32_t kSourceList = static_cast<int32_t>(PivotDropArea::SourceList);
constexpr int32_t kData = static_cast<int32_t>(PivotDropArea::Data);
constexpr int32_t kPoints = static_cast<int32_t>(PivotDropArea::Points);
constexpr int32_t kSeries = static_cast<int32_t>(PivotDropArea::Series);

bool isFieldArea(int32_t area) { return area == kPoints || area == kSeries; }

/// Walks the entries of list that count as a position: (list index, position) for each.
template <class Visit>
void forEachCounted(const std::vector<PivotAreaEntry>& list, size_t resourceCount, Visit&& visit) {
  int32_t position = 0;
  bool groupSeen = false;
  for (size_t i = 0; i < list.size(); ++i) {
    // With two or more resources, the list field A, data X, field B, data Y gives A position 0, X
    // position 1 and B position 2, while Y has none. With a single resource its data entry does
    // not count, so in the list data X, field A the field A is at position 0.
    const bool counts = list[i].isField || (resourceCount >= 2 && !groupSeen);
    if (!list[i].isField) groupSeen = true;
    if (!counts) continue;
    if (visit(i, position)) return;
    ++position;
  }
}

/// The list index of the entry at position; the list's size when the position lies past the end.
size_t indexAtPosition(const std::vector<PivotAreaEntry>& list, size_t resourceCount,
                       int32_t position) {
  // A position that no entry has, -1 included, leaves the list's size here, which a caller can use
  // directly as the insert index for appending.
  size_t found = list.size();
  forEachCounted(list, resourceCount, [&](size_t index, int32_t at) {
    if (at != position) return false;
    found = index;
    return true;
  });
  return found;
}

/// The position of the entry at list index, or -1 when it does not count.
int32_t positionOfIndex(const std::vector<PivotAreaEntry>& list, size_t resourceCount,
                        size_t index) {
  int32_t found = -1;
  forEachCounted(list, resourceCount, [&](size_t i, int32_t at) {
    if (i != index) return false;
    found = at;
    return true;
  });
  return found;
}

int32_t fieldPosition(const std::vector<PivotAreaEntry>& list, size_t resourceCount, uint32_t id) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].isField && list[i].id == id) return positionOfIndex(list, resourceCount, i);
  return -1;
}

bool holdsData(const std::vector<PivotAreaEntry>& list) {
  return std::any_of(list.begin(), list.end(), [](const PivotAreaEntry& e) { return !e.isField; });
}

}  // namespace

// Turns a hit on the data group's button into the Data area. Only the first data entry is tested,
// because it alone carries the button. With two resources and the points list X, Y, A, the target
// (Points, 0) becomes (Data, -1) and (Points, 1) stays as it is. A second call changes nothing,
// since Data is not a field area.
void PivotChartDataModel::normalizeDropTarget(int32_t& area, int32_t& position) const {
  if (!isFieldArea(area) || m_resources.size() < 2) return;
  const AreaList& list = area == kPoints ? m_pointsArea : m_seriesArea;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].isField) continue;
    if (positionOfIndex(list, m_resources.size(), i) == position) {
      area = kData;
      position = -1;
    }
    return;
  }
}

void PivotChartDataModel::dragField(uint32_t handle) {
  m_drag = {kSourceList, PivotDragKind::Field, handle, 0};
  runDrag();
}

void PivotChartDataModel::dragResource(uint32_t handle) {
  m_drag = {kSourceList, PivotDragKind::Resource, 0, handle};
  runDrag();
}

void PivotChartDataModel::dragAreaEntry(int32_t area, int32_t position) {
  if (area == kOutside || area == kSourceList) return;
  // This must come before the index lookup: a grab on the group's button then becomes a drag of
  // the whole group instead of being dropped as an entry that is no field.
  normalizeDropTarget(area, position);
  if (area == kData) {
    m_drag = {kData, PivotDragKind::DataGroup, 0, 0};
    runDrag();
    return;
  }
  if (!isFieldArea(area)) return;
  const AreaList& list = area == kPoints ? m_pointsArea : m_seriesArea;
  const size_t index = indexAtPosition(list, m_resources.size(), position);
  if (index >= list.size() || !list[index].isField) return;
  auto record = m_fields.find(list[index].id);
  if (record == m_fields.end()) return;
  m_drag = {area, PivotDragKind::Field, record->second.handle, 0};
  runDrag();
}

void PivotChartDataModel::runDrag() {
  com::ComPtr<IPivotChart> owner = com::queryInterface<IPivotChart>(m_owner);
  if (!owner) return;
  int32_t area = kOutside;
  int32_t position = 0;
  bool isResource = false;
  if (!owner->getDropTarget(area, position) || !canDrop(area, position, isResource)) return;
  // canDrop takes area and position by value and normalizes its own copies, so the target is
  // normalized again here before drop uses it.
  normalizeDropTarget(area, position);
  // A drop the source refuses has been undone by the layout edit; a drag reports nothing.
  try {
    drop(area, position);
  } catch (const PivotSourceTranslatorException&) {
  }
}

// Judges the drag held in m_drag, so that must be set first. A position is an insertion point in
// front of the button with that number. Without a source, isResource is left unwritten.
bool PivotChartDataModel::canDrop(int32_t area, int32_t position, bool& isResource) {
  if (!m_source) return false;
  isResource = false;
  normalizeDropTarget(area, position);
  const size_t resources = m_resources.size();
  switch (m_drag.kind) {
    case PivotDragKind::Field: {
      const uint32_t id = fieldIdOfHandle(m_drag.fieldHandle);
      if (m_drag.origin == kSourceList) {
        // From the source list only a field that is not placed yet may come in. A data group
        // button standing at the target has already turned the area into Data, which is refused
        // here as well.
        if (!isFieldArea(area) || id != 0) return false;
        if (position > 0 || resources < 2) return true;
        // Before the data group's button only in the area that does not hold the group.
        return !holdsData(area == kPoints ? m_pointsArea : m_seriesArea);
      }
      if (!isFieldArea(m_drag.origin)) return false;
      if (area == kOutside) return true;
      if (!isFieldArea(area)) return false;
      if (area != m_drag.origin) return true;
      const int32_t own =
          fieldPosition(area == kPoints ? m_pointsArea : m_seriesArea, resources, id);
      // Dropping a field just before or just after itself would move nothing. For a field at
      // position 1, the targets 1 and 2 are refused, while 0 and 3 are taken.
      return id != 0 && own >= 0 && position != own && position != own + 1;
    }
    case PivotDragKind::Resource:
      isResource = true;
      return area == kData && !isResourcePlaced(m_drag.resourceHandle);
    case PivotDragKind::DataGroup:
      // If the group's button is itself at position 0 of the target, normalizing has made the area
      // Data, and the drop is refused.
      if (isFieldArea(area)) return position == 0;
      return area == kOutside;
  }
  return false;
}

void PivotChartDataModel::drop(int32_t area, int32_t position) {
  switch (m_drag.kind) {
    case PivotDragKind::Field:
      if (area == kOutside) {
        placeField(m_drag.fieldHandle, static_cast<int32_t>(PivotArea::None));
        return;
      }
      runLayoutEdit([&] { insertDroppedField(area, position); });
      return;
    case PivotDragKind::Resource:
      placeResource(m_drag.resourceHandle, static_cast<int32_t>(PivotArea::Data));
      return;
    case PivotDragKind::DataGroup:
      runLayoutEdit([&] {
        if (area == kOutside) {
          // The shown resources are copied first, so the removals do not run while m_resources is
          // being iterated.
          std::vector<std::pair<uint32_t, uint32_t>> shown;
          for (const auto& [id, record] : m_resources) shown.emplace_back(id, record.handle);
          for (const auto& [id, handle] : shown) removeResourceEntry(removeResource(handle));
          return;
        }
        moveDataGroup();
      });
      return;
  }
}

void PivotChartDataModel::insertDroppedField(int32_t area, int32_t position) {
  AreaList* list = area == kPoints ? &m_pointsArea : &m_seriesArea;
  uint32_t id = fieldIdOfHandle(m_drag.fieldHandle);
  if (id != 0) {
    // The target was counted with the field still in the list. Once it is taken out, later buttons
    // move down by one. Dragging A from position 0 to 2 in A, B, C gives position 1 in B, C, and
    // the result is B, A, C.
    if (area == m_drag.origin && fieldPosition(*list, m_resources.size(), id) < position)
      --position;
    removeFieldEntry(id);
  } else {
    id = addField(m_drag.fieldHandle);
    if (id == 0) return;
  }
  // A rebuild while the field was added may have replaced the lists' contents.
  list = area == kPoints ? &m_pointsArea : &m_seriesArea;
  // The position is turned into a list index only after the removal or the add. With two resources
  // and the list X, Y, A, position 1 gives index 2, so a field never lands between the data
  // entries when they stand together.
  const size_t index = indexAtPosition(*list, m_resources.size(), position);
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), PivotAreaEntry{true, id});
}

// The direction follows from where the data entries are now, not from the drop target: from points
// to series if points holds any, otherwise from series to points. The entries are copied before
// they are erased.
void PivotChartDataModel::moveDataGroup() {
  const bool inPoints = holdsData(m_pointsArea);
  AreaList& from = inPoints ? m_pointsArea : m_seriesArea;
  AreaList& to = inPoints ? m_seriesArea : m_pointsArea;
  AreaList data;
  for (const PivotAreaEntry& entry : from)
    if (!entry.isField) data.push_back(entry);
  from.erase(
      std::remove_if(from.begin(), from.end(), [](const PivotAreaEntry& e) { return !e.isField; }),
      from.end());
  to.insert(to.end(), data.begin(), data.end());
  // The partition is stable, so fields and data entries both keep their order: A, B with X, Y
  // appended becomes X, Y, A, B.
  std::stable_partition(to.begin(), to.end(), [](const PivotAreaEntry& e) { return !e.isField; });
}

}  // namespace chart
