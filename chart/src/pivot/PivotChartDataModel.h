#pragma once
// The data model of a pivot chart, as far as it stands without a bound source: its two item
// stores, its value map, the values-show modes and its listeners.
#include <cstdint>
#include <vector>

#include "annotations/AnnotationConnectionPoint.h"
#include "dendrogram/ChartItemInterfaces.h"
#include "pivot/IPivotChartDataModel.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/ObjectRoot.h"
#include "script/IChartIdValueMap.h"

namespace chart {

struct IChartObject;

/// Owns the points store and the series store (PivotChartDimensionItemStore objects) and the
/// value map; the owner and the language context are borrowed. Without a source every query
/// answers false, 0 or nothing and every layout edit does nothing. Binding a host source is not
/// built yet: setSource with a source raises "not supported yet" and leaves the model unbound.
/// setSource with null (no source was bound) tells the listeners reloaded, then dataChanged.
class PivotChartDataModel : public com::ObjectRoot<PivotChartDataModel>,
                            public IPivotChartDataModel,
                            public IConnectionPointContainer {
 public:
  static constexpr com::InterfaceEntry<PivotChartDataModel> kInterfaceMap[] = {
      com::entry<PivotChartDataModel, IPivotChartDataModel>(),
      com::entry<PivotChartDataModel, IConnectionPointContainer>()};

  PivotChartDataModel();
  void finalRelease();

  // IPivotChartDataModel
  HRESULT init(xmob::IXmobFactory* factory, IPivotChart* owner) override;
  void setXmobFactory(xmob::IXmobFactory* factory) override;
  void setSource(host::IPivotSource* source) override;
  host::IPivotSource* getSource() override { return nullptr; }
  void refresh() override {}
  IChartItemStore* getPointsStore() override { return m_pointsStore.get(); }
  IChartItemStore* getSeriesStore() override { return m_seriesStore.get(); }
  IChartIdValueMap* getValueMap() override { return m_valueMap.get(); }
  bool getFieldInfo(uint32_t, PivotFieldInfo&) override { return false; }
  int32_t getPointsValuesShowMode() override { return m_pointsValuesShowMode; }
  void setPointsValuesShowMode(int32_t mode) override { m_pointsValuesShowMode = mode; }
  int32_t getSeriesValuesShowMode() override { return m_seriesValuesShowMode; }
  void setSeriesValuesShowMode(int32_t mode) override { m_seriesValuesShowMode = mode; }
  void getPointsAreaNames(std::vector<tql::WString>& out) override { out.clear(); }
  void getSeriesAreaNames(std::vector<tql::WString>& out) override { out.clear(); }
  bool canPlaceField(uint32_t, int32_t) override { return false; }
  bool canPlaceResource(uint32_t, int32_t) override { return false; }
  bool canPlaceAttribute(uint32_t, uint32_t, int32_t) override { return false; }
  void placeField(uint32_t, int32_t) override {}
  void placeResource(uint32_t, int32_t) override {}
  void placeAttribute(uint32_t, uint32_t, int32_t) override {}
  bool isFieldPlaced(uint32_t) override { return false; }
  bool isResourcePlaced(uint32_t) override { return false; }
  bool isAttributePlaced(uint32_t, uint32_t) override { return false; }
  void dragField(uint32_t) override {}
  void dragResource(uint32_t) override {}
  void dragAreaEntry(int32_t, int32_t) override {}
  bool canDrop(int32_t, int32_t, bool&) override { return false; }
  void getResourceObject(com::ComPtr<core::IContext>& out, uint32_t) override { out = nullptr; }
  void getFieldObject(com::ComPtr<core::IContext>& out, uint32_t) override { out = nullptr; }
  void getAttributeObject(com::ComPtr<core::IContext>& out, uint32_t, uint32_t) override { out = nullptr; }
  void getCollection(com::ComPtr<core::IContext>& out, int32_t) override { out = nullptr; }
  uint32_t getCollectionCount(int32_t) override { return 0; }
  void getCollectionElement(com::ComPtr<core::IContext>& out, int32_t, uint32_t) override { out = nullptr; }
  void findCollectionElement(com::ComPtr<core::IContext>& out, int32_t, const tql::WString&) override { out = nullptr; }
  int32_t getFieldLevelCount(uint32_t) override { return 0; }
  uint32_t getOpenLevelCount(uint32_t) override { return 0; }
  void setOpenLevelCount(uint32_t, uint32_t) override {}
  void setResourcePlaced(uint32_t, bool) override {}
  bool insertIntoCollection(int32_t, const core::GenericValue&, int32_t, core::GenericValue*) override { return false; }
  bool clearCollection(int32_t) override { return false; }
  bool moveInCollection(int32_t, int32_t, int32_t) override { return false; }
  bool deleteFromCollection(int32_t, int32_t) override { return false; }

  // IConnectionPointContainer: the one point, of IPivotChartDataModelEvents.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

 private:
  com::ComPtr<IChartItemStore> makeStore();

  AnnotationConnectionPoint m_listeners;
  com::ComPtr<IChartItemStore> m_pointsStore;
  com::ComPtr<IChartItemStore> m_seriesStore;
  com::ComPtr<IChartIdValueMap> m_valueMap;
  xmob::IXmobFactory* m_xmobFactory = nullptr;
  IChartObject* m_owner = nullptr;
  int32_t m_pointsValuesShowMode = 1;
  int32_t m_seriesValuesShowMode = 1;
};

/// The class creator, plain or aggregated.
HRESULT createPivotChartDataModelInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
