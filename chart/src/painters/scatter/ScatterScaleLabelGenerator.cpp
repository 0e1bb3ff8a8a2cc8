#include "painters/scatter/ScatterScaleLabelGenerator.h"

#include <algorithm>

#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/ScatterDataModel.h"
#include "painters/scatter/ScatterAxes.h"

namespace chart {

namespace {

// No axis shows more labels than this; a scale with more steps (a points axis of titles over
// many points, or a given step far finer than its range) is labelled every few steps instead.
constexpr int64_t kMaxLabels = 10000;
constexpr int32_t kLabelsNone = 1;

/// The larger number of decimal places of the range's minimum and step.
int32_t placesOf(const ScatterValueRange& range) {
  int32_t length = 0;
  int32_t minimumPlaces = 0;
  int32_t stepPlaces = 0;
  range.minimum.lengthAndPrecision(length, minimumPlaces);
  range.step.lengthAndPrecision(length, stepPlaces);
  return std::max(minimumPlaces, stepPlaces);
}

/// The steps between two labels: 1 while every step fits in kMaxLabels labels, else the first of
/// 2, 5, 10, 20, 50, ... that does, so that the labels stay on round multiples of the step.
int64_t labelStride(int64_t stepCount) {
  static constexpr int64_t kMantissas[3] = {1, 2, 5};
  for (int64_t decade = 1;; decade *= 10)
    for (const int64_t mantissa : kMantissas)
      if (stepCount / (mantissa * decade) + 1 <= kMaxLabels) return mantissa * decade;
}

/// Calls label(value) for minimum + i * stride * step, i = 0..stepCount / stride, rounded to the
/// range's places, and gives the stride in stride; a range that was never computed gives no
/// labels. A scale whose labels are hidden keeps a stride of 1 (its ticks and grid lines follow
/// the stride) and, past kMaxLabels steps, no labels.
template <class Label>
void walkScale(const ScatterValueRange& range, bool labelsShown, std::vector<tql::WString>& labels,
               int32_t& stride, Label&& label) {
  labels.clear();
  stride = 1;
  if (range.stepCount < 0) return;
  const int64_t every = labelStride(range.stepCount);
  if (every > 1 && !labelsShown) return;
  const int64_t count = range.stepCount / every + 1;
  stride = static_cast<int32_t>(every);
  const int32_t places = placesOf(range);
  const core::Numeric step = every == 1 ? range.step : core::Numeric(stride) * range.step;
  labels.reserve(static_cast<std::size_t>(count));
  for (int64_t i = 0; i < count; ++i)
    labels.push_back(
        label((range.minimum + core::Numeric(static_cast<int32_t>(i)) * step).round(places)));
}

}  // namespace

void ScatterScaleLabelGenerator::generate(const ChartSource& chart, ChartCalculator& calculation,
                                          ChartScaleView scale, grphcs::IGraphics* target, bool,
                                          int32_t) {
  m_chart = &chart;
  m_calculation = &calculation;
  m_scale = scale;
  m_model = chart.scatterData();
  m_regions.clear();
  if (!m_scale || !m_model || !m_axes) return;
  const int32_t kind = m_scale->getKind();
  if (kind == static_cast<int32_t>(ScaleKind::Points)) {
    makeXLabels();
  } else if (kind == static_cast<int32_t>(ScaleKind::Values)) {
    makeYLabels();
  } else {
    m_labels.clear();
    return;
  }
  measure(target);
}

void ScatterScaleLabelGenerator::makeXLabels() {
  const tql::WString format =
      m_scale->getLabelFormat().getString(m_chart->currentLanguage().view());
  walkScale(m_axes->x.scaleRange, labelsShown(), m_labels, m_labelStep,
            [&](const core::Numeric& value) {
              tql::WString text;
              m_model->formatPointsAxisValue(text, value, format);
              return text;
            });
}

void ScatterScaleLabelGenerator::makeYLabels() {
  const core::LocalWString& format = m_scale->getLabelFormat();
  walkScale(m_axes->y.scaleRange, labelsShown(), m_labels, m_labelStep,
            [&](const core::Numeric& value) { return m_chart->formatScaleNumber(format, value); });
}

bool ScatterScaleLabelGenerator::labelsShown() const {
  return m_scale && m_scale->getScaleLabelLocation() != kLabelsNone;
}

bool ScatterScaleLabelGenerator::pointsAxisIsDateOrNumber() const {
  return m_model && (m_model->pointsAxisIsDate() || m_model->pointsAxisIsNumber());
}

bool ScatterScaleLabelGenerator::canCoarsen() const {
  const bool isPoints = m_scale && m_scale->getKind() == static_cast<int32_t>(ScaleKind::Points);
  return !(labelCount() < 4 && isPoints && pointsAxisIsDateOrNumber());
}

bool ScatterScaleLabelGenerator::coarsen(int32_t places, grphcs::IGraphics* target) {
  if (!m_scale || !m_axes) return false;
  const int32_t kind = m_scale->getKind();
  ScatterAxes& axes = *m_axes;
  if (kind == static_cast<int32_t>(ScaleKind::Values)) {
    if (axes.y.scaleRange.stepCount <= 2 || axes.y.stepFixed) return false;
    computeScatterAxisScale(axes.y, places);
    makeYLabels();
  } else if (kind == static_cast<int32_t>(ScaleKind::Points)) {
    if (axes.x.scaleRange.stepCount <= 2 || axes.x.stepFixed || !pointsAxisIsDateOrNumber())
      return false;
    computeScatterAxisScale(axes.x, places);
    makeXLabels();
  } else {
    return false;
  }
  measure(target);
  return true;
}

}  // namespace chart
