/*
 * Works out where an area's content lies inside its drawn border, shows and hides the title and
 * the legend, stores area placements and passes repaint and undo signals to the host extension.
 * The setters store through m_areas, skip the store when it is null, and report the change either
 * way. The Notify forms run the same setters with options that point at a scratch rectangle. A
 * recalculation follows a new plot content rectangle, a new placement and the end of a refresh
 * suspension, but not the showing or hiding of the title or legend.
 */
#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/ChartProtocolSlots.h"
#include "engine/CompatibilityVersions.h"
#include "engine/ScratchReport.h"
#include "module/ProcessServices.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

constexpr int32_t kTitlePlacementByCoordinates = 1;
constexpr int32_t kLegendPlacementByCoordinates = 5;
constexpr int32_t kPlacementAutomatic = 0;

// Coordinates and widths move without wrapping.
int32_t moved(int32_t coordinate, int64_t by) {
  // Summed in 64 bits and then clamped, so INT32_MAX moved by 5 stays INT32_MAX instead of
  // wrapping to a negative coordinate.
  int64_t result = static_cast<int64_t>(coordinate) + by;
  if (result > INT32_MAX) return INT32_MAX;
  if (result < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(result);
}

// How far a drawn border of the control-border class reaches into its area, and from which sides.
struct BorderInset {
  int32_t width = 0;
  bool allSides = false;
  bool bottomOnly = false;
  bool topOnly = false;
};

BorderInset insetOf(const core::KyBorderDescription& border) {
  BorderInset inset;
  switch (border.style) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
      inset.width = border.width;
      break;
    case 5:
    case 200:
      // Double lines take three widths: two lines and the gap between them.
      inset.width = moved(0, static_cast<int64_t>(border.width) * 3);
      break;
    default:
      break;
  }
  // The sides are chosen apart from the width, because styles with the same width rule differ in
  // their sides: with a border width of 2, style 5 takes 6 from the bottom only, style 200 takes 6
  // from each side. Style 0 names all sides but leaves the width at 0, so nothing moves. An
  // unlisted style gives neither.
  switch (border.style) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 200:
      inset.allSides = true;
      break;
    case 4:
    case 5:
      inset.bottomOnly = true;
      break;
    case 7:
      inset.topOnly = true;
      break;
    default:
      break;
  }
  return inset;
}

}  // namespace

// The border of an area takes up its edge: what lies inside is the area's content.

void ChartProtocolSlots::applyAreaBorder(int32_t area) {
  const core::KyBorder* border = nullptr;
  if (area == kAreaTitle) border = &props().TitleAreaBorder;
  if (area == kAreaLegend) border = &props().LegendAreaBorder;
  if (area == kAreaPlot) border = &props().PlotAreaBorder;
  // An area other than the title, the legend and the plot leaves here, with its content rectangle
  // untouched.
  if (!border) return;

  core::KyBorderDescription drawn;
  if (host::AppEnvironment* environment = getAppEnvironment())
    environment->styleBorder(*border, getStyle(), drawn);
  BorderInset inset = insetOf(drawn);
  core::Rect content = areaRect(area);
  if (inset.allSides) {
    content.left = moved(content.left, inset.width);
    content.top = moved(content.top, inset.width);
    // Widened before the negation, since negating INT32_MIN in 32 bits would overflow. With an
    // inset of 2, an area from 0,0 to 100,50 gets the content 2,2 to 98,48.
    content.right = moved(content.right, -static_cast<int64_t>(inset.width));
    content.bottom = moved(content.bottom, -static_cast<int64_t>(inset.width));
  } else if (inset.bottomOnly) {
    content.bottom = moved(content.bottom, -static_cast<int64_t>(inset.width));
  } else if (inset.topOnly) {
    content.top = moved(content.top, inset.width);
  }
  if (m_areas) m_areas->setAreaContentRect(area, content);
  // The plot's content decides the layout of everything drawn in it.
  if (area == kAreaPlot) recalculateChart();
}

// Whether the title and the legend are shown: their placement of the compatibility version.

void ChartProtocolSlots::setShowTitle(bool value, SetOptions options) {
  // Showing stores a fixed mode, 1 before version 8.3.12 and 0 from it on, so hiding and showing
  // again does not bring back another mode that was set earlier.
  int32_t placement = kTitlePlacementNone;
  if (value)
    placement = compatibilityVersion() < kVersion8_3_12 ? kTitlePlacementByCoordinates
                                                        : kPlacementAutomatic;
  if (m_areas) m_areas->storeAreaPlacementMode(kAreaTitle, placement);
  finishChange(change_step::kNoRecalculate, options, areaRect(kAreaTitle));
}

void ChartProtocolSlots::setShowLegend(bool value, SetOptions options) {
  int32_t placement = kLegendPlacementNone;
  if (value)
    placement = compatibilityVersion() < kVersion8_3_12 ? kLegendPlacementByCoordinates
                                                        : kPlacementAutomatic;
  if (m_areas) m_areas->storeAreaPlacementMode(kAreaLegend, placement);
  // Hands over the bounds of the whole chart, where the title hands over its own area only.
  finishChange(change_step::kNoRecalculate, options, *getBounds());
}

// Area placements in the protocol form: no comparison and no undo.

void ChartProtocolSlots::applyAreaPlacement(int32_t area, int32_t mode, SetOptions options) {
  if (m_areas) m_areas->storeAreaPlacementMode(area, mode);
  // The layout is brought up to date before the change is announced, so a listener that reads the
  // chart finds the new placement applied.
  recalculateChart();
  markChanged();
  // The caller's rectangle is optional. It is filled before the notification, which gets the same
  // pointer and so may get null.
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
  setShowTitle(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setShowLegendNotify(bool value) {
  setShowLegend(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setTitleAreaPlacementNotify(int32_t value) {
  setTitleAreaPlacement(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setLegendAreaPlacementNotify(int32_t value) {
  setLegendAreaPlacement(value, notifyingIntoScratch());
}
void ChartProtocolSlots::setPlotAreaPlacementNotify(int32_t value) {
  setPlotAreaPlacement(value, notifyingIntoScratch());
}

// Refresh and the host's signals after a change.

void ChartProtocolSlots::setRefreshSuspended(bool suspended) {
  // Stored first, so the recalculation below already runs with the refresh resumed. Resuming
  // recalculates and repaints even if nothing was suspended.
  m_RefreshSuspended = suspended;
  if (suspended) return;
  recalculateChart();
  repaintAfterChange();
}

void ChartProtocolSlots::recordHostUndo() {
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->recordUndo();
}

void ChartProtocolSlots::repaintAfterChange() {
  // The layers go before the view is invalidated, so a repaint started by the extension cannot
  // draw from old ones. They are dropped without an extension too.
  dropPaintLayers();
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->invalidateView();
}

bool ChartProtocolSlots::queryHostBooleanOption() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  // Without an extension the option reads as false.
  return extension && extension->getBooleanOption();
}

}  // namespace chart
