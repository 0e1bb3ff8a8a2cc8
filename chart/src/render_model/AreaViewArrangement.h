#pragma once
// Places the render model's three area views in the chart rectangle, as the chart's own layout
// places its areas.
#include "platform/core/Geometry.h"
#include "render_model/RenderTransform.h"

namespace chart {

class LegendAreaView;
class PlotAreaView;
class TitleAreaView;

/// Where the arrangement put the three areas.
struct ArrangedAreas {
  core::Rect title;
  core::Rect legend;
  core::Rect plot;
};

/// The rectangle of fractions (left, top, width, height) of r, each edge rounded half away from
/// zero, normalised.
core::Rect rectFromFractions(const core::Rect& r, float left, float top, float width, float height);

/// Areas placed by coordinates take their fractions of chartRect and no room from the plot; an
/// empty legend and a hidden title count as placed None. Automatic and side placements follow the
/// chart's own rules, the title measured by its view within (largest width, chart height) and the
/// legend within (a quarter of the chart's width, the limit) at a side or (the chart's width, a
/// quarter of the limit) at the top or bottom. No border, pie inset or recalculation is applied.
/// Each area's content view gets its rectangle as bounds; the chart is left alone, the caller
/// tells it the rectangles answered. Runs after the areas' update, so that the legend knows its
/// entries.
ArrangedAreas arrangeAreaViews(const RenderTransform& context, const core::Rect& chartRect,
                               PlotAreaView& plot, LegendAreaView& legend, TitleAreaView& title);

}  // namespace chart
