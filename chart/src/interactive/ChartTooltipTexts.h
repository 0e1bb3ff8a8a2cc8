#pragma once
// The rows of a classic tooltip: a heading per category and a row per hit item, each with its
// markup text and the legend's sample of the item.
#include <cstdint>
#include <string_view>

#include "platform/tql/BasicString.h"

namespace chart {

class ChartLegendPainter;
class ChartSource;
struct ChartHitSource;
struct IChart;
struct HitRecord;
struct HitTestResult;

/// text with every "<" and ">" doubled, so that data reads literally inside formatted markup.
tql::WString escapeFormattedText(std::u16string_view text);

/// Built on the stack for one hit test; the chart is borrowed.
class ChartTooltipTexts {
 public:
  explicit ChartTooltipTexts(ChartHitSource& chart);

  /// Replaces result's records by the tooltip rows: sorted by item, a heading before the first
  /// row of each point, rows without text dropped. Anchor and placement stay.
  void buildRecords(HitTestResult& result);
  /// The heading of point p (escaped point title; for scatter plots its axis texts).
  void buildHeader(int32_t p, HitRecord& header) const;
  /// The text and sample of one row; an item that no longer exists gets no text.
  void buildLine(HitRecord& record, const ChartLegendPainter& legend) const;
  /// The generated text of a value: series title, then the value, its share or its stock values.
  void buildText(HitRecord& record, const ChartLegendPainter& legend) const;

  tql::WString formatValue(int32_t series, double number) const;
  tql::WString formatPercent(int32_t series, double number) const;

 private:
  void buildValueLine(HitRecord& record, const ChartLegendPainter& legend) const;
  void buildTrendlineLine(HitRecord& record, const ChartLegendPainter& legend) const;
  void buildOtherLine(HitRecord& record) const;

  ChartHitSource& m_chart;
  const ChartSource& m_source;
  IChart& m_interface;
};

}  // namespace chart
