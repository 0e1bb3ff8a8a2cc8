#include "SvgWriter.h"

#include "LogicalFont.h"
#include "platform/core/Coding.h"
#include "platform/core/ZeroedBlock.h"
#include "platform/tql/Utf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <stdexcept>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace grphcs {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

char* writeNumber(char* out, double v) {
  if (std::isnan(v) || std::fabs(v) < 1e-9) v = 0.0;
  return format::writeFloat(out, saturatedFloat(v));
}

void appendNumber(DocumentText& out, double v) {
  out.commit(writeNumber(out.room(format::kNumberTextCapacity), v));
}

void appendNumber(std::string& out, double v) {
  char buffer[format::kNumberTextCapacity];
  out.append(buffer, writeNumber(buffer, v));
}

std::string number(double v) {
  std::string out;
  appendNumber(out, v);
  return out;
}

/// Writes the colour of argb as #RRGGBB (7 chars at out); returns its end.
char* writeColor(char* out, uint32_t argb) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  *out++ = '#';
  for (int shift = 20; shift >= 0; shift -= 4) *out++ = kDigits[(argb >> shift) & 0xF];
  return out;
}

std::string color(uint32_t argb) {
  char text[7];
  return std::string(text, writeColor(text, argb));
}

char* writeOpacity(char* out, uint32_t argb) {
  return writeNumber(out, ((argb >> 24) & 0xFF) / 255.0);
}

std::string opacity(uint32_t argb) {
  char text[format::kNumberTextCapacity];
  return std::string(text, writeOpacity(text, argb));
}

bool isOpaque(uint32_t argb) { return (argb >> 24) == 0xFF; }

void appendWhole(DocumentText& out, int64_t v) {
  constexpr std::size_t kRoom = 24;
  char* text = out.room(kRoom);
  out.commit(std::to_chars(text, text + kRoom, v).ptr);
}

void appendMatrix(std::string& out, const Matrix& m) {
  char text[6 * (format::kNumberTextCapacity + 1) + 8];
  char* end = std::copy_n("matrix(", 7, text);
  for (float v : {m.m11, m.m12, m.m21, m.m22, m.dx, m.dy}) {
    end = writeNumber(end, v);
    *end++ = ' ';
  }
  end[-1] = ')';
  out.append(text, end);
}

std::string matrixText(const Matrix& m) {
  std::string out;
  appendMatrix(out, m);
  return out;
}

/// The digits of each magnitude below 10000: a marker's lines ask for several lengths, and the
/// comparisons that make one measured slower than a load.
constexpr std::array<uint8_t, 10000> kWholeDigits = [] {
  std::array<uint8_t, 10000> digits{};
  for (int v = 0; v < 10000; ++v)
    digits[v] = static_cast<uint8_t>(v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : 4);
  return digits;
}();

/// The length of what format::writeSmallWhole writes for v (5 for magnitudes it does not write).
[[gnu::always_inline]] inline int wholeLength(int32_t v) {
  const uint32_t magnitude = static_cast<uint32_t>(v < 0 ? -int64_t{v} : v);
  return int{v < 0} + (magnitude < 10000 ? kWholeDigits[magnitude] : 5);
}

/// Whether v is a whole number of up to four digits (those writeSmallWhole writes), and which.
[[gnu::always_inline]] inline bool isSmallWhole(float v, int32_t& whole) {
  if (!(v > -10000.0f && v < 10000.0f)) return false;
  whole = static_cast<int32_t>(v);
  return static_cast<float>(whole) == v;
}

[[gnu::always_inline]] inline bool isSmallWhole(int32_t v, int32_t& whole) {
  whole = v;
  return v > -10000 && v < 10000;
}

/// Writes the line from (x0, y0) to (x, y) of path data: the one coordinate that changes along an
/// axis (H, V) or both (L), each as the step from the last point (h, v, l) where the two points
/// are whole pixels and the step is shorter. Whole numbers of up to four digits add up exactly
/// in any reader, and a marker's edges are steps of a few pixels. writeNumber writes the
/// numbers (a step is a whole number of up to four digits); one call for each keeps it inlined.
template <typename T, typename WriteNumber>
[[gnu::always_inline]] inline char* writeLineTo(char* out, T x0, T y0, T x, T y,
                                                WriteNumber writeNumber) {
  int32_t wx0 = 0, wy0 = 0, wx = 0, wy = 0;
  const bool isAlongX = y == y0;
  if (isAlongX || x == x0) {
    const bool isStep = isAlongX ? isSmallWhole(x0, wx0) && isSmallWhole(x, wx) &&
                                       wholeLength(wx - wx0) < wholeLength(wx)
                                 : isSmallWhole(y0, wy0) && isSmallWhole(y, wy) &&
                                       wholeLength(wy - wy0) < wholeLength(wy);
    *out++ = isAlongX ? (isStep ? 'h' : 'H') : (isStep ? 'v' : 'V');
    return writeNumber(
        out, isStep ? static_cast<T>(isAlongX ? wx - wx0 : wy - wy0) : (isAlongX ? x : y));
  }
  const bool isStep =
      isSmallWhole(x0, wx0) && isSmallWhole(x, wx) && isSmallWhole(y0, wy0) &&
      isSmallWhole(y, wy) &&
      wholeLength(wx - wx0) + wholeLength(wy - wy0) < wholeLength(wx) + wholeLength(wy);
  *out++ = isStep ? 'l' : 'L';
  out = writeNumber(out, isStep ? static_cast<T>(wx - wx0) : x);
  *out++ = ' ';
  return writeNumber(out, isStep ? static_cast<T>(wy - wy0) : y);
}

/// Copies n <= 32 chars in words that overlap, inlined: a chart opens a group for every value,
/// and a call to copy each name was a tenth of the group's time.
[[gnu::always_inline]] inline void copyShort(char* to, const char* from, std::size_t n) {
  if (n >= 16) {
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  }
}

/// Whether the n <= 32 chars at a and b are the same; the last eight first, where the names of
/// values opened one after another differ.
[[gnu::always_inline]] inline bool isSameShort(const char* a, const char* b, std::size_t n) {
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  auto word = [](const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  };
  if (word(a + n - 8) != word(b + n - 8)) return false;
  for (std::size_t i = 0; i + 8 < n; i += 8)
    if (word(a + i) != word(b + i)) return false;
  return true;
}

Matrix withDeviceOffset(const Matrix& m, double offset) {
  Matrix shifted = m;
  shifted.dx = saturatedFloat(shifted.dx + offset);
  shifted.dy = saturatedFloat(shifted.dy + offset);
  return shifted;
}

}  // namespace

/// The bytes that writeEscaped copies as they are: all but the markup characters, the controls
/// XML cannot hold and the lead byte of U+FFFE and U+FFFF.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0; c < 256; ++c)
    plain[c] = (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') && c != '&' && c != '<' &&
               c != '>' && c != '"' && c != '\'' && c != 0xEF;
  return plain;
}();

char* SvgWriter::writeEscaped(char* out, std::string_view text) {
  auto put = [&out](std::string_view piece) {
    std::memcpy(out, piece.data(), piece.size());
    out += piece.size();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Plain bytes copied as they are scanned: most text has nothing to escape, and most of
    // it, the names of values, is too short for a call to copy it.
    while (i < text.size() && kPlainBytes[static_cast<unsigned char>(text[i])]) *out++ = text[i++];
    if (i == text.size()) break;
    unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '&':
        put("&amp;");
        continue;
      case '<':
        put("&lt;");
        continue;
      case '>':
        put("&gt;");
        continue;
      case '"':
        put("&quot;");
        continue;
      case '\'':
        put("&apos;");
        continue;
      default:
        break;
    }
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      put(kReplacement);
      continue;
    }
    // U+FFFE and U+FFFF are not XML characters.
    if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(text[i + 2]) == 0xBE ||
         static_cast<unsigned char>(text[i + 2]) == 0xBF)) {
      put(kReplacement);
      i += 2;
      continue;
    }
    *out++ = static_cast<char>(c);
  }
  return out;
}

namespace {

std::uintptr_t pageSize() {
  static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

}  // namespace

void DocumentText::faultInFreshPages(void* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
  const std::uintptr_t kPage = pageSize();
  // A few pages are not worth the calls.
  constexpr std::size_t kLeastPages = 8;
  // Whole pages only: the allocator may keep its own words beside the block.
  const auto first = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
  const auto last = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kPage - 1);
  if (last <= first || (last - first) / kPage < kLeastPages) return;
  // Asked a piece at a time, each run of pages that are not in memory mapped in one call. A
  // kernel without the request leaves them to the zeroing, as before.
  constexpr std::size_t kPiecePages = 512;
  unsigned char resident[kPiecePages];
  for (std::uintptr_t piece = first; piece < last; piece += kPiecePages * kPage) {
    const std::size_t pages = std::min<std::size_t>(kPiecePages, (last - piece) / kPage);
    if (::mincore(reinterpret_cast<void*>(piece), pages * kPage, resident) != 0) return;
    for (std::size_t i = 0; i < pages;) {
      if (resident[i] & 1) {
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      while (end < pages && !(resident[end] & 1)) ++end;
      if (::madvise(reinterpret_cast<void*>(piece + i * kPage), (end - i) * kPage,
                    MADV_POPULATE_WRITE) != 0)
        return;
      i = end;
    }
  }
#else
  (void)data;
  (void)size;
#endif
}

PagesBehind::PagesBehind(const void* block)
    : m_next((reinterpret_cast<std::uintptr_t>(block) + pageSize() - 1) & ~(pageSize() - 1)) {}

void PagesBehind::pass(const void* point) {
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(point) & ~(pageSize() - 1);
  if (end <= m_next) return;
  ::madvise(reinterpret_cast<void*>(m_next), end - m_next, MADV_DONTNEED);
  m_next = end;
}

void PagesBehind::giveBack(const void* from, const void* to) { PagesBehind(from).pass(to); }

namespace {

/// Hands text[from, length) to append a large page at a time, giving back each page of text
/// once it is handed: the block is let go just after, and holding all of it until then made
/// the peak of a document's move twice its text.
template <class Append>
void handOverGivingBack(const char* text, std::size_t from, std::size_t length, Append append) {
  constexpr std::uintptr_t kLarge = 2u << 20;
  const auto first = reinterpret_cast<std::uintptr_t>(text);
  PagesBehind handedPages(text);
  for (std::size_t at = from; at < length;) {
    const std::size_t step = std::min(length - at, kLarge - ((first + at) & (kLarge - 1)));
    append(text + at, step);
    at += step;
    handedPages.pass(text + at);
  }
}

}  // namespace

void DocumentText::releaseGrown() {
  if (!m_grown) return;
  core::releaseZeroedBlock(m_grown, m_room);
  m_grown = nullptr;
  useText();
}

void DocumentText::grow(std::size_t n) {
  constexpr std::size_t kLongest = std::numeric_limits<std::size_t>::max() / 4;
  if (m_length > kLongest || n > kLongest - m_length)
    throw std::length_error("markup document too long");
  const std::size_t needed = m_length + n;
  if (!m_grown && needed <= m_text.capacity()) {
    // The room is zeroed a step at a time, so that a page is touched only when the text nears it.
    m_text.resize(std::min(m_text.capacity(), std::max(needed, m_length + kRoomStep)));
    useText();
    return;
  }
  const std::size_t larger = std::max({needed, 2 * std::max(m_room, m_text.capacity()), kRoomStep});
  if (!m_reservedRoom && larger >= kReservedRoomFrom && moveToReservedRoom(needed)) return;
  if (m_grown) {
    m_grown = static_cast<char*>(core::resizeZeroedBlock(m_grown, m_room, larger));
  } else {
    char* grown = static_cast<char*>(core::allocateZeroedBlock(larger));
    char* to = grown;
    handOverGivingBack(m_data, 0, m_length, [&to](const char* piece, std::size_t size) {
      to = std::copy_n(piece, size, to);
    });
    std::vector<uint8_t>().swap(m_text);
    m_grown = grown;
  }
  m_data = m_grown;
  m_room = larger;
  // The large pages past the text cost nothing until it reaches them (the last one it stops in
  // is resident whole, 2 MB at most, given back at the end). A mapped block is advised whole:
  // advice to part of it would split its mapping, which then could not grow without a copy.
  if (m_room >= core::kMappedZeroedBlockBytes)
    ::madvise(m_grown, m_room, MADV_HUGEPAGE);
  else
    adviseLargePages(m_data, m_room);
}

bool DocumentText::reservesRoom() {
  static const bool overcommits = [] {
    std::FILE* file = std::fopen("/proc/sys/vm/overcommit_memory", "r");
    if (!file) return false;
    int mode = 2;
    const bool read = std::fscanf(file, "%d", &mode) == 1;
    std::fclose(file);
    return read && mode != 2;
  }();
  rlimit limit{};
  return overcommits && ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY;
}

bool DocumentText::moveToReservedRoom(std::size_t needed) {
  m_reservedRoom = true;
  if (!reservesRoom() || needed > kReservedRoom / 2) return false;
  std::vector<uint8_t> reserved;
  try {
    reserved.reserve(kReservedRoom);
  } catch (const std::bad_alloc&) {
    return false;
  }
  adviseLargePages(reserved.data(), reserved.capacity());
  handOverGivingBack(m_data, 0, m_length, [&reserved](const char* piece, std::size_t size) {
    reserved.insert(reserved.end(), piece, piece + size);
  });
  releaseGrown();
  // Zeroed a step at a time, as the expected block is past its expected length.
  reserved.resize(std::max(needed, m_length + kRoomStep));
  m_text = std::move(reserved);
  useText();
  return true;
}

std::vector<uint8_t> DocumentText::take(std::size_t from) {
  if (m_grown) {
    std::vector<uint8_t> bytes;
    bytes.reserve(m_length - from);
    // Faulted in as it is filled, not at once: the text is given back only as it is copied.
    adviseLargePages(bytes.data(), bytes.capacity());
    handOverGivingBack(m_data, from, m_length, [&bytes](const char* piece, std::size_t size) {
      bytes.insert(bytes.end(), piece, piece + size);
    });
    releaseGrown();
    m_length = 0;
    return bytes;
  }
  m_text.resize(m_length);
  m_text.erase(m_text.begin(), m_text.begin() + static_cast<std::ptrdiff_t>(from));
  m_length = 0;
  // The room of the expected length is in memory from the start, and a document shorter than
  // expected (the same chart with fewer values) would hold all of it: a picture of 1 MB kept
  // 1.4 GB.
  PagesBehind::giveBack(m_text.data() + m_text.size(), m_text.data() + m_text.capacity());
  std::vector<uint8_t> bytes = std::move(m_text);
  useText();
  return bytes;
}

void SvgWriter::appendEscaped(DocumentText& out, std::string_view text) {
  out.commit(writeEscaped(out.room(escapedRoom(text.size())), text));
}

void SvgWriter::appendEscaped(DocumentText& out, std::u16string_view text) {
  // Text is mostly ASCII: narrowed in pieces on the way, without a string of its own.
  if (!std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; })) {
    appendEscaped(out, std::string_view(tql::toUtf8(text)));
    return;
  }
  constexpr std::size_t kPiece = 256;
  char narrow[kPiece];
  for (std::size_t at = 0; at < text.size(); at += kPiece) {
    const std::size_t n = std::min(kPiece, text.size() - at);
    std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(at), n, narrow);
    appendEscaped(out, std::string_view(narrow, n));
  }
}

void SvgWriter::begin(const core::Rect& area, std::string_view title, bool isWhiteBackground,
                      std::size_t expectedSize) {
  m_area = area;
  m_isInFull = MarkupWrittenInFull::active();
  m_isClosePending = false;
  m_body.start(expectedSize);
  // The declaration is written now and cut at the end when it is not wanted, so that the
  // finished document is handed over without a copy.
  m_body += kDeclaration;
  m_body +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"";
  m_body += " width=\"" + std::to_string(int64_t{area.right} - area.left) + "\" height=\"" +
            std::to_string(int64_t{area.bottom} - area.top) + "\" viewBox=\"" +
            std::to_string(area.left) + ' ' + std::to_string(area.top) + ' ' +
            std::to_string(int64_t{area.right} - area.left) + ' ' +
            std::to_string(int64_t{area.bottom} - area.top) + "\">\n";
  if (!title.empty()) {
    m_body += "<title>";
    appendEscaped(m_body, title);
    m_body += "</title>\n";
  }
  if (isWhiteBackground)
    m_body += "<rect x=\"" + std::to_string(area.left) + "\" y=\"" + std::to_string(area.top) +
              "\" width=\"" + std::to_string(int64_t{area.right} - area.left) + "\" height=\"" +
              std::to_string(int64_t{area.bottom} - area.top) + "\" fill=\"#FFFFFF\"/>\n";
}

std::vector<uint8_t> SvgWriter::finishBytes(bool withDeclaration) {
  settleClose();
  while (m_openGroups > 0) closeGroupNow();
  closeStateGroup();
  m_body += "</svg>\n";
  return m_body.take(
      !withDeclaration && m_body.view().starts_with(kDeclaration) ? kDeclaration.size() : 0);
}

void SvgWriter::appendTransform(const Matrix& m) { m_body += transformText(m); }

const std::string& SvgWriter::transformText(const Matrix& m) {
  // The identity has no text and keeps the text of the last other matrix: fills without a
  // transform alternate with strokes moved by half a pixel. (The kept matrix starts as the
  // identity, so the first other one is always formatted.)
  static const std::string kNone;
  if (m.isIdentity()) return kNone;
  if (!(m == m_transformMatrix)) {
    m_transformText.assign(" transform=\"");
    appendMatrix(m_transformText, m);
    m_transformText += '"';
    m_transformMatrix = m;
  }
  return m_transformText;
}

std::string SvgWriter::newId(char prefix) {
  return std::string(1, prefix) + std::to_string(m_nextId++);
}

void SvgWriter::appendPathData(const PathData& path) {
  const std::vector<PointF>& points = path.points();
  std::size_t pi = 0;
  // The verbs are written straight into the body, room asked for 16 at a time: series paths
  // come with hundreds of thousands of points, and markers by the hundred thousand.
  constexpr std::size_t kVerbRoom = 2 + 3 * (2 * format::kNumberTextCapacity + 2);
  constexpr std::size_t kVerbsAtOnce = 16;
  char* end = m_body.room(kVerbsAtOnce * kVerbRoom);
  std::size_t verbsInRoom = 0;
  auto point = [this, &points, &pi](char* out) {
    const PointF& p = points[pi++];
    out = writeCoordinate(out, p.x);
    *out++ = ' ';
    return writeCoordinate(out, p.y);
  };
  // The point the next line starts from, and the start of its subpath (where a close returns).
  // A command's letter ends the number before it: no blank goes between them.
  PointF current;
  PointF subpathStart;
  bool hasCurrent = false;
  auto coordinate = [this](char* out, float v) { return writeCoordinate(out, v); };
  for (PathVerb verb : path.verbs()) {
    if (++verbsInRoom > kVerbsAtOnce) {
      end = m_body.extend(end, kVerbsAtOnce * kVerbRoom);
      verbsInRoom = 1;
    }
    switch (verb) {
      case PathVerb::Move:
        *end++ = 'M';
        subpathStart = current = points[pi];
        hasCurrent = true;
        end = point(end);
        break;
      case PathVerb::Line: {
        // A line along an axis gives its one changing coordinate: markers and grid lines are
        // mostly such lines, and the other coordinate repeated was a large part of their text.
        const PointF& p = points[pi];
        if (hasCurrent) {
          end = writeLineTo(end, current.x, current.y, p.x, p.y, coordinate);
          ++pi;
        } else {
          *end++ = 'L';
          end = point(end);
        }
        current = p;
        break;
      }
      case PathVerb::Cubic:
        *end++ = 'C';
        end = point(end);
        *end++ = ' ';
        end = point(end);
        *end++ = ' ';
        current = points[pi];
        end = point(end);
        break;
      case PathVerb::Close:
        *end++ = 'Z';
        current = subpathStart;
        break;
    }
  }
  m_body.commit(end);
}

namespace {

/// Twice v, when v is a whole or half number below 2^20 (and so is twice a whole number).
[[gnu::always_inline]] inline bool twiceOf(float v, int32_t& twice) {
  constexpr float kLimit = 2097152.0f;
  const float doubled = v + v;
  if (!(std::fabs(doubled) < kLimit)) return false;
  twice = static_cast<int32_t>(doubled);
  return static_cast<float>(twice) == doubled;
}

/// Writes the number of which twice is twice: a whole number, or one and a half ("-0.5" for -1).
[[gnu::always_inline]] inline char* writeHalves(char* out, int32_t twice) {
  if (twice < 0) *out++ = '-';
  const uint32_t magnitude = static_cast<uint32_t>(twice < 0 ? -twice : twice);
  const auto whole = static_cast<int32_t>(magnitude >> 1);
  out = whole < 10000 ? format::writeSmallWhole(out, whole)
                      : std::to_chars(out, out + format::kNumberTextCapacity, whole).ptr;
  if (magnitude & 1) {
    out[0] = '.';
    out[1] = '5';
    out += 2;
  }
  return out;
}

/// The point p moved by twice (dx, dy), in halves, when p is on the half pixels.
[[gnu::always_inline]] inline bool movedInHalves(const PointF& p, int32_t dx, int32_t dy,
                                                 int32_t& x, int32_t& y) {
  const bool isExact = twiceOf(p.x, x) & twiceOf(p.y, y);
  x += dx;
  y += dy;
  return isExact;
}

[[gnu::always_inline]] inline char* writeHalvesPoint(char* out, int32_t x, int32_t y) {
  out = writeHalves(out, x);
  *out++ = ' ';
  return writeHalves(out, y);
}

}  // namespace

bool SvgWriter::appendMovedPathData(const PathData& path, const Matrix& m) {
  int32_t dx = 0, dy = 0;
  if (m.m11 != 1.0f || m.m12 != 0.0f || m.m21 != 0.0f || m.m22 != 1.0f || !twiceOf(m.dx, dx) ||
      !twiceOf(m.dy, dy))
    return false;
  // Written as appendPathData writes, in halves: the sums are whole numbers, and each point is
  // checked as it is written. A point off the half pixels takes back what was written.
  const std::vector<PointF>& points = path.points();
  const std::size_t start = m_body.view().size();
  constexpr std::size_t kVerbRoom = 2 + 3 * (2 * format::kNumberTextCapacity + 2);
  constexpr std::size_t kVerbsAtOnce = 16;
  char* end = m_body.room(kVerbsAtOnce * kVerbRoom);
  std::size_t verbsInRoom = 0;
  std::size_t pi = 0;
  int32_t x = 0, y = 0, startX = 0, startY = 0;
  bool hasCurrent = false;
  const auto halves = [](char* out, int32_t twice) { return writeHalves(out, twice); };
  for (PathVerb verb : path.verbs()) {
    if (++verbsInRoom > kVerbsAtOnce) {
      end = m_body.extend(end, kVerbsAtOnce * kVerbRoom);
      verbsInRoom = 1;
    }
    int32_t px = 0, py = 0;
    bool isExact = true;
    switch (verb) {
      case PathVerb::Move:
        isExact = movedInHalves(points[pi++], dx, dy, px, py);
        *end++ = 'M';
        end = writeHalvesPoint(end, px, py);
        startX = x = px;
        startY = y = py;
        hasCurrent = true;
        break;
      case PathVerb::Line:
        isExact = movedInHalves(points[pi++], dx, dy, px, py);
        // A step between halves is one in halves: any reader adds it exactly.
        if (hasCurrent) {
          end = writeLineTo(end, x, y, px, py, halves);
        } else {
          *end++ = 'L';
          end = writeHalvesPoint(end, px, py);
        }
        x = px;
        y = py;
        break;
      case PathVerb::Cubic:
        *end++ = 'C';
        for (int i = 0; i < 3; ++i) {
          isExact = movedInHalves(points[pi++], dx, dy, px, py) && isExact;
          if (i) *end++ = ' ';
          end = writeHalvesPoint(end, px, py);
        }
        x = px;
        y = py;
        break;
      case PathVerb::Close:
        *end++ = 'Z';
        x = startX;
        y = startY;
        break;
    }
    if (!isExact) {
      m_body.commit(m_body.view().data() + start);
      return false;
    }
  }
  m_body.commit(end);
  return true;
}

char* SvgWriter::writeOtherCoordinate(char* out, float v) {
  constexpr uint32_t kNumbersBeforeTexts = 4096;
  // 4,096 slots of 20 bytes: small enough that each document gets warm memory from the
  // allocator, not fresh pages to fault in and clear.
  constexpr int kSlotBits = 12;
  static_assert(sizeof(CoordinateText::text) <= format::kNumberTextCapacity);
  if (!m_coordinateTexts) {
    if (++m_coordinatesWritten < kNumbersBeforeTexts) return writeNumber(out, v);
    m_coordinateTexts = std::make_unique<CoordinateText[]>(std::size_t{1} << kSlotBits);
  }
  const uint32_t bits = std::bit_cast<uint32_t>(v);
  CoordinateText& slot = m_coordinateTexts[(bits * 0x9E3779B1u) >> (32 - kSlotBits)];
  if (slot.length != 0 && slot.bits == bits) {
    // The whole slot is copied: the room at out is larger, and what follows overwrites the rest.
    std::memcpy(out, slot.text, sizeof slot.text);
    return out + slot.length;
  }
  char* end = writeNumber(out, v);
  const std::size_t length = static_cast<std::size_t>(end - out);
  if (length <= sizeof slot.text) {
    slot.bits = bits;
    slot.length = static_cast<uint8_t>(length);
    std::memcpy(slot.text, out, length);
  }
  return end;
}

namespace {

/// The edges an outline compares for fillsNothing at most: more are not worth the comparisons.
constexpr std::size_t kMostComparedEdges = 32;

/// Whether all points lie on one vertical or one horizontal line.
template <class Point>
bool isOnOneAxisLine(const Point* points, std::size_t count) {
  bool isSameX = true, isSameY = true;
  for (std::size_t i = 1; i < count && (isSameX || isSameY); ++i) {
    isSameX = isSameX && points[i].x == points[0].x;
    isSameY = isSameY && points[i].y == points[0].y;
  }
  return isSameX || isSameY;
}

/// Whether the closed outline of lines through points surely has area: its doubled signed area,
/// summed in double, is further from zero than the rounding of the sum can reach (the products
/// of two floats are exact in double). Outlines traced back or on one line have none. Without a
/// branch: most fills have area, and this answers for them before anything else is compared.
template <class Point>
bool hasArea(const Point* points, std::size_t count) {
  double sum = 0.0, magnitude = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const Point& p = points[i];
    const Point& next = points[i + 1 == count ? 0 : i + 1];
    const double a = double(p.x) * next.y, b = double(next.x) * p.y;
    sum += a - b;
    magnitude += std::fabs(a) + std::fabs(b);
  }
  return std::fabs(sum) > 1e-12 * magnitude;
}

/// An edge of an outline, from one point to the next.
template <class Point>
struct Edge {
  Point from, to;
};

/// Whether each of count edges is matched by the same edge gone the other way, one for one.
template <class Point>
bool edgesMatchBack(const Edge<Point>* edges, std::size_t count) {
  bool isMatched[kMostComparedEdges] = {};
  for (std::size_t i = 0; i < count; ++i) {
    if (isMatched[i]) continue;
    std::size_t j = i + 1;
    while (j < count &&
           (isMatched[j] || edges[j].from != edges[i].to || edges[j].to != edges[i].from))
      ++j;
    if (j == count) return false;
    isMatched[i] = isMatched[j] = true;
  }
  return true;
}

/// Whether each edge of the closed outline through points (at most kMostComparedEdges) that has
/// a length is matched by the same edge gone the other way, one for one.
template <class Point>
bool isTracedBack(const Point* points, std::size_t count) {
  Edge<Point> edges[kMostComparedEdges];
  std::size_t edgeCount = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Point& from = points[i];
    const Point& to = points[i + 1 == count ? 0 : i + 1];
    if (from != to) edges[edgeCount++] = Edge<Point>{from, to};
  }
  return edgesMatchBack(edges, edgeCount);
}

/// The same for the edges of any outlines of lines, each closed.
bool edgesCancel(const PathData& path) {
  Edge<PointF> edges[kMostComparedEdges];
  std::size_t count = 0;
  const std::vector<PointF>& points = path.points();
  std::size_t pi = 0;
  PointF start, current;
  bool isOpen = false;
  auto add = [&](const PointF& from, const PointF& to) {
    if (from == to) return true;
    if (count == kMostComparedEdges) return false;
    edges[count++] = Edge<PointF>{from, to};
    return true;
  };
  // A fill closes every outline: the edge back to its start counts.
  auto close = [&] { return !isOpen || add(current, start); };
  for (PathVerb verb : path.verbs()) {
    switch (verb) {
      case PathVerb::Move:
        if (!close()) return false;
        start = current = points[pi++];
        isOpen = true;
        break;
      case PathVerb::Line:
        if (!add(current, points[pi])) return false;
        current = points[pi++];
        break;
      case PathVerb::Cubic:
        return false;
      case PathVerb::Close:
        if (!close()) return false;
        current = start;
        isOpen = false;
        break;
    }
  }
  return close() && edgesMatchBack(edges, count);
}

}  // namespace

bool SvgWriter::fillsNothing(const PathData& path) {
  const std::vector<PointF>& points = path.points();
  if (points.empty()) return false;
  // One outline of lines, the common case, is compared straight from its points.
  const std::vector<PathVerb>& verbs = path.verbs();
  std::size_t lines = 1;
  while (lines < verbs.size() && verbs[lines] == PathVerb::Line) ++lines;
  const bool isOneOutline =
      lines == points.size() &&
      (lines == verbs.size() || (lines + 1 == verbs.size() && verbs.back() == PathVerb::Close));
  const bool isCompared = points.size() <= kMostComparedEdges;
  if (isOneOutline && isCompared && hasArea(points.data(), points.size())) return false;
  // A curve lies within its control points: on their line when they are on one.
  if (isOnOneAxisLine(points.data(), points.size())) return true;
  if (isOneOutline) return isCompared && isTracedBack(points.data(), points.size());
  return edgesCancel(path);
}

bool SvgWriter::fillsNothing(const core::Point* points, std::size_t count) {
  if (count == 0) return false;
  const bool isCompared = count <= kMostComparedEdges;
  if (isCompared && hasArea(points, count)) return false;
  if (isOnOneAxisLine(points, count)) return true;
  return isCompared && isTracedBack(points, count);
}

std::string SvgWriter::clipChain(const std::vector<ClipShape>& clips) {
  std::string chain;
  for (const ClipShape& shape : clips) {
    auto key = std::make_pair(chain, shape.serial);
    auto found = m_clipChains.find(key);
    if (found != m_clipChains.end()) {
      chain = found->second;
      continue;
    }
    std::string id = newId('c');
    m_body += "<defs><clipPath id=\"" + id + '"';
    if (!chain.empty()) m_body += " clip-path=\"url(#" + chain + ")\"";
    m_body += "><path d=\"";
    appendPathData(*shape.path);
    m_body += std::string("\" clip-rule=\"") +
              (shape.fillRule == kFillModeWinding ? "nonzero" : "evenodd") +
              "\"/></clipPath></defs>\n";
    m_clipChains.emplace(key, id);
    chain = id;
  }
  return chain;
}

bool SvgWriter::isSharpRectangle(const PathData& path) {
  // Move, three or four lines, close; whole pixels, each edge along an axis.
  const std::vector<PathVerb>& verbs = path.verbs();
  const std::vector<PointF>& points = path.points();
  if (verbs.size() < 5 || verbs.size() > 6 || verbs.front() != PathVerb::Move ||
      verbs.back() != PathVerb::Close || points.size() != verbs.size() - 1)
    return false;
  for (std::size_t i = 1; i + 1 < verbs.size(); ++i)
    if (verbs[i] != PathVerb::Line) return false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PointF& p = points[i];
    const PointF& next = points[(i + 1) % points.size()];
    if (p.x != std::floor(p.x) || p.y != std::floor(p.y) || (p.x != next.x && p.y != next.y))
      return false;
  }
  return true;
}

void SvgWriter::changeClip(const std::vector<ClipShape>& clips) {
  // Clip paths are written outside the state group, so that they are in device space.
  std::string chain;
  if (!clips.empty()) {
    bool known = true;
    std::string probe;
    for (const ClipShape& shape : clips) {
      auto found = m_clipChains.find(std::make_pair(probe, shape.serial));
      if (found == m_clipChains.end()) {
        known = false;
        break;
      }
      probe = found->second;
    }
    if (known) {
      chain = probe;
    } else {
      closeStateGroup();
      chain = clipChain(clips);
    }
  }
  if ((m_isStateGroupOpen || m_sharedClipDepth >= 0) && chain == m_stateClip) return;
  closeStateGroup();
  m_stateClip = chain;
  m_stateClipSerials.clear();
  m_isStateClipSharp = true;
  for (const ClipShape& shape : clips) {
    m_stateClipSerials.push_back(shape.serial);
    m_isStateClipSharp = m_isStateClipSharp && isSharpRectangle(*shape.path);
  }
  openStateGroup();
}

void SvgWriter::openStateGroup() {
  m_hasStateFill = false;
  m_hasStateStrokeEnds = false;
  m_hasStateStroke = false;
  if (m_stateClip.empty()) return;
  constexpr std::string_view kOpen = "<g clip-path=\"url(#", kClose = ")\">\n";
  m_stateTagAt = m_body.view().size();
  char* out = m_body.room(kOpen.size() + m_stateClip.size() + kClose.size());
  out = std::copy(kOpen.begin(), kOpen.end(), out);
  out = std::copy(m_stateClip.begin(), m_stateClip.end(), out);
  m_body.commit(std::copy(kClose.begin(), kClose.end(), out));
  m_stateTagEnd = m_body.view().size();
  m_isStateGroupOpen = true;
}

void SvgWriter::closeStateGroup() {
  if (m_sharedClipDepth >= 0) {
    if (m_openGroups == m_sharedClipDepth) {
      m_body += "</g>\n";
      m_sharedClipDepth = -1;
      m_hasStateFill = false;
      m_hasStateStrokeEnds = false;
      endStrokeTally();
      return;
    }
    unshareClip();
  }
  if (!m_isStateGroupOpen) return;
  m_body += "</g>\n";
  m_isStateGroupOpen = false;
  m_hasStateFill = false;
  m_hasStateStrokeEnds = false;
  endStrokeTally();
}

void SvgWriter::endStrokeTally() {
  if (m_hasStateStroke) m_isEndsClaimWorthwhile = m_firstEndsStrokes >= 2;
  m_hasStateStroke = false;
}

std::string SvgWriter::stateTag() const {
  std::string tag = "<g clip-path=\"url(#" + m_stateClip + ")\"";
  if (m_hasStateFill) {
    char text[7];
    tag += " fill=\"";
    tag.append(text, writeColor(text, m_stateFill));
    tag += '"';
  }
  if (m_hasStateStrokeEnds) {
    char text[64];
    tag += strokeEndsText(m_stateStrokeEnds, StrokeEnds{}, text);
  }
  return tag + ">\n";
}

std::string_view SvgWriter::strokeEndsText(const StrokeEnds& ends, const StrokeEnds& inherited,
                                           char (&text)[64]) {
  static constexpr std::string_view kCaps[] = {
      " stroke-linecap=\"butt\"", " stroke-linecap=\"square\"", " stroke-linecap=\"round\""};
  static constexpr std::string_view kJoins[] = {
      " stroke-linejoin=\"miter\"", " stroke-linejoin=\"round\"", " stroke-linejoin=\"bevel\""};
  char* out = text;
  if (ends.cap != inherited.cap) {
    const std::string_view cap = kCaps[static_cast<int>(ends.cap)];
    out = std::copy(cap.begin(), cap.end(), out);
  }
  if (ends.join != inherited.join) {
    const std::string_view join = kJoins[static_cast<int>(ends.join)];
    out = std::copy(join.begin(), join.end(), out);
  }
  return {text, static_cast<std::size_t>(out - text)};
}

SvgWriter::StrokeEnds SvgWriter::inheritedStrokeEnds(const StrokeEnds& ends) {
  if (m_hasStateStrokeEnds) return m_stateStrokeEnds;
  // Claimed by the first stroke in an own clip group, when little has been drawn in it since
  // its tag: the text after the tag moves to make room.
  constexpr std::size_t kMostMoved = 4096;
  if (!m_isEndsClaimWorthwhile || !m_isStateGroupOpen || m_hasStateStroke || ends == StrokeEnds{} ||
      m_body.view().size() - m_stateTagEnd > kMostMoved)
    return StrokeEnds{};
  char text[64];
  const std::string_view attributes = strokeEndsText(ends, StrokeEnds{}, text);
  // The tag ends with ">\n": the attributes go in before those.
  m_body.insert(m_stateTagEnd - 2, attributes);
  m_stateTagEnd += attributes.size();
  m_hasStateStrokeEnds = true;
  m_stateStrokeEnds = ends;
  return ends;
}

bool SvgWriter::claimStateFill(uint32_t argb) {
  if (!m_isFillInherited || !m_isStateGroupOpen || (argb >> 24) == 0 ||
      m_body.view().size() != m_stateTagEnd)
    return false;
  // The tag is the end of the text, and ends with ">\n": the colour goes in before those.
  constexpr std::string_view kFill = " fill=\"", kEnd = "\">\n";
  char* out = m_body.room(kFill.size() + 7 + kEnd.size()) - 2;
  out = std::copy(kFill.begin(), kFill.end(), out);
  out = writeColor(out, argb);
  m_body.commit(std::copy(kEnd.begin(), kEnd.end(), out));
  m_stateTagEnd = m_body.view().size();
  m_hasStateFill = true;
  m_stateFill = argb & 0xFFFFFFu;
  return true;
}

void SvgWriter::unshareClip() {
  // Only the tag and what was drawn in the clip since move: once for a value group at most.
  constexpr std::string_view kEnd = "</g>\n";
  m_body.insert(m_classTagAt, kEnd);
  m_classTagAt += kEnd.size();
  m_classTagEnd += kEnd.size();
  m_sharedClipDepth = -1;
  // Nothing drawn in it yet: the value group needs no clip group of its own.
  if (m_body.view().size() == m_classTagEnd) {
    m_hasStateFill = false;
    m_hasStateStrokeEnds = false;
    return;
  }
  // What the value drew may have relied on the ends it inherited.
  m_hasStateStroke = true;
  // With the shared group's colour: what the value drew may have left its own out.
  const std::string tag = stateTag();
  m_body.insert(m_classTagEnd, tag);
  m_stateTagAt = m_classTagEnd;
  m_stateTagEnd = m_stateTagAt + tag.size();
  m_isStateGroupOpen = true;
}

void SvgWriter::openGroup(std::span<const MarkupGroupAttribute> attributes) {
  settleClose();
  closeStateGroup();
  m_classTagDepth = -1;
  // In one piece of room: a chart opens a group for every value it draws.
  std::size_t room = 4;
  for (const MarkupGroupAttribute& a : attributes)
    room += 4 + a.name.size() + escapedRoom(a.value.size());
  char* out = m_body.room(room);
  *out++ = '<';
  *out++ = 'g';
  for (const MarkupGroupAttribute& a : attributes) {
    *out++ = ' ';
    out = std::copy(a.name.begin(), a.name.end(), out);
    *out++ = '=';
    *out++ = '"';
    out = writeEscaped(out, a.value);
    *out++ = '"';
  }
  *out++ = '>';
  *out++ = '\n';
  m_body.commit(out);
  classOfOpeningGroup().length = GroupClass::kNone;
  ++m_openGroups;
  if (m_strokeWidthGroupDepth < 0 &&
      std::any_of(attributes.begin(), attributes.end(), [](const MarkupGroupAttribute& a) {
        return a.name == "stroke-width" || a.name == "style";
      }))
    m_strokeWidthGroupDepth = m_openGroups;
}

void SvgWriter::openClassGroup(std::string_view className) {
  if (m_isClosePending) {
    m_isClosePending = false;
    const GroupClass& closing = m_groupClasses[static_cast<std::size_t>(m_openGroups - 1)];
    if (closing.length == className.size() &&
        isSameShort(closing.text, className.data(), className.size()))
      return;
    closeGroupNow();
  }
  // A class group draws nothing of its own: it may open in the shared clip group.
  if (m_openGroups != m_sharedClipDepth) closeStateGroup();
  constexpr std::string_view kOpen = "<g class=\"", kClose = "\">\n";
  m_classTagAt = m_body.view().size();
  char* out = m_body.room(kOpen.size() + className.size() + kClose.size());
  out = std::copy(kOpen.begin(), kOpen.end(), out);
  out = std::copy(className.begin(), className.end(), out);
  m_body.commit(std::copy(kClose.begin(), kClose.end(), out));
  m_classTagEnd = m_body.view().size();
  GroupClass& named = classOfOpeningGroup();
  if (className.size() <= sizeof named.text) {
    named.length = static_cast<uint8_t>(className.size());
    copyShort(named.text, className.data(), className.size());
  } else {
    named.length = GroupClass::kNone;
  }
  m_classTagDepth = ++m_openGroups;
}

void SvgWriter::closeGroup() {
  settleClose();
  if (m_openGroups == 0) return;
  if (mayGoOn()) {
    m_isClosePending = true;
    return;
  }
  closeGroupNow();
}

void SvgWriter::closeGroupNow() {
  if (m_sharedClipDepth >= 0 && m_openGroups == m_sharedClipDepth + 1) {
    // A value group opened in the shared clip group, all it drew under that clip.
  } else if (m_isClipShared && m_isStateClipSharp && m_isStateGroupOpen &&
             m_classTagDepth == m_openGroups && m_stateTagAt == m_classTagEnd) {
    // All the class group drew is under the clip opened with it: the clip's tag goes first and
    // its group stays open for the next values.
    m_body.swapPieces(m_classTagAt, m_classTagEnd, m_stateTagEnd);
    m_isStateGroupOpen = false;
    m_sharedClipDepth = m_openGroups - 1;
  } else {
    closeStateGroup();
  }
  m_body += "</g>\n";
  if (m_openGroups == m_strokeWidthGroupDepth) m_strokeWidthGroupDepth = -1;
  --m_openGroups;
  m_classTagDepth = -1;
}

bool SvgWriter::paintOf(const ops::BrushValue& brush, const Matrix& transform, Paint& paint) {
  if (const BrushSpec* solid = brush.solid()) {
    if ((solid->color >> 24) == 0) return false;
    paint.length = static_cast<uint8_t>(writeColor(paint.text, solid->color) - paint.text);
    paint.opacityLength =
        isOpaque(solid->color)
            ? 0
            : static_cast<uint8_t>(writeOpacity(paint.opacity, solid->color) - paint.opacity);
    return true;
  }
  const HatchBrushSpec* hatch = brush.hatch();
  if (!hatch || ((hatch->firstColor >> 24) == 0 && (hatch->secondColor >> 24) == 0)) return false;
  // The tiles stay on device pixels: the pattern undoes the element's transformation.
  Matrix toDevice = transform.isInvertible() ? transform.inverted() : Matrix{};
  std::string key = std::to_string(hatch->pattern) + color(hatch->firstColor) +
                    opacity(hatch->firstColor) + color(hatch->secondColor) +
                    opacity(hatch->secondColor) + matrixText(toDevice);
  auto found = m_patterns.find(key);
  if (found == m_patterns.end()) {
    std::string id = newId('h');
    std::string defs =
        "<defs><pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\"";
    if (!toDevice.isIdentity()) defs += " patternTransform=\"" + matrixText(toDevice) + '"';
    defs += "><rect width=\"8\" height=\"8\" fill=\"" + color(hatch->firstColor) +
            "\" fill-opacity=\"" + opacity(hatch->firstColor) + "\"/><path d=\"";
    std::array<uint8_t, 8> rows = hatchRows(hatch->pattern);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (rows[y] & (0x80 >> x))
          defs += 'M' + std::to_string(x) + ' ' + std::to_string(y) + "h1v1h-1z";
    defs += "\" fill=\"" + color(hatch->secondColor) + "\" fill-opacity=\"" +
            opacity(hatch->secondColor) + "\"/></pattern></defs>\n";
    m_body += defs;
    found = m_patterns.emplace(key, id).first;
  }
  // Ids are a letter and a 64-bit serial: the text has room for them.
  const std::string url = "url(#" + found->second + ')';
  paint.length = static_cast<uint8_t>(url.copy(paint.text, sizeof paint.text));
  paint.opacityLength = 0;
  return true;
}

char* SvgWriter::writePaint(char* out, const Paint& paint, bool isColorInherited) {
  auto put = [&out](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };
  if (!isColorInherited) {
    put(" fill=\"");
    put(paint.view());
    *out++ = '"';
  }
  if (paint.opacityLength != 0) {
    put(" fill-opacity=\"");
    put(paint.opacityView());
    *out++ = '"';
  }
  return out;
}

const std::string* SvgWriter::makeFillEnd(const ops::BrushValue& brush, int32_t fillRule,
                                          const Matrix& transform, bool isColorInherited) {
  FillEnd& kept = m_fillEnd;
  const BrushSpec* solid = brush.solid();
  Paint paint;
  if (!paintOf(brush, transform, paint)) return nullptr;
  constexpr std::string_view kEvenOdd = " fill-rule=\"evenodd\"", kEnd = "/>\n";
  char attributes[kPaintRoom];
  kept.text.assign(1, '"');
  kept.text.append(attributes, writePaint(attributes, paint, isColorInherited));
  if (fillRule == kFillModeAlternate) kept.text += kEvenOdd;
  kept.text += transformText(transform);
  kept.text += kEnd;
  // A pattern's text names its definition, which depends on more than the colour.
  kept.isKept = solid != nullptr;
  if (solid) {
    kept.color = solid->color;
    kept.fillRule = fillRule;
    kept.isColorInherited = isColorInherited;
    kept.transform = transform;
  }
  return &kept.text;
}

void SvgWriter::stroke(const PathData& path, const StrokeStyle& style, const Matrix& transform,
                       bool isClosedShape) {
  settleClose();
  if (path.isEmpty()) return;
  const bool isInset = style.isInset && isClosedShape;
  // An inset stroke is clipped to its own outline, written first; any other path goes straight
  // into the body, without a copy of its data.
  std::string insetClip;
  if (isInset) {
    insetClip = newId('i');
    m_body += "<defs><clipPath id=\"";
    m_body += insetClip;
    m_body += "\"><path d=\"";
    appendPathData(path);
    m_body += "\"/></clipPath></defs>\n";
  }
  const bool isInFull = m_isInFull;
  // The half pixel that puts the stroke on whole pixels, and any other pure move, is written
  // into the points where every reader makes the same sums.
  const Matrix placed =
      isInset ? transform : withDeviceOffset(transform, strokePixelOffset(style.width, transform));
  m_body += "<path d=\"";
  const bool isFolded =
      !isInset && !isInFull && !placed.isIdentity() && appendMovedPathData(path, placed);
  if (!isFolded) appendPathData(path);
  m_body += "\" fill=\"none\" stroke=\"";
  m_body += color(style.color);
  m_body += '"';
  if (!isOpaque(style.color)) {
    m_body += " stroke-opacity=\"";
    m_body += opacity(style.color);
    m_body += '"';
  }
  // A width of 1 is what a reader takes where no group around sets another.
  const double width = isInset ? style.width * 2 : style.width;
  if (width != 1.0 || isInFull || m_strokeWidthGroupDepth >= 0) {
    m_body += " stroke-width=\"";
    appendNumber(m_body, width);
    m_body += '"';
  }
  {
    const StrokeEnds ends{style.cap, style.join};
    char text[64];
    m_body += strokeEndsText(ends, isInFull ? StrokeEnds{} : inheritedStrokeEnds(ends), text);
    if (!m_hasStateStroke) {
      m_firstStrokeEnds = ends;
      m_firstEndsStrokes = 0;
    }
    if (ends == m_firstStrokeEnds) ++m_firstEndsStrokes;
    m_hasStateStroke = true;
  }
  if (!style.dashes.empty()) {
    m_body += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < style.dashes.size(); ++i) {
      if (i) m_body += ' ';
      appendNumber(m_body, style.dashes[i]);
    }
    m_body += '"';
    if (style.dashOffset != 0) {
      m_body += " stroke-dashoffset=\"";
      appendNumber(m_body, style.dashOffset);
      m_body += '"';
    }
  }
  if (isInset) {
    m_body += " clip-path=\"url(#";
    m_body += insetClip;
    m_body += ")\"";
    appendTransform(transform);
  } else if (!isFolded) {
    appendTransform(placed);
  }
  m_body += "/>\n";
}

void SvgWriter::fill(const PathData& path, const ops::BrushValue& brush, int32_t fillRule,
                     const Matrix& transform) {
  settleClose();
  if (path.isEmpty()) return;
  const std::string* fillEnd = fillEndOf(brush, fillRule, transform);
  if (!fillEnd) return;
  m_body += "<path d=\"";
  appendPathData(path);
  m_body += *fillEnd;
}

void SvgWriter::fillRectangle(const core::Rect& rect, const ops::BrushValue& brush,
                              const Matrix& transform) {
  const core::Point corners[] = {{rect.left, rect.top},
                                 {rect.right, rect.top},
                                 {rect.right, rect.bottom},
                                 {rect.left, rect.bottom}};
  fillPolygon(corners, std::size(corners), brush, kFillModeWinding, transform);
}

void SvgWriter::fillPolygon(const core::Point* points, std::size_t count,
                            const ops::BrushValue& brush, int32_t fillRule,
                            const Matrix& transform) {
  settleClose();
  const std::string* fillEnd = fillEndOf(brush, fillRule, transform);
  if (!fillEnd) return;
  // The text appendPathData writes for the outline (a move, lines, a close) from the points as
  // floats, straight into the body: markers come by the hundred thousand.
  // Room is asked for once for a marker's few points, with the close and the end text after them.
  constexpr std::size_t kPointRoom = 2 * format::kNumberTextCapacity + 3;
  constexpr std::size_t kPointsAtOnce = 16;
  constexpr std::string_view kOpen = "<path d=\"";
  const std::string_view closing = *fillEnd;
  auto roomFrom = [&](std::size_t i) {
    return std::min(count - i, kPointsAtOnce) * kPointRoom + 1 + closing.size();
  };
  // (With room for the whole of the kept lines' text, which writeKeptSteps copies.)
  char* end = m_body.room(kOpen.size() + roomFrom(0) + sizeof m_polygonSteps.text);
  end = std::copy(kOpen.begin(), kOpen.end(), end);
  // Pixels of up to four digits are the floats' whole numbers: their digits, without the float.
  auto coordinate = [this](char* out, int32_t v) {
    return v > -10000 && v < 10000 ? format::writeSmallWhole(out, v)
                                   : writeCoordinate(out, static_cast<float>(v));
  };
  *end++ = 'M';
  end = coordinate(end, points[0].x);
  *end++ = ' ';
  end = coordinate(end, points[0].y);
  if (char* kept = writeKeptSteps(end, points, count)) {
    end = kept;
  } else {
    char* const lines = end;
    for (std::size_t i = 1; i < count; ++i) {
      if (i % kPointsAtOnce == 0) end = m_body.extend(end, roomFrom(i));
      end =
          writeLineTo(end, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, coordinate);
    }
    // Up to kPointsAtOnce points the text stays where it was begun.
    static_assert(PolygonSteps::kMaxPoints <= kPointsAtOnce);
    if (m_isStepsKept && count <= PolygonSteps::kMaxPoints) keepSteps(points, count, lines, end);
  }
  *end++ = 'Z';
  m_body.commit(std::copy(closing.begin(), closing.end(), end));
}

char* SvgWriter::writeKeptSteps(char* out, const core::Point* points, std::size_t count) const {
  const PolygonSteps& kept = m_polygonSteps;
  if (count != kept.count) return nullptr;
  // The first point within the bounds first: the others are then compared without overflow.
  if (!kept.holds(points[0].x, points[0].y)) return nullptr;
  for (std::size_t i = 1; i < count; ++i)
    if (points[i].x != points[0].x + kept.offsets[i].x ||
        points[i].y != points[0].y + kept.offsets[i].y)
      return nullptr;
  // The whole text is copied: the room at out is larger, and what follows overwrites the rest.
  std::memcpy(out, kept.text, sizeof kept.text);
  return out + kept.length;
}

void SvgWriter::keepSteps(const core::Point* points, std::size_t count, const char* from,
                          const char* to) {
  // Filled in place: nothing is kept until the count is set at the end.
  PolygonSteps& kept = m_polygonSteps;
  kept.count = 0;
  if (count < 2 || static_cast<std::size_t>(to - from) > sizeof kept.text) return;
  const int64_t x = points[0].x, y = points[0].y;
  int64_t left = 0, top = 0, right = 0, bottom = 0;
  int longest = 0;
  for (std::size_t i = 1; i < count; ++i) {
    const int64_t dx = points[i].x - x, dy = points[i].y - y;
    left = std::min(left, dx);
    right = std::max(right, dx);
    top = std::min(top, dy);
    bottom = std::max(bottom, dy);
    const int64_t sx = int64_t{points[i].x} - points[i - 1].x;
    const int64_t sy = int64_t{points[i].y} - points[i - 1].y;
    if (std::max({sx, sy, -sx, -sy}) >= 1000) return;
    longest = std::max(
        {longest, wholeLength(static_cast<int32_t>(sx)), wholeLength(static_cast<int32_t>(sy))});
    // At most 15 steps of under 1000 from the first point: the offset fits.
    kept.offsets[i] = {static_cast<int32_t>(dx), static_cast<int32_t>(dy)};
  }
  // Steps of up to three chars a number, so coordinates of at least one digit more.
  if (longest > 3) return;
  kept.left = static_cast<int32_t>(left);
  kept.right = static_cast<int32_t>(right);
  kept.top = static_cast<int32_t>(top);
  kept.bottom = static_cast<int32_t>(bottom);
  kept.leastWhole = longest == 1 ? 10 : longest == 2 ? 100 : 1000;
  if (!kept.holds(x, y)) return;
  kept.length = static_cast<uint8_t>(to - from);
  std::memcpy(kept.text, from, kept.length);
  kept.count = count;
}

void SvgWriter::fillEllipse(const PointF (&points)[shapes::kEllipsePoints],
                            const ops::BrushValue& brush, const Matrix& transform) {
  settleClose();
  const std::string* fillEnd = fillEndOf(brush, kFillModeWinding, transform);
  if (!fillEnd) return;
  // The text appendPathData writes for the outline shapes::ellipse makes (a move, four cubics, a
  // close and the end text), in one piece of room: circle markers come by the ten thousand.
  constexpr std::string_view kOpen = "<path d=\"";
  const std::string_view closing = *fillEnd;
  char* end =
      m_body.room(kOpen.size() + shapes::kEllipsePoints * (2 * format::kNumberTextCapacity + 3) +
                  1 + closing.size());
  end = std::copy(kOpen.begin(), kOpen.end(), end);
  EllipseColumn& column = m_ellipseColumn;
  bool isSameColumn = column.isKept;
  for (std::size_t i = 0; i < shapes::kEllipsePoints && isSameColumn; ++i)
    isSameColumn = std::bit_cast<uint32_t>(points[i].x) == std::bit_cast<uint32_t>(column.x[i]);
  if (!isSameColumn) column.isKept = true;
  for (std::size_t i = 0; i < shapes::kEllipsePoints; ++i) {
    *end++ = i == 0 ? 'M' : i % 3 == 1 ? 'C' : ' ';
    if (isSameColumn) {
      // The whole text slot is copied: the room at end is larger, and what follows overwrites the rest.
      std::memcpy(end, column.text[i], sizeof column.text[i]);
      end += column.length[i];
    } else {
      char* const start = end;
      end = writeCoordinate(end, points[i].x);
      const std::size_t length = static_cast<std::size_t>(end - start);
      column.x[i] = points[i].x;
      column.length[i] = static_cast<uint8_t>(length);
      if (length <= sizeof column.text[i])
        std::memcpy(column.text[i], start, length);
      else
        column.isKept = false;
    }
    *end++ = ' ';
    end = writeCoordinate(end, points[i].y);
  }
  *end++ = 'Z';
  m_body.commit(std::copy(closing.begin(), closing.end(), end));
}

void SvgWriter::fillGradient(const PathData& path, const DrawBuffers& gradient,
                             const Matrix& matrix, const Matrix& transform) {
  settleClose();
  if (path.isEmpty() || gradient.stopColors.empty()) return;
  GradientPlan plan = planGradient(gradient, matrix, path.bounds());
  std::string id = newId('g');
  std::string defs = "<defs>";
  if (plan.isRadial)
    defs += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" fx=\"" +
            number(plan.x0) + "\" fy=\"" + number(plan.y0) + "\" cx=\"" + number(plan.x1) +
            "\" cy=\"" + number(plan.y1) + "\" r=\"" + number(plan.r1) + '"';
  else
    defs += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
            number(plan.x0) + "\" y1=\"" + number(plan.y0) + "\" x2=\"" + number(plan.x1) +
            "\" y2=\"" + number(plan.y1) + '"';
  if (!plan.toUser.isIdentity()) defs += " gradientTransform=\"" + matrixText(plan.toUser) + '"';
  defs += '>';
  for (const auto& [offset, argb] : plan.stops)
    defs += "<stop offset=\"" + number(offset) + "\" stop-color=\"" + color(argb) +
            "\" stop-opacity=\"" + opacity(argb) + "\"/>";
  defs += plan.isRadial ? "</radialGradient></defs>\n" : "</linearGradient></defs>\n";
  m_body += defs;
  m_body += "<path d=\"";
  appendPathData(path);
  m_body += "\" fill=\"url(#" + id + ")\"";
  if (path.fillMode() == kFillModeAlternate) m_body += " fill-rule=\"evenodd\"";
  appendTransform(transform);
  m_body += "/>\n";
}

void SvgWriter::text(const TextBlock& block, const core::KyLogFont& font, double characterHeight,
                     const ops::BrushValue& brush, const Matrix& transform,
                     const core::Rect* clipBox, const TextWindow& window) {
  settleClose();
  if (block.lineCount == 0) return;
  Paint paint;
  if (!paintOf(brush, transform, paint)) return;
  // Written piece by piece into the body: a chart's labels come by the hundred.
  uint64_t clip = 0;
  if (clipBox) {
    clip = m_nextId++;
    m_body += "<defs><clipPath id=\"t";
    appendWhole(m_body, static_cast<int64_t>(clip));
    m_body += "\"><rect x=\"";
    appendWhole(m_body, clipBox->left);
    m_body += "\" y=\"";
    appendWhole(m_body, clipBox->top);
    m_body += "\" width=\"";
    appendWhole(m_body, int64_t{clipBox->right} - clipBox->left);
    m_body += "\" height=\"";
    appendWhole(m_body, int64_t{clipBox->bottom} - clipBox->top);
    m_body += "\"/></clipPath></defs>\n";
  }
  m_body += "<g";
  appendTransform(transform);
  if (clipBox) {
    m_body += " clip-path=\"url(#t";
    appendWhole(m_body, static_cast<int64_t>(clip));
    m_body += ")\"";
  }
  m_body += " font-family=\"";
  m_body += dejaVuFamily(font);
  m_body += "\" font-size=\"";
  appendNumber(m_body, characterHeight);
  m_body += '"';
  int32_t weight = font.lfWeight == 0 ? core::KyLogFont::kNormalWeight : font.lfWeight;
  if (weight != core::KyLogFont::kNormalWeight) {
    m_body += " font-weight=\"";
    appendWhole(m_body, weight);
    m_body += '"';
  }
  if (font.lfItalic) m_body += " font-style=\"italic\"";
  if (font.lfUnderline || font.lfStrikeOut) {
    m_body += " text-decoration=\"";
    if (font.lfUnderline) m_body += "underline";
    if (font.lfUnderline && font.lfStrikeOut) m_body += ' ';
    if (font.lfStrikeOut) m_body += "line-through";
    m_body += '"';
  }
  char attributes[kPaintRoom];
  m_body.append(attributes, writePaint(attributes, paint));
  m_body += ">\n";
  for (const LaidLine& line : block.lines) {
    if (line.text.empty() || !lineCanShow(line, block.metrics, window)) continue;
    m_body += "<text x=\"";
    appendNumber(m_body, line.x);
    m_body += "\" y=\"";
    appendNumber(m_body, line.top + block.metrics.ascent);
    m_body += "\" xml:space=\"preserve\">";
    appendEscaped(m_body, line.text.view());
    m_body += "</text>\n";
  }
  m_body += "</g>\n";
}

void SvgWriter::image(const std::vector<uint8_t>& png, core::Size size, const Matrix& transform) {
  settleClose();
  m_body += "<image x=\"0\" y=\"0\" width=\"" + std::to_string(size.width) + "\" height=\"" +
            std::to_string(size.height) + '"';
  appendTransform(transform);
  m_body +=
      " xlink:href=\"data:image/png;base64," + tql::toUtf8(core::encode_base64(png)) + "\"/>\n";
}

}  // namespace grphcs
