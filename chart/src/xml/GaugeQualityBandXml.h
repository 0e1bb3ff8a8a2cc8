#pragma once
// The XML forms of a gauge quality band ("GaugeChartQualityBand") and of a chart's band collection
// ("GaugeChartQualityBands"), namespace "/8.1/data/ui". A band writes exactly five properties:
// Begin, End, BackColor, then its text and its tool tip each in the form that counts (the
// multi-language one or the plain one). They have the shapes of XmlWriteFunction and
// XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// Begin and End are written as integers for hosts before compatibility 8.3.10. A value that
/// is no band raises the write type error (code 6).
void writeGaugeChartQualityBandXml(xmob::IXmobTypeBinding* binding,
                                   xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                   xmob::IXmobWriteContext* context, const core::Value& value);
/// The two text flags, then the bands in order.
void writeGaugeChartQualityBandsXml(xmob::IXmobTypeBinding* binding,
                                    xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                    xmob::IXmobWriteContext* context, const core::Value& value);

/// A new band without owner; Begin or End that is no number is passed over (the default stays),
/// and is made an integer for hosts before compatibility 8.3.10. The text kind follows the
/// last text form read. A value of the wrong kind elsewhere, or an unknown number: the read error
/// (code 11).
void readGaugeChartQualityBandXml(xmob::IXmobTypeBinding* binding,
                                  xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                                  xmob::IXmobReadContext* context, core::GenericValue& result);
/// A new collection owning the bands read, which keep the text kinds they were read with; no
/// change event fires. A flag that is no Boolean, an item that is no band or an unknown number:
/// the read error (code 11).
void readGaugeChartQualityBandsXml(xmob::IXmobTypeBinding* binding,
                                   xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                                   xmob::IXmobReadContext* context, core::GenericValue& result);

}  // namespace chart
