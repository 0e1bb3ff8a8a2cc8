#pragma once
// The trend lines of a chart's series, drawn over the series: the fitted curve, markers at its
// two ends and the label with the equation and the determination factor.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace chart {

struct PaintContext;

/// How an offset t along the points axis and a model value y become a device point:
/// a = t * pointStep + pointOrigin, b = y * valueScale + valueOrigin; (a, b), or (b, a) when swap.
struct TrendlineAxisMapping {
  double pointOrigin = 0.0;
  double pointStep = 0.0;
  double valueOrigin = 0.0;
  double valueScale = 0.0;
  bool swap = false;
};

/// The trend lines of every series of the chart, for the types with a points axis and a values
/// axis (line, area, column, bar, stock); other types draw none. plotContent is the plot area's
/// content rectangle; nothing is drawn without a target or a calculation.
void drawTrendlineOverlays(const PaintContext& context, const core::Rect& plotContent);

/// The trend lines of every series through mapping, clipped to clip (the steps of
/// drawTrendlineOverlays once the mapping is known). A clip narrower than 5 pixels draws no
/// curve and no marker.
void paintTrendlines(const PaintContext& context, const core::Rect& clip,
                     const TrendlineAxisMapping& mapping);

}  // namespace chart
