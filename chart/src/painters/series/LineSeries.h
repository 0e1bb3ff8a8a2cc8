#pragma once
// Series drawn as polylines with their point markers: one series of a line chart, one of a step
// chart, and the series of a column or bar chart that are represented by a line. They share the
// placing of values, the markers, the marks of values that no segment reaches, the value labels
// and the hit regions.
#include <cstdint>

namespace grphcs {
struct IGraphics;
}

namespace chart {

struct PaintContext;
struct SeriesPaintContext;

/// Draws the context's series (prepared by prepareSeriesPaint) as a line through its values,
/// straight or smoothed by the chart's spline mode, with markers and queued value labels.
void drawLineSeries(const PaintContext& paint, SeriesPaintContext& context);

/// Draws the context's series as steps: up or down at a value's x, then across to the next one.
void drawStepSeries(const PaintContext& paint, SeriesPaintContext& context);

/// Draws, over the columns or bars already drawn, every displayed series whose graphical
/// representation is a line, through the category centres: horizontal for bar charts, reversed
/// for bars listed from the top. No labels. Stops when the paint deadline expires.
void drawLineRepresentedSeries(const PaintContext& paint, grphcs::IGraphics* target,
                               bool monochrome, bool horizontal, bool reversed);

}  // namespace chart
