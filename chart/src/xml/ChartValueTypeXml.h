#pragma once
// The XML forms of the chart's value types "ChartScale", "ChartAxis", "ChartLabelArea" and
// "ChartColorPaletteDescription" (namespace "/8.2/data/chart"). Writers compare the object with a
// new object of its class and write mainly what differs; readers start from a new object, set
// every property they meet (in any order; the last of a number wins) and leave it in result.
// They have the shapes of XmlWriteFunction and XmlReadFunction (XmobTypeBinding.h).
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value without the type's model interface raises the write type error (code 6) before
/// anything is written. A scale writes ShowInChart only for targets from 8.3.16.204 on.
void writeChartScaleXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                        xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                        const core::Value& value);
void writeChartAxisXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                       const core::Value& value);
void writeChartLabelAreaXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                            xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                            const core::Value& value);
/// The custom colours are written as one element of property 4 per colour, in order.
void writeChartColorPaletteDescriptionXml(xmob::IXmobTypeBinding* binding,
                                          xmob::IXmobSerializer* serializer,
                                          xmob::IXmobWriter* writer,
                                          xmob::IXmobWriteContext* context,
                                          const core::Value& value);

/// An unknown property number raises the read error (code 11), and so does a value of the wrong
/// kind or one the setter refuses (GridLine, ScaleLine, MinValue, MaxValue), except a label area
/// Font that is no font and a scale MaxLabelRows that is no number: the read type error (code 6).
/// A scale keeps its own title area object and copies the one read into it.
void readChartScaleXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                       core::GenericValue& result);
void readChartAxisXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                      xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                      core::GenericValue& result);
void readChartLabelAreaXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                           xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                           core::GenericValue& result);
/// The colours of the property-4 elements, in document order, become the custom colours.
void readChartColorPaletteDescriptionXml(xmob::IXmobTypeBinding* binding,
                                         xmob::IXmobSerializer* serializer,
                                         xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                                         core::GenericValue& result);

}  // namespace chart
