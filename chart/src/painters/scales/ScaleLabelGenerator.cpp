/*
 * Builds the label texts of one scale and measures them. Points and series scales take the text of
 * every n-th item and keep a record of the item behind each label; a values scale formats the
 * numbers from its minimum upwards, step by step. generate comes first, as it binds the chart,
 * calculation and scale that the other methods read. measure then fills boxes and widths at the
 * same indexes as the labels, and coarsen redoes texts and sizes after changing the value scale.
 */
#include "painters/scales/ScaleLabelGenerator.h"

#include <algorithm>
#include <limits>

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/ValueLabelFitting.h"
#include "platform/core/Font.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr int32_t kLabelsNone = 1;
constexpr int32_t kMinimumCoarsenLabels = 4;
// Stock charts keep four point records (open, high, low, close) per category.
constexpr int32_t kStockRecordsPerCategory = 4;

const tql::WString& emptyText() {
  static const tql::WString empty;
  return empty;
}

int32_t toInt(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void ScaleLabelGenerator::generate(const ChartSource& chart, ChartCalculator& calculation,
                                   ChartScaleView scale, grphcs::IGraphics* target, bool keepStep,
                                   int32_t axisLength) {
  if (!scale) return;
  m_chart = &chart;
  m_calculation = &calculation;
  m_scale = scale;
  m_keepStep = keepStep;
  // Must precede makeItemLabels, whose automatic step depends on the line height.
  m_lineHeight = readLineHeight(target);
  // With labels switched off nothing new is made unless keepStep is set, yet measure still runs
  // over the labels already held.
  if (keepStep || scale->getScaleLabelLocation() != kLabelsNone) {
    const int32_t kind = scale->getKind();
    if (kind == static_cast<int32_t>(ScaleKind::Points) ||
        kind == static_cast<int32_t>(ScaleKind::Series)) {
      makeItemLabels(kind, axisLength);
    } else if (kind == static_cast<int32_t>(ScaleKind::Values)) {
      makeValueLabels();
    } else {
      m_labels.clear();
      return;
    }
  }
  measure(target);
}

int32_t ScaleLabelGenerator::readLineHeight(grphcs::IGraphics* target) const {
  if (!target || !m_chart || !m_scale) return 0;
  core::KyLogFont font;
  if (FAILED(m_chart->scaleLabelFont(target, m_scale, 0.0, font))) return 0;
  int32_t height = 0;
  if (FAILED(target->getFontHeight(font, &height))) return 0;
  return height;
}

void ScaleLabelGenerator::makeItemLabels(int32_t kind, int32_t axisLength) {
  const bool isPoints = kind == static_cast<int32_t>(ScaleKind::Points);
  const int32_t count = isPoints ? m_chart->pointCountInUse() : m_calculation->displaySeriesCount;
  if (!m_keepStep) {
    int32_t step = m_scale->getScaleStep().round(0).toInt32();
    // An automatic step compares the labels' total height with twice the axis length: 41 items of
    // line height 15 need 600, an axis of 100 gives room 200, so every third item is labelled. A
    // length of 0 takes step 1, which also avoids dividing by zero.
    if (step <= 0) {
      const int64_t needed = int64_t{m_lineHeight} * (int64_t{count} - 1);
      const int64_t room = 2 * int64_t{axisLength};
      step = axisLength <= 0 || room > needed ? 1 : toInt(needed / room);
    }
    m_labelStep = std::max(step, 1);
  }
  const bool isStock = isPoints && isStockType(chartTypeOf(m_chart->properties().ChartType));
  const int64_t walk = isStock ? int64_t{kStockRecordsPerCategory} * m_labelStep : m_labelStep;
  // Stops before an incomplete group of stock records: 10 records with walk 4 give limit 7, so
  // items 0 and 4 get text and the last of the 3 entries stays empty.
  const int64_t limit = isStock ? int64_t{count} - (walk - 1) : count;
  m_labels.clear();
  m_regions.clear();
  if (count <= 0) return;
  const size_t size = static_cast<size_t>((int64_t{count} - 1) / walk + 1);
  m_labels.resize(size);
  m_regions.resize(size);
  const tql::WString language = m_chart->currentLanguage();
  for (int64_t i = 0; i < limit; i += walk) {
    const size_t position = static_cast<size_t>(i / walk);
    const int32_t item = static_cast<int32_t>(i);
    TextQuadRecord& region = m_regions[position];
    region.itemIndex = item;
    region.secondIndex = 0;
    region.itemKind = isPoints ? kTextRegionPoint : kTextRegionSeries;
    region.flag = false;
    if (isPoints) {
      if (const PointData* point = m_chart->pointInUse(item))
        m_labels[position] = point->getText(language.view());
    } else if (const SeriesData* series =
                   m_chart->renderSeries(m_calculation->toModelSeriesIndex(item))) {
      m_labels[position] = series->getText(language.view());
    }
  }
}

void ScaleLabelGenerator::makeValueLabels() {
  const ChartCalculator& calculation = *m_calculation;
  m_regions.clear();
  m_labels.clear();
  if (calculation.scaleStepCount < 0) return;
  const int64_t count = int64_t{calculation.scaleStepCount} + 1;
  if (count > ScaleLabelGenerator::kMaxValueLabels) return;
  m_labels.resize(static_cast<size_t>(count));
  int32_t length = 0;
  int32_t places = 0;
  // The step's decimal places set the rounding of the texts; value itself is carried on unrounded,
  // so label rounding does not add up.
  calculation.scaleStep.lengthAndPrecision(length, places);
  const bool isPercent = isNormalizedOrDonutType(chartTypeOf(m_chart->properties().ChartType));
  const core::LocalWString& format = m_scale->getLabelFormat();
  core::Numeric value = calculation.scaleMin;
  // Ends early once value passes scaleMax; the remaining entries keep their empty text.
  for (int64_t i = 0; i < count && value <= calculation.scaleMax; ++i) {
    tql::WString text = m_chart->formatScaleNumber(format, value.round(places));
    if (isPercent) text += u"%";
    m_labels[static_cast<size_t>(i)] = std::move(text);
    value = value + calculation.scaleStep;
  }
}

void ScaleLabelGenerator::measure(grphcs::IGraphics* target) {
  if (!m_chart || !m_scale) return;
  m_maxLabelWidth = 0;
  m_lineHeight = 0;
  core::KyLogFont font;
  const bool hasFont = target && SUCCEEDED(m_chart->scaleLabelFont(target, m_scale, 0.0, font));
  if (hasFont && FAILED(target->getFontHeight(font, &m_lineHeight))) m_lineHeight = 0;
  m_rects.assign(m_labels.size(), core::Rect());
  m_widths.assign(m_labels.size(), 0);
  m_hasText = false;
  const bool isValues = m_scale->getKind() == static_cast<int32_t>(ScaleKind::Values);
  const int32_t limit =
      isValues && m_calculation
          ? valueLabelWidthLimit(m_calculation->plotRect, m_horizontalAxis, m_labels.size())
          : 0;
  for (size_t i = 0; i < m_labels.size(); ++i) {
    tql::WString& text = m_labels[i];
    if (text.empty()) continue;
    // Set before the font test, so text counts as present even when it cannot be measured and its
    // width stays 0.
    m_hasText = true;
    if (!hasFont) continue;
    core::Rect box;
    if (FAILED(target->measureText(text.data(), toInt(static_cast<int64_t>(text.size())), 0, 0,
                                   font, 1, &box))) {
      box = core::Rect();
    }
    // The limit is 0 for points and series scales. The box keeps its left edge and takes the
    // fitted width, which also feeds the maximum.
    const int32_t fitted = fitValueLabel(*target, font, limit, text, box.width());
    if (fitted != box.width()) box.right = box.left + fitted;
    m_rects[i] = box;
    m_widths[i] = box.width();
    m_maxLabelWidth = std::max(m_maxLabelWidth, m_widths[i]);
  }
  if (!m_hasText) m_maxLabelWidth = 0;
}

// A values scale with a step of its own keeps it; only a zero ScaleStep leaves the step open to
// change.
bool ScaleLabelGenerator::canCoarsen() const {
  return labelCount() >= kMinimumCoarsenLabels && m_scale &&
         m_scale->getKind() == static_cast<int32_t>(ScaleKind::Values) &&
         m_scale->getScaleStep().isZero();
}

// Changes the calculation itself, from which ScaleGridPainter takes its steps too, so coarsening
// belongs before the grid is drawn. A false result leaves the labels as they were.
bool ScaleLabelGenerator::coarsen(int32_t places, grphcs::IGraphics* target) {
  if (!m_calculation || !m_scale || !m_calculation->coarsenValueScale(places)) return false;
  makeValueLabels();
  measure(target);
  return true;
}

// A bad index yields a lasting empty string, so the reference is valid either way; a label's own
// reference holds until the labels are rebuilt.
const tql::WString& ScaleLabelGenerator::label(int32_t index) const {
  if (index < 0 || index >= labelCount()) return emptyText();
  return m_labels[static_cast<size_t>(index)];
}

core::Rect ScaleLabelGenerator::labelRect(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_rects.size()) return core::Rect();
  return m_rects[static_cast<size_t>(index)];
}

// Value labels have no records, as makeValueLabels clears them, so the result for them is null.
const TextQuadRecord* ScaleLabelGenerator::labelRegion(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_regions.size()) return nullptr;
  return &m_regions[static_cast<size_t>(index)];
}

}  // namespace chart
