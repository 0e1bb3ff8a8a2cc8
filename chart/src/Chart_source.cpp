#include "Chart.h"

// The chart as its calculation sees it above the painting link: the reads of ChartSource over the
// owner and the custom model.

#include "ChartService.h"
#include "engine/ChartCustomModel.h"
#include "module/ProcessServices.h"

namespace chart {

bool Chart::rendersClassically() const {
  // A chart object that draws or lays out the plot itself (a dendrogram, a Gantt chart) is drawn
  // through the chart's own painting, which calls it back; the render model knows nothing of it.
  if (ownerTakesPlot()) return true;
  // Without the module's service the chart is presented through the render model.
  return getRuntimeEnvironment() &&
         isClassicRenderingFor(customModel() != nullptr, props().ChartType);
}

}  // namespace chart
