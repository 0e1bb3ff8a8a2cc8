/*
 * Writes and reads a sequence of tagged items: one tag byte, then a payload whose size follows
 * from the tag or from a stored length, with begin and end tags forming nested lists. Each put
 * makes room through appendItem and fills in the payload. The getters check tag and size through
 * expect and advance m_pos only once nothing can fail any more, so a failed read stays on the
 * offending item. Both sides count open lists in m_depth, and reading text also obeys a per-thread
 * length bound.
 */
#include "platform/core/ListStream.h"

#include "platform/core/Date.h"
#include "platform/core/ListTextBound.h"
#include "platform/core/Numeric.h"
#include "platform/core/ZeroedBlock.h"
#include "platform/tql/Utf.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace core {

namespace {

constexpr uint8_t kFirstTag = static_cast<uint8_t>(ListItemType::Bool);
constexpr uint8_t kLastTag = static_cast<uint8_t>(ListItemType::Bytes);
// Scale, sign byte and length that precede the magnitude of a Numeric.
constexpr std::size_t kGuidSize = 16;
// Reserved room from which the stream's pages are advised to be large ones.
constexpr std::size_t kLargePageRoom = std::size_t{8} << 20;

// Accepts the whole span from kFirstTag to kLastTag, so an item type numbered outside it would be
// refused as unknown.
bool isKnownTag(uint8_t tag) { return tag >= kFirstTag && tag <= kLastTag; }

const char16_t* typeName(ListItemType type) {
  switch (type) {
    case ListItemType::Bool:
      return u"bool";
    case ListItemType::Int32:
      return u"int32";
    case ListItemType::UInt32:
      return u"uint32";
    case ListItemType::Int64:
      return u"int64";
    case ListItemType::UInt64:
      return u"uint64";
    case ListItemType::Double:
      return u"double";
    case ListItemType::Numeric:
      return u"Numeric";
    case ListItemType::WString:
      return u"wide string";
    case ListItemType::String:
      return u"narrow string";
    case ListItemType::Guid:
      return u"GUID";
    case ListItemType::Date:
      return u"Date";
    case ListItemType::BeginList:
      return u"begin of list";
    case ListItemType::EndList:
      return u"end of list";
    case ListItemType::Bytes:
      return u"bytes";
  }
  return u"unknown item";
}

tql::WString number(uint64_t value) { return tql::fromUtf8(std::to_string(value)); }

tql::WString hexByte(uint8_t value) {
  constexpr char16_t digits[] = u"0123456789ABCDEF";
  tql::WString text(u"0x");
  // High half first, always two digits: 47 gives 0x2F.
  text += digits[value >> 4];
  text += digits[value & 0xF];
  return text;
}

tql::WString atByte(std::size_t pos) { return u" at byte " + number(pos); }

[[noreturn]] void throwUnknownTag(uint8_t tag, std::size_t pos) {
  throwPlatformError(u"List stream: unknown item tag " + hexByte(tag) + atByte(pos));
}

[[noreturn]] void throwEndOfStream(ListItemType expected, std::size_t pos) {
  throwPlatformError(tql::WString(u"List stream: expected ") + typeName(expected) +
                     u" but the stream ends" + atByte(pos));
}

[[noreturn]] void throwCutShort(ListItemType type, std::size_t pos) {
  throwPlatformError(tql::WString(u"List stream: the ") + typeName(type) + u" item" + atByte(pos) +
                     u" is cut short");
}

[[noreturn]] void throwTooDeep() {
  throwPlatformError(u"List stream: lists are nested deeper than " + number(kMaxListDepth));
}

[[noreturn]] void throwBadByte(const char16_t* what, uint8_t value, std::size_t pos) {
  throwPlatformError(tql::WString(u"List stream: ") + what + u" holds " + hexByte(value) +
                     atByte(pos));
}

// Shifts instead of memcpy of the native form keep the encoding little-endian on every host and
// read unaligned bytes without undefined behaviour; compilers turn them into single moves.
template <class T>
T loadLE(const uint8_t* p) {
  using U = std::make_unsigned_t<T>;
  // Collected in the unsigned type so that the shifts never meet a sign bit. The bytes FE FF FF FF
  // give 0xFFFFFFFE, which as int32_t is -2.
  U value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    value = static_cast<U>(value | (static_cast<U>(p[i]) << (8 * i)));
  return static_cast<T>(value);
}

template <class T>
void storeLE(uint8_t* p, T value) {
  using U = std::make_unsigned_t<T>;
  // The conversion keeps the bit pattern, and each cast below keeps the low eight bits, so int32_t
  // -2 is written as FE FF FF FF.
  U bits = static_cast<U>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// The first three fields are numbers and go out little-endian; Data4 is a plain byte array and is
// copied in order. Together they fill 4 + 2 + 2 + 8 = 16 bytes, which is kGuidSize. loadGuid must
// mirror these offsets.
void storeGuid(uint8_t* p, const GUID& value) {
  storeLE(p, value.Data1);
  storeLE(p + 4, value.Data2);
  storeLE(p + 6, value.Data3);
  std::memcpy(p + 8, value.Data4, 8);
}

GUID loadGuid(const uint8_t* p) {
  GUID value;
  value.Data1 = loadLE<uint32_t>(p);
  value.Data2 = loadLE<uint16_t>(p + 4);
  value.Data3 = loadLE<uint16_t>(p + 6);
  std::memcpy(value.Data4, p + 8, 8);
  return value;
}

// Payload size of the items whose size the tag alone fixes.
bool fixedPayloadSize(ListItemType type, std::size_t& size) {
  switch (type) {
    case ListItemType::Bool:
      size = 1;
      return true;
    case ListItemType::Int32:
    case ListItemType::UInt32:
      size = 4;
      return true;
    case ListItemType::Int64:
    case ListItemType::UInt64:
    case ListItemType::Double:
    case ListItemType::Date:
      size = 8;
      return true;
    case ListItemType::Guid:
      size = kGuidSize;
      return true;
    case ListItemType::BeginList:
    case ListItemType::EndList:
      size = 0;
      return true;
    // Numeric, the two strings and Bytes end up here because they carry a length of their own;
    // size is then left untouched.
    default:
      return false;
  }
}

// The returning getters: get into a value-initialised T.
template <class T>
T getAs(ListInStream& stream) {
  T value{};
  stream.get(value);
  return value;
}

}  // namespace

ListOutStream::ListOutStream() = default;
ListOutStream::~ListOutStream() = default;
ListOutStream::ListOutStream(const ListOutStream&) = default;
ListOutStream::ListOutStream(ListOutStream&&) noexcept = default;
ListOutStream& ListOutStream::operator=(const ListOutStream&) = default;
ListOutStream& ListOutStream::operator=(ListOutStream&&) noexcept = default;

// Returns where the payload starts. The pointer goes into m_bytes and is valid only until the next
// append; with a payload size of 0 it is one past the end and must not be written through.
uint8_t* ListOutStream::appendItem(ListItemType tag, std::size_t payloadSize) {
  std::size_t old = m_bytes.size();
  m_bytes.resize(old + 1 + payloadSize);
  m_bytes[old] = static_cast<uint8_t>(tag);
  return m_bytes.data() + old + 1;
}

void ListOutStream::putCounted(ListItemType tag, const void* data, std::size_t count,
                               std::size_t unitSize) {
  // The length field has 32 bits, and it counts units, not bytes.
  if (count > std::numeric_limits<uint32_t>::max())
    throwPlatformError(tql::WString(u"List stream: the ") + typeName(tag) +
                       u" is too long to write");
  // An empty item may come with a null pointer, as a default string view does.
  if (count && !data) throwPlatformError(u"List stream: no data for a non-empty item");
  // Three UTF-16 units take 4 + 3 * 2 = 10 payload bytes, while the length field says 3.
  uint8_t* p = appendItem(tag, 4 + count * unitSize);
  storeLE(p, static_cast<uint32_t>(count));
  p += 4;
  if (unitSize == 1 || std::endian::native == std::endian::little) {
    // memcpy must not be given a null pointer even for zero bytes, hence the test.
    if (count) std::memcpy(p, data, count * unitSize);
  } else {
    // Only wide text gets here, being the one item whose units are larger than a byte. On a
    // big-endian host each unit has to be stored low byte first.
    const char16_t* units = static_cast<const char16_t*>(data);
    for (std::size_t i = 0; i < count; ++i) storeLE(p + 2 * i, static_cast<uint16_t>(units[i]));
  }
}

// Written as exactly 1 or 0, the two values the reader accepts.
void ListOutStream::put(bool value) { *appendItem(ListItemType::Bool, 1) = value ? 1 : 0; }
void ListOutStream::put(int32_t value) { storeLE(appendItem(ListItemType::Int32, 4), value); }
void ListOutStream::put(uint32_t value) { storeLE(appendItem(ListItemType::UInt32, 4), value); }
void ListOutStream::put(int64_t value) { storeLE(appendItem(ListItemType::Int64, 8), value); }
void ListOutStream::put(uint64_t value) { storeLE(appendItem(ListItemType::UInt64, 8), value); }

void ListOutStream::put(double value) {
  // The bits travel as an integer, so the value is not rounded and negative zero stays negative.
  storeLE(appendItem(ListItemType::Double, 8), std::bit_cast<uint64_t>(value));
}

void ListOutStream::put(const Numeric& value) {
  std::vector<uint8_t> magnitude = value.magnitudeBytes();
  if (magnitude.size() > std::numeric_limits<uint32_t>::max())
    throwPlatformError(u"List stream: the Numeric is too long to write");
  uint8_t* p = appendItem(ListItemType::Numeric, kNumericHeadSize + magnitude.size());
  // The head holds the scale at offset 0, the sign at 4 and the magnitude's length at 5. The
  // length has to stay last, because itemEnd looks for it in the final four bytes of the head.
  storeLE(p, value.scale());
  p[4] = value.isNegative() ? 1 : 0;
  storeLE(p + 5, static_cast<uint32_t>(magnitude.size()));
  if (!magnitude.empty()) std::memcpy(p + kNumericHeadSize, magnitude.data(), magnitude.size());
}

void ListOutStream::put(const tql::WString& value) { put(value.view()); }
void ListOutStream::put(std::u16string_view value) {
  putCounted(ListItemType::WString, value.data(), value.size(), 2);
}
void ListOutStream::put(const tql::String& value) { put(value.view()); }
void ListOutStream::put(std::string_view value) {
  putCounted(ListItemType::String, value.data(), value.size(), 1);
}

void ListOutStream::put(const GUID& value) {
  storeGuid(appendItem(ListItemType::Guid, kGuidSize), value);
}
void ListOutStream::put(const Date& value) {
  storeLE(appendItem(ListItemType::Date, 8), value.ticks());
}

void ListOutStream::putBytes(const void* data, std::size_t size) {
  putCounted(ListItemType::Bytes, data, size, 1);
}

void ListOutStream::putBeginOfList() {
  // A writer must not produce what every reader rejects.
  if (m_depth >= kMaxListDepth) throwTooDeep();
  // Appended before the depth is raised, so a failed allocation leaves the count in step with the
  // bytes.
  appendItem(ListItemType::BeginList, 0);
  ++m_depth;
}

void ListOutStream::putEndOfList() {
  // Tested before anything is written, so a refused call changes neither the bytes nor the depth.
  if (m_depth == 0) throwPlatformError(u"List stream: end of list written while no list is open");
  appendItem(ListItemType::EndList, 0);
  --m_depth;
}

void ListOutStream::reserve(std::size_t bytes) {
  // The request is cut to the room left below max_size, so the sum cannot overflow.
  const std::size_t wanted = m_bytes.size() + std::min(bytes, m_bytes.max_size() - m_bytes.size());
  if (wanted <= m_bytes.capacity()) return;
  // At least doubles the capacity, so that many small requests in a row do not each reallocate.
  // With 90 bytes used of 100, asking for 20 wants 110 and reserves 200.
  m_bytes.reserve(std::max(wanted, std::min(2 * m_bytes.capacity(), m_bytes.max_size())));
  // Room this large is a block of its own, filled from its start: large pages spare the fills
  // a fault for each small page.
  if (m_bytes.capacity() >= kLargePageRoom) adviseLargePages(m_bytes.data(), m_bytes.capacity());
}

std::vector<uint8_t> ListOutStream::takeBytes() {
  std::vector<uint8_t> out = std::move(m_bytes);
  // Gives the moved-from vector a definite empty state; with the depth back at 0 the stream can
  // start a new sequence.
  m_bytes.clear();
  m_depth = 0;
  return out;
}

namespace {
// One bound per thread, so limiting the text read on one thread does not affect another. The
// initial value is the largest count the length field can hold and thus limits nothing.
thread_local uint32_t t_maxTextLength = std::numeric_limits<uint32_t>::max();
}  // namespace

// A nested bound can only tighten the one around it: within a bound of 100, asking for 500 keeps
// 100.
ListTextBound::ListTextBound(uint32_t maxLength) : m_previous(t_maxTextLength) {
  t_maxTextLength = std::min(t_maxTextLength, maxLength);
}
// Restores the value saved on entry, so bounds on a thread must end in the reverse order of their
// creation.
ListTextBound::~ListTextBound() { t_maxTextLength = m_previous; }
uint32_t ListTextBound::current() { return t_maxTextLength; }

ListInStream::ListInStream(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

ListInStream::ListInStream(const void* data, std::size_t size) {
  if (size && !data) throwPlatformError(u"List stream: no data for a stream of non-zero size");
  const uint8_t* begin = static_cast<const uint8_t*>(data);
  // The bytes are copied, so the caller's buffer need not outlive this call.
  if (size) m_bytes.assign(begin, begin + size);
}

ListInStream::~ListInStream() = default;
ListInStream::ListInStream(const ListInStream&) = default;
ListInStream::ListInStream(ListInStream&&) noexcept = default;
ListInStream& ListInStream::operator=(const ListInStream&) = default;
ListInStream& ListInStream::operator=(ListInStream&&) noexcept = default;

// Checks the item at m_pos without moving and returns the position of its payload. For items with
// a stored length, payloadSize covers only the head, and the caller has to check the rest.
std::size_t ListInStream::expect(ListItemType tag, std::size_t payloadSize) const {
  if (m_pos >= m_bytes.size()) throwEndOfStream(tag, m_pos);
  uint8_t found = m_bytes[m_pos];
  if (!isKnownTag(found)) throwUnknownTag(found, m_pos);
  if (found != static_cast<uint8_t>(tag))
    throwPlatformError(tql::WString(u"List stream: expected ") + typeName(tag) + u" but found " +
                       typeName(static_cast<ListItemType>(found)) + atByte(m_pos));
  // Compared by subtraction because adding payloadSize to the position could overflow. The end
  // test above guarantees at least the tag byte, so the right side cannot drop below zero.
  if (payloadSize > m_bytes.size() - m_pos - 1) throwCutShort(tag, m_pos);
  return m_pos + 1;
}

// Returns the position of the first unit and sets count, in units, only after both limits have
// been passed.
std::size_t ListInStream::expectCounted(ListItemType tag, std::size_t unitSize,
                                        uint32_t& count) const {
  std::size_t p = expect(tag, 4);
  uint32_t n = loadLE<uint32_t>(m_bytes.data() + p);
  p += 4;
  // Checked against what is left before anyone allocates for it; 64-bit arithmetic cannot overflow.
  uint64_t size = static_cast<uint64_t>(n) * unitSize;
  std::size_t left = m_bytes.size() - p;
  // A wide string that claims 5 units with 8 bytes left needs 10 and is refused.
  if (size > left)
    throwPlatformError(u"List stream: length " + number(n) + u" of the " + typeName(tag) +
                       atByte(m_pos) + u" exceeds the " + number(left) + u" bytes left");
  // Raw bytes are exempt, since the bound concerns text only. It counts code units, so a wide
  // string may take twice as many bytes.
  if (tag != ListItemType::Bytes && n > ListTextBound::current())
    throwPlatformError(tql::WString(u"List stream: text too long: the ") + typeName(tag) +
                       atByte(m_pos) + u" holds " + number(n) + u" code units, more than the " +
                       number(ListTextBound::current()) + u" a text may hold");
  count = n;
  return p;
}

// Finds the end of the item at pos from its tag and length alone, without decoding the payload.
// The caller must make sure that pos lies within the bytes.
std::size_t ListInStream::itemEnd(std::size_t pos) const {
  uint8_t tag = m_bytes[pos];
  if (!isKnownTag(tag)) throwUnknownTag(tag, pos);
  ListItemType type = static_cast<ListItemType>(tag);
  std::size_t left = m_bytes.size() - pos - 1;
  std::size_t size = 0;
  if (!fixedPayloadSize(type, size)) {
    std::size_t head = type == ListItemType::Numeric ? kNumericHeadSize : 4;
    if (left < head) throwCutShort(type, pos);
    // In both head layouts the length is the last four bytes: offset 0 of a plain 4-byte head,
    // offset 5 of a Numeric's.
    uint32_t n = loadLE<uint32_t>(m_bytes.data() + pos + 1 + head - 4);
    // For a wide string with n = 3 the size is 4 + 6 = 10, so the next item starts 11 bytes after
    // pos.
    size = head + static_cast<uint64_t>(n) * (type == ListItemType::WString ? 2 : 1);
  }
  if (size > left) throwCutShort(type, pos);
  return pos + 1 + size;
}

void ListInStream::get(bool& value) {
  std::size_t p = expect(ListItemType::Bool, 1);
  uint8_t byte = m_bytes[p];
  // Anything but 0 or 1 is refused rather than taken as true. m_pos has not moved yet, so the
  // message names the item's tag byte.
  if (byte > 1) throwBadByte(u"the bool item", byte, m_pos);
  value = byte != 0;
  m_pos = p + 1;
}

// For payloads where every bit pattern is a valid value: the position moves on before the caller
// decodes, which is fine because that decoding cannot fail. The pointer goes into m_bytes.
const uint8_t* ListInStream::takeFixed(ListItemType tag, std::size_t payloadSize) {
  std::size_t p = expect(tag, payloadSize);
  m_pos = p + payloadSize;
  return m_bytes.data() + p;
}

void ListInStream::get(int32_t& value) {
  value = loadLE<int32_t>(takeFixed(ListItemType::Int32, 4));
}
void ListInStream::get(uint32_t& value) {
  value = loadLE<uint32_t>(takeFixed(ListItemType::UInt32, 4));
}
void ListInStream::get(int64_t& value) {
  value = loadLE<int64_t>(takeFixed(ListItemType::Int64, 8));
}
void ListInStream::get(uint64_t& value) {
  value = loadLE<uint64_t>(takeFixed(ListItemType::UInt64, 8));
}

void ListInStream::get(double& value) {
  value = std::bit_cast<double>(loadLE<uint64_t>(takeFixed(ListItemType::Double, 8)));
}

void ListInStream::get(Numeric& value) {
  std::size_t p = expect(ListItemType::Numeric, kNumericHeadSize);
  const uint8_t* head = m_bytes.data() + p;
  int32_t scale = loadLE<int32_t>(head);
  uint8_t sign = head[4];
  if (sign > 1) throwBadByte(u"the sign of the Numeric item", sign, m_pos);
  uint32_t n = loadLE<uint32_t>(head + 5);
  std::size_t left = m_bytes.size() - p - kNumericHeadSize;
  // expect vouched only for the head, so the magnitude is checked here before fromParts reads it.
  if (n > left)
    throwPlatformError(u"List stream: length " + number(n) + u" of the Numeric" + atByte(m_pos) +
                       u" exceeds the " + number(left) + u" bytes left");
  // fromParts bounds the magnitude and scale itself and raises core::Exception beyond them.
  value = Numeric::fromParts(sign != 0, head + kNumericHeadSize, n, scale);
  // Moved last, so an exception from fromParts leaves the stream on this item.
  m_pos = p + kNumericHeadSize + n;
}

void ListInStream::get(tql::WString& value) {
  uint32_t count = 0;
  std::size_t p = expectCounted(ListItemType::WString, 2, count);
  tql::WString text;
  try {
    // One allocation for the whole text. The count has already been checked against the bytes
    // present, so a forged length cannot ask for more than the stream could fill.
    text.reserve(count);
  } catch (const std::length_error&) {
    throwPlatformError(u"List stream: the wide string" + atByte(m_pos) +
                       u" is longer than a string holds");
  }
  // Aligned chunks: the stream's bytes may sit at any address.
  constexpr std::size_t kChunk = 512;
  // Units are put together from byte pairs here and appended in blocks; a text of 1000 units goes
  // over as 512 and 488.
  char16_t chunk[kChunk];
  const uint8_t* src = m_bytes.data() + p;
  for (std::size_t done = 0; done < count;) {
    std::size_t n = std::min<std::size_t>(kChunk, count - done);
    for (std::size_t i = 0; i < n; ++i)
      chunk[i] = static_cast<char16_t>(loadLE<uint16_t>(src + 2 * (done + i)));
    text.append(chunk, n);
    done += n;
  }
  // The text is built aside, so the caller's string keeps its old content if anything above
  // throws.
  value = std::move(text);
  m_pos = p + 2 * static_cast<std::size_t>(count);
}

void ListInStream::get(tql::String& value) {
  uint32_t count = 0;
  std::size_t p = expectCounted(ListItemType::String, 1, count);
  try {
    // Single bytes have no byte order or alignment to care for, so the string is built straight
    // from the stream's bytes.
    value = tql::String(reinterpret_cast<const char*>(m_bytes.data() + p), count);
  } catch (const std::length_error&) {
    throwPlatformError(u"List stream: the narrow string" + atByte(m_pos) +
                       u" is longer than a string holds");
  }
  m_pos = p + count;
}

void ListInStream::get(GUID& value) { value = loadGuid(takeFixed(ListItemType::Guid, kGuidSize)); }

void ListInStream::get(Date& value) {
  // Uses expect rather than takeFixed, because fromTicks can throw and m_pos must then still be on
  // this item.
  std::size_t p = expect(ListItemType::Date, 8);
  // fromTicks rejects ticks beyond the last representable date.
  value = Date::fromTicks(loadLE<uint64_t>(m_bytes.data() + p));
  m_pos = p + 8;
}

std::vector<uint8_t> ListInStream::getBytes() {
  uint32_t count = 0;
  std::size_t p = expectCounted(ListItemType::Bytes, 1, count);
  // expectCounted has checked the length, so the end of the range lies within m_bytes.
  std::vector<uint8_t> out(m_bytes.begin() + static_cast<std::ptrdiff_t>(p),
                           m_bytes.begin() + static_cast<std::ptrdiff_t>(p + count));
  m_pos = p + count;
  return out;
}

int64_t ListInStream::getInt64() { return getAs<int64_t>(*this); }
uint64_t ListInStream::getUInt64() { return getAs<uint64_t>(*this); }
double ListInStream::getDouble() { return getAs<double>(*this); }
tql::WString ListInStream::getWString() { return getAs<tql::WString>(*this); }
tql::String ListInStream::getString() { return getAs<tql::String>(*this); }
GUID ListInStream::getGUID() { return getAs<GUID>(*this); }
Date ListInStream::getDate() { return getAs<Date>(*this); }

void ListInStream::beginListChecked() {
  std::size_t p = expect(ListItemType::BeginList, 0);
  // Tested before the position and the depth change, so a refused list leaves both as they were.
  if (m_depth >= kMaxListDepth) throwTooDeep();
  m_pos = p;
  ++m_depth;
}

void ListInStream::endListChecked() {
  std::size_t p = expect(ListItemType::EndList, 0);
  // An end tag without an open list is refused, which keeps m_depth from dropping below zero.
  if (m_depth == 0)
    throwPlatformError(u"List stream: end of list" + atByte(m_pos) + u" while no list is open");
  m_pos = p;
  --m_depth;
}

// Moves to the end tag of the current list but does not consume it, so the caller still has to
// read the end of the list. Skipped items are checked for a known tag and a fitting length only;
// their values and the text bound are not looked at.
void ListInStream::skipListContentScan() {
  if (m_depth == 0) throwPlatformError(u"List stream: no list is open to skip");
  // Works on a copy, so a damaged stream leaves m_pos where it was.
  std::size_t pos = m_pos;
  int nested = 0;
  for (;;) {
    if (pos >= m_bytes.size()) throwEndOfStream(ListItemType::EndList, pos);
    uint8_t tag = m_bytes[pos];
    if (tag == static_cast<uint8_t>(ListItemType::EndList)) {
      // Only an end tag met with no inner list open belongs to the current list. For Int32,
      // BeginList, Bool, EndList, EndList the count goes 0, 1, 0, and the scan stops on the last
      // item.
      if (nested == 0) break;
      --nested;
      ++pos;
    } else if (tag == static_cast<uint8_t>(ListItemType::BeginList)) {
      // Inner lists count on top of those already open, so skipping accepts no deeper nesting than
      // reading does.
      if (m_depth + nested >= kMaxListDepth) throwTooDeep();
      ++nested;
      ++pos;
    } else {
      pos = itemEnd(pos);
    }
  }
  m_pos = pos;
}

// Also true when the bytes run out, so a loop over the items stops there too; reading the end of
// the list then reports the missing tag.
bool ListInStream::atEndOfList() const {
  return atEnd() || m_bytes[m_pos] == static_cast<uint8_t>(ListItemType::EndList);
}

// Looks at the tag without moving. The payload is not checked, so the getter that follows can
// still find the item cut short.
ListItemType ListInStream::peekType() const {
  if (atEnd()) throwPlatformError(u"List stream: no item left" + atByte(m_pos));
  uint8_t tag = m_bytes[m_pos];
  if (!isKnownTag(tag)) throwUnknownTag(tag, m_pos);
  return static_cast<ListItemType>(tag);
}

// Answers false at the end of the bytes instead of throwing as peekType does, which suits testing
// for an optional item.
bool ListInStream::nextIs(ListItemType type) const {
  return !atEnd() && m_bytes[m_pos] == static_cast<uint8_t>(type);
}

}  // namespace core
