#pragma once
// Fixtures of the series and point view tests: a plot area of an axis chart, with a points scale
// along the bottom and a values scale up the left, that holds series views over a chart.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/IChartAxis.h"
#include "engine/IChartScale.h"
#include "platform/core/Value.h"
#include "render_model/NumberText.h"
#include "render_model/PlotContentHost.h"
#include "render_model/PlotContentView.h"
#include "render_model/PointScale.h"
#include "render_model/ScaleElement.h"
#include "render_model/ScaleOwner.h"
#include "render_model/SeriesView.h"
#include "render_model/ValueScale.h"
#include "render_model/ViewContext.h"
#include "script/ChartAxisObject.h"
#include "script/ChartScaleObject.h"

namespace chart::test {

/// The plot's scales map categories 1 to n (in slots of one) across the plot rectangle and the
/// values up it, from 0 to 100 (fixed on the chart's axis) unless the range is automatic. The
/// chart may be null.
class FakePlot final : public PlotContentHost, public ScaleOwner {
 public:
  explicit FakePlot(const ChartSource* chart = nullptr, bool automaticRange = false)
      : m_chart(chart),
        m_points(std::make_shared<PointScale>(this, 0, 0)),
        m_values(std::make_shared<ValueScale>(this, 1, 0)),
        m_scaleViews{m_points, m_values} {
    for (ScaleSettingsRole role : {ScaleSettingsRole::Points, ScaleSettingsRole::Values,
                                   ScaleSettingsRole::AdditionalValues}) {
      m_scales[role] = makeChartScaleObject();
      m_axes[role] = makeChartAxisObject();
    }
    if (!automaticRange) {
      IChartAxis& axis = *m_axes[ScaleSettingsRole::Values];
      axis.setMinValueDetectionMethod(1);
      axis.setMinValue(core::GenericValue(core::Numeric(0)));
      axis.setMaxValueDetectionMethod(1);
      axis.setMaxValue(core::GenericValue(core::Numeric(100)));
    }
    m_points->setScaleKind(ScaleView::kHorizontal);
    m_points->setPointPlacement(ScaleView::kSlotPlacement);
    m_points->setGapFraction(0.5);
    m_values->setScaleKind(ScaleView::kVertical);
    m_values->setReversed(true);
    static_cast<ScaleElement&>(*m_points->drawElement()).setSide(ScaleElement::kBottom);
    setPlotRect(core::Rect(50, 100, 450, 300));
  }

  // The plot area as its series and content see it.
  const ChartSource* chart() const override { return m_chart; }
  ViewContext* viewContext() const override { return &m_context; }
  const std::vector<std::shared_ptr<PlotSeries>>& seriesViews() const override { return m_series; }
  PlotSeries* findSeriesView(int64_t key) const override {
    for (const auto& series : m_series)
      if (series->seriesKey() == key) return series.get();
    return nullptr;
  }
  SeriesView& series(std::size_t index) const { return *asSeriesView(m_series.at(index).get()); }
  void resetLabels() override {
    ++resets;
    if (content) content->resetLabels();
  }
  core::Rect labelBounds() const override { return bounds; }
  const std::vector<std::shared_ptr<ScaleView>>& scaleViews() const override {
    return m_scaleViews;
  }
  bool showScale() const override { return shownScales; }
  bool showDataTable() const override { return dataTable; }

  // The plot area as its scales see it.
  IChartScale* chartScale(ScaleSettingsRole role) const override { return m_scales.at(role).get(); }
  IChartAxis* chartAxis(ScaleSettingsRole role) const override { return m_axes.at(role).get(); }
  IReferenceItemCollection* referenceLines(ScaleSettingsRole) const override { return nullptr; }
  IReferenceItemCollection* referenceBands(ScaleSettingsRole) const override { return nullptr; }
  ScaleView* findScaleView(const ScaleKey& key) const override {
    for (const auto& scale : m_scaleViews)
      if (scale->scaleKey() == key) return scale.get();
    return nullptr;
  }
  core::Font font() const override { return core::Font(core::FontKind::Style, -31); }
  ViewContext* presenter() const override { return &m_context; }
  tql::WString formatValue(const core::LocalWString& format,
                           const core::Numeric& value) const override {
    return formatValueWithLocalFormat(format, value, u"en");
  }

  /// A shown series view of the kind whose values are (1, v0), (2, v1), ... on the two scales;
  /// the scales then hold as many categories as the longest series.
  SeriesView& addSeries(int64_t key, int32_t index, int32_t kind,
                        const std::vector<std::optional<double>>& values) {
    auto series = std::make_shared<SeriesView>(this, key);
    series->setSeriesKind(kind);
    series->setSeriesIndex(index);
    series->setShown(true);
    // Series that are not stacked each form a stack of their own, as the presenter names them.
    tql::WString stack(u".stack");
    stack += core::Numeric(key).toString();
    series->setStackName(stack);
    ValueColumn positions;
    for (std::size_t i = 0; i < values.size(); ++i) positions.push_back(static_cast<double>(i + 1));
    series->setValues({positions, ValueColumn(values.begin(), values.end())});
    m_tables.push_back({series->columnAt(0).toColumn(), series->columnAt(1).toColumn()});
    series->setPointScale(m_points.get(), 0);
    series->setValueScale(m_values.get(), 1);
    m_points->attachSeries(series.get(), 0);
    m_values->attachSeries(series.get(), 1);
    m_series.push_back(series);
    if (values.size() > m_points->categoryCount()) {
      std::vector<tql::WString> labels;
      std::vector<ChartItemRef> items;
      for (std::size_t i = 0; i < values.size(); ++i) {
        tql::WString label(u"Q");
        label += core::Numeric(static_cast<int64_t>(i + 1)).toString();
        labels.push_back(label);
        items.push_back(ChartItemRef{ChartItemRef::Point, static_cast<int64_t>(100 + i), 0});
      }
      m_points->setCategories(labels, items);
    }
    update();
    return *series;
  }
  /// As the presenter converts the chart before each plot update: every series gets its value
  /// table back (stacking rewrites it), then the scales prepare (stacking, slots) and compute anew.
  void update() {
    for (std::size_t i = 0; i < m_series.size(); ++i) series(i).setValues(m_tables[i]);
    m_points->prepare();
    m_values->prepare();
    m_points->reset();
    m_values->reset();
  }
  void setPlotRect(const core::Rect& rect) {
    m_points->drawElement()->setPlotRect(rect);
    m_values->drawElement()->setPlotRect(rect);
  }

  PointScale& points() { return *m_points; }
  ValueScale& values() { return *m_values; }

  core::Rect bounds{0, 0, 600, 400};
  bool shownScales = true;
  bool dataTable = false;
  /// The plot content, told to collect its labels anew (borrowed; may be null).
  PlotContentView* content = nullptr;
  int resets = 0;

 private:
  const ChartSource* m_chart;
  mutable ViewContext m_context;
  std::map<ScaleSettingsRole, com::ComPtr<IChartScale>> m_scales;
  std::map<ScaleSettingsRole, com::ComPtr<IChartAxis>> m_axes;
  std::shared_ptr<PointScale> m_points;
  std::shared_ptr<ValueScale> m_values;
  std::vector<std::shared_ptr<ScaleView>> m_scaleViews;
  std::vector<std::shared_ptr<PlotSeries>> m_series;
  std::vector<std::vector<ValueColumn>> m_tables;
};

}  // namespace chart::test
