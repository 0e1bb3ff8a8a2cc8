#include <algorithm>
#include <cmath>
#include <limits>

#include "Chart.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartScale.h"
#include "engine/ReferenceInterfaces.h"
#include "module/ProcessServices.h"
#include "paint/ScatterAxisContext.h"
#include "paint/ScatterDataModel.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

bool sameObject(IUnknown* a, IUnknown* b) {
  if (!a || !b) return false;
  com::ComPtr<IUnknown> first = com::queryInterface<IUnknown>(a);
  com::ComPtr<IUnknown> second = com::queryInterface<IUnknown>(b);
  return first && first == second;
}

// The axis copies every setting of another axis; false for an object that is not one.
bool copyAxis(IChartAxis* target, IUnknown* source) {
  if (!target || !com::queryInterface<IChartAxis>(source)) return false;
  target->assignFrom(source);
  return true;
}

}  // namespace

// Attributes.

tql::WString Chart::getTitleText() { return m_props.TitleText.selectString(currentLanguage()); }

// Further settings.

void Chart::getLanguageContext(com::ComPtr<xmob::IXmobFactory>& out) { out = m_LanguageContext; }
void Chart::setSeriesTitleProvider(IUnknown* provider) {
  m_seriesTitleProvider = com::ComPtr<IUnknown>(provider);
  m_titleProvider = com::queryInterface<SeriesTitleProvider>(provider);
}
IUnknown* Chart::getSeriesTitleProvider() { return m_seriesTitleProvider.get(); }
bool Chart::getSeriesDesign() { return m_SeriesDesign; }
bool Chart::getPointsDesign() { return m_PointsDesign; }
IUnknown* Chart::getGaugeChartQualityBands() { return m_GaugeChartQualityBands.get(); }
bool Chart::getSeriesInRowsRaw() { return m_SeriesInRowsRaw; }
tql::WString Chart::getDataSourceName() { return m_DataSourceName; }
ChartCustomModel* Chart::getCustomModel() { return m_CustomModel; }

// Zoom, scroll bars and the host's view.

bool Chart::queryHostBooleanOption() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  return extension && extension->getBooleanOption();
}

// Paint-time flags, stored without notification.

int32_t Chart::toModelSeriesIndex(int32_t displayIndex) {
  return m_calculator.toModelSeriesIndex(displayIndex);
}


// Chart-type settings and sub-objects (returned without a reference).

IUnknown* Chart::getValuesAxis() { return m_ValuesAxis.get(); }
IUnknown* Chart::getAdditionalValuesAxis() { return m_AdditionalValuesAxis.get(); }
IUnknown* Chart::getPointsAxis() { return m_PointsAxis.get(); }
IUnknown* Chart::getColorPaletteDescription() { return m_ColorPaletteDescription.get(); }
IUnknown* Chart::getReferenceBandsColorPaletteDescription() {
  return m_ReferenceBandsColorPaletteDescription.get();
}
IUnknown* Chart::getValuesReferenceBands() { return m_ValuesReferenceBands.get(); }
IUnknown* Chart::getValuesReferenceLines() { return m_ValuesReferenceLines.get(); }
IUnknown* Chart::getPointsReferenceBands() { return m_PointsReferenceBands.get(); }
IUnknown* Chart::getPointsReferenceLines() { return m_PointsReferenceLines.get(); }
IUnknown* Chart::getCommonSettings() { return m_CommonSettings.get(); }
IUnknown* Chart::getSelectedObjects() { return m_SelectedObjects.get(); }
IUnknown* Chart::getPointsScale() { return m_scales[0].get(); }
IUnknown* Chart::getValuesScale() { return m_scales[1].get(); }
IUnknown* Chart::getSeriesScale() { return m_scales[2].get(); }
IUnknown* Chart::getAdditionalValuesScale() { return m_scales[3].get(); }

void Chart::setScatterOption(bool value) { m_scatterOption = value; }

// The chart's three axes take over the settings of another axis.

bool Chart::setValuesAxis(IUnknown* axis) { return copyAxis(m_ValuesAxis.get(), axis); }
bool Chart::setAdditionalValuesAxis(IUnknown* axis) {
  return copyAxis(m_AdditionalValuesAxis.get(), axis);
}
bool Chart::setPointsAxis(IUnknown* axis) { return copyAxis(m_PointsAxis.get(), axis); }

bool Chart::isPointsAxisCategorical() {
  using enum ChartType;
  ChartType type = chartTypeOf(getChartType());
  switch (type) {
    case Line:
    case Step:
    case Area:
    case StackedArea:
    case Stock:
    case OpenHighLowClose:
    case StackedLine:
    case NormalizedArea:
    case NormalizedColumn:
    case NormalizedColumn3D:
    case NormalizedBar:
    case NormalizedBar3D:
      return true;
    case Scatter:
    case Bubble:
      // Categorical while the points-axis values are neither dates nor numbers.
      return !m_ScatterAxisContext || m_ScatterAxisContext->isPointsAxisCategorical();
    default:
      return isColumnOrBarNonNormalizedType(type);
  }
}

// Scales and palettes.

tql::WString& Chart::getPointsScaleAutoTitle(tql::WString& out) {
  out = tql::WString();
  // Scatter and bubble charts title their points axis after the series that supplies it.
  if (isScatterOrBubbleType(chartTypeOf(m_props.ChartType)) && m_ScatterDataModel)
    m_ScatterDataModel->getPointsAxisSeriesText(out);
  return out;
}
tql::WString& Chart::getValuesScaleAutoTitle(tql::WString& out) {
  out = tql::WString();
  return out;
}
tql::WString& Chart::getSeriesScaleAutoTitle(tql::WString& out) {
  out = tql::WString();
  return out;
}

int32_t Chart::getPaletteColorCount(IUnknown* description) {
  if (sameObject(description, m_ColorPaletteDescription.get())) {
    int32_t count = m_data.inUse().SeriesCount;
    if (chartTypeOf(m_props.ChartType) == ChartType::Bubble && m_props.BubbleSizeValueSource == 2)
      count /= 2;
    return count;
  }
  if (sameObject(description, m_ReferenceBandsColorPaletteDescription.get())) {
    int64_t count = 0;
    for (IUnknown* bands : {m_PointsReferenceBands.get(), m_ValuesReferenceBands.get()})
      if (com::ComPtr<IReferenceItemCollection> collection =
              com::queryInterface<IReferenceItemCollection>(bands))
        count += collection->count();
    return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
  }
  return -1;
}

int32_t Chart::getPointsAxisValueKind() {
  if (!isScatterOrBubbleType(chartTypeOf(m_props.ChartType))) return 0;
  // The model as it stands: asking does not rebuild it.
  const ScatterDataModel* model = m_ScatterDataModel.get();
  if (!model) return 0;
  if (model->pointsAxisIsNumber()) return 1;
  if (model->pointsAxisIsDate()) return 2;
  if (!model->isPointsAxisFromPoints()) return 3;
  return 0;
}

bool Chart::paletteColor(int32_t k, int32_t n, bool isLine, core::Color& out) const {
  // The summary series asks for item -1, which the palette takes as the largest index.
  if (!m_ColorPaletteDescription || k < -1 || n < 0) return false;
  uint32_t word = m_ColorPaletteDescription->colorAt(static_cast<uint32_t>(k),
                                                     static_cast<uint32_t>(n), isLine);
  out = core::Color(word & 0x00FFFFFFu);
  return true;
}

void Chart::applyPaletteColorsToSeries() {
  int32_t count = m_data.inUse().SeriesCount;
  if (chartTypeOf(m_props.ChartType) == ChartType::Bubble && m_props.BubbleSizeValueSource == 2)
    count /= 2;
  for (int32_t i = 0; i < m_data.own().Series.size(); ++i) {
    core::Color color;
    if (paletteColor(i, count, isLineSeries(i), color)) m_data.own().Series.edit(i).Color = color;
  }
}

void Chart::applyPaletteColorsToPoints() {
  for (int32_t j = 0; j < m_data.own().Points.size(); ++j) {
    core::Color color;
    if (paletteColor(j, m_data.inUse().PointCount, false, color))
      m_data.own().Points.edit(j).setColor(color);
  }
}

// Order and connection rules of the current type.

bool Chart::isBarPointsTopToBottom() { return isBarPointsOrderTopDown(); }

bool Chart::isLegendOrderReversed() { return legendOrderReversed(); }

bool Chart::isPointsConnectionOn() { return pointsConnected(); }

// Slots that accept their arguments and do nothing.

int32_t Chart::zeroQuery() { return 0; }

}  // namespace chart
