#include "painters/isometric/SettledFaceRows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/Pen.h"

namespace chart {

namespace {

/// Pixels beyond a shape's corners that Cairo's smoothing reaches.
constexpr int32_t kSmoothingReach = 2;
/// The farthest a mitre reaches past its corner, in pen widths: half the target's mitre limit of
/// ten widths.
constexpr float kMiterReachInWidths = 5.0f;
/// A row whose strokes were read this many times in a row to leave it uneven has its next
/// 2^this - 1 strokes drawn unread.
constexpr int32_t kMaxUnreadShift = 3;

bool isOpaque(uint32_t pixel) { return (pixel >> 24) == 0xFFu; }

uint64_t blendKey(uint32_t color, uint32_t pixel) { return (uint64_t{color} << 32) | pixel; }

/// A hairline whose stroke leaves the pixels it covers wholly its colour.
bool isOpaqueHairline(const grphcs::PenSpec& pen) {
  return SettledFaceRows::isHairline(pen) && (pen.color >> 24) == 0xFFu;
}

int32_t clampedRow(int64_t row) {
  return static_cast<int32_t>(std::clamp<int64_t>(row, INT32_MIN, INT32_MAX));
}

}  // namespace

bool SettledFaceRows::isHairline(const grphcs::PenSpec& pen) {
  return pen.width == 1.0f && pen.dashStyle == grphcs::kDashSolid &&
         pen.alignment == grphcs::kPenCenter && (pen.color >> 24) != 0;
}

int32_t SettledFaceRows::penReach(float width) {
  const float w = width >= 0.0f && width <= 64.0f ? width : 64.0f;
  return kSmoothingReach + static_cast<int32_t>(std::ceil(w * kMiterReachInWidths));
}

int32_t SettledFaceRows::frameReach(float width) {
  // Half the width past the edge at a right-angled corner, whatever the join, and the half
  // pixel by which a stroke of odd width is moved onto whole pixels.
  const float w = width >= 0.0f && width <= 64.0f ? width : 64.0f;
  return kSmoothingReach + static_cast<int32_t>(std::ceil(w));
}

int32_t SettledFaceRows::uprightReach(float width) {
  // A stroke one pixel wide moved onto whole pixels covers an upright line's own pixels, its
  // joins and caps within them; a pixel more is a margin.
  return width == 1.0f ? 1 : frameReach(width);
}

int32_t SettledFaceRows::outlineReach(const core::Point* corners, int32_t count, float width) {
  int32_t i = 1;
  while (i < count && corners[i] == corners[0]) ++i;
  bool straight = true;
  bool upright = true;
  if (i < count) {
    const int64_t dx = int64_t{corners[i].x} - corners[0].x;
    const int64_t dy = int64_t{corners[i].y} - corners[0].y;
    upright = dx == 0 || dy == 0;
    for (int32_t k = i + 1; k < count && straight; ++k)
      straight = dx * (int64_t{corners[k].y} - corners[0].y) ==
                 dy * (int64_t{corners[k].x} - corners[0].x);
  }
  if (straight && upright) return uprightReach(width);
  // Along one line every turn reverses the stroke, which a mitre limit bevels: the stroke keeps
  // within half its width of the line.
  return straight ? frameReach(width) : penReach(width);
}

core::Rect SettledFaceRows::reachOf(const core::Point* corners, int32_t count, int32_t reach) {
  int64_t left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (int32_t k = 1; k < count; ++k) {
    left = std::min<int64_t>(left, corners[k].x);
    right = std::max<int64_t>(right, corners[k].x);
    top = std::min<int64_t>(top, corners[k].y);
    bottom = std::max<int64_t>(bottom, corners[k].y);
  }
  return core::Rect(clampedRow(left - reach), clampedRow(top - reach),
                    clampedRow(right + reach + 1), clampedRow(bottom + reach + 1));
}

com::ComPtr<grphcs::GraphicsPixelReader> SettledFaceRows::pixelReaderOf(grphcs::IGraphics* target) {
  if (!target) return {};
  com::ComPtr<grphcs::GraphicsPixelReader> reader =
      com::queryInterface<grphcs::GraphicsPixelReader>(target);
  if (!reader) return {};
  // A target that answers but keeps a recording reads nothing.
  grphcs::Matrix transform;
  std::vector<uint32_t> probe;
  if (FAILED(target->getTransform(&transform)) || !transform.isIdentity() ||
      !reader->readPixels(core::Rect(0, 0, 1, 1), probe))
    return {};
  return reader;
}

SettledFaceRows::SettledFaceRows(grphcs::IGraphics* target)
    : m_target(target), m_reader(pixelReaderOf(target)) {}

SettledFaceRows::~SettledFaceRows() { finish(); }

void SettledFaceRows::begin(uint32_t color, int32_t left, int32_t right) {
  if (!m_reader) return;
  if (m_known && left == m_left && right == m_right) {
    if (color == m_color) return;
    // Faces of two colours in turn (rising and falling): the uniform rows and the blends learnt
    // are of the pixels and stay; the settled ones were of the other brush.
    const auto from = m_rows.begin() + static_cast<std::ptrdiff_t>(m_settledFrom);
    const auto to = m_rows.begin() + static_cast<std::ptrdiff_t>(m_settledTo);
    for (auto row = from; row < to; ++row) {
      if (*row == kSettled) *row = kUnknown;
      if (*row == kBehindSettled) *row = kBehind;
    }
    m_settledFrom = m_settledTo = 0;
    m_color = color;
    return;
  }
  finish();
  const bool overlaps =
      m_known && left < right && std::max(left, m_left) < std::min(right, m_right);
  if (!overlaps || !carryRuns(left, right))
    std::fill(m_rows.begin(), m_rows.end(), uint8_t{kUnknown});
  m_known = left < right;
  m_color = color;
  m_left = left;
  m_right = right;
  m_settledFrom = m_settledTo = 0;
}

bool SettledFaceRows::carryRuns(int32_t left, int32_t right) {
  // The rows written (finish) whose runs are known: the columns the new band shares with the
  // old keep them, those it adds are read.
  int32_t top = 0;
  int32_t bottom = 0;
  for (int32_t row = 0; row < static_cast<int32_t>(m_rows.size()); ++row) {
    if (!knowsPixels(row)) continue;
    if (top == bottom) top = row;
    bottom = row + 1;
  }
  if (top == bottom) return false;
  const int32_t shareLeft = std::max(left, m_left);
  const int32_t shareRight = std::min(right, m_right);
  const bool readsLeft = left < shareLeft;
  const bool readsRight = shareRight < right;
  if ((readsLeft && !m_reader->readPixels(core::Rect(left, top, shareLeft, bottom), m_before)) ||
      (readsRight && !m_reader->readPixels(core::Rect(shareRight, top, right, bottom), m_after)))
    return false;
  const std::size_t leftWidth = static_cast<std::size_t>(shareLeft - left);
  const std::size_t rightWidth = static_cast<std::size_t>(right - shareRight);
  if ((readsLeft && m_before.size() != leftWidth * static_cast<std::size_t>(bottom - top)) ||
      (readsRight && m_after.size() != rightWidth * static_cast<std::size_t>(bottom - top)))
    return false;
  for (int32_t row = 0; row < static_cast<int32_t>(m_rows.size()); ++row) {
    if (!knowsPixels(row)) {
      m_rows[static_cast<std::size_t>(row)] = kUnknown;
      continue;
    }
    const Runs old = m_runs[static_cast<std::size_t>(row)];
    Runs runs;
    bool fits = true;
    // Appends pixel up to column end (of the image).
    const auto add = [&](uint32_t pixel, int32_t end) {
      if (runs.count > 0 && runs.values[runs.count - 1] == pixel) {
        runs.ends[runs.count - 1] = end - left;
        return;
      }
      if (runs.count == kMaxRuns) {
        fits = false;
        return;
      }
      runs.ends[runs.count] = end - left;
      runs.values[runs.count++] = pixel;
    };
    const std::size_t at = static_cast<std::size_t>(row - top);
    for (std::size_t x = 0; readsLeft && x < leftWidth; ++x)
      add(m_before[at * leftWidth + x], left + static_cast<int32_t>(x) + 1);
    int32_t from = m_left;
    for (uint32_t k = 0; k < old.count; ++k) {
      const int32_t to = m_left + old.ends[k];
      if (to > shareLeft && from < shareRight) add(old.values[k], std::min(to, shareRight));
      from = to;
    }
    for (std::size_t x = 0; readsRight && x < rightWidth; ++x)
      add(m_after[at * rightWidth + x], shareRight + static_cast<int32_t>(x) + 1);
    if (!fits) {
      m_rows[static_cast<std::size_t>(row)] = kUnknown;
      continue;
    }
    m_rows[static_cast<std::size_t>(row)] = kUniform;
    m_runs[static_cast<std::size_t>(row)] = runs;
  }
  return true;
}

void SettledFaceRows::forget() {
  finish();
  m_known = false;
}

void SettledFaceRows::finish() { writeBehind(0, static_cast<int32_t>(m_rows.size())); }

bool SettledFaceRows::knowsPixels(int32_t row) const {
  const RowState state = stateOf(row);
  return state == kUniform || state == kBehind || state == kBehindSettled ||
         (state == kSettled && m_runs[static_cast<std::size_t>(row)].count > 0);
}

SettledFaceRows::RowState SettledFaceRows::stateOf(int32_t row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) return kUnknown;
  return static_cast<RowState>(m_rows[static_cast<std::size_t>(row)]);
}

void SettledFaceRows::setRows(int32_t top, int32_t bottom, RowState state, uint32_t value) {
  top = std::max(top, 0);
  bottom = std::min(bottom, grphcs::IGraphicsFactory::kMaxDimension);
  if (top >= bottom) return;
  if (state != kUnknown && m_rows.size() < static_cast<std::size_t>(bottom)) {
    m_rows.resize(static_cast<std::size_t>(bottom), uint8_t{kUnknown});
    m_runs.resize(m_rows.size());
  }
  const std::size_t end = std::min(m_rows.size(), static_cast<std::size_t>(bottom));
  if (state == kSettled && static_cast<std::size_t>(top) < end) noteSettled(top, end);
  const bool isKnown = state == kUniform || state == kBehind;
  for (std::size_t r = static_cast<std::size_t>(top); r < end; ++r) {
    m_rows[r] = state;
    m_runs[r].count = 0;
    if (!isKnown) continue;
    m_runs[r].count = 1;
    m_runs[r].ends[0] = m_right - m_left;
    m_runs[r].values[0] = value;
  }
}

void SettledFaceRows::noteSettled(int32_t top, std::size_t end) {
  m_settledFrom = m_settledFrom < m_settledTo ? std::min(m_settledFrom, std::size_t(top))
                                              : static_cast<std::size_t>(top);
  m_settledTo = std::max(m_settledTo, end);
}

void SettledFaceRows::setRuns(int32_t row, const Runs& runs, RowState state) {
  setRows(row, clampedRow(int64_t{row} + 1), state);
  if (stateOf(row) == state) m_runs[static_cast<std::size_t>(row)] = runs;
}

bool SettledFaceRows::runsOf(const uint32_t* pixels, std::size_t width, Runs& runs) {
  runs.count = 0;
  for (std::size_t x = 0; x < width; ++x) {
    if (runs.count > 0 && pixels[x] == runs.values[runs.count - 1]) continue;
    if (runs.count == kMaxRuns) return false;
    if (runs.count > 0) runs.ends[runs.count - 1] = static_cast<int32_t>(x);
    runs.values[runs.count++] = pixels[x];
  }
  if (runs.count > 0) runs.ends[runs.count - 1] = static_cast<int32_t>(width);
  return runs.count > 0;
}

void SettledFaceRows::writeBehind(int32_t top, int32_t bottom) {
  top = std::max(top, 0);
  bottom = static_cast<int32_t>(std::min<int64_t>(bottom, int64_t(m_rows.size())));
  for (int32_t row = top; row < bottom;) {
    const RowState state = stateOf(row);
    if (state != kBehind && state != kBehindSettled) {
      ++row;
      continue;
    }
    // Neighbouring rows of the same runs take one fill a run; an opaque colour fills with itself.
    const Runs& runs = m_runs[static_cast<std::size_t>(row)];
    const auto sameRuns = [&](const Runs& other) {
      return other.count == runs.count &&
             std::equal(runs.ends, runs.ends + runs.count, other.ends) &&
             std::equal(runs.values, runs.values + runs.count, other.values);
    };
    int32_t end = row + 1;
    while (end < bottom && stateOf(end) == state && sameRuns(m_runs[static_cast<std::size_t>(end)]))
      ++end;
    int32_t from = m_left;
    for (uint32_t k = 0; k < runs.count; ++k) {
      const grphcs::BrushSpec brush(runs.values[k]);
      const int32_t to = m_left + runs.ends[k];
      m_target->fillRectangle(&brush, core::Rect(from, row, to, end), nullptr);
      from = to;
    }
    const RowState written = state == kBehind ? kUniform : kSettled;
    for (int32_t r = row; r < end; ++r) m_rows[static_cast<std::size_t>(r)] = written;
    row = end;
  }
}

std::size_t SettledFaceRows::Blends::slotOf(uint64_t key) const {
  // Fibonacci hashing: the top bits of the product spread colours and pixels alike.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 51) & (kSlots - 1);
}

const uint32_t* SettledFaceRows::Blends::find(uint32_t color, uint32_t pixel) const {
  if (m_entries.empty()) return nullptr;
  const uint64_t key = blendKey(color, pixel);
  for (std::size_t slot = slotOf(key);; slot = (slot + 1) & (kSlots - 1)) {
    const Entry& entry = m_entries[slot];
    if (!entry.used) return nullptr;
    if (entry.key == key) return &entry.after;
  }
}

void SettledFaceRows::Blends::learn(uint32_t color, uint32_t pixel, uint32_t after) {
  if (m_kept >= kMaxKept) return;
  if (m_entries.empty()) m_entries.resize(kSlots);
  const uint64_t key = blendKey(color, pixel);
  for (std::size_t slot = slotOf(key);; slot = (slot + 1) & (kSlots - 1)) {
    Entry& entry = m_entries[slot];
    if (entry.used && entry.key != key) continue;
    if (!entry.used) {
      entry = Entry{key, after, true};
      ++m_kept;
    }
    return;
  }
}

bool SettledFaceRows::knownBlendsOf(const Blends& blends, uint32_t color, const Runs& runs,
                                    uint32_t* after) {
  for (uint32_t k = 0; k < runs.count; ++k) {
    const uint32_t* known = blends.find(color, runs.values[k]);
    if (!known) return false;
    after[k] = *known;
  }
  return true;
}

void SettledFaceRows::learnBlends(Blends& blends, uint32_t color, const uint32_t* before,
                                  const uint32_t* after, std::size_t width) {
  // The blend makes of each pixel what it makes of any other of its value.
  for (std::size_t x = 0; x < width; ++x)
    if (x == 0 || before[x] != before[x - 1]) blends.learn(color, before[x], after[x]);
}

bool SettledFaceRows::takesFillUndrawn(int32_t row, bool isBrushSolid) {
  const RowState state = stateOf(row);
  if (state == kSettled || state == kBehindSettled) return true;
  return isBrushSolid && takesBlendUndrawn(row, m_color);
}

bool SettledFaceRows::takesBlendUndrawn(int32_t row, uint32_t color) {
  if (!knowsPixels(row)) return false;
  Runs& runs = m_runs[static_cast<std::size_t>(row)];
  uint32_t after[kMaxRuns];
  if (!knownBlendsOf(m_fillBlends, color, runs, after)) return false;
  if (std::equal(runs.values, runs.values + runs.count, after)) {
    // Settled under the brush: it is passed over with the settled rows from now on, written or
    // still to be written.
    const RowState state = stateOf(row);
    if (color == m_color && state != kSettled && state != kBehindSettled) {
      m_rows[static_cast<std::size_t>(row)] = state == kUniform ? kSettled : kBehindSettled;
      noteSettled(row, static_cast<std::size_t>(row) + 1);
    }
    return true;
  }
  if (!std::all_of(after, after + runs.count, isOpaque)) return false;
  leaveBehind(row, after);
  return true;
}

void SettledFaceRows::leaveBehind(int32_t row, const uint32_t* after) {
  Runs& runs = m_runs[static_cast<std::size_t>(row)];
  // Runs that blend alike join.
  uint32_t count = 0;
  for (uint32_t k = 0; k < runs.count; ++k) {
    if (count > 0 && runs.values[count - 1] == after[k]) {
      runs.ends[count - 1] = runs.ends[k];
      continue;
    }
    runs.ends[count] = runs.ends[k];
    runs.values[count++] = after[k];
  }
  runs.count = count;
  m_rows[static_cast<std::size_t>(row)] = kBehind;
  ++m_rowsLeftBehind;
}

void SettledFaceRows::fillOutlined(const core::Point* corners, int32_t count,
                                   const grphcs::BrushBase* brush, int32_t fillRule,
                                   const grphcs::PenSpec& pen) {
  if (m_known && count >= 2 && isHairline(pen)) {
    // Seen edge on along one column beside the inside, it reaches no pixel of the inside.
    bool alongColumn = true;
    for (int32_t k = 1; k < count && alongColumn; ++k) alongColumn = corners[k].x == corners[0].x;
    if (alongColumn && (corners[0].x < m_left || corners[0].x >= m_right)) {
      m_target->fillPolygon(brush, corners, count, fillRule, &pen);
      return;
    }
    // Seen edge on along one row, the outline has no inside to fill; its stroke covers that row
    // and no other, its inside pixels wholly: it blends each of them alike.
    int32_t left = corners[0].x, right = corners[0].x;
    bool alongRow = true;
    for (int32_t k = 1; k < count && alongRow; ++k) {
      alongRow = corners[k].y == corners[0].y;
      left = std::min(left, corners[k].x);
      right = std::max(right, corners[k].x);
    }
    if (alongRow && int64_t{left} + 1 <= m_left && m_right <= right) {
      strokeRow(
          corners[0].y, [&] { m_target->fillPolygon(brush, corners, count, fillRule, &pen); },
          pen.color, m_strokeBlends);
      return;
    }
  }
  watch(reachOf(corners, count, outlineReach(corners, count, pen.width)));
  m_target->fillPolygon(brush, corners, count, fillRule, &pen);
  unwatch();
}

template <class Draw>
void SettledFaceRows::strokeRow(int32_t row, const Draw& draw, uint32_t color, Blends& blends) {
  const int32_t next = clampedRow(int64_t{row} + 1);
  if ((color >> 24) == 0xFFu) {
    draw();
    setRows(row, next, kUniform, color);
    return;
  }
  uint32_t known[kMaxRuns];
  if ((stateOf(row) == kBehind || stateOf(row) == kBehindSettled) &&
      knownBlendsOf(blends, color, m_runs[static_cast<std::size_t>(row)], known) &&
      std::all_of(known, known + m_runs[static_cast<std::size_t>(row)].count, isOpaque)) {
    // Written later in the pixels it is to have, the inside may take the stroke over the ones
    // the image holds now: the stroke's pixels beyond it are of those beyond alone.
    draw();
    leaveBehind(row, known);
    return;
  }
  writeBehind(row, next);
  if (knowsPixels(row) &&
      knownBlendsOf(blends, color, m_runs[static_cast<std::size_t>(row)], known)) {
    draw();
    Runs runs = m_runs[static_cast<std::size_t>(row)];
    if (std::equal(known, known + runs.count, runs.values)) return;
    std::copy(known, known + runs.count, runs.values);
    setRuns(row, runs, kUniform);
    return;
  }
  if (takesStrokeUnread(row)) {
    draw();
    setRows(row, next, kUnknown);
    return;
  }
  const core::Rect band(m_left, row, m_right, next);
  const bool read = band.top < band.bottom && m_reader->readPixels(band, m_before);
  draw();
  if (!read || !m_reader->readPixels(band, m_after) || m_after.size() != m_before.size()) {
    setRows(row, next, kUnknown);
    return;
  }
  const std::size_t width = m_after.size();
  if (std::equal(m_before.begin(), m_before.end(), m_after.begin())) return;
  learnBlends(blends, color, m_before.data(), m_after.data(), width);
  Runs runs;
  if (!runsOf(m_after.data(), width, runs)) {
    setRows(row, next, kUnknown);
    strokeReadInVain(row);
    return;
  }
  if (static_cast<std::size_t>(row) < m_strokeMisses.size())
    m_strokeMisses[static_cast<std::size_t>(row)] = 0;
  setRuns(row, runs, kUniform);
}

bool SettledFaceRows::takesStrokeUnread(int32_t row) {
  if (row < 0 || static_cast<std::size_t>(row) >= m_strokesUnread.size()) return false;
  uint8_t& unread = m_strokesUnread[static_cast<std::size_t>(row)];
  if (unread == 0) return false;
  --unread;
  return true;
}

void SettledFaceRows::strokeReadInVain(int32_t row) {
  if (row < 0 || row >= grphcs::IGraphicsFactory::kMaxDimension) return;
  const std::size_t at = static_cast<std::size_t>(row);
  if (m_strokesUnread.size() <= at) {
    m_strokesUnread.resize(at + 1, 0);
    m_strokeMisses.resize(at + 1, 0);
  }
  uint8_t& misses = m_strokeMisses[at];
  misses = static_cast<uint8_t>(std::min<int32_t>(misses + 1, kMaxUnreadShift));
  m_strokesUnread[at] = static_cast<uint8_t>((1u << misses) - 1u);
}

void SettledFaceRows::watch(const core::Rect& box) {
  if (!m_known || box.right <= m_left || box.left >= m_right) return;
  int32_t top = std::max(box.top, 0);
  int32_t bottom = static_cast<int32_t>(std::min<int64_t>(box.bottom, int64_t(m_rows.size())));
  writeBehind(top, bottom);
  while (top < bottom && stateOf(top) == kUnknown) ++top;
  while (bottom > top && stateOf(bottom - 1) == kUnknown) --bottom;
  if (top >= bottom) return;
  if (m_watchedCount == m_watched.size()) m_watched.emplace_back();
  Watched& watched = m_watched[m_watchedCount];
  if (!m_reader->readPixels(core::Rect(m_left, top, m_right, bottom), watched.pixels)) {
    setRows(top, bottom, kUnknown);
    return;
  }
  watched.top = top;
  watched.bottom = bottom;
  ++m_watchedCount;
}

void SettledFaceRows::unwatch() {
  const std::size_t width = static_cast<std::size_t>(m_right - m_left);
  for (std::size_t k = 0; k < m_watchedCount; ++k) {
    const Watched& watched = m_watched[k];
    if (!m_reader->readPixels(core::Rect(m_left, watched.top, m_right, watched.bottom), m_after) ||
        m_after.size() != watched.pixels.size()) {
      setRows(watched.top, watched.bottom, kUnknown);
      continue;
    }
    for (int32_t row = watched.top; row < watched.bottom; ++row) {
      const std::size_t at = static_cast<std::size_t>(row - watched.top) * width;
      if (!std::equal(watched.pixels.begin() + static_cast<std::ptrdiff_t>(at),
                      watched.pixels.begin() + static_cast<std::ptrdiff_t>(at + width),
                      m_after.begin() + static_cast<std::ptrdiff_t>(at)))
        setRows(row, row + 1, kUnknown);
    }
  }
  m_watchedCount = 0;
}

void SettledFaceRows::fillInside(int32_t top, int32_t bottom, const grphcs::BrushBase* brush,
                                 bool isBrushSolid) {
  const core::Rect band(m_left, top, m_right, bottom);
  writeBehind(top, bottom);
  const bool read = m_reader->readPixels(band, m_before);
  m_target->fillRectangle(brush, band, nullptr);
  if (!read || !m_reader->readPixels(band, m_after) || m_after.size() != m_before.size()) {
    setRows(top, bottom, kUnknown);
    return;
  }
  const std::size_t width = static_cast<std::size_t>(m_right - m_left);
  Runs runs;
  for (int32_t row = top; row < bottom; ++row) {
    const std::size_t at = static_cast<std::size_t>(row - top) * width;
    const uint32_t* before = m_before.data() + at;
    const uint32_t* after = m_after.data() + at;
    if (std::equal(before, before + width, after)) {
      // Its runs are known too, for what crosses it next.
      if (runsOf(after, width, runs))
        setRuns(row, runs, kSettled);
      else
        setRows(row, row + 1, kSettled);
      continue;
    }
    // The fill blends each pixel by itself alone: a pixel of the same value takes the same again.
    if (isBrushSolid) learnBlends(m_fillBlends, m_color, before, after, width);
    if (runsOf(after, width, runs))
      setRuns(row, runs, kUniform);
    else
      setRows(row, row + 1, kUnknown);
  }
}

void SettledFaceRows::fillFramed(const core::Rect& rect, const grphcs::BrushBase* brush,
                                 const grphcs::PenSpec& frame) {
  // What the frame reaches along each of its edges; a fill of the brush leaves known rows as
  // they are.
  const int32_t reach = uprightReach(frame.width);
  const core::Point corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                                  rect.bottomLeft()};
  auto watchFrame = [&] {
    for (int32_t k = 0; k < 4; ++k) {
      const core::Point edge[2] = {corners[k], corners[(k + 1) % 4]};
      watch(reachOf(edge, 2, reach));
    }
  };
  if (!m_known || rect.left > m_left || rect.right < m_right || rect.top >= rect.bottom) {
    // The fill reaches the inside's rows too, which may be left behind.
    if (m_known) watch(reachOf(corners, 4, reach));
    m_target->fillRectangle(brush, rect, &frame);
    unwatch();
  } else {
    // Each pixel of the rectangle is filled once, as by the whole fill: the columns either side
    // of the inside in full, the inside row by row where it may still change. An exact frame
    // covers its left column below the corner wholly after the fill: there the fill shows nowhere.
    const bool isFrameExact = isExactFrame(rect, frame);
    if (isFrameExact) {
      m_target->fillRectangle(brush, core::Rect(rect.left, rect.top, rect.left + 1, rect.top + 1),
                              nullptr);
      if (rect.left + 1 < m_left)
        m_target->fillRectangle(brush, core::Rect(rect.left + 1, rect.top, m_left, rect.bottom),
                                nullptr);
    } else if (rect.left < m_left) {
      m_target->fillRectangle(brush, core::Rect(rect.left, rect.top, m_left, rect.bottom), nullptr);
    }
    if (m_right < rect.right)
      m_target->fillRectangle(brush, core::Rect(m_right, rect.top, rect.right, rect.bottom),
                              nullptr);
    const bool isBrushSolid = brush && brush->kind() == grphcs::kBrushSolid &&
                              static_cast<const grphcs::BrushSpec*>(brush)->color == m_color;
    int32_t drawnFrom = rect.top;
    for (int32_t row = rect.top; row < rect.bottom; ++row) {
      // Settled rows make most of a face: their runs are passed over in place.
      int32_t end = row;
      if (row >= 0) {
        const int32_t limit =
            static_cast<int32_t>(std::min<int64_t>(rect.bottom, int64_t(m_rows.size())));
        constexpr uint64_t kEverySettledBit = 0x0101010101010101ull * kSettledBit;
        for (uint64_t eight = 0; end + 8 <= limit; end += 8) {
          std::memcpy(&eight, m_rows.data() + end, 8);
          if ((eight & kEverySettledBit) != kEverySettledBit) break;
        }
        while (end < limit && (m_rows[static_cast<std::size_t>(end)] & kSettledBit) != 0) ++end;
      }
      if (end > row) {
        if (drawnFrom < row) fillInside(drawnFrom, row, brush, isBrushSolid);
        drawnFrom = end;
        m_rowsLeftOut += end - row;
        row = end - 1;
        continue;
      }
      if (!takesFillUndrawn(row, isBrushSolid)) continue;
      if (drawnFrom < row) fillInside(drawnFrom, row, brush, isBrushSolid);
      drawnFrom = row + 1;
      ++m_rowsLeftOut;
    }
    if (drawnFrom < rect.bottom) fillInside(drawnFrom, rect.bottom, brush, isBrushSolid);
    if (isFrameExact) {
      m_target->drawRectangle(&frame, rect);
      setRows(rect.top, rect.top + 1, kUniform, frame.color);
      setRows(rect.bottom, rect.bottom + 1, kUniform, frame.color);
    } else if (!drawFrameAroundKnownRows(rect, brush, frame)) {
      watchFrame();
      m_target->drawRectangle(&frame, rect);
      unwatch();
    }
  }
}

bool SettledFaceRows::isExactFrame(const core::Rect& rect, const grphcs::PenSpec& frame) const {
  // Moved onto whole pixels, the top and bottom cover their rows wholly from the column after
  // the left side to the right side; the sides cover their columns, the joins only the corners.
  return isOpaqueHairline(frame) && rect.left < m_left && m_right <= rect.right &&
         rect.top < rect.bottom && rect.right != INT32_MAX && rect.bottom != INT32_MAX;
}

bool SettledFaceRows::drawFrameAroundKnownRows(const core::Rect& rect,
                                               const grphcs::BrushBase* brush,
                                               const grphcs::PenSpec& frame) {
  // A solid pen of one pixel with mitred corners, moved onto whole pixels, covers the rows of
  // the rectangle's top and bottom from its left column to its right one and those columns in
  // between wholly, each pixel once: the frame is those boxes filled in its colour. Where that
  // colour is the brush's, its boxes leave the known rows of the inside as they are; the
  // columns either side of the inside are no known row's. Of another colour (a band's black
  // outline), its row across the inside is a fill of that colour, whose outcome on a uniform
  // row is learnt as the brush's is.
  if (frame.width != 1.0f || frame.dashStyle != grphcs::kDashSolid ||
      frame.lineJoin != grphcs::kJoinMiter || frame.alignment != grphcs::kPenCenter ||
      (frame.color >> 24) == 0 || rect.left >= m_left || rect.right < m_right ||
      rect.top >= rect.bottom || rect.right == INT32_MAX || rect.bottom == INT32_MAX)
    return false;
  const bool isBrushsColour = brush && brush->kind() == grphcs::kBrushSolid &&
                              static_cast<const grphcs::BrushSpec*>(brush)->color == frame.color;
  const grphcs::BrushSpec pen(frame.color);
  const bool isBrushSolid = frame.color == m_color;
  for (const int32_t row : {rect.top, rect.bottom}) {
    const core::Rect side(rect.left, row, rect.right + 1, row + 1);
    const auto drawBeside = [&] {
      m_target->fillRectangle(&pen, core::Rect(side.left, row, m_left, row + 1), nullptr);
      if (m_right < side.right)
        m_target->fillRectangle(&pen, core::Rect(m_right, row, side.right, row + 1), nullptr);
    };
    // Across the inside the frame's row is a fill of the brush.
    if (isBrushsColour ? takesFillUndrawn(row, isBrushSolid)
                       : takesBlendUndrawn(row, frame.color)) {
      drawBeside();
      ++m_rowsLeftOut;
    } else {
      // Read, its outcome is learnt, for the next frame's row and the fills over it.
      drawBeside();
      strokeRow(
          row,
          [&] {
            m_target->fillRectangle(&pen, core::Rect(m_left, row, m_right, row + 1), nullptr);
          },
          frame.color, m_fillBlends);
    }
  }
  if (rect.top + 1 < rect.bottom) {
    m_target->fillRectangle(&pen, core::Rect(rect.left, rect.top + 1, rect.left + 1, rect.bottom),
                            nullptr);
    m_target->fillRectangle(&pen, core::Rect(rect.right, rect.top + 1, rect.right + 1, rect.bottom),
                            nullptr);
  }
  return true;
}

}  // namespace chart
