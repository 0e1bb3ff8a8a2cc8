#include "pivot/PivotChartDataModel.h"

#include "dendrogram/ChartItemStore.h"
#include "dendrogram/ChartObjectInterfaces.h"
#include "engine/NotImplemented.h"
#include "module/ProcessServices.h"
#include "pivot/IPivotChart.h"
#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"
#include "script/IChartIdValueMap.h"

namespace chart {

PivotChartDataModel::PivotChartDataModel() : m_listeners(*this, ids::kIID_IPivotChartDataModelEvents) {}

void PivotChartDataModel::finalRelease() { m_listeners.releaseAll(); }

com::ComPtr<IChartItemStore> PivotChartDataModel::makeStore() {
  com::ComPtr<IChartItemStore> store = createProcessObject<IChartItemStore>(ids::kCLSID_PivotChartDimensionItemStore);
  if (!store) return nullptr;
  store->setSampleData(false);
  store->setOwner(m_owner);
  store->setLanguageContext(m_xmobFactory);
  return store;
}

HRESULT PivotChartDataModel::init(xmob::IXmobFactory* factory, IPivotChart* owner) {
  m_xmobFactory = factory;
  // The owner holds this model, so a borrowed pointer to it cannot dangle.
  com::ComPtr<IChartObject> object = com::queryInterface<IChartObject>(owner);
  m_owner = object.get();
  com::ComPtr<IChartItemStore> points = makeStore();
  com::ComPtr<IChartItemStore> series = makeStore();
  com::ComPtr<IChartIdValueMap> values = createProcessObject<IChartIdValueMap>(ids::kCLSID_ChartIdValueMap);
  if (!points || !series || !values) return E_OUTOFMEMORY;
  m_pointsStore = std::move(points);
  m_seriesStore = std::move(series);
  m_valueMap = std::move(values);
  return S_OK;
}

void PivotChartDataModel::setXmobFactory(xmob::IXmobFactory* factory) {
  m_xmobFactory = factory;
  for (IChartItemStore* store : {m_pointsStore.get(), m_seriesStore.get()})
    if (store) store->setLanguageContext(factory);
}

void PivotChartDataModel::setSource(host::IPivotSource* source) {
  if (source) notImplemented("binding a pivot chart to a pivot data source");
  m_listeners.fire<IPivotChartDataModelEvents>([](IPivotChartDataModelEvents& listener) { listener.reloaded(); });
  m_listeners.fire<IPivotChartDataModelEvents>([](IPivotChartDataModelEvents& listener) { listener.dataChanged(); });
}

HRESULT PivotChartDataModel::EnumConnectionPoints(IEnumConnectionPoints** out) {
  IConnectionPoint* points[] = {&m_listeners};
  return com::createConnectionPointEnumerator(points, out);
}

HRESULT PivotChartDataModel::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid != ids::kIID_IPivotChartDataModelEvents) return CONNECT_E_NOCONNECTION;
  *out = &m_listeners;
  m_listeners.AddRef();
  return S_OK;
}

HRESULT createPivotChartDataModelInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<PivotChartDataModel, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
