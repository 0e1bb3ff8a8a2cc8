// The script objects of the pivot data model: one field object per source field, resource and
// attribute, one collection object per collection kind, and the collection operations that
// scripts call, each carried out as an edit of the field layout.
#include <algorithm>

#include "module/ProcessServices.h"
#include "pivot/PivotChartDataModel.h"
#include "platform/host/PivotSource.h"

namespace chart {

namespace {

// Exclusive upper bound for a collection kind. getCollection tests against it before indexing
// m_collections, so it must not exceed the size of that array.
constexpr int32_t kKindCount = 5;

// A null object gives a null result, and an object that does not offer IContext also leaves out
// empty.
void handOut(com::ComPtr<core::IContext>& out, IUnknown* object) {
  out = object ? com::queryInterface<core::IContext>(object) : nullptr;
}

// Cuts a script object off from the model while a script may still hold a reference to it.
// Afterwards insertIntoCollection refuses the object, because isBound is false and its model
// pointer no longer matches. Null is accepted, so callers may pass an empty map slot.
void detach(IPivotChartField* object) {
  if (!object) return;
  object->setBound(false);
  object->setModel(nullptr);
}

// Wraps a script object for return through a GenericValue. A null object, or one without IValue,
// gives an empty value instead of a failure.
core::GenericValue objectValue(IUnknown* object) {
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(object);
  return value ? core::GenericValue(core::Value(value)) : core::GenericValue();
}

/// Moves the element at index by offset within items, clipped to [lowest, size - 1].
template <class T>
void moveWithin(std::vector<T>& items, size_t index, int32_t offset, size_t lowest = 0) {
  // The arithmetic is signed and 64 bits wide, so an empty list would give -1 instead of wrapping,
  // and index + offset cannot overflow. Callers must pass a valid index and a lowest no greater
  // than last, since std::clamp needs ordered bounds.
  const int64_t last = static_cast<int64_t>(items.size()) - 1;
  const int64_t target =
      std::clamp(static_cast<int64_t>(index) + offset, static_cast<int64_t>(lowest), last);
  T moved = std::move(items[index]);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  // The target is the element's index in the finished list, so it needs no correction after the
  // erase. With [a, b, c, d], index 1 and offset 2, the target is 3: the erase leaves [a, c, d]
  // and the insert at 3 gives [a, c, d, b].
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(target), std::move(moved));
}

}  // namespace

// Builds a bound object but does not cache it; the three getters below store it in their maps. The
// kind decides which handles are set: a resource gets only its resource handle, a field only its
// field handle, and an attribute both the field and attribute handles. Returns null if the object
// cannot be created.
com::ComPtr<IPivotChartField> PivotChartDataModel::newFieldObject(int32_t kind,
                                                                  uint32_t fieldHandle,
                                                                  uint32_t resourceHandle,
                                                                  uint32_t attributeHandle,
                                                                  const tql::WString& name) {
  com::ComPtr<IPivotChartField> object =
      createProcessObject<IPivotChartField>(ids::kCLSID_PivotChartFieldObject);
  if (!object) return nullptr;
  object->setBound(true);
  object->setKind(kind);
  if (kind == static_cast<int32_t>(PivotFieldObjectKind::Resource))
    object->setResourceHandle(resourceHandle);
  else
    object->setFieldHandle(fieldHandle);
  if (kind == static_cast<int32_t>(PivotFieldObjectKind::Attribute))
    object->setAttributeHandle(attributeHandle);
  // The name is more than a label: the rebind methods use it to find the same item again when the
  // source's handles have changed.
  object->setName(name);
  object->setModel(this);
  return object;
}

// Keeps one object per resource handle, so a script that asks twice gets the same object. The
// result is null without a source or when creation fails, and a failed creation leaves no map
// entry.
void PivotChartDataModel::getResourceObject(com::ComPtr<core::IContext>& out, uint32_t handle) {
  out = nullptr;
  if (!m_source) return;
  if (auto found = m_resourceObjects.find(handle); found != m_resourceObjects.end())
    return handOut(out, found->second.get());
  host::PivotItemInfo info;
  m_source->getResourceInfo(handle, info);
  com::ComPtr<IPivotChartField> object =
      newFieldObject(static_cast<int32_t>(PivotFieldObjectKind::Resource), 0, handle, 0, info.name);
  if (!object) return;
  detach(m_resourceObjects[handle].get());
  m_resourceObjects[handle] = object;
  handOut(out, object.get());
}

void PivotChartDataModel::getFieldObject(com::ComPtr<core::IContext>& out, uint32_t handle) {
  out = nullptr;
  if (!m_source) return;
  if (auto found = m_fieldObjects.find(handle); found != m_fieldObjects.end())
    return handOut(out, found->second.object.get());
  com::ComPtr<host::IPivotField> field;
  m_source->getField(field, handle);
  if (!field) return;
  host::PivotItemInfo info;
  field->getInfo(info);
  com::ComPtr<IPivotChartField> object =
      newFieldObject(static_cast<int32_t>(PivotFieldObjectKind::Field), handle, 0, 0, info.name);
  if (!object) return;
  // The entry is made only once the object exists. rebindFieldObjects relies on this, as it calls
  // entry.object without a null test.
  m_fieldObjects[handle].object = object;
  handOut(out, object.get());
}

void PivotChartDataModel::getAttributeObject(com::ComPtr<core::IContext>& out, uint32_t fieldHandle,
                                             uint32_t attributeHandle) {
  out = nullptr;
  if (!m_source) return;
  // Attribute objects live inside the entry of their field, so the field object must come first.
  // Without this step the operator[] below would create an entry whose object is null.
  if (m_fieldObjects.find(fieldHandle) == m_fieldObjects.end()) {
    com::ComPtr<core::IContext> fieldObject;
    getFieldObject(fieldObject, fieldHandle);
    if (!fieldObject) return;
  }
  // The reference stays valid while the attribute object is created, because the entry already
  // exists and nothing below erases it.
  FieldObjectEntry& entry = m_fieldObjects[fieldHandle];
  if (auto found = entry.attributeObjects.find(attributeHandle);
      found != entry.attributeObjects.end())
    return handOut(out, found->second.get());
  com::ComPtr<host::IPivotField> field;
  m_source->getField(field, fieldHandle);
  if (!field) return;
  host::PivotItemInfo info;
  field->getAttributeInfo(attributeHandle, info);
  com::ComPtr<IPivotChartField> object =
      newFieldObject(static_cast<int32_t>(PivotFieldObjectKind::Attribute), fieldHandle, 0,
                     attributeHandle, info.name);
  if (!object) return;
  entry.attributeObjects[attributeHandle] = object;
  handOut(out, object.get());
}

// Creates the collection object on first request and hands out the same one until detachAllObjects
// drops it. No source is needed here: a collection can exist without one, and getCollectionCount
// then reports 0 for it.
void PivotChartDataModel::getCollection(com::ComPtr<core::IContext>& out, int32_t kind) {
  out = nullptr;
  // The test has to come before the cast to size_t, which would turn a negative kind into a huge
  // index.
  if (kind < 0 || kind >= kKindCount) return;
  com::ComPtr<IPivotChartFieldCollection>& collection = m_collections[static_cast<size_t>(kind)];
  if (!collection) {
    collection = createProcessObject<IPivotChartFieldCollection>(
        ids::kCLSID_PivotChartFieldCollectionObject);
    if (!collection) return;
    collection->setBound(true);
    collection->setKind(kind);
    collection->setModel(this);
  }
  handOut(out, collection.get());
}

// Only the Series and Points kinds have an area. The callers dereference the result directly,
// which holds because they do so only in the cases for those two kinds.
PivotChartDataModel::AreaList* PivotChartDataModel::areaOfKind(int32_t kind) {
  if (kind == static_cast<int32_t>(PivotCollectionKind::Series)) return &m_seriesArea;
  if (kind == static_cast<int32_t>(PivotCollectionKind::Points)) return &m_pointsArea;
  return nullptr;
}

// Translates area entries into the positions that scripts count. All data entries together take
// one position, that of the first of them. Entries field 7, data 1, field 9, data 2 give three
// positions: field 7, data, field 9. The fieldId of the data position is 0 and has no meaning.
std::vector<PivotChartDataModel::AreaPosition> PivotChartDataModel::areaPositions(
    const AreaList& area) const {
  std::vector<AreaPosition> positions;
  bool dataSeen = false;
  for (const PivotAreaEntry& entry : area) {
    if (entry.isField) {
      positions.push_back({false, entry.id});
    } else if (!dataSeen) {
      positions.push_back({true, 0});
      dataSeen = true;
    }
  }
  return positions;
}

// Finds the area that holds the data entries, or null when there are none. The points area is
// tried first, and callers treat the result as the one place where data entries stand.
PivotChartDataModel::AreaList* PivotChartDataModel::dataArea() {
  for (AreaList* area : {&m_pointsArea, &m_seriesArea})
    if (std::any_of(area->begin(), area->end(), [](const PivotAreaEntry& e) { return !e.isField; }))
      return area;
  return nullptr;
}

// Flattens the attributes of the placed fields into one list, so that a single script index can
// address them. Each pair holds a field id and the attribute's index within that field. If the
// first field has two attributes and the second has one, index 2 is the second field's attribute
// 0. The pairs go stale once a field or attribute is added, removed or moved.
std::vector<std::pair<uint32_t, size_t>> PivotChartDataModel::placedAttributes() const {
  std::vector<std::pair<uint32_t, size_t>> all;
  for (const auto& [id, record] : m_fields)
    for (size_t i = 0; i < record.attributes.size(); ++i) all.emplace_back(id, i);
  return all;
}

uint32_t PivotChartDataModel::getCollectionCount(int32_t kind) {
  if (!m_source) return 0;
  switch (static_cast<PivotCollectionKind>(kind)) {
    case PivotCollectionKind::Fields:
      // The Fields collection lists everything the source offers, placed or not: first its fields,
      // then its resources. The other kinds count only what is in the layout.
      return m_source->getFieldCount() + m_source->getResourceCount();
    case PivotCollectionKind::Series:
    case PivotCollectionKind::Points:
      return static_cast<uint32_t>(areaPositions(*areaOfKind(kind)).size());
    case PivotCollectionKind::Resources:
      return static_cast<uint32_t>(m_resources.size());
    case PivotCollectionKind::Attributes:
      return static_cast<uint32_t>(placedAttributes().size());
    default:
      return 0;
  }
}

void PivotChartDataModel::getCollectionElement(com::ComPtr<core::IContext>& out, int32_t kind,
                                               uint32_t index) {
  out = nullptr;
  if (!m_source) return;
  switch (static_cast<PivotCollectionKind>(kind)) {
    case PivotCollectionKind::Fields: {
      const uint32_t fields = m_source->getFieldCount();
      if (index < fields) return getFieldObject(out, m_source->getFieldHandle(index));
      // The subtraction cannot wrap, because a smaller index has already returned. With 3 fields
      // and 2 resources, index 4 becomes resource 1, and index 5 gives 2, which is out of range
      // and leaves out null.
      if (index - fields < m_source->getResourceCount())
        getResourceObject(out, m_source->getResourceHandle(index - fields));
      return;
    }
    case PivotCollectionKind::Series:
    case PivotCollectionKind::Points: {
      const std::vector<AreaPosition> positions = areaPositions(*areaOfKind(kind));
      if (index >= positions.size()) return;
      // The data position is not a field, so the script gets the Resources collection in its
      // place.
      if (positions[index].isData)
        return getCollection(out, static_cast<int32_t>(PivotCollectionKind::Resources));
      if (auto record = m_fields.find(positions[index].fieldId); record != m_fields.end())
        getFieldObject(out, record->second.handle);
      return;
    }
    case PivotCollectionKind::Resources: {
      if (index >= m_resources.size()) return;
      // A single resource is taken straight from its record, without looking for its data entry in
      // the areas.
      if (m_resources.size() == 1)
        return getResourceObject(out, m_resources.begin()->second.handle);
      // With several resources the order is that of their data entries in the layout, not that of
      // m_resources, so a move in the Resources collection shows up here.
      uint32_t counted = 0;
      for (const AreaList* area : {&m_seriesArea, &m_pointsArea})
        for (const PivotAreaEntry& entry : *area) {
          // The test for a field comes first and short-circuits, so only data entries advance the
          // count. For entries field, data A, data B and index 1, the field is skipped, A raises
          // the count to 1, and B is the match.
          if (entry.isField || counted++ != index) continue;
          if (auto record = m_resources.find(entry.id); record != m_resources.end())
            getResourceObject(out, record->second.handle);
          return;
        }
      return;
    }
    case PivotCollectionKind::Attributes: {
      const auto all = placedAttributes();
      if (index >= all.size()) return;
      const PivotFieldRecord& record = m_fields.at(all[index].first);
      getAttributeObject(out, record.handle, record.attributes[all[index].second].handle);
      return;
    }
    default:
      return;
  }
}

void PivotChartDataModel::findCollectionElement(com::ComPtr<core::IContext>& out, int32_t kind,
                                                const tql::WString& name) {
  out = nullptr;
  if (!m_source) return;
  switch (static_cast<PivotCollectionKind>(kind)) {
    case PivotCollectionKind::Fields: {
      com::ComPtr<host::IPivotField> field;
      // Source fields are searched before resources, so a field wins when a resource has the same
      // name.
      m_source->findField(field, name, 0);
      if (field) return getFieldObject(out, field->getHandle());
      const uint32_t count = m_source->getResourceCount();
      for (uint32_t i = 0; i < count; ++i) {
        const uint32_t handle = m_source->getResourceHandle(i);
        host::PivotItemInfo info;
        m_source->getResourceInfo(handle, info);
        if (info.name == name) return getResourceObject(out, handle);
      }
      return;
    }
    case PivotCollectionKind::Series:
    case PivotCollectionKind::Points: {
      bool dataSeen = false;
      for (const PivotAreaEntry& entry : *areaOfKind(kind)) {
        if (!entry.isField) {
          // All data entries stand for the same Resources collection, so its name is compared just
          // once, at the first of them.
          if (dataSeen) continue;
          dataSeen = true;
          com::ComPtr<core::IContext> resources;
          // This call fills the slot of m_collections that is read next. If creation fails the
          // slot stays null and the search goes on with the remaining entries.
          getCollection(resources, static_cast<int32_t>(PivotCollectionKind::Resources));
          IPivotChartFieldCollection* collection =
              m_collections[static_cast<size_t>(PivotCollectionKind::Resources)].get();
          if (!collection) continue;
          for (int32_t language : {0, 1})
            if (const char16_t* areaName = collection->getAreaName(language);
                areaName && name.view() == areaName) {
              out = resources;
              return;
            }
          continue;
        }
        auto record = m_fields.find(entry.id);
        if (record != m_fields.end() &&
            (record->second.name == name || record->second.title == name))
          return getFieldObject(out, record->second.handle);
      }
      return;
    }
    case PivotCollectionKind::Resources:
      // Either the name or the title may match, and the first record that fits is returned. The
      // search follows m_resources, which need not be the order in which getCollectionElement
      // numbers the resources.
      for (const auto& [id, record] : m_resources)
        if (record.name == name || record.title == name)
          return getResourceObject(out, record.handle);
      return;
    case PivotCollectionKind::Attributes:
      for (const auto& [id, record] : m_fields)
        for (const PivotAttributeEntry& attribute : record.attributes)
          if (attribute.path == name || attribute.title == name)
            return getAttributeObject(out, record.handle, attribute.handle);
      return;
    default:
      return;
  }
}

// Places a source field in an area, or brings it over from the other area if it is already placed
// there. A field already in the target is refused; changing its position is the job of
// moveInCollection. Objects for resources and attributes are refused too.
bool PivotChartDataModel::insertFieldObject(AreaList& target, IPivotChartField& field,
                                            int32_t index, core::GenericValue* out) {
  if (field.getKind() != static_cast<int32_t>(PivotFieldObjectKind::Field)) return false;
  const uint32_t handle = field.getFieldHandle();
  const uint32_t placedId = fieldIdOfHandle(handle);
  // An id of 0 means the field is not placed anywhere, so the search is needed only for a nonzero
  // id.
  if (placedId != 0 && std::any_of(target.begin(), target.end(), [&](const PivotAreaEntry& e) {
        return e.isField && e.id == placedId;
      }))
    return false;
  editLayout([&] {
    uint32_t id = placedId;
    if (id != 0) {
      // Only the area entry is taken out. The id stays in use and goes into the new entry below.
      removeFieldEntry(id);
    } else {
      id = addField(handle);
      if (id == 0) return;
    }
    // Positions count the field entries and, with two or more resources, the data group; with
    // one resource its data entry stays the last entry of its area.
    const bool dataCounts = m_resources.size() >= 2;
    // Holds the entry index at which each position starts. With two resources and a target of data
    // 1, data 2, field 5, starts is [0, 2] and end is 3. Index 1 then inserts at 2, behind the
    // whole data group, and index 9 inserts at 3.
    std::vector<size_t> starts;
    bool dataSeen = false;
    size_t end = target.size();
    for (size_t i = 0; i < target.size(); ++i) {
      if (target[i].isField) {
        starts.push_back(i);
      } else if (!dataCounts) {
        // With one resource, the append point moves ahead of its data entry. For field 5, field 6,
        // data, starts is [0, 1] and end is 2, so a large index still puts the new field before
        // the data entry.
        end = std::min(end, i);
      } else if (!dataSeen) {
        starts.push_back(i);
        dataSeen = true;
      }
    }
    // A negative index counts as 0.
    size_t wanted = static_cast<size_t>(std::max(0, index));
    // A field never goes before the data group.
    if (wanted == 0 && !starts.empty() && !target[starts[0]].isField) wanted = 1;
    const size_t at = wanted < starts.size() ? starts[wanted] : end;
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(at), PivotAreaEntry{true, id});
  });
  if (out) {
    com::ComPtr<core::IContext> object;
    getFieldObject(object, handle);
    *out = objectValue(object.get());
  }
  return true;
}

// Moves all data entries to the other area and puts them at its head. It refuses when there are
// fewer than two resources, when no area holds data, and when the data is already in the target.
bool PivotChartDataModel::moveDataGroupTo(AreaList& target, core::GenericValue* out) {
  if (m_resources.size() < 2) return false;
  AreaList* holder = dataArea();
  if (!holder || holder == &target) return false;
  editLayout([&] {
    for (auto entry = holder->begin(); entry != holder->end();) {
      if (entry->isField) {
        ++entry;
        continue;
      }
      // Appending while iterating over the holder works only because target is a different list,
      // as checked above; within one list the push_back could invalidate the iterator.
      target.push_back(*entry);
      entry = holder->erase(entry);
    }
    // The stable form keeps the order of the resources and of the fields. Moving data from [field
    // 1, data 1, data 2] to [field 3] first gives [field 3, data 1, data 2] and then [data 1, data
    // 2, field 3].
    std::stable_partition(target.begin(), target.end(),
                          [](const PivotAreaEntry& e) { return !e.isField; });
  });
  if (out) {
    com::ComPtr<core::IContext> object;
    getCollection(object, static_cast<int32_t>(PivotCollectionKind::Resources));
    *out = objectValue(object.get());
  }
  return true;
}

// Accepts a field object, a collection object or a string and reduces it to either field or
// collection before the kind decides what to do. The result is false when the element does not fit
// the collection. When out is given, a successful insert stores the matching script object in it.
bool PivotChartDataModel::insertIntoCollection(int32_t kind, const core::GenericValue& element,
                                               int32_t index, core::GenericValue* out) {
  if (!m_source) return false;
  com::ComPtr<IPivotChartField> field = element.queryObject<IPivotChartField>();
  com::ComPtr<IPivotChartFieldCollection> collection;
  if (field) {
    // Handles mean something only in the model that issued them, so detached objects and objects
    // of another model are refused.
    if (!field->isBound() || field->getModel() != this) return false;
  } else if ((collection = element.queryObject<IPivotChartFieldCollection>())) {
    if (!collection->isBound() || collection->getModel() != this) return false;
  } else if (element.isString()) {
    // Collection names are accepted in English and Russian and are compared before field names, so
    // a source field called Points cannot be reached by that string. Of the collections, only
    // Resources can be inserted, and only into Series or Points, where it moves the data group.
    static const struct {
      const char16_t* name;
      PivotCollectionKind kind;
    } kNamed[] = {{u"Fields", PivotCollectionKind::Fields},
                  {u"Поля", PivotCollectionKind::Fields},
                  {u"Points", PivotCollectionKind::Points},
                  {u"Точки", PivotCollectionKind::Points},
                  {u"Series", PivotCollectionKind::Series},
                  {u"Серии", PivotCollectionKind::Series},
                  {u"Resources", PivotCollectionKind::Resources},
                  {u"Ресурсы", PivotCollectionKind::Resources},
                  {u"Attributes", PivotCollectionKind::Attributes},
                  {u"Реквизиты", PivotCollectionKind::Attributes}};
    const tql::WString text = element.getString();
    com::ComPtr<core::IContext> found;
    for (const auto& named : kNamed)
      if (text.view() == named.name) {
        getCollection(found, static_cast<int32_t>(named.kind));
        break;
      }
    // The Fields lookup covers source fields and resources but not attributes, so a string can
    // never be inserted into the Attributes collection.
    if (!found)
      findCollectionElement(found, static_cast<int32_t>(PivotCollectionKind::Fields), text);
    if (!found) return false;
    field = com::queryInterface<IPivotChartField>(found.get());
    if (!field) collection = com::queryInterface<IPivotChartFieldCollection>(found.get());
  } else {
    return false;
  }

  switch (static_cast<PivotCollectionKind>(kind)) {
    case PivotCollectionKind::Series:
    case PivotCollectionKind::Points:
      if (field) return insertFieldObject(*areaOfKind(kind), *field, index, out);
      if (collection &&
          collection->getKind() == static_cast<int32_t>(PivotCollectionKind::Resources))
        return moveDataGroupTo(*areaOfKind(kind), out);
      return false;
    case PivotCollectionKind::Resources: {
      if (!field || field->getKind() != static_cast<int32_t>(PivotFieldObjectKind::Resource))
        return false;
      const uint32_t handle = field->getResourceHandle();
      // Unlike a field, a resource that is already placed is refused rather than moved.
      if (isResourcePlaced(handle)) return false;
      bool inserted = false;
      editLayout([&] {
        const uint32_t id = addResource(handle);
        if (id == 0) return;
        inserted = insertResourceEntry(id, index);
        // If no area entry could be made, the record added just before is taken back, so no
        // resource stays placed without a data entry.
        if (!inserted) removeResource(handle);
      });
      if (inserted && out) {
        com::ComPtr<core::IContext> object;
        getResourceObject(object, handle);
        *out = objectValue(object.get());
      }
      return inserted;
    }
    case PivotCollectionKind::Attributes: {
      if (!field || field->getKind() != static_cast<int32_t>(PivotFieldObjectKind::Attribute))
        return false;
      const uint32_t fieldHandle = field->getFieldHandle();
      const uint32_t attributeHandle = field->getAttributeHandle();
      // An attribute can be added only to a field that is in the layout, and only once. The index
      // argument is not used for this kind.
      if (!isFieldPlaced(fieldHandle) || isAttributePlaced(fieldHandle, attributeHandle))
        return false;
      editLayout([&] { addAttribute(fieldHandle, attributeHandle); });
      // Success is read back from the layout, because the edit itself reports nothing about
      // whether addAttribute took effect.
      const bool added = isAttributePlaced(fieldHandle, attributeHandle);
      if (added && out) {
        com::ComPtr<core::IContext> object;
        getAttributeObject(object, fieldHandle, attributeHandle);
        *out = objectValue(object.get());
      }
      return added;
    }
    default:
      return false;
  }
}

// Empties a collection by removing its items from the layout. The Fields collection mirrors the
// source and cannot be cleared, so it gives false, as does an unknown kind. Clearing a collection
// that is already empty still counts as success.
bool PivotChartDataModel::clearCollection(int32_t kind) {
  if (!m_source) return false;
  switch (static_cast<PivotCollectionKind>(kind)) {
    case PivotCollectionKind::Series:
    case PivotCollectionKind::Points:
      editLayout([&] {
        AreaList& area = *areaOfKind(kind);
        // The handles are gathered first because each removal changes the area and m_fields, which
        // must not happen while they are being walked. Data entries are not gathered, so clearing
        // an area leaves its resources in place.
        std::vector<uint32_t> handles;
        for (const PivotAreaEntry& entry : area)
          if (entry.isField)
            if (auto record = m_fields.find(entry.id); record != m_fields.end())
              handles.push_back(record->second.handle);
        // removeField is given the handle and returns the id by which removeFieldEntry then finds
        // the area entry, so the two calls depend on this order.
        for (uint32_t handle : handles) removeFieldEntry(removeField(handle));
      });
      return true;
    case PivotCollectionKind::Resources:
      editLayout([&] {
        // Starts again from begin() on every pass, since the record just used is gone. Both areas
        // are normalized after each removal, because the place of the data entries depends on how
        // many resources are left.
        while (!m_resources.empty()) {
          removeResourceEntry(removeResource(m_resources.begin()->second.handle));
          normalizeAreaList(m_pointsArea, true);
          normalizeAreaList(m_seriesArea, false);
        }
      });
      return true;
    case PivotCollectionKind::Attributes:
      editLayout([&] {
        // Copies the handle pairs first, so that removeAttribute does not alter a list that is
        // still being iterated.
        std::vector<host::PivotAttributePair> pairs;
        for (const auto& [id, record] : m_fields)
          for (const PivotAttributeEntry& attribute : record.attributes)
            pairs.push_back({record.handle, attribute.handle});
        for (const host::PivotAttributePair& pair : pairs)
          removeAttribute(pair.field, pair.attribute);
      });
      return true;
    default:
      return false;
  }
}

bool PivotChartDataModel::moveAreaPosition(AreaList& area, bool isPointsArea, int32_t index,
                                           int32_t offset) {
  // Groups of entries, one per position; the data group gathers every data entry.
  std::vector<AreaList> groups;
  // Index of the data group in groups, or -1 while no data entry has been met. Entries field 1,
  // data 1, field 2, data 2 become the groups [field 1], [data 1, data 2], [field 2], with
  // dataGroup 1. Moving index 2 by -1 then gives field 1, field 2, data 1, data 2.
  std::ptrdiff_t dataGroup = -1;
  for (const PivotAreaEntry& entry : area) {
    if (!entry.isField && dataGroup >= 0) {
      groups[static_cast<size_t>(dataGroup)].push_back(entry);
      continue;
    }
    if (!entry.isField) dataGroup = static_cast<std::ptrdiff_t>(groups.size());
    groups.push_back({entry});
  }
  if (index < 0 || static_cast<size_t>(index) >= groups.size()) return false;
  const bool dataAtHead = dataGroup == 0;
  // A data group at the head stays there, and the request still counts as success. This return
  // also protects the clamp below: with the data group as the only group, lowest would be 1 and
  // the upper bound 0.
  if (dataAtHead && index == 0) return true;
  // Keeps fields behind a data group that stands at the head, whatever the offset.
  const size_t lowest = dataAtHead ? 1 : 0;
  const int64_t target =
      std::clamp(static_cast<int64_t>(index) + offset, static_cast<int64_t>(lowest),
                 static_cast<int64_t>(groups.size()) - 1);
  // A move that ends where it began succeeds without starting a layout edit.
  if (target == index) return true;
  editLayout([&] {
    moveWithin(groups, static_cast<size_t>(index), static_cast<int32_t>(target - index), lowest);
    area.clear();
    for (const AreaList& group : groups) area.insert(area.end(), group.begin(), group.end());
    // With one resource its data entry stays the last entry of the series area.
    normalizeAreaList(area, isPointsArea);
  });
  return true;
}

// Moves an element by offset and stops at the ends of its list instead of failing. False means an
// invalid index, an unknown kind, no source or, for resources, no data entries.
bool PivotChartDataModel::moveInCollection(int32_t kind, int32_t index, int32_t offset) {
  if (!m_source) return false;
  switch (static_cast<PivotCollectionKind>(kind)) {
    case PivotCollectionKind::Fields:
      // The order of the Fields collection belongs to the source. Nothing is moved, and the result
      // only tells whether the index is valid.
      return index >= 0 && static_cast<uint32_t>(index) < getCollectionCount(kind);
    case PivotCollectionKind::Series:
    case PivotCollectionKind::Points:
      return moveAreaPosition(*areaOfKind(kind),
                              kind == static_cast<int32_t>(PivotCollectionKind::Points), index,
                              offset);
    case PivotCollectionKind::Resources: {
      AreaList* area = dataArea();
      if (!area || index < 0 || static_cast<size_t>(index) >= m_resources.size()) return false;
      // Resources change places only among the slots that data entries already occupy, so fields
      // keep their positions. For data 1, field 5, data 2, data 3, the slots are 0, 2 and 3.
      // Moving index 0 by 2 orders the data as 2, 3, 1 and gives data 2, field 5, data 3, data 1.
      std::vector<size_t> slots;
      std::vector<PivotAreaEntry> data;
      for (size_t i = 0; i < area->size(); ++i)
        if (!(*area)[i].isField) {
          slots.push_back(i);
          data.push_back((*area)[i]);
        }
      if (static_cast<size_t>(index) >= data.size()) return false;
      const int64_t target = std::clamp(static_cast<int64_t>(index) + offset, int64_t{0},
                                        static_cast<int64_t>(data.size()) - 1);
      if (target == index) return true;
      editLayout([&] {
        moveWithin(data, static_cast<size_t>(index), static_cast<int32_t>(target - index));
        for (size_t i = 0; i < slots.size(); ++i) (*area)[slots[i]] = data[i];
      });
      return true;
    }
    case PivotCollectionKind::Attributes: {
      const auto all = placedAttributes();
      if (index < 0 || static_cast<size_t>(index) >= all.size()) return false;
      const auto [fieldId, at] = all[static_cast<size_t>(index)];
      std::vector<PivotAttributeEntry>& list = m_fields.at(fieldId).attributes;
      // The clamp uses the list of the attribute's own field, so an attribute never passes into
      // another field. If the first field has two attributes, flat index 1 with offset 3 is
      // already last there and stays put.
      const int64_t target = std::clamp(static_cast<int64_t>(at) + offset, int64_t{0},
                                        static_cast<int64_t>(list.size()) - 1);
      if (target == static_cast<int64_t>(at)) return true;
      editLayout([&] {
        // The record is looked up again and its size checked inside the edit, so the change does
        // not rest on the list reference taken before it.
        auto record = m_fields.find(fieldId);
        if (record != m_fields.end() && at < record->second.attributes.size())
          moveWithin(record->second.attributes, at,
                     static_cast<int32_t>(target - static_cast<int64_t>(at)));
      });
      return true;
    }
    default:
      return false;
  }
}

bool PivotChartDataModel::deleteFromCollection(int32_t kind, int32_t index) {
  // Negative indexes are turned away once here, which makes the casts to unsigned types below
  // valid for every kind.
  if (!m_source || index < 0) return false;
  switch (static_cast<PivotCollectionKind>(kind)) {
    case PivotCollectionKind::Series:
    case PivotCollectionKind::Points: {
      const std::vector<AreaPosition> positions = areaPositions(*areaOfKind(kind));
      if (static_cast<size_t>(index) >= positions.size()) return false;
      // The data group is no field: deleting its position removes nothing.
      const AreaPosition position = positions[static_cast<size_t>(index)];
      if (position.isData) return true;
      auto record = m_fields.find(position.fieldId);
      if (record == m_fields.end()) return false;
      // The handle is copied out because removeField drops the record that holds it.
      const uint32_t handle = record->second.handle;
      editLayout([&] { removeFieldEntry(removeField(handle)); });
      return true;
    }
    case PivotCollectionKind::Resources: {
      AreaList* area = dataArea();
      if (!area || static_cast<size_t>(index) >= m_resources.size()) return false;
      // Counts data entries in layout order, so the index means the same resource that
      // getCollectionElement returns for it.
      uint32_t counted = 0;
      uint32_t handle = 0;
      bool found = false;
      for (const PivotAreaEntry& entry : *area)
        if (!entry.isField && counted++ == static_cast<uint32_t>(index)) {
          auto record = m_resources.find(entry.id);
          if (record == m_resources.end()) return false;
          handle = record->second.handle;
          found = true;
          break;
        }
      if (!found) return false;
      editLayout([&] {
        removeResourceEntry(removeResource(handle));
        normalizeAreaList(m_pointsArea, true);
        normalizeAreaList(m_seriesArea, false);
      });
      return true;
    }
    case PivotCollectionKind::Attributes: {
      const auto all = placedAttributes();
      if (static_cast<size_t>(index) >= all.size()) return false;
      const PivotFieldRecord& record = m_fields.at(all[static_cast<size_t>(index)].first);
      // Copies both handles before the edit, since removeAttribute changes the list that record
      // refers to.
      const host::PivotAttributePair pair{
          record.handle, record.attributes[all[static_cast<size_t>(index)].second].handle};
      editLayout([&] { removeAttribute(pair.field, pair.attribute); });
      return true;
    }
    default:
      return false;
  }
}

// Carries the resource objects over to the handles that m_source now gives, matching them by name,
// so objects held by scripts keep working. Objects whose name is no longer found are detached. The
// caller must make sure that m_source is set.
void PivotChartDataModel::rebindResourceObjects() {
  std::map<uint32_t, com::ComPtr<IPivotChartField>> kept;
  const uint32_t count = m_source->getResourceCount();
  for (auto& [handle, object] : m_resourceObjects) {
    bool found = false;
    for (uint32_t i = 0; i < count && !found; ++i) {
      const uint32_t candidate = m_source->getResourceHandle(i);
      host::PivotItemInfo info;
      m_source->getResourceInfo(candidate, info);
      if (info.name != object->getName()) continue;
      object->setResourceHandle(candidate);
      // Kept objects go into a separate map keyed by the new handle. If a resource moves from
      // handle 3 to 5 while another still waits under 5, writing into the old map would overwrite
      // the one not yet visited.
      kept[candidate] = object;
      found = true;
    }
    if (!found) detach(object.get());
  }
  m_resourceObjects = std::move(kept);
}

// Does the same for fields and, within each field that is found again, for its attributes. Like
// the resource version it needs a source, and it relies on each entry having a field object,
// because the name to search for comes from there.
void PivotChartDataModel::rebindFieldObjects() {
  std::map<uint32_t, FieldObjectEntry> kept;
  for (auto& [handle, entry] : m_fieldObjects) {
    com::ComPtr<host::IPivotField> field;
    m_source->findField(field, entry.object->getName(), 0);
    if (!field) {
      // The attributes of a field that went go with it: a script that holds one sees it detached.
      detach(entry.object.get());
      for (auto& [attributeHandle, attribute] : entry.attributeObjects) detach(attribute.get());
      continue;
    }
    const uint32_t newHandle = field->getHandle();
    entry.object->setFieldHandle(newHandle);
    std::map<uint32_t, com::ComPtr<IPivotChartField>> attributes;
    for (auto& [attributeHandle, attribute] : entry.attributeObjects) {
      host::PivotItemInfo info;
      uint32_t found = 0;
      // An attribute is resolved by its stored name within the field just found. If that fails,
      // only this attribute is detached, while the field and its other attributes stay bound.
      if (!resolveAttributePath(*field, attribute->getName(), info, found)) {
        detach(attribute.get());
        continue;
      }
      // Stores the name as the source now gives it, so that the next rebind searches with the
      // current form.
      attribute->setName(info.name);
      attribute->setFieldHandle(newHandle);
      attribute->setAttributeHandle(found);
      attributes[found] = attribute;
    }
    FieldObjectEntry& target = kept[newHandle];
    target.object = entry.object;
    target.attributeObjects = std::move(attributes);
  }
  m_fieldObjects = std::move(kept);
}

// Detaches before clearing, because dropping the map's references does not destroy objects that
// scripts still hold. readForm also calls this after a successful read, so field objects handed
// out before a load are cut off by it.
void PivotChartDataModel::detachFieldObjects() {
  for (auto& [handle, entry] : m_fieldObjects) {
    detach(entry.object.get());
    for (auto& [attributeHandle, attribute] : entry.attributeObjects) detach(attribute.get());
  }
  m_fieldObjects.clear();
}

void PivotChartDataModel::detachResourceObjects() {
  for (auto& [handle, object] : m_resourceObjects) detach(object.get());
  m_resourceObjects.clear();
}

void PivotChartDataModel::detachAllObjects() {
  // The objects keep this model without a reference; none may reach it once it is gone.
  detachFieldObjects();
  detachResourceObjects();
  // Collections are released only here. Loading the model detaches field and resource objects but
  // leaves the collections bound, since they refer to a kind and not to a source handle.
  for (com::ComPtr<IPivotChartFieldCollection>& collection : m_collections) {
    if (!collection) continue;
    collection->setBound(false);
    collection->setModel(nullptr);
    collection = nullptr;
  }
}

}  // namespace chart
