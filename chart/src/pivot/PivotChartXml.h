#pragma once
// The XML form of a pivot chart ("PivotChart", namespace "/8.2/data/chart"): its chart and its
// display settings, without data source and field layout. They have the shapes of
// XmlWriteFunction and XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value that is no pivot chart raises the write type error (code 6). The value count is
/// written only with ValueCount keeping, the minimum width only with MinimumWidth keeping.
void writePivotChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                        const core::Value& value);

/// A new pivot chart without data source, marked loaded; missing properties keep its defaults and
/// the setters' limits apply. A chart property that is no chart, or a value of the wrong kind,
/// raises the read type error (code 6); an element that is no property of the type (a number
/// outside 0 to 12) raises the read error (code 11); result is then left as it was.
void readPivotChartXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                       core::GenericValue& result);

}  // namespace chart
