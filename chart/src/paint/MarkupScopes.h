#pragma once
// Scope objects that bracket what a painter draws with the markup groups of the chart's markup
// tagger: each opens its group when built and closes it when destroyed, also when an exception
// passes. With a null tagger (no markup render runs) they do nothing.
#include <cstdint>

#include "paint/ChartMarkupTagger.h"
#include "platform/core/Geometry.h"

namespace chart {

/// The whole chart drawn in rect, with rect's bottom-left corner as origin.
class ChartMarkupScope {
 public:
  ChartMarkupScope(ChartMarkupTagger* tagger, const core::Rect& rect) : m_tagger(tagger) {
    if (m_tagger) m_tagger->beginChart(rect, rect.bottomLeft());
  }
  ~ChartMarkupScope() {
    if (m_tagger) m_tagger->endGroup();
  }
  ChartMarkupScope(const ChartMarkupScope&) = delete;
  ChartMarkupScope& operator=(const ChartMarkupScope&) = delete;

 private:
  ChartMarkupTagger* m_tagger;
};

/// The plot area in rect with the axes' origin.
class PlotAreaMarkupScope {
 public:
  PlotAreaMarkupScope(ChartMarkupTagger* tagger, const core::Rect& rect, const core::Point& origin)
      : m_tagger(tagger) {
    if (m_tagger) m_tagger->beginPlotArea(rect, origin);
  }
  ~PlotAreaMarkupScope() {
    if (m_tagger) m_tagger->endGroup();
  }
  PlotAreaMarkupScope(const PlotAreaMarkupScope&) = delete;
  PlotAreaMarkupScope& operator=(const PlotAreaMarkupScope&) = delete;

 private:
  ChartMarkupTagger* m_tagger;
};

class SeriesMarkupScope {
 public:
  SeriesMarkupScope(ChartMarkupTagger* tagger, int32_t series)
      : m_tagger(tagger), m_series(series) {
    if (m_tagger) m_tagger->beginSeries(m_series);
  }
  ~SeriesMarkupScope() {
    if (m_tagger) m_tagger->endSeries(m_series);
  }
  SeriesMarkupScope(const SeriesMarkupScope&) = delete;
  SeriesMarkupScope& operator=(const SeriesMarkupScope&) = delete;

 private:
  ChartMarkupTagger* m_tagger;
  int32_t m_series;
};

class ValueMarkupScope {
 public:
  ValueMarkupScope(ChartMarkupTagger* tagger, int32_t series, int32_t point)
      : m_tagger(tagger), m_series(series), m_point(point) {
    if (m_tagger) m_tagger->beginValue(m_series, m_point);
  }
  ~ValueMarkupScope() {
    if (m_tagger) m_tagger->endValue(m_series, m_point);
  }
  ValueMarkupScope(const ValueMarkupScope&) = delete;
  ValueMarkupScope& operator=(const ValueMarkupScope&) = delete;

 private:
  ChartMarkupTagger* m_tagger;
  int32_t m_series;
  int32_t m_point;
};

class LegendItemMarkupScope {
 public:
  LegendItemMarkupScope(ChartMarkupTagger* tagger, int32_t first, int32_t second, int32_t kind)
      : m_tagger(tagger), m_first(first), m_second(second), m_kind(kind) {
    if (m_tagger) m_tagger->beginLegendItem(m_kind, m_first, m_second);
  }
  ~LegendItemMarkupScope() {
    if (m_tagger) m_tagger->endLegendItem(m_kind, m_first, m_second);
  }
  LegendItemMarkupScope(const LegendItemMarkupScope&) = delete;
  LegendItemMarkupScope& operator=(const LegendItemMarkupScope&) = delete;

 private:
  ChartMarkupTagger* m_tagger;
  int32_t m_first;
  int32_t m_second;
  int32_t m_kind;
};

/// A "cht_" group (the items of one series, such as its trend lines) opened with two numbers
/// and closed with the same two.
class ChtMarkupScope {
 public:
  ChtMarkupScope(ChartMarkupTagger* tagger, int32_t first, int32_t second)
      : m_tagger(tagger), m_first(first), m_second(second) {
    if (m_tagger) m_tagger->beginChtGroup(m_first, m_second);
  }
  ~ChtMarkupScope() {
    if (m_tagger) m_tagger->endChtGroup(m_first, m_second);
  }
  ChtMarkupScope(const ChtMarkupScope&) = delete;
  ChtMarkupScope& operator=(const ChtMarkupScope&) = delete;

 private:
  ChartMarkupTagger* m_tagger;
  int32_t m_first;
  int32_t m_second;
};

class LabelMarkupScope {
 public:
  explicit LabelMarkupScope(ChartMarkupTagger* tagger) : m_tagger(tagger) {
    if (m_tagger) m_tagger->beginLabel();
  }
  ~LabelMarkupScope() {
    if (m_tagger) m_tagger->endGroup();
  }
  LabelMarkupScope(const LabelMarkupScope&) = delete;
  LabelMarkupScope& operator=(const LabelMarkupScope&) = delete;

 private:
  ChartMarkupTagger* m_tagger;
};

}  // namespace chart
