#pragma once
// The exchange charts: a high-low line with an open tick to its left and a close tick to its right
// (Stock), or candlesticks with a high-low wick and an open-close body (OpenHighLowClose).
namespace chart {

struct PaintContext;

/// Paints the chart's active series in groups of four points (open, high, low, close), one group
/// per category slot; points after the last full group are left out. Stock draws ticks, every
/// other type candlesticks. Draws nothing when the active series lies outside the data in use,
/// when there is no full group, or when a slot is narrower than 4 pixels.
void drawStock(const PaintContext& context);

}  // namespace chart
