/*
 * Builds the default texts and looks of series and points and turns numbers into the text of value
 * labels. The default records depend on the compatibility version and on whether they are sample
 * data; a point record takes its colour, line and marker from the series defaults. When default
 * titles are regenerated, the same builders supply fresh texts for the chart's own store and its
 * sample store, and texts marked as given are left alone. Label text has its own path: a format is
 * chosen per series with the chart's as fallback, numbers are rounded and formatted, then the
 * parts are joined by label type. Both halves read the current language at the time of the call.
 */
#include "Chart.h"
#include "ChartService.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/core/Format.h"
#include "platform/core/LocalWString.h"
#include "platform/host/ChartHostExtension.h"

#include <vector>

namespace chart {

namespace {

// The summary series has a negative index, so this position stands in for it wherever a palette or
// marker index is needed.
constexpr int32_t kSummaryColorIndex = 6;
// Marker kinds of the automatic markers of old hosts, by series position modulo 8.
constexpr int32_t kLegacyMarkerCycle[8] = {3, 1, 2, 3, 1, 2, 3, 1};

tql::WString numbered(std::string_view key, int32_t number) {
  return PointTitle::numberedText(loadChartString(key), number);
}

tql::WString bracketed(const tql::WString& text) { return tql::WString(u"<") + text + u">"; }

/// Text in the chart's language whose language code shares the chart's string: a copy of the
/// code in every record of a hundred thousand points would cost a few megabytes.
core::LocalWString inLanguage(tql::WString code, tql::WString text) {
  std::vector<core::LocalWStringItem> items;
  items.push_back({std::move(code), std::move(text)});
  return core::LocalWString(std::move(items));
}

}  // namespace

// Fills text, colour, marker and line, and Id only for sample data; the record's other fields,
// TextGiven among them, stay as the caller passed them. A negative index means the summary series.
// With byPoint the index is a point's, and the palette is spread over the point count instead of
// the series count.
void Chart::makeDefaultSeriesRecord(int32_t series, SeriesData& record, bool sample, bool byPoint) {
  int32_t k = series;
  tql::WString title;
  if (series >= 0) {
    // With AutoSeriesText off an own series gets an empty title, while a sample series is still
    // named.
    if (m_props.AutoSeriesText || sample) title = numbered("IDS_CHARTSERIES", series + 1);
  } else {
    k = kSummaryColorIndex;
    title = loadChartString("IDS_CHARTSERIESEX");
  }
  if (sample) title = bracketed(title);
  record.Text = inLanguage(currentLanguage(), title);

  // Before 8.3.10 a concrete colour and marker are written into the record; from 8.3.10 on both
  // stay automatic and are settled outside the record.
  int32_t version = compatibilityVersion();
  if (version < kVersion8_3_10) {
    int32_t count = byPoint ? (sample ? m_data.sample().PointCount : m_data.inUse().PointCount)
                            : (sample ? m_data.sample().SeriesCount : m_data.inUse().SeriesCount);
    core::Color color;
    // Without a palette description the colour stays automatic: the palette applies when painting.
    record.Color = paletteColor(k, count, isLineSeries(k), color) ? color : core::Color();
    // Position 9 wraps to 1 and gives marker 1; the summary series, at position 6, gives marker 3.
    record.Marker = kLegacyMarkerCycle[((k % 8) + 8) % 8];
  } else {
    record.Color = core::Color();
    record.Marker = kMarkerAuto;
  }
  record.Line = core::KyLine(1, 2, ids::kCLSID_ChartLineStyleClass);
  // Sample identifiers are negative, which keeps them apart from the positive ones counted up for
  // loaded data. The extra one keeps series 0 off zero: it gets -1, series 2 gets -3.
  if (sample) record.Id = -(static_cast<int64_t>(k) + 1);
}

void Chart::makeDefaultPointRecord(int32_t point, PointData& record, bool sample) {
  // Kept as its parts: the title word shares the module's string.
  record.Text = m_props.AutoPointText
                    ? PointTitle::generated(currentLanguage(), loadChartString("IDS_CHARTPOINT"),
                                            point + 1, sample)
                    : PointTitle::unnumbered(currentLanguage());
  SeriesData look;
  // Only the look is taken over; the series title made along the way is dropped.
  makeDefaultSeriesRecord(point, look, sample, true);
  record.setColor(look.Color);
  record.setLine(look.Line);
  record.setMarker(look.Marker);
  // There is no shift by one here, unlike for series: point 3 gets -3 and point 0 gets 0.
  if (sample) record.Id = -static_cast<int64_t>(point);
}

// Replaces only the Text of each record, so colours, markers, lines and identifiers survive a
// change of language.
void Chart::regenerateDefaultTitles() {
  for (int32_t i = kSummarySeries; i < m_data.own().SeriesCount; ++i) {
    // The summary record lives outside the Series collection, so it is exempt from the lookup. The
    // first index without a record ends the loop, and later records are not visited.
    if (i != kSummarySeries && !m_data.own().Series.contains(i)) break;
    SeriesData copy = i == kSummarySeries ? m_data.own().Summary : m_data.own().Series[i];
    // Titles loaded from a data host are also marked as given, so they are kept here.
    if (copy.TextGiven) continue;
    SeriesData fresh;
    makeDefaultSeriesRecord(i, fresh, false, false);
    copy.Text = fresh.Text;
    // Own records are changed on a copy and handed back through the setter; the sample records
    // below are edited in place and bypass it.
    setSeriesData(i, copy, false);
  }
  for (int32_t j = 0; j < m_data.own().PointCount && m_data.own().Points.contains(j); ++j) {
    PointData copy = m_data.own().Points[j];
    if (copy.getTextGiven()) continue;
    PointData fresh;
    makeDefaultPointRecord(j, fresh, false);
    copy.Text = fresh.Text;
    setPointData(j, copy, false);
  }
  for (int32_t i = kSummarySeries; i < m_data.sample().SeriesCount; ++i) {
    if (i != kSummarySeries && !m_data.sample().Series.contains(i)) break;
    SeriesData& sample =
        i == kSummarySeries ? m_data.sample().Summary : m_data.sample().Series.edit(i);
    if (sample.TextGiven) continue;
    SeriesData fresh;
    makeDefaultSeriesRecord(i, fresh, true, false);
    sample.Text = fresh.Text;
  }
  for (int32_t j = 0; j < m_data.sample().PointCount && m_data.sample().Points.contains(j); ++j) {
    PointData& sample = m_data.sample().Points.edit(j);
    if (sample.getTextGiven()) continue;
    PointData fresh;
    makeDefaultPointRecord(j, fresh, true);
    sample.Text = fresh.Text;
  }
  com::ComPtr<host::ChartHostExtension> extension = hostExtension();
  if (extension) extension->recordUndo();
  // The bands' own default texts follow the language too.
  if (com::ComPtr<IGaugeQualityBandCollection> bands =
          com::queryInterface<IGaugeQualityBandCollection>(m_GaugeChartQualityBands.get()))
    bands->setLanguageContext(m_LanguageContext.get());
  // Recalculation and the dropping of the painted layers come before the view is invalidated, so
  // the repaint does not reuse layers that show the old titles.
  recalculate();
  dropPaintLayers();
  if (extension) extension->invalidateView();
}

// Formats of a series: its own when it has one in the current language, else the chart's.

tql::WString Chart::getSeriesLabelValueFormat(int32_t series) {
  tql::WString language = currentLanguage();
  if (const SeriesData* record = getRenderSeries(series)) {
    tql::WString own = record->LabelValueFormat.selectString(language);
    if (!own.empty()) return own;
  }
  // A series without a record also ends here and gets the chart's format rather than an error.
  return m_props.LabelValueFormat.selectString(language);
}

tql::WString Chart::getSeriesLabelPercentFormat(int32_t series) {
  tql::WString language = currentLanguage();
  if (const SeriesData* record = getRenderSeries(series)) {
    tql::WString own = record->LabelPercentFormat.selectString(language);
    if (!own.empty()) return own;
  }
  return m_props.LabelPercentFormat.selectString(language);
}


tql::WString Chart::getValueLabelText(int32_t series, int32_t labelType,
                                      const tql::WString& seriesText, const tql::WString& pointText,
                                      const core::Numeric& value, const core::Numeric& percent) {
  return valueLabelText(series, labelType, seriesText, pointText, value, percent);
}

// Returns an empty text when the series has no record, whereas the format getters fall back to the
// chart.
tql::WString Chart::valueLabelText(int32_t series, int32_t labelType,
                                   const tql::WString& seriesText, const tql::WString& pointText,
                                   const core::Numeric& value, const core::Numeric& percent) const {
  const SeriesData* record = renderSeries(series);
  if (!record) return tql::WString();
  tql::WString language = currentLanguage();
  // Chooses the whole multi-language format, not one string, because the composing step looks up
  // the language again. Both branches are lvalues of one type, so the reference binds without a
  // copy.
  const core::LocalWString& valueFormat = record->LabelValueFormat.getString(language).empty()
                                              ? m_props.LabelValueFormat
                                              : record->LabelValueFormat;
  const core::LocalWString& percentFormat = record->LabelPercentFormat.getString(language).empty()
                                                ? m_props.LabelPercentFormat
                                                : record->LabelPercentFormat;
  return composeValueLabel(labelType, seriesText, pointText, value, valueFormat, percent,
                           percentFormat, m_props.LabelDelimiter);
}

// Takes formats and delimiter from the caller, so no series record is consulted.
tql::WString Chart::formatValueLabel(int32_t labelType, const tql::WString& seriesText,
                                     const tql::WString& pointText, const core::Numeric& value,
                                     const core::LocalWString& valueFormat,
                                     const core::Numeric& percent,
                                     const core::LocalWString& percentFormat,
                                     const tql::WString& delimiter) {
  return composeValueLabel(labelType, seriesText, pointText, value, valueFormat, percent,
                           percentFormat, delimiter);
}

// For example, series text "A", value 5, percent 25 and delimiter "; " give "A; 5; 25%" for
// SeriesValuePercent when no formats are set.
tql::WString Chart::composeValueLabel(int32_t labelType, const tql::WString& seriesText,
                                      const tql::WString& pointText, const core::Numeric& value,
                                      const core::LocalWString& valueFormat,
                                      const core::Numeric& percent,
                                      const core::LocalWString& percentFormat,
                                      const tql::WString& delimiter) const {
  using namespace label_type;
  tql::WString language = currentLanguage();
  core::Numeric v = value;
  // Without a format 3.14159 becomes 3.14 before 8.3.16; from that version on the value keeps all
  // its digits.
  if (compatibilityVersion() < kVersion8_3_16 && valueFormat.getString(language).empty())
    v = v.round(2);
  core::Numeric p = percent;
  // Rounding must precede the zero test: an unformatted 0.004 becomes 0 and its percentage is left
  // out of the label. With a format the number is not rounded, so 0.004 still counts as present.
  if (percentFormat.getString(language).empty()) p = p.round(2);
  bool hasPercent = !p.isZero();

  tql::WString valueText;
  formatLabelNumber(valueFormat, v, valueText);
  tql::WString percentText;
  formatLabelNumber(percentFormat, p, percentText);
  // The number is not scaled here, so 25 and not 0.25 is expected for "25%".
  percentText += u"%";

  tql::WString text;
  auto join = [&](const tql::WString& part) {
    // An empty first part leaves no leading delimiter: an empty series text joined with "5" gives
    // "5".
    if (!text.empty()) text += delimiter;
    text += part;
  };
  // The percentage of a label that also shows a value follows a delimiter even at the start.
  auto delimitedPercent = [&] {
    if (!hasPercent) return;
    // With an empty value text, delimiter "; " and 25 percent this gives "; 25%", where join would
    // give "25%".
    text += delimiter;
    text += percentText;
  };
  // The Size kinds yield the same text as their plain counterparts. An unknown type yields an
  // empty text, as does Percent when the percentage is zero.
  switch (labelType) {
    case Series:
    case SeriesSize:
      text = seriesText;
      break;
    case Value:
    case ValueSize:
      text = valueText;
      break;
    case Percent:
      if (hasPercent) text = percentText;
      break;
    case SeriesPercent:
      text = seriesText;
      if (hasPercent) join(percentText);
      break;
    case SeriesValue:
    case SeriesValueSize:
      text = seriesText;
      join(valueText);
      break;
    case SeriesValuePercent:
      text = seriesText;
      join(valueText);
      delimitedPercent();
      break;
    case ValuePercent:
      text = valueText;
      delimitedPercent();
      break;
    case Point:
    case PointSize:
      text = pointText;
      break;
    case PointPercent:
      text = pointText;
      if (hasPercent) join(percentText);
      break;
    case PointValue:
    case PointValueSize:
      text = pointText;
      join(valueText);
      break;
    case PointValuePercent:
      text = pointText;
      join(valueText);
      delimitedPercent();
      break;
    case SeriesPoint:
    case SeriesPointSize:
      text = seriesText;
      join(pointText);
      break;
    case SeriesPointPercent:
      text = seriesText;
      join(pointText);
      if (hasPercent) join(percentText);
      break;
    case SeriesPointValue:
    case SeriesPointValueSize:
      text = seriesText;
      join(pointText);
      join(valueText);
      break;
    case SeriesPointValuePercent:
      text = seriesText;
      join(pointText);
      join(valueText);
      delimitedPercent();
      break;
    default:
      break;
  }
  return text;
}

namespace {

// From 8.3.15 on an empty format shows a zero as "0" rather than the platform's empty-format text.
tql::WString formatNumericValue(const tql::WString& formatText, const core::Numeric& value) {
  // The test sees the number after any rounding by the caller, so at 8.3.15 an unformatted 0.001
  // is shown as "0". A zero with a format still goes through that format.
  if (formatText.empty() && value.isZero()) return tql::WString(u"0");
  return core::format(core::Value(value), formatText);
}

}  // namespace

void Chart::formatLabelValue(const core::LocalWString& format, const core::Numeric& value,
                             tql::WString& out) {
  formatLabelNumber(format, value, out);
}

void Chart::formatLabelNumber(const core::LocalWString& format, const core::Numeric& value,
                              tql::WString& out) const {
  tql::WString text = format.selectString(currentLanguage());
  // Before 8.3.15 an empty format bypasses the formatter and uses the number's own text form.
  if (compatibilityVersion() < kVersion8_3_15) {
    out = text.empty() ? value.toString() : core::format(core::Value(value), text);
    return;
  }
  out = formatNumericValue(text, value);
}

}  // namespace chart
