/*
 * Packs a chart's binary stream and source key into two text properties and unpacks them again.
 * Reading has two stages: the properties are first collected in a CompactChartForm, and only
 * applyCompactChartForm touches the chart. Both directions must use the same stream mode, which
 * the two stream helpers see to.
 */
#include "xml/CompactChartXml.h"

#include "engine/BinarySerializable.h"
#include "engine/IChart.h"
#include "platform/core/Coding.h"
#include "platform/core/Exception.h"
#include "platform/core/PersistenceStorage.h"
#include "xml/XmlVersions.h"

namespace chart {

namespace {

constexpr int32_t kSourceKey = 160;
constexpr int32_t kBinaryForm = 161;
// The component's value form of the binary stream.
constexpr int32_t kStreamMode = 1;

}  // namespace

std::vector<uint8_t> chartStreamBytes(BinarySerializable& chart) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  chart.toStream(storage.get(), kStreamMode);
  return storage->takeBytes();
}

void readChartStreamBytes(BinarySerializable& chart, std::vector<uint8_t> bytes) {
  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(std::move(bytes));
  chart.fromStream(storage.get(), kStreamMode);
}

bool targetReadsCompactChart(const core::Version& version) {
  return version >= kXmlCompactChartVersion;
}

void writeCompactChartXml(XmlObjectWriter& out, BinarySerializable& streamForm,
                          const tql::String& key) {
  out.writeString(kBinaryForm, core::encode_base64(chartStreamBytes(streamForm)));
  if (!key.empty()) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(key.data());
    // The key goes out byte by byte, two digits each: the key "A1" has the bytes 0x41 and 0x31 and
    // becomes 4131.
    out.writeString(kSourceKey, core::encode_hex(std::span<const uint8_t>(bytes, key.size())));
  }
}

bool readCompactChartProperty(XmlObjectReader& in, int32_t number, CompactChartForm& form) {
  switch (number) {
    case kBinaryForm:
      // Text that is no Base64 raises the decoder's own error, which names the fault and where.
      form.stream = core::decode_base64(in.readString(XmlFault::TypeError).view());
      form.hasStream = true;
      return true;
    case kSourceKey: {
      // Text that is no hexadecimal leaves the key as it is.
      const tql::WString text = in.readString(XmlFault::TypeError);
      try {
        form.sourceKey = core::decode_hex(text.view());
        form.hasSourceKey = true;
      } catch (const core::Exception&) {
        // This also drops a key that an earlier element of the same number had supplied.
        form.hasSourceKey = false;
      }
      return true;
    }
  }
  return false;
}

void applyCompactChartForm(BinarySerializable& streamForm, IChart& chart,
                           const CompactChartForm& form) {
  // The stream goes first, so the key set afterwards stands whatever order the elements had. When
  // the stream fails, the exception leaves before the key is touched.
  if (form.hasStream) readChartStreamBytes(streamForm, form.stream);
  if (form.hasSourceKey)
    chart.setChartSourceKey(
        tql::String(reinterpret_cast<const char*>(form.sourceKey.data()), form.sourceKey.size()));
}

}  // namespace chart
