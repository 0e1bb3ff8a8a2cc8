#pragma once
// The value class of the dendrogram's plot area: the chart plot area's visible rows, then the
// dendrogram's own "VerticalLabels", "LineColor" and "LinkLines".
#include <cstdint>

#include "chartobject/AreaScriptObject.h"

namespace chart {

/// The own rows are the dendrogram's settings, reached through the owning chart object's
/// IDendrogram; a write of the wrong kind of value raises the property type error and changes
/// nothing, an accepted write refreshes the chart object.
class DendrogramPlotArea : public AreaScriptObject {
 public:
  DendrogramPlotArea();

 protected:
  bool getOwnProperty(int32_t prop, core::GenericValue& value) override;
  bool setOwnProperty(int32_t prop, const core::GenericValue& value) override;
};

/// The creator of the value class (area 1 of a dendrogram), plain or aggregated.
HRESULT createDendrogramPlotAreaInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
