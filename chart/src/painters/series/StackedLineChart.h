#pragma once
// StackedLine: each series drawn as a line through the running sums of the series painted before
// it, with its markers and value labels.

namespace chart {

struct PaintContext;
struct SeriesPaintContext;

/// Draws every series in paint order and queues their labels into context (the caller flushes
/// them). Positive and negative values stack apart on hosts from 8.3.12 on. False when the paint
/// deadline stopped the drawing: the queued labels are then not to be drawn.
bool drawStackedLineChart(const PaintContext& paint, SeriesPaintContext& context);

}  // namespace chart
