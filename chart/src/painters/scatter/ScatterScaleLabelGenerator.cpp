#include "painters/scatter/ScatterScaleLabelGenerator.h"

#include <algorithm>

#include "paint/ChartScaleView.h"
#include "paint/ChartSource.h"
#include "paint/ScatterDataModel.h"
#include "painters/scatter/ScatterAxes.h"

namespace chart {

namespace {

// A given step far finer than its range would ask for billions of labels; no axis shows more.
constexpr int64_t kMaxLabels = 10000;

/// The larger number of decimal places of the range's minimum and step.
int32_t placesOf(const ScatterValueRange& range) {
  int32_t length = 0;
  int32_t minimumPlaces = 0;
  int32_t stepPlaces = 0;
  range.minimum.lengthAndPrecision(length, minimumPlaces);
  range.step.lengthAndPrecision(length, stepPlaces);
  return std::max(minimumPlaces, stepPlaces);
}

/// Calls label(value) for minimum + i * step, i = 0..stepCount, rounded to the range's places;
/// a range that was never computed, or has too many steps, gives no labels.
template <class Label>
void walkScale(const ScatterValueRange& range, std::vector<tql::WString>& labels, Label&& label) {
  labels.clear();
  if (range.stepCount < 0 || int64_t{range.stepCount} + 1 > kMaxLabels) return;
  const int32_t places = placesOf(range);
  labels.reserve(static_cast<std::size_t>(range.stepCount) + 1);
  for (int32_t i = 0; i <= range.stepCount; ++i)
    labels.push_back(label((range.minimum + core::Numeric(i) * range.step).round(places)));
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
  walkScale(m_axes->x.scaleRange, m_labels, [&](const core::Numeric& value) {
    tql::WString text;
    m_model->formatPointsAxisValue(text, value, format);
    return text;
  });
}

void ScatterScaleLabelGenerator::makeYLabels() {
  const core::LocalWString& format = m_scale->getLabelFormat();
  walkScale(m_axes->y.scaleRange, m_labels,
            [&](const core::Numeric& value) { return m_chart->formatScaleNumber(format, value); });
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
