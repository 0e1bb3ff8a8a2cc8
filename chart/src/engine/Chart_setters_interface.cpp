/*
 * Gives the visibility and placement setters a form without options: each method builds notifying
 * options around a local rectangle and calls the full setter.
 */
#include "Chart.h"

#include <cstdint>

namespace chart {

// The main interface's forwarders to the setters: notify, no undo, a scratch rectangle.

void Chart::setShowTitleNotify(bool value) {
  // The options hold this rectangle's address, so it must outlive the call; what is written there
  // is discarded.
  core::Rect scratch;
  setShowTitle(value, SetOptions::notifying(&scratch));
}
void Chart::setShowLegendNotify(bool value) {
  core::Rect scratch;
  setShowLegend(value, SetOptions::notifying(&scratch));
}
void Chart::setTitleAreaPlacementNotify(int32_t value) {
  core::Rect scratch;
  setTitleAreaPlacement(value, SetOptions::notifying(&scratch));
}
void Chart::setLegendAreaPlacementNotify(int32_t value) {
  core::Rect scratch;
  setLegendAreaPlacement(value, SetOptions::notifying(&scratch));
}
void Chart::setPlotAreaPlacementNotify(int32_t value) {
  core::Rect scratch;
  setPlotAreaPlacement(value, SetOptions::notifying(&scratch));
}

}  // namespace chart
