#pragma once
// The conversion's source and summary cells over a chart's main interface and its paint-side
// source, which the model presenter hands each conversion.
#include "interactive/RenderModelConverterSource.h"

namespace chart {

struct IChart;

/// Reads the chart (borrowed, not null) through its getters; writes only the summary cells.
class ChartRenderModelSource final : public RenderModelConverterSource,
                                     public RenderModelSummaryCells {
 public:
  ChartRenderModelSource(IChart& chart, const ChartSource& source)
      : m_chart(chart), m_source(source) {}

  const ChartSource& paintSource() const override { return m_source; }
  int32_t storedPointCount() const override;
  int32_t storedActivePoint() const override;
  bool findSeriesIndex(int64_t seriesId, int32_t& index) const override;
  const SeriesData* renderSeriesById(int64_t seriesId) const override;
  core::Numeric additionalAxisBaseValue() const override;
  bool additionalScaleShown() const override;
  bool paletteColor(int32_t index, int32_t count, uint32_t& argb) const override;

  void clearSummaryCells() override;
  void setSummaryCell(int32_t point, double value) override;

 private:
  IChart& m_chart;
  const ChartSource& m_source;
};

}  // namespace chart
