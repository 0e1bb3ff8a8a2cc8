/*
 * Works out the pixel geometry of a chart inside the plot rectangle and leaves every result in the
 * shared ChartCalculator. The run creates the fonts, lets the calculator reserve the scale title
 * areas, then hands over to one layout per chart family. Bars, columns and isometric graphs first
 * settle label bands, data table and pixels per scale step; the category step then divides what
 * remains among categories and series, so it must come last. Pie, radar, gauge and scatter types
 * leave before that step. The fields carry meaning by position: for bars, the value label width
 * holds the column of point titles.
 */
#include "paint/LegacyLayout.h"

// The prologue of the older layout step, the column, bar and graph families and the category
// steps with the isometric projection.

#include <algorithm>
#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculationSink.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/PixelRounding.h"
#include "paint/PixelTruncation.h"
#include "paint/TextFitting.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

using ct = ChartType;

constexpr int32_t kLabelsNone = 1;
constexpr int32_t kMaxWrapRows = 10;

}  // namespace

// Returns 1 when every label fits its slot, -1 for two staggered rows, 0 when there is no room, or
// k >= 2 to show every k-th label. Four labels of 30 in slots of 12 fail at 12 and at the
// staggered 24; k = 2 offers 24 and fails, k = 3 offers 36, so the result is 3. An empty list
// counts as fitting and gives 1 even with no room.
int32_t chooseLabelArrangement(const std::vector<int32_t>& widths, double est, bool staggerAllowed,
                               int32_t count) {
  auto allWithin = [&](double room) {
    return std::all_of(widths.begin(), widths.end(), [room](int32_t w) { return w <= room; });
  };
  if (allWithin(est)) return 1;
  if (est <= 0.0) return 0;
  if (staggerAllowed && allWithin(2.0 * est)) return -1;
  int32_t k = 2;
  // With one or two labels the answer is 2 without any further test, which leaves the first label
  // alone.
  if (count <= 2) return k;
  // Tests just the labels that would remain visible, at indices 0, step, 2 * step and so on; a
  // wide label that gets skipped does not force a larger step. The search ends at k == count,
  // where index 0 alone remains.
  auto crowded = [&](int32_t step) {
    for (std::size_t i = 0; i < widths.size(); i += static_cast<std::size_t>(step))
      if (widths[i] > step * est) return true;
    return false;
  };
  while (k < count && crowded(k)) ++k;
  return k;
}

// Divides a length into count slots and each slot into an item and its gap. For length 300 and 5
// items the slot is 60: mode 1 gives step 40, groupGap 20 and gap 10; mode 2 gives 30, 30 and 15;
// other modes give 60 with no gaps. The gap is half the group gap, the share on one side of an
// item.
void legacySpaceItems(int32_t spaceMode, double length, int32_t count, double& step,
                      double& groupGap, double& gap) {
  // Cleared before the early returns, so an empty or negative layout does not keep distances from
  // an earlier call.
  step = groupGap = gap = 0.0;
  if (count <= 0) return;
  switch (spaceMode) {
    case 1:
      step = 2.0 * length / (3.0 * count);
      break;
    case 2:
      step = length / (2.0 * count);
      break;
    default:
      step = length / count;
      break;
  }
  if (step < 0.0) {
    step = 0.0;
    return;
  }
  if (spaceMode == 1) {
    groupGap = step * 0.5;
    gap = step * 0.25;
  } else if (spaceMode == 2) {
    groupGap = step;
    gap = step * 0.5;
  }
}

LegacyLayout::LegacyLayout(ChartCalculator& calculation, grphcs::IGraphics* target)
    : m_calc(calculation),
      m_source(calculation.m_source),
      m_target(target),
      m_type(chartTypeOf(calculation.props().ChartType)),
      m_language(calculation.m_source.currentLanguage()) {}

bool LegacyLayout::locationNotNone(ChartScaleView scale) const {
  return scale && scale->getScaleLabelLocation() != kLabelsNone;
}

// Stricter than locationNotNone: the ShowScale setting must be on as well. Some bands below ask
// for the location alone, so the two tests are not interchangeable.
bool LegacyLayout::labelsShown(ChartScaleView scale) const {
  return m_calc.props().ShowScale && locationNotNone(scale);
}

bool LegacyLayout::isPercentType() const { return isNormalizedAxisType(m_type); }

// A scale without steps counts as one step, because callers divide by this result.
double LegacyLayout::spanSteps() const {
  return m_calc.scaleStepCount == 0 ? 1.0 : m_calc.scaleSpanSteps;
}

// Missing font, target or text and a failed measurement all yield 0, so callers that add padding
// still get the padding alone.
int32_t LegacyLayout::textWidth(const tql::WString& text, const core::KyLogFont& font,
                                bool hasFont) const {
  if (!hasFont || !m_target || text.empty()) return 0;
  core::Rect box;
  if (FAILED(m_target->measureText(text.data(), static_cast<int32_t>(text.size()), 0, 0, font, 1,
                                   &box)))
    return 0;
  return box.width();
}

tql::WString LegacyLayout::pointTitle(int32_t point) const {
  const PointData* record = m_source.pointInUse(point);
  return record ? record->getText(m_language.view()) : tql::WString();
}

// Takes a position in display order and maps it to the model index before the lookup; passing a
// model index here would map it twice.
tql::WString LegacyLayout::seriesTitle(int32_t displayIndex) const {
  const SeriesData* record = m_source.renderSeries(m_calc.toModelSeriesIndex(displayIndex));
  return record ? record->getText(m_language.view()) : tql::WString();
}

// Returns display indices, not model indices, which is what seriesTitle expects. Series without
// extremes or not marked as displayed are left out.
std::vector<int32_t> LegacyLayout::drawnSeries() const {
  std::vector<int32_t> drawn;
  for (int32_t i = 0; i < m_calc.displaySeriesCount; ++i) {
    const SeriesExtremes* extremes = m_calc.seriesExtremes(m_calc.toModelSeriesIndex(i));
    if (extremes && extremes->displayed) drawn.push_back(i);
  }
  return drawn;
}

// The extra is added to each title, even an empty one, but with no drawn series the result is 0
// and not the extra.
int32_t LegacyLayout::widestSeriesTitle(const core::KyLogFont& font, bool hasFont,
                                        int32_t extra) const {
  int32_t widest = 0;
  for (int32_t i : drawnSeries())
    widest = std::max(widest, textWidth(seriesTitle(i), font, hasFont) + extra);
  return widest;
}

// Widens a header by the series key, if shown, and by the scale line plus 2, both scaled and
// rounded by adding 0.5 before truncation. At scale 1, width 50, font height 12 and line width 1
// give 50 + 12 + 2 + 3 = 67.
int32_t LegacyLayout::dataTableHeaderTerms(int32_t width) const {
  const ChartProperties& settings = m_calc.props();
  const double s = m_source.scaleFactor();
  if (settings.KeysInDataTable) width += m_calc.plotFontHeight + truncatePixel(2.0 * s + 0.5);
  const double line = static_cast<double>(static_cast<uint32_t>(settings.ScaleLines.width()) + 2u);
  return width + truncatePixel(line * s + 0.5);
}

// Finds the widest value label and the step on which the base value lies. Without addMeasured the
// width stays 0 but the base step is still searched. Percent types measure "100%" alone and leave
// baseStepIndex at -1, which later tests read as no step at the base.
void LegacyLayout::measureValueLabels(bool addMeasured) {
  ChartCalculator& c = m_calc;
  c.valueLabelWidth = 0;
  c.baseStepIndex = -1;
  ChartScaleView values = m_source.scale(ChartScaleRole::Values);
  const bool shown = labelsShown(values);
  if (isPercentType()) {
    if (shown && addMeasured)
      c.valueLabelWidth =
          textWidth(m_source.formatScaleNumber(values->getLabelFormat(), core::Numeric(100)) + u"%",
                    m_valuesFont, m_hasValuesFont) +
          4;
    return;
  }
  // The upper bound is included because n steps have n + 1 labels. With scaleMinSteps -2, step 5
  // and 4 steps the values are -10, -5, 0, 5 and 10, and a base of 0 gives index 2.
  for (int32_t i = 0; i <= c.scaleStepCount; ++i) {
    const core::Numeric v = (c.scaleMinSteps + core::Numeric(i)) * c.scaleStep;
    if (shown && addMeasured)
      c.valueLabelWidth = std::max(
          c.valueLabelWidth, textWidth(m_source.formatScaleNumber(values->getLabelFormat(), v),
                                       m_valuesFont, m_hasValuesFont) +
                                 4);
    if (v == c.baseValue) c.baseStepIndex = i;
  }
}

void LegacyLayout::run() {
  ChartCalculator& c = m_calc;
  if (c.plotRect.width() <= 0 || c.plotRect.height() <= 0) return;
  const ChartProperties& settings = c.props();
  // This is a request at first: the family layouts clear the flag again when the table would take
  // more than two thirds of the room, and label choices made before that still assume the table.
  c.showDataTable = settings.ShowDataTable && settings.ShowScale &&
                    isTypeInColumnBarGraphSurfaceSet(m_type) && m_source.dataSetPointCount() > 0 &&
                    c.displaySeriesCount > 0;
  if (m_target) {
    m_hasPlotFont = SUCCEEDED(m_source.createFont(m_target, false, nullptr, m_plotFont));
    m_hasValuesFont = SUCCEEDED(m_source.scaleLabelFont(
        m_target, m_source.scale(ChartScaleRole::Values), 0.0, m_valuesFont));
    m_hasPointsFont = SUCCEEDED(m_source.scaleLabelFont(
        m_target, m_source.scale(ChartScaleRole::Points), 0.0, m_pointsFont));
    m_hasSeriesFont = SUCCEEDED(m_source.scaleLabelFont(
        m_target, m_source.scale(ChartScaleRole::Series), 0.0, m_seriesFont));
  }
  // These results are written on some paths only, so they are reset here to keep an earlier layout
  // from showing through.
  c.customLayoutGiven = false;
  c.pointLabelArrangement = 0;
  c.pointLabelsClipped = false;
  m_wrapRows = 1;
  c.reserveScaleTitleAreas(m_target);
  // Tested a second time because reserving the title areas can use up the plot rectangle.
  if (c.plotRect.width() <= 0 || c.plotRect.height() <= 0) return;

  // Bars are tested first, so a type that also satisfies the axis family test still gets the
  // horizontal layout.
  if (isBarType(m_type)) {
    layoutBars();
  } else if (isAxisFamilyType(m_type)) {
    layoutColumns();
  } else if (isIsometricType(m_type)) {
    layoutGraphs();
  } else if (isPieOrDonutType(m_type)) {
    layoutPie();
    return;
  } else if (isRadarType(m_type)) {
    layoutRadar();
    return;
  } else if (m_type == ct::Gauge) {
    layoutGauge();
    return;
  } else if (isScatterOrBubbleType(m_type)) {
    c.m_sink.layoutScatterPlot(m_target, c.plotRect);
    return;
  } else {
    return;
  }
  // Reads the label bands, margins and isometric half height that the family layout has just set,
  // so it cannot run earlier.
  layoutCategorySteps();
}

// Settles the value label width at the left and the band below the plot, adds the data table to
// both if it fits, and turns the height left over into stepLength, the pixels per scale step.
void LegacyLayout::layoutColumns() {
  ChartCalculator& c = m_calc;
  const ChartProperties& settings = c.props();
  const int32_t W = c.plotRect.width();
  const int32_t H = c.plotRect.height();
  const int32_t points = m_source.dataSetPointCount();
  ChartScaleView pointsScale = m_source.scale(ChartScaleRole::Points);
  ChartScaleView valuesScale = m_source.scale(ChartScaleRole::Values);
  const int32_t hP = c.pointsScaleFontHeight;
  const int32_t bandWithoutTitles = locationNotNone(valuesScale) ? hP / 2 + 3 : 0;
  const bool stock = isStockType(m_type);

  measureValueLabels(true);
  c.valueLabelWidth += 2;
  double est = points > 0 ? std::max(0, W / points) : 0.0;

  if (std::optional<std::array<int32_t, 3>> heights =
          m_source.customPointLabelHeights(c.isTemporary(), est)) {
    c.customLayoutGiven = true;
    const int32_t half = H / 2;
    const auto& [a, b, third] = *heights;
    // Takes the third height if it is at most half the plot height, else the second, else the
    // first without a test. With H = 200 and heights 15, 60 and 120 the limit is 100 and the band
    // becomes 60.
    c.pointLabelHeight = third <= half ? third : (b <= half ? b : a);
  } else {
    // Apart from stock charts, this divides by one more than layoutCategorySteps does, so labels
    // are judged against a slightly narrower slot. With 400 pixels free and 4 category columns,
    // the estimate is 80 while a category gets 100.
    const int32_t n = points + (c.categoryColumns ? 1 : 0);
    if (n > 0) est = std::max(0, (W - c.lastLabelMargin - c.valueLabelWidth) / n);
    if (labelsShown(pointsScale) && c.pointLabelsTurned) {
      c.pointLabelArrangement = 1;
      core::KyLogFont turned;
      const bool hasTurned =
          m_target && SUCCEEDED(m_source.scaleLabelFont(m_target, pointsScale, 90.0, turned));
      c.pointLabelHeight = 0;
      tql::WString last;
      // Stock charts use four points per category, so the title of the first point in each group
      // is the one measured.
      for (int32_t j = 0; j < points; j += stock ? 4 : 1) {
        last = pointTitle(j);
        core::Rect box;
        if (hasTurned && !last.empty() &&
            SUCCEEDED(m_target->measureTextCell(last.data(), static_cast<int32_t>(last.size()), 0,
                                                0, turned, 1, &box)))
          c.pointLabelHeight = std::max(c.pointLabelHeight, box.width() + 4);
      }
      // A height of 0 means no title could be measured; padding and clipping are then skipped.
      if (c.pointLabelHeight > 0) {
        c.pointLabelHeight += 3;
        if (c.pointLabelHeight > H / 2) {
          c.pointLabelHeight = H / 2;
          c.pointLabelsClipped = true;
        }
      }
      if (locationNotNone(valuesScale))
        c.pointLabelHeight = std::max(c.pointLabelHeight, hP / 2 + 3);
      // Adds rows until the last title visited fits the band without its 3 pixels of padding, up
      // to kMaxWrapRows. For line and area types, layoutCategorySteps turns more than one row into
      // a wider right margin.
      if (!last.empty() && hasTurned)
        while (m_wrapRows < kMaxWrapRows &&
               TextFitting::wrappedTextWidth(*m_target, turned, last, m_wrapRows) >
                   c.pointLabelHeight - 3)
          ++m_wrapRows;
    } else {
      // The clamp keeps a negative point count from becoming a huge unsigned size.
      std::vector<int32_t> widths(static_cast<std::size_t>(std::max(points, 0)), 0);
      bool anyTitle = false;
      for (int32_t j = 0; j < points; ++j) anyTitle = anyTitle || !pointTitle(j).empty();
      if (anyTitle)
        for (int32_t j = 0; j < points; ++j)
          widths[static_cast<std::size_t>(j)] =
              textWidth(pointTitle(j), m_pointsFont, m_hasPointsFont) + 3;
      // Titles get a band of their own when the base lies at the bottom of the scale. With minimum
      // 0 and base 0 it does; with minimum -20, step 10 and base 0 the base is at step 2, so the
      // band falls back to the untitled height, although an arrangement is still chosen.
      const bool band = labelsShown(pointsScale) &&
                        (isPercentType() || c.scaleMin == core::Numeric(c.baseValue.toDouble()) ||
                         (c.baseStepIndex == -1 && c.baseValue < c.scaleMin + c.scaleStep));
      c.pointLabelArrangement =
          anyTitle ? chooseLabelArrangement(widths, est, !c.showDataTable, points) : 0;
      if (!band || !anyTitle) {
        c.pointLabelHeight = bandWithoutTitles;
      } else if (c.pointLabelArrangement == -1) {
        c.pointLabelHeight = 2 * hP + 10;
      } else if (c.pointLabelArrangement != 0) {
        c.pointLabelHeight = hP + 3;
      } else {
        // No arrangement fits a room of nothing: the band keeps the height of an untitled row
        // rather than whatever an earlier layout left.
        c.pointLabelHeight = bandWithoutTitles;
      }
    }
  }

  if (c.showDataTable) {
    c.dataTableLayout = 0;
    const int32_t r = roundPixel(c.computeDataTableHeight());
    // The sum and the product use 64 bits so they cannot overflow. For H = 300 the limit is 200: a
    // band of 20 with a table of 190 makes 210, and the table is dropped.
    if (int64_t{c.pointLabelHeight} + r > (int64_t{2} * H) / 3) {
      c.showDataTable = false;
    } else {
      // The table height joins the label band, so stepLength below shrinks with it. The row
      // headers share the left column with the value labels, hence the larger of the two widths,
      // with the headers held to a third of the plot.
      c.pointLabelHeight += r;
      c.dataTableTop = c.plotRect.bottom - r - 1;
      int32_t w = dataTableHeaderTerms(widestSeriesTitle(m_plotFont, m_hasPlotFont, 0) + 2);
      w = std::min(w, W / 3);
      c.valueLabelWidth = std::max(c.valueLabelWidth, w);
    }
  }

  // When the base is the topmost step, half a label height is kept free above it for data labels.
  const int32_t topPad = isTypeInLineColumnPieScatterSet(m_type, c.hostVersion) &&
                                 settings.LabelType != 0 && c.scaleStepCount == c.baseStepIndex
                             ? c.valueLabelFontHeight / 2
                             : 0;
  // A band below the plot already holds the lower half of the bottom value label, so half a height
  // is enough; without a band a full height is kept while the scale is shown.
  const int32_t half = c.pointLabelHeight == 0 ? (settings.ShowScale ? c.valuesScaleFontHeight : 0)
                                               : c.valuesScaleFontHeight / 2;
  const int32_t depth = c.columns3D ? c.tenPixelsScaledWhenEnabled() : 0;
  // Percent types use 100 units instead of scale steps. H = 250 with a band of 20, no depth and
  // half = 6 leaves 222 pixels, or 2.22 per percent.
  if (isPercentType())
    c.stepLength = (H - c.pointLabelHeight - depth - half - 2) / 100.0;
  else
    c.stepLength = (H - c.pointLabelHeight - 2 - topPad - half - depth) / spanSteps();
  c.stepLength = std::max(0.0, c.stepLength);
}

// The axes are swapped here: valueLabelWidth is the column of point titles at the left,
// pointLabelHeight the row of value labels, and stepLength runs along the width.
void LegacyLayout::layoutBars() {
  ChartCalculator& c = m_calc;
  const int32_t W = c.plotRect.width();
  const int32_t H = c.plotRect.height();
  const int32_t points = m_source.dataSetPointCount();
  ChartScaleView pointsScale = m_source.scale(ChartScaleRole::Points);
  ChartScaleView valuesScale = m_source.scale(ChartScaleRole::Values);
  const int32_t hP = c.pointsScaleFontHeight;

  // The label of the largest value sits at the right end of the scale, so its width is kept as a
  // margin unless a larger one is already reserved.
  if (labelsShown(valuesScale)) {
    const tql::WString last =
        isPercentType()
            ? m_source.formatScaleNumber(valuesScale->getLabelFormat(), core::Numeric(100)) + u"%"
            : m_source.formatScaleNumber(valuesScale->getLabelFormat(),
                                         c.scaleMaxSteps * c.scaleStep);
    c.lastLabelMargin =
        std::max(c.lastLabelMargin, textWidth(last, m_valuesFont, m_hasValuesFont) + 4);
  }
  // Called for the base step and to reset the width to 0; the width is filled from the point
  // titles below.
  measureValueLabels(false);
  c.pointLabelHeight = labelsShown(valuesScale) ? c.valuesScaleFontHeight : 0;
  c.pointLabelArrangement = 0;
  const int32_t depth = c.columns3D ? c.tenPixelsScaledWhenEnabled() : 0;
  if (labelsShown(pointsScale)) {
    if (!c.pointLabelsTurned) {
      c.pointLabelArrangement = 1;
      int32_t widest = 0;
      for (int32_t j = 0; j < points; ++j)
        widest = std::max(widest, textWidth(pointTitle(j), m_pointsFont, m_hasPointsFont));
      c.valueLabelWidth = widest + 4 + 2;
    } else {
      // Turned titles run along the height, so their lengths are compared with the vertical room
      // per category. Arrangement 0 leaves the column width at 0.
      std::vector<int32_t> widths;
      for (int32_t j = 0; j < points; ++j)
        widths.push_back(textWidth(pointTitle(j), m_pointsFont, m_hasPointsFont) + 5);
      const int32_t n = c.categoryColumns ? points : points - 1;
      const double est = n > 0 ? std::max(0, (H - 2 - (c.pointLabelHeight + depth)) / n) : 0.0;
      c.pointLabelArrangement = chooseLabelArrangement(widths, est, !c.showDataTable, points);
      if (c.pointLabelArrangement == -1)
        c.valueLabelWidth = 2 * hP + 4;
      else if (c.pointLabelArrangement != 0)
        c.valueLabelWidth = hP;
    }
  }
  if (c.valueLabelWidth > 0) {
    c.valueLabelWidth += 2;
    if (c.valueLabelWidth > W / 2) {
      c.valueLabelWidth = W / 2;
      c.pointLabelsClipped = true;
    }
  }
  // The table stands beside the bars, so its computed size is taken from the width and its headers
  // from the height, the reverse of the column layout.
  if (c.showDataTable) {
    c.dataTableLayout = 3;
    const int32_t r = roundPixel(c.computeDataTableHeight());
    if (int64_t{c.valueLabelWidth} + r > (int64_t{2} * W) / 3) {
      c.showDataTable = false;
    } else {
      c.valueLabelWidth = c.valueLabelWidth + r + 1;
      c.dataTableTop = c.plotRect.left + 1 + r;
      int32_t w = dataTableHeaderTerms(widestSeriesTitle(m_seriesFont, m_hasSeriesFont, 0) + 3);
      w = std::min(w, H / 3);
      c.pointLabelHeight = std::max(c.pointLabelHeight, w);
    }
  }
  const double length =
      c.plotRect.right - c.lastLabelMargin - c.valueLabelWidth - c.plotRect.left - 1;
  c.stepLength = std::max(0.0, length / (isPercentType() ? 100.0 : spanSteps()));
}

// Settles the band for series titles below an isometric chart, then halves the remaining height
// between the value axis and the rise of the depth edge.
void LegacyLayout::layoutGraphs() {
  ChartCalculator& c = m_calc;
  const ChartProperties& settings = c.props();
  const int32_t W = c.plotRect.width();
  const int32_t H = c.plotRect.height();
  const int32_t points = m_source.dataSetPointCount();
  ChartScaleView pointsScale = m_source.scale(ChartScaleRole::Points);
  ChartScaleView valuesScale = m_source.scale(ChartScaleRole::Values);
  ChartScaleView seriesScale = m_source.scale(ChartScaleRole::Series);
  const int32_t hS = c.seriesScaleFontHeight;

  measureValueLabels(true);
  bool anyPointTitle = false;
  for (int32_t j = 0; j < points && !anyPointTitle; ++j) anyPointTitle = !pointTitle(j).empty();
  // The band of a row without series titles: the point titles' or half a value label.
  auto untitledBand = [&](int32_t atLeast) {
    if (locationNotNone(pointsScale) && anyPointTitle) return c.pointsScaleFontHeight;
    if (locationNotNone(valuesScale)) return std::max(atLeast, c.valuesScaleFontHeight / 2);
    return atLeast;
  };
  if (!settings.ShowScale) {
    c.pointLabelHeight = 0;
  } else if (c.pointLabelsTurned) {
    c.pointLabelHeight = 0;
    if (locationNotNone(seriesScale)) {
      c.pointLabelArrangement = 1;
      core::KyLogFont turned;
      const bool hasTurned =
          m_target && SUCCEEDED(m_source.scaleLabelFont(m_target, seriesScale, 90.0, turned));
      c.pointLabelHeight = widestSeriesTitle(turned, hasTurned, 4);
      if (c.pointLabelHeight > 0) c.pointLabelHeight += 3;
      if (c.pointLabelHeight > H / 2) {
        c.pointLabelHeight = H / 2;
        c.pointLabelsClipped = true;
      }
    }
    // A turned band lower than one row of series text is replaced by the untitled fallback, which
    // also covers the case where nothing could be measured.
    if (c.pointLabelHeight < hS) c.pointLabelHeight = untitledBand(c.pointLabelHeight);
  } else {
    bool titled = false;
    if (locationNotNone(seriesScale)) {
      const std::vector<int32_t> drawn = drawnSeries();
      std::vector<int32_t> widths;
      for (int32_t i : drawn) {
        const tql::WString title = seriesTitle(i);
        titled = titled || !title.empty();
        widths.push_back(title.empty() ? 0 : textWidth(title, m_seriesFont, m_hasSeriesFont) + 5);
      }
      const int32_t count = static_cast<int32_t>(drawn.size());
      if (titled && count > 0) {
        // Series titles share the front edge, which gets 4/7 of the free width as in
        // layoutCategorySteps. With W = 503, no margin and a label width of 80, 420 * 4 / 7 = 240,
        // so four series get 60 each.
        const double est =
            static_cast<double>((int64_t{W} - 3 - c.lastLabelMargin - c.valueLabelWidth) * 4 / 7) /
            count;
        const bool stagger = !c.showDataTable && settings.Orientation == 0;
        c.pointLabelArrangement = chooseLabelArrangement(widths, est, stagger, count);
        if (c.pointLabelArrangement == -1)
          c.pointLabelHeight = 2 * hS + 10;
        else if (c.pointLabelArrangement != 0)
          c.pointLabelHeight = hS + 3;
        else
          titled = false;
      }
    }
    // Also reached when titles exist but no arrangement fits, because that case clears the flag.
    if (!titled) c.pointLabelHeight = untitledBand(0);
  }
  if (c.showDataTable) {
    c.dataTableLayout = settings.Orientation == 0 ? 1 : 2;
    const int32_t r = roundPixel(c.computeDataTableHeight());
    if (int64_t{c.pointLabelHeight} + r > (int64_t{2} * H) / 3) {
      c.showDataTable = false;
    } else {
      c.pointLabelHeight += r;
      c.dataTableTop = c.plotRect.bottom - r - 2;
    }
  }
  // The half height serves both as value axis length and as vertical rise of the depth edge. H =
  // 300, hS = 12 and a band of 20 give (300 - 2 - 6 - 20) / 2 = 136.
  c.isoHalfHeight = (H - 2 - hS / 2 - c.pointLabelHeight) * 0.5;
  c.stepLength = std::max(0.0, c.isoHalfHeight / spanSteps());
  c.topMargin = c.plotFontHeight / 2;
}

// Splits the room left by the family layout into category steps, gaps and column widths.
void LegacyLayout::layoutCategorySteps() {
  ChartCalculator& c = m_calc;
  const ChartProperties& settings = c.props();
  const int32_t W = c.plotRect.width();
  const int32_t H = c.plotRect.height();
  const int32_t points = m_source.dataSetPointCount();
  const int32_t mode = settings.SpaceMode;
  const int32_t depth = c.columns3D ? c.tenPixelsScaledWhenEnabled() : 0;

  if (isIsometricType(m_type)) {
    const double front = W - 3 - c.lastLabelMargin - c.valueLabelWidth;
    c.isoFrontWidth = front * 4.0 / 7.0;
    const double side = front - c.isoFrontWidth;
    c.isoValueHeight = c.isoHalfHeight;
    // The depth edge is the hypotenuse over the remaining 3/7 of the width and the half height.
    // With front = 420 and half height 135, side is 180, the edge 225, its cosine 0.8 and its sine
    // 0.6.
    c.isoDepthLength = std::sqrt(c.isoHalfHeight * c.isoHalfHeight + side * side);
    c.isoDepthAngle = std::atan2(c.isoHalfHeight, side);
    c.isoDepthCos = std::cos(c.isoDepthAngle);
    c.isoDepthSin = std::sin(c.isoDepthAngle);
    // A chart without points or series gets zero steps and widths instead of a division by zero.
    if (typeHasCategoryColumns(m_type)) {
      c.topMargin = c.seriesScaleFontHeight / 2;
      // Surface types and Honeycomb ignore the space mode, so their cells adjoin without gaps.
      const int32_t spacing =
          (isSurfaceType(m_type) || m_type == ct::Surface || m_type == ct::Honeycomb) ? 0 : mode;
      legacySpaceItems(spacing, c.isoDepthLength, points, c.categoryStep, c.categoryGroupGap,
                       c.categoryGap);
      legacySpaceItems(spacing, c.isoFrontWidth, c.displaySeriesCount, c.columnWidth,
                       c.isoSeriesGroupGap, c.isoSeriesGap);
    } else {
      // Points sit at both ends of the depth edge here, so n points span n - 1 intervals; a single
      // point gets step 0.
      c.categoryStep = points - 1 > 0 ? std::max(0.0, c.isoDepthLength / (points - 1)) : 0.0;
      c.categoryGroupGap = c.categoryGap = 0.0;
      legacySpaceItems(m_type == ct::Waterfall ? 0 : mode, c.isoFrontWidth, c.displaySeriesCount,
                       c.columnWidth, c.isoSeriesGroupGap, c.isoSeriesGap);
    }
    return;
  }

  const bool stock = isStockType(m_type);
  // Counts slots, not points: one per four points for stock charts, one per point for category
  // columns, else the intervals between points.
  const int32_t n = stock ? points / 4 : (c.categoryColumns ? points : points - 1);
  const bool line = isLineOrAreaAxisType(m_type);
  if (n <= 0) {
    c.categoryStep = 0.0;
    if (!line) c.columnWidth = 0.0;
    return;
  }
  if (line) {
    // Wrapped turned titles need room beside the last point, one font height plus a pixel per row,
    // limited to half the width.
    if (m_wrapRows > 1)
      c.lastLabelMargin = std::min((c.pointsScaleFontHeight + 1) * m_wrapRows, W / 2);
    c.categoryStep =
        std::max(0.0, static_cast<double>(W - 1 - c.lastLabelMargin - c.valueLabelWidth) / n);
    return;
  }
  // Bars stack their categories along the height, the other types along the width, so the free
  // length comes from different margins.
  const bool bars = isBarType(m_type);
  const double free =
      bars ? H - 2 - (c.pointLabelHeight + depth) : W - 1 - (c.lastLabelMargin + c.valueLabelWidth);
  legacySpaceItems(mode, free, n, c.categoryStep, c.categoryGroupGap, c.categoryGap);
  if (stock) return;
  if (isStackedOrNormalizedColumnBarType(m_type)) {
    c.columnWidth = c.categoryStep;
    return;
  }
  // Series with GraphicalRepresentationType 1 take no place in the category. A step of 60 with
  // four series, one of them so marked, gives columns of 20; if none is left the width is 0 and
  // the division is avoided.
  int32_t k = c.displaySeriesCount;
  for (int32_t i = 0; i < c.displaySeriesCount; ++i) {
    const SeriesData* series = m_source.renderSeries(c.toModelSeriesIndex(i));
    if (series && series->GraphicalRepresentationType == 1) --k;
  }
  c.columnWidth = k > 0 ? c.categoryStep / k : 0.0;
}

void ChartCalculator::layoutLegacy(grphcs::IGraphics* target) { LegacyLayout(*this, target).run(); }

}  // namespace chart
