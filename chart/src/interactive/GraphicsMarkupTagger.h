#pragma once
// The markup tagger of a markup render: it turns the painters' announcements into named groups
// on the drawing target.
#include <string_view>

#include "paint/ChartMarkupTagger.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/MarkupGroupWriter.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

struct IChart;

/// Borrows the chart (to turn series ids into series numbers) and the target; both outlive it.
/// Not reference-counted: a render makes one on the stack. A failure of the target's group
/// operations is the target's; the tagger reports nothing.
class GraphicsMarkupTagger final : public ChartMarkupTagger, public ChartMarkupValueRuns {
 public:
  GraphicsMarkupTagger(IChart* chart, grphcs::IGraphics* graphics);
  GraphicsMarkupTagger(const GraphicsMarkupTagger&) = delete;
  GraphicsMarkupTagger& operator=(const GraphicsMarkupTagger&) = delete;
  virtual ~GraphicsMarkupTagger() = default;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }

  void beginChart(const core::Rect& rect, const core::Point& origin) override;
  void beginPlotArea(const core::Rect& rect, const core::Point& origin) override;
  void beginSeries(int32_t series) override;
  void endSeries(int32_t series) override;
  void beginValue(int32_t series, int32_t point) override;
  void endValue(int32_t series, int32_t point) override;
  void beginLegendItem(int32_t kind, int32_t first, int32_t second) override;
  void endLegendItem(int32_t kind, int32_t first, int32_t second) override;
  void beginChtGroup(int32_t first, int32_t second) override;
  void endChtGroup(int32_t first, int32_t second) override;
  void beginItem(const ChartItemRef& item) override;
  void endItem() override { close(); }
  void beginLegendItemQuoted(const ChartItemRef& item) override;
  void endLegendItemQuoted() override { close(); }
  void beginLabel() override;
  void endGroup() override { close(); }

  // ChartMarkupValueRuns.
  void emptyValues(int32_t series, std::span<const int32_t> points) override;

 private:
  /// A group with the class (ASCII), or without attributes for an empty one; the attribute
  /// text names it in quotes when quoted (class="...") and bare otherwise (class=...).
  void open(std::string_view className, bool quoted = false);
  void close();
  /// The series number of the id; -2 when the chart does not know it.
  int32_t seriesNumber(int64_t seriesId);

  IChart* m_chart;
  grphcs::IGraphics* m_graphics;
  /// The target's way to take attributes without their text, when it has one.
  com::ComPtr<grphcs::MarkupGroupWriter> m_groups;
  /// The last series id asked for and its number: a series opens a group for each value it
  /// draws, one after the other, and the chart does not change while it is drawn.
  int64_t m_lastSeriesId = 0;
  int32_t m_lastSeriesNumber = 0;
  bool m_hasLastSeries = false;
};

}  // namespace chart
