#pragma once
// The "ChartChanges" delta (namespace "/8.2/data/chart"): what one copy of a chart hands another
// copy from its change log. The whole chart travels in its full form, or in its compact form when
// all its data go with it; the incremental part carries the collection changes, the changed series, points and value cells and the identifier
// counters.
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

class XmlObjectReader;
struct ChartXmlParts;

/// Writes chart's recorded changes under property (or as the root element "ChartChanges" when
/// property is null). Chart-level settings travel only with the whole chart, in its full form; when
/// all data changed the whole chart goes alone, in its compact form where the chart does not keep
/// to the XML form and the target reads it (from 8.3.14.1070). Errors of the host's writer
/// propagate as xmob::XMOBException.
void writeChartChangesXml(const ChartXmlParts& chart, xmob::IXmobSerializer* serializer,
                          xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                          xmob::IXmobProperty* property);

/// Reads the delta element the reader stands on and applies it to chart. Everything is applied to
/// a copy of the chart first, which chart then takes over, so that a delta that fails leaves chart
/// as it was. A structural fault, a value of the wrong kind, an identifier counter that would go
/// backwards, or a change that names an item the chart does not have (an added item it has
/// already) raise the read error (code 11) or the read type error (code 6); a parser error
/// arrives as the code-11 error that carries it. What the chart refuses (a damaged binary form,
/// text that is no Base64, a count beyond its limits) raises the chart's core::Exception.
void readChartChangesXml(const ChartXmlParts& chart, xmob::IXmobSerializer* serializer,
                         xmob::IXmobReader* reader, xmob::IXmobReadContext* context);
/// The second half of readChartChangesXml, run by copy (a new chart): copy takes chart's binary
/// form, applies the delta in stands on, and chart takes copy's result over.
void readChartChangesOnto(XmlObjectReader& in, const ChartXmlParts& chart,
                          const ChartXmlParts& copy);

}  // namespace chart
