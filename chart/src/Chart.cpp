#include "Chart.h"

#include <vector>

#include "ChartService.h"
#include "annotations/ChartReferenceCollections.h"
#include "annotations/GaugeQualityBandsListener.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "module/ModuleStatics.h"
#include "module/ProcessServices.h"
#include "paint/ChartAnimationState.h"
#include "platform/com/ConnectionEnumerators.h"
#include "platform/com/Creator.h"
#include "platform/com/HResultException.h"
#include "platform/core/MODX_Process.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/xmob/XmobInterfaces.h"
#include "script/chart/ChartObject.h"

namespace chart {

namespace {

constexpr GUID kHostExtensionCategory = ids::kCATID_ChartHostExtension;

}  // namespace

Chart::Chart() : ChartXmlSlots(*this, *this) {
  setHostExtension(&m_HostExtension);
  setChangeSink(&m_changeSink);
  setAreaPlacements(&m_areaPlacements);
  setTypeRendererAnswers(&m_rendererAnswers);
  setRenderingRoute(&m_renderingRoute);
  setDataOwner(&m_dataOwner);
  setPlotOwner(&m_ownerPlot);
  makeScatterModel();
  registerFunnelRenderers();
  makeItemTracker();
}

Chart::~Chart() {
  // The kept scene's views point into the chart: they go while it is whole.
  paintState().keptScene.drop();
  // A chart made without its creator has no final release; its driver goes here.
  stopAnimation();
  // Sub-objects that scripts still hold become unbound before the chart's memory goes.
  if (link()) link()->clear();
  releaseTrendlines();
}

HRESULT Chart::create(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<Chart, com::Aggregation::Supported>::create(outer, iid, out);
}

com::ComPtr<IChart> createChartModel() {
  IChart* raw = nullptr;
  com::throwIfFailed(Chart::create(nullptr, IChart::iid, reinterpret_cast<void**>(&raw)));
  return com::ComPtr<IChart>::adopt(raw);
}

HRESULT Chart::finalConstruct() {
  core::MODX_Process* process = core::current_process();
  if (process) {
    std::vector<CLSID> extensions;
    process->findClassesImplementing(extensions, kHostExtensionCategory);
    if (!extensions.empty()) {
      IUnknown* inner = nullptr;
      if (process->createAggregated(extensions.front(), controllingUnknown(), &inner))
        m_HostExtension.adopt(inner);
      if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
        extension->attach(controllingUnknown());
    }
  }
  adoptLanguageContext(getXmobFactory());
  setGaugeChartQualityBands(createProcessObject(ids::kCLSID_GaugeQualityBandCollection,
                                                ids::kIID_IGaugeQualityBandCollection)
                                .get());

  int32_t version = compatibilityVersion();
  createSubObjects(m_referenceMaker);

  assignConstructionDefaults(storedAttributeRefs(), version);

  makeDefaultSeriesRecord(kSummarySeries, editDataSets().editOwn().Summary, false, false);
  editDataSets().editOwn().Summary.Id = ++getNextSeriesId();

  createScales();

  buildSampleData();

  // Recalculation stays idle while the defaults go in; resuming below recalculates once.
  storeRefreshSuspended(true);
  applyConstructionDefaults(version);
  makeScatterPlot();

  createSettingsAndSelection();

  selectActiveDataSet();
  refreshScaleFactor();
  if (version >= kVersion8_3_11) {
    resetAreaDefaults();
  }
  setRefreshSuspended(false);

  subscribe(core::kProcessDeathEvent, "chart/src/Chart", 1118);
  return S_OK;
}

com::ComPtr<IUnknown> Chart::ReferenceMaker::make(const CLSID& clsid, int32_t axisKind) {
  return makeChartReferenceCollection(&m_chart, clsid, axisKind);
}

void Chart::ReferenceMaker::unbind(IUnknown* collection) {
  unbindChartReferenceCollection(collection);
}

void Chart::applyConstructionDefaults(int32_t version) {
  const ChartProperties defaults = newChartAttributes(version).props;
  // The chart type goes in as its setter with notification does it, without undo.
  editProps().ChartType = defaults.ChartType;

  recalculate();
  markChanged();
  notifyChanged(nullptr, true);
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->chartTypeChanged();
  if (props().Outline != defaults.Outline) {
    editProps().Outline = defaults.Outline;
    markChanged();
  }
  if (props().LabelLocation != defaults.LabelLocation) {
    editProps().LabelLocation = defaults.LabelLocation;
    recalculate();
    markChanged();
  }
  if (props().SpaceMode != defaults.SpaceMode) {
    editProps().SpaceMode = defaults.SpaceMode;
    recalculate();
    markChanged();
  }
  if (props().Light != defaults.Light) {
    editProps().Light = defaults.Light;
    markChanged();
  }
}

void Chart::finalRelease() {
  paintState().keptScene.drop();
  unsubscribe(core::kProcessDeathEvent);
  unadviseQualityBands(subObjects().gaugeQualityBands(), m_qualityBandsListener,
                       m_qualityBandsCookie);
  stopAnimation();
  if (isRegisteredWithService()) {
    if (ChartService* service = getRuntimeEnvironment()) {
      // The release path cannot report; a service that keeps no stamps has none to erase.
      try {
        service->eraseStamp(this);
      } catch (const core::Exception&) {
        forgetServiceRegistration();
      }
    }
  }
  releaseOwnScriptObject();
  releaseItemScriptObjects();
  // The listener leaves the data object and reaches the chart no more.
  endHostBinding();
  releasePartScriptObjects();
  releaseSubObjects();
}

HRESULT Chart::internalQueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  HRESULT hr = com::queryInterfaceFromMap<Chart>(
      this, std::span<const com::InterfaceEntry<Chart>>(kInterfaceMap), iid, out);
  if (hr != E_NOINTERFACE) return hr;
  hr = queryScriptFace(iid, out);
  if (hr != E_NOINTERFACE) return hr;
  // The host extension answers what the chart itself does not; its own failure is not the answer.
  if (SUCCEEDED(m_HostExtension.query(iid, out))) return S_OK;
  *out = nullptr;
  if (iid == core::EventRecipient::iid) {
    core::EventRecipient* recipient = this;
    recipient->AddRef();
    *out = recipient;
    return S_OK;
  }
  return E_NOINTERFACE;
}

void Chart::onEvent(const GUID& event) {
  if (event == core::kProcessDeathEvent) forgetServiceRegistration();
}

HRESULT Chart::deletingDestructor() {
  // Destroying the chart through one of its interfaces would leave every other holder of a
  // reference with a dangling pointer: a chart ends with its last Release.
  return E_NOTIMPL;
}

}  // namespace chart
