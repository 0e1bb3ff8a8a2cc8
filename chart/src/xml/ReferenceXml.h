#pragma once
// The XML forms of reference lines and bands ("ChartReferenceLine", "ChartReferenceBand") and of
// their collections ("ChartReferenceLines", "ChartReferenceBands"), namespace "/8.2/data/chart".
// An item writes what differs from a new item, and always its label area; a collection writes
// its items in order as property 0. They have the shapes of XmlWriteFunction and XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value that is no line (band, collection of the kind) raises the write type error (code 6)
/// before anything is written.
void writeChartReferenceLineXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                const core::Value& value);
void writeChartReferenceBandXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                const core::Value& value);
void writeChartReferenceLinesXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                 const core::Value& value);
void writeChartReferenceBandsXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                 const core::Value& value);

/// A new item takes what the document holds, values as read (only the display area is clamped,
/// by its setter). An unknown property number raises the read error (code 11), and so does a
/// value of the wrong kind, except a line (band border) that is no line: code 6.
void readChartReferenceLineXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                               xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                               core::GenericValue& result);
void readChartReferenceBandXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                               xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                               core::GenericValue& result);
/// A new, free collection (no chart) with the items read; an element of another number or an
/// item of the other kind raises the read error (code 11).
void readChartReferenceLinesXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                                core::GenericValue& result);
void readChartReferenceBandsXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                                core::GenericValue& result);

}  // namespace chart
