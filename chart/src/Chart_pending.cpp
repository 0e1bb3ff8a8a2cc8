#include "Chart.h"

// The operations of IChart whose behaviour belongs to parts of the engine that are not built yet.
// Each says so instead of pretending; they are replaced one by one as those parts arrive.

#include "engine/NotImplemented.h"

namespace chart {
void Chart::draw(grphcs::IGraphics*, const core::Rect&, bool) { notImplemented("draw"); }
void Chart::prepareLayout() { notImplemented("prepareLayout"); }
void Chart::copyFrom(IUnknown*) { notImplemented("copyFrom"); }
void Chart::setCustomModel(ChartCustomModel*) { notImplemented("setCustomModel"); }
void Chart::setChartTypeNotify(int32_t) { notImplemented("setChartTypeNotify"); }
void Chart::setLabelTypeNotify(int32_t) { notImplemented("setLabelTypeNotify"); }
void Chart::setLabelFontNotify(const core::Font&) { notImplemented("setLabelFontNotify"); }
void Chart::setTransparentLabelNotify(bool) { notImplemented("setTransparentLabelNotify"); }
void Chart::setLabelBackColorNotify(const core::Color&) { notImplemented("setLabelBackColorNotify"); }
void Chart::setLabelBorderNotify(const core::KyBorder&) { notImplemented("setLabelBorderNotify"); }
void Chart::setLabelBorderColorNotify(const core::Color&) { notImplemented("setLabelBorderColorNotify"); }
void Chart::setLabelDelimiterNotify(const tql::WString&) { notImplemented("setLabelDelimiterNotify"); }
void Chart::setLabelLocationNotify(int32_t) { notImplemented("setLabelLocationNotify"); }
void Chart::setLabelValueFormatNotify(const core::LocalWString&) { notImplemented("setLabelValueFormatNotify"); }
void Chart::setLabelPercentFormatNotify(const core::LocalWString&) { notImplemented("setLabelPercentFormatNotify"); }
void Chart::setLabelTextColorNotify(const core::Color&) { notImplemented("setLabelTextColorNotify"); }
void Chart::setOrientationNotify(int32_t) { notImplemented("setOrientationNotify"); }
void Chart::setSeriesCountNotify(int32_t) { notImplemented("setSeriesCountNotify"); }
void Chart::setPointCountNotify(int32_t) { notImplemented("setPointCountNotify"); }
void Chart::setSeriesTextAt(int32_t, const core::LocalWString&) { notImplemented("setSeriesTextAt"); }
void Chart::setSeriesValue(int32_t, const core::GenericValue&) { notImplemented("setSeriesValue"); }
void Chart::setPointTextAt(int32_t, const core::LocalWString&) { notImplemented("setPointTextAt"); }
void Chart::setPointValue(int32_t, const core::GenericValue&) { notImplemented("setPointValue"); }
void Chart::setShowTitleNotify(bool) { notImplemented("setShowTitleNotify"); }
void Chart::setTitleAreaPlacementNotify(int32_t) { notImplemented("setTitleAreaPlacementNotify"); }
void Chart::setTitleTextNotify(const core::LocalWString&) { notImplemented("setTitleTextNotify"); }
void Chart::setShowLegendNotify(bool) { notImplemented("setShowLegendNotify"); }
void Chart::setLegendAreaPlacementNotify(int32_t) { notImplemented("setLegendAreaPlacementNotify"); }
void Chart::setPlotAreaPlacementNotify(int32_t) { notImplemented("setPlotAreaPlacementNotify"); }
void Chart::setTransparentNotify(bool) { notImplemented("setTransparentNotify"); }
void Chart::setBackColorNotify(const core::Color&) { notImplemented("setBackColorNotify"); }
void Chart::setBorderNotify(const core::KyBorder&) { notImplemented("setBorderNotify"); }
void Chart::setBorderColorNotify(const core::Color&) { notImplemented("setBorderColorNotify"); }
void Chart::setTitleAreaTransparentNotify(bool) { notImplemented("setTitleAreaTransparentNotify"); }
void Chart::setTitleAreaBackColorNotify(const core::Color&) { notImplemented("setTitleAreaBackColorNotify"); }
void Chart::setTitleAreaBorderNotify(const core::KyBorder&) { notImplemented("setTitleAreaBorderNotify"); }
void Chart::setTitleAreaBorderColorNotify(const core::Color&) { notImplemented("setTitleAreaBorderColorNotify"); }
void Chart::setLegendAreaTransparentNotify(bool) { notImplemented("setLegendAreaTransparentNotify"); }
void Chart::setLegendAreaBackColorNotify(const core::Color&) { notImplemented("setLegendAreaBackColorNotify"); }
void Chart::setLegendAreaBorderNotify(const core::KyBorder&) { notImplemented("setLegendAreaBorderNotify"); }
void Chart::setLegendAreaBorderColorNotify(const core::Color&) { notImplemented("setLegendAreaBorderColorNotify"); }
void Chart::setPlotAreaTransparentNotify(bool) { notImplemented("setPlotAreaTransparentNotify"); }
void Chart::setPlotAreaBackColorNotify(const core::Color&) { notImplemented("setPlotAreaBackColorNotify"); }
void Chart::setPlotAreaBorderNotify(const core::KyBorder&) { notImplemented("setPlotAreaBorderNotify"); }
void Chart::setPlotAreaBorderColorNotify(const core::Color&) { notImplemented("setPlotAreaBorderColorNotify"); }
void Chart::setTitleAreaTextColorNotify(const core::Color&) { notImplemented("setTitleAreaTextColorNotify"); }
void Chart::setLegendAreaTextColorNotify(const core::Color&) { notImplemented("setLegendAreaTextColorNotify"); }
void Chart::setPlotAreaTextColorNotify(const core::Color&) { notImplemented("setPlotAreaTextColorNotify"); }
void Chart::setTitleAreaFontNotify(const core::Font&) { notImplemented("setTitleAreaFontNotify"); }
void Chart::setLegendAreaFontNotify(const core::Font&) { notImplemented("setLegendAreaFontNotify"); }
void Chart::setPlotAreaFontNotify(const core::Font&) { notImplemented("setPlotAreaFontNotify"); }
void Chart::setShowScaleNotify(bool) { notImplemented("setShowScaleNotify"); }
void Chart::setSplineModeNotify(int32_t) { notImplemented("setSplineModeNotify"); }
void Chart::setSplineStrainNotify(int32_t) { notImplemented("setSplineStrainNotify"); }
void Chart::setSemitransparencyModeNotify(int32_t) { notImplemented("setSemitransparencyModeNotify"); }
void Chart::setSemitransparencyPercentNotify(uint32_t) { notImplemented("setSemitransparencyPercentNotify"); }
void Chart::setFunnelNeckHeightNotify(uint32_t) { notImplemented("setFunnelNeckHeightNotify"); }
void Chart::setFunnelNeckWidthNotify(uint32_t) { notImplemented("setFunnelNeckWidthNotify"); }
void Chart::setFunnelSpaceNotify(uint32_t) { notImplemented("setFunnelSpaceNotify"); }
void Chart::setValuesBySeriesConnectionNotify(int32_t) { notImplemented("setValuesBySeriesConnectionNotify"); }
void Chart::setValuesBySeriesConnectionLinesNotify(const core::KyLine&) {
  notImplemented("setValuesBySeriesConnectionLinesNotify");
}
void Chart::setValuesBySeriesConnectionColorNotify(const core::Color&) {
  notImplemented("setValuesBySeriesConnectionColorNotify");
}
void Chart::setScaleLinesNotify(const core::KyLine&) { notImplemented("setScaleLinesNotify"); }
void Chart::setScaleColorNotify(const core::Color&) { notImplemented("setScaleColorNotify"); }
void Chart::setShowDataTableNotify(bool) { notImplemented("setShowDataTableNotify"); }
void Chart::setVerticalLinesDataTableNotify(bool) { notImplemented("setVerticalLinesDataTableNotify"); }
void Chart::setHorizontalLinesInDataTableNotify(bool) { notImplemented("setHorizontalLinesInDataTableNotify"); }
void Chart::setAlignDataTableNotify(int32_t) { notImplemented("setAlignDataTableNotify"); }
void Chart::setDataTableFormatNotify(const core::LocalWString&) { notImplemented("setDataTableFormatNotify"); }
void Chart::setKeysInDataTableNotify(bool) { notImplemented("setKeysInDataTableNotify"); }
void Chart::setMaxSeriesNotify(int32_t) { notImplemented("setMaxSeriesNotify"); }
void Chart::setMaxSeriesCountNotify(int32_t) { notImplemented("setMaxSeriesCountNotify"); }
void Chart::setMaxSeriesPercentNotify(int32_t) { notImplemented("setMaxSeriesPercentNotify"); }
void Chart::setSpaceModeNotify(int32_t) { notImplemented("setSpaceModeNotify"); }
void Chart::setBaseValueNotify(const core::Numeric&) { notImplemented("setBaseValueNotify"); }
void Chart::setOutlineNotify(bool) { notImplemented("setOutlineNotify"); }
void Chart::setLightNotify(bool) { notImplemented("setLightNotify"); }
void Chart::setGradientNotify(bool) { notImplemented("setGradientNotify"); }
void Chart::setActivePointNotify(int32_t) { notImplemented("setActivePointNotify"); }
void Chart::setActiveSeriesNotify(int32_t) { notImplemented("setActiveSeriesNotify"); }
void Chart::setValueNotify(int32_t, int32_t, const core::Value&, const core::Value&, const tql::WString&, bool) {
  notImplemented("setValueNotify");
}
void Chart::setRefreshEnabled(bool) { notImplemented("setRefreshEnabled"); }
void Chart::refreshDataBinding() { notImplemented("refreshDataBinding"); }
void Chart::detachDataHost(bool) { notImplemented("detachDataHost"); }
void Chart::setAutoSeriesSeparationNotify(int32_t) { notImplemented("setAutoSeriesSeparationNotify"); }
void Chart::setHideBaseValueNotify(bool) { notImplemented("setHideBaseValueNotify"); }
void Chart::setAutoTranspositionNotify(bool) { notImplemented("setAutoTranspositionNotify"); }
void Chart::recalculateAndRefresh(bool, grphcs::IGraphics*) { notImplemented("recalculateAndRefresh"); }
void Chart::notifyChangedOp(const core::Rect*, bool) { notImplemented("notifyChangedOp"); }
void Chart::drawShadedFrame(grphcs::IGraphics*, const core::Rect*, int32_t, uint32_t, int32_t) {
  notImplemented("drawShadedFrame");
}
void Chart::getCurrentPlotFrameRect(core::Rect&) { notImplemented("getCurrentPlotFrameRect"); }
void Chart::getCurrentPlotContentRect(core::Rect&) { notImplemented("getCurrentPlotContentRect"); }
void Chart::getPlotViewRect(core::Rect&) { notImplemented("getPlotViewRect"); }
void Chart::getMonochromeBrush(uint32_t, std::unique_ptr<grphcs::BrushBase>&) { notImplemented("getMonochromeBrush"); }
void Chart::setSelectedArea(int32_t) { notImplemented("setSelectedArea"); }
void Chart::getPicture(core::KyPicture&, int32_t, int32_t, int32_t, bool, ScrollBarReport*, ScrollBarReport*,
                       ScrollBarReport*) {
  notImplemented("getPicture");
}
void Chart::setSurfaceColorNotify(const core::Color&) { notImplemented("setSurfaceColorNotify"); }
void Chart::setRadarChartScaleTypeNotify(int32_t) { notImplemented("setRadarChartScaleTypeNotify"); }
void Chart::setGaugeChartValueRepresentationNotify(int32_t) {
  notImplemented("setGaugeChartValueRepresentationNotify");
}
void Chart::setBeginGaugeAngleNotify(int32_t) { notImplemented("setBeginGaugeAngleNotify"); }
void Chart::setEndGaugeAngleNotify(int32_t) { notImplemented("setEndGaugeAngleNotify"); }
void Chart::setGaugeThicknessNotify(int32_t) { notImplemented("setGaugeThicknessNotify"); }
void Chart::setGaugeChartValuesScaleLabelsLocationNotify(int32_t) {
  notImplemented("setGaugeChartValuesScaleLabelsLocationNotify");
}
void Chart::setGaugeChartValuesScaleLabelsArcDirectionNotify(bool) {
  notImplemented("setGaugeChartValuesScaleLabelsArcDirectionNotify");
}
void Chart::setGaugeBushThicknessNotify(int32_t) { notImplemented("setGaugeBushThicknessNotify"); }
void Chart::setGaugeBushColorNotify(const core::Color&) { notImplemented("setGaugeBushColorNotify"); }
void Chart::setMaxValueDetectionMethod(int32_t) { notImplemented("setMaxValueDetectionMethod"); }
void Chart::setAutoMaxValue(bool) { notImplemented("setAutoMaxValue"); }
void Chart::setMaxValueNotify(const core::Numeric&) { notImplemented("setMaxValueNotify"); }
void Chart::setMinValueDetectionMethod(int32_t) { notImplemented("setMinValueDetectionMethod"); }
void Chart::setAutoMinValue(bool) { notImplemented("setAutoMinValue"); }
void Chart::setMinValueNotify(const core::Numeric&) { notImplemented("setMinValueNotify"); }
bool Chart::hitTestQuadRegions(int32_t, int32_t, int32_t&, int32_t&) { notImplemented("hitTestQuadRegions"); }
void Chart::buildHitOutlines(std::vector<HitOutline>&, std::vector<HitOutline>&, const core::Rect&, bool) {
  notImplemented("buildHitOutlines");
}
void Chart::buildImageMap(std::vector<ImageMapArea>&, const core::Rect&) { notImplemented("buildImageMap"); }
void Chart::getLegendItemOutlines(std::vector<HitOutline>&) { notImplemented("getLegendItemOutlines"); }
void Chart::setSeriesCountQuiet(int32_t) { notImplemented("setSeriesCountQuiet"); }
void Chart::setPointCountQuiet(int32_t) { notImplemented("setPointCountQuiet"); }
void Chart::setSeriesTextQuiet(int32_t, const core::LocalWString&) { notImplemented("setSeriesTextQuiet"); }
void Chart::setPointTextQuiet(int32_t, const core::LocalWString&) { notImplemented("setPointTextQuiet"); }
void Chart::setSeriesColorQuiet(int32_t, const core::Color&) { notImplemented("setSeriesColorQuiet"); }
void Chart::setValueQuiet(int32_t, int32_t, const core::Value&, const core::Value&, const tql::WString&, bool) {
  notImplemented("setValueQuiet");
}
void Chart::rebindDataSource() { notImplemented("rebindDataSource"); }
void Chart::getSeriesInfo(int32_t, SeriesInfo&) { notImplemented("getSeriesInfo"); }
void Chart::getPointInfo(int32_t, PointInfo&) { notImplemented("getPointInfo"); }
bool Chart::isTypeInLineColumnPieScatterSet() { notImplemented("isTypeInLineColumnPieScatterSet"); }
bool Chart::isTypeInColumnBarScatterPieSetByVersion() { notImplemented("isTypeInColumnBarScatterPieSetByVersion"); }
bool Chart::typeSupportsSplines() { notImplemented("typeSupportsSplines"); }
bool Chart::isSplineUsed() { notImplemented("isSplineUsed"); }
bool Chart::typeSupportsSemitransparency() { notImplemented("typeSupportsSemitransparency"); }
bool Chart::isSemitransparencyUsed() { notImplemented("isSemitransparencyUsed"); }
bool Chart::isTypeCompatibleWith(int32_t) { notImplemented("isTypeCompatibleWith"); }
bool Chart::isStackedOrNormalizedColumnBarType() { notImplemented("isStackedOrNormalizedColumnBarType"); }
bool Chart::isPieOrGaugeLikeType() { notImplemented("isPieOrGaugeLikeType"); }
bool Chart::rendererHasFilledShapes() { notImplemented("rendererHasFilledShapes"); }
bool Chart::isGaugeType() { notImplemented("isGaugeType"); }
bool Chart::isRadarType2() { notImplemented("isRadarType2"); }
bool Chart::isTypeInColumnBarGraphSurfaceSet() { notImplemented("isTypeInColumnBarGraphSurfaceSet"); }
bool Chart::isAnyColumnOrBarType() { notImplemented("isAnyColumnOrBarType"); }
bool Chart::isTypeOutsideStackedNormalizedPieRadarSet() { notImplemented("isTypeOutsideStackedNormalizedPieRadarSet"); }
bool Chart::typeRendererSupportsFeature() { notImplemented("typeRendererSupportsFeature"); }
bool Chart::isSurfaceType() { notImplemented("isSurfaceType"); }
bool Chart::isLineType() { notImplemented("isLineType"); }
bool Chart::typeHasPointsScale() { notImplemented("typeHasPointsScale"); }
bool Chart::typeHasValuesScale() { notImplemented("typeHasValuesScale"); }
bool Chart::typeHasFilledShapes() { notImplemented("typeHasFilledShapes"); }
bool Chart::isFlatAxisType() { notImplemented("isFlatAxisType"); }
bool Chart::isFlatAxisType2() { notImplemented("isFlatAxisType2"); }
void Chart::setGaugeChartQualityBands(IUnknown*) { notImplemented("setGaugeChartQualityBands"); }
void Chart::setSeriesTrendlines(IUnknown*) { notImplemented("setSeriesTrendlines"); }
com::ComPtr<IUnknown> Chart::getTrendline(int64_t, int32_t) { notImplemented("getTrendline"); }
void Chart::getTrendlineDetails(int64_t, int32_t, core::GenericValue&) { notImplemented("getTrendlineDetails"); }
IUnknown* Chart::getCurrentSeriesTrendlines(bool) { notImplemented("getCurrentSeriesTrendlines"); }
com::ComPtr<IUnknown> Chart::getDataHost() { notImplemented("getDataHost"); }
void Chart::setCurrentSeriesNotify(int32_t) { notImplemented("setCurrentSeriesNotify"); }
void Chart::setSeriesTextWithUndo(int32_t, const core::LocalWString&) { notImplemented("setSeriesTextWithUndo"); }
void Chart::setSeriesSeparate(int32_t, bool) { notImplemented("setSeriesSeparate"); }
void Chart::setSeriesIndicator(int32_t, bool) { notImplemented("setSeriesIndicator"); }
void Chart::setSeriesColor(int32_t, const core::Color&) { notImplemented("setSeriesColor"); }
void Chart::setSeriesColorPriority(int32_t, bool) { notImplemented("setSeriesColorPriority"); }
void Chart::setSeriesMarker(int32_t, int32_t) { notImplemented("setSeriesMarker"); }
void Chart::setSeriesLine(int32_t, const core::KyLine&) { notImplemented("setSeriesLine"); }
void Chart::setSeriesShowGraphicalDataRepresentationInChartLegend(int32_t, int32_t) {
  notImplemented("setSeriesShowGraphicalDataRepresentationInChartLegend");
}
void Chart::setSeriesShowGraphicalDataRepresentationInChart(int32_t, int32_t) {
  notImplemented("setSeriesShowGraphicalDataRepresentationInChart");
}
void Chart::setSeriesStackType(int32_t, int32_t) { notImplemented("setSeriesStackType"); }
void Chart::setSeriesGraphicalRepresentationType(int32_t, int32_t) {
  notImplemented("setSeriesGraphicalRepresentationType");
}
void Chart::setSeriesUsedValueAxis(int32_t, int32_t) { notImplemented("setSeriesUsedValueAxis"); }
void Chart::setSeriesStackGroup(int32_t, const tql::WString&) { notImplemented("setSeriesStackGroup"); }
void Chart::attachSeriesTrendlines(int32_t, IUnknown*, bool) { notImplemented("attachSeriesTrendlines"); }
void Chart::setSeriesLabelValueFormat(int32_t, const core::LocalWString&) {
  notImplemented("setSeriesLabelValueFormat");
}
void Chart::setSeriesLabelPercentFormat(int32_t, const core::LocalWString&) {
  notImplemented("setSeriesLabelPercentFormat");
}
void Chart::setSeriesDataTableFormat(int32_t, const core::LocalWString&) { notImplemented("setSeriesDataTableFormat"); }
void Chart::setSeriesValuesEditMode(int32_t, int32_t) { notImplemented("setSeriesValuesEditMode"); }
void Chart::setCurrentPointWithUndo(int32_t) { notImplemented("setCurrentPointWithUndo"); }
void Chart::setPointTextWithUndo(int32_t, const core::LocalWString&) { notImplemented("setPointTextWithUndo"); }
void Chart::setPointColor(int32_t, const core::Color&) { notImplemented("setPointColor"); }
void Chart::setPointColorPriority(int32_t, bool) { notImplemented("setPointColorPriority"); }
void Chart::setSeriesInRowsWithUndo(bool) { notImplemented("setSeriesInRowsWithUndo"); }
void Chart::setDataSourceNameDetaching(const tql::WString&) { notImplemented("setDataSourceNameDetaching"); }
void Chart::setSeriesDesignOp(bool) { notImplemented("setSeriesDesignOp"); }
void Chart::setPointsDesignOp(bool) { notImplemented("setPointsDesignOp"); }
void Chart::setZoom(int32_t, bool) { notImplemented("setZoom"); }
void Chart::getAreaCoordinates(int32_t, core::Numeric&, core::Numeric&, core::Numeric&, core::Numeric&) {
  notImplemented("getAreaCoordinates");
}
void Chart::setAreaCoordinates(int32_t, const core::Numeric&, const core::Numeric&, const core::Numeric&,
                               const core::Numeric&) {
  notImplemented("setAreaCoordinates");
}
void Chart::setAreaCoordinatesGiven(int32_t, bool) { notImplemented("setAreaCoordinatesGiven"); }
void Chart::getAreaContentRect(int32_t, int32_t&, int32_t&, int32_t&, int32_t&) {
  notImplemented("getAreaContentRect");
}
void Chart::getAreaFrameRect(int32_t, int32_t&, int32_t&, int32_t&, int32_t&) { notImplemented("getAreaFrameRect"); }
void Chart::setAreaFrameRect(int32_t, int32_t, int32_t, int32_t, int32_t) { notImplemented("setAreaFrameRect"); }
void Chart::selectAreaAtPointIfArmed(const core::Point&) { notImplemented("selectAreaAtPointIfArmed"); }
void Chart::onAreaMouseDown(const core::Point&) { notImplemented("onAreaMouseDown"); }
void Chart::armAreaSelection() { notImplemented("armAreaSelection"); }
void Chart::dragAreaTo(const core::Point&) { notImplemented("dragAreaTo"); }
int32_t Chart::hitTestArea(const core::Point&) { notImplemented("hitTestArea"); }
void Chart::scrollBy(int32_t, int32_t) { notImplemented("scrollBy"); }
int32_t Chart::getAreaHandleAt(const core::Point&) { notImplemented("getAreaHandleAt"); }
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
int32_t Chart::toModelSeriesIndex(int32_t) { notImplemented("toModelSeriesIndex"); }
void Chart::getValueObjectByDisplayIndex(com::ComPtr<IUnknown>&, int32_t, int32_t) {
  notImplemented("getValueObjectByDisplayIndex");
}
void Chart::getPointObject(com::ComPtr<IUnknown>&, int32_t) { notImplemented("getPointObject"); }
void Chart::getSeriesObject(com::ComPtr<IUnknown>&, int32_t) { notImplemented("getSeriesObject"); }
void Chart::getItemObject(com::ComPtr<IUnknown>&, const ChartItemRef&) { notImplemented("getItemObject"); }
void Chart::updateScrollBars(grphcs::IGraphics*) { notImplemented("updateScrollBars"); }
void Chart::publishScrollBars() { notImplemented("publishScrollBars"); }
void Chart::paintPlotAreaOnce(grphcs::IGraphics*) { notImplemented("paintPlotAreaOnce"); }
void Chart::paintLegendOnce(grphcs::IGraphics*) { notImplemented("paintLegendOnce"); }
void Chart::paintTitleOnce(grphcs::IGraphics*) { notImplemented("paintTitleOnce"); }
grphcs::IGraphics* Chart::getCalculationTarget() { notImplemented("getCalculationTarget"); }
void Chart::drawAreaSelection(grphcs::IGraphics*) { notImplemented("drawAreaSelection"); }
void Chart::setBounds(const core::Rect&) { notImplemented("setBounds"); }
void Chart::invalidateLayersAndNotifyOp() { notImplemented("invalidateLayersAndNotifyOp"); }
void Chart::endAreaTracking() { notImplemented("endAreaTracking"); }
void Chart::beginAreaTracking() { notImplemented("beginAreaTracking"); }
void Chart::drawToSize(grphcs::IGraphics*, const core::Rect&, bool, int32_t) { notImplemented("drawToSize"); }
const PaintLayerTable* Chart::paintFrame(grphcs::IGraphics*, const core::Rect*, void*) { notImplemented("paintFrame"); }
void Chart::drawInPlace(grphcs::IGraphics*, const core::Rect&, bool, int32_t) { notImplemented("drawInPlace"); }
void Chart::syncSelectionFrame() { notImplemented("syncSelectionFrame"); }
const core::Color* Chart::getSeriesColorById(int64_t) { notImplemented("getSeriesColorById"); }
void Chart::getSeriesPaletteColorById(core::Color&, int64_t) { notImplemented("getSeriesPaletteColorById"); }
void Chart::getSeriesPaletteColor(core::Color&, int32_t) { notImplemented("getSeriesPaletteColor"); }
void Chart::getPointPaletteColor(core::Color&, int32_t) { notImplemented("getPointPaletteColor"); }
void Chart::selectArea(int32_t) { notImplemented("selectArea"); }
void Chart::startAnimation() { notImplemented("startAnimation"); }
void Chart::stopAnimation() { notImplemented("stopAnimation"); }
bool Chart::isAnimationAllowed() { notImplemented("isAnimationAllowed"); }
uint32_t Chart::allowedAnimationEffects() { notImplemented("allowedAnimationEffects"); }
void Chart::animationTick(int32_t, int32_t) { notImplemented("animationTick"); }
void Chart::setPaintDeadline(IUnknown*) { notImplemented("setPaintDeadline"); }
void Chart::setMarkupTagger(IUnknown*) { notImplemented("setMarkupTagger"); }
void Chart::setAnimation(int32_t) { notImplemented("setAnimation"); }
int32_t Chart::countTrendlinesBeforeSeries(int64_t) { notImplemented("countTrendlinesBeforeSeries"); }
bool Chart::getPlotCoordinatesOfValue(int32_t, const core::Numeric&, bool, double&, double&) {
  notImplemented("getPlotCoordinatesOfValue");
}
bool Chart::getDisplayOrderFlagA() { notImplemented("getDisplayOrderFlagA"); }
bool Chart::getDisplayOrderFlagB() { notImplemented("getDisplayOrderFlagB"); }
const std::vector<int32_t>* Chart::getDisplayOrder() { notImplemented("getDisplayOrder"); }
void Chart::setSeriesOrderInLegend(int32_t) { notImplemented("setSeriesOrderInLegend"); }
bool Chart::setValuesAxis(IUnknown*) { notImplemented("setValuesAxis"); }
bool Chart::setAdditionalValuesAxis(IUnknown*) { notImplemented("setAdditionalValuesAxis"); }
bool Chart::setPointsAxis(IUnknown*) { notImplemented("setPointsAxis"); }
void Chart::setPointsAxisBaseValue(const core::Numeric&) { notImplemented("setPointsAxisBaseValue"); }
void Chart::markPointReferenceBand(uint32_t, IUnknown*) { notImplemented("markPointReferenceBand"); }
void Chart::markPointReferenceLine(uint32_t, IUnknown*) { notImplemented("markPointReferenceLine"); }
void Chart::applyPointReferenceMarks() { notImplemented("applyPointReferenceMarks"); }
void Chart::setPointsAxisMaxValueDetectionMethod(int32_t) { notImplemented("setPointsAxisMaxValueDetectionMethod"); }
void Chart::setPointsAxisMinValueDetectionMethod(int32_t) { notImplemented("setPointsAxisMinValueDetectionMethod"); }
bool Chart::setPointsAxisMaxValue(const core::Value&) { notImplemented("setPointsAxisMaxValue"); }
bool Chart::setPointsAxisMinValue(const core::Value&) { notImplemented("setPointsAxisMinValue"); }
void Chart::setPointsAxisValuesSource(int32_t) { notImplemented("setPointsAxisValuesSource"); }
void Chart::setPointsAxisSeries(int32_t) { notImplemented("setPointsAxisSeries"); }
void Chart::setBubbleSizeValueSource(int32_t) { notImplemented("setBubbleSizeValueSource"); }
void Chart::setBubbleSizeCommonSeries(int32_t) { notImplemented("setBubbleSizeCommonSeries"); }
void Chart::setBubbleSizing(int32_t) { notImplemented("setBubbleSizing"); }
void Chart::setBubbleChartNegativeValuesShowMode(int32_t) { notImplemented("setBubbleChartNegativeValuesShowMode"); }
void Chart::setDefaultBubbleSize(int32_t) { notImplemented("setDefaultBubbleSize"); }
void Chart::setMinBubbleSize(int32_t) { notImplemented("setMinBubbleSize"); }
void Chart::setMaxBubbleSize(int32_t) { notImplemented("setMaxBubbleSize"); }
void Chart::setDonutChartInnerRadius(int32_t) { notImplemented("setDonutChartInnerRadius"); }
void Chart::setPointsConnection(int32_t) { notImplemented("setPointsConnection"); }
bool Chart::isScatterValueSeries(int32_t) { notImplemented("isScatterValueSeries"); }
void Chart::setBarChartPointsOrder(int32_t) { notImplemented("setBarChartPointsOrder"); }
void Chart::setNonnumericValueUse(int32_t) { notImplemented("setNonnumericValueUse"); }
void Chart::setPointsConnectionAcrossSkippedValues(int32_t) {
  notImplemented("setPointsConnectionAcrossSkippedValues");
}
void Chart::hitTest(const core::Point&, ChartHitTestResult&, bool, bool) { notImplemented("hitTest"); }
void Chart::setOverlayReferenceItem(IUnknown*) { notImplemented("setOverlayReferenceItem"); }
void Chart::setOverlayReferenceLine(IUnknown*) { notImplemented("setOverlayReferenceLine"); }
void Chart::pruneSelectedObjects(IUnknown*) { notImplemented("pruneSelectedObjects"); }
void Chart::selectedObjectsToArray(com::ComPtr<core::IPlatformArray>&, IUnknown*) {
  notImplemented("selectedObjectsToArray");
}
void Chart::selectedObjectsFromArray(core::IPlatformArray*, IUnknown*) { notImplemented("selectedObjectsFromArray"); }
void Chart::setSelectionMode(int32_t) { notImplemented("setSelectionMode"); }
bool Chart::isPointsAxisCategorical() { notImplemented("isPointsAxisCategorical"); }
void Chart::fillSeriesColors(IUnknown*) { notImplemented("fillSeriesColors"); }
void Chart::setValuesEditMode(int32_t) { notImplemented("setValuesEditMode"); }
void Chart::setBeginAngleOp(const std::optional<int32_t>&) { notImplemented("setBeginAngleOp"); }
void Chart::setEndAngleOp(const std::optional<int32_t>&) { notImplemented("setEndAngleOp"); }
void Chart::setChart3DDepthOp(const std::optional<int32_t>&) { notImplemented("setChart3DDepthOp"); }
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
