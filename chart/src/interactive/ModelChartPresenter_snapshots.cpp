#include "interactive/ModelChartPresenter.h"

// Copies of what the render model laid out, for the host's own hit tests and overlays.

#include "engine/NotImplemented.h"

namespace chart {

bool ModelChartPresenter::scaleArea(core::Rect&, bool&) {
  notImplemented("the scale area of the render-model presenter");
}

std::vector<ChartHitRegion> ModelChartPresenter::plotHitRegions() {
  notImplemented("the plot hit regions of the render-model presenter");
}

std::vector<ChartHitRegion> ModelChartPresenter::legendHitRegions() {
  notImplemented("the legend hit regions of the render-model presenter");
}

std::vector<DrawnPoint> ModelChartPresenter::drawnPoints() {
  notImplemented("the drawn points of the render-model presenter");
}

void ModelChartPresenter::axisGeometry(double*, double*, core::GenericValue*, core::GenericValue*, double*, double*,
                                       double*, double*, double*, double*, double*) {
  notImplemented("the axis geometry of the render-model presenter");
}

std::vector<SeriesInfo> ModelChartPresenter::seriesInfos() {
  notImplemented("the series descriptions of the render-model presenter");
}

std::vector<ScaleInfo> ModelChartPresenter::scaleInfos() {
  notImplemented("the scale descriptions of the render-model presenter");
}

core::Rect ModelChartPresenter::scaleAreaRect() {
  notImplemented("the scale rectangle of the render-model presenter");
}

}  // namespace chart
