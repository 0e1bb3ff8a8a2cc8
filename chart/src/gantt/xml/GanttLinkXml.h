#pragma once
// The XML form of a Gantt chart's links ("GanttChartLink") and background intervals
// ("GanttChartBackgroundIntervals" holding a "Collect" of "CollectItem" entries and the colours).
#include <cstdint>

namespace chart {

class GanttChart;
struct IGanttChart;
class XmlObjectReader;
class XmlObjectWriter;

/// Every link of chart once (from its entry under its Begin id) as one element of property number.
void writeGanttLinksXml(XmlObjectWriter& out, int32_t number, IGanttChart& chart);
/// One "GanttChartLink" element: the link is made once its Begin and End are read and the next
/// property starts; its type replaces it by an equal link of that type, and a repeated Begin or
/// End (BeginId, EndId) that differs moves it to that interval, so that the link stays filed
/// under the ids it has. A property after Begin and End with no link, or of the wrong kind,
/// raises the read type error (code 6).
void readGanttLinkXml(XmlObjectReader& in, GanttChart& chart);

/// The background intervals of chart as the element of property number. Their colour indexes
/// and table are compacted first (in order of first use); the colours shown stay the same.
void writeGanttBackgroundIntervalsXml(XmlObjectWriter& out, int32_t number, IGanttChart& chart);
/// Reads the element into a new collection and, only when all of it was read, makes the chart's
/// collection a copy of it (intervals, colours and the two statistics as read). An End or colour
/// index before its Begin, or a value of the wrong kind, raises the read type error (code 6).
void readGanttBackgroundIntervalsXml(XmlObjectReader& in, GanttChart& chart);

}  // namespace chart
