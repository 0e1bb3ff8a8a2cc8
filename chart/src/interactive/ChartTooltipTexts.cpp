/*
 * Turns the raw hits of a hit test into tooltip rows with markup text, a colour and a legend
 * sample. buildRecords sorts the hits, puts headings before the values of a point and passes each
 * hit to buildLine, which picks a builder by item kind. A value shows its own tooltip text when it
 * has one; otherwise the text comes from the scatter model or from buildText, depending on the
 * chart type. A builder rejects an item by leaving its text empty, and buildRecords then drops the
 * row.
 */
#include "interactive/ChartTooltipTexts.h"

#include "engine/ChartProperties.h"
#include "engine/ChartTypePredicates.h"
#include "engine/ChartTypes.h"
#include "engine/ChartValueData.h"
#include "engine/IChart.h"
#include "engine/IChartToolTipSettings.h"
#include "interactive/ChartHitSource.h"
#include "module/ChartStrings.h"
#include "module/ColorShading.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartSource.h"
#include "paint/HitRecord.h"
#include "paint/LinePen.h"
#include "paint/NumberFormatting.h"
#include "paint/PaintContext.h"
#include "paint/ScatterDataModel.h"
#include "paint/ValueColors.h"
#include "painters/ChartLegendPainter.h"
#include "platform/core/FormattedString.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

constexpr std::u16string_view kAnyLanguage = u"#";
constexpr int32_t kAllPointValues = 2;
constexpr uint32_t kOpaque = 0xFF000000u;

/// The own tooltip text, escaped unless it is markup itself.
tql::WString ownToolTipText(const core::FormattedString& toolTip) {
  tql::WString text = toolTip.getString(kAnyLanguage);
  return toolTip.getFormatted() ? text : escapeFormattedText(text.view());
}

// The pen is made from record.colour, not from the sample, so callers must set the colour before
// calling this.
void applySample(HitRecord& record, const LegendEntry& sample) {
  record.markerKind = sample.markerKind;
  record.showLine = sample.lineSample;
  makeLinePen(sample.line.kind(), sample.line.width(), record.colour, record.pen, 1.0);
}

// A format that yields no text for a number falls back to "0", so the row still shows a value.
tql::WString formatWith(const tql::WString& format, double number) {
  tql::WString text = formatNumberOrPlain(format, core::Numeric(number));
  return text.empty() ? tql::WString(u"0") : text;
}

}  // namespace

tql::WString escapeFormattedText(std::u16string_view text) {
  tql::WString out;
  for (char16_t c : text) {
    out.push_back(c);
    if (c == u'<' || c == u'>') out.push_back(c);
  }
  return out;
}

ChartTooltipTexts::ChartTooltipTexts(ChartHitSource& chart)
    : m_chart(chart), m_source(chart.paintSource()), m_interface(chart.chartInterface()) {}

tql::WString ChartTooltipTexts::formatValue(int32_t series, double number) const {
  return formatWith(m_chart.getSeriesLabelValueFormat(series), number);
}

tql::WString ChartTooltipTexts::formatPercent(int32_t series, double number) const {
  return formatWith(m_chart.getSeriesLabelPercentFormat(series), number);
}

void ChartTooltipTexts::buildRecords(HitTestResult& result) {
  if (result.hits.empty()) return;
  // Works on a copy, since result.hits is replaced only once the rows are complete.
  std::vector<HitRecord> sorted = result.hits;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const HitRecord& a, const HitRecord& b) { return a.item < b.item; });
  const ChartLegendPainter legend(m_chart.paintContext(nullptr, false));
  std::vector<HitRecord> rows;
  // Only the point of the latest heading is remembered, so one heading per point depends on the
  // sort placing its values next to each other. Sorted point ids 4, 4, 7 get headings before the
  // first and the third hit.
  bool seenPoint = false;
  int64_t lastPoint = 0;
  for (const HitRecord& hit : sorted) {
    int32_t p = 0;
    // A point that can no longer be found gets no heading. One whose heading text is empty still
    // counts as seen, so its later values do not try again.
    if (hit.item.kind == ChartItemRef::Value && (!seenPoint || hit.item.second != lastPoint) &&
        m_interface.findPointIndexById(hit.item.second, p)) {
      seenPoint = true;
      lastPoint = hit.item.second;
      HitRecord header;
      buildHeader(p, header);
      if (!header.text.empty()) rows.push_back(header);
    }
    HitRecord row = hit;
    buildLine(row, legend);
    if (!row.text.empty()) rows.push_back(row);
  }
  result.hits = std::move(rows);
}

// For scatter and bubble charts the texts come from series 0 and join only where present: point
// "A", axis series "Year" and value "2020" give "A, Year: <b>2020", while a value alone stays
// plain. Without a model the header text stays empty and buildRecords adds no heading.
void ChartTooltipTexts::buildHeader(int32_t p, HitRecord& header) const {
  header.isHeading = true;
  if (isScatterOrBubbleType(chartTypeOf(m_source.properties().ChartType))) {
    const ScatterDataModel* model = m_chart.scatterDataModel();
    if (!model) return;
    tql::WString point, axisValue, axisSeries;
    model->formatPointDetails(0, p, nullptr, &point, &axisValue, nullptr, nullptr, nullptr,
                              &axisSeries);
    tql::WString text = escapeFormattedText(point.view());
    const tql::WString value = escapeFormattedText(axisValue.view());
    if (!value.empty() || !axisSeries.empty()) {
      if (!axisSeries.empty()) text += u", " + escapeFormattedText(axisSeries.view());
      if (!text.empty() && !value.empty()) text += u": <b>";
      text += value;
    }
    header.text = text;
    return;
  }
  if (p < 0) return;
  tql::WString title;
  m_interface.getPointTitle(title, p);
  header.text = escapeFormattedText(title.view());
}

// The text is cleared first because the builders return early for items they cannot resolve, and
// leftover text would keep such a row alive.
void ChartTooltipTexts::buildLine(HitRecord& record, const ChartLegendPainter& legend) const {
  record.isHeading = false;
  record.text.clear();
  switch (record.item.kind) {
    case ChartItemRef::Value:
      buildValueLine(record, legend);
      return;
    case ChartItemRef::SeriesItem:
      buildTrendlineLine(record, legend);
      return;
    default:
      buildOtherLine(record);
      return;
  }
}

void ChartTooltipTexts::buildValueLine(HitRecord& record, const ChartLegendPainter& legend) const {
  int32_t s = 0, p = 0;
  if (!m_interface.findSeriesIndexById(record.item.first, s) ||
      !m_interface.findPointIndexById(record.item.second, p))
    return;
  const ValueColors colors(m_chart.paintContext(nullptr, false));
  int32_t d = 0;
  // pointColor takes the display index d, while the fallback for a series that is not displayed
  // takes the model index s.
  record.colour = m_chart.currentCalculator().findDisplaySeriesIndex(s, d)
                      ? colors.pointColor(d, p)
                      : colors.highlightedSeriesColor(s);
  bool ownToolTip = false;
  if (isScatterOrBubbleType(chartTypeOf(m_source.properties().ChartType))) {
    const ScatterDataModel* model = m_chart.scatterDataModel();
    if (!model) return;
    const core::FormattedString* toolTip = model->getValueToolTip(s, p);
    if (toolTip && !toolTip->empty()) {
      record.text = ownToolTipText(*toolTip);
      ownToolTip = true;
    } else {
      tql::WString name, value, sizeName, size;
      model->formatPointDetails(s, p, &name, nullptr, nullptr, &value, &sizeName, &size, nullptr);
      // With a size present the row reads like "North: <b>12</>, Size: <b>5": the first bold run
      // must be closed before the size name, and the last one stays open to the end of the text.
      record.text = escapeFormattedText(name.view()) + u": <b>" + escapeFormattedText(value.view());
      if (!sizeName.empty() || !size.empty())
        record.text += u"</>, " + escapeFormattedText(sizeName.view()) + u": <b>" +
                       escapeFormattedText(size.view());
    }
  } else {
    core::FormattedString toolTip;
    if (m_interface.getValueToolTip(s, p, toolTip)) record.text = ownToolTipText(toolTip);
    // buildText applies the legend sample itself. Returning here also bypasses the fill type check
    // below, so generated text keeps its marker and line.
    if (record.text.empty()) {
      buildText(record, legend);
      return;
    }
    ownToolTip = true;
  }
  LegendEntry sample;
  if (legend.getSeriesSampleStyle(s, sample)) applySample(record, sample);
  if (!ownToolTip) return;
  // A tooltip text of the value's own keeps the legend sample only when the settings ask for all
  // point values. Missing settings count as not asking.
  com::ComPtr<IChartToolTipSettings> settings =
      com::queryInterface<IChartToolTipSettings>(m_interface.getCommonSettings());
  if (!settings || settings->getValuesToolTipFillType() != kAllPointValues) {
    record.markerKind = 0;
    record.showLine = false;
  }
}

void ChartTooltipTexts::buildTrendlineLine(HitRecord& record,
                                           const ChartLegendPainter& legend) const {
  LegendEntry sample;
  // For a trend line, item.first is the series id and item.second the line's number within that
  // series.
  const int32_t number = static_cast<int32_t>(record.item.second);
  if (legend.getItemSampleStyle(record.item.first, number, sample)) {
    // The sample's colour has to reach the record before applySample builds the pen. Without a
    // sample the record keeps the colour it came with.
    record.colour = sample.color;
    applySample(record, sample);
  }
  // A trend line's caption is data like any other: it reads literally in the markup.
  record.text =
      escapeFormattedText(m_chart.trendlineToolTip(record.item.first, number, false).view());
}

void ChartTooltipTexts::buildOtherLine(HitRecord& record) const {
  record.markerKind = 0;
  record.showLine = false;
  // Series and points as a whole carry no tool tip of their own; reference items are named by
  // their collection and index.
  int32_t kind = -1;
  // Other kinds leave kind at -1 and the text empty, so buildRecords drops their rows.
  if (record.item.kind == ChartItemRef::ReferenceLine) kind = ChartHitRegion::kRoleReferenceLine;
  if (record.item.kind == ChartItemRef::ReferenceBand) kind = ChartHitRegion::kRoleReferenceBand;
  if (kind >= 0) {
    core::LocalWString toolTip;
    m_interface.getItemToolTip(toolTip, static_cast<int32_t>(record.item.first),
                               static_cast<int32_t>(record.item.second), kind);
    record.text = escapeFormattedText(toolTip.selectString(m_source.currentLanguage()).view());
  }
  uint32_t colour = 0;
  resolveStyleColor(colour, m_interface.getLegendAreaBorderColor(), m_interface.getStyle(),
                    core::kInvalidKyStyleEntryId);
  // Setting the top byte makes the colour opaque, whatever alpha the style colour carries.
  record.colour = colour | kOpaque;
}

// A series or point that is gone, or a series that is not displayed, leaves the text empty. The
// ids are resolved again because this method can be called without buildValueLine.
void ChartTooltipTexts::buildText(HitRecord& record, const ChartLegendPainter& legend) const {
  int32_t s = 0, p = 0;
  if (!m_interface.findSeriesIndexById(record.item.first, s) ||
      !m_interface.findPointIndexById(record.item.second, p))
    return;
  LegendEntry sample;
  if (legend.getSeriesSampleStyle(s, sample)) applySample(record, sample);
  const ChartCalculator& calc = m_chart.currentCalculator();
  int32_t d = 0;
  if (!calc.findDisplaySeriesIndex(s, d)) return;
  // Missing and non-numeric cells count as 0, both in the text and in the total for shares.
  auto numberAt = [&calc](int32_t series, int32_t point) {
    const ChartValueData* cell = calc.getPointRecord(series, point);
    return cell && cell->hasNumber() ? cell->NumberCache : 0.0;
  };
  tql::WString text = escapeFormattedText(sample.text.view());
  const ChartType type = chartTypeOf(m_source.properties().ChartType);
  if (isStockType(type)) {
    static constexpr const char* kNames[] = {
        "IDS_CHARTTOOLTIP_STOCK_OPEN", "IDS_CHARTTOOLTIP_STOCK_MAX", "IDS_CHARTTOOLTIP_STOCK_MIN",
        "IDS_CHARTTOOLTIP_STOCK_CLOSE"};
    if (!text.empty()) text += u":\n";
    // The four stock values sit in consecutive points, so p must be the point with the opening
    // value, and p + 1 to p + 3 supply the maximum, minimum and close.
    for (int32_t k = 0; k < 4; ++k)
      text += u"<i> " + loadChartString(kNames[k]) + u": </><b>" +
              formatValue(s, numberAt(d, p + k)) + u"</>\n";
    record.markerKind = 0;
    record.showLine = false;
    record.text = text;
    return;
  }
  if (!text.empty()) text += u": ";
  text += u"<b>";
  const double v = numberAt(d, p);
  if (!isNormalizedOrDonutType(type) && !isPieType(type)) {
    record.text = text + formatValue(s, v);
    return;
  }
  double total = 0.0;
  // Shares use absolute values over the displayed series: for 30, -10 and 60 the total is 100, and
  // -10 gets a share of 10.
  for (int32_t k = 0; k < calc.displaySeriesCount; ++k) total += std::fabs(numberAt(k, p));
  // A category whose values are all zero has no shares to show.
  if (total == 0.0) {
    record.text = text + formatValue(s, v);
    return;
  }
  // Rounding to two decimals comes before the series' percent format, so 1 out of 3 reaches it as
  // 33.33. The original signed value follows in brackets.
  const core::Numeric share = core::Numeric(std::fabs(v) / total * 100.0).round(2);
  record.text = text + formatPercent(s, share.toDouble()) + u"% (" + formatValue(s, v) + u")";
}

}  // namespace chart
