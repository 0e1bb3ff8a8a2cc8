// The classic presenter's answer to hovered items: the chart's item tracker, popup reference
// lines that glide to the hovered value on a host clock, and the hover effects' lists.
#include <algorithm>
#include <cmath>

#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartToolTipSettings.h"
#include "engine/ReferenceInterfaces.h"
#include "interactive/ChartPresenterSite.h"
#include "interactive/ChartPresenterSource.h"
#include "interactive/ChartValueHits.h"
#include "interactive/ClassicChartPresenter.h"
#include "interactive/HoverEffect.h"
#include "interactive/HoverEffects.h"
#include "interactive/SelectionOutlines.h"
#include "module/ProcessServices.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartSource.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/ScatterDataModel.h"
#include "paint/ValueColors.h"
#include "painters/ChartLegendPainter.h"
#include "painters/scatter/ScatterPlot.h"
#include "platform/core/Date.h"
#include "platform/core/DateSpan.h"
#include "platform/core/Line.h"
#include "render_model/ItemTracker.h"

namespace chart {

namespace {

// ShowChartPopupReferenceLine and ChartValuesToolTipFillType items.
constexpr int32_t kPopupAuto = 0;
// The value-axis line appears for this setting only, and not while the tooltip covers all values
// of a point. On the points axis kPopupAuto shows a line too in that last case.
constexpr int32_t kPopupShow = 1;
constexpr int32_t kFillAllPointValues = 2;
// The glide's clock: its duration and delay in seconds, and how far into the curve it starts.
constexpr double kGlideSeconds = 0.5;
// Lets the first painted frame already move: progress 0 counts as 0.05, which easeOut turns into
// about 0.29 of the way.
constexpr double kGlideHeadStart = 0.05;
// Progress from here on gets no head start, which keeps the sum below 1: 0.94 becomes 0.99, and
// 0.95 stays.
constexpr double kGlideHeadStartLimit = 0.95;
constexpr double kPopupLineSemitransparency = 70;
constexpr double kPopupBandSemitransparency = 90;
constexpr double kHalfPi = 1.57079632679489661923;
// Only the alpha byte, 0x66 of 0xFF or 40 percent; it is combined with a colour whose own alpha
// has been masked out.
constexpr uint32_t kOutlineAlpha = 0x66000000u;
/// The band round a hovered slice grows to this fraction of the pie's width and height.
constexpr float kSliceBandGrowth = 0.05f;
// Columns at most this wide (pixels) get an effect of their own.
constexpr double kThinColumnWidth = 2.5;
constexpr int32_t kCircleMarker = 2;
// The negative-bubble mode that shows negative sizes in the inverted colour.
constexpr int32_t kInvertNegativeBubbles = 3;


// The sizes are compared first because this form of std::equal reads as many items from `b` as `a`
// has. The same items in another order count as different.
bool sameItems(const std::vector<ChartItemRef>& a, const std::vector<ChartItemRef>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

/// The exponential ease-out of the glide.
double easeOut(double t) {
  // The curve alone ends at 1 - 1/1024, about 0.999, so the end is set to exactly 1 and the line
  // lands on its target.
  if (std::fabs(t - 1.0) < 2.220446049250313e-16) return 1.0;
  return 1.0 - std::pow(2.0, -10.0 * t);
}

/// from + (to - from) x e for two numbers or two dates; undefined otherwise.
core::Value glide(const core::Value& from, const core::Value& to, double e) {
  if (from.isNumeric() && to.isNumeric())
    return core::Value(from.getNumeric() +
                       (to.getNumeric() - from.getNumeric()) * core::Numeric(e));
  if (from.isDate() && to.isDate()) {
    const int64_t span = (to.getDate() - from.getDate()).ticks();
    // Dates move by whole ticks: a span of 1000 ticks at 0.2929 moves 292.
    const double moved = std::trunc(static_cast<double>(span) * e);
    return core::Value(from.getDate() + core::DateSpan(static_cast<int64_t>(moved)));
  }
  // A number cannot glide to a date or from an undefined value. The caller recognises this by the
  // empty result and leaves the line where it is.
  return core::Value();
}

void stylePopupReferenceLine(IReferenceLine& line) {
  line.setLine(core::KyLine(1, 1, ids::kCLSID_ChartLineStyleClass));
  line.setSemitransparency(core::Value(kPopupLineSemitransparency));
}

// Can give null, so callers test the result before they style the line.
com::ComPtr<IReferenceLine> createReferenceLineModel() {
  return createProcessObject<IReferenceLine>(ids::kCLSID_ReferenceLine);
}

}  // namespace

void ClassicChartPresenter::setHighlightedItems(const std::vector<ChartItemRef>& items, int32_t) {
  // Moving the pointer within the same item must not restart the effects and the glide.
  if (sameItems(m_highlightedItems, items)) return;
  if (m_site) m_site->invalidateRect(core::kEmptyRect);
  m_highlightedItems = items;
  // Old effects are not erased here: they fade while later paints step them, and stepEffects
  // removes each one when its step reports the end.
  for (const std::shared_ptr<HoverEffect>& effect : m_markerEffects) effect->fadeOut();
  for (const std::shared_ptr<HoverEffect>& effect : m_areaEffects) effect->fadeOut();
  if (!hasChart()) return;
  // Both kinds of emphasis of the previous items go before the new ones are set, since either kind
  // may have been used for any of them.
  m_presenterSource->clearHighlightMarkers();
  m_presenterSource->itemTracker().reset();
  for (const ChartItemRef& item : items)
    if (!startHighlightEffect(item)) startHovering(item);
  // An empty list must not reach updatePopupReferenceLines, which reads the last item. The lines
  // are then removed by the next interactive paint.
  if (!items.empty()) updatePopupReferenceLines(items);
}

// True means the item is dealt with, even if nothing is shown for it; false hands it to
// startHovering.
bool ClassicChartPresenter::startHighlightEffect(const ChartItemRef& item) {
  if (item.kind != ChartItemRef::Value) return false;
  const ChartType type = chartTypeOf(m_source->chartType());
  const bool columns = isColumnOrBarType(type);
  if (!isConnectedPointsType(type) && !columns && !isTypeInCeilTapeWaterfallSurfaceSet(type) &&
      type != ChartType::Pie)
    return false;
  // `s` is the series index found by id, `d` its display index and `p` the point index. The
  // methods below take them in this order, and their callees differ in which series index they
  // expect.
  int32_t s = 0;
  int32_t d = 0;
  int32_t p = 0;
  if (!m_source->findSeriesIndexById(item.first, s) ||
      !m_presenterSource->calculator().findDisplaySeriesIndex(s, d) ||
      !m_source->findPointIndexById(item.second, p))
    return false;
  if (type == ChartType::Pie) return addPieHighlight(s, d, p);
  // A series drawn as a line within a column chart is emphasised by a marker like any other line.
  if (columns && !m_presenterSource->valueHits().isLineSeries(d)) return addColumnHighlight(d, p);
  return addMarkerHighlight(s, d, p);
}

uint32_t ClassicChartPresenter::pointColor(int32_t displaySeries, int32_t point) const {
  return ValueColors(m_presenterSource->paintContext(nullptr, false))
      .pointColor(displaySeries, point);
}

bool ClassicChartPresenter::addPieHighlight(int32_t s, int32_t d, int32_t p) {
  const ChartCalculator& calc = m_presenterSource->calculator();
  // Slices are looked up by the series index, colours by the display index.
  const PieSlice* slice = calc.pieSlice(s);
  // A series without a slice has nothing to emphasise, so the item tracker is not asked either.
  if (!slice) return true;
  const double a0 = slice->sliceStart;
  const double a1 = slice->sliceEnd;
  const core::Point centre = pieSliceCentre(calc, *slice);
  const int32_t cx = centre.x;
  const int32_t cy = centre.y;
  const uint32_t color = pointColor(d, p);
  // The ellipse's frame around the slice's own centre: centre (200, 150) with radii 100 and 80
  // gives (100, 70) to (300, 230).
  const core::Rect pie(cx - calc.pieRadiusX, cy - calc.pieRadiusY, cx + calc.pieRadiusX,
                       cy + calc.pieRadiusY);
  // Subtracting from a quarter turn moves the zero direction and reverses the sense: a slice from
  // 0 to pi/2 is passed as pi/2 to 0. The outline colour keeps its lower 24 bits, so 0xFF3366CC
  // becomes 0x663366CC.
  m_areaEffects.push_back(std::make_shared<PieHighlightEffect>(
      m_presenterSource->getHostElementFactory().get(), this, pie, kHalfPi - a0, kHalfPi - a1,
      lightenedHoverColor(color), (color & 0x00FFFFFFu) | kOutlineAlpha, 0.0f, 1.0f, 0.0f,
      kSliceBandGrowth));
  return true;
}

bool ClassicChartPresenter::addColumnHighlight(int32_t d, int32_t p) {
  const ChartCalculator& calc = m_presenterSource->calculator();
  // Wide columns are emphasised by the chart's own painting through the item tracker.
  if (calc.columnWidth > kThinColumnWidth) return false;
  const ChartValueHits values = m_presenterSource->valueHits();
  std::vector<ValueSpan> spans;
  values.collectValueSpans(p, spans);
  // The spans carry model series indexes, so the display index is translated before the search.
  const int32_t model = calc.toModelSeriesIndex(d);
  const auto found = std::find_if(spans.begin(), spans.end(), [model](const ValueSpan& span) {
    return span.seriesIndex == model;
  });
  if (found == spans.end()) return true;
  HitTestResult column;
  // Only the one span found is passed, so the anchor that comes back frames this column and not
  // the whole stack.
  values.addSpanHitRecords(p, std::vector<ValueSpan>{*found}, column,
                           m_presenterSource->categoryCoordinate(p, d));
  // A column without width or height leaves nothing to draw, yet counts as dealt with.
  if (column.anchor.width() == 0 || column.anchor.height() == 0) return true;
  m_areaEffects.push_back(std::make_shared<ColumnHighlightEffect>(
      m_presenterSource->getHostElementFactory().get(), this, column.anchor,
      lightenedHoverColor(pointColor(d, p)), 0.0f, 1.0f));
  return true;
}

bool ClassicChartPresenter::addMarkerHighlight(int32_t s, int32_t d, int32_t p) {
  // The marker is placed where the painters last drew the point. A point they did not draw gives
  // false and goes to the tracker.
  const std::vector<DrawnPoint>& drawn = m_presenterSource->paintRecords().drawnPoints();
  const auto at = std::find_if(drawn.begin(), drawn.end(), [d, p](const DrawnPoint& point) {
    return point.series == d && point.point == p;
  });
  if (at == drawn.end()) return false;
  const ChartType type = chartTypeOf(m_source->chartType());
  LegendEntry sample;
  ChartLegendPainter(m_presenterSource->paintContext(nullptr, false))
      .getSeriesSampleStyle(s, sample);
  const bool lineType = type == ChartType::Line || type == ChartType::StackedLine ||
                        type == ChartType::RadarLine || type == ChartType::RadarStackedLine;
  int32_t kind = sample.markerKind;
  double width = sample.line.width();
  // A series with no marker that is neither a line nor a scatter or bubble type has no usable
  // sample line width, so a width of 2 stands in.
  if (!(sample.markerKind != 0 || isScatterOrBubbleType(type) || lineType)) {
    kind = 0;
    width = 2;
  }
  float size = static_cast<float>(width * m_source->scaleFactor());
  uint32_t color = pointColor(d, p);
  float startSize = size;
  // The marker grows to twice its size: width 3 at scale factor 2 gives size 6 and target 12.
  float targetSize = 2 * size;
  if (type == ChartType::Bubble) {
    const ScatterPlot* plot = m_presenterSource->paintSource().scatterPlot();
    if (!plot) return true;
    // The sign of the diameter marks a negative bubble, so only its absolute value is used as a
    // size.
    const double diameter = plot->getBubbleDiameter(s, p);
    size = static_cast<float>(std::fabs(diameter));
    if (diameter < 0 && m_source->bubbleNegativeValuesShowMode() == kInvertNegativeBubbles)
      color = (color & 0xFF000000u) | (~color & 0x00FFFFFFu);
    startSize = size;
    // Bubbles grow by half, but by at least 2 pixels so that small ones change visibly: 10 becomes
    // 15, 3 becomes 5.
    targetSize = size + std::max(size * 0.5f, 2.0f);
  } else if (kind == 0) {
    // A point without a marker of its own gets a circle that grows from nothing; the target size
    // worked out above stays.
    kind = kCircleMarker;
    startSize = 0.0f;
  }
  m_markerEffects.push_back(std::make_shared<MarkerHighlightEffect>(
      m_presenterSource->getHostElementFactory().get(), this, kind, at->position, color, startSize,
      targetSize, size, type == ChartType::Bubble));
  // Recorded with the chart's paint records as well, with three times the marker's size;
  // setHighlightedItems clears these records at the next change.
  m_presenterSource->paintRecords().addHighlightMarker(
      HighlightMarker{at->position.x, at->position.y, 3 * size, d, p});
  return true;
}

// Sets the tracker's single current item, so with several items passed in turn a later one
// replaces an earlier one. False means that the series or point id is unknown or the item is of
// another kind.
bool ClassicChartPresenter::startHovering(const ChartItemRef& item) {
  int32_t series = 0;
  if (!m_source->findSeriesIndexById(item.first, series)) return false;
  const ChartType type = chartTypeOf(m_source->chartType());
  switch (item.kind) {
    case ChartItemRef::Series:
    case ChartItemRef::SeriesItem:
      // The surfaces but Surface itself emphasise no whole series.
      if (!isSurfaceType(type))
        m_presenterSource->itemTracker().setCurrentItem(series, ItemTracker::kWholeSeries);
      return true;
    case ChartItemRef::Value: {
      int32_t point = 0;
      if (!m_source->findPointIndexById(item.second, point)) return false;
      m_presenterSource->itemTracker().setCurrentItem(series, point);
      return true;
    }
    default:
      return false;
  }
}

// The presenter keeps the very object it hands to the chart, because stepPopupReferenceLines later
// changes that object in place. Both must be replaced together.
void ClassicChartPresenter::showPointsReference(IUnknown* item) {
  m_pointsReference = com::ComPtr<IUnknown>(item);
  m_sink->setOverlayReferenceItem(item);
}

void ClassicChartPresenter::showValuesLine(IUnknown* line) {
  m_valuesLine = com::ComPtr<IUnknown>(line);
  m_sink->setOverlayReferenceLine(line);
}

void ClassicChartPresenter::removePopupReferenceLines() {
  showPointsReference(nullptr);
  showValuesLine(nullptr);
}

void ClassicChartPresenter::updatePopupReferenceLines(const std::vector<ChartItemRef>& items) {
  // Only the last item decides where the lines stand, so the list must not be empty.
  const ChartItemRef& last = items.back();
  if (last.kind != ChartItemRef::Value) {
    removePopupReferenceLines();
    // With all six values undefined, the next hovered value starts at its own place instead of
    // gliding from an old one.
    for (core::Value* value : {&m_pointsLineFrom, &m_pointsLineCurrent, &m_pointsLineTo,
                               &m_valuesLineFrom, &m_valuesLineCurrent, &m_valuesLineTo})
      *value = core::Value();
    return;
  }
  com::ComPtr<IChartToolTipSettings> settings = m_source->toolTipSettings();
  const int32_t showValues = settings ? settings->getShowValuesPopupReferenceLine() : kPopupAuto;
  const int32_t showPoints = settings ? settings->getShowPointsPopupReferenceLine() : kPopupAuto;
  const bool allPointValues =
      settings && settings->getValuesToolTipFillType() == kFillAllPointValues;
  int32_t series = -1;
  int32_t point = -1;
  const bool hasSeries = m_source->findSeriesIndexById(last.first, series);
  const bool hasPoint = m_source->findPointIndexById(last.second, point);

  bool clockWanted = false;
  if (showValues == kPopupShow && !allPointValues) {
    // Stays 0 when the item is not found or has no span at this point, and the line then stands at
    // 0.
    double upper = 0.0;
    if (hasSeries && hasPoint) {
      std::vector<ValueSpan> spans;
      m_presenterSource->valueHits().collectValueSpans(point, spans);
      for (const ValueSpan& span : spans)
        if (span.seriesIndex == series) {
          upper = span.upper;
          break;
        }
    }
    const core::Value value{core::Numeric(upper)};
    if (com::ComPtr<IReferenceLine> line = createReferenceLineModel()) {
      line->setValue(core::GenericValue(value));
      line->setValueIsPoint(false);
      stylePopupReferenceLine(*line);
      showValuesLine(line.get());
    }
    // The first line starts on its target. A later one starts from where the glide had got: if 10
    // to 20 is interrupted at 16 by a new target of 40, the line goes on from 16 to 40.
    m_valuesLineFrom = m_valuesLineTo.isEmpty() ? value : m_valuesLineCurrent;
    m_valuesLineTo = value;
    clockWanted = true;
  } else {
    showValuesLine(nullptr);
    // The clock can still be wanted without a value line, as the points-axis line uses the same
    // one.
    clockWanted = showValues == kPopupShow;
  }

  const bool showsPointsLine =
      showPoints == kPopupShow || (showPoints == kPopupAuto && allPointValues);
  if (!showsPointsLine || !hasPoint) {
    showPointsReference(nullptr);
  } else {
    const ChartType type = chartTypeOf(m_source->chartType());
    const bool scatter = isScatterOrBubbleType(type);
    // On a category axis the glide runs over point indexes; a scatter or bubble chart replaces
    // this by the point's value on the axis, or by undefined if there is none.
    core::Value target{core::Numeric(point)};
    if (scatter) {
      core::GenericValue axisValue;
      const ScatterDataModel* model = m_presenterSource->scatterDataModel();
      target = model && model->getPointsAxisValueAsValue(point, axisValue) ? core::Value(axisValue)
                                                                           : core::Value();
    }
    com::ComPtr<IUnknown> reference;
    if (isColumnOrBarType(type)) {
      if (com::ComPtr<IReferenceBand> band =
              createProcessObject<IReferenceBand>(ids::kCLSID_ReferenceBand)) {
        // Begin and end name the same point, so the band covers that one category.
        band->setBegin(core::GenericValue(core::Value(core::Numeric(point))));
        band->setBeginIsPoint(true);
        band->setEnd(core::GenericValue(core::Value(core::Numeric(point))));
        band->setEndIsPoint(true);
        band->setSemitransparency(core::Value(kPopupBandSemitransparency));
        reference = com::queryInterface<IUnknown>(band.get());
      }
    } else if (com::ComPtr<IReferenceLine> line = createReferenceLineModel()) {
      stylePopupReferenceLine(*line);
      // On a continuous axis the line takes a value of the axis; otherwise it takes a point index
      // and must be marked as such, or the number would be read as a value.
      if (scatter && !m_source->isPointsAxisCategorical()) {
        line->setValue(core::GenericValue(target));
        if (!target.isEmpty()) line->setValueIsPoint(false);
      } else {
        line->setValue(core::GenericValue(core::Value(core::Numeric(point))));
        line->setValueIsPoint(true);
      }
      reference = com::queryInterface<IUnknown>(line.get());
    }
    // Starts on the target only when neither an earlier target nor a current position exists;
    // otherwise the line leaves from its current position.
    m_pointsLineFrom =
        m_pointsLineTo.isEmpty() && m_pointsLineCurrent.isEmpty() ? target : m_pointsLineCurrent;
    m_pointsLineTo = target;
    showPointsReference(reference.get());
  }

  // Without a started clock the points line need not glide: if none was ever created, progress
  // counts as 1 and the next paint puts the line on its target.
  if (!clockWanted) return;
  // Created once at first need, with this presenter as listener, and then started anew for each
  // glide.
  if (!m_hoverClock) {
    if (com::ComPtr<host::ElementFactory> factory = m_presenterSource->getHostElementFactory())
      m_hoverClock = factory->createTimeline(this);
  }
  if (m_hoverClock) m_hoverClock->start(kGlideSeconds, 0.0);
}

void ClassicChartPresenter::stepPopupReferenceLines(IUnknown* pointsLine, IUnknown* valuesLine) {
  // With no line to move, the clock need not go on asking for frames.
  if (!pointsLine && !valuesLine && m_hoverClock) m_hoverClock->stop();
  if (m_highlightedItems.empty()) {
    removePopupReferenceLines();
    // Returns at once, because the pointers passed in are borrowed from the members that have just
    // been released.
    return;
  }
  // No clock means the glide is over. With one, progress 0.45 becomes 0.5 and the eased fraction 1
  // - 1/32, about 0.97.
  double t = m_hoverClock ? m_hoverClock->progress() : 1.0;
  if (t < kGlideHeadStartLimit) t += kGlideHeadStart;
  const double e = easeOut(t);
  if (pointsLine) {
    const core::Value v = glide(m_pointsLineFrom, m_pointsLineTo, e);
    // An undefined result leaves both the line and the remembered position untouched.
    if (!v.isEmpty()) {
      m_pointsLineCurrent = v;
      if (com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(pointsLine)) {
        line->setValue(core::GenericValue(v));
      } else if (com::ComPtr<IReferenceBand> band =
                     com::queryInterface<IReferenceBand>(pointsLine)) {
        // Both ends get the same value, so the band keeps its width of one category while it
        // moves.
        band->setBegin(core::GenericValue(v));
        band->setEnd(core::GenericValue(v));
      }
    }
  }
  // Only numbers are set as value-axis positions, so the glide below cannot come back undefined.
  if (valuesLine && m_valuesLineFrom.isNumeric() && m_valuesLineTo.isNumeric()) {
    const core::Value v = glide(m_valuesLineFrom, m_valuesLineTo, e);
    m_valuesLineCurrent = v;
    if (com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(valuesLine))
      line->setValue(core::GenericValue(v));
  }
}

}  // namespace chart
