/*
 * Runs one layout pass over the chart and leaves its results in m_fields. The pass clears those
 * fields, measures a digit and the scaled line widths, lays out the left columns, then settles the
 * time axis and its bands, and last the bars, rows and link routes. The body rectangle is worked
 * out twice, because the axis needs its width before the band heights are known. While
 * m_inLayoutPass is set, the row walk is kept and shared by the steps, and at the end it is handed
 * on in m_laidOutPositions.
 */
#include "gantt/layout/GanttLayoutEngine.h"

#include "gantt/layout/GanttLayoutMath.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr int32_t kStretchNone = 0;

// These are exact codes, not bits to be tested: a mode of 3 gets the wide margins.
bool isCompactHostMode(int32_t mode) { return mode == 1 || mode == 2 || mode == 4 || mode == 8; }

core::Rect scaledMargin(double scale, double left, double top, double right, double bottom) {
  return core::Rect(roundPixel(left * scale), roundPixel(top * scale), roundPixel(right * scale),
                    roundPixel(bottom * scale));
}

}  // namespace

void GanttLayoutEngine::layout(grphcs::IGraphics* target) {
  resetLayout();
  // Dropped before the early return, so a pass without a source or target leaves no rows of an
  // earlier layout behind.
  m_laidOutPositions.reset();
  if (!m_source || !target) return;
  GanttLayoutSource& source = *m_source;
  // Every step of the pass reads the same rows: the source walks them once.
  struct RowsOfThePass {
    GanttLayoutEngine& engine;
    // A guard object is used because the pass has two exits: the stretched path returns early and
    // still needs the same hand-over.
    explicit RowsOfThePass(GanttLayoutEngine& e) : engine(e) { engine.m_inLayoutPass = true; }
    ~RowsOfThePass() {
      engine.m_inLayoutPass = false;
      // The arrange pass that follows places these rows: it need not walk them again.
      engine.m_laidOutPositions = std::move(engine.m_passPositions);
      // Moving out of the holder does not empty it. Without this reset the next pass would take
      // the moved-from list for a finished walk.
      engine.m_passPositions.reset();
      engine.m_passDataInterval.reset();
      engine.m_passCaptionHeights.reset();
    }
  } rows(*this);
  // This must follow the guard: with the flag set, the call makes the row walk that the later
  // steps reuse.
  m_fields.rowCount = rowCount();
  m_fields.chartRect = source.plotRect();
  computeMetrics(*target);
  layoutCaptionColumn(*target);
  layoutDataColumns(*target);
  countRowLinks();

  m_fields.barCornerRadius = 3;
  m_fields.focusFrameWidth = 2;
  // The band heights are still 0 here, so this rectangle is too tall, but its width already leaves
  // out the left columns, and the width is what the axis steps read.
  computeBodyRect();
  fitWholeInterval(*target);
  computePixelsPerSecond();
  measureScaleBand();
  computeTopBandHeight();
  computeBottomBandHeight();
  // Now the bands are known and are cut off the body; the bar and row steps test this rectangle
  // for an area.
  computeBodyRect();
  computeBarHeight(*target);

  if (source.verticalStretch() != kStretchNone) {
    stretchRows(*target);
    routeLinks();
    return;
  }
  if (hasArea(m_fields.bodyRect) && rowCount() != 0) {
    m_fields.rowHeightFinal = false;
    const int32_t lanes =
        m_fields.maxRowLinks > 0
            ? (m_fields.linkLaneGap + m_fields.linkLineWidth) * m_fields.maxRowLinks
            : 0;
    m_fields.rowHeight =
        m_fields.barHeight + 2 * (m_fields.barMargin + lanes) + m_fields.gridLineWidth;
  }
  // The links are routed twice: first in the roomy provisional rows, so that finishRowHeight can
  // see how much height the routes use, then again at the final height, which moves the rows.
  routeLinks();
  finishRowHeight();
  routeLinks();
}

std::vector<GanttValuePosition> GanttLayoutEngine::valuePositions() {
  if (!m_source) return {};
  if (!m_inLayoutPass) return m_source->valuePositions();
  if (!m_passPositions) m_passPositions = m_source->valuePositions();
  return *m_passPositions;
}

// Once countRowLinks has run in this pass its span is returned; otherwise the intervals are walked
// here. Invalid intervals do not count.
DataIntervalSpan GanttLayoutEngine::dataInterval() {
  if (m_passDataInterval) return *m_passDataInterval;
  DataIntervalSpan span;
  if (!m_source) return span;
  for (const GanttValuePosition& position : valuePositions())
    for (const GanttIntervalFacts& interval : m_source->valueIntervals(position))
      if (interval.isValid) span.add(interval.begin, interval.end);
  return span;
}

// Within a pass the count is the size of the kept walk, so it agrees with the positions that the
// steps loop over.
uint32_t GanttLayoutEngine::rowCount() {
  if (!m_source) return 0;
  if (!m_inLayoutPass) return m_source->rowCount();
  if (!m_passPositions) m_passPositions = m_source->valuePositions();
  return static_cast<uint32_t>(m_passPositions->size());
}

void GanttLayoutEngine::resetLayout() {
  // The explicit heights are the host's and the placements are the arrange pass's: both stay.
  GanttLayoutFields& f = m_fields;
  f.digitHeight = f.digitWidth = 0;
  f.chartRect = core::Rect();
  f.barMargin = f.iconSize = f.expanderSize = 0;
  f.gridLineWidth = f.gridLineBefore = f.gridLineAfter = 0;
  f.linkLineWidth = f.linkLineBefore = f.linkLineAfter = 0;
  f.linkArrowLength = f.linkCornerRadius = f.linkClearance = f.linkLaneGap = 0;
  f.minScaleCellWidth = 0;
  f.captionColumn.reset();
  f.dataColumns.reset();
  f.maxRowLinks = f.scaleBandHeight = 0;
  f.bodyRect = core::Rect();
  f.measuredBottomBandHeight = f.bottomBandHeight = 0;
  f.pixelsPerSecond = 0.0;
  f.measuredTopBandHeight = f.topBandHeight = 0;
  f.barHeight = f.computedRowHeight = f.rowHeight = 0;
  f.rowCount = 0;
  if (m_routing) m_routing->clear();
  f.captionTitleMargin = f.dataHeaderMargin = f.dataCellMargin = core::Rect();
  f.captionMargin = f.barTextMargin = f.scaleLabelMargin = core::Rect();
  f.rowHeightFinal = false;
  f.selectionFrameWidth = f.barCornerRadius = f.focusFrameWidth = 0;
  f.sharedLinkAnchors = false;
}

void GanttLayoutEngine::computeMetrics(grphcs::IGraphics& target) {
  GanttLayoutSource& source = *m_source;
  const double scale = source.scaleFactor();
  GanttLayoutFields& f = m_fields;
  f.plotFont = source.makeFont(target, nullptr);
  core::Rect digit;
  // A failed measurement counts as an empty digit, so digitWidth may be 0 and has to be checked
  // before dividing by it.
  if (FAILED(target.measureTextCell(u"0", 1, 0, 0, f.plotFont, 0, &digit))) digit = core::Rect();
  f.digitHeight = rectHeight(digit);
  f.digitWidth = rectWidth(digit);
  f.barMargin = roundPixel(scale * 3);
  computeCaptionTitleMargin();
  computeDataColumnMargins();
  computeCaptionMargin();
  computeBarTextMargin();
  computeScaleLabelMargin();
  f.iconSize = roundPixel(scale * 16);
  f.expanderSize = roundPixel(scale * 10);

  // An odd width puts its extra pixel after the centre line: a width of 3 gives 1 before and 2
  // after.
  const LineExtent grid = scaledLineExtent(source.scaleLinesWidth(), scale);
  f.gridLineWidth = grid.width;
  f.gridLineBefore = grid.before;
  f.gridLineAfter = grid.after;
  const LineExtent link = scaledLineExtent(source.linkLinesWidth(), scale);
  f.linkLineWidth = link.width;
  f.linkLineBefore = link.before;
  f.linkLineAfter = link.after;

  f.linkArrowLength = roundPixel(scale * 5);
  // Line widths reach the int range's edge: the sums saturate.
  f.linkCornerRadius = addPixels(f.linkLineWidth, 2);
  f.linkClearance = addPixels(roundPixel(scale * 10), f.linkLineWidth);
  f.linkLaneGap = addPixels(roundPixel(scale * 5), f.linkLineWidth);
  // Room for one digit, the grid line and 2 pixels; computePixelsPerSecond does not let the finest
  // scale step get narrower.
  f.minScaleCellWidth = addPixels(f.gridLineWidth, int64_t{f.digitWidth} + 2);
}

core::Rect GanttLayoutEngine::textMargin() const {
  const double scale = m_source->scaleFactor();
  if (isCompactHostMode(m_source->hostMode())) return scaledMargin(scale, 4, 3, 4, 3);
  return scaledMargin(scale, 8, 6, 8, 7);
}

void GanttLayoutEngine::computeCaptionTitleMargin() { m_fields.captionTitleMargin = textMargin(); }

void GanttLayoutEngine::computeDataColumnMargins() {
  m_fields.dataHeaderMargin = textMargin();
  m_fields.dataCellMargin = textMargin();
}

void GanttLayoutEngine::computeCaptionMargin() { m_fields.captionMargin = textMargin(); }

void GanttLayoutEngine::computeScaleLabelMargin() { m_fields.scaleLabelMargin = textMargin(); }

// Only the side margins depend on the host mode. The 3 above and below is the same in both, so the
// mode does not change the bar height.
void GanttLayoutEngine::computeBarTextMargin() {
  const double scale = m_source->scaleFactor();
  const bool compact = isCompactHostMode(m_source->hostMode());
  m_fields.barTextMargin =
      compact ? scaledMargin(scale, 4, 3, 4, 3) : scaledMargin(scale, 8, 3, 8, 3);
}

// Starts from chartRect at each call, so repeated calls do not cut the columns and bands off
// twice. The result may have no area, which callers test with hasArea.
void GanttLayoutEngine::computeBodyRect() {
  GanttLayoutFields& f = m_fields;
  f.bodyRect = f.chartRect;
  f.bodyRect.left = addPixels(f.bodyRect.left, getLeftColumnsWidth());
  f.bodyRect.top = addPixels(f.bodyRect.top, f.topBandHeight);
  f.bodyRect.bottom = addPixels(f.bodyRect.bottom, -int64_t{f.bottomBandHeight});
}

// The router reads the engine's current fields, so it has to run again whenever the row height
// changes. Without a router nothing is routed.
void GanttLayoutEngine::routeLinks() {
  if (m_routing) m_routing->route(*this);
}

}  // namespace chart
