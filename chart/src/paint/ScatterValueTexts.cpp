// The ids, tool tips, details and label texts of single values of a Scatter or Bubble chart, and
// the text of a points-axis number.
#include "paint/ScatterDataModel.h"

#include <cmath>

#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "engine/PointData.h"
#include "engine/RecordList.h"
#include "engine/SeriesData.h"
#include "paint/ChartCalculator.h"
#include "paint/ChartSource.h"
#include "paint/NumberFormatting.h"
#include "platform/core/Date.h"
#include "platform/core/DateSpan.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/Thread.h"

namespace chart {

namespace {

// Bubble sizes are rounded to this many decimals before the label format is applied, so 2.34567 is
// formatted as 2.346.
constexpr int32_t kSizeDecimals = 3;
constexpr int32_t kPlainNumberDecimals = 8;
constexpr int32_t kShortDatePattern = 4;
constexpr double kTicksPerDay = 864000000.0;
// Spans beyond this many ticks lie outside every calendar the platform counts (and outside int64).
constexpr double kLargestTicks = 9.0e18;

/// The cell of series at point, or null outside the data in use.
const ChartValueData* cellOf(const ChartSource& source, int32_t series, int32_t point) {
  // Series -1 passes this check because renderSeries also serves the summary series; anything
  // lower, or at or past the series in use, is turned away before the lookup.
  if (series < -1 || series >= source.seriesInUse().size() || point < 0 ||
      point >= source.pointCountInUse())
    return nullptr;
  const SeriesData* record = source.renderSeries(series);
  // A series may hold fewer values than there are points in use, so the point is checked against
  // the series' own values as well.
  if (!record || static_cast<std::size_t>(point) >= record->Values.size()) return nullptr;
  return &record->Values[static_cast<std::size_t>(point)];
}

// Puts the delimiter only between non-empty parts: "A", "" and "5" joined with ", " give "A, 5".
// Text already present counts as a first part.
void appendPart(tql::WString& text, const tql::WString& delimiter, const tql::WString& part) {
  if (part.empty()) return;
  if (!text.empty()) text += delimiter;
  text += part;
}

}  // namespace

tql::WString formatScatterNumber(const core::Numeric& value, const tql::WString& format,
                                 int32_t hostVersion) {
  const bool isCurrent = hostVersion > kVersion8_3_14;
  if (format.empty() && !isCurrent) return value.round(kPlainNumberDecimals).toString();
  if (format.empty() && value.isZero()) return tql::WString(u"0");
  // Rounding applies only without a format; a given format receives the unrounded number and
  // decides the decimals itself.
  const core::Numeric shown = format.empty() ? value.round(kPlainNumberDecimals) : value;
  return formatNumberOrPlain(format, shown);
}

int64_t ScatterDataModel::getSeriesId(int32_t series) const {
  if (series < -1 || series >= m_source.seriesInUse().size()) return 0;
  const SeriesData* record = m_source.renderSeries(series);
  return record ? record->Id : 0;
}

int64_t ScatterDataModel::getPointId(int32_t point) const {
  const PointData* record = m_source.pointInUse(point);
  return record ? record->Id : 0;
}

// The pointer refers to the tool tip held by the cell, so it is borrowed and must not be kept
// beyond the chart's data.
const core::FormattedString* ScatterDataModel::getValueToolTip(int32_t series,
                                                               int32_t point) const {
  const ChartValueData* cell = cellOf(m_source, series, point);
  return cell ? &cell->getToolTip() : nullptr;
}

bool ScatterDataModel::getValueDetails(int32_t series, int32_t point,
                                       core::GenericValue& out) const {
  const ChartValueData* cell = cellOf(m_source, series, point);
  if (!cell) return false;
  out = cell->getDetails();
  return true;
}

void ScatterDataModel::formatPointDetails(int32_t series, int32_t point, tql::WString* seriesText,
                                          tql::WString* pointText, tql::WString* axisValueText,
                                          tql::WString* valueText, tql::WString* sizeSeriesText,
                                          tql::WString* sizeText,
                                          tql::WString* axisSeriesText) const {
  const ChartProperties& props = m_source.properties();
  const tql::WString language = m_source.currentLanguage();
  // Axis value, value and size all pass through the same label format, so the parts of one text
  // read alike.
  auto number = [&](const core::Numeric& value) {
    return m_source.formatScaleNumber(props.LabelValueFormat, value);
  };
  if (seriesText) getSeriesText(*seriesText, series);
  if (pointText) {
    const PointData* record = m_source.pointInUse(point);
    *pointText = record ? record->getText(language.view()) : tql::WString();
  }
  bool missing = false;
  bool isBase = false;
  if (axisValueText && !m_axisFromPoints)
    *axisValueText = number(getPointsAxisValue(point, missing, false));
  // The last argument is true because series is a series index here, not a position among the
  // value series. The missing and base flags are not consulted; the number returned is formatted
  // as it stands.
  if (valueText) *valueText = number(getValue(series, point, isBase, missing, true));
  int32_t position = 0;
  // getBubbleSize works by position, so the series index is translated first. A series that is not
  // among the value series has no position and leaves both size texts untouched.
  if ((sizeSeriesText || sizeText) && chartTypeOf(props.ChartType) == ChartType::Bubble &&
      findValueSeries(series, position)) {
    bool isDefault = false;
    int32_t sizeSeries = -2;
    const core::Numeric size = getBubbleSize(position, point, isDefault, missing, &sizeSeries);
    if (!isDefault && !missing) {
      // The size may come from another series than the one described, so its title is looked up
      // from the index getBubbleSize reports, where -1 gives the summary's title.
      if (sizeSeriesText) getSeriesText(*sizeSeriesText, sizeSeries);
      if (sizeText) *sizeText = number(size.round(kSizeDecimals));
    }
  }
  if (axisSeriesText && !m_axisFromPoints && m_axisSeries != -2)
    getSeriesText(*axisSeriesText, m_axisSeries);
}

void ScatterDataModel::composeValueText(int32_t series, int32_t point, tql::WString& text,
                                        bool withSeries, bool withAxisValue, bool withValue,
                                        bool withSize) const {
  tql::WString seriesText;
  tql::WString axisValueText;
  tql::WString valueText;
  tql::WString sizeSeriesText;
  tql::WString sizeText;
  // Parts that are not wanted are passed as null, so they are never worked out; their strings stay
  // empty and drop out of the joined text. The point's title and the axis series' title are never
  // part of it.
  formatPointDetails(series, point, withSeries ? &seriesText : nullptr, nullptr,
                     withAxisValue ? &axisValueText : nullptr, withValue ? &valueText : nullptr,
                     withSize ? &sizeSeriesText : nullptr, withSize ? &sizeText : nullptr, nullptr);
  const tql::WString& delimiter = m_source.properties().LabelDelimiter;
  appendPart(text, delimiter, seriesText);
  appendPart(text, delimiter, axisValueText);
  appendPart(text, delimiter, valueText);
  if (!sizeSeriesText.empty() || !sizeText.empty()) {
    // With the delimiter ", " and the parts "North", "3", "12", "Weight" and "5" the result is
    // "North, 3, 12, Weight = 5". Title and size are joined first so that they count as one part.
    tql::WString size = sizeSeriesText;
    if (!size.empty()) size += u" = ";
    size += sizeText;
    appendPart(text, delimiter, size);
  }
}

// Expects out to be empty on entry: without a tool tip its contents are not cleared, and any text
// in it ends the call before the parts are composed. A tool tip with empty text falls through to
// the composed text.
void ScatterDataModel::formatValue(int32_t series, int32_t point, tql::WString& out,
                                   bool* composed) const {
  if (const core::FormattedString* toolTip = getValueToolTip(series, point))
    out = toolTip->getPureString(u"#");
  if (composed) *composed = false;
  if (!out.empty()) return;
  if (composed) *composed = true;
  composeValueText(series, point, out, true, true, true, true);
}

void ScatterDataModel::formatPointsAxisValue(tql::WString& out, const core::Numeric& axisNumber,
                                             const tql::WString& format) const {
  const int32_t version = m_source.hostCompatibilityVersion();
  // Axis values taken from a series are plain numbers whatever the point titles hold, so the title
  // flags matter only when the axis comes from the points.
  if (!m_axisFromPoints || m_calculation.pointTitlesAreNumbers) {
    out = formatScatterNumber(axisNumber, format, version);
    return;
  }
  if (m_calculation.pointTitlesAreDates) {
    try {
      // Day 1 is the earliest point date, so 1 is subtracted: axis number 1 gives an offset of 0
      // ticks and thus that date itself. Rounding keeps the later integer cast from cutting off a
      // tick lost to floating-point error.
      const double ticks = std::round((axisNumber.toDouble() - 1.0) * kTicksPerDay);
      // Must come before the cast, since converting a double outside the int64 range is undefined.
      // The negated comparison also catches NaN, which fails every comparison.
      if (!(std::fabs(ticks) < kLargestTicks)) {
        out = tql::WString();
        return;
      }
      const core::Date date =
          m_calculation.earliestPointDate + core::DateSpan(static_cast<int64_t>(ticks));
      // Without a format the text follows the current thread's date format, so it can differ
      // between threads.
      out = format.empty() ? core::current_thread().getDateFormat().format(date, kShortDatePattern)
                           : core::format(core::Value(date), format);
    } catch (const core::Exception&) {
      // A number far beyond the calendar, or a format the platform refuses, has no date text.
      out = tql::WString();
    }
    return;
  }
  out = tql::WString();
  const double x = axisNumber.toDouble();
  const double whole = std::round(x);
  // Points are counted from 1: 3.0 leads to index 2, while 2.5 lies between points and leaves the
  // text empty. From 1 upwards neighbouring doubles are at least this tolerance apart, so only
  // exact whole numbers pass; NaN and infinity fail too.
  if (!(std::fabs(x - whole) < 2.220446049250313e-16)) return;
  const double index = whole - 1.0;
  // The range is tested on the double, because a large axis number could not be converted to
  // int32_t first.
  if (index < 0.0 || index >= static_cast<double>(m_source.pointCountInUse())) return;
  if (const PointData* record = m_source.pointInUse(static_cast<int32_t>(index)))
    out = record->getText(m_source.currentLanguage().view());
}

}  // namespace chart
