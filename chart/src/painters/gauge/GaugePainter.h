#pragma once
// The body of a Gauge chart: its scale, one value indicator per series for the chart's active
// point (a needle, or a sector from the base value), and the hub at the centre.
namespace chart {

struct PaintContext;

/// Draws nothing unless the calculation laid out a gauge (type Gauge, a series, the active point
/// in the data, BeginGaugeAngle below EndGaugeAngle). Needles go over the scale, sectors under it.
void drawGauge(const PaintContext& context);

/// The value indicators alone. Values beyond the scale stop 2 percent of the scale beyond its
/// end; such a needle triangle is drawn as an outline, twice as wide, in long dashes.
void drawGaugeValues(const PaintContext& context);

}  // namespace chart
