#include "Chart.h"
#include "ChartAttributeSetter.h"

#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/CompatibilityVersions.h"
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

void Chart::finishChange(uint32_t steps, SetOptions options, const core::Rect& invalid) {
  using namespace change_step;
  // Also a change that neither reports nor redraws is not drawn from the last picture's scene.
  m_paintState.keptScene.drop();
  if (steps & kRecalculate) recalculate();
  if ((steps & kUndoAlways) || ((steps & kUndoOnRequest) && options.recordUndo)) {
    if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) extension->recordUndo();
  }
  if (steps & kMarkChanged) markChanged();
  if ((steps & kInvalidRect) && options.invalid) *options.invalid = invalid;
  if ((steps & kRedraw) && options.notify) notifyChanged(nullptr, true);
}

void Chart::applyPropertyChange(SetOptions options) {
  finishChange(change_step::kAll, options, m_AreasLayout.bounds());
}

const core::Rect& Chart::areaRect(int32_t area) {
  const AreaPlacementHolder* holder = m_AreasLayout.holder(area);
  return holder ? holder->outerRect : m_AreasLayout.bounds();
}

void Chart::applyAreaBorder(int32_t area) {
  AreaPlacementHolder* holder = m_AreasLayout.holder(area);
  if (!holder) return;
  const core::KyBorder* border = nullptr;
  if (area == kAreaTitle) border = &m_props.TitleAreaBorder;
  if (area == kAreaLegend) border = &m_props.LegendAreaBorder;
  if (area == kAreaPlot) border = &m_props.PlotAreaBorder;
  if (!border) return;

  core::KyBorderDescription drawn;
  if (host::AppEnvironment* environment = getAppEnvironment())
    environment->styleBorder(*border, m_Style.get(), drawn);
  BorderInset inset = insetOf(drawn);
  core::Rect content = holder->outerRect;
  if (inset.allSides) {
    content.left = moved(content.left, inset.width);
    content.top = moved(content.top, inset.width);
    content.right = moved(content.right, -static_cast<int64_t>(inset.width));
    content.bottom = moved(content.bottom, -static_cast<int64_t>(inset.width));
  } else if (inset.bottomOnly) {
    content.bottom = moved(content.bottom, -static_cast<int64_t>(inset.width));
  } else if (inset.topOnly) {
    content.top = moved(content.top, inset.width);
  }
  holder->contentRect = content;
  // The plot's content decides the layout of everything drawn in it.
  if (area == kAreaPlot) recalculate();
}

bool Chart::setChartType(int32_t value, SetOptions options) {
  if (refusesAttributeValue<attribute::ChartType>(value)) return false;
  // Loading never renews the stamp: only a real, undoable change of type (or a chart that never
  // had a stamp) starts the animations and cached renderings afresh.
  if (options.recordUndo && (m_props.ChartType != value || m_ResetStamp == 0)) renewResetStamp();
  m_props.ChartType = value;
  if (options.notify && options.recordUndo) applyAutoTransposition();
  applyPropertyChange(options);
  if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
    extension->chartTypeChanged();
  return true;
}

void Chart::setShowTitle(bool value, SetOptions options) {
  int32_t placement = kTitlePlacementNone;
  if (value)
    placement = compatibilityVersion() < kVersion8_3_12 ? kTitlePlacementByCoordinates
                                                        : kPlacementAutomatic;
  m_AreasLayout.setPlacementMode(kAreaTitle, placement);
  finishChange(change_step::kNoRecalculate, options, areaRect(kAreaTitle));
}

void Chart::setShowLegend(bool value, SetOptions options) {
  int32_t placement = kLegendPlacementNone;
  if (value)
    placement = compatibilityVersion() < kVersion8_3_12 ? kLegendPlacementByCoordinates
                                                        : kPlacementAutomatic;
  m_AreasLayout.setPlacementMode(kAreaLegend, placement);
  finishChange(change_step::kNoRecalculate, options, m_AreasLayout.bounds());
}

// Operations of the main interface on the change machinery.

void Chart::setRefreshEnabled(bool enabled) { setRefreshSuspended(!enabled); }

void Chart::recalculateAndRefresh(bool refresh, grphcs::IGraphics* target) {
  recalculate(target);
  if (refresh) notifyChanged(nullptr, true);
}

void Chart::notifyChangedOp(const core::Rect* unused, bool dropLayers) {
  notifyChanged(unused, dropLayers);
}

void Chart::invalidateLayersAndNotifyOp() { notifyChanged(nullptr, true); }

}  // namespace chart
