/*
 * Answers what painters ask of the chart about legend scrolling, selection, reference collections
 * and scatter data, and builds the context that carries a target into one painter call. The
 * context holds the chart itself, so a painter's questions come back to these getters.
 */
#include "Chart.h"

// What painters read of the chart's parts above the paint link (its ChartSource side), and the
// paint context it builds for one painter call.

#include "paint/ScatterDataModel.h"
#include "platform/host/ChartHostExtension.h"

namespace chart {

namespace {

constexpr std::size_t kLegendScrollBar = static_cast<std::size_t>(host::kScrollBarLegend);

}  // namespace

PaintContext Chart::paintContext(grphcs::IGraphics* target, bool monochrome) {
  PaintContext context = m_paintState.context(target, monochrome, this, m_currentCalculator);
  context.cornerLabelFlow = &m_cornerLabelFlow;
  return context;
}

int32_t Chart::legendFirstVisibleItem() const { return m_scrollBars[kLegendScrollBar].first; }

ChartSelectedObjects* Chart::selectedObjects() const { return m_selectedObjectsSet; }

// A collection that does not exist answers null, as does an unlisted role, so callers must test
// the result.
IUnknown* Chart::referenceCollection(ReferenceCollectionRole role) const {
  switch (role) {
    case ReferenceCollectionRole::ValuesLines:
      return m_ValuesReferenceLines.get();
    case ReferenceCollectionRole::ValuesBands:
      return m_ValuesReferenceBands.get();
    case ReferenceCollectionRole::PointsLines:
      return m_PointsReferenceLines.get();
    case ReferenceCollectionRole::PointsBands:
      return m_PointsReferenceBands.get();
    case ReferenceCollectionRole::InteractivePointBands:
      return m_overlayReferenceBands.get();
    case ReferenceCollectionRole::InteractivePointLines:
      return m_overlayReferenceLines.get();
    // The overlay names hide the axis: the member ending in 2 holds the value lines, the plain one
    // the point lines.
    case ReferenceCollectionRole::InteractiveValueLines:
      return m_overlayReferenceLines2.get();
  }
  return nullptr;
}

// Value series without points count as no data.
bool Chart::scatterModelHasData() const {
  return m_ScatterDataModel && m_ScatterDataModel->getValueSeriesCount() > 0 &&
         m_ScatterDataModel->getPointCount() > 0;
}

}  // namespace chart
