#include "platform/core/TypeDomainPattern.h"

#include <algorithm>

#include "platform/core/ListStream.h"
#include "platform/core/Value.h"

namespace core {

TypeDomainPattern::TypeDomainPattern(std::initializer_list<CLSID> types) {
  for (const CLSID& type : types) add(type);
}

TypeDomainPattern::TypeDomainPattern(const std::vector<CLSID>& types) {
  for (const CLSID& type : types) add(type);
}

void TypeDomainPattern::add(const CLSID& type) {
  auto it = std::lower_bound(m_types.begin(), m_types.end(), type);
  if (it != m_types.end() && *it == type) return;
  m_types.insert(it, type);
}

void TypeDomainPattern::add(const TypeDomainPattern& other) {
  for (const CLSID& type : other.m_types) add(type);
}

bool TypeDomainPattern::remove(const CLSID& type) {
  auto it = std::lower_bound(m_types.begin(), m_types.end(), type);
  if (it == m_types.end() || !(*it == type)) return false;
  m_types.erase(it);
  return true;
}

bool TypeDomainPattern::contains(const CLSID& type) const {
  return std::binary_search(m_types.begin(), m_types.end(), type);
}

bool TypeDomainPattern::accepts(const Value& value) const {
  return empty() || contains(value.type());
}

void TypeDomainPattern::serialize(ListOutStream& stream) const {
  stream.putBeginOfList();
  stream.put(static_cast<uint32_t>(m_types.size()));
  for (const CLSID& type : m_types) stream.put(type);
  stream.putEndOfList();
}

void TypeDomainPattern::deserialize(ListInStream& stream) {
  stream.getBeginOfList();
  uint32_t count = stream.getUInt();
  // A GUID item takes 17 bytes; a count beyond what is left is damage, not a reason to allocate.
  if (count > kMaxTypes || count > stream.remaining() / 17)
    throwPlatformError(u"Damaged type pattern: more types than the stream holds");
  TypeDomainPattern read;
  read.m_types.reserve(count);
  for (uint32_t i = 0; i < count; ++i) read.add(stream.getGUID());
  stream.skipListContent();
  stream.getEndOfList();
  m_types.swap(read.m_types);
}

}  // namespace core
