/*
 * Answers the bar order, legend order and point connection questions by forwarding each to another
 * function and returning its result unchanged, so a change to a rule belongs in the function
 * called here.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "Chart.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChartAxis.h"
#include "module/ProcessServices.h"
#include "paint/ScatterAxisContext.h"
#include "paint/ScatterDataModel.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

// Order and connection rules of the current type.

bool Chart::isBarPointsTopToBottom() { return isBarPointsOrderTopDown(); }

bool Chart::isLegendOrderReversed() { return legendOrderReversed(); }

bool Chart::isPointsConnectionOn() { return pointsConnected(); }

}  // namespace chart
