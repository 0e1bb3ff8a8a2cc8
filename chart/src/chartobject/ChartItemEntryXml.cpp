/*
 * Converts the properties common to chart item entries between an item and XML. The writer emits
 * them in ascending property number, while the reader handles one property per call, chosen by its
 * number, so their order in the input does not matter here. Numbers read pass through one clamp to
 * 32 bits, and the key goes back to the caller because the item itself does not hold it.
 */
#include "chartobject/ChartItemEntryXml.h"

#include <algorithm>
#include <limits>

#include "chartobject/ChartItemInterfaces.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

uint32_t unsigned32Of(const core::Numeric& number) {
  // Clamps while still 64 bits wide: -5 becomes 0 and 0x100000000 becomes 0xFFFFFFFF, where a bare
  // cast would turn the latter into 0.
  return static_cast<uint32_t>(
      std::clamp<int64_t>(number.toInt64(), 0, std::numeric_limits<uint32_t>::max()));
}

uint32_t itemCounterAfter(uint32_t nextId, uint32_t key) {
  if (key == std::numeric_limits<uint32_t>::max()) return key;
  // The counter never goes down: with nextId 5, key 9 gives 10 and key 2 leaves 5, so entries may
  // come in any key order.
  return std::max(nextId, key + 1);
}

void writeChartItemEntryXml(XmlObjectWriter& out, uint32_t key, IChartItem& item) {
  out.writeInteger(kEntryKey, key);
  out.writeInteger(kEntryId, item.getId());
  out.writeInteger(kEntryParentId, item.getParentId());
  out.writeInteger(kEntryFirstChildId, item.getFirstChildId());
  out.writeInteger(kEntryNextSiblingId, item.getNextSiblingId());
  out.writeInteger(kEntryLastChildId, item.getLastChildId());
  core::GenericValue value;
  item.getValue(value);
  if (!value.isEmpty()) out.writeValue(kEntryValue, value, xmob::kWriteAnyType);
  out.writeLocalString(kEntryText, item.getText());
  core::GenericValue details;
  item.getDetails(details);
  if (!details.isEmpty()) out.writeValue(kEntryDetails, details, xmob::kWriteAnyType);
  com::ComPtr<ChartItemColorRef> color = com::queryInterface<ChartItemColorRef>(&item);
  // An item without the colour interface writes 0, the same number as the table's first position.
  out.writeInteger(kEntryColorIndex, color ? color->getColorId() : 0);
  out.writeInteger(kEntryFlags, item.getFlags());
}

bool readChartItemEntryProperty(XmlObjectReader& in, int32_t number, IChartItem& item,
                                uint32_t& key, bool& keyed) {
  switch (number) {
    case kEntryKey:
      key = unsigned32Of(in.readNumber(XmlFault::TypeError));
      // Key 0 is valid, being the root's, so this flag rather than the key's value tells the
      // caller that a key was read.
      keyed = true;
      return true;
    case kEntryId:
      item.setId(unsigned32Of(in.readNumber(XmlFault::TypeError)));
      return true;
    case kEntryParentId:
      item.setParentId(unsigned32Of(in.readNumber(XmlFault::TypeError)));
      return true;
    case kEntryFirstChildId:
      item.setFirstChildId(unsigned32Of(in.readNumber(XmlFault::TypeError)));
      return true;
    case kEntryNextSiblingId:
      item.setNextSiblingId(unsigned32Of(in.readNumber(XmlFault::TypeError)));
      return true;
    case kEntryLastChildId:
      item.setLastChildId(unsigned32Of(in.readNumber(XmlFault::TypeError)));
      return true;
    case kEntryValue:
      item.setValue(core::GenericValue(in.readValue()));
      return true;
    case kEntryText:
      item.setText(in.readLocalString(XmlFault::TypeError));
      return true;
    case kEntryDetails:
      item.setDetails(core::GenericValue(in.readValue()));
      return true;
    case kEntryColorIndex: {
      // Read before the interface is queried, so the number is consumed even when the item cannot
      // take it.
      const uint32_t index = unsigned32Of(in.readNumber(XmlFault::TypeError));
      if (com::ComPtr<ChartItemColorRef> color = com::queryInterface<ChartItemColorRef>(&item))
        color->setColorId(index);
      return true;
    }
    case kEntryFlags:
      item.setFlags(unsigned32Of(in.readNumber(XmlFault::TypeError)));
      return true;
  }
  // Nothing has been read from the input for such a number, so the caller can still read the
  // property itself.
  return false;
}

}  // namespace chart
