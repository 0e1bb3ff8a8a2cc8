#pragma once
// The XML forms of the selections that travel between a client copy and a server copy of a
// chart (namespace "/8.2/data/chart"): "ChartSelectedObjects", the selected points, series and
// value cells of a general chart by id, and "GanttChartValuesSelectionParams" /
// "GanttChartIntervalsSelectionParams", the ids and the anchor of a Gantt chart's selection.
// Each is written as the element of a property of the caller's type and read from the element
// the reader stands on; the chart service offers them to the other subsystems.
#include "engine/ChartSelectedObjects.h"
#include "interactive/GanttSelectionParams.h"
#include "platform/com/ComPtr.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// Writes selection as the element of property: the point ids (property 0), the series ids
/// (property 1), each ascending, then the value cells ascending by series and point id, each as
/// its packed key (property 2) when the key gives the cell back, else as a "ChartSelectedValue"
/// record of both ids (property 3), so that point ids of 65536 and above and series ids beyond
/// 48 bits stay intact. A null or empty set writes nothing, not even the element.
void writeChartSelectedObjectsXml(xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                  xmob::IXmobWriteContext* context, xmob::IXmobProperty* property,
                                  ChartSelectedObjects* selection);
/// A new set made through the process from the element the reader stands on (the reader moves
/// past it). A value that holds no number is dropped; an element of another number raises the
/// read error (code 11), and then no set is returned.
com::ComPtr<ChartSelectedObjects> readChartSelectedObjectsXml(xmob::IXmobSerializer* serializer,
                                                              xmob::IXmobReader* reader,
                                                              xmob::IXmobReadContext* context);

/// The two Gantt forms differ only in their type name.
enum class GanttSelectionKind { Values, Intervals };

/// Writes params as the element of property: its ids ascending (property 0), then its anchor
/// (property 1). Nothing when it has no ids, whatever its anchor.
void writeGanttSelectionXml(xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                            xmob::IXmobWriteContext* context, xmob::IXmobProperty* property,
                            GanttSelectionKind kind, const GanttSelectionParams& params);
/// Adds the ids of the element the reader stands on to params (which is not cleared first) and
/// takes its anchor (which is not added to the ids); a value that is no whole number from 0 to
/// 2^64 - 1 is dropped. An element of another number raises the read error (code 11) and leaves
/// params as it was.
void readGanttSelectionXml(xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                           xmob::IXmobReadContext* context, GanttSelectionParams& params);

}  // namespace chart
