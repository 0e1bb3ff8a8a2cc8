#pragma once
// The XML form of a Gantt chart's point and series stores: "ChartPoints" of "PointDimensionValue"
// entries and "GanttChartPointValueContent" colour records, and "ChartSeries" of
// "SeriesDimensionValue" entries and "GanttChartSeriesValueContent" records.
#include <cstdint>

#include "platform/com/ComPtr.h"

namespace chart {

struct IChartItemStore;
class XmlObjectReader;
class XmlObjectWriter;

/// Which of the chart's two stores.
enum class GanttStoreKind { Points, Series };

/// Writes store as the element of property number of out's type: the sample flag, every item in
/// ascending id order (root included), the colour records, the auto-text and collapsed-substitute
/// flags. The store's colour table is compacted first (in order of first use by ascending item
/// id), so the entries carry indexes into the records written; the colours shown stay the same.
void writeGanttStoreXml(XmlObjectWriter& out, int32_t number, GanttStoreKind kind,
                        IChartItemStore* store);

/// A new store read from the current element. Entries that do not form one tree under the root,
/// or a colour index that names no record read, raise the read error (code 11); a value of the
/// wrong kind the read type error (code 6). No store is handed out then.
com::ComPtr<IChartItemStore> readGanttStoreXml(XmlObjectReader& in, GanttStoreKind kind);

}  // namespace chart
