#pragma once
// The horizontal bar types: plain bars side by side in a category (Bar, Bar3D), bars stacked end
// to end (StackedBar, StackedBar3D) and stacked as shares of the category total (NormalizedBar,
// NormalizedBar3D). Values run to the right from the base value, categories upwards from the
// bottom of the plot (from the top when the chart orders its bar points top-down).
namespace chart {

struct PaintContext;

/// Paints the bars of the chart's type; another type, no series or points in use, or a negative
/// column width draw nothing. Only the plain types queue value labels, drawn after all bars;
/// series shown as lines are drawn over the bars.
void drawBars(const PaintContext& context);

}  // namespace chart
