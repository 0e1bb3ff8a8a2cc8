#pragma once
// The platform's list stream: a typed, self-delimiting binary encoding of nested lists.
//
// Encoding (fixed; stored files depend on it). Every item is one tag byte followed by its payload;
// all multi-byte numbers are little-endian.
//   0x01 bool      1 byte, 0 or 1
//   0x02 int32     4 bytes
//   0x03 uint32    4 bytes
//   0x04 int64     8 bytes
//   0x05 uint64    8 bytes
//   0x06 double    8 bytes, IEEE 754 binary64
//   0x07 Numeric   int32 scale, 1 byte sign (0 or 1), uint32 n, n bytes of the magnitude
//                  (little-endian); value = (-1)^sign * magnitude / 10^scale
//   0x08 WString   uint32 n, n UTF-16 code units (2 bytes each)
//   0x09 String    uint32 n, n bytes
//   0x0A GUID      Data1 (4), Data2 (2), Data3 (2), Data4 (8 bytes as they stand)
//   0x0B Date      uint64 ticks of 1/10000 s (0 = the empty date)
//   0x0C begin of list (no payload)
//   0x0D end of list (no payload)
//   0x0E bytes     uint32 n, n bytes
// Reading an item of another type, reading past the end, a length larger than what is left, an
// unknown tag, a bool or sign byte other than 0 or 1, a Numeric or Date outside its range, or lists
// nested deeper than kMaxListDepth throw core::Exception. A failed read consumes nothing (position and depth stay where they were), but an
// object that was being read is half filled: read into a copy and swap (readStaged below).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/Guid.h"
#include "platform/core/Exception.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace core {

class Numeric;
class Date;

enum class ListItemType : uint8_t {
  Bool = 0x01,
  Int32 = 0x02,
  UInt32 = 0x03,
  Int64 = 0x04,
  UInt64 = 0x05,
  Double = 0x06,
  Numeric = 0x07,
  WString = 0x08,
  String = 0x09,
  Guid = 0x0A,
  Date = 0x0B,
  BeginList = 0x0C,
  EndList = 0x0D,
  Bytes = 0x0E,
};

constexpr int kMaxListDepth = 256;
/// The payload of a Numeric item before its magnitude: int32 scale, sign byte, uint32 length.
constexpr std::size_t kNumericHeadSize = 4 + 1 + 4;

/// Writes items into a growing byte buffer.
class PLATFORM_API ListOutStream {
 public:
  ListOutStream();
  ~ListOutStream();
  ListOutStream(const ListOutStream&);
  ListOutStream(ListOutStream&&) noexcept;
  ListOutStream& operator=(const ListOutStream&);
  ListOutStream& operator=(ListOutStream&&) noexcept;

  void put(bool value);
  void put(int32_t value);
  void put(uint32_t value);
  void put(int64_t value);
  void put(uint64_t value);
  void put(double value);
  void put(const Numeric& value);
  void put(const tql::WString& value);
  void put(std::u16string_view value);
  void put(const tql::String& value);
  void put(std::string_view value);
  void put(const GUID& value);
  void put(const Date& value);
  /// Throws core::Exception when size exceeds what a uint32 length holds.
  void putBytes(const void* data, std::size_t size);
  // Pointers would silently become bool; say which string kind is meant.
  void put(const char16_t* value) = delete;
  void put(const char* value) = delete;

  void putBeginOfList();
  /// Closes the innermost open list; throws when none is open.
  void putEndOfList();
  /// Number of lists begun and not yet ended.
  int depth() const { return m_depth; }

  const std::vector<uint8_t>& bytes() const { return m_bytes; }
  /// Makes room for bytes more bytes at once, so that a writer that knows roughly how much it
  /// will write spares the buffer its copies as it grows. The room at least doubles when it
  /// grows, so that writers reserving one after another in one stream copy it no more often
  /// than growth item by item would.
  void reserve(std::size_t bytes);
  /// Moves the written bytes out and leaves the stream empty.
  std::vector<uint8_t> takeBytes();

 private:
  /// Appends the tag and room for payloadSize bytes; returns where the payload goes.
  uint8_t* appendItem(ListItemType tag, std::size_t payloadSize);
  void putCounted(ListItemType tag, const void* data, std::size_t count, std::size_t unitSize);

  std::vector<uint8_t> m_bytes;
  int m_depth = 0;
};

/// Reads items from a byte range. The reader owns a copy of the bytes.
class PLATFORM_API ListInStream {
 public:
  explicit ListInStream(std::vector<uint8_t> bytes);
  /// Copies size bytes at data; throws core::Exception for null data of non-zero size.
  ListInStream(const void* data, std::size_t size);
  ~ListInStream();
  ListInStream(const ListInStream&);
  ListInStream(ListInStream&&) noexcept;
  ListInStream& operator=(const ListInStream&);
  ListInStream& operator=(ListInStream&&) noexcept;

  void get(bool& value);
  void get(int32_t& value);
  void get(uint32_t& value);
  void get(int64_t& value);
  void get(uint64_t& value);
  void get(double& value);
  void get(Numeric& value);
  void get(tql::WString& value);
  void get(tql::String& value);
  void get(GUID& value);
  void get(Date& value);
  std::vector<uint8_t> getBytes();

  // The getters of the small items most records consist of check inline and leave anything
  // unusual (a wrong tag, a cut item, a bad byte) to the general getter, which reports it.
  bool getBool() {
    if (fits(ListItemType::Bool, 1) && m_bytes[m_pos + 1] <= 1) {
      const bool value = m_bytes[m_pos + 1] != 0;
      m_pos += 2;
      return value;
    }
    bool value = false;
    get(value);
    return value;
  }
  int32_t getInt() {
    if (fits(ListItemType::Int32, 4)) {
      const auto value = static_cast<int32_t>(load32(m_pos + 1));
      m_pos += 5;
      return value;
    }
    int32_t value = 0;
    get(value);
    return value;
  }
  uint32_t getUInt() {
    if (fits(ListItemType::UInt32, 4)) {
      const uint32_t value = load32(m_pos + 1);
      m_pos += 5;
      return value;
    }
    uint32_t value = 0;
    get(value);
    return value;
  }
  int64_t getInt64();
  uint64_t getUInt64();
  double getDouble();
  tql::WString getWString();
  tql::String getString();
  GUID getGUID();
  Numeric getNumeric() {
    // A magnitude of one limb at most: nearly every stored number.
    if (fits(ListItemType::Numeric, kNumericHeadSize)) {
      const std::size_t head = m_pos + 1;
      const uint8_t sign = m_bytes[head + 4];
      const uint32_t size = load32(head + 5);
      if (sign <= 1 && size <= 8 && size <= m_bytes.size() - head - kNumericHeadSize) {
        const uint8_t* magnitude = m_bytes.data() + head + kNumericHeadSize;
        uint64_t limb = 0;
        for (uint32_t i = size; i > 0; --i) limb = (limb << 8) | magnitude[i - 1];
        Numeric value = Numeric::fromLimb(sign != 0, limb, static_cast<int32_t>(load32(head)));
        m_pos = head + kNumericHeadSize + size;
        return value;
      }
    }
    Numeric value;
    get(value);
    return value;
  }
  Date getDate();

  /// Throws when the next item is not a begin of list or when kMaxListDepth lists are open.
  void getBeginOfList() {
    if (fits(ListItemType::BeginList, 0) && m_depth < kMaxListDepth) {
      ++m_pos;
      ++m_depth;
      return;
    }
    beginListChecked();
  }
  /// Reads the end of the current list; throws when the next item is not an end of list.
  void getEndOfList() {
    if (fits(ListItemType::EndList, 0) && m_depth > 0) {
      ++m_pos;
      --m_depth;
      return;
    }
    endListChecked();
  }
  /// Skips every item up to (not including) the end of the current list, nested lists included, so
  /// that a reader accepts the longer lists of newer writers. Throws when no list is open or the
  /// stream ends before the end of the list.
  void skipListContent() {
    // A list read to its end, as a reader of the writer's version reads it, has nothing to skip.
    if (m_depth > 0 && fits(ListItemType::EndList, 0)) return;
    skipListContentScan();
  }
  /// When the next bytes are items, whole items as a writer gave them that close every list they
  /// open and open at most depth levels, moves past them and returns true; otherwise nothing
  /// moves. A reader takes the common form of a record at once this way, and reads any other
  /// item by item.
  bool takeIfNext(std::span<const uint8_t> items, int depth) {
    if (items.size() > remaining() || m_depth + depth > kMaxListDepth) return false;
    if (!items.empty() && std::memcmp(m_bytes.data() + m_pos, items.data(), items.size()) != 0)
      return false;
    m_pos += items.size();
    return true;
  }
  /// True when the next item ends the current list (or the stream is exhausted).
  bool atEndOfList() const;
  /// True when every byte has been read.
  bool atEnd() const { return m_pos >= m_bytes.size(); }
  /// Type of the next item; throws at the end of the stream or on an unknown tag.
  ListItemType peekType() const;
  /// True when the next item has the given type; false at the end or on an unknown tag.
  bool nextIs(ListItemType type) const;
  std::size_t position() const { return m_pos; }
  std::size_t remaining() const { return m_bytes.size() - m_pos; }
  int depth() const { return m_depth; }

 private:
  /// True when the item at the position has the tag and payloadSize bytes follow it.
  bool fits(ListItemType tag, std::size_t payloadSize) const {
    return m_pos < m_bytes.size() && m_bytes[m_pos] == static_cast<uint8_t>(tag) &&
           payloadSize < m_bytes.size() - m_pos;
  }
  /// The little-endian uint32 at offset, which the caller has checked to lie in the stream.
  uint32_t load32(std::size_t offset) const {
    const uint8_t* p = m_bytes.data() + offset;
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  }
  void beginListChecked();
  void endListChecked();
  void skipListContentScan();
  /// Checks the tag at the position and that payloadSize bytes follow it; returns the payload offset.
  std::size_t expect(ListItemType tag, std::size_t payloadSize) const;
  /// expect, then moves past the payload; returns where it starts. Only for payloads that need no
  /// further check, since the position has moved by then.
  const uint8_t* takeFixed(ListItemType tag, std::size_t payloadSize);
  /// Checks a length-prefixed item; returns the offset of its data and the number of units.
  std::size_t expectCounted(ListItemType tag, std::size_t unitSize, uint32_t& count) const;
  /// Offset just past the item at pos; throws on an unknown tag or a truncated item.
  std::size_t itemEnd(std::size_t pos) const;

  std::vector<uint8_t> m_bytes;
  std::size_t m_pos = 0;
  int m_depth = 0;
};

/// Runs read on a copy of target and moves the copy into target only when read returns, so a
/// failed read leaves target as it was. The copy starts from target, which suits versioned readers
/// that leave the fields an older stream lacks at their current values.
template <class T, class Read>
void readStaged(T& target, Read&& read) {
  T staged(target);
  std::forward<Read>(read)(staged);
  target = std::move(staged);
}

}  // namespace core
