// Chart: the point bands over the selected points.
#include "Chart.h"
#include "annotations/ChartReferenceCollections.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/ReferenceInterfaces.h"
#include "paint/PaintObjects.h"
#include "paint/ScatterDataModel.h"

namespace chart {

com::ComPtr<IUnknown> Chart::makeSelectedPointBands() {
  com::ComPtr<ChartSelectedObjects> selection =
      com::queryInterface<ChartSelectedObjects>(m_SelectedObjects.get());
  if (!selection || selection->hasNoPoints()) return {};
  com::ComPtr<IUnknown> collection = makeChartReferenceCollection(
      static_cast<IChart*>(this), ids::kCLSID_ReferenceBandCollection, 1);
  if (!collection) return {};
  using enum ChartType;
  const ChartType type = chartTypeOf(m_props.ChartType);
  // The types whose points are drawn on their tick marks centre the band between the values.
  const bool betweenValues = (type >= Line && type <= StackedArea) || type == StackedLine ||
                             type == NormalizedArea || isRadarType(type) ||
                             isScatterOrBubbleType(type);
  for (int64_t id : selection->points()) {
    int32_t index = -1;
    if (!findPointIndexById(id, index)) continue;
    com::ComPtr<IReferenceBand> band = createReferenceBandObject();
    if (!band) continue;
    band->setBegin(core::GenericValue(index));
    band->setBeginIsPoint(true);
    band->setEnd(core::GenericValue(index));
    band->setEndIsPoint(true);
    band->setSemitransparency(core::Value(90));
    if (betweenValues) band->setPosition(2);
    appendReferenceItem(collection.get(), band.get());
  }
  return collection;
}

}  // namespace chart
