/*
 * Answers script reads and writes of the settings a dendrogram's plot area adds to its base class.
 * The values are not kept here: each call finds the dendrogram through the owning chart object and
 * passes the setting to or from it. A write converts the value first, stores it and then refreshes
 * the chart object. Both directions report false when the object is no dendrogram or the number is
 * not one of theirs.
 */
#include "dendrogram/DendrogramPlotArea.h"

#include "dendrogram/IDendrogram.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/Exception.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

// The chart's "PlotArea" property.
constexpr int32_t kChartPlotAreaProperty = 2;

// Must match the row order of kPlotAreaRows in DendrogramPlotAreaType.cpp; for example, LinkLines
// is the third row there and 2 here.
enum OwnRow : int32_t { kVerticalLabels = 0, kLineColor = 1, kLinkLines = 2 };

com::ComPtr<IDendrogram> dendrogramOf(IChartObject* object) {
  return com::queryInterface<IDendrogram>(object);
}

}  // namespace

DendrogramPlotArea::DendrogramPlotArea()
    : AreaScriptObject(ids::kTYPE_DendrogramPlotArea, kChartPlotAreaProperty) {}

bool DendrogramPlotArea::getOwnProperty(int32_t prop, core::GenericValue& value) {
  com::ComPtr<IDendrogram> dendrogram = dendrogramOf(chartObject());
  if (!dendrogram) return false;
  switch (prop) {
    case kVerticalLabels:
      value = core::Value(dendrogram->getVerticalLabels());
      return true;
    case kLineColor: {
      // A new value object each time: a script that changes the one it read changes nothing here.
      core::Color color;
      dendrogram->getLineColor(color);
      putColorValue(value, color);
      return true;
    }
    case kLinkLines:
      value = newLineValue(dendrogram->getLinkLines());
      return true;
    default:
      return false;
  }
}

bool DendrogramPlotArea::setOwnProperty(int32_t prop, const core::GenericValue& value) {
  com::ComPtr<IDendrogram> dendrogram = dendrogramOf(chartObject());
  if (!dendrogram) return false;
  switch (prop) {
    case kVerticalLabels:
      dendrogram->setVerticalLabels(booleanOf(value));
      break;
    case kLineColor:
      dendrogram->setLineColor(colorOf(value));
      break;
    case kLinkLines: {
      core::KyLine line;
      // Checked before the setter, so a value that is no line leaves the old line in place and
      // skips the refresh.
      if (!lineOf(value, line)) throw core::property_type_mismatch();
      dendrogram->setLinkLines(line);
      break;
    }
    default:
      return false;
  }
  // Reached after a stored setting; unknown numbers have already returned false without a refresh.
  chartObject()->refresh();
  return true;
}

HRESULT createDendrogramPlotAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  if (outer) return com::createAggregated<DendrogramPlotArea>(outer, iid, out);
  return com::createPlain<DendrogramPlotArea>(iid, out);
}

}  // namespace chart
