#pragma once
// The XML form of a Gantt chart ("GanttChart", namespace "/8.2/data/chart"): its chart engine
// object and its scale and whole-interval settings. They have the shapes of XmlWriteFunction and
// XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value that is no Gantt chart raises the write type error (code 6). The parts of the chart
/// that have no XML form yet (stores, values, intervals, links, data columns, time scale and the
/// display settings) are not written.
void writeGanttChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context, const core::Value& value);

/// A new Gantt chart; missing properties keep its defaults. A property number that this form does
/// not read raises the read error (code 11), a value of the wrong kind the type error (code 6); on
/// any error result is left as it was.
void readGanttChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context, core::GenericValue& result);

}  // namespace chart
