#include "paint/ReferenceItemViews.h"

#include "platform/com/ComPtr.h"

namespace chart {

// The collection object outlives the view (the chart holds it), so the view keeps no reference.
ReferenceCollectionView::ReferenceCollectionView(IUnknown* object)
    : m_items(com::queryInterface<IReferenceItemCollection>(object).get()) {}

ReferenceLinePaintView ReferenceCollectionView::line(int32_t index) const {
  return com::queryInterface<IReferenceLine>(m_items->item(index)).get();
}

ReferenceBandPaintView ReferenceCollectionView::band(int32_t index) const {
  return com::queryInterface<IReferenceBand>(m_items->item(index)).get();
}

}  // namespace chart
