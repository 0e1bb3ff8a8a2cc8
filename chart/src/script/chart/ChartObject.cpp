/*
 * Binds a script value to one chart engine object and forwards to it whatever the value does not
 * do itself. ensureChartModel is the single point of binding: persistence, connection points,
 * getChart and unknown interfaces all pass through it, so any of them may create the chart.
 * m_chart caches the effective chart without owning it; m_ownChart holds the counted reference
 * when the chart was made here. finalRelease undoes the link that binding set up.
 */
#include "script/chart/ChartObject.h"

#include "platform/com/Creator.h"
#include "platform/com/HResultOf.h"
#include "platform/core/Exception.h"
#include "script/ChartScriptSlots.h"

namespace chart {

// The header declares both tables without a bound, so each span takes its length from the declared
// count, which has to match the table.
ScriptTables ChartObject::typeTables() {
  return ScriptTables{
      std::span<const PropertyRow>(kProperties, static_cast<std::size_t>(kPropertyCount)),
      std::span<const MethodRow>(kMethods, static_cast<std::size_t>(kMethodCount))};
}

ChartObject::ChartObject() : ScriptObjectBase(typeTables()) {}

ChartObject::~ChartObject() = default;

HRESULT ChartObject::internalQueryInterface(const IID& iid, void** out) {
  HRESULT hr = com::queryInterfaceFromMap<ChartObject>(
      this, std::span<const com::InterfaceEntry<ChartObject>>(kInterfaceMap), iid, out);
  // Only E_NOINTERFACE goes on to the chart; any other result of the map is final. Asking for an
  // interface missing from the map therefore binds a chart as a side effect.
  if (hr != E_NOINTERFACE) return hr;
  return queryChartInterface(iid, out);
}

void ChartObject::finalRelease() {
  // With only an external chart there is nothing to undo, because that chart was never counted
  // here.
  if (!m_ownChart) return;
  // The chart must not answer its host with an object that is going.
  if (com::ComPtr<ChartScriptBinding> binding =
          com::queryInterface<ChartScriptBinding>(m_ownChart.get()))
    binding->setScriptObject(nullptr);
  m_chart = nullptr;
  m_ownChart = nullptr;
}

ChartScriptSlots& ChartObject::ensureChartModel() {
  if (m_chart) return *m_chart;
  if (m_externalChart) {
    m_chart = m_externalChart;
    return *m_chart;
  }
  if (!m_ownChart) {
    // A failure leaves the object unbound; the next call tries again.
    com::ComPtr<IChart> chart = createChartModel();
    // The chart answers its host with this object instead of making a script face of its own.
    if (com::ComPtr<ChartScriptBinding> binding =
            com::queryInterface<ChartScriptBinding>(chart.get()))
      binding->setScriptObject(asUnknown());
    // Stored only after creation and linking went through. If the step below then fails, the next
    // call finds m_ownChart set and asks the same chart again instead of making a second one.
    m_ownChart = std::move(chart);
  }
  // The main interface does not name the chart: the chart gives itself.
  if (com::ComPtr<ChartScriptBinding> binding =
          com::queryInterface<ChartScriptBinding>(m_ownChart.get()))
    binding->giveScriptSlotsTo(m_chart);
  if (!m_chart) core::throwPlatformError(u"The script object cannot be bound to its chart");
  return *m_chart;
}

HRESULT ChartObject::getChart(IChart** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return com::hresultOf([&]() -> HRESULT {
    IChart* chart = &ensureChartModel();
    // The caller receives a counted reference; m_chart itself carries none.
    chart->AddRef();
    *out = chart;
    return S_OK;
  });
}

HRESULT ChartObject::queryChartInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  com::ComPtr<IChart> chart;
  // Every binding failure is reported as E_FAIL here, whatever code getChart gave.
  if (FAILED(getChart(chart.put())) || !chart) return E_FAIL;
  com::ComPtr<IUnknown> identity;
  chart->QueryInterface(IUnknown::iid, identity.putVoid());
  chart = nullptr;
  if (!identity) return E_FAIL;
  return identity->QueryInterface(iid, out);
}

HRESULT ChartObject::getClassID(CLSID* out) {
  // The lambda matters for binding as well as for the call: an exception from ensureChartModel
  // becomes an HRESULT and does not cross the interface boundary.
  return com::hresultOf([&] { return ensureChartModel().persistentChart().getClassID(out); });
}

HRESULT ChartObject::save(core::IOutPersistenceStorage* storage) {
  return com::hresultOf([&] { return ensureChartModel().persistentChart().save(storage); });
}

HRESULT ChartObject::load(core::IInPersistenceStorage* storage) {
  return com::hresultOf([&] { return ensureChartModel().persistentChart().load(storage); });
}

HRESULT ChartObject::EnumConnectionPoints(IEnumConnectionPoints** out) {
  return com::hresultOf([&] {
    return static_cast<IConnectionPointContainer&>(ensureChartModel()).EnumConnectionPoints(out);
  });
}

HRESULT ChartObject::FindConnectionPoint(const IID& iid, IConnectionPoint** out) {
  return com::hresultOf([&] {
    return static_cast<IConnectionPointContainer&>(ensureChartModel())
        .FindConnectionPoint(iid, out);
  });
}

void ChartObject::setExternalChart(ChartScriptSlots* chart) {
  // Null clears both pointers, so the next ensureChartModel falls back to an own chart. The
  // pointer is not counted, so the chart must pass null before it goes.
  m_externalChart = chart;
  m_chart = chart;
}

com::ComPtr<IUnknown> createChartScriptObject() { return com::makeObject<ChartObject, IUnknown>(); }

HRESULT createChartObjectInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartObject, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
