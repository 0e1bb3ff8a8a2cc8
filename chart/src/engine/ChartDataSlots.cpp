/*
 * Reads and writes single value cells and records, and translates between identifiers and
 * positions. Cell access goes mostly through ownValueCell, which checks the position against the
 * own data and returns null outside it. Lookups by identifier search either the own data or the
 * set in use, and the two can differ while sample data is shown, so an index from one need not fit
 * the other. The script writers end in setValue, which also retires the demo values.
 */
#include "engine/ChartDataSlots.h"

#include <stdexcept>

#include "engine/ScratchReport.h"

namespace chart {

void ChartDataSlots::setActivePointNotify(int32_t value) {
  setNotified<attribute::ActivePoint>(
      m_data.editOwn().ActivePoint, value,
      change_step::kRecalculate | change_step::kMarkChanged | change_step::kRedraw);
}
void ChartDataSlots::setActivePoint(int32_t value, SetOptions options) {
  setAttributeAt<attribute::ActivePoint>(m_data.editOwn().ActivePoint, value, change_step::kNoUndo,
                                         options);
}
void ChartDataSlots::setActiveSeries(int32_t value, SetOptions options) {
  setAttributeAt<attribute::ActiveSeries>(m_data.editOwn().ActiveSeries, value,
                                          change_step::kNoUndo, options);
}
void ChartDataSlots::setActiveSeriesNotify(int32_t value) {
  setNotified<attribute::ActiveSeries>(
      m_data.editOwn().ActiveSeries, value,
      change_step::kRecalculate | change_step::kMarkChanged | change_step::kRedraw);
}

// Gives a writable pointer into the record's own cells, which readers use too. It should not be
// kept across a change of the series or point counts, since that can resize or remove the cells.
ChartValueData* ChartDataSlots::ownValueCell(int32_t series, int32_t point) {
  SeriesData* record = nullptr;
  if (series == kSummarySeriesIndex)
    record = &m_data.editOwn().Summary;
  else if (series >= 0 && series < m_data.own().SeriesCount && m_data.own().Series.contains(series))
    record = &m_data.editOwn().Series.editKeepingId(series);
  if (!record || point < 0 || point >= m_data.own().PointCount) return nullptr;
  // The cells are checked as well as the point count, because a record may hold fewer: with 5
  // points but 3 cells, point 4 gives null.
  if (static_cast<std::size_t>(point) >= record->Values.size()) return nullptr;
  return &record->Values[static_cast<std::size_t>(point)];
}

bool ChartDataSlots::getValueAt(int32_t series, int32_t point, core::GenericValue& out) {
  ChartValueData* cell = ownValueCell(series, point);
  if (!cell) return false;
  out.assign(cell->getValue());
  return true;
}

bool ChartDataSlots::getValueDetails(int32_t series, int32_t point, core::GenericValue& out) {
  ChartValueData* cell = ownValueCell(series, point);
  if (!cell) return false;
  out.assign(cell->getDetails());
  return true;
}

bool ChartDataSlots::getValueToolTipText(int32_t series, int32_t point, tql::WString& out) {
  ChartValueData* cell = ownValueCell(series, point);
  if (!cell) return false;
  out = cell->getToolTipText();
  return true;
}

// Only the cell changes: unlike setValue, this neither clears the demo values nor recalculates or
// marks the chart changed, and the same holds for the two tooltip writers below.
bool ChartDataSlots::storeValue(int32_t series, int32_t point, const core::Value& value) {
  ChartValueData* cell = ownValueCell(series, point);
  if (!cell) return false;
  cell->setValue(value);
  return true;
}

bool ChartDataSlots::storeValueToolTipText(int32_t series, int32_t point,
                                           const tql::WString& text) {
  ChartValueData* cell = ownValueCell(series, point);
  if (!cell) return false;
  cell->setToolTipText(text);
  return true;
}

bool ChartDataSlots::storeValueToolTip(int32_t series, int32_t point,
                                       const core::FormattedString& toolTip) {
  ChartValueData* cell = ownValueCell(series, point);
  if (!cell) return false;
  cell->setToolTip(toolTip);
  return true;
}

bool ChartDataSlots::getSummaryValueAt(int32_t point, core::GenericValue& value,
                                       core::GenericValue& details, tql::WString& toolTip) {
  // The limit is the number of cells the summary holds, not the point count. On false, none of the
  // three outputs is touched.
  if (point < 0 || static_cast<std::size_t>(point) >= m_data.inUse().Summary.Values.size())
    return false;
  const ChartValueData& cell = m_data.inUse().Summary.Values[static_cast<std::size_t>(point)];
  value.assign(cell.getValue());
  details.assign(cell.getDetails());
  toolTip = cell.getToolTipText();
  return true;
}

void ChartDataSlots::getSeriesDataAt(int32_t series, SeriesData& out) {
  if (series == kSummarySeriesIndex)
    out = m_data.own().Summary;
  else if (m_data.own().Series.contains(series))
    out = m_data.own().Series[series];
}

void ChartDataSlots::getPointDataAt(int32_t point, PointData& out) {
  if (m_data.own().Points.contains(point)) out = m_data.own().Points[point];
}

bool ChartDataSlots::getOwnSeriesIdAt(int32_t series, int64_t& id) const {
  if (series == kSummarySeriesIndex)
    id = m_data.own().Summary.Id;
  else if (m_data.own().Series.contains(series))
    id = m_data.own().Series[series].Id;
  else
    return false;
  return true;
}

bool ChartDataSlots::getOwnPointIdAt(int32_t point, int64_t& id) const {
  if (!m_data.own().Points.contains(point)) return false;
  id = m_data.own().Points[point].Id;
  return true;
}

SeriesData* ChartDataSlots::findSeriesData(int64_t seriesId) {
  int32_t index = 0;
  // The series are searched before the summary. The search runs on the read side, and the editable
  // record is requested only once there is a match.
  if (m_data.own().Series.findIndex(seriesId, index)) return &m_data.editOwn().Series.edit(index);
  return m_data.own().Summary.Id == seriesId ? &m_data.editOwn().Summary : nullptr;
}

PointData* ChartDataSlots::findPointData(int64_t pointId) {
  int32_t index = 0;
  return m_data.own().Points.findIndex(pointId, index) ? &m_data.editOwn().Points.edit(index)
                                                       : nullptr;
}

bool ChartDataSlots::findSeriesIndexById(int64_t seriesId, int32_t& index) {
  int32_t found = 0;
  // A record at or beyond the series count does not qualify, even if its identifier matches. The
  // index is written only on success, so a caller's value survives a failed search.
  if (m_data.inUse().Series.findIndex(seriesId, found) && found < m_data.inUse().SeriesCount) {
    index = found;
    return true;
  }
  if (m_data.inUse().Summary.Id == seriesId) {
    index = kSummarySeriesIndex;
    return true;
  }
  return false;
}

bool ChartDataSlots::findPointIndexById(int64_t pointId, int32_t& index) {
  int32_t found = 0;
  if (!m_data.inUse().Points.findIndex(pointId, found) || found >= m_data.inUse().PointCount)
    return false;
  index = found;
  return true;
}

bool ChartDataSlots::getValueToolTip(int32_t series, int32_t point, core::FormattedString& out) {
  const SeriesData* record = getRenderSeries(series);
  if (!record || point < 0 || static_cast<std::size_t>(point) >= record->Values.size())
    return false;
  out = record->Values[static_cast<std::size_t>(point)].getToolTip();
  return true;
}

int64_t ChartDataSlots::getSeriesIdAt(int32_t series) {
  if (series == kSummarySeriesIndex) return m_data.inUse().Summary.Id;
  if (series < 0) throw std::out_of_range("series index out of range");
  if (series >= m_data.inUse().SeriesCount || !m_data.inUse().Series.contains(series)) return -1;
  return m_data.inUse().Series[series].Id;
}

int64_t ChartDataSlots::getPointIdAt(int32_t point) {
  // Points have no summary entry, so -1 raises here, while getSeriesIdAt answers it with the
  // summary's identifier.
  if (point < 0) throw std::out_of_range("point index out of range");
  if (point >= m_data.inUse().PointCount || !m_data.inUse().Points.contains(point)) return -1;
  return m_data.inUse().Points[point].Id;
}

ChartValueData* ChartDataSlots::findValueCellByIds(int64_t seriesId, int64_t pointId) {
  int32_t series = 0;
  int32_t point = 0;
  // Both identifiers are resolved in the data set in use, but getValueData takes the resulting
  // positions in the own data. The result is therefore also null when the own data has no cell at
  // that position.
  if (!findSeriesIndexById(seriesId, series) || !findPointIndexById(pointId, point)) return nullptr;
  return getValueData(series, point);
}

// The point comes before the series here, the reverse of the order in storeValue and ownValueCell,
// and both are integers, so the compiler will not catch a swap.
void ChartDataSlots::setValue(int32_t point, int32_t series, const core::Value& value,
                              const core::Value& details, const tql::WString& toolTip,
                              bool toolTipFormatted, SetOptions options, bool skipRecalculation) {
  // The summary's index, which ownValueCell would accept, is turned away here, so scripts cannot
  // write summary cells this way.
  if (series < 0 || series >= m_data.own().SeriesCount || point < 0 ||
      point >= m_data.own().PointCount)
    return;
  ChartValueData* cell = ownValueCell(series, point);
  if (!cell) return;
  // Clearing must come before the store, or it would wipe the new value, and after the index
  // checks, so that a refused call keeps the demo values. With 4 series of 4 points, a first write
  // of 7 leaves one cell at 7 and the other 15 at 0; later writes leave the other cells alone.
  if (m_ValuesPristine) {
    clearAllValues(options);
    m_ValuesPristine = false;
  }
  cell->setValue(value);
  cell->setDetails(details);
  if (toolTipFormatted)
    cell->setToolTipFormattedText(toolTip);
  else
    cell->setToolTipText(toolTip);
  if (!skipRecalculation) recalculateChart();
  if (options.invalid) *options.invalid = *getBounds();
  // A repaint without a recalculation would show the old layout, so skipping one skips both. The
  // change mark below is set in either case.
  if (options.notify && !skipRecalculation) notifyChangedOp(options.invalid, true);
  markChanged();
}

void ChartDataSlots::setValueNotify(int32_t point, int32_t series, const core::Value& value,
                                    const core::Value& details, const tql::WString& toolTip,
                                    bool toolTipFormatted) {
  setValue(point, series, value, details, toolTip, toolTipFormatted, notifyingIntoScratch(), false);
}

void ChartDataSlots::setValueQuiet(int32_t point, int32_t series, const core::Value& value,
                                   const core::Value& details, const tql::WString& toolTip,
                                   bool toolTipFormatted) {
  // The rectangle is filled by setValue and then dropped. A quiet call still clears the demo
  // values if it is the first write.
  core::Rect invalid;
  setValue(point, series, value, details, toolTip, toolTipFormatted,
           SetOptions::silent().reportingInto(&invalid), true);
}

// Leaves m_ValuesPristine as it is, so a caller that retires the demo values has to reset the flag
// itself, as setValue does. Recalculation is left to the caller too.
void ChartDataSlots::clearAllValues(SetOptions options) {
  // Every cell changes: a copy of the chart needs all of them.
  markAllDataChanged();
  // A zero cell's value, copied: the cells are as storing the zero would leave them.
  ChartValueData zero;
  zero.setValue(core::Value(core::Numeric(0)));
  // The loop runs over the stored list rather than up to SeriesCount, so every record in the list
  // is covered whatever the count says.
  for (int32_t i = 0; i < m_data.own().Series.size(); ++i) {
    for (ChartValueData& cell : m_data.editOwn().Series.edit(i).Values) cell.setValueOf(zero);
  }
  if (options.invalid) *options.invalid = *getBounds();
}

}  // namespace chart
