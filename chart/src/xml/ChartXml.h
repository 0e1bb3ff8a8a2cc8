#pragma once
// The binding functions of the chart's XML type "Chart" (namespace "/8.2/data/chart"): a chart
// value is written in the full form, every property numbered; the reader also takes the compact
// form (the binary stream as Base64 text) that the change delta writes. They have the shapes of
// XmlWriteFunction and XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value that is no chart raises the write type error (code 6); a chart bound to a data host is
/// detached from it first.
void writeChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                   xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                   const core::Value& value);
/// A new chart read from the element: a number outside 0 to 168 or a node that is no property
/// raises the read error (code 11), a value of the wrong kind the read type error (code 6);
/// damaged Base64 or a damaged binary form the read error. On any error no chart is made.
void readChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                  xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                  core::GenericValue& result);

}  // namespace chart
