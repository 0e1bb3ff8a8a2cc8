#include <algorithm>
#include <cmath>
#include <limits>

#include "Chart.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartAxis.h"
#include "module/ProcessServices.h"
#include "paint/ScatterAxisContext.h"
#include "paint/ScatterDataModel.h"
#include "platform/host/ChartHostExtension.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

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
bool Chart::getSeriesInRowsRaw() { return m_SeriesInRowsRaw; }
tql::WString Chart::getDataSourceName() { return m_DataSourceName; }

// Zoom, scroll bars and the host's view.

bool Chart::queryHostBooleanOption() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  return extension && extension->getBooleanOption();
}

// Chart-type settings.

void Chart::setScatterOption(bool value) { m_scatterOption = value; }

// The points axis and scale, and the palette colours painters read.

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


tql::WString& Chart::getPointsScaleAutoTitle(tql::WString& out) {
  out = tql::WString();
  // Scatter and bubble charts title their points axis after the series that supplies it.
  if (isScatterOrBubbleType(chartTypeOf(m_props.ChartType)) && m_ScatterDataModel)
    m_ScatterDataModel->getPointsAxisSeriesText(out);
  return out;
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
  return paletteColorAt(k, n, isLine, out);
}

// Order and connection rules of the current type.

bool Chart::isBarPointsTopToBottom() { return isBarPointsOrderTopDown(); }

bool Chart::isLegendOrderReversed() { return legendOrderReversed(); }

bool Chart::isPointsConnectionOn() { return pointsConnected(); }

// Slots that accept their arguments and do nothing.

int32_t Chart::zeroQuery() { return 0; }

}  // namespace chart
