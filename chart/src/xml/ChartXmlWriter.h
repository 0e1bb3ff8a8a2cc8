#pragma once
// The writer of the chart's XML type "Chart": the full form, its identifier counters, its series,
// points and value cells and every chart-level setting as a numbered property (0 to 168), or the
// compact form (161, 160) where it is allowed.
#include <cstdint>

#include "platform/core/Value.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

struct ChartXmlParts;

/// What a write of a chart carries.
struct ChartXmlSwitches {
  /// Every chart-level setting.
  bool settings = true;
  /// The series, points and value cells.
  bool data = true;
  /// The chart's binary form may stand for everything (when data is on and the target reads it).
  bool compactAllowed = false;
};

/// Writes chart into out (the writer of the open "Chart" element): nothing when neither settings
/// nor data is on; the compact form when it is allowed; otherwise the full form, properties in
/// the order and under the version gates the target reads. value is the chart's own value, named
/// by the write type error. Errors of the host's writer propagate as xmob::XMOBException.
void writeChartXmlContent(XmlObjectWriter& out, const ChartXmlParts& chart,
                          const core::Value& value, ChartXmlSwitches switches);

/// The "Chart" element of binding for chart, whose value is value: a chart bound to a data host is
/// detached from it first; a chart that keeps to the XML form leaves its data out where the
/// context's transfer says the reader gets them another way.
void writeChartXmlElement(const ChartXmlParts& chart, xmob::IXmobTypeBinding* binding,
                          xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                          xmob::IXmobWriteContext* context, const core::Value& value);

}  // namespace chart
