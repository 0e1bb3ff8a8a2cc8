/*
 * Stores the two rectangles of a scale element and marks it unprepared whenever one is stored, so
 * that the next drawing prepares it again. A changed plot rectangle also invalidates the series'
 * point views, at once or at the release.
 */
#include "render_model/ScaleDrawElement.h"

#include "render_model/ScaleView.h"

namespace chart {

void ScaleDrawElement::setAreaRect(const core::Rect& rect) {
  m_areaRect = rect;
  m_prepared = false;
}

void ScaleDrawElement::setPlotRect(const core::Rect& rect) {
  // An equal rectangle spares the point views a new layout.
  if (rect == m_plotRect) return;
  m_plotRect = rect;
  if (m_seriesHeld)
    m_seriesStale = true;
  else
    for (const SeriesPair& pair : m_owner.seriesPairs()) pair.first->invalidatePointView();
  m_prepared = false;
}

void ScaleDrawElement::releaseSeriesLayout() {
  m_seriesHeld = false;
  if (!m_seriesStale) return;
  m_seriesStale = false;
  for (const SeriesPair& pair : m_owner.seriesPairs()) pair.first->invalidatePointView();
}

bool ScaleDrawElement::labelsVisible() const { return m_owner.labelsVisible(); }

ViewContext* ScaleDrawElement::presenter() const {
  return m_owner.owner() ? m_owner.owner()->presenter() : nullptr;
}

}  // namespace chart
