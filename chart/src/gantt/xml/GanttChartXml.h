#pragma once
// The XML form of a Gantt chart ("GanttChart", namespace "/8.2/data/chart"): its chart engine
// object, its time scale and its settings. They have the shapes of XmlWriteFunction and
// XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value that is no Gantt chart raises the write type error (code 6). Written are the chart
/// engine, the own (never the sample) stores, intervals and values, the time scale, the
/// background intervals, the links and the settings; the stores' and background intervals'
/// colour tables are compacted on the way, without changing the colours shown. The data columns,
/// the values' data cells and the ShowInGanttChart settings are written for targets from
/// 8.3.21.576 on, the text placement and interval text
/// representation (as stored, Auto staying Auto) from 8.3.22.202 on.
void writeGanttChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                        const core::Value& value);

/// A new Gantt chart built from the element; missing properties keep its defaults, later parts
/// replace earlier ones. A property number that this form does not read raises the read error
/// (code 11), a value of the wrong kind the type error (code 6); on any error the new chart is
/// dropped and result is left as it was.
void readGanttChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                       core::GenericValue& result);

}  // namespace chart
