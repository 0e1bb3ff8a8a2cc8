#include "Chart.h"

// The operations of IChart whose behaviour belongs to parts of the engine that are not built yet.
// Each says so instead of pretending; they are replaced one by one as those parts arrive.

#include "engine/NotImplemented.h"

namespace chart {
void Chart::draw(grphcs::IGraphics*, const core::Rect&, bool) { notImplemented("draw"); }
void Chart::drawShadedFrame(grphcs::IGraphics*, const core::Rect*, int32_t, uint32_t, int32_t) {
  notImplemented("drawShadedFrame");
}
void Chart::getMonochromeBrush(uint32_t, std::unique_ptr<grphcs::BrushBase>&) { notImplemented("getMonochromeBrush"); }
void Chart::getPicture(core::KyPicture&, int32_t, int32_t, int32_t, bool, ScrollBarReport*, ScrollBarReport*,
                       ScrollBarReport*) {
  notImplemented("getPicture");
}
bool Chart::hitTestQuadRegions(int32_t, int32_t, int32_t&, int32_t&) { notImplemented("hitTestQuadRegions"); }
void Chart::buildHitOutlines(std::vector<HitOutline>&, std::vector<HitOutline>&, const core::Rect&, bool) {
  notImplemented("buildHitOutlines");
}
void Chart::buildImageMap(std::vector<ImageMapArea>&, const core::Rect&) { notImplemented("buildImageMap"); }
void Chart::getLegendItemOutlines(std::vector<HitOutline>&) { notImplemented("getLegendItemOutlines"); }
void Chart::setGaugeChartQualityBands(IUnknown*) { notImplemented("setGaugeChartQualityBands"); }
void Chart::setSeriesTrendlines(IUnknown*) { notImplemented("setSeriesTrendlines"); }
com::ComPtr<IUnknown> Chart::getTrendline(int64_t, int32_t) { notImplemented("getTrendline"); }
void Chart::getTrendlineDetails(int64_t, int32_t, core::GenericValue&) { notImplemented("getTrendlineDetails"); }
IUnknown* Chart::getCurrentSeriesTrendlines(bool) { notImplemented("getCurrentSeriesTrendlines"); }
void Chart::attachSeriesTrendlines(int32_t, IUnknown*, bool) { notImplemented("attachSeriesTrendlines"); }
bool Chart::findValueAtPoint(const core::Point&, int32_t&, int32_t&, int32_t&) { notImplemented("findValueAtPoint"); }
bool Chart::findSecondaryRegionAtPoint(int32_t, int32_t, int32_t&, int32_t&, int32_t&, uint8_t*) {
  notImplemented("findSecondaryRegionAtPoint");
}
bool Chart::findSectorAtPoint(int32_t, int32_t, int32_t&, uint8_t&) { notImplemented("findSectorAtPoint"); }
void Chart::getItemDetails(int32_t, int32_t, int32_t, core::GenericValue&) { notImplemented("getItemDetails"); }
void Chart::getItemValue(int32_t, int32_t, int32_t, core::GenericValue&) { notImplemented("getItemValue"); }
void Chart::getItemToolTip(core::LocalWString&, int32_t, int32_t, int32_t) { notImplemented("getItemToolTip"); }
void Chart::getItemToolTipText(tql::WString&, int32_t, int32_t, int32_t) { notImplemented("getItemToolTipText"); }
void Chart::getSeriesTitle(tql::WString&, int32_t) { notImplemented("getSeriesTitle"); }
void Chart::getPointTitle(tql::WString&, int32_t) { notImplemented("getPointTitle"); }
void Chart::getSeriesDetails(int32_t, core::GenericValue&) { notImplemented("getSeriesDetails"); }
void Chart::getPointDetails(int32_t, core::GenericValue&) { notImplemented("getPointDetails"); }
void Chart::getValueObjectByDisplayIndex(com::ComPtr<IUnknown>&, int32_t, int32_t) {
  notImplemented("getValueObjectByDisplayIndex");
}
void Chart::getPointObject(com::ComPtr<IUnknown>&, int32_t) { notImplemented("getPointObject"); }
void Chart::getSeriesObject(com::ComPtr<IUnknown>&, int32_t) { notImplemented("getSeriesObject"); }
void Chart::getItemObject(com::ComPtr<IUnknown>&, const ChartItemRef&) { notImplemented("getItemObject"); }
void Chart::paintPlotAreaOnce(grphcs::IGraphics*) { notImplemented("paintPlotAreaOnce"); }
void Chart::paintLegendOnce(grphcs::IGraphics*) { notImplemented("paintLegendOnce"); }
void Chart::paintTitleOnce(grphcs::IGraphics*) { notImplemented("paintTitleOnce"); }
grphcs::IGraphics* Chart::getCalculationTarget() { notImplemented("getCalculationTarget"); }
void Chart::drawAreaSelection(grphcs::IGraphics*) { notImplemented("drawAreaSelection"); }
void Chart::drawToSize(grphcs::IGraphics*, const core::Rect&, bool, int32_t) { notImplemented("drawToSize"); }
const PaintLayerTable* Chart::paintFrame(grphcs::IGraphics*, const core::Rect*, void*) { notImplemented("paintFrame"); }
void Chart::drawInPlace(grphcs::IGraphics*, const core::Rect&, bool, int32_t) { notImplemented("drawInPlace"); }
const core::Color* Chart::getSeriesColorById(int64_t) { notImplemented("getSeriesColorById"); }
void Chart::getSeriesPaletteColorById(core::Color&, int64_t) { notImplemented("getSeriesPaletteColorById"); }
void Chart::getSeriesPaletteColor(core::Color&, int32_t) { notImplemented("getSeriesPaletteColor"); }
void Chart::getPointPaletteColor(core::Color&, int32_t) { notImplemented("getPointPaletteColor"); }
void Chart::startAnimation() { notImplemented("startAnimation"); }
void Chart::animationTick(int32_t, int32_t) { notImplemented("animationTick"); }
int32_t Chart::countTrendlinesBeforeSeries(int64_t) { notImplemented("countTrendlinesBeforeSeries"); }
bool Chart::getPlotCoordinatesOfValue(int32_t, const core::Numeric&, bool, double&, double&) {
  notImplemented("getPlotCoordinatesOfValue");
}
bool Chart::getDisplayOrderFlagA() { notImplemented("getDisplayOrderFlagA"); }
bool Chart::getDisplayOrderFlagB() { notImplemented("getDisplayOrderFlagB"); }
const std::vector<int32_t>* Chart::getDisplayOrder() { notImplemented("getDisplayOrder"); }
void Chart::markPointReferenceBand(uint32_t, IUnknown*) { notImplemented("markPointReferenceBand"); }
void Chart::markPointReferenceLine(uint32_t, IUnknown*) { notImplemented("markPointReferenceLine"); }
void Chart::applyPointReferenceMarks() { notImplemented("applyPointReferenceMarks"); }
bool Chart::isScatterValueSeries(int32_t) { notImplemented("isScatterValueSeries"); }
void Chart::hitTest(const core::Point&, ChartHitTestResult&, bool, bool) { notImplemented("hitTest"); }
void Chart::setOverlayReferenceItem(IUnknown*) { notImplemented("setOverlayReferenceItem"); }
void Chart::setOverlayReferenceLine(IUnknown*) { notImplemented("setOverlayReferenceLine"); }
void Chart::pruneSelectedObjects(IUnknown*) { notImplemented("pruneSelectedObjects"); }
void Chart::selectedObjectsToArray(com::ComPtr<core::IPlatformArray>&, IUnknown*) {
  notImplemented("selectedObjectsToArray");
}
void Chart::selectedObjectsFromArray(core::IPlatformArray*, IUnknown*) { notImplemented("selectedObjectsFromArray"); }
void Chart::fillSeriesColors(IUnknown*) { notImplemented("fillSeriesColors"); }
core::Numeric Chart::getPointValueAsNumber(int32_t) { notImplemented("getPointValueAsNumber"); }
void Chart::getHitRegions(std::vector<ChartHitRegion>&) { notImplemented("getHitRegions"); }
void Chart::getSecondaryHitRegions(std::vector<ChartHitRegion>&) { notImplemented("getSecondaryHitRegions"); }
void Chart::getDrawnPoints(std::vector<DrawnPoint>&) { notImplemented("getDrawnPoints"); }
bool Chart::positionToValues(const core::Point&, core::GenericValue&, core::GenericValue&) {
  notImplemented("positionToValues");
}
void Chart::getLegendEntries(std::vector<LegendEntry>&) { notImplemented("getLegendEntries"); }
void Chart::getPriorityPointColors(std::vector<std::pair<int32_t, core::Color>>&) {
  notImplemented("getPriorityPointColors");
}
void Chart::getPresenterPlotRect(core::Rect&) { notImplemented("getPresenterPlotRect"); }
bool Chart::getPieEllipse(double&, double&, double&, double&) { notImplemented("getPieEllipse"); }
bool Chart::getScatterRoles(int32_t&, std::vector<int32_t>&, std::vector<core::GenericValue>&) {
  notImplemented("getScatterRoles");
}
void Chart::fillSeriesColorsByValue(IUnknown*) { notImplemented("fillSeriesColorsByValue"); }
core::Color Chart::makeDistinctColor(const core::Color&) { notImplemented("makeDistinctColor"); }
void Chart::materializePaletteColors() { notImplemented("materializePaletteColors"); }

}  // namespace chart
