#pragma once
// The XML form of a Gantt chart's data: its values ("ChartValue", with their data cells
// "GanttChartDTValueData"), its intervals ("ChartInterval") and its data columns
// ("GanttChartDTDataColumn"). Each is one element of a repeated property of "GanttChart".
#include <cstdint>

#include "platform/core/Date.h"
#include "platform/core/Numeric.h"

namespace chart {

class GanttChart;
struct IGanttChart;
class XmlObjectReader;
class XmlObjectWriter;

/// A number as a 64-bit id: negative numbers as their two's complement bits, so every id written
/// comes back, the largest one included.
uint64_t unsigned64Of(const core::Numeric& number);
/// A 64-bit id written as an unsigned number.
void writeGanttId(XmlObjectWriter& out, int32_t number, uint64_t id);
/// A date; anything else raises the read type error (code 6).
core::Date readGanttDate(XmlObjectReader& in);

/// Every own value of chart (ascending id) as one element of property number; the data cells
/// and the flag only for targets from 8.3.21.576 on, cells holding their column's default left out.
void writeGanttValuesXml(XmlObjectWriter& out, int32_t number, IGanttChart& chart);
/// One "ChartValue" element into chart: property 0 names (and makes) the value the others fill;
/// what comes before it is checked and dropped. A cell before its column id, or one the value
/// refuses (no such column), raises the read error (code 11).
void readGanttValueXml(XmlObjectReader& in, GanttChart& chart);

/// Every own interval (ascending value id) as one element of property number.
void writeGanttIntervalsXml(XmlObjectWriter& out, int32_t number, IGanttChart& chart);
/// One "ChartInterval" element into chart: each property 0 adds an interval to that value, which
/// the properties after it fill; the last one keeps its id, the chart's interval-id counter moving
/// past it, or (id 0) gets a new one.
void readGanttIntervalXml(XmlObjectReader& in, GanttChart& chart);

/// Every data column of chart, in order, as one element of property number.
void writeGanttDataColumnsXml(XmlObjectWriter& out, int32_t number, IGanttChart& chart);
/// One "GanttChartDTDataColumn" element: each property 4 (the value type) appends the column that
/// properties 0 to 3 before it describe; one of them missing, or a column the collection refuses
/// (an id or a name taken), raises the read error (code 11).
void readGanttDataColumnXml(XmlObjectReader& in, IGanttChart& chart);

}  // namespace chart
