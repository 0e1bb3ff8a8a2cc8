#pragma once
// The stored form of a sequence of values, shared by the platform's container values: uint32
// count, then each value as GenericValue::serialize writes it.
#include <cstdint>
#include <vector>

#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/Value.h"

namespace core {

inline void saveValueSequence(IOutPersistenceStorage& storage,
                              const std::vector<const Value*>& values) {
  ListOutStream& stream = *storage.getListStream();
  stream.put(static_cast<uint32_t>(values.size()));
  for (const Value* value : values) GenericValue(*value).serialize(storage);
}

/// Reads count values; a count the stream cannot hold is damage and raises before anything is
/// allocated.
inline std::vector<Value> loadValueSequence(IInPersistenceStorage& storage) {
  ListInStream& stream = *storage.getListStream();
  const uint32_t count = stream.getUInt();
  // The smallest stored value is a list of one int: begin (1), tagged int (5), end (1).
  constexpr std::size_t kSmallestValue = 7;
  if (count > stream.remaining() / kSmallestValue)
    throwPlatformError(u"Damaged stream: more values than it holds");
  std::vector<Value> values;
  values.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    GenericValue value;
    GenericValue::deserialize(storage, value);
    values.push_back(std::move(value));
  }
  return values;
}

}  // namespace core
