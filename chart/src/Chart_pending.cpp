#include "Chart.h"

// The operations of IChart whose behaviour belongs to parts of the engine that are not built yet.
// Each says so instead of pretending; they are replaced one by one as those parts arrive.

#include "engine/NotImplemented.h"

namespace chart {
bool Chart::hitTestQuadRegions(int32_t, int32_t, int32_t&, int32_t&) { notImplemented("hitTestQuadRegions"); }
void Chart::buildHitOutlines(std::vector<HitOutline>&, std::vector<HitOutline>&, const core::Rect&, bool) {
  notImplemented("buildHitOutlines");
}
void Chart::buildImageMap(std::vector<ImageMapArea>&, const core::Rect&) { notImplemented("buildImageMap"); }
void Chart::getLegendItemOutlines(std::vector<HitOutline>&) { notImplemented("getLegendItemOutlines"); }
bool Chart::findValueAtPoint(const core::Point&, int32_t&, int32_t&, int32_t&) { notImplemented("findValueAtPoint"); }
bool Chart::findSecondaryRegionAtPoint(int32_t, int32_t, int32_t&, int32_t&, int32_t&, uint8_t*) {
  notImplemented("findSecondaryRegionAtPoint");
}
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
void Chart::hitTest(const core::Point&, ChartHitTestResult&, bool, bool) { notImplemented("hitTest"); }
void Chart::pruneSelectedObjects(IUnknown*) { notImplemented("pruneSelectedObjects"); }
void Chart::selectedObjectsToArray(com::ComPtr<core::IPlatformArray>&, IUnknown*) {
  notImplemented("selectedObjectsToArray");
}
void Chart::selectedObjectsFromArray(core::IPlatformArray*, IUnknown*) { notImplemented("selectedObjectsFromArray"); }
void Chart::getSecondaryHitRegions(std::vector<ChartHitRegion>&) { notImplemented("getSecondaryHitRegions"); }
bool Chart::positionToValues(const core::Point&, core::GenericValue&, core::GenericValue&) {
  notImplemented("positionToValues");
}
void Chart::getLegendEntries(std::vector<LegendEntry>&) { notImplemented("getLegendEntries"); }
void Chart::getPriorityPointColors(std::vector<std::pair<int32_t, core::Color>>&) {
  notImplemented("getPriorityPointColors");
}

}  // namespace chart
