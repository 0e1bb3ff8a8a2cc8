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
#include "platform/host/ChartHostExtension.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

// Attributes.

tql::WString Chart::getTitleText() { return m_props.TitleText.selectString(currentLanguage()); }

// Zoom, scroll bars and the host's view.

bool Chart::queryHostBooleanOption() {
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  return extension && extension->getBooleanOption();
}

// Order and connection rules of the current type.

bool Chart::isBarPointsTopToBottom() { return isBarPointsOrderTopDown(); }

bool Chart::isLegendOrderReversed() { return legendOrderReversed(); }

bool Chart::isPointsConnectionOn() { return pointsConnected(); }

// Slots that accept their arguments and do nothing.

int32_t Chart::zeroQuery() { return 0; }

}  // namespace chart
