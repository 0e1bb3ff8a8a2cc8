// The field layout of the pivot data model: which fields lie in the points and series areas,
// which resources are shown, which attributes are added, and how all of it is found again by
// name after the source reloaded.
#include <algorithm>

#include "paint/ChartServiceTables.h"
#include "pivot/PivotChartDataModel.h"
#include "pivot/PivotSourceErrorObject.h"
#include "pivot/PivotSourceTranslatorException.h"
#include "platform/core/PivotSourceException.h"

namespace chart {

namespace {

// End mark of the id counter and never an id itself: both the count-up and the scan in allocateId
// stop before it.
constexpr uint32_t kLastCountedId = 0xFFFFFFFFu;

/// next, increased, until it reaches the end; then the smallest id from 1 that used lacks (0: none).
template <class Map>
uint32_t allocateId(const Map& used, uint32_t& next) {
  // Counting up leaves the ids of removed entries unused until the counter reaches its end, so a
  // leftover reference to an old id does not silently start to mean something new.
  if (next != kLastCountedId) return next++;
  for (uint32_t id = 1; id != kLastCountedId; ++id)
    if (used.find(id) == used.end()) return id;
  return 0;
}

// Field ids and resource ids are counted separately and can be equal, so an area entry is
// identified only by isField together with its id.
bool holdsField(const std::vector<PivotAreaEntry>& area, uint32_t id) {
  return std::any_of(area.begin(), area.end(),
                     [&](const PivotAreaEntry& e) { return e.isField && e.id == id; });
}

// Removes the first matching entry and tells whether there was one; removeFieldEntry and
// removeResourceEntry use the answer to decide whether to look in the second area.
bool unlinkEntry(std::vector<PivotAreaEntry>& area, bool isField, uint32_t id) {
  auto found = std::find_if(area.begin(), area.end(), [&](const PivotAreaEntry& e) {
    return e.isField == isField && e.id == id;
  });
  if (found == area.end()) return false;
  area.erase(found);
  return true;
}

// Moves the resource entries to the front while both groups keep their own order: [F1, D1, F2, D2]
// becomes [D1, D2, F1, F2]. This is the form an area takes once two or more resources are shown.
void dataEntriesFirst(std::vector<PivotAreaEntry>& area) {
  std::stable_partition(area.begin(), area.end(),
                        [](const PivotAreaEntry& e) { return !e.isField; });
}

}  // namespace

// Linear search from the source's handle to the model's own id. Handles can change when the source
// reloads, while ids stay, so the area lists store ids. Zero means that the field is not placed.
uint32_t PivotChartDataModel::fieldIdOfHandle(uint32_t handle) const {
  for (const auto& [id, record] : m_fields)
    if (record.handle == handle) return id;
  return 0;
}

uint32_t PivotChartDataModel::resourceIdOfHandle(uint32_t handle) const {
  for (const auto& [id, record] : m_resources)
    if (record.handle == handle) return id;
  return 0;
}

bool PivotChartDataModel::isAttributePlaced(uint32_t fieldHandle, uint32_t attributeHandle) {
  auto found = m_fields.find(fieldIdOfHandle(fieldHandle));
  if (found == m_fields.end()) return false;
  const auto& attributes = found->second.attributes;
  return std::any_of(attributes.begin(), attributes.end(),
                     [&](const PivotAttributeEntry& a) { return a.handle == attributeHandle; });
}

// A field that is not placed yet may go to either area, and a placed one may move to the area it
// is not in. Removal needs a placed field, and the data area is refused because it takes resources
// only.
bool PivotChartDataModel::canPlaceField(uint32_t handle, int32_t area) {
  if (!m_source) return false;
  const uint32_t id = fieldIdOfHandle(handle);
  switch (static_cast<PivotArea>(area)) {
    case PivotArea::Points:
      return id == 0 || !holdsField(m_pointsArea, id);
    case PivotArea::Series:
      return id == 0 || !holdsField(m_seriesArea, id);
    case PivotArea::None:
      return id != 0;
    default:
      return false;
  }
}

bool PivotChartDataModel::canPlaceResource(uint32_t handle, int32_t area) {
  if (!m_source) return false;
  if (area == static_cast<int32_t>(PivotArea::Data)) return !isResourcePlaced(handle);
  if (area == static_cast<int32_t>(PivotArea::None)) return isResourcePlaced(handle);
  return false;
}

// Adding is allowed only in the area that already holds the field, since an attribute has no area
// entry of its own and follows its field. Removal asks only whether the attribute is placed.
bool PivotChartDataModel::canPlaceAttribute(uint32_t fieldHandle, uint32_t attributeHandle,
                                            int32_t area) {
  if (!m_source) return false;
  const bool placed = isAttributePlaced(fieldHandle, attributeHandle);
  const uint32_t id = fieldIdOfHandle(fieldHandle);
  switch (static_cast<PivotArea>(area)) {
    case PivotArea::Points:
      return !placed && id != 0 && holdsField(m_pointsArea, id);
    case PivotArea::Series:
      return !placed && id != 0 && holdsField(m_seriesArea, id);
    case PivotArea::None:
      return placed;
    default:
      return false;
  }
}

// Runs a layout change as a transaction: states and layout are saved, the edit changes the model,
// and commitLayout hands the result to the source and refills the chart. A failed fill keeps the
// new layout, whereas an error from the source brings the old one back and reaches the caller as a
// PivotSourceTranslatorException. Without a source the edit is not run at all.
void PivotChartDataModel::editLayout(const std::function<void()>& edit) {
  if (!m_source) return;
  saveItemStates();
  // Must be taken before the edit, because the edit itself may call the source through tellSource
  // and throw with the model half changed.
  LayoutSnapshot before = takeLayout();
  m_editOpen = true;
  try {
    edit();
    commitLayout();
  } catch (const PivotSourceTranslatorException&) {
    // The fill emptied the chart and the change stays; the next successful fill shows it.
    m_editOpen = false;
    // commitLayout was left before its own notification, so the listeners are told here.
    fireLayoutEdited();
  } catch (const core::PivotSourceException& error) {
    m_editOpen = false;
    // The old layout is back before the exception leaves, so a caller that catches it finds the
    // model as it was before the edit.
    restoreRefusedLayout(std::move(before));
    throw PivotSourceTranslatorException(PivotSourceTranslatorException::kDataSourceError,
                                         makePivotSourceErrorObject(error));
  }
}

void PivotChartDataModel::runLayoutEdit(const std::function<void()>& edit) { editLayout(edit); }

// The field records own their value registries through unique pointers, so the map cannot be
// copied as a whole. Each record is copied member by member with a registry of its own, which
// keeps the snapshot independent of what the edit does to the live one.
PivotChartDataModel::LayoutSnapshot PivotChartDataModel::takeLayout() const {
  LayoutSnapshot snapshot;
  for (const auto& [id, record] : m_fields) {
    PivotFieldRecord& copy = snapshot.fields[id];
    copy.handle = record.handle;
    copy.name = record.name;
    copy.title = record.title;
    copy.presentation = record.presentation;
    if (record.valueRegistry)
      copy.valueRegistry = std::make_unique<PivotFieldValueRegistry>(*record.valueRegistry);
    copy.attributes = record.attributes;
  }
  // The counters belong to the snapshot too: after a refused edit, the ids it took are handed out
  // again.
  snapshot.nextFieldId = m_nextFieldId;
  snapshot.resources = m_resources;
  snapshot.nextResourceId = m_nextResourceId;
  snapshot.pointsArea = m_pointsArea;
  snapshot.seriesArea = m_seriesArea;
  return snapshot;
}

// Puts the snapshot back in the model first, then tries to bring source and chart in line with it.
// Source errors and translator errors from these steps are caught here and leave m_dirty set, so
// that editLayout can still report the original error.
void PivotChartDataModel::restoreRefusedLayout(LayoutSnapshot&& before) {
  m_fields = std::move(before.fields);
  m_nextFieldId = before.nextFieldId;
  m_resources = std::move(before.resources);
  m_nextResourceId = before.nextResourceId;
  m_pointsArea = std::move(before.pointsArea);
  m_seriesArea = std::move(before.seriesArea);
  // A source that refuses the old layout too keeps what it had, which is that layout; the next
  // access hands it over again. A fill that fails leaves the chart empty until the next one.
  try {
    if (com::ComPtr<host::IPivotSourceLayout> layout = sourceLayout()) setLayoutAtSource(*layout);
  } catch (const core::PivotSourceException&) {
    m_dirty = true;
  }
  try {
    fill();
    // Reached only if fill succeeded, because the saved states apply to items that the fill has to
    // create first.
    restoreItemStates();
  } catch (const PivotSourceTranslatorException&) {
    m_dirty = true;
  }
  fireLayoutEdited();
}

// Hands the finished layout to the source in one call if it offers IPivotSourceLayout; other
// sources have already been told step by step through tellSource. Exceptions are not caught here,
// since editLayout treats those of the source and those of the fill differently.
void PivotChartDataModel::commitLayout() {
  if (com::ComPtr<host::IPivotSourceLayout> layout = sourceLayout()) {
    host::PivotHandles series, points, resources;
    host::PivotAttributePairs attributes;
    collectLayout(series, points, resources, attributes);
    // The question comes before setLayout because it compares the coming layout with the one the
    // source still has.
    const bool needsRebuild = layout->checkLayout(client(), series, points, resources, attributes);
    layout->setLayout(client(), series, points, resources, attributes);
    if (needsRebuild || m_dirty) rebuild();
  }
  m_editOpen = false;
  // Sources without IPivotSourceLayout skip the block above and its rebuild, so a pending one is
  // done here, before fill reads the data.
  if (m_dirty) rebuild();
  fill();
  restoreItemStates();
  fireLayoutEdited();
}

// Announces a single change to a source that has no IPivotSourceLayout. For a source that has it,
// this does nothing, and commitLayout sends the whole layout instead. The rebuild may run
// reconciling code, so callers must look up records and handles again afterwards.
template <class Check, class Change>
void PivotChartDataModel::tellSource(Check check, Change change) {
  if (!m_source || sourceLayout()) return;
  const bool needsRebuild = check(*m_source);
  change(*m_source);
  if (needsRebuild || m_dirty) rebuild();
}

void PivotChartDataModel::placeField(uint32_t handle, int32_t area) {
  const PivotArea target = static_cast<PivotArea>(area);
  if (target != PivotArea::Points && target != PivotArea::Series && target != PivotArea::None)
    return;
  editLayout([&] {
    if (target == PivotArea::None) {
      // removeField returns the id the field had, which is still needed to find its area entry
      // after the record is gone. For a field that was not placed it returns 0, and
      // removeFieldEntry ignores that.
      removeFieldEntry(removeField(handle));
      return;
    }
    uint32_t id = fieldIdOfHandle(handle);
    if (id == 0) {
      id = addField(handle);
      if (id == 0) return;
    } else {
      // A move drops only the area entry. The record stays, and with it the id, the attributes and
      // the value registry.
      removeFieldEntry(id);
    }
    AreaList& list = target == PivotArea::Points ? m_pointsArea : m_seriesArea;
    // A single resource has its entry at the end of the list, and a new field goes in front of it:
    // [F1, D1] becomes [F1, F2, D1]. With two or more resources their entries lie in front, so the
    // field is appended.
    const bool beforeData = m_resources.size() == 1 && !list.empty() && !list.back().isField;
    list.insert(beforeData ? list.end() - 1 : list.end(), PivotAreaEntry{true, id});
  });
}

// The source learns of the field before getField asks for it. The record enters m_fields only
// after the info is read and the registry is filled, so a null field or an exception on the way
// leaves no half-built record. Returns 0 if no field could be added.
uint32_t PivotChartDataModel::addField(uint32_t handle) {
  if (!m_source) return 0;
  const host::PivotHandles handles{handle};
  tellSource([&](host::IPivotSource& s) { return s.checkAddFields(handles); },
             [&](host::IPivotSource& s) { s.addFields(handles); });
  const uint32_t id = allocateId(m_fields, m_nextFieldId);
  if (id == 0) return 0;
  com::ComPtr<host::IPivotField> field;
  m_source->getField(field, handle);
  if (!field) return 0;
  host::PivotItemInfo info;
  field->getInfo(info);
  auto registry = std::make_unique<PivotFieldValueRegistry>();
  registry->init(field.get(), id);
  PivotFieldRecord& record = m_fields[id];
  record.handle = handle;
  record.name = info.name;
  record.title = info.title;
  record.presentation = info.presentation;
  record.valueRegistry = std::move(registry);
  return id;
}

uint32_t PivotChartDataModel::removeField(uint32_t handle) {
  const uint32_t id = fieldIdOfHandle(handle);
  if (id == 0) return 0;
  // Erased before the source is told: a rebuild started by tellSource that runs reconcileFields
  // would otherwise add the field to the source again. Until the caller removes the area entry,
  // collectLayout skips it for lack of a record.
  m_fields.erase(id);
  const host::PivotHandles handles{handle};
  tellSource([&](host::IPivotSource& s) { return s.checkRemoveFields(handles); },
             [&](host::IPivotSource& s) { s.removeFields(handles); });
  return id;
}

void PivotChartDataModel::removeFieldEntry(uint32_t id) {
  if (id != 0 && !unlinkEntry(m_pointsArea, true, id)) unlinkEntry(m_seriesArea, true, id);
}

void PivotChartDataModel::placeResource(uint32_t handle, int32_t area) {
  const PivotArea target = static_cast<PivotArea>(area);
  if (target != PivotArea::Data && target != PivotArea::None) return;
  editLayout([&] {
    if (target == PivotArea::Data) {
      const uint32_t id = addResource(handle);
      // The record is already in m_resources here, so insertResourceEntry counts the new resource
      // as well. If it finds no place for the entry, the record is taken out again.
      if (id != 0 && !insertResourceEntry(id, -1)) removeResource(handle);
      return;
    }
    removeResourceEntry(removeResource(handle));
    // Going from two resources to one changes where the remaining entry belongs. With points [D1,
    // D2, F1], removing D2 leaves [D1, F1]; the first call then reduces this to [F1], and the
    // second appends D1 to the series area.
    normalizeAreaList(m_pointsArea, true);
    normalizeAreaList(m_seriesArea, false);
  });
}

uint32_t PivotChartDataModel::addResource(uint32_t handle) {
  if (!m_source) return 0;
  // A pending rebuild comes first, because it may renew the resource handles and the data read
  // with them.
  if (m_dirty) rebuild();
  host::PivotItemInfo info;
  m_source->getResourceInfo(handle, info);
  const uint32_t id = allocateId(m_resources, m_nextResourceId);
  if (id == 0) return 0;
  // The colour is derived from the id, not from the position, so it stays with the resource when
  // others are added or removed or the source reloads.
  m_resources[id] = PivotResourceRecord{handle, info.name, info.title, info.presentation,
                                        ChartServiceTables::paletteColor(static_cast<int32_t>(id))};
  return id;
}

uint32_t PivotChartDataModel::removeResource(uint32_t handle) {
  if (m_dirty) rebuild();
  const uint32_t id = resourceIdOfHandle(handle);
  if (id != 0) m_resources.erase(id);
  return id;
}

// Expects the record of id to be in m_resources already. The first resource goes to the end of the
// series area; a further one joins the area that already shows resources, with the points area
// looked at first. Returns false if neither area has a resource entry.
bool PivotChartDataModel::insertResourceEntry(uint32_t id, int32_t position) {
  const int32_t count = static_cast<int32_t>(m_resources.size());
  if (count == 1) {
    m_seriesArea.push_back({false, id});
    return true;
  }
  // Number of steps back from the place behind the last resource entry. With three resources and
  // position -1 it is 3: in [D1, D2, F1] the index runs from 2 over 1 and 0 to the end, 3, and the
  // partition below then gives [D1, D2, D3, F1]. A position of count - 1 or more gives -1, so no
  // step is taken.
  const int32_t steps = position < count - 1 ? count - position - 1 : -1;
  auto lastData = [](const AreaList& list) -> std::ptrdiff_t {
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i)
      if (!list[static_cast<size_t>(i)].isField) return i;
    return -1;
  };
  AreaList* list = &m_pointsArea;
  std::ptrdiff_t found = lastData(*list);
  if (found < 0) {
    list = &m_seriesArea;
    found = lastData(*list);
  }
  if (found < 0) return false;
  // Stepping back past the first entry wraps to the end.
  std::ptrdiff_t index = found + 1;
  for (int32_t step = 0; step < steps; ++step)
    index = index == 0 ? static_cast<std::ptrdiff_t>(list->size()) : index - 1;
  list->insert(list->begin() + index, PivotAreaEntry{false, id});
  dataEntriesFirst(*list);
  return true;
}

void PivotChartDataModel::removeResourceEntry(uint32_t id) {
  if (id != 0 && !unlinkEntry(m_pointsArea, false, id)) unlinkEntry(m_seriesArea, false, id);
}

void PivotChartDataModel::placeAttribute(uint32_t fieldHandle, uint32_t attributeHandle,
                                         int32_t area) {
  const PivotArea target = static_cast<PivotArea>(area);
  if (target != PivotArea::Points && target != PivotArea::Series && target != PivotArea::None)
    return;
  editLayout([&] {
    if (target == PivotArea::None)
      removeAttribute(fieldHandle, attributeHandle);
    else
      addAttribute(fieldHandle, attributeHandle);
  });
}

// The pair is announced to the source first, and the entry is added once its info can be read. The
// name stored as path is what resolveAttributePath later uses to find the attribute after a
// reload.
void PivotChartDataModel::addAttribute(uint32_t fieldHandle, uint32_t attributeHandle) {
  if (fieldIdOfHandle(fieldHandle) == 0) return;
  const host::PivotAttributePairs pairs{{fieldHandle, attributeHandle}};
  tellSource([&](host::IPivotSource& s) { return s.checkAddAttributes(pairs); },
             [&](host::IPivotSource& s) { s.addAttributes(pairs); });
  // A rebuild above may have dropped the field or given it a new handle.
  auto record = m_fields.find(fieldIdOfHandle(fieldHandle));
  if (record == m_fields.end()) return;
  com::ComPtr<host::IPivotField> field;
  m_source->getField(field, fieldHandle);
  if (!field) return;
  host::PivotItemInfo info;
  field->getAttributeInfo(attributeHandle, info);
  record->second.attributes.push_back({attributeHandle, info.name, info.title, info.presentation});
}

bool PivotChartDataModel::removeAttribute(uint32_t fieldHandle, uint32_t attributeHandle) {
  auto record = m_fields.find(fieldIdOfHandle(fieldHandle));
  if (record == m_fields.end()) return false;
  auto& attributes = record->second.attributes;
  auto found =
      std::find_if(attributes.begin(), attributes.end(),
                   [&](const PivotAttributeEntry& a) { return a.handle == attributeHandle; });
  if (found == attributes.end()) return false;
  // As in removeField, the entry goes before the source is told, so that a rebuild does not
  // announce it again.
  attributes.erase(found);
  const host::PivotAttributePairs pairs{{fieldHandle, attributeHandle}};
  tellSource([&](host::IPivotSource& s) { return s.checkRemoveAttributes(pairs); },
             [&](host::IPivotSource& s) { s.removeAttributes(pairs); });
  return true;
}

// Brings an area into the form that fits the number of resources. Two or more: resource entries
// first. One: no entry in the points area and one at the end of the series area. None: no resource
// entry at all. Call it after m_resources has changed, as the count is read from there.
void PivotChartDataModel::normalizeAreaList(AreaList& area, bool isPointsArea) {
  const size_t count = m_resources.size();
  if (count >= 2) {
    dataEntriesFirst(area);
    return;
  }
  auto data =
      std::find_if(area.begin(), area.end(), [](const PivotAreaEntry& e) { return !e.isField; });
  if (data != area.end()) area.erase(data);
  if (!isPointsArea && count == 1) area.push_back({false, m_resources.begin()->first});
}

// Translates the model's ids into the source's handles, in area order. Entries without a record
// are skipped. Resources of the series area come before those of the points area, and attributes
// are gathered from the field records regardless of area.
void PivotChartDataModel::collectLayout(host::PivotHandles& series, host::PivotHandles& points,
                                        host::PivotHandles& resources,
                                        host::PivotAttributePairs& attributes) const {
  auto fieldHandles = [&](const AreaList& area, host::PivotHandles& out) {
    for (const PivotAreaEntry& entry : area)
      if (entry.isField)
        if (auto found = m_fields.find(entry.id); found != m_fields.end())
          out.push_back(found->second.handle);
  };
  auto resourceHandles = [&](const AreaList& area) {
    for (const PivotAreaEntry& entry : area)
      if (!entry.isField)
        if (auto found = m_resources.find(entry.id); found != m_resources.end())
          resources.push_back(found->second.handle);
  };
  fieldHandles(m_seriesArea, series);
  fieldHandles(m_pointsArea, points);
  resourceHandles(m_seriesArea);
  resourceHandles(m_pointsArea);
  for (const auto& [id, record] : m_fields)
    for (const PivotAttributeEntry& attribute : record.attributes)
      attributes.push_back({record.handle, attribute.handle});
}

void PivotChartDataModel::setLayoutAtSource(host::IPivotSourceLayout& layout) {
  host::PivotHandles series, points, resources;
  host::PivotAttributePairs attributes;
  collectLayout(series, points, resources, attributes);
  layout.setLayout(client(), series, points, resources, attributes);
}

// Matches each shown resource by name with the reloaded source and takes over its new handle and
// titles. The id and the colour stay, so the area entries remain valid; a resource whose name is
// gone loses its entry and its record.
void PivotChartDataModel::reconcileResources() {
  for (auto record = m_resources.begin(); record != m_resources.end();) {
    bool found = false;
    const uint32_t count = m_source->getResourceCount();
    for (uint32_t i = 0; i < count && !found; ++i) {
      const uint32_t handle = m_source->getResourceHandle(i);
      host::PivotItemInfo info;
      m_source->getResourceInfo(handle, info);
      if (info.name != record->second.name) continue;
      record->second.handle = handle;
      record->second.title = info.title;
      record->second.presentation = info.presentation;
      found = true;
    }
    if (found) {
      ++record;
      continue;
    }
    // The area entry goes first, because the id is read from the record that the next step erases.
    removeResourceEntry(record->first);
    record = m_resources.erase(record);
  }
  // The field handles are not reconciled yet and may name fields the source no longer has, so
  // only the resources are handed over here; reconcileFields hands over the fields it keeps.
  if (com::ComPtr<host::IPivotSourceLayout> layout = sourceLayout()) {
    host::PivotHandles series, points, resources;
    host::PivotAttributePairs attributes;
    collectLayout(series, points, resources, attributes);
    layout->setLayout(client(), {}, {}, resources, {});
  }
}

// Finds each placed field again by name, renews its handle and attributes, and drops what the
// source no longer has. Then the value registries are moved over to the new source in three
// passes, whose order matters.
void PivotChartDataModel::reconcileFields() {
  com::ComPtr<host::IPivotSourceLayout> layout = sourceLayout();
  bool anyKept = false;
  for (auto record = m_fields.begin(); record != m_fields.end();) {
    com::ComPtr<host::IPivotField> field;
    m_source->findField(field, record->second.name, 0);
    if (!field) {
      removeFieldEntry(record->first);
      record = m_fields.erase(record);
      continue;
    }
    host::PivotItemInfo info;
    field->getInfo(info);
    PivotFieldRecord& kept = record->second;
    kept.name = info.name;
    kept.title = info.title;
    kept.handle = field->getHandle();
    kept.presentation = info.presentation;
    anyKept = true;
    // Without IPivotSourceLayout the source is told field by field, and each field before its
    // attributes. Otherwise one call after the loop hands over everything that was kept.
    if (!layout) m_source->addFields({kept.handle});
    for (auto attribute = kept.attributes.begin(); attribute != kept.attributes.end();) {
      if (!refreshAttribute(*field, *attribute)) {
        attribute = kept.attributes.erase(attribute);
        continue;
      }
      if (!layout) m_source->addAttributes({{kept.handle, attribute->handle}});
      ++attribute;
    }
    ++record;
  }
  if (layout && anyKept) setLayoutAtSource(*layout);
  // Every registry must exist and be filled from the new source before the next pass, which reads
  // the translations of all other fields without checking for null.
  for (auto& [id, record] : m_fields) {
    if (!record.valueRegistry) record.valueRegistry = std::make_unique<PivotFieldValueRegistry>();
    com::ComPtr<host::IPivotField> field;
    m_source->getField(field, record.handle);
    record.valueRegistry->init(field.get(), id);
  }
  for (auto& [id, record] : m_fields) {
    std::vector<const PivotFieldValueRegistry::Translation*> others;
    for (auto& [otherId, other] : m_fields)
      if (otherId != id) others.push_back(&other.valueRegistry->getTranslation());
    record.valueRegistry->applyTranslation(others);
  }
  // A loop of its own, because each translation is still read by the fields that come later in the
  // pass above.
  for (auto& [id, record] : m_fields) record.valueRegistry->clearTranslation();
}

// Replaces the entry only if its whole path was found, so on false it is unchanged and
// reconcileFields erases it.
bool PivotChartDataModel::refreshAttribute(host::IPivotField& field, PivotAttributeEntry& entry) {
  host::PivotItemInfo info;
  uint32_t handle = 0;
  if (!resolveAttributePath(field, entry.path, info, handle)) return false;
  entry = {handle, info.name, info.title, info.presentation};
  return true;
}

// Walks down the attribute tree one dotted part at a time, comparing the full name accumulated so
// far. For the field Region and the path Region.Country.City it looks for Region.Country at the
// top level and then for Region.Country.City among its children. On false, handle is untouched,
// but info may already hold a matched ancestor.
bool PivotChartDataModel::resolveAttributePath(host::IPivotField& field, const tql::WString& path,
                                               host::PivotItemInfo& info, uint32_t& handle) {
  host::PivotItemInfo fieldInfo;
  field.getInfo(fieldInfo);
  const std::u16string_view all = path.view();
  // The field name is skipped by its length plus the dot, 7 characters for Region, so a dot within
  // the field name does not split it.
  const size_t skip = fieldInfo.name.view().size() + 1;
  if (all.size() <= skip) return false;
  std::u16string_view rest = all.substr(skip);
  std::u16string accumulated(fieldInfo.name.view());
  uint32_t parent = host::kPivotNoHandle;
  bool anyPart = false;
  while (!rest.empty()) {
    const size_t dot = rest.find(u'.');
    const std::u16string_view part = rest.substr(0, dot);
    rest = dot == std::u16string_view::npos ? std::u16string_view() : rest.substr(dot + 1);
    accumulated += u'.';
    accumulated += part;
    bool matched = false;
    const uint32_t count = field.getAttributeCount(parent);
    for (uint32_t i = 0; i < count && !matched; ++i) {
      const uint32_t child = field.getAttribute(parent, i);
      host::PivotItemInfo childInfo;
      field.getAttributeInfo(child, childInfo);
      if (childInfo.name.view() != std::u16string_view(accumulated)) continue;
      parent = child;
      info = childInfo;
      matched = true;
    }
    if (!matched) return false;
    anyPart = true;
  }
  handle = parent;
  return anyPart;
}

}  // namespace chart
