#pragma once
// The data model of a pivot chart: it binds to the host's pivot source, keeps the user's field
// layout, rebuilds lazily after the source's change events, fills the points and series trees and
// the value map, and tells its listeners.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "annotations/AnnotationConnectionPoint.h"
#include "chartobject/ChartItemInterfaces.h"
#include "pivot/IPivotChartDataModel.h"
#include "pivot/IPivotChartField.h"
#include "pivot/PivotFieldValueRegistry.h"
#include "pivot/PivotSliceCache.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Color.h"
#include "platform/core/PersistentObject.h"
#include "script/IChartIdValueMap.h"

namespace chart {

struct IChartObject;
class PivotSourceEventSink;

/// The model's identity towards a source's layout interface; its one operation does nothing.
struct IPivotSourceClient : IUnknown {
  static constexpr IID iid = ids::kIID_IPivotSourceClient;
  virtual void notify(int32_t, int32_t, int32_t, int32_t) = 0;

 protected:
  ~IPivotSourceClient() = default;
};

/// One attribute added to a placed field; path is the dotted name from the field's name.
struct PivotAttributeEntry {
  uint32_t handle = 0;
  tql::WString path;
  tql::WString title;
  tql::WString presentation;
};

/// A placed field. Names find fields again after a reload; handles are the source's current ones.
struct PivotFieldRecord {
  uint32_t handle = 0;
  tql::WString name;
  tql::WString title;
  tql::WString presentation;
  std::unique_ptr<PivotFieldValueRegistry> valueRegistry;
  std::vector<PivotAttributeEntry> attributes;
};

/// A shown resource (measure).
struct PivotResourceRecord {
  uint32_t handle = 0;
  tql::WString name;
  tql::WString title;
  tql::WString presentation;
  core::Color color;
};

/// One entry of an area list: a field id, or (isField clear) a resource id, a data entry.
struct PivotAreaEntry {
  bool isField = false;
  uint32_t id = 0;
};

/// Owns the points store and the series store (PivotChartDimensionItemStore objects), the value
/// map, the layout records and the subscription at the bound source; the owner and the language
/// context are borrowed. Without a source every query answers false, 0 or nothing and every
/// layout edit does nothing. A change event of the source only marks the model dirty; the next
/// access rebuilds. Errors of the source in the fill empty both trees and the value map and raise
/// PivotSourceTranslatorException; setSource, refresh and the show-mode setters pass it on, the
/// layout edits swallow it and keep their change. A layout edit that the source refuses (its
/// layout calls raise) is undone, the chart is refilled with the layout it had, and the edit
/// raises PivotSourceTranslatorException with the source's error inside. The model hands out one
/// script object per source field, resource and attribute and one per collection kind, keeps
/// them, binds them again by name after every rebuild and detaches those whose source item went
/// (and all of them when the source goes or the model is destroyed).
class PivotChartDataModel : public com::ObjectRoot<PivotChartDataModel>,
                            public IPivotChartDataModel,
                            public IPivotSourceClient,
                            public IConnectionPointContainer,
                            public core::PersistentObject {
 public:
  static constexpr com::InterfaceEntry<PivotChartDataModel> kInterfaceMap[] = {
      com::entry<PivotChartDataModel, IPivotChartDataModel>(),
      com::entry<PivotChartDataModel, IPivotSourceClient>(),
      com::entry<PivotChartDataModel, IConnectionPointContainer>(),
      com::entry<PivotChartDataModel, core::PersistentObject>()};

  PivotChartDataModel();
  ~PivotChartDataModel();
  void finalRelease();

  // IPivotChartDataModel
  HRESULT init(xmob::IXmobFactory* factory, IPivotChart* owner) override;
  void setXmobFactory(xmob::IXmobFactory* factory) override;
  void setSource(host::IPivotSource* source) override;
  host::IPivotSource* getSource() override { return m_source.get(); }
  void refresh() override;
  IChartItemStore* getPointsStore() override { return m_pointsStore.get(); }
  IChartItemStore* getSeriesStore() override { return m_seriesStore.get(); }
  IChartIdValueMap* getValueMap() override { return m_valueMap.get(); }
  bool getFieldInfo(uint32_t fieldId, PivotFieldInfo& out) override;
  int32_t getPointsValuesShowMode() override { return m_pointsValuesShowMode; }
  void setPointsValuesShowMode(int32_t mode) override;
  int32_t getSeriesValuesShowMode() override { return m_seriesValuesShowMode; }
  void setSeriesValuesShowMode(int32_t mode) override;
  void getPointsAreaNames(std::vector<tql::WString>& out) override { areaNames(m_pointsArea, out); }
  void getSeriesAreaNames(std::vector<tql::WString>& out) override { areaNames(m_seriesArea, out); }
  bool canPlaceField(uint32_t handle, int32_t area) override;
  bool canPlaceResource(uint32_t handle, int32_t area) override;
  bool canPlaceAttribute(uint32_t fieldHandle, uint32_t attributeHandle, int32_t area) override;
  void placeField(uint32_t handle, int32_t area) override;
  void placeResource(uint32_t handle, int32_t area) override;
  void placeAttribute(uint32_t fieldHandle, uint32_t attributeHandle, int32_t area) override;
  bool isFieldPlaced(uint32_t handle) override { return fieldIdOfHandle(handle) != 0; }
  bool isResourcePlaced(uint32_t handle) override { return resourceIdOfHandle(handle) != 0; }
  bool isAttributePlaced(uint32_t fieldHandle, uint32_t attributeHandle) override;
  // Drag and drop (PivotChartDataModel_drag.cpp): each drag asks the owner's IPivotChart for the
  // drop target and applies an allowed drop as a layout edit. A cancelled drag, a refused target,
  // an owner without IPivotChart or a drop the source refuses leaves the layout as it was.
  void dragField(uint32_t handle) override;
  void dragResource(uint32_t handle) override;
  /// area and index are PivotDropArea codes and button positions.
  void dragAreaEntry(int32_t area, int32_t index) override;
  bool canDrop(int32_t area, int32_t index, bool& isResource) override;
  void getResourceObject(com::ComPtr<core::IContext>& out, uint32_t handle) override;
  void getFieldObject(com::ComPtr<core::IContext>& out, uint32_t handle) override;
  void getAttributeObject(com::ComPtr<core::IContext>& out, uint32_t fieldHandle,
                          uint32_t attributeHandle) override;
  void getCollection(com::ComPtr<core::IContext>& out, int32_t kind) override;
  uint32_t getCollectionCount(int32_t kind) override;
  void getCollectionElement(com::ComPtr<core::IContext>& out, int32_t kind,
                            uint32_t index) override;
  void findCollectionElement(com::ComPtr<core::IContext>& out, int32_t kind,
                             const tql::WString& name) override;
  int32_t getFieldLevelCount(uint32_t handle) override;
  /// The deepest member level among the field's shown items (at least 1); 0 for a field not placed.
  uint32_t getOpenLevelCount(uint32_t handle) override;
  /// Expands the field's shown items above level count and collapses the others, then tells the
  /// listeners without a refill; 0 removes a placed field, another count places a field that is
  /// not placed in the points area first.
  void setOpenLevelCount(uint32_t handle, uint32_t count) override;
  void setResourcePlaced(uint32_t handle, bool placed) override;
  bool insertIntoCollection(int32_t kind, const core::GenericValue& element, int32_t index,
                            core::GenericValue* out) override;
  bool clearCollection(int32_t kind) override;
  bool moveInCollection(int32_t kind, int32_t index, int32_t offset) override;
  bool deleteFromCollection(int32_t kind, int32_t index) override;

  // IPivotSourceClient
  void notify(int32_t, int32_t, int32_t, int32_t) override {}

  // IConnectionPointContainer: the one point, of IPivotChartDataModelEvents.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // core::PersistentObject: the two stores, the value map and the show modes (no layout). With a
  // source bound the stored trees and values are read and dropped, so the content stays the
  // source's; a damaged form leaves the model as it was. Loading runs no rebuild or fill.
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  /// Set by the source's change event; nothing is rebuilt then.
  void markDirty() { m_dirty = true; }
  bool isDirty() const { return m_dirty; }

 private:
  using AreaList = std::vector<PivotAreaEntry>;

  com::ComPtr<IChartItemStore> makeStore();
  IUnknown* client() { return static_cast<IPivotSourceClient*>(this); }
  com::ComPtr<host::IPivotSourceLayout> sourceLayout();
  void unbind();
  void dropEventSink();
  void reset();
  void applySequence(bool forceRebuild);
  void fireReloaded();
  void fireLayoutEdited();
  void rebuild();
  void saveItemStates();
  void restoreItemStates();
  void areaNames(const AreaList& area, std::vector<tql::WString>& out);

  // Field layout (PivotChartDataModel_layout.cpp).
  struct LayoutSnapshot {
    std::map<uint32_t, PivotFieldRecord> fields;
    uint32_t nextFieldId = 1;
    std::map<uint32_t, PivotResourceRecord> resources;
    uint32_t nextResourceId = 1;
    AreaList pointsArea, seriesArea;
  };
  LayoutSnapshot takeLayout() const;
  void restoreRefusedLayout(LayoutSnapshot&& before);
  /// Runs edit as one layout edit: saved item states, then commitLayout.
  void editLayout(const std::function<void()>& edit);
  void commitLayout();
  uint32_t fieldIdOfHandle(uint32_t handle) const;
  uint32_t resourceIdOfHandle(uint32_t handle) const;
  uint32_t addField(uint32_t handle);
  uint32_t removeField(uint32_t handle);
  void removeFieldEntry(uint32_t id);
  uint32_t addResource(uint32_t handle);
  uint32_t removeResource(uint32_t handle);
  bool insertResourceEntry(uint32_t id, int32_t position);
  void removeResourceEntry(uint32_t id);
  void addAttribute(uint32_t fieldHandle, uint32_t attributeHandle);
  bool removeAttribute(uint32_t fieldHandle, uint32_t attributeHandle);
  void normalizeAreaList(AreaList& area, bool isPointsArea);
  void collectLayout(host::PivotHandles& series, host::PivotHandles& points,
                     host::PivotHandles& resources, host::PivotAttributePairs& attributes) const;
  void setLayoutAtSource(host::IPivotSourceLayout& layout);
  void reconcileResources();
  void reconcileFields();
  bool refreshAttribute(host::IPivotField& field, PivotAttributeEntry& entry);
  bool resolveAttributePath(host::IPivotField& field, const tql::WString& path,
                            host::PivotItemInfo& info, uint32_t& handle);
  /// The check operation, then its twin, then a rebuild when the check asked for one or the model
  /// is dirty; only for a source without the layout interface.
  template <class Check, class Change>
  void tellSource(Check check, Change change);

  // Drag and drop (PivotChartDataModel_drag.cpp).
  enum class PivotDragKind : int32_t { Field = 0, Resource = 1, DataGroup = 2 };
  struct PendingDrag {
    int32_t origin = 0;
    PivotDragKind kind = PivotDragKind::Field;
    uint32_t fieldHandle = 0;
    uint32_t resourceHandle = 0;
  };
  /// The data group's button of a points or series area becomes the data area (position -1).
  void normalizeDropTarget(int32_t& area, int32_t& position) const;
  void runDrag();
  void drop(int32_t area, int32_t position);
  void insertDroppedField(int32_t area, int32_t position);
  /// Moves every data entry to the area that does not hold them, data entries first there.
  void moveDataGroup();
  /// editLayout for edits written outside the layout's source file.
  void runLayoutEdit(const std::function<void()>& edit);
  // Open levels (PivotChartDataModel_levels.cpp): visit (store, item id, member level) for each
  // shown item of the field whose member its registry knows.
  template <class Visit>
  void forEachShownFieldItem(uint32_t fieldId, Visit&& visit);
  // Fill (PivotChartDataModel_fill.cpp).
  void fill();
  void clearContent();
  void fillStore(IChartItemStore& store, int32_t showMode, const AreaList& area,
                 PivotSliceCache& cache);
  void addResourceItem(IChartItemStore& store, const PivotAreaEntry& entry);
  void addFieldLevel(IChartItemStore& store, int32_t showMode, const PivotAreaEntry& entry,
                     uint32_t previousFieldId, PivotSliceCache& cache);
  void addFieldUnder(IChartItemStore& store, int32_t showMode, uint32_t parentId,
                     const PivotAreaEntry& entry, uint32_t previousFieldId, PivotSliceCache& cache,
                     PivotPath& path);
  void addMembers(IChartItemStore& store, int32_t showMode, uint32_t parentId,
                  host::IPivotField& field, const host::PivotMembers& members,
                  PivotFieldRecord& record, uint32_t fieldId, host::IPivotSlice& slice);
  /// One item of the inner tree as the value step walks it, in pre-order: only items whose key
  /// names a placed field, with their subtrees; end is the index after the item's subtree.
  struct InnerItem {
    uint32_t id;
    uint32_t handle;
    IUnknown* member;
    size_t end;
  };
  using InnerTree = std::vector<InnerItem>;
  /// The inner tree, read once per fill: every outer item walks the same items.
  void collectInnerTree(IChartItemStore& store, uint32_t parentId, InnerTree& out);
  void fillValuesFor(IChartItemStore& outer, uint32_t outerId, bool pointsOuter, PivotPath& path,
                     PivotSliceCache& cache, int64_t resource, const InnerTree& inner);
  void fillCells(uint32_t outerId, bool pointsOuter, PivotPath& path, PivotSliceCache& cache,
                 uint32_t resource, const InnerTree& inner);
  void fillCellsUnder(uint32_t outerId, bool pointsOuter, PivotPath& path, PivotSliceCache& cache,
                      host::IPivotSlice* slice, uint32_t resource, const InnerTree& inner,
                      size_t index);
  tql::WString languageCode();

  // Stream form (PivotChartDataModel_stream.cpp).
  void writeForm(core::IOutPersistenceStorage* storage);
  void readForm(core::IInPersistenceStorage* storage);

  // Field objects and collections (PivotChartDataModel_objects.cpp).
  struct FieldObjectEntry {
    com::ComPtr<IPivotChartField> object;
    std::map<uint32_t, com::ComPtr<IPivotChartField>> attributeObjects;
  };
  /// One position of an area list: a field entry, or the data group (all data entries).
  struct AreaPosition {
    bool isData = false;
    uint32_t fieldId = 0;
  };
  com::ComPtr<IPivotChartField> newFieldObject(int32_t kind, uint32_t fieldHandle,
                                               uint32_t resourceHandle, uint32_t attributeHandle,
                                               const tql::WString& name);
  AreaList* areaOfKind(int32_t kind);
  std::vector<AreaPosition> areaPositions(const AreaList& area) const;
  /// The data entries of the area that holds them; null when no resource is shown.
  AreaList* dataArea();
  /// Every placed attribute, fields in id order, as (field id, index in its field's list).
  std::vector<std::pair<uint32_t, size_t>> placedAttributes() const;
  bool insertFieldObject(AreaList& target, IPivotChartField& field, int32_t index,
                         core::GenericValue* out);
  bool moveDataGroupTo(AreaList& target, core::GenericValue* out);
  bool moveAreaPosition(AreaList& area, bool isPointsArea, int32_t index, int32_t offset);
  void rebindResourceObjects();
  void rebindFieldObjects();
  void detachFieldObjects();
  void detachResourceObjects();
  void detachAllObjects();

  AnnotationConnectionPoint m_listeners;
  com::ComPtr<host::IPivotSource> m_source;
  bool m_dirty = false;
  com::ComPtr<IChartItemStore> m_pointsStore;
  com::ComPtr<IChartItemStore> m_seriesStore;
  com::ComPtr<IChartIdValueMap> m_valueMap;
  xmob::IXmobFactory* m_xmobFactory = nullptr;
  IChartObject* m_owner = nullptr;
  std::map<uint32_t, PivotFieldRecord> m_fields;
  uint32_t m_nextFieldId = 1;
  std::map<uint32_t, PivotResourceRecord> m_resources;
  uint32_t m_nextResourceId = 1;
  uint32_t m_adviseCookie = 0;
  com::ComPtr<host::IPivotSourceEvents> m_eventSink;
  int32_t m_pointsValuesShowMode = 1;
  int32_t m_seriesValuesShowMode = 1;
  AreaList m_pointsArea;
  AreaList m_seriesArea;
  bool m_editOpen = false;
  PendingDrag m_drag;
  std::map<uint32_t, com::ComPtr<IPivotChartField>> m_resourceObjects;
  std::map<uint32_t, FieldObjectEntry> m_fieldObjects;
  std::array<com::ComPtr<IPivotChartFieldCollection>, 5> m_collections;
};

/// The class creator, plain or aggregated.
HRESULT createPivotChartDataModelInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
