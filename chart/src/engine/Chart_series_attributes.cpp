#include "Chart.h"
#include "engine/SeriesInfo.h"

// The main interface's operations on one attribute of one series or point, the quiet setters
// that change data without redrawing, and the information records.

namespace chart {

namespace {

/// Changes one attribute on a copy of series i and writes it back (mirrored into the sample
/// series, recalculated), then redraws. change answers false when the value is already there.
/// An index that names no series changes no record.
template <class Change>
void changeSeriesAttribute(Chart& chart, int32_t series, Change change) {
  SeriesData record;
  chart.getSeriesDataAt(series, record);
  if (!change(record)) return;
  chart.setSeriesData(series, record, true);
  chart.notifyChanged(nullptr, true);
}

/// The change of a compared field: false when it holds value already.
template <class T>
auto storeCompared(T SeriesData::*field, const T& value) {
  return [field, &value](SeriesData& record) {
    if (record.*field == value) return false;
    record.*field = value;
    return true;
  };
}

/// The change of a field that counts as new whenever it is written.
template <class T>
auto storeAlways(T SeriesData::*field, const T& value) {
  return [field, &value](SeriesData& record) {
    record.*field = value;
    return true;
  };
}

}  // namespace

void Chart::setSeriesSeparate(int32_t series, bool value) {
  changeSeriesAttribute(*this, series, storeAlways(&SeriesData::Separate, value));
}

void Chart::setSeriesIndicator(int32_t series, bool value) {
  changeSeriesAttribute(*this, series, [value](SeriesData& record) {
    // Only the line form and the plain form switch: another representation stays when cleared.
    if ((record.GraphicalRepresentationType == 1) == value) return false;
    record.GraphicalRepresentationType = value ? 1 : 0;
    return true;
  });
}

void Chart::setSeriesColor(int32_t series, const core::Color& color) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::Color, color));
}

void Chart::setSeriesColorPriority(int32_t series, bool value) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::ColorPriority, value));
}

void Chart::setSeriesMarker(int32_t series, int32_t marker) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::Marker, marker));
}

void Chart::setSeriesLine(int32_t series, const core::KyLine& line) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::Line, line));
}

void Chart::setSeriesShowGraphicalDataRepresentationInChartLegend(int32_t series, int32_t value) {
  changeSeriesAttribute(
      *this, series,
      storeCompared(&SeriesData::ShowGraphicalDataRepresentationInChartLegend, value));
}

void Chart::setSeriesShowGraphicalDataRepresentationInChart(int32_t series, int32_t value) {
  changeSeriesAttribute(*this, series,
                        storeCompared(&SeriesData::ShowGraphicalDataRepresentationInChart, value));
}

void Chart::setSeriesStackType(int32_t series, int32_t value) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::StackType, value));
}

void Chart::setSeriesGraphicalRepresentationType(int32_t series, int32_t value) {
  changeSeriesAttribute(*this, series,
                        storeCompared(&SeriesData::GraphicalRepresentationType, value));
}

void Chart::setSeriesUsedValueAxis(int32_t series, int32_t value) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::UsedValueAxis, value));
}

void Chart::setSeriesStackGroup(int32_t series, const tql::WString& group) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::StackGroup, group));
}

// Multi-language texts are never compared: every write is a change.
void Chart::setSeriesLabelValueFormat(int32_t series, const core::LocalWString& format) {
  changeSeriesAttribute(*this, series, storeAlways(&SeriesData::LabelValueFormat, format));
}

void Chart::setSeriesLabelPercentFormat(int32_t series, const core::LocalWString& format) {
  changeSeriesAttribute(*this, series, storeAlways(&SeriesData::LabelPercentFormat, format));
}

void Chart::setSeriesDataTableFormat(int32_t series, const core::LocalWString& format) {
  changeSeriesAttribute(*this, series, storeAlways(&SeriesData::DataTableFormat, format));
}

void Chart::setSeriesValuesEditMode(int32_t series, int32_t mode) {
  changeSeriesAttribute(*this, series, storeAlways(&SeriesData::ValuesEditMode, mode));
}

namespace {

/// Stores value through the setter when the getter answers another; false when it was there.
template <class T, class Get, class Set>
bool storePointField(PointData& record, Get get, Set set, const T& value) {
  if ((record.*get)() == value) return false;
  (record.*set)(value);
  return true;
}

}  // namespace

void Chart::setPointColor(int32_t point, const core::Color& color) {
  PointData record;
  getPointDataAt(point, record);
  if (!storePointField(record, &PointData::getColor, &PointData::setColor, color)) return;
  writePointAttributes(point, record);
}

void Chart::setPointColorPriority(int32_t point, bool value) {
  PointData record;
  getPointDataAt(point, record);
  if (!storePointField(record, &PointData::getColorPriority, &PointData::setColorPriority, value))
    return;
  writePointAttributes(point, record);
}

void Chart::writePointAttributes(int32_t point, const PointData& record) {
  if (point >= 0 && point < m_data.own().PointCount && m_data.own().Points.contains(point)) {
    m_data.own().Points.edit(point) = record;
    if (point < m_data.sample().PointCount && m_data.sample().Points.contains(point)) {
      PointData& sample = m_data.sample().Points.edit(point);
      sample = record;
      sample.setTextGiven(true);
    }
  }
  recalculate();
  // A colour that differs from the default record's still redraws when no point was written.
  notifyChanged(nullptr, true);
}

void Chart::setSeriesTextQuiet(int32_t series, const core::LocalWString& text) {
  SeriesData record;
  getSeriesDataAt(series, record);
  record.Text = text;
  record.TextGiven = true;
  setSeriesData(series, record, false);
  markChanged();
}

void Chart::setPointTextQuiet(int32_t point, const core::LocalWString& text) {
  PointData record;
  getPointDataAt(point, record);
  record.Text = text;
  record.setTextGiven(true);
  setPointData(point, record, false);
  markChanged();
}

void Chart::setSeriesColorQuiet(int32_t series, const core::Color& color) {
  SeriesData record;
  getSeriesDataAt(series, record);
  if (record.Color == color) return;
  record.Color = color;
  setSeriesData(series, record, false);
}

void Chart::setValueQuiet(int32_t point, int32_t series, const core::Value& value,
                          const core::Value& details, const tql::WString& toolTip,
                          bool toolTipFormatted) {
  core::Rect invalid;
  setValue(point, series, value, details, toolTip, toolTipFormatted,
           SetOptions::silent().reportingInto(&invalid), true);
}

void Chart::getSeriesInfo(int32_t series, SeriesInfo& out) {
  SeriesData record;
  getSeriesDataAt(series, record);
  out.Text = record.Text;
  out.Separate = record.Separate;
  out.Indicator = record.GraphicalRepresentationType == 1;
  out.Color = record.Color;
  out.ColorPriority = record.ColorPriority;
  out.Marker = record.Marker;
  out.Line = record.Line;
  out.ShowGraphicalDataRepresentationInChartLegend =
      record.ShowGraphicalDataRepresentationInChartLegend;
  out.ShowGraphicalDataRepresentationInChart = record.ShowGraphicalDataRepresentationInChart;
  out.Id = record.Id;
  out.Details = record.Details;
  out.StackType = record.StackType;
  out.GraphicalRepresentationType = record.GraphicalRepresentationType;
  out.UsedValueAxis = record.UsedValueAxis;
  out.StackGroup = record.StackGroup;
  out.LabelValueFormat = record.LabelValueFormat;
  out.LabelPercentFormat = record.LabelPercentFormat;
  out.DataTableFormat = record.DataTableFormat;
  out.ValuesEditMode = record.ValuesEditMode;
}

void Chart::getPointInfo(int32_t point, PointInfo& out) {
  PointData record;
  getPointDataAt(point, record);
  out.Text = record.Text;
  out.Color = record.getColor();
  out.ColorPriority = record.getColorPriority();
  out.Details = record.getDetails();
}

}  // namespace chart
