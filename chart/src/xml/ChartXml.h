#pragma once
// The binding functions of the chart's XML type "Chart" (namespace "/8.2/data/chart"). A chart is
// written in its compact form, which targets from 8.3.14.1070 on read; the full form of
// properties is not written, so an older target (or a chart that keeps to the XML form) gets the
// "not implemented" error (code 10) and nothing is written. They have the shapes of
// XmlWriteFunction and XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value that is no chart raises the write type error (code 6).
void writeChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                   xmob::IXmobWriteContext* context, const core::Value& value);
/// A new chart read from the compact form; a property of the full form, damaged Base64 or a
/// damaged binary form raises the read error (code 11) and no chart is made.
void readChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                  xmob::IXmobReadContext* context, core::GenericValue& result);

}  // namespace chart
