#pragma once
// What the XML entries of every chart item store share: the key, the item's tree ids, Value,
// Text, Details, the colour index and the flag word (properties 0 to 10 of an entry type).
#include <cstdint>

#include "platform/core/Numeric.h"

namespace chart {

struct IChartItem;
class XmlObjectReader;
class XmlObjectWriter;

enum ChartItemEntryProperty : int32_t {
  kEntryKey = 0,
  kEntryId = 1,
  kEntryParentId = 2,
  kEntryFirstChildId = 3,
  kEntryNextSiblingId = 4,
  kEntryLastChildId = 5,
  kEntryValue = 6,
  kEntryText = 7,
  kEntryDetails = 8,
  kEntryColorIndex = 9,
  kEntryFlags = 10,
};

/// A number held to 0 .. 0xFFFFFFFF.
uint32_t unsigned32Of(const core::Numeric& number);

/// A store's next-id counter after an entry under key was read: above every key, but held at
/// 0xFFFFFFFF rather than wrapping round to 0 and handing out item 1 again.
uint32_t itemCounterAfter(uint32_t nextId, uint32_t key);

/// Properties 0 to 10 of item, which the store holds under key. Value and Details are written,
/// with their type, only when not empty.
void writeChartItemEntryXml(XmlObjectWriter& out, uint32_t key, IChartItem& item);

/// Reads property number (0 to 10) of an entry into item, the key into key (keyed is set); false
/// for another number. A value of the wrong kind raises the read type error (code 6).
bool readChartItemEntryProperty(XmlObjectReader& in, int32_t number, IChartItem& item,
                                uint32_t& key, bool& keyed);

}  // namespace chart
