#pragma once
// The compact form of the chart's XML type "Chart": the chart's binary stream as Base64 text
// (property 161) and its source key as hexadecimal text (property 160). Targets from 8.3.14.1070
// on read it; the change delta writes it when all the chart's data go.
#include <cstdint>
#include <vector>

#include "platform/tql/BasicString.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

struct BinarySerializable;
struct IChart;

/// What a compact "Chart" element held: the binary stream and the source key, not yet applied.
struct CompactChartForm {
  std::vector<uint8_t> stream;
  bool hasStream = false;
  std::vector<uint8_t> sourceKey;
  bool hasSourceKey = false;
};

/// The chart's binary stream in the component's value form.
std::vector<uint8_t> chartStreamBytes(BinarySerializable& chart);
/// Reads bytes into chart through its hardened binary reader, which leaves the chart as it was
/// when it fails (raising core::Exception).
void readChartStreamBytes(BinarySerializable& chart, std::vector<uint8_t> bytes);

/// True when a target of that version reads the compact form.
bool targetReadsCompactChart(const core::Version& version);

/// Writes the compact form of a chart into out (the writer of the open "Chart" element): 161 from
/// its stream form, then 160 when its source key is not empty.
void writeCompactChartXml(XmlObjectWriter& out, BinarySerializable& streamForm,
                          const tql::String& sourceKey);

/// Reads property number of a "Chart" element into form; false for a number the compact form does
/// not have. Text that is no string raises the read type error (code 6), text that is no Base64
/// the decoder's core::Exception; a source key that is no hexadecimal text is passed over.
/// Nothing is applied.
bool readCompactChartProperty(XmlObjectReader& in, int32_t number, CompactChartForm& form);

/// Gives a chart the form read: the stream through its stream form, the chart's hardened binary
/// reader, which leaves the chart as it was when it fails (raising core::Exception), then the
/// source key through chart (the same chart's main interface).
void applyCompactChartForm(BinarySerializable& streamForm, IChart& chart,
                           const CompactChartForm& form);

}  // namespace chart
