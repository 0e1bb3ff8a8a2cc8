#pragma once
// The XML form of a Gantt chart's time scale ("TimeScale", namespace "/8.2/data/chart"), with its
// levels ("TimeScaleLevel"), each level's labels ("TimeScaleLabels") and the labels themselves
// ("TimeScaleLabel"), written as records inside the scale. They have the shapes of
// XmlWriteFunction and XmlReadFunction.
#include "platform/core/Value.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// Location, every level (its labels in date order, then their largest gap), Transparent, the
/// colours and the current level index. A label's Details are written, with their type, only
/// when not empty. A value that is no time scale raises the write type error (code 6).
void writeTimeScaleXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                       const core::Value& value);

/// A new time scale with exactly the levels read (none when the element holds none); the current
/// level index is held to them. A value of the wrong kind, or a label's
/// text, Details or colour before its date, raises the read type error (code 6); an unknown
/// property number the read error (code 11); another platform error is wrapped as the read
/// error. Nothing is handed out then.
void readTimeScaleXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                      xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                      core::GenericValue& result);

}  // namespace chart
