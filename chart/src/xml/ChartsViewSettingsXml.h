#pragma once
// The XML form of "ChartsViewSettings" (namespace "/8.2/data/chart"): property 0, the Animation
// item. It has the shapes of XmlWriteFunction and XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// A value that is no view settings value raises the write type error (code 6); an Animation
/// outside the enumeration cannot be written either (code 6).
void writeChartsViewSettingsXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                const core::Value& value);
/// A new value (Animation Use) takes the item of every Animation element, the last one winning.
/// A value that is no item of "ChartAnimation" raises the read type error (code 6); any other
/// element, the read error (code 11).
void readChartsViewSettingsXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                               xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                               core::GenericValue& result);

}  // namespace chart
