// Chart: whether marks of point positions apply to the points axis.
#include "Chart.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "paint/ScatterDataModel.h"

namespace chart {

bool Chart::pointsAxisTakesValues() {
  if (!isScatterOrBubbleType(chartTypeOf(getChartType()))) return false;
  calculator().classifyPointValues();
  ScatterDataModel* model = scatterDataModel();
  if (!model) return false;
  model->rebuild();
  return model->pointsAxisIsDate() || model->pointsAxisIsNumber();
}
}  // namespace chart
