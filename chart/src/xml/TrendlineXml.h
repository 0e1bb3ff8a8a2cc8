#pragma once
// The XML forms of a trend line ("ChartTrendline") and of a series' trend-line collection
// ("ChartTrendlines"), namespace "/8.2/data/chart". A trend line writes what differs from a new
// one, and always its equation area and details. They have the shapes of XmlWriteFunction and
// XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value that is no trend line (no collection) raises the write type error (code 6).
void writeChartTrendlineXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                            xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                            const core::Value& value);
void writeChartTrendlinesXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                             xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                             const core::Value& value);

/// A new trend line without owner. The degree is corrected into 1..6 by the setter; enumeration
/// items are taken as read. A line that is no line value raises the read type error (code 6);
/// another value of the wrong kind or an unknown number, the read error (code 11).
void readChartTrendlineXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                           xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                           core::GenericValue& result);
/// A new collection bound to no chart (the series reader binds it); an element of another number
/// or an item that is no trend line raises the read error (code 11).
void readChartTrendlinesXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                            xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                            core::GenericValue& result);

}  // namespace chart
