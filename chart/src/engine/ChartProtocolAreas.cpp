#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/ChartProtocolSlots.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

constexpr int32_t kTitlePlacementByCoordinates = 1;
constexpr int32_t kLegendPlacementByCoordinates = 5;
constexpr int32_t kPlacementAutomatic = 0;

}  // namespace

// Whether the title and the legend are shown: their placement of the compatibility version.

void ChartProtocolSlots::setShowTitle(bool value, SetOptions options) {
  int32_t placement = kTitlePlacementNone;
  if (value)
    placement = compatibilityVersion() < kVersion8_3_12 ? kTitlePlacementByCoordinates
                                                        : kPlacementAutomatic;
  storeAreaPlacementMode(kAreaTitle, placement);
  finishChange(change_step::kNoRecalculate, options, areaRect(kAreaTitle));
}

void ChartProtocolSlots::setShowLegend(bool value, SetOptions options) {
  int32_t placement = kLegendPlacementNone;
  if (value)
    placement = compatibilityVersion() < kVersion8_3_12 ? kLegendPlacementByCoordinates
                                                        : kPlacementAutomatic;
  storeAreaPlacementMode(kAreaLegend, placement);
  finishChange(change_step::kNoRecalculate, options, *getBounds());
}

// Area placements in the protocol form: no comparison and no undo.

void ChartProtocolSlots::applyAreaPlacement(int32_t area, int32_t mode, SetOptions options) {
  storeAreaPlacementMode(area, mode);
  recalculateChart();
  markChanged();
  if (options.invalid) *options.invalid = *getBounds();
  if (options.notify) notifyChanged(options.invalid, true);
}

void ChartProtocolSlots::setTitleAreaPlacement(int32_t value, SetOptions options) {
  applyAreaPlacement(kAreaTitle, value, options);
}
void ChartProtocolSlots::setLegendAreaPlacement(int32_t value, SetOptions options) {
  applyAreaPlacement(kAreaLegend, value, options);
}
void ChartProtocolSlots::setPlotAreaPlacement(int32_t value, SetOptions options) {
  applyAreaPlacement(kAreaPlot, value, options);
}

// The main interface's forwarders: notify, no undo, a scratch rectangle.

void ChartProtocolSlots::setShowTitleNotify(bool value) {
  core::Rect scratch;
  setShowTitle(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setShowLegendNotify(bool value) {
  core::Rect scratch;
  setShowLegend(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setTitleAreaPlacementNotify(int32_t value) {
  core::Rect scratch;
  setTitleAreaPlacement(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setLegendAreaPlacementNotify(int32_t value) {
  core::Rect scratch;
  setLegendAreaPlacement(value, SetOptions::notifying(&scratch));
}
void ChartProtocolSlots::setPlotAreaPlacementNotify(int32_t value) {
  core::Rect scratch;
  setPlotAreaPlacement(value, SetOptions::notifying(&scratch));
}

// Refresh and the host's signals after a change.

void ChartProtocolSlots::setRefreshSuspended(bool suspended) {
  m_RefreshSuspended = suspended;
  if (suspended) return;
  recalculateChart();
  repaintAfterChange();
}

void ChartProtocolSlots::recordHostUndo() {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->recordUndo();
}

void ChartProtocolSlots::repaintAfterChange() {
  dropPaintLayers();
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->invalidateView();
}

bool ChartProtocolSlots::queryHostBooleanOption() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  return extension && extension->getBooleanOption();
}

}  // namespace chart
