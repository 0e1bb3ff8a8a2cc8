// How each series view looks: its point view kind, colours, pens, markers, per-point colours,
// connection lines, title, visibility and legend entry; and the plot's value-label settings.
#include "interactive/RenderModelConverter.h"

#include <algorithm>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/IChartLabelArea.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "interactive/RenderModelConverterSource.h"
#include "paint/ChartServiceTables.h"
#include "paint/ChartSource.h"
#include "paint/ChartStyleView.h"
#include "paint/LinePen.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Border.h"
#include "platform/core/CompositeID.h"
#include "render_model/PlotAreaView.h"
#include "render_model/SeriesView.h"

namespace chart {

namespace {

/// Presentation kinds.
enum Presentation : int32_t {
  kNoPresentation = 0,
  kLine = 1,
  kStepLine = 2,
  kArea = 3,
  kColumns = 4,
  kColumns3D = 5,
  kPie = 6,
  kPie3D = 7,
  // styleSeries has no case for this value or for kNoPresentation: such a series gets its title,
  // visibility and legend entry, but its kind and styles are left as they were.
  kNoRoutine = 8,
};

/// ShowInChart items of the series' visibility fields.
constexpr int32_t kShowAuto = 0;
constexpr int32_t kShow = 1;
constexpr int32_t kDontShow = 2;
/// ChartMarkerType: 4 Auto, 5 Alternation.
constexpr int32_t kMarkerAlternation = 5;
/// ChartSemitransparencyMode: 0 DontUse, 1 Use.
constexpr int32_t kSemitransparencyDontUse = 0;
constexpr int32_t kSemitransparencyUse = 1;
/// ChartPointsConnectionType: 2 DontConnect.
constexpr int32_t kDontConnect = 2;
/// PointsConnectionAcrossSkippedChartValuesType: 0 Auto, 1 None.
constexpr int32_t kSkippedAuto = 0;
constexpr int32_t kSkippedNone = 1;
/// ChartSplineMode: 1 SmoothCurve.
constexpr int32_t kSmoothCurve = 1;
/// Curve kinds of a series view.
constexpr int32_t kStraightCurve = 0;
constexpr int32_t kSmoothedCurve = 1;
constexpr int32_t kStepCurve = 2;
/// The smoothing method of the converted line series.
constexpr int32_t kLineSmoothing = 2;
/// The pen's join and caps of series styles.
constexpr uint32_t kSeriesJoin = grphcs::kJoinRound;
constexpr uint32_t kSeriesCap = grphcs::kCapSquare;
constexpr uint32_t kSeriesDashCap = grphcs::kCapRound;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// Replaces the top byte and keeps the colour: 0x80112233 with alpha 0xFF gives 0xFF112233.
uint32_t withAlpha(uint32_t argb, uint32_t alpha) {
  return (argb & 0x00FFFFFFu) | ((alpha & 0xFFu) << 24);
}

// Has to follow makeLinePen wherever both are used, so that these joins and caps are the ones that
// remain.
void setSeriesPenWords(grphcs::PenSpec& pen) {
  pen.lineJoin = kSeriesJoin;
  pen.startCap = kSeriesCap;
  pen.endCap = kSeriesCap;
  pen.dashCap = kSeriesDashCap;
}

// A stored representation of 0 derives the kind from the chart type; 1 to 5 are taken as they are.
// A stored 6 does not mean kPie: it gives kNoRoutine, so the two pie kinds are reached only
// through the chart type.
int32_t presentationOf(int32_t representation, ChartType type) {
  using enum ChartType;
  if (representation == 0) {
    if (isAreaType(type)) return kArea;
    if (isConnectedPointsType(type)) return type == Step ? kStepLine : kLine;
    // Asked before the general column and bar test, so that a 3D type cannot be taken for a flat
    // one.
    if (isColumnOrBar3DType(type)) return kColumns3D;
    if (isColumnOrBarType(type)) return kColumns;
    if (type == Pie3D || type == Donut3D) return kPie3D;
    if (type == Pie || type == Donut) return kPie;
    return kLine;
  }
  if (representation >= kLine && representation <= kColumns3D) return representation;
  return representation == 6 ? kNoRoutine : kNoPresentation;
}

}  // namespace

uint32_t RenderModelConverter::resolvedColor(const core::Color& color) const {
  uint32_t argb = 0;
  return m_source.styleObject().resolveColor(argb, color);
}

// The palette is asked only for an automatic colour; an explicit one, or a chart without a palette
// description, is resolved by the style. The index and count are those of series for a series
// colour and of points for a point colour.
uint32_t RenderModelConverter::itemColor(const core::Color& color, int32_t index,
                                         int32_t count) const {
  if (color.isAutomatic()) {
    uint32_t argb = 0;
    if (m_chart.paletteColor(index, count, argb)) return argb;
  }
  return resolvedColor(color);
}

void RenderModelConverter::applyLabelArea(PlotAreaView& view) {
  IChartLabelArea* area = view.labelArea();
  if (!area) return;
  const bool transparent = props().TransparentLabel;
  area->setLocation(props().LabelLocation);
  area->setFont(props().LabelFont);
  area->setTextColor(props().LabelTextColor);
  area->setBackColor(props().LabelBackColor);
  area->setTransparent(transparent);
  // A transparent label gets an empty border whatever the border setting says.
  area->setBorder(transparent ? core::KyBorder() : props().LabelBorder);
  area->setBorderColor(props().LabelBorderColor);
  area->setMarker(kMarkerNone);
  area->setOrientation(0);
}

// Needs the view's stack mode, which fillSeriesData sets, because the connection lines of columns
// depend on it.
void RenderModelConverter::styleSeries(PlotAreaView& view, SeriesView& seriesView,
                                       const SeriesData& series, const tql::WString& title) {
  int32_t index = 0;
  // A series that is not in the data in use leaves the view untouched.
  if (!m_chart.findSeriesIndex(series.Id, index)) return;
  const uint32_t color = itemColor(series.Color, index, seriesCount());
  grphcs::PenSpec pen;
  makeLinePen(series.Line.kind(), series.Line.width(), color, pen, 1.0);
  setSeriesPenWords(pen);
  // Pen and brush start with the same colour; the routines below change outline and alpha on
  // copies of this style.
  const DrawStyle style(pen, color);

  const int32_t kind = presentationOf(series.GraphicalRepresentationType, chartTypeOf(chartType()));
  switch (kind) {
    case kLine:
    case kStepLine:
    case kArea:
      styleLine(seriesView, series, style, kind, index);
      break;
    case kColumns:
      styleFilled(seriesView, series, style, SeriesView::Column);
      break;
    case kColumns3D:
      styleFilled(seriesView, series, style, SeriesView::Column3D);
      break;
    case kPie:
      styleFilled(seriesView, series, style, SeriesView::Pie);
      break;
    case kPie3D:
      styleFilled(seriesView, series, style, SeriesView::Pie3D);
      break;
    default:
      break;
  }

  seriesView.setTitle(title);
  // A value other than these three leaves the visibility unchanged. This step comes before the
  // legend setting, whose automatic case copies it.
  const int32_t shown = series.ShowGraphicalDataRepresentationInChart;
  if (shown == kShowAuto || shown == kShow)
    seriesView.setShown(true);
  else if (shown == kDontShow)
    seriesView.setShown(false);
  applyLegendSetting(seriesView, series.ShowGraphicalDataRepresentationInChartLegend);
  seriesView.setLabelArea(view.labelArea());
}

// Automatic follows the visibility the view has at this moment, so setShown has to be called
// first. finishSummarySeries depends on the same order.
void RenderModelConverter::applyLegendSetting(SeriesView& seriesView, int32_t setting) {
  if (setting == kShowAuto)
    seriesView.setShownInLegend(seriesView.isShown());
  else if (setting == kShow)
    seriesView.setShownInLegend(true);
  else if (setting == kDontShow)
    seriesView.setShownInLegend(false);
}

void RenderModelConverter::styleLine(SeriesView& seriesView, const SeriesData& series,
                                     const DrawStyle& style, int32_t kind, int32_t index) {
  // Markers have no outline and are fully opaque, so the semitransparency given to an area's fill
  // further down does not reach them.
  DrawStyle marker = style;
  marker.pen().width = 0.0f;
  marker.pen().dashStyle = grphcs::kDashSolid;
  marker.brush().color = withAlpha(style.brush().color, 0xFFu);
  seriesView.setDefaultPointStyle(marker);

  int32_t markerKind = series.Marker;
  // Both automatic settings pick a marker by series index, but only for plain lines; step lines
  // and areas get none. An explicit marker is kept for all three.
  if (markerKind == kMarkerAuto || markerKind == kMarkerAlternation)
    markerKind = kind == kLine ? ChartServiceTables::cycleCode(index) : kMarkerNone;
  seriesView.setMarkerKind(markerKind);
  // Twice the line width, so a width of 3 gives 6; a width of 0 falls back to 2, which keeps the
  // marker from vanishing.
  const double size = 2.0 * static_cast<double>(style.pen().width);
  seriesView.setMarkerSize(size == 0.0 ? 2.0 : size);
  seriesView.setSeriesKind(SeriesView::Line);

  DrawStyle line = style;
  if (kind == kArea) {
    uint32_t alpha = 255;
    const int32_t mode = props().SemitransparencyMode;
    // DontUse keeps the fill opaque, Use gives every series the same alpha, and any other mode
    // grades it by series index.
    if (mode != kSemitransparencyDontUse) {
      int64_t a = props().SemitransparencyAlpha;
      // The stored alpha of 0 percent stands for the automatic starting alpha.
      if (a == 255) a = 100;
      // On 64 bits: the product outgrows 32 bits from some 33,000 series on.
      const int64_t n = seriesCount();
      // The first series is the most opaque and the last keeps the starting alpha. With 4 series
      // and a = 100, index 0 adds 765 * 155 / 4 / 255 = 116 and gets 216, while index 3 adds 0.
      // Each division truncates, so their order matters. The summary's index of -1 skips the
      // grading.
      if (mode != kSemitransparencyUse && index >= 0 && n > 0)
        a = a + ((n - index) * 255 - 255) * (255 - a) / n / 255;
      alpha = static_cast<uint32_t>(std::clamp<int64_t>(a, 0, 255));
    }
    line.brush().color = withAlpha(style.brush().color, alpha);
  } else {
    // Alpha 0 leaves lines and step lines without a fill.
    line.brush().color = withAlpha(style.brush().color, 0u);
  }
  // Only the connecting line goes: the marker size was taken from the unchanged style above.
  if (props().PointsConnection == kDontConnect) line.pen().width = 0.0f;
  seriesView.setSeriesStyle(line);

  const int32_t skipped = props().PointsConnectionAcrossSkippedValues;
  seriesView.setConnectionMode(skipped == kSkippedAuto ? kSkippedNone : skipped);
  // More strain means less tension: 0 gives 1.0 and 95 gives 0.05.
  const double tension = 1.0 - static_cast<double>(props().SplineStrain) / 100.0;
  seriesView.setSmoothingParams(tension, tension);
  seriesView.setSmoothingMethod(kLineSmoothing);
  // A step line stays stepped even when the spline mode asks for a smooth curve.
  if (kind == kStepLine)
    seriesView.setCurveKind(kStepCurve);
  else
    seriesView.setCurveKind(props().SplineMode == kSmoothCurve ? kSmoothedCurve : kStraightCurve);
}

// The colour fills both brush and pen, then the outline setting decides the border: black and 1
// wide, or width 0. The line width and dash of the incoming style do not survive.
DrawStyle RenderModelConverter::outlinedStyle(const DrawStyle& style, uint32_t color) const {
  DrawStyle out = style;
  out.pen().dashStyle = grphcs::kDashSolid;
  out.pen().color = color;
  out.brush().color = color;
  if (props().Outline) {
    out.pen().color = kOpaqueBlack;
    out.pen().width = 1.0f;
  } else {
    out.pen().width = 0.0f;
  }
  return out;
}

// A series whose colour has priority keeps it on every point. Otherwise only points whose record
// claims priority get a style of their own; the rest use the default point style.
void RenderModelConverter::applyPointStyles(SeriesView& seriesView, const SeriesData& series,
                                            const DrawStyle& style) {
  if (series.ColorPriority) return;
  // Palette colours are spread over the stored point count, while the loop covers the points in
  // use.
  const int32_t stored = m_chart.storedPointCount();
  const int32_t count = pointCount();
  for (int32_t j = 0; j < count; ++j) {
    const PointData* record = point(j);
    if (!record || !record->getColorPriority()) continue;
    seriesView.setPointStyle(j, outlinedStyle(style, itemColor(record->getColor(), j, stored)));
  }
}

void RenderModelConverter::styleFilled(SeriesView& seriesView, const SeriesData& series,
                                       const DrawStyle& style, int32_t seriesKind) {
  seriesView.setSeriesKind(seriesKind);
  const DrawStyle filled = outlinedStyle(style, style.brush().color);
  seriesView.setSeriesStyle(filled);
  seriesView.setDefaultPointStyle(filled);
  // Pies clear them as well: a point that lost its own colour must not keep the old one.
  seriesView.clearPointStyles();
  // Has to follow the clearing, which would otherwise wipe the styles set here.
  applyPointStyles(seriesView, series, filled);
  // Takes the original style, not the filled one, because outlinedStyle has already replaced the
  // pen width the connection lines may need.
  if (seriesKind == SeriesView::Column || seriesKind == SeriesView::Column3D)
    applySeriesConnection(style, seriesView);
}

// Lines between columns apply only to the two stacked modes; in any other mode the setting is
// treated as 0.
void RenderModelConverter::applySeriesConnection(const DrawStyle& style, SeriesView& seriesView) {
  const int32_t mode = seriesView.stackMode();
  const int32_t connection = mode == SeriesView::Stacked || mode == SeriesView::Normalized
                                 ? props().ValuesBySeriesConnection
                                 : 0;
  seriesView.setSeriesConnection(connection);
  // The style is reset too, so that a view which had connection lines before does not keep their
  // pen.
  if (connection == 0) {
    seriesView.setSeriesConnectionStyle(DrawStyle());
    return;
  }
  const core::Color setting = props().ValuesBySeriesConnectionColor;
  // Automatic here means the colour of the series itself, not a palette entry.
  const uint32_t color = setting.isAutomatic() ? style.brush().color : resolvedColor(setting);
  const core::KyLine lines = props().ValuesBySeriesConnectionLines;
  // Line kind 0 keeps the width and dash of the series pen and changes only the colour; any other
  // kind builds the pen from the connection's own line setting.
  grphcs::PenSpec pen = style.pen();
  if (lines.kind() == 0)
    pen.color = color;
  else
    makeLinePen(lines.kind(), lines.width(), color, pen, 1.0);
  setSeriesPenWords(pen);
  DrawStyle connectionStyle;
  connectionStyle.pen() = pen;
  seriesView.setSeriesConnectionStyle(connectionStyle);
}

}  // namespace chart
