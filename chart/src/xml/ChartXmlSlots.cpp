#include "xml/ChartXmlSlots.h"

#include "xml/ChartChangesXml.h"
#include "xml/ChartXmlReader.h"
#include "xml/ChartXmlWriter.h"

// The chart's XML form: the readers and writers in xml/ run on the chart it hands them.

namespace chart {

void ChartXmlSlots::writeXmlForm(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                 xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                 const core::Value& value) {
  writeChartXmlElement(xmlParts(), binding, serializer, writer, context, value);
}

void ChartXmlSlots::readXmlForm(XmlObjectReader& in) { readChartXmlElement(in, xmlParts()); }

void ChartXmlSlots::readChangesFor(XmlObjectReader& in, const ChartXmlParts& target) {
  readChartChangesOnto(in, target, xmlParts());
}

}  // namespace chart
