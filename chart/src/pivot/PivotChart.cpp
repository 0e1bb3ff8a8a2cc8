/*
 * Builds a pivot chart around a data model and a built-in sample, and decides when its aggregated
 * chart is filled again. Both data sources are kept as sets of points, series and values, and
 * m_sampleShown tells which of them updateChart copies into the chart. Model changes arrive
 * through an advised sink, which either refreshes the chart or passes the news to the field tree.
 * Setters that notify refresh the chart and then report to the site, while the host's extension is
 * told separately. The sink is the model's way back to this object, so it has to be cut before the
 * object goes.
 */
#include "pivot/PivotChart.h"

#include "chartobject/ChartItemStore.h"
#include "engine/ChartTypes.h"
#include "engine/IChart.h"
#include "interactive/OwnedChart.h"
#include "module/ProcessServices.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/core/CompositeID.h"
#include "platform/host/ChartHostExtension.h"
#include "script/IChartIdValueMap.h"

#include <cmath>

namespace chart {

namespace {

/// Style entries of the field areas' default colours.
constexpr int32_t kFieldAreasBackColorEntry = -7;
constexpr int32_t kFieldAreasTextColorEntry = -3;

/// Passes the data model's events to its pivot chart (borrowed: the chart owns the model, which
/// holds this sink only while the chart is subscribed).
class PivotChartModelEventSink : public com::ObjectRoot<PivotChartModelEventSink>,
                                 public IPivotChartDataModelEvents {
 public:
  static constexpr com::InterfaceEntry<PivotChartModelEventSink> kInterfaceMap[] = {
      com::entry<PivotChartModelEventSink, IPivotChartDataModelEvents>()};

  // finalRelease binds null, so an event from a model that still holds the sink afterwards does
  // nothing.
  void bind(PivotChart* chart) { m_chart = chart; }
  void dataChanged() override {
    if (m_chart) m_chart->refresh();
  }
  void reloaded() override {
    if (m_chart) m_chart->fieldTreeReloaded();
  }
  void layoutEdited() override {
    if (m_chart) m_chart->fieldTreeChanged();
  }

 private:
  PivotChart* m_chart = nullptr;
};

// Only the value 1 (Column3D) gives the 3D type. The value 0 and any unknown number, such as 7,
// give plain columns, because the property setter stores its value unchecked.
int32_t engineChartType(int32_t pivotType) {
  const ChartType type = pivotType == static_cast<int32_t>(PivotChartKind::Column3D)
                             ? ChartType::Column3D
                             : ChartType::Column;
  return static_cast<int32_t>(type);
}

}  // namespace

PivotChart::PivotChart()
    : m_fieldAreasBackColor(core::CompositeID::predefined(kFieldAreasBackColorEntry)),
      m_fieldAreasTextColor(core::CompositeID::predefined(kFieldAreasTextColorEntry)) {}

com::ComPtr<IPivotChart> PivotChart::create() {
  try {
    return com::makeObject<PivotChart, IPivotChart>();
  } catch (...) {
    // Any failure of the construction steps means no chart.
    return nullptr;
  }
}

HRESULT PivotChart::finalConstruct() {
  const HRESULT base = init();
  if (FAILED(base)) return base;
  m_dataModel = createProcessObject<IPivotChartDataModel>(ids::kCLSID_PivotChartDataModel);
  if (!m_dataModel) return E_OUTOFMEMORY;
  const HRESULT model = m_dataModel->init(xmobFactory(), this);
  if (FAILED(model)) return model;
  // Borrowed pointers that hold no reference of their own. The model creates its stores and value
  // map in init, so they can be read only after it succeeded.
  m_realData = {m_dataModel->getPointsStore(), m_dataModel->getSeriesStore(),
                m_dataModel->getValueMap()};
  com::ComPtr<PivotChartModelEventSink> sink =
      com::makeObject<PivotChartModelEventSink, PivotChartModelEventSink>();
  sink->bind(this);
  m_modelEventSink = com::queryInterface<IPivotChartDataModelEvents>(
      static_cast<IPivotChartDataModelEvents*>(sink.get()));
  com::advise(m_dataModel.get(), ids::kIID_IPivotChartDataModelEvents, m_modelEventSink.get(),
              &m_modelAdviseCookie);
  if (!buildSampleData()) return E_OUTOFMEMORY;
  measureLabels();
  if (IChart* chart = getChart()) {
    // Refreshing is switched off so that the settings below take effect together; the block must
    // always reach the call that switches it on again.
    chart->setRefreshEnabled(false);
    OwnedChart* engine = chartEngine();
    if (engine) engine->setChartType(engineChartType(m_pivotChartType), SetOptions::silent());
    chart->setLegendAreaScrolling(true);
    if (engine) engine->setHideBaseValue(true, SetOptions::silent());
    chart->setRefreshEnabled(true);
  }
  // The field tree is optional: when it cannot be made the creation still succeeds, which is why
  // each use of m_fieldTree tests it.
  m_fieldTree = createProcessObject<IPivotFieldTree>(ids::kCLSID_PivotFieldTree);
  if (m_fieldTree) m_fieldTree->setModel(m_dataModel.get());
  // The chart draws, writes and copies only what it was filled with, and nothing outside this
  // object fills it before the first picture, save or copy; every binary read and refresh ends
  // with a fill. So the chart object fills it first, here, once its sample is active and
  // measured: a new chart shows its sample at once, and its forms read back as written.
  updateChart(true);
  return S_OK;
}

// The subscription ends first, using the cookie, where 0 means not subscribed. The sink is unbound
// after that, because a reference held elsewhere could keep it alive longer than this chart.
void PivotChart::finalRelease() {
  releaseParts();
  if (m_dataModel && m_modelAdviseCookie != 0)
    com::unadvise(m_dataModel.get(), ids::kIID_IPivotChartDataModelEvents, m_modelAdviseCookie);
  m_modelAdviseCookie = 0;
  if (m_modelEventSink)
    static_cast<PivotChartModelEventSink*>(m_modelEventSink.get())->bind(nullptr);
  if (m_fieldTree) m_fieldTree->setModel(nullptr);
  m_fieldTree = nullptr;
}

void PivotChart::fieldTreeReloaded() {
  if (m_fieldTree) m_fieldTree->reload();
}

void PivotChart::fieldTreeChanged() {
  if (m_fieldTree) m_fieldTree->notifyChanged();
}

HRESULT PivotChart::internalQueryInterface(const IID& iid, void** out) {
  const HRESULT own = ObjectRoot<PivotChart>::internalQueryInterface(iid, out);
  // Only a plain "not supported" goes on to the aggregated chart; an interface found here, or any
  // other failure, is final.
  if (own != E_NOINTERFACE) return own;
  if (!out) return E_POINTER;
  return queryAggregated(iid, out);
}

com::ComPtr<IPivotChartHost> PivotChart::host() {
  return com::queryInterface<IPivotChartHost>(extension());
}

void PivotChart::setDataSource(host::IPivotSource* source) {
  // Cleared before the model gets the source, because setSource fires dataChanged before it
  // returns and the fill this causes must no longer keep the document's chart.
  m_keepsDocumentChart = false;
  m_dataModel->setSource(source);
  if (m_fieldTree) m_fieldTree->setSource(source);
}

void PivotChart::setPointsValuesShowMode(int32_t mode) {
  // The model does not know the sample stores, so they are told here. Mode 1 sets their flag and
  // any other mode clears it.
  if (m_samplePoints) m_samplePoints->setHiddenWhenExpandedAll(mode == 1);
  m_dataModel->setPointsValuesShowMode(mode);
}

void PivotChart::setSeriesValuesShowMode(int32_t mode) {
  if (m_sampleSeries) m_sampleSeries->setHiddenWhenExpandedAll(mode == 1);
  m_dataModel->setSeriesValuesShowMode(mode);
}

void PivotChart::applyPointsValuesShowMode(int32_t mode, bool notify) {
  setPointsValuesShowMode(mode);
  if (!notify) return;
  // With real data the model reports the change itself.
  if (m_sampleShown) refresh();
  notifySiteChanged();
}

void PivotChart::applySeriesValuesShowMode(int32_t mode, bool notify) {
  setSeriesValuesShowMode(mode);
  if (!notify) return;
  if (m_sampleShown) refresh();
  notifySiteChanged();
}

void PivotChart::setHorizontalScaleValueCount(int32_t value) {
  // A value below 1 is ignored, not clamped: setting 0 on a new chart leaves the default of 6.
  if (value >= 1) m_horizontalScaleValueCount = value;
}

void PivotChart::setHorizontalScaleValueMinWidth(double value) {
  // The comparison already refuses NaN, but infinity passes it and needs the separate test.
  if (value >= 1.0 && std::isfinite(value)) m_horizontalScaleValueMinWidth = value;
}

void PivotChart::applyPivotChartType(int32_t value, bool notify) {
  m_pivotChartType = value;
  if (OwnedChart* engine = chartEngine())
    engine->setChartType(engineChartType(value), SetOptions::silent());
  if (notify) {
    refresh();
    notifySiteChanged();
  }
  // Runs with or without notify, so the host's extension also hears of a type set quietly through
  // the property.
  if (com::ComPtr<IPivotChartHost> extension = host()) extension->chartTypeChanged();
}

bool PivotChart::chartShowsPivotChartType() const {
  IChart* chart = chartInterface();
  // A missing chart counts as matching, so showPivotChartType has nothing to correct then.
  return !chart || chart->getChartType() == engineChartType(m_pivotChartType);
}

void PivotChart::showPivotChartType() {
  if (!chartShowsPivotChartType()) applyPivotChartType(m_pivotChartType, false);
}

void PivotChart::setShowFields(bool value) {
  m_showFields = value;
  if (com::ComPtr<IPivotChartHost> extension = host()) extension->showFieldsChanged();
  refresh();
  notifySiteChanged();
}

void PivotChart::endFieldDrag() {
  if (com::ComPtr<IPivotChartHost> extension = host()) extension->endDrag();
}

HRESULT PivotChart::refresh() {
  // The fill comes first, since the base class would otherwise recalculate the chart with the
  // previous data.
  updateChart(true);
  return ChartObjectBase::refresh();
}

HRESULT PivotChart::recalculate() {
  // The aggregated chart asks once its own form is read, before the data model's is: a choice
  // made then would fill the chart from stores not yet read, replacing the series and points the
  // chart's form just gave it.
  if (m_reading) return S_OK;
  selectDataSet();
  return S_OK;
}

void PivotChart::selectDataSet() {
  // One empty store is enough: three points without a series select the sample outside runtime
  // mode. In runtime mode the same stores stay selected, unless the host's extension asks for the
  // sample below.
  bool sample =
      !isHostRuntimeMode() && (!m_realData.points || !m_realData.series ||
                               m_realData.points->isEmpty() || m_realData.series->isEmpty());
  if (!sample) {
    com::ComPtr<host::ChartHostExtension> extension =
        com::queryInterface<host::ChartHostExtension>(getChartUnknown());
    sample = extension && (extension->isSampleDataShown() || extension->isSampleDataPreferred());
  }
  // This also ends a recursion: refresh can lead back here through recalculate, and the second
  // pass finds the choice already stored. For that reason, and because activeData reads it, the
  // flag is set before the calls that follow.
  if (sample == m_sampleShown) return;
  m_sampleShown = sample;
  if (IChart* chart = getChart()) chart->setSeriesTitleProvider(activeData().series);
  refresh();
}

bool PivotChart::getAreaOffsets(double& max, double& min, double& maxMagnitude,
                                double& minMagnitude) {
  // These are the results of the last measuring, not of a new one, so they are only as current as
  // m_fill.
  max = m_fill.maxValue;
  min = m_fill.minValue;
  maxMagnitude = m_fill.maxMagnitude;
  minMagnitude = m_fill.minMagnitude;
  return true;
}

void PivotChart::propagateXmobFactory() {
  m_dataModel->setXmobFactory(xmobFactory());
  // The sample stores belong to this object and not to the model, so the call above does not reach
  // them.
  for (IChartItemStore* store : {m_samplePoints.get(), m_sampleSeries.get()})
    if (store) store->setLanguageContext(xmobFactory());
}

GUID PivotChart::getAreaClsid(int32_t area) {
  switch (area) {
    case kPlotArea:
      return ids::kCLSID_PivotChartPlotArea;
    case kLegendArea:
      return ids::kCLSID_PivotChartLegendArea;
    case kTitleArea:
      return ids::kCLSID_PivotChartTitleArea;
    default:
      return GUID{};
  }
}

void PivotChart::copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) {
  ChartObjectBase::copyLanguageText(targetCode, sourceCode);
  // Only the real stores take part; the sample's texts are left alone, and a store without
  // LanguageStrings is passed over.
  for (IChartItemStore* store : {m_realData.series, m_realData.points})
    if (com::ComPtr<LanguageStrings> strings = com::queryInterface<LanguageStrings>(store))
      strings->copyLanguageText(targetCode, sourceCode);
}

HRESULT createPivotChartInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<PivotChart, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
