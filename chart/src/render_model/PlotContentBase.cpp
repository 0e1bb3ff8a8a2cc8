/*
 * Answers what lies under a point of the plot and turns it into tooltip rows. hitTest picks one of
 * three collectors, which fill the result with raw hits; describeHits then sorts these and
 * replaces them with rows of text. The nearest mode also anchors its first hit, and must do so
 * before describeHits, because afterwards the front entry may be a heading or another item. Series
 * and scales are looked up through the borrowed plot at each step, so a hit whose view cannot be
 * found gives no row.
 */
#include "render_model/PlotContentBase.h"

#include "engine/ChartTrendlineInterfaces.h"
#include "engine/ReferenceInterfaces.h"
#include "paint/TrendlineToolTip.h"
#include "render_model/FormattedTextEscape.h"
#include "render_model/PlotContentHost.h"
#include "render_model/PointViewBase.h"
#include "render_model/ScaleDrawElement.h"
#include "render_model/ScaleView.h"
#include "render_model/SeriesView.h"
#include "render_model/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {

namespace {

/// The tooltip of the scale's reference line (band) at index; empty when there is none.
tql::WString referenceToolTip(ScaleView* scale, int32_t kind, int64_t index) {
  IReferenceItemCollection* items = !scale                                ? nullptr
                                    : kind == ChartItemRef::ReferenceLine ? scale->referenceLines()
                                                                          : scale->referenceBands();
  // The index is compared in 64 bits before it is narrowed, so a large id cannot wrap round to a
  // valid position.
  if (!items || index < 0 || index >= static_cast<int64_t>(items->count())) return tql::WString();
  IReferenceItem* item = items->item(static_cast<int32_t>(index));
  if (!item) return tql::WString();
  if (kind == ChartItemRef::ReferenceLine) {
    com::ComPtr<IReferenceLine> line;
    // The item must answer for the interface that fits its kind; if it does not, the text stays
    // empty and describeHits drops the row.
    if (SUCCEEDED(item->QueryInterface(IReferenceLine::iid, line.putVoid())) && line)
      return line->toolTipText();
  } else {
    com::ComPtr<IReferenceBand> band;
    if (SUCCEEDED(item->QueryInterface(IReferenceBand::iid, band.putVoid())) && band)
      return band->toolTipText();
  }
  return tql::WString();
}

}  // namespace

PlotContentBase::PlotContentBase(PlotContentHost* plot, AreaView* style)
    : CompositeView(style, plot ? plot->viewContext() : nullptr), m_plot(plot) {}

HitTestResult PlotContentBase::hitTest(const PointF& point, bool scalesOnly, bool exactOnly) {
  HitTestResult result;
  const core::Point rounded = point.round();
  // An empty rectangle at the rounded point is the starting anchor. An exact-only test leaves it
  // as it is, since only the nearest mode calls anchorHit.
  result.anchor = core::Rect(rounded.x, rounded.y, rounded.x, rounded.y);
  if (scalesOnly)
    hitTestScales(point, result);
  else if (exactOnly)
    hitTestExact(point, result);
  else
    hitTestNearest(point, result);
  describeHits(result);
  return result;
}

void PlotContentBase::hitTestScales(const PointF& point, HitTestResult& result) {
  if (!m_plot) return;
  for (const auto& scale : m_plot->scaleViews())
    if (scale->scaleType() == 1) scale->drawElement()->hitTestScale(point, result);
}

void PlotContentBase::hitTestExact(const PointF& point, HitTestResult& result) {
  // The content returns its topmost item first, so this mode yields one hit at most, even where
  // elements overlap.
  const std::vector<ChartItemRef> items = itemsAt(point, true);
  if (items.empty()) return;
  HitRecord hit;
  hit.item = items.front();
  result.hits.push_back(hit);
}

void PlotContentBase::hitTestNearest(const PointF& point, HitTestResult& result) {
  hitTestExact(point, result);
  // The search for a near line runs only when no element lies directly under the point.
  if (result.hits.empty() && m_plot) {
    float best = std::numeric_limits<float>::max();
    PointF bestPosition(0.0f, 0.0f);
    std::vector<ChartItemRef> nearest;
    for (const auto& plotSeries : m_plot->seriesViews()) {
      SeriesView* series = asSeriesView(plotSeries.get());
      if (!series || !series->isShown() || series->seriesKind() != SeriesView::Line) continue;
      PointViewBase* points = series->pointView();
      PointF position;
      ChartItemRef item;
      if (!points || !points->nearestPoint(point, position, item)) continue;
      const float dx = point.x - position.x, dy = point.y - position.y;
      const float d = dx * dx + dy * dy;
      // Distances are squared, which keeps their order without a root. A line nearer by more than
      // the tolerance replaces the list. Otherwise it joins only if its point coincides with the
      // best one: after a best of 25 at (10, 10), another line's point at (10, 10) is added, while
      // one equally far off at another place is ignored.
      if (best - d > kGeometryEpsilon) {
        nearest.assign(1, item);
        best = d;
        bestPosition = position;
      } else if (std::fabs(position.x - bestPosition.x) < kGeometryEpsilon &&
                 std::fabs(position.y - bestPosition.y) < kGeometryEpsilon) {
        nearest.push_back(item);
      }
    }
    for (const ChartItemRef& item : nearest) {
      HitRecord hit;
      hit.item = item;
      result.hits.push_back(hit);
    }
  }
  anchorHit(point.round(), result);
}

void PlotContentBase::anchorHit(const core::Point& point, HitTestResult& result) {
  // Only the first hit is anchored, and only if it is a value: the point view of its series places
  // the anchor.
  if (result.hits.empty() || result.hits.front().item.kind != ChartItemRef::Value || !m_plot)
    return;
  const ChartItemRef& item = result.hits.front().item;
  SeriesView* series = asSeriesView(m_plot->findSeriesView(item.first));
  if (PointViewBase* points = series ? series->pointView() : nullptr)
    points->anchor(point, result, static_cast<int32_t>(item.second));
}

void PlotContentBase::describeHits(HitTestResult& result) {
  if (result.hits.empty() || !m_plot) return;
  // Headings are made by comparing neighbours, so the hits must be in item order before the loop
  // starts.
  std::sort(result.hits.begin(), result.hits.end(),
            [](const HitRecord& a, const HitRecord& b) { return a.item < b.item; });
  std::vector<HitRecord> rows;
  rows.reserve(result.hits.size());
  // The start value equals no point index from 0 up, so the first described value gets its
  // heading.
  int64_t headed = -2;
  for (const HitRecord& hit : result.hits) {
    switch (hit.item.kind) {
      case ChartItemRef::Value: {
        SeriesView* series = asSeriesView(m_plot->findSeriesView(hit.item.first));
        HitRecord row = hit;
        // A value that cannot be described leaves before headed changes, so the next series at the
        // same point can still bring the heading.
        if (!series || !series->describeHit(row)) break;
        if (hit.item.second != headed) {
          headed = hit.item.second;
          const ValueCell position = series->pointCell(static_cast<int32_t>(hit.item.second));
          if (position && series->pointScale()) {
            HitRecord heading;
            heading.isHeading = true;
            heading.text =
                escapeFormattedText(series->pointScale()->labelText(core::Numeric(*position)));
            if (!heading.text.empty()) rows.push_back(heading);
          }
        }
        rows.push_back(row);
        break;
      }
      case ChartItemRef::SeriesItem: {
        SeriesView* series = asSeriesView(m_plot->findSeriesView(hit.item.first));
        ITrendlines* lines = series ? series->trendlines() : nullptr;
        // The low 32 bits of the second id are the trend line's position: 0x100000002 asks for
        // item 2.
        ITrendline* line =
            lines ? lines->item(static_cast<uint32_t>(hit.item.second & 0xFFFFFFFF)) : nullptr;
        if (!line) break;
        HitRecord row = hit;
        // The caption is the user's text: its markup brackets are shown, not read.
        row.text = escapeFormattedText(trendlineToolTipText(*line, true));
        if (!row.text.empty()) rows.push_back(row);
        break;
      }
      case ChartItemRef::ReferenceLine:
      case ChartItemRef::ReferenceBand: {
        // For example, a first id of 0x0000000200000005 gives a key with the halves 5 and 2.
        HitRecord row = hit;
        // The first id packs the scale's key, its first half in the low word.
        const ScaleKey key{static_cast<int32_t>(hit.item.first & 0xFFFFFFFF),
                           static_cast<int32_t>(hit.item.first >> 32)};
        row.text = referenceToolTip(m_plot->findScaleView(key), hit.item.kind, hit.item.second);
        if (!row.text.empty()) rows.push_back(row);
        break;
      }
      default:
        break;
    }
  }
  // The rows take the place of the raw hits, so a hit without a row is gone from the result as
  // well.
  result.hits.swap(rows);
}

}  // namespace chart
