#pragma once
// Fixtures of the series and point view tests: a plot area that holds series views over a chart,
// and a scale that maps linearly onto one axis of a plot rectangle.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "render_model/PlotSeriesHost.h"
#include "render_model/SeriesScale.h"
#include "render_model/SeriesView.h"
#include "render_model/ViewContext.h"

namespace chart::test {

/// Values from lowest to highest map onto [from, to] (from may exceed to); categories of a point
/// scale are numbered from 1, each series taking the slot it was given.
class LinearScale final : public SeriesScale, public SeriesAxis {
 public:
  LinearScale(int32_t type, double lowest, double highest, float from, float to, bool vertical)
      : m_type(type), m_lowest(lowest), m_highest(highest), m_from(from), m_to(to), m_vertical(vertical) {}

  int32_t scaleType() const override { return m_type; }
  int64_t key() const override { return m_type == Points ? 0 : 1; }
  std::optional<std::pair<double, double>> range() override {
    if (!m_hasRange) return std::nullopt;
    return std::make_pair(m_lowest, m_highest);
  }
  tql::WString labelText(const core::Numeric& position) override {
    tql::WString text(u"P");
    text += position.toString();
    return text;
  }
  double pointShare(const SeriesView&, int32_t) override { return 50.0; }
  bool percentMode() const override { return m_percentMode; }
  void barSlot(const SeriesView&, double& offset, double& width) override {
    offset = m_slotOffset;
    width = m_slotWidth;
  }
  SeriesAxis* axis() override { return this; }

  float valueToPixel(double value) const override {
    return static_cast<float>(m_from + (value - m_lowest) / (m_highest - m_lowest) * (m_to - m_from));
  }
  bool isVertical() const override { return m_vertical; }
  bool isStraight() const override { return true; }
  core::Rect plotRect() const override { return m_plotRect; }

  void setSlot(double offset, double width) {
    m_slotOffset = offset;
    m_slotWidth = width;
  }
  void setHasRange(bool hasRange) { m_hasRange = hasRange; }
  void setPercentMode(bool percent) { m_percentMode = percent; }
  void setPlotRect(const core::Rect& rect) { m_plotRect = rect; }

 private:
  int32_t m_type;
  double m_lowest;
  double m_highest;
  float m_from;
  float m_to;
  bool m_vertical;
  bool m_hasRange = true;
  bool m_percentMode = false;
  double m_slotOffset = 0.0;
  double m_slotWidth = 0.5;
  core::Rect m_plotRect;
};

/// A plot area over a chart (may be null) with the series views the test adds.
class FakePlot final : public PlotSeriesHost {
 public:
  explicit FakePlot(const ChartSource* chart = nullptr) : m_chart(chart) {}

  const ChartSource* chart() const override { return m_chart; }
  ViewContext* viewContext() const override { return &m_context; }
  const std::vector<std::shared_ptr<SeriesView>>& seriesViews() const override { return m_series; }
  SeriesView* findSeriesView(int64_t key) const override {
    for (const auto& series : m_series)
      if (series->key() == key) return series.get();
    return nullptr;
  }
  void resetLabels() override { ++resets; }
  core::Rect labelBounds() const override { return bounds; }

  /// A shown series view of the kind whose values are (1, v0), (2, v1), ... on the two scales.
  SeriesView& addSeries(int64_t key, int32_t index, int32_t kind, const std::vector<std::optional<double>>& values,
                        SeriesScale* points, SeriesScale* valuesScale) {
    auto series = std::make_shared<SeriesView>(this, key);
    series->setSeriesKind(kind);
    series->setSeriesIndex(index);
    series->setShown(true);
    ValueColumn positions, cells;
    for (std::size_t i = 0; i < values.size(); ++i) {
      positions.push_back(static_cast<double>(i + 1));
      cells.push_back(values[i]);
    }
    series->setValues({positions, cells});
    series->setPointScale(points, 0);
    series->setValueScale(valuesScale, 1);
    m_series.push_back(series);
    return *series;
  }

  core::Rect bounds{0, 0, 600, 400};
  int resets = 0;

 private:
  const ChartSource* m_chart;
  mutable ViewContext m_context;
  std::vector<std::shared_ptr<SeriesView>> m_series;
};

}  // namespace chart::test
