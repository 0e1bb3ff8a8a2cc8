/*
 * Draws the values of a scatter or bubble chart into the clipped plot rectangle: series lines,
 * markers or bubbles, and value labels. paint turns values into pixels through its locate lambda.
 * A series with a line, labels or a running animation has its points buffered first, while another
 * series draws them as they are located. Colours pass through withOpacity and adjustFillAlpha on
 * the way to the marker, and labels are collected until the series are done. The picture cache and
 * its reset flag outlive a single paint, so animation frames share their ball pictures. An expired
 * paint deadline ends the loops early, but the graphics state is still restored.
 */
#include "painters/scatter/ScatterPointPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/ChartProperties.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "module/ColorShading.h"
#include "paint/AnimationTransform.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartHitRegion.h"
#include "paint/ChartServiceTables.h"
#include "paint/ChartSource.h"
#include "paint/MarkupScopes.h"
#include "paint/MonochromeBrushCache.h"
#include "paint/PaintContext.h"
#include "paint/PaintRecords.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "paint/PointMarker.h"
#include "paint/ScatterDataModel.h"
#include "paint/ValueColors.h"
#include "painters/scatter/BubbleSizer.h"
#include "painters/scatter/ScatterAxes.h"
#include "painters/scatter/ScatterPlotLayout.h"
#include "painters/series/SeriesPaintContext.h"
#include "painters/series/ValueLabels.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

/// The item code of scatter and bubble values in hit regions.
constexpr int32_t kScatterItem = 4;
// Pixels around the plot within which a point is still recorded for hit testing. The clip stays at
// the plot itself.
constexpr int32_t kHitMargin = 5;
// Used as a point index it means the series as a whole. paint also passes it as the series to sort
// by when no whole series is current.
constexpr int32_t kWholeSeries = -2;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// kMarkerNone is the series record's.
constexpr int32_t kMarkerCircle = 2;
// paint gets the translucent kind by adding 1 to this one, so the two values must stay adjacent.
constexpr int32_t kMarkerShadedBall = 6;
constexpr int32_t kMarkerTranslucentBall = 7;

enum class Connection : int32_t { Auto = 0, Connect = 1, DontConnect = 2 };
enum class SkipMode : int32_t { Auto = 0, None = 1, ConnectUnskipped = 2, ConnectWithBase = 3 };
// adjustFillAlpha leaves the colour alone for DontUse and for any number not listed here.
enum class Semitransparency : int32_t { DontUse = 0, Use = 1, Auto = 2, AutoCalculate = 3 };
// paint branches on Transparent and InvertedBackColor alone. With another value, a negative size
// that reaches it keeps its fill colour and is drawn at its absolute size.
enum class NegativeBubbles : int32_t {
  DontShow = 0,
  Abs = 1,
  Transparent = 2,
  InvertedBackColor = 3
};

// The marker dot of a series without markers, where no line shows the point, is drawn from 8.3.13 on.
constexpr int32_t kLonelyDotsAfter = kVersion8_3_12;

bool recording(const PaintContext& context) {
  return context.records && context.chart->isInteractive();
}

// Scales only the alpha byte and truncates: 0xFF102030 at opacity 0.5 gives 127.5, thus
// 0x7F102030. An opacity of 1 or more returns the colour unchanged, and a negative one counts as
// 0.
uint32_t withOpacity(uint32_t argb, double opacity) {
  if (!(opacity < 1.0)) return argb;
  const double alpha = static_cast<double>(argb >> 24) * std::max(opacity, 0.0);
  return (static_cast<uint32_t>(alpha) << 24) | (argb & 0x00FFFFFFu);
}

void recordMarker(const PaintContext& context, const MarkerHitShape& shape, int32_t series,
                  int32_t point) {
  addMarkerHitRegion(context, shape, series, point, kScatterItem);
}

/// Connect, or any value but Auto and DontConnect; Auto joins no scatter points.
bool joinsPoints(int32_t connection) {
  return connection != static_cast<int32_t>(Connection::Auto) &&
         connection != static_cast<int32_t>(Connection::DontConnect);
}

// Index -1 stands for the summary series. The callers test the result for null before they read
// it.
const SeriesData* seriesRecord(const ChartSource& chart, int32_t series) {
  return series == -1 ? &chart.summaryInUse() : chart.renderSeries(series);
}

/// The parts of a value label by the chart's LabelType: series, point (the points-axis value),
/// value, size. Percent parts have no meaning on a scatter chart and are left out.
struct LabelParts {
  bool series = false;
  bool point = false;
  bool value = false;
  bool size = false;
  bool any() const { return series || point || value || size; }
};

// The label type is an index into the table of part bits. Type 10, for example, gives point and
// value, and type 16 gives value and size.
LabelParts labelPartsOf(int32_t labelType) {
  enum : uint8_t { S = 1, P = 2, V = 4, Z = 8 };
  static constexpr uint8_t kParts[] = {
      0,         S,         V,     0,     S,         S | V,     S | V,
      V,         P,         P,     P | V, P | V,     S | P,     S | P,
      S | P | V, S | P | V, V | Z, S | Z, S | V | Z, S | P | Z, S | P | V | Z,
      P | Z,     P | V | Z};
  // Entries are one byte wide, so sizeof is also their count. A type outside the table yields no
  // parts, and paint then makes no labels.
  if (labelType < 0 || labelType >= static_cast<int32_t>(sizeof kParts)) return {};
  const uint8_t parts = kParts[labelType];
  return LabelParts{(parts & S) != 0, (parts & P) != 0, (parts & V) != 0, (parts & Z) != 0};
}

/// A lowered point of the data in use: drawn where it lies inside the scale ranges.
struct Bounds {
  double xMin;
  double xMax;
  double yMin;
  double yMax;
  // The edges count as inside, so a point exactly on a scale's minimum or maximum is drawn.
  bool contains(double x, double y) const {
    return !(x < xMin || x > xMax || y < yMin || y > yMax);
  }
};

}  // namespace

// Changes the alpha of argb by the semitransparency settings. True means that the colour was left
// as it is and that a shaded bubble is to use the translucent ball kind instead. False means that
// argb already holds the final alpha.
bool ScatterPointPainter::adjustFillAlpha(const ChartProperties& props, uint32_t& argb) {
  const double alpha = static_cast<double>(argb >> 24);
  auto setAlpha = [&](uint32_t value) { argb = ((value & 0xFFu) << 24) | (argb & 0x00FFFFFFu); };
  const bool translucentBall = chartTypeOf(props.ChartType) == ChartType::Bubble && props.Gradient;
  // The stored alpha 255 reads as 0 percent, as the script property shows it.
  const double stored = static_cast<double>(static_cast<uint32_t>(props.SemitransparencyAlpha));
  // Turns the stored alpha into a percentage of opacity: 128 gives 127 * 100 / 255 = 49.8, rounded
  // to 50. An opaque fill of alpha 255 then becomes 255 * 50 / 100 = 127.
  const uint32_t percent = static_cast<uint32_t>(std::lround((255.0 - stored) * 100.0 / 255.0));
  switch (static_cast<Semitransparency>(props.SemitransparencyMode)) {
    case Semitransparency::Use:
      // A percentage of 0 selects the default strength rather than an invisible fill: alpha 255
      // becomes 180.
      if (percent != 0)
        setAlpha(static_cast<uint32_t>((static_cast<uint32_t>(alpha) * percent) / 100u));
      else
        setAlpha(static_cast<uint32_t>(alpha * 180.0 / 255.0));
      return false;
    case Semitransparency::Auto:
    case Semitransparency::AutoCalculate:
      // This test must precede the alpha change, or a translucent ball would have its colour
      // thinned as well.
      if (translucentBall) return true;
      setAlpha(static_cast<uint32_t>(alpha * 180.0 / 255.0));
      return false;
    default:
      return false;
  }
}

void ScatterPointPainter::paint(const PaintContext& context) const {
  if (!context.target || !context.chart || !context.calculation || !m_model) return;
  grphcs::IGraphics& g = *context.target;
  const ChartSource& chart = *context.chart;
  const ChartProperties& props = chart.properties();
  const core::Rect plot = m_layout.plot;
  const core::Rect hitRect(plot.left - kHitMargin, plot.top - kHitMargin, plot.right + kHitMargin,
                           plot.bottom + kHitMargin);
  // Paired with restoreState at the end. Nothing between the two returns from the method; an
  // expired deadline leaves the loops by break, so the clip does not leak into later painting.
  g.saveState();
  g.setClip(plot);
  const bool bubble = chartTypeOf(props.ChartType) == ChartType::Bubble;
  // Comes before the first sizeOf call, which locate makes for each bubble.
  if (bubble) m_sizer.prepare();
  const bool animating = chart.isAnimationRunning();
  const int32_t version = chart.hostCompatibilityVersion();
  const double scaleFactor = chart.scaleFactor();
  const int32_t n = m_model->getPointCount();
  const ValueColors colors(context);
  const ItemEmphasis* emphasis = chart.itemEmphasis();
  const ItemEmphasis::Item current = emphasis ? emphasis->currentItem() : ItemEmphasis::Item();
  // Sorting comes before the series are counted and walked, because the loop index below is a
  // position in this order and getValueSeriesIndex turns it into the series.
  m_model->sortSeriesBySelection(current.point == kWholeSeries ? current.series : kWholeSeries);
  const int32_t m = m_model->getValueSeriesCount();

  const ScatterValueRange& xRange = m_axes.x.scaleRange;
  const ScatterValueRange& yRange = m_axes.y.scaleRange;
  const ScatterAxisMapping xMapping(plot.left, plot.right, xRange);
  // Bottom is passed before top because pixels grow downward while values grow upward.
  const ScatterAxisMapping yMapping(plot.bottom, plot.top, yRange);
  const Bounds bounds{xRange.minimum.toDouble(), xRange.maximum.toDouble(),
                      yRange.minimum.toDouble(), yRange.maximum.toDouble()};
  const int32_t minSide = std::min(rectWidth(plot), rectHeight(plot));
  // The marker size z is a quarter of the bubble's width. On a plot whose smaller side is 400
  // pixels, size 20 gives z = 20 and a width of 4 * 20 = 80 pixels, which is 20 percent of that
  // side.
  const double bubbleScale = static_cast<double>(minSide) / 400.0;
  const bool shaded = bubble && props.Gradient && !context.monochrome;
  // Without a selection, pointer emphasis or points of their own colour every value of a series
  // looks the same: its colour and outline are worked out once per series.
  const ChartSelectedObjects* selection = chart.selectedObjects();
  const bool plainValues = (!emphasis || emphasis->isIdle()) &&
                           (!selection || (selection->hasNoSeries() && selection->hasNoValues()));
  bool pointsColorThemselves = false;
  // Stops at the first point that has colour priority, and is not run at all when the values
  // already differ by selection or emphasis.
  for (int32_t j = 0; j < n && plainValues && !pointsColorThemselves; ++j) {
    const PointData* point = chart.pointInUse(j);
    pointsColorThemselves = point && point->getColorPriority();
  }
  const bool records = recording(context);

  // Markers look at no point but their own, so they are drawn as their points are located. A
  // series line runs through all of its points, a label compares its point with the one before
  // and an animation frame draws every marker with the last point's transform: those paints
  // locate the series' points first.
  const LabelParts labelParts = animating ? LabelParts() : labelPartsOf(props.LabelType);
  // These buffers are sized once and reused by later series. Entries of screen and inRange belong
  // to the current series only where skipped is false, since a skipped point does not overwrite
  // them.
  std::vector<core::Point> screen;
  std::vector<double> sizes;
  std::vector<bool> skipped;
  // Whether the point, its numbers narrowed to floats, lies inside the scale ranges: one bit a
  // point where the pair of floats took eight bytes.
  std::vector<bool> inRange;
  // locate reads this by reference, so the transform of a point must be fetched before that point
  // is located.
  AnimationTransform transform;
  std::vector<LabelRecord> labels;
  bool expired = false;
  /// Point j of value series i: false where it is skipped, else its screen point, whether it lies
  /// inside the scale ranges and its bubble size.
  struct Located {
    core::Point p;
    bool inRange = false;
    double size = 0.0;
  };
  // A hidden or missing value, a missing x and, for bubbles, a missing size all skip the point.
  // Index i is the position in the sorted order, not the series index s that colours and records
  // use.
  auto locate = [&](int32_t i, int32_t j, Located& at) {
    bool hidden = false;
    bool missing = false;
    const double y = m_model->getValueNumber(i, j, hidden, missing);
    if (hidden || missing) return false;
    const double x = m_model->getPointsAxisNumber(j, missing);
    if (missing) return false;
    if (bubble) {
      at.size = m_sizer.sizeOf(i, j, missing);
      if (missing) return false;
    }
    const core::Point p(xMapping.map(x), yMapping.map(y));
    // The x offset is added before the factor is applied: pixel 100 with offset 10 and factor 0.5
    // lands at 55. The y pixel is only shifted.
    at.p = core::Point(
        truncatePixel((static_cast<double>(p.x) + transform.offsetX) * transform.factor3),
        addPixels(p.y, transform.offsetY));
    // Tests the values and not the moved pixels, so an animation offset does not decide whether a
    // point is drawn.
    at.inRange = bounds.contains(static_cast<float>(x), static_cast<float>(y));
    return true;
  };

  for (int32_t i = 0; i < m && !expired; ++i) {
    const int32_t s = m_model->getValueSeriesIndex(i);
    if (animating) {
      // Fetches the transform of the series as a whole, which decides whether the series is shown
      // and how opaque its line is. The line colour must be computed before the point loop below
      // overwrites the transform.
      chart.animationTransform(s, kWholeSeries, transform);
      if (!transform.visible) continue;
    }
    const SeriesMarkupScope seriesGroup(context.tagger, s);
    const uint32_t seriesColor = withOpacity(colors.highlightedSeriesColor(s), transform.opacity);
    const SeriesData* record = seriesRecord(chart, s);
    const core::KyLine line = record ? record->Line : core::KyLine();
    const bool lineDrawn = line.kind() != 0 && joinsPoints(props.PointsConnection);
    // Must be true whenever a line or labels are drawn, because both read the buffers that are
    // filled only under this condition.
    const bool wholeSeries = lineDrawn || labelParts.any() || animating;

    if (wholeSeries) {
      if (screen.empty()) {
        screen.resize(static_cast<std::size_t>(std::max(n, 0)));
        sizes.resize(bubble ? screen.size() : 0);
        skipped.resize(screen.size());
        inRange.resize(screen.size());
      }
      for (int32_t j = 0; j < n; ++j) {
        const std::size_t k = static_cast<std::size_t>(j);
        if (animating) chart.animationTransform(s, j, transform);
        Located at;
        skipped[k] = !locate(i, j, at);
        if (bubble) sizes[k] = at.size;
        if (skipped[k]) continue;
        screen[k] = at.p;
        inRange[k] = at.inRange;
      }
    }

    bool joined = false;
    // A paint past its deadline stops at once: no further series and no labels.
    if (chart.isPaintDeadlineExpired()) {
      expired = true;
      break;
    }
    // The line is drawn before the markers so that they lie on top of it. It gets the points
    // outside the scale ranges too, which the marker loop leaves out.
    if (lineDrawn) drawSeriesLine(context, screen, skipped, s, seriesColor, joined);

    const int32_t seriesMarker =
        bubble ? kMarkerCircle
               : (record ? seriesMarkerKind(*record, s) : ChartServiceTables::cycleCode(s));
    // Points with colours of their own do not prevent sharing when the series' own colour has
    // priority.
    const bool uniform =
        plainValues && (!pointsColorThemselves || (record && record->ColorPriority));
    uint32_t uniformColor = 0;
    grphcs::PenSpec uniformPen;
    bool uniformHasPen = false;
    if (uniform) {
      // Point 0 stands for the whole series here, as its values share one look.
      uniformColor = colors.valueColor(s, 0, false);
      uniformHasPen = colors.valueOutlinePen(s, 0, uniformPen, nullptr);
    }
    // A scatter marker takes its size from the width of the series line, even when no line is
    // drawn: width 5 at scale factor 2 gives 10.
    const double scatterSize =
        static_cast<double>(static_cast<uint32_t>(line.width())) * scaleFactor;
    for (int32_t j = 0; j < n && !expired; ++j) {
      const std::size_t k = static_cast<std::size_t>(j);
      Located at;
      if (wholeSeries) {
        if (skipped[k]) continue;
        at.p = screen[k];
        at.inRange = inRange[k];
        if (bubble) at.size = sizes[k];
      } else if (!locate(i, j, at)) {
        continue;
      }
      if (chart.isPaintDeadlineExpired()) {
        expired = true;
        break;
      }
      if (!at.inRange) continue;
      const ValueMarkupScope valueGroup(context.tagger, s, j);
      const core::Point p = at.p;

      uint32_t fillColor =
          withOpacity(uniform ? uniformColor : colors.valueColor(s, j, false), transform.opacity);
      bool translucent = false;
      // Works on the colour already faded by the animation, so the two reductions multiply: alpha
      // 255 at opacity 0.5 is 127, and the default strength makes it 89.
      if (bubble) translucent = adjustFillAlpha(props, fillColor);
      double z = bubble ? at.size * bubbleScale : scatterSize;
      z *= transform.factor4;
      grphcs::PenSpec pen;
      bool selected = false;
      bool hasPen = false;
      if (uniform) {
        hasPen = uniformHasPen;
        if (hasPen) pen = uniformPen;
      } else {
        hasPen = colors.valueOutlinePen(s, j, pen, &selected);
      }
      // pen is a copy of the shared outline, so fading it here does not add up from point to
      // point.
      if (hasPen) pen.color = withOpacity(pen.color, transform.opacity);

      int32_t kind = seriesMarker;
      if (bubble) {
        kind = shaded ? kMarkerShadedBall + (translucent ? 1 : 0) : kMarkerCircle;
        // The sign only chooses the look. It is removed at the end of this block, before the label
        // position, hit test and drawing use z as a length.
        if (z < 0.0) {
          if (props.BubbleChartNegativeValuesShowMode ==
              static_cast<int32_t>(NegativeBubbles::Transparent)) {
            // The outline takes over the fill colour before the fill is cleared; otherwise a
            // bubble without an outline would be invisible.
            if (!hasPen) {
              pen = grphcs::PenSpec(fillColor, 1);
              hasPen = true;
            }
            fillColor = 0;
          } else if (props.BubbleChartNegativeValuesShowMode ==
                     static_cast<int32_t>(NegativeBubbles::InvertedBackColor)) {
            fillColor = withOpacity(colors.valueColor(s, j, true), transform.opacity);
            // The inverted colour is freshly fetched and needs its alpha adjusted again. The
            // result is ignored because the marker kind is already chosen.
            adjustFillAlpha(props, fillColor);
            // A selected bubble's outline is derived anew from the inverted fill, since the pen
            // was made for the normal colour.
            if (selected && hasPen) {
              uint32_t darker = fillColor;
              pen.color = shadeColorDarker(darker, 30);
            }
          }
          z = -z;
        }
      }
      if (labelParts.any()) {
        // The label stands right of the marker; it rises when its point is not below the last.
        LabelRecord label;
        m_model->composeValueText(s, j, label.text, labelParts.series, labelParts.point,
                                  labelParts.value, labelParts.size);
        // Twice z is the radius of a bubble, so the label starts at its right edge: a centre at
        // 100 with z = 20 puts it at 140.
        label.x = addPixels(p.x, truncatePixel(2.0 * z));
        label.y = p.y;
        label.above = j == 0 || p.y <= screen[k - 1].y;
        if (!label.text.empty()) labels.push_back(std::move(label));
      }
      // Recorded before the marker kind is looked at, so points of a series without markers can be
      // found as well. The right and bottom edges of the widened rectangle are excluded.
      if (records && z > 0.0 && p.x >= hitRect.left && p.x < hitRect.right && p.y >= hitRect.top &&
          p.y < hitRect.bottom)
        context.records->addDrawnPoint(p, s, j);

      const grphcs::PenSpec* outline = hasPen ? &pen : nullptr;
      if ((kind == kMarkerShadedBall || kind == kMarkerTranslucentBall) && animating) {
        // Animation frames draw the ball from a picture made once per look, scaled.
        if (m_isCacheReset) {
          // Rounds a seventh of the smaller plot side up to the next multiple of 32: a side of 700
          // gives 100 and a cell of 128. An exact multiple also moves up, so 96 gives 128.
          const int32_t d = minSide / 7;
          const int32_t cell = d + 32 - d % 32;
          m_cache.setCellSize(cell, cell);
          m_isCacheReset = false;
        }
        // Smaller balls are left out of the frame altogether, outline included.
        if (z > 1.0) {
          com::ComPtr<grphcs::IGraphics> picture = m_cache.get(fillColor, kind);
          const int32_t r = truncatePixel(z);
          // The centre is moved by the truncated z and the width is truncated on its own: z = 10.6
          // starts 20 pixels left of the centre and is 42 wide. The 64-bit product keeps the
          // doubling from overflowing.
          const int32_t x0 = addPixels(p.x, -2 * int64_t{r});
          const int32_t y0 = addPixels(p.y, -2 * int64_t{r});
          const int32_t w = truncatePixel(4.0 * z);
          grphcs::Matrix kept;
          // The picture is drawn only if the current transform could be read, because it has to be
          // put back afterwards.
          if (picture && SUCCEEDED(g.getTransform(&kept))) {
            // Shrinks or enlarges the cell to the ball's width and moves it to the corner: width
            // 64 from a cell of 128 gives a factor of 0.5.
            const grphcs::Matrix scaled{
                static_cast<float>(w) / static_cast<float>(m_cache.cellWidth()),
                0.0f,
                0.0f,
                static_cast<float>(w) / static_cast<float>(m_cache.cellHeight()),
                static_cast<float>(x0),
                static_cast<float>(y0)};
            g.setTransform(scaled);
            g.drawPicture(picture.get());
            // Restored before the outline is drawn, so the pen's width is not scaled with the
            // picture.
            g.setTransform(kept);
          }
          if (outline)
            g.drawEllipseRect(outline, core::Rect(x0, y0, addPixels(x0, w), addPixels(y0, w)));
        }
        continue;
      }
      // A marker drawn directly drops the kept pictures. The flag makes the next animated ball
      // choose the cell size again from the plot of that time.
      m_cache.clear();
      m_isCacheReset = true;
      if (context.monochrome) {
        std::unique_ptr<grphcs::BrushBase> brush;
        if (bubble && context.monochromeBrushes)
          context.monochromeBrushes->brushFor(fillColor, brush);
        else
          brush = std::make_unique<grphcs::BrushSpec>(kOpaqueBlack);
        recordMarker(context, draw_marker(kind, brush.get(), g, p.x, p.y, z, outline, 0.0), s, j);
        continue;
      }
      // A selected value gets a circle even in a series without markers, so that the selection can
      // be seen.
      if (selected && kind == kMarkerNone) kind = kMarkerCircle;
      const grphcs::BrushSpec brush(fillColor);
      if (kind != kMarkerNone) {
        recordMarker(context, draw_marker(kind, &brush, g, p.x, p.y, z, outline, 0.0), s, j);
        continue;
      }
      // A series without markers shows a dot only where its line cannot show the point.
      if (!lineDrawn || version <= kLonelyDotsAfter) continue;
      // A point is lonely when both neighbours are skipped or do not exist: with points 1 and 3 of
      // five skipped, point 2 is lonely. The buffer is filled here because a drawn line implies
      // wholeSeries.
      const bool lonely = (j == 0 || skipped[k - 1]) && (j + 1 >= n || skipped[k + 1]);
      if (!lonely) continue;
      const int32_t mode = props.PointsConnectionAcrossSkippedValues;
      // With ConnectUnskipped the dot appears only if the line joined nothing, and with
      // ConnectWithBase it does not appear.
      const bool dot = mode == static_cast<int32_t>(SkipMode::Auto) ||
                       mode == static_cast<int32_t>(SkipMode::None) ||
                       (mode == static_cast<int32_t>(SkipMode::ConnectUnskipped) && !joined);
      if (dot)
        recordMarker(
            context,
            draw_scaled_circle_marker(&brush, g, p.x, p.y, 0.5 * z, scaleFactor, outline, 0.0), s,
            j);
    }
  }
  // Labels wait until the last series is drawn, so that no later marker covers them.
  if (!expired && !labels.empty()) drawLabels(context, labels);
  g.restoreState();
}

void ScatterPointPainter::drawLabels(const PaintContext& context,
                                     std::vector<LabelRecord>& labels) const {
  const ChartSource& chart = *context.chart;
  grphcs::IGraphics* target = context.target;
  const LabelMarkupScope group(context.tagger);
  core::KyLogFont font;
  const HRESULT made = chart.properties().LabelFont.isAutomatic()
                           ? chart.createFont(target, false, nullptr, font)
                           : chart.createLabelFont(target, font);
  // Without a font the labels are dropped, while the series already drawn stay.
  if (FAILED(made)) return;
  drawValueLabel(context, labels, target, context.monochrome, font, m_layout.plot, true, true,
                 core::kEmptyRect);
}

}  // namespace chart
