// The texts of value labels: the formats of a series, the label of a value by the label type,
// and the numbers in them.

#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "module/ProcessServices.h"
#include "paint/ChartPaintSlots.h"
#include "paint/NumberFormatting.h"
#include "platform/core/LocalWString.h"

namespace chart {

// Formats of a series: its own when it has one in the current language, else the chart's.

tql::WString ChartPaintSlots::getSeriesLabelValueFormat(int32_t series) {
  tql::WString language = currentLanguage();
  // A series without a record takes the chart's format, just like one whose own format is empty in
  // this language.
  if (const SeriesData* record = getRenderSeries(series)) {
    tql::WString own = record->LabelValueFormat.selectString(language);
    if (!own.empty()) return own;
  }
  return props().LabelValueFormat.selectString(language);
}

// Same fallback as for the value format, decided separately: a series can have its own percent
// format and still use the chart's value format.
tql::WString ChartPaintSlots::getSeriesLabelPercentFormat(int32_t series) {
  tql::WString language = currentLanguage();
  if (const SeriesData* record = getRenderSeries(series)) {
    tql::WString own = record->LabelPercentFormat.selectString(language);
    if (!own.empty()) return own;
  }
  return props().LabelPercentFormat.selectString(language);
}


tql::WString ChartPaintSlots::getValueLabelText(int32_t series, int32_t labelType,
                                                const tql::WString& seriesText,
                                                const tql::WString& pointText,
                                                const core::Numeric& value,
                                                const core::Numeric& percent) {
  return valueLabelText(series, labelType, seriesText, pointText, value, percent);
}

// The const worker behind getValueLabelText. A series without a record gives an empty label,
// although the texts and numbers were passed in.
tql::WString ChartPaintSlots::valueLabelText(int32_t series, int32_t labelType,
                                             const tql::WString& seriesText,
                                             const tql::WString& pointText,
                                             const core::Numeric& value,
                                             const core::Numeric& percent) const {
  const SeriesData* record = renderSeries(series);
  if (!record) return tql::WString();
  tql::WString language = currentLanguage();
  // The current language decides which format is used, but the whole localized string is handed
  // on, because composeValueLabel and formatLabelNumber each pick the language themselves. A
  // series format filled only in another language therefore yields to the chart's.
  const core::LocalWString& valueFormat = record->LabelValueFormat.getString(language).empty()
                                              ? props().LabelValueFormat
                                              : record->LabelValueFormat;
  const core::LocalWString& percentFormat = record->LabelPercentFormat.getString(language).empty()
                                                ? props().LabelPercentFormat
                                                : record->LabelPercentFormat;
  return composeValueLabel(labelType, seriesText, pointText, value, valueFormat, percent,
                           percentFormat, props().LabelDelimiter);
}

// Formats and delimiter are the caller's here: neither a series nor the chart's properties are
// consulted. Only the language and the compatibility version still come from the chart.
tql::WString ChartPaintSlots::formatValueLabel(
    int32_t labelType, const tql::WString& seriesText, const tql::WString& pointText,
    const core::Numeric& value, const core::LocalWString& valueFormat, const core::Numeric& percent,
    const core::LocalWString& percentFormat, const tql::WString& delimiter) {
  return composeValueLabel(labelType, seriesText, pointText, value, valueFormat, percent,
                           percentFormat, delimiter);
}

// Works in three steps: round what has no format, turn both numbers into text, then put the parts
// together by label type. Rounding has to come first, since it also decides whether there is a
// percentage to show.
tql::WString ChartPaintSlots::composeValueLabel(
    int32_t labelType, const tql::WString& seriesText, const tql::WString& pointText,
    const core::Numeric& value, const core::LocalWString& valueFormat, const core::Numeric& percent,
    const core::LocalWString& percentFormat, const tql::WString& delimiter) const {
  using namespace label_type;
  tql::WString language = currentLanguage();
  core::Numeric v = value;
  // Before 8.3.16 a value without a format is cut to two decimals, so 12.3412 shows as 12.34; from
  // that version on it keeps its digits. A value with a format is never rounded here.
  if (compatibilityVersion() < kVersion8_3_16 && valueFormat.getString(language).empty())
    v = v.round(2);
  core::Numeric p = percent;
  if (percentFormat.getString(language).empty()) p = p.round(2);
  // Tested after rounding: 0.004 without a format becomes 0 and the percentage drops out of the
  // label, while with a format it stays nonzero and is shown.
  bool hasPercent = !p.isZero();

  tql::WString valueText;
  formatLabelNumber(valueFormat, v, valueText);
  tql::WString percentText;
  formatLabelNumber(percentFormat, p, percentText);
  // The number is taken as a percentage already, so 25 becomes "25%" with no multiplication. The
  // sign is added outside the format.
  percentText += u"%";

  tql::WString text;
  auto join = [&](const tql::WString& part) {
    // No delimiter goes before the first part: with an empty series text, SeriesValue gives "12"
    // and not ", 12". An empty part after a filled one still brings its delimiter.
    if (!text.empty()) text += delimiter;
    text += part;
  };
  // The percentage of a label that also shows a value follows a delimiter even at the start.
  auto delimitedPercent = [&] {
    if (!hasPercent) return;
    text += delimiter;
    text += percentText;
  };
  // The Size types give the same text as their plain counterparts.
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
      // With a zero percentage this type leaves the whole label empty.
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
    // With the texts "North" and "May", value 12, percentage 25 and the delimiter ", ", the result
    // is "North, May, 12, 25%"; with a zero percentage it ends after 12.
    case SeriesPointValuePercent:
      text = seriesText;
      join(pointText);
      join(valueText);
      delimitedPercent();
      break;
    // An unknown label type gives an empty text, not an error.
    default:
      break;
  }
  return text;
}

namespace {

// From 8.3.15 on an empty format shows a zero as "0" rather than the platform's empty-format text.
tql::WString formatNumericValue(const tql::WString& formatText, const core::Numeric& value) {
  if (formatText.empty() && value.isZero()) return tql::WString(u"0");
  return formatNumberOrPlain(formatText, value);
}

}  // namespace

void ChartPaintSlots::formatLabelValue(const core::LocalWString& format, const core::Numeric& value,
                                       tql::WString& out) {
  formatLabelNumber(format, value, out);
}

// Used for values and percentages alike, so the version rule for empty formats applies to both.
void ChartPaintSlots::formatLabelNumber(const core::LocalWString& format,
                                        const core::Numeric& value, tql::WString& out) const {
  tql::WString text = format.selectString(currentLanguage());
  if (compatibilityVersion() < kVersion8_3_15) {
    // Before 8.3.15 an empty format means the number's own plain text, for zero and nonzero values
    // alike; the formatter is called only with a filled format.
    out = text.empty() ? value.toString() : formatNumberOrPlain(text, value);
    return;
  }
  out = formatNumericValue(text, value);
}

}  // namespace chart
