/*
 * Works out colours, outline pens and paint order from three inputs: the chart's own colours, the
 * selection, and the emphasis of the item under the pointer. Callers pass display indexes, which
 * modelIndex turns into model indexes before series records, emphasis or selection are asked; the
 * selection itself is keyed by record ids. A value's fill starts at pointColor, is dimmed by
 * applySelectionHighlight unless the value is kept, and then takes the running effects. The
 * outline of a selected value is derived from that finished fill. Selection and emphasis may both
 * be null.
 */
#include "paint/ValueColors.h"

#include <algorithm>

#include "engine/ChartProperties.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartTypePredicates.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "module/ColorShading.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartStyleView.h"
#include "paint/ColorBlend.h"
#include "paint/TypeRenderer.h"
#include "platform/core/Color.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

constexpr uint32_t kDimmedGrey = 0xFFC8C8C8u;
constexpr uint8_t kBlendGrey = 240;
constexpr float kBlendWeight = 0.8f;
constexpr int32_t kOutlineDarkening = 30;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// Inclusive: a host of exactly this version still gets plain pens.
constexpr int32_t kPlainOutlinePensUpTo = kVersion8_3_12;
constexpr int32_t kWholeSeries = -2;

// Flips the three colour bytes and keeps alpha: 0xFF102030 becomes 0xFFEFDFCF.
uint32_t invertRgb(uint32_t color) { return (color & 0xFF000000u) | (~color & 0x00FFFFFFu); }

// The series has to differ from -2 too, since (-2, -2) means nothing is current: (3, -2) passes,
// while (3, 5) and (-2, -2) do not.
bool isHoveredSeries(const ItemEmphasis::Item& item) {
  return !(item.series == kWholeSeries && item.point == kWholeSeries) && item.point == kWholeSeries;
}

}  // namespace

int32_t ValueColors::modelIndex(int32_t series) const {
  return m_context.calculation->toModelSeriesIndex(series);
}

int64_t ValueColors::seriesId(int32_t modelSeries) const {
  const SeriesData* record = m_context.chart->renderSeries(modelSeries);
  return record ? record->Id : 0;
}

int64_t ValueColors::pointId(int32_t point) const {
  const PointData* record = m_context.chart->pointInUse(point);
  return record ? record->Id : 0;
}

ItemEmphasis::Item ValueColors::currentItem() const {
  const ItemEmphasis* emphasis = m_context.chart->itemEmphasis();
  return emphasis ? emphasis->currentItem() : ItemEmphasis::Item();
}

uint32_t ValueColors::seriesColor(int32_t series) const {
  const int32_t model = modelIndex(series);
  return m_context.chart->renderSeries(model)
             ? m_context.calculation->result().seriesDrawColor(model)
             : 0;
}

uint32_t ValueColors::pointOwnColor(int32_t point) const {
  const ChartSource& chart = *m_context.chart;
  const PointData* record = chart.pointInUse(point);
  if (!record) return kOpaqueBlack;
  core::Color color = record->getColor();
  // Only an automatic colour asks the palette; when the palette has no answer the point falls back
  // to opaque black.
  if (color.isAutomatic() && !chart.paletteColor(point, chart.pointCountInUse(), false, color))
    return kOpaqueBlack;
  uint32_t packed = 0;
  chart.styleObject().resolveColor(packed, color);
  // Forces full alpha, whatever alpha the resolved colour carries.
  return packed | 0xFF000000u;
}

uint32_t ValueColors::pointColor(int32_t series, int32_t point) const {
  const ChartSource& chart = *m_context.chart;
  if (isTypeInColumnBarGraphScatterSet(chartTypeOf(chart.properties().ChartType))) {
    const PointData* pointRecord = chart.pointInUse(point);
    const SeriesData* seriesRecord = chart.renderSeries(modelIndex(series));
    // The point wins only when its priority is set and the series' is not; with both set, the
    // series colour is used.
    if (pointRecord && seriesRecord && pointRecord->getColorPriority() &&
        !seriesRecord->ColorPriority)
      return pointOwnColor(point);
  }
  return seriesColor(series);
}

uint32_t ValueColors::applySelectionHighlight(uint32_t color, int32_t modelSeries,
                                              bool invert) const {
  if (invert) color = invertRgb(color);
  const ItemEmphasis* emphasis = m_context.chart->itemEmphasis();
  const ChartSelectedObjects* selection = m_context.chart->selectedObjects();
  // With nothing selected there is nothing to dim, so only the effects running for the whole
  // series apply.
  if (!selection || (selection->hasNoSeries() && selection->hasNoValues()))
    return emphasis ? emphasis->applyEffects(modelSeries, kWholeSeries, color) : color;
  const ItemEmphasis::Item item = currentItem();
  // A hovered series keeps its colour even when the selection does not involve it.
  if (item.series == modelSeries && item.point == kWholeSeries) return color;
  if (selection->involvesSeries(seriesId(modelSeries))) return color;
  // While another whole series is hovered, uninvolved series all turn the same flat grey;
  // otherwise the result of the blend still depends on their own colour.
  if (isHoveredSeries(item)) return kDimmedGrey;
  return blendedColor(color, kBlendGrey, kBlendWeight);
}

uint32_t ValueColors::highlightedSeriesColor(int32_t series) const {
  return applySelectionHighlight(seriesColor(series), modelIndex(series), false);
}

uint32_t ValueColors::valueColor(int32_t series, int32_t point, bool invert) const {
  const uint32_t base = pointColor(series, point);
  const int32_t s = modelIndex(series);
  const ChartSelectedObjects* selection = m_context.chart->selectedObjects();
  const ItemEmphasis* emphasis = m_context.chart->itemEmphasis();
  const ItemEmphasis::Item item = currentItem();
  // Any one of the three exempts the value from dimming. Both branches below invert at most once,
  // because applySelectionHighlight does its own inversion and therefore has to receive the
  // uninverted base.
  const bool kept = (selection && selection->containsValue(seriesId(s), pointId(point))) ||
                    (item.series == s && item.point == point) ||
                    (emphasis && emphasis->wasVisited(s, point));
  uint32_t color =
      kept ? (invert ? invertRgb(base) : base) : applySelectionHighlight(base, s, invert);
  // Without a selection, a value that was not kept already carries the whole-series effects, and
  // its own are laid on top. With one, effects reach only the series it involves, so dimmed values
  // stay dimmed.
  const bool empty = !selection || (selection->hasNoValues() && selection->hasNoSeries());
  if (emphasis && (empty || selection->involvesSeries(seriesId(s))))
    color = emphasis->applyEffects(s, point, color);
  return color;
}

void ValueColors::styleOutline(grphcs::PenSpec& pen) const {
  // On these hosts the joins and caps stay as the caller set them.
  if (m_context.calculation->hostVersion <= kPlainOutlinePensUpTo) return;
  pen.lineJoin = grphcs::kJoinRound;
  pen.startCap = grphcs::kCapSquare;
  pen.endCap = grphcs::kCapSquare;
  pen.dashCap = grphcs::kCapRound;
}

bool ValueColors::typeSupportsOutline() const {
  using enum ChartType;
  const ChartType type = chartTypeOf(m_context.chart->properties().ChartType);
  // The ranges compare enumerator values, so they depend on the numbering of ChartType: a type
  // inserted inside a range gets outlines without being named here.
  if ((type >= Area && type <= Pie3D) || (type >= OpenHighLowClose && type <= Waterfall) ||
      (type >= Surface && type <= ShadedSurface) || (type >= NormalizedArea && type <= Honeycomb) ||
      type == RadarArea || type == RadarStackedArea || type == RadarNormalizedArea ||
      type == Gauge || type == Bubble || type == Donut || type == Donut3D)
    return true;
  const TypeRendererRef renderer = m_context.chart->findTypeRenderer();
  return renderer && renderer->drawsFilledShapes();
}

bool ValueColors::valueOutlinePen(int32_t series, int32_t point, grphcs::PenSpec& pen,
                                  bool* selectedOut) const {
  const ChartSource& chart = *m_context.chart;
  const int32_t s = modelIndex(series);
  const ChartSelectedObjects* selection = chart.selectedObjects();
  const bool selected = selection && !selection->hasNoValues() &&
                        selection->containsValue(seriesId(s), pointId(point));
  // Written before any return, so the caller learns the selection state even when the value gets
  // no outline.
  if (selectedOut) *selectedOut = selected;
  if (selected) {
    const double scale = chart.scaleFactor();
    uint32_t color = valueColor(series, point, false);
    // Shading the finished fill makes the outline follow the effects applied to the value.
    pen.color = shadeColorDarker(color, kOutlineDarkening);
    pen.width = static_cast<float>(2.0 * scale);
    styleOutline(pen);
    // Keeps the outline from swallowing narrow columns. At scale 1 the pen is 2 wide; with columns
    // 6 wide, 2 * 4 = 8 exceeds 6 and the width drops to 1.5. Line series on such a chart keep the
    // full width.
    const double columnWidth = m_context.calculation->columnWidth;
    if (isColumnOrBarType(chartTypeOf(chart.properties().ChartType)) && !chart.isLineSeries(s) &&
        pen.width * 4.0 > columnWidth)
      pen.width = static_cast<float>(columnWidth * 0.25);
    return true;
  }
  if (!outlinesUnselectedValues(s)) return false;
  pen.color = kOpaqueBlack;
  pen.width = static_cast<float>(chart.scaleFactor());
  styleOutline(pen);
  return true;
}

bool ValueColors::mayOutlineValues(int32_t series) const {
  const ChartSelectedObjects* selection = m_context.chart->selectedObjects();
  // Mirrors the two ways valueOutlinePen can succeed. A further way added there has to be added
  // here, or painters relying on this answer would leave those outlines out.
  return (selection && !selection->hasNoValues()) || outlinesUnselectedValues(modelIndex(series));
}

bool ValueColors::outlinesUnselectedValues(int32_t modelSeries) const {
  const ChartSource& chart = *m_context.chart;
  // Asked for every value: the plain reads first, the type's renderer last.
  return chart.properties().Outline && !chart.isLineSeries(modelSeries) && typeSupportsOutline();
}

bool ValueColors::seriesOutlinePen(int32_t series, grphcs::PenSpec& pen) const {
  const ChartSource& chart = *m_context.chart;
  const int32_t s = modelIndex(series);
  const ChartSelectedObjects* selection = chart.selectedObjects();
  // A selected series gets its outline whatever the type and the Outline setting; those two decide
  // only for the others.
  if (selection && selection->containsSeries(seriesId(s))) {
    uint32_t color = applySelectionHighlight(seriesColor(series), s, false);
    pen.color = shadeColorDarker(color, kOutlineDarkening);
    pen.width = static_cast<float>(2.0 * chart.scaleFactor());
  } else {
    if (!typeSupportsOutline() || !chart.properties().Outline) return false;
    pen.color = kOpaqueBlack;
    pen.width = static_cast<float>(chart.scaleFactor());
  }
  styleOutline(pen);
  return true;
}

// Later entries are painted over earlier ones. With display and model indexes equal, series 0 to
// 3, 1 selected, 2 holding a selected value and 0 hovered, the order is 3, 2, 1, 0.
void ValueColors::buildSeriesPaintOrder(std::vector<int32_t>& order) const {
  const ChartSource& chart = *m_context.chart;
  const ChartCalculator& calculation = *m_context.calculation;
  const int32_t count = chart.displayedSeriesCount();
  order.reserve(order.size() + static_cast<std::size_t>(std::max(count, 0)));
  const ItemEmphasis::Item item = currentItem();
  // Stays -2 when no series is hovered, which the range test at the end rejects.
  const int32_t hovered = isHoveredSeries(item) ? item.series : kWholeSeries;
  const ChartSelectedObjects* selection = chart.selectedObjects();
  auto inSet = [&](int32_t s) { return selection && selection->containsSeries(seriesId(s)); };
  auto involved = [&](int32_t s) { return selection && selection->involvesSeries(seriesId(s)); };
  for (int32_t i = 0; i < count; ++i) {
    const int32_t s = modelIndex(i);
    // The hovered and selected series are held back in this pass and the next, because each is
    // appended by a later step.
    if (s != hovered && !inSet(s) && !involved(s)) order.push_back(i);
  }
  for (int32_t i = 0; i < count; ++i) {
    const int32_t s = modelIndex(i);
    if (s != hovered && !inSet(s) && involved(s)) order.push_back(i);
  }
  // Selected series follow the selection's own order, not the display order. An id that matches no
  // series leaves s at -1 and is skipped, as is a series without a display position.
  if (selection)
    for (int64_t id : selection->series()) {
      int32_t s = -1;
      for (int32_t k = 0; k < chart.seriesCountInUse(); ++k)
        if (seriesId(k) == id) {
          s = k;
          break;
        }
      int32_t position = 0;
      if (s >= 0 && s != hovered && calculation.findDisplaySeriesIndex(s, position))
        order.push_back(position);
    }
  int32_t position = 0;
  if (hovered >= 0 && hovered < chart.seriesCountInUse() &&
      calculation.findDisplaySeriesIndex(hovered, position))
    order.push_back(position);
}

}  // namespace chart
