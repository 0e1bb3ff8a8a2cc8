/*
 * Works out the rectangles of the chart's areas, shows or hides the title and legend, and passes
 * chart-type questions to the type renderer. The area layout is the shared state: a placement
 * holder has an outer rectangle, and the content rectangle is derived from it by taking off the
 * border as the host environment styles it. Showing or hiding an area changes its placement mode
 * first and then ends in finishChange with the rectangle to report. The renderer is looked up
 * afresh for each question, and the answer is no when there is none.
 */
#include "Chart.h"

#include <cstdint>

#include "engine/ChartChangeSteps.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "paint/TypeRenderer.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

constexpr int32_t kTitlePlacementByCoordinates = 1;
constexpr int32_t kLegendPlacementByCoordinates = 5;
constexpr int32_t kPlacementAutomatic = 0;

// Coordinates and widths move without wrapping.
int32_t moved(int32_t coordinate, int64_t by) {
  // The sum is formed in 64 bits and then clamped, so 2147483640 moved by 10 gives 2147483647
  // instead of a negative coordinate.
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

// Two separate choices are made from the style: the first switch gives the width, the second the
// sides. Style 0 names all sides but keeps width 0, so it moves nothing, and a style in neither
// switch leaves the inset empty.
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

// An area without a holder answers with the bounds of the whole layout, so callers get a usable
// rectangle for any area number.
const core::Rect& Chart::areaRect(int32_t area) {
  const AreaPlacementHolder* holder = m_AreasLayout.holder(area);
  return holder ? holder->outerRect : m_AreasLayout.bounds();
}

// Only the title, legend and plot areas have a border here; any other area returns before its
// content rectangle is touched. Without a host environment, the description keeps its initial
// values and the inset follows from those.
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
  // Starting from the outer rectangle on every call keeps repeated calls from shrinking the
  // content further each time.
  core::Rect content = holder->outerRect;
  if (inset.allSides) {
    content.left = moved(content.left, inset.width);
    content.top = moved(content.top, inset.width);
    content.right = moved(content.right, -static_cast<int64_t>(inset.width));
    content.bottom = moved(content.bottom, -static_cast<int64_t>(inset.width));
  } else if (inset.bottomOnly) {
    // With style 5 and width 2 the inset is 6, so an outer bottom of 100 becomes a content bottom
    // of 94 while the other three edges stay.
    content.bottom = moved(content.bottom, -static_cast<int64_t>(inset.width));
  } else if (inset.topOnly) {
    content.top = moved(content.top, inset.width);
  }
  holder->contentRect = content;
  // The plot's content decides the layout of everything drawn in it.
  if (area == kAreaPlot) recalculate();
}

// Hiding stores the title's own "none" mode. Showing depends on the compatibility version: below
// 8.3.12 the title is placed by coordinates, from 8.3.12 on automatically.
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
  // The legend reports the whole layout as changed, where the title reports only its own area.
  finishChange(change_step::kNoRecalculate, options, m_AreasLayout.bounds());
}

// Operations of the main interface on the change machinery.

void Chart::setRefreshEnabled(bool enabled) { setRefreshSuspended(!enabled); }

// The type renderer's answers for the chart-type predicates.

bool Chart::typeRendererAnswers(TypeRendererQuestion question, int32_t otherType) const {
  // The reference taken below borrows from this local, which therefore has to stay in scope until
  // the answer is returned.
  const TypeRendererRef renderer = findTypeRenderer();
  if (!renderer) return false;
  const TypeRenderer& answering = *renderer.get();
  switch (question) {
    case TypeRendererQuestion::Splines:
      return answering.supportsSplines();
    case TypeRendererQuestion::Semitransparency:
      return answering.supportsSemitransparency();
    case TypeRendererQuestion::ChartType:
      return answering.supportsChartType(otherType);
    case TypeRendererQuestion::PieLike:
      return answering.isPieLike();
    case TypeRendererQuestion::FilledShapes:
      return answering.drawsFilledShapes();
    case TypeRendererQuestion::Feature:
      return answering.supportsFeature();
  }
  // Reached only by a question value outside the cases above, which counts as a no.
  return false;
}

}  // namespace chart
