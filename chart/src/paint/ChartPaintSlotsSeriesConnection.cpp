// The pen of the lines joining the values of neighbouring series, from the chart's settings.

#include "paint/ChartPaintSlots.h"
#include "paint/SeriesConnectionPen.h"

namespace chart {

bool ChartPaintSlots::getValuesBySeriesConnectionPen(int32_t series, int32_t previousSeries,
                                                     int32_t, bool black, grphcs::PenSpec& pen) {
  const SeriesConnectionSettings settings{
      getValuesBySeriesConnection(), getValuesBySeriesConnectionLines(),
      getValuesBySeriesConnectionColor(), styleObject(), getScaleFactor()};
  return makeSeriesConnectionPen(settings, getSeries(series), previousSeries, black, pen);
}

}  // namespace chart
