#pragma once
// The quality bands of a Gauge chart: value ranges of the scale painted as coloured stretches of
// the scale ring, each with an optional text bent along the ring's outer edge; while the chart is
// interactive, ring sectors of the texts and of the bands with a tooltip are recorded.
namespace chart {

struct PaintContext;

/// Nothing without a laid-out gauge or without bands. A band is limited to the scale; one that
/// lies wholly outside it, or whose End is not above its Begin, is left out. The reference-band
/// painting runs it under the scale and the indicators.
void drawGaugeQualityBands(const PaintContext& context);

}  // namespace chart
