/*
 * Reads and writes attributes of single series and points by copying the record, changing the copy
 * and storing it whole, so own and sample data are updated in one place. Series setters pass a
 * small change function to changeSeriesAttribute, which stores through setSeriesData; point
 * colours go through writePointAttributes. The quiet setters and the plain value setters store
 * without recalculating, and details are written straight into the own record. Sample entries
 * exist for only part of the own data, so each mirrored write tests the sample set separately.
 */
#include "engine/ChartDataSlots.h"

// The main interface's operations on one attribute of one series or point, the quiet setters
// that change data without redrawing, and the information records.

namespace chart {

namespace {

/// Changes one attribute on a copy of series i and writes it back (mirrored into the sample
/// series, recalculated), then redraws. change answers false when the value is already there.
/// An index that names no series changes no record.
template <class Change>
void changeSeriesAttribute(ChartDataSlots& chart, int32_t series, Change change) {
  // The change works on this local copy, so nothing in the chart moves until setSeriesData stores
  // it. The summary series is served as well, because setSeriesData accepts kSummarySeriesIndex.
  SeriesData record;
  chart.getSeriesDataAt(series, record);
  // A change that answers false ends the call before the store, the recalculation and the redraw.
  if (!change(record)) return;
  chart.setSeriesData(series, record, true);
  chart.notifyChangedOp(nullptr, true);
}

/// The change of a compared field: false when it holds value already.
template <class T>
auto storeCompared(T SeriesData::*field, const T& value) {
  // The lambda holds value by reference, so it must run while the setter's argument is still
  // alive; changeSeriesAttribute calls it before returning. T is deduced from both the field and
  // the value, so a value of another type does not compile.
  return [field, &value](SeriesData& record) {
    if (record.*field == value) return false;
    record.*field = value;
    return true;
  };
}

/// The change of a field that counts as new whenever it is written.
template <class T>
auto storeAlways(T SeriesData::*field, const T& value) {
  // Writing the value already held still recalculates and redraws. The reference to value has the
  // same lifetime rule as in storeCompared.
  return [field, &value](SeriesData& record) {
    record.*field = value;
    return true;
  };
}

}  // namespace

void ChartDataSlots::setSeriesSeparate(int32_t series, bool value) {
  changeSeriesAttribute(*this, series, storeAlways(&SeriesData::Separate, value));
}

void ChartDataSlots::setSeriesIndicator(int32_t series, bool value) {
  // With type 2, clearing compares false with false and leaves 2, while setting compares false
  // with true and stores 1. With type 1, clearing stores 0.
  changeSeriesAttribute(*this, series, [value](SeriesData& record) {
    // Only the line form and the plain form switch: another representation stays when cleared.
    if ((record.GraphicalRepresentationType == 1) == value) return false;
    record.GraphicalRepresentationType = value ? 1 : 0;
    return true;
  });
}

void ChartDataSlots::setSeriesColor(int32_t series, const core::Color& color) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::Color, color));
}

void ChartDataSlots::setSeriesColorPriority(int32_t series, bool value) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::ColorPriority, value));
}

void ChartDataSlots::setSeriesMarker(int32_t series, int32_t marker) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::Marker, marker));
}

void ChartDataSlots::setSeriesLine(int32_t series, const core::KyLine& line) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::Line, line));
}

void ChartDataSlots::setSeriesShowGraphicalDataRepresentationInChartLegend(int32_t series,
                                                                           int32_t value) {
  changeSeriesAttribute(
      *this, series,
      storeCompared(&SeriesData::ShowGraphicalDataRepresentationInChartLegend, value));
}

void ChartDataSlots::setSeriesShowGraphicalDataRepresentationInChart(int32_t series,
                                                                     int32_t value) {
  changeSeriesAttribute(*this, series,
                        storeCompared(&SeriesData::ShowGraphicalDataRepresentationInChart, value));
}

void ChartDataSlots::setSeriesStackType(int32_t series, int32_t value) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::StackType, value));
}

// Writes the same field as setSeriesIndicator: storing 1 here makes getSeriesInfo report the
// series as an indicator, and any other value ends that.
void ChartDataSlots::setSeriesGraphicalRepresentationType(int32_t series, int32_t value) {
  changeSeriesAttribute(*this, series,
                        storeCompared(&SeriesData::GraphicalRepresentationType, value));
}

void ChartDataSlots::setSeriesUsedValueAxis(int32_t series, int32_t value) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::UsedValueAxis, value));
}

void ChartDataSlots::setSeriesStackGroup(int32_t series, const tql::WString& group) {
  changeSeriesAttribute(*this, series, storeCompared(&SeriesData::StackGroup, group));
}

// Multi-language texts are never compared: every write is a change.
void ChartDataSlots::setSeriesLabelValueFormat(int32_t series, const core::LocalWString& format) {
  changeSeriesAttribute(*this, series, storeAlways(&SeriesData::LabelValueFormat, format));
}

void ChartDataSlots::setSeriesLabelPercentFormat(int32_t series, const core::LocalWString& format) {
  changeSeriesAttribute(*this, series, storeAlways(&SeriesData::LabelPercentFormat, format));
}

void ChartDataSlots::setSeriesDataTableFormat(int32_t series, const core::LocalWString& format) {
  changeSeriesAttribute(*this, series, storeAlways(&SeriesData::DataTableFormat, format));
}

// Not compared, so writing the same mode again still recalculates and redraws.
void ChartDataSlots::setSeriesValuesEditMode(int32_t series, int32_t mode) {
  changeSeriesAttribute(*this, series, storeAlways(&SeriesData::ValuesEditMode, mode));
}

namespace {

/// Stores value through the setter when the getter answers another; false when it was there.
template <class T, class Get, class Set>
bool storePointField(PointData& record, Get get, Set set, const T& value) {
  // The accessors are passed as member pointers so that one helper serves each point attribute. It
  // touches only the caller's copy, which the caller then hands to writePointAttributes.
  if ((record.*get)() == value) return false;
  (record.*set)(value);
  return true;
}

}  // namespace

void ChartDataSlots::setPointColor(int32_t point, const core::Color& color) {
  PointData record;
  getPointDataAt(point, record);
  if (!storePointField(record, &PointData::getColor, &PointData::setColor, color)) return;
  writePointAttributes(point, record);
}

void ChartDataSlots::setPointColorPriority(int32_t point, bool value) {
  PointData record;
  getPointDataAt(point, record);
  if (!storePointField(record, &PointData::getColorPriority, &PointData::setColorPriority, value))
    return;
  writePointAttributes(point, record);
}

void ChartDataSlots::writePointAttributes(int32_t point, const PointData& record) {
  // The count is kept beside the list, so both are asked before the record is edited.
  if (point >= 0 && point < m_data.own().PointCount && m_data.own().Points.contains(point)) {
    m_data.editOwn().Points.edit(point) = record;
    // The sample set can be shorter than the own one: with 10 own and 4 sample points, point 7 is
    // stored in the own set only.
    if (point < m_data.sample().PointCount && m_data.sample().Points.contains(point)) {
      PointData& sample = m_data.editSample().Points.edit(point);
      sample = record;
      sample.setTextGiven(true);
    }
  }
  // Outside the range test, so it also runs when point names no record, unlike in setPointData.
  recalculateChart();
  // A colour that differs from the default record's still redraws when no point was written.
  notifyChangedOp(nullptr, true);
}

// Text and TextGiven are set together, so the record counts as having a text of its own. The chart
// is marked changed even when series names no record, but nothing is recalculated here.
void ChartDataSlots::setSeriesTextQuiet(int32_t series, const core::LocalWString& text) {
  SeriesData record;
  getSeriesDataAt(series, record);
  record.Text = text;
  record.TextGiven = true;
  setSeriesData(series, record, false);
  markChanged();
}

void ChartDataSlots::setPointTextQuiet(int32_t point, const core::LocalWString& text) {
  PointData record;
  getPointDataAt(point, record);
  record.Text = text;
  record.setTextGiven(true);
  setPointData(point, record, false);
  markChanged();
}

// An equal colour ends the call; otherwise the own record and its sample entry are replaced
// without recalculation, so that is left to the caller.
void ChartDataSlots::setSeriesColorQuiet(int32_t series, const core::Color& color) {
  SeriesData record;
  getSeriesDataAt(series, record);
  if (record.Color == color) return;
  record.Color = color;
  setSeriesData(series, record, false);
}

void ChartDataSlots::getSeriesInfo(int32_t series, SeriesInfo& out) {
  SeriesData record;
  getSeriesDataAt(series, record);
  out.Text = record.Text;
  out.Separate = record.Separate;
  // Derived rather than stored: type 1 gives true, types 0 and 2 give false.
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

void ChartDataSlots::getPointInfo(int32_t point, PointInfo& out) {
  PointData record;
  getPointDataAt(point, record);
  out.Text = record.Text;
  out.Color = record.getColor();
  out.ColorPriority = record.getColorPriority();
  out.Details = record.getDetails();
}

// Whole records, mirrored into the sample data.

void ChartDataSlots::setSeriesData(int32_t series, const SeriesData& record, bool recalculate) {
  // The summary lives outside the series list and its count, so it is handled before the range
  // test and needs no check that it exists.
  if (series == kSummarySeriesIndex) {
    m_data.editOwn().Summary = record;
    m_data.editSample().Summary = record;
    m_data.editSample().Summary.TextGiven = true;
  } else if (series >= 0 && series < m_data.own().SeriesCount &&
             m_data.own().Series.contains(series)) {
    m_data.editOwn().Series.edit(series) = record;
    // The own record is already stored here; a missing sample entry only means there is nothing to
    // mirror.
    if (series < m_data.sample().SeriesCount && m_data.sample().Series.contains(series)) {
      SeriesData& sample = m_data.editSample().Series.edit(series);
      sample = record;
      sample.TextGiven = true;
    }
  } else {
    // An index without a record also skips the recalculation, even when the caller asked for one.
    return;
  }
  if (recalculate) recalculateChart();
}

void ChartDataSlots::setPointData(int32_t point, const PointData& record, bool recalculate) {
  // Leaves before any write or recalculation when the own set has no such point.
  if (point < 0 || point >= m_data.own().PointCount || !m_data.own().Points.contains(point)) return;
  m_data.editOwn().Points.edit(point) = record;
  if (point < m_data.sample().PointCount && m_data.sample().Points.contains(point)) {
    PointData& sample = m_data.editSample().Points.edit(point);
    sample = record;
    sample.setTextGiven(true);
  }
  if (recalculate) recalculateChart();
}

// Copies the own record over the sample one as it stands, so TextGiven keeps the own value, where
// setSeriesData would force it to true. An unknown identifier returns without marking the chart
// changed; a known one marks it even when the sample set has no entry at that index.
void ChartDataSlots::syncSampleSeriesData(int64_t seriesId) {
  int32_t index = 0;
  if (!findSeriesIndexById(seriesId, index)) return;
  if (index == kSummarySeriesIndex) {
    m_data.editSample().Summary = m_data.own().Summary;
  } else if (index < m_data.sample().SeriesCount && m_data.sample().Series.contains(index) &&
             m_data.own().Series.contains(index)) {
    m_data.editSample().Series.edit(index) = m_data.own().Series[index];
  }
  markChanged();
}

// Works like syncSampleSeriesData, but points have no summary case.
void ChartDataSlots::syncSamplePointData(int64_t pointId) {
  int32_t index = 0;
  if (!findPointIndexById(pointId, index)) return;
  if (index < m_data.sample().PointCount && m_data.sample().Points.contains(index) &&
      m_data.own().Points.contains(index))
    m_data.editSample().Points.edit(index) = m_data.own().Points[index];
  markChanged();
}

// Plain values and details of one record.

void ChartDataSlots::setSeriesValue(int32_t series, const core::GenericValue& value) {
  // The same condition under which setSeriesData would refuse the write, tested before the record
  // is copied.
  if (series != kSummarySeriesIndex &&
      (series < 0 || series >= m_data.own().SeriesCount || !m_data.own().Series.contains(series)))
    return;
  SeriesData record;
  getSeriesDataAt(series, record);
  record.Value = value;
  // Storing the whole record also carries the value into the sample entry. Nothing is
  // recalculated, so a caller setting many values can do that once at the end.
  setSeriesData(series, record, false);
}

void ChartDataSlots::setPointValue(int32_t point, const core::GenericValue& value) {
  // No summary exception here: only an index within the point list is accepted.
  if (point < 0 || point >= m_data.own().PointCount || !m_data.own().Points.contains(point)) return;
  PointData record;
  getPointDataAt(point, record);
  record.setValue(value);
  setPointData(point, record, false);
}

void ChartDataSlots::setSeriesDetails(int32_t series, const core::Value& details) {
  // Edits the own record in place. The sample entry keeps its earlier details until a whole record
  // is next copied to it.
  if (m_data.own().Series.contains(series) && series < m_data.own().SeriesCount)
    m_data.editOwn().Series.edit(series).Details = details;
}

void ChartDataSlots::setPointDetails(int32_t point, const core::Value& details) {
  // As for series, only the own point changes, with no mirroring and no recalculation.
  if (m_data.own().Points.contains(point) && point < m_data.own().PointCount)
    m_data.editOwn().Points.edit(point).setDetails(details);
}

}  // namespace chart
