#pragma once
// The XML forms of the Gantt chart's id values, "GanttChartValueID" and "GanttChartIntervalID"
// (namespace "/8.2/data/chart"): the id as an unsigned 64-bit number. They have the shapes of
// XmlWriteFunction and XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value that is no id of the kind raises the write type error (code 6).
void writeGanttChartValueIdXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                               xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                               const core::Value& value);
void writeGanttChartIntervalIdXml(xmob::IXmobTypeBinding* binding,
                                  xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                  xmob::IXmobWriteContext* context, const core::Value& value);

/// A new id of the kind (0 when the element holds none; a repeated id keeps the last). Another
/// property number raises the read error (code 11), an id that is no number the read type error
/// (code 6).
void readGanttChartValueIdXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                              xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                              core::GenericValue& result);
void readGanttChartIntervalIdXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                                 core::GenericValue& result);

}  // namespace chart
