/*
 * Asks for the display text only when the line's own text is empty.
 */
#include "paint/TrendlineToolTip.h"

#include "engine/ChartTrendlineInterfaces.h"

namespace chart {

tql::WString trendlineToolTipText(ITrendline& line, bool secondText) {
  tql::WString text = line.text();
  return text.empty() ? line.displayText(secondText) : text;
}

}  // namespace chart
