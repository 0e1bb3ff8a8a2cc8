/*
 * Lays a translucent colour over an image and remembers, in a byte per pixel, where one more blend
 * of it would change nothing. A caller asks takes about a large fill; write then blends it, marks
 * the pixels that stayed as they were and skips those marked before. The forget methods take marks
 * back where something else drew, and must run before the next write, or it skips pixels that need
 * blending. Between calls, a row's span holds marked pixels only, and current marks and spans lie
 * inside m_known.
 */
#include "CairoSettledFills.h"

#include "CairoTranslucentStamps.h"
#include "PixelLanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace grphcs {

namespace {

constexpr uint64_t kEightBytes = 0x0101010101010101ull;

}  // namespace

bool SettledFills::takes(uint32_t premultiplied) {
  const bool known = !m_known.isEmpty();
  // Answers given while pixels are known leave the ask counts below untouched.
  if (known && premultiplied == m_color) return stillPays();
  // While pixels are known settled under one colour, another's fills are left to Cairo: the
  // other faces of a solid would forget them all.
  if (known) return false;
  // A colour is begun once its large fills come steadily.
  if (premultiplied != m_askedColor || m_drawnSinceAsk > kSteadyGap) {
    m_askedColor = premultiplied;
    m_asks = 0;
  }
  m_drawnSinceAsk = 0;
  // The first eight steady asks are refused and the ninth gets past this; more than 16 other
  // drawings between two asks start the count again.
  if (m_asks < kSteadyAsks) {
    ++m_asks;
    return false;
  }
  // The skip counts belong to the last colour written, so only that one is judged by them; another
  // colour gets a fresh trial.
  return !(m_hasColor && premultiplied == m_color) || stillPays();
}

void SettledFills::write(unsigned char* data, int stride, core::Size size, const FillStamp& stamp,
                         const core::Point& corner, uint32_t premultiplied) {
  if (size != m_size) {
    m_size = size;
    // Zero is no epoch, so a zeroed byte means not known settled.
    m_settled.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height),
                     0);
    m_spans.assign(static_cast<std::size_t>(size.height), Span{});
    m_epoch = 1;
    m_known = core::Rect();
  }
  if (!m_hasColor || premultiplied != m_color) {
    forgetAll();
    m_hasColor = true;
    m_color = premultiplied;
    m_fills = m_wholePixels = m_skipped = 0;
    // A whole blend works on each channel alone.
    for (uint32_t v = 0; v < 256; ++v) {
      // Multiplying by 0x01010101 puts v into all four channels, so one blend gives the table
      // entry of each: v = 0x80 blends over 0x80808080.
      const uint32_t blended = TranslucentStamps::blendOver(premultiplied, 255u, v * 0x01010101u);
      for (std::size_t k = 0; k < 4; ++k) m_whole[k][v] = static_cast<uint8_t>(blended >> (8 * k));
    }
    lanes::setCoverageBlends(premultiplied, m_scaled, m_rest);
  }
  ++m_fills;
  m_forgets = 0;
  const std::size_t width = static_cast<std::size_t>(size.width);
  int64_t skipped = 0;
  for (const FillStamp::Run& run : stamp.runs) {
    if (!run.isFull) continue;
    const int32_t y = corner.y + run.y;
    const int32_t from = corner.x + run.x;
    const int32_t to = from + run.length;
    uint32_t* pixels = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    // Skipped pixels count here too, as this is the whole that the skipped share is measured
    // against: after 32 fills of 1000 such pixels, 8000 must have been skipped.
    m_wholePixels += run.length;
    Span& span = m_spans[static_cast<std::size_t>(y)];
    if (from >= span.left && to <= span.right) {
      skipped += run.length;
      continue;
    }
    // Left of the span, then right of it.
    const bool hasSpan = span.left < span.right;
    // Only what sticks out of the span is blended. For a span [10, 50) and a run [5, 60) that is
    // [5, 10) and [50, 60), with 40 pixels skipped. A span wholly to one side of the run leaves
    // one of the two parts empty and the other the full run.
    const int32_t leftEnd = hasSpan ? std::clamp(span.left, from, to) : to;
    const int32_t rightFrom = hasSpan ? std::clamp(span.right, leftEnd, to) : to;
    skipped += int64_t{rightFrom} - leftEnd;
    skipped += blendRun(pixels, y, from, leftEnd);
    skipped += blendRun(pixels, y, rightFrom, to);
    // Comes after the blending, so that pixels just found settled can join the span.
    growSpan(y, from, to);
  }
  m_skipped += skipped;
  m_leftOut += skipped;
  const std::ptrdiff_t pixelStride = stride / static_cast<int>(sizeof(uint32_t));
  uint32_t* origin =
      reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(corner.y) * stride) + corner.x;
  uint8_t* settledOrigin = m_settled.data() + static_cast<std::size_t>(corner.y) * width +
                           static_cast<std::size_t>(corner.x);
  for (const FillStamp::Rim& rim : stamp.rims) {
    uint32_t& pixel = origin[rim.y * pixelStride + rim.x];
    // As TranslucentStamps::blendOver, with the colour's products looked up.
    const uint32_t blended = lanes::layOver(m_scaled[rim.coverage], m_rest[rim.coverage], pixel);
    // A rim that changes nothing leaves the pixel's value, and so its mark, true.
    if (blended == pixel) continue;
    pixel = blended;
    uint8_t& settled =
        settledOrigin[static_cast<std::size_t>(rim.y) * width + static_cast<std::size_t>(rim.x)];
    // An unmarked pixel lies in no span, so there is nothing to cut.
    if (settled != m_epoch) continue;
    settled = 0;
    const int32_t x = corner.x + rim.x;
    cutSpan(m_spans[static_cast<std::size_t>(corner.y + rim.y)], x, int64_t{x} + 1);
  }
  m_known.unite(core::Rect(corner.x, corner.y, corner.x + stamp.width, corner.y + stamp.height));
}

int64_t SettledFills::blendRun(uint32_t* pixels, int32_t y, int32_t from, int32_t to) {
  uint8_t* settled = m_settled.data() + static_cast<std::size_t>(y) * m_size.width;
  const uint8_t epoch = m_epoch;
  // Repeats the epoch in all eight bytes: 3 becomes 0x0303030303030303.
  const uint64_t allSettled = kEightBytes * epoch;
  int64_t skipped = 0;
  for (int32_t x = from; x < to;) {
    // Inside a face most pixels are settled: eight at a time are passed over.
    if (x + 8 <= to) {
      uint64_t eight;
      std::memcpy(&eight, settled + x, sizeof eight);
      if (eight == allSettled) {
        x += 8;
        skipped += 8;
        continue;
      }
    }
    if (settled[x] == epoch) {
      ++skipped;
      ++x;
      continue;
    }
    const uint32_t pixel = pixels[x];
    const uint32_t blended =
        uint32_t{m_whole[0][pixel & 0xFFu]} | uint32_t{m_whole[1][(pixel >> 8) & 0xFFu]} << 8 |
        uint32_t{m_whole[2][(pixel >> 16) & 0xFFu]} << 16 | uint32_t{m_whole[3][pixel >> 24]} << 24;
    // A pixel is marked only when the blend gives back its own value. One that changes is tried
    // again by the next fill over it.
    if (blended == pixel)
      settled[x] = epoch;
    else
      pixels[x] = blended;
    ++x;
  }
  return skipped;
}

void SettledFills::growSpan(int32_t y, int32_t from, int32_t to) {
  const uint8_t* settled = m_settled.data() + static_cast<std::size_t>(y) * m_size.width;
  const uint8_t epoch = m_epoch;
  Span& span = m_spans[static_cast<std::size_t>(y)];
  // An empty span is seeded with the first marked pixel of the run; a span already there grows
  // from its own ends only.
  if (span.left >= span.right) {
    const uint8_t* found = std::find(settled + from, settled + to, epoch);
    if (found == settled + to) return;
    span.left = static_cast<int32_t>(found - settled);
    span.right = span.left + 1;
  }
  const uint64_t allSettled = kEightBytes * epoch;
  // The bound keeps the eight bytes within this row; past it they would come from the next row or
  // beyond the buffer.
  while (span.right + 8 <= m_size.width) {
    uint64_t eight;
    std::memcpy(&eight, settled + span.right, sizeof eight);
    if (eight != allSettled) break;
    span.right += 8;
  }
  while (span.right < m_size.width && settled[span.right] == epoch) ++span.right;
  while (span.left >= 8) {
    uint64_t eight;
    std::memcpy(&eight, settled + span.left - 8, sizeof eight);
    if (eight != allSettled) break;
    span.left -= 8;
  }
  while (span.left > 0 && settled[span.left - 1] == epoch) --span.left;
}

void SettledFills::cutSpan(Span& span, int64_t left, int64_t right) {
  if (right <= span.left || left >= span.right) return;
  // The longer piece left stays known as a span; the other's pixels stay known one by one.
  const int64_t before = left - span.left;
  // Cutting [20, 25) out of [10, 50) leaves 10 pixels before and 25 after, so the span becomes
  // [25, 50). A cut over one end gives a negative length there, and the other piece is kept.
  const int64_t after = span.right - right;
  if (before <= 0 && after <= 0)
    span = Span{};
  else if (before >= after)
    span.right = static_cast<int32_t>(left);
  else
    span.left = static_cast<int32_t>(right);
}

void SettledFills::forgetRow(int32_t y, int64_t left, int64_t right) {
  if (y < m_known.top || y >= m_known.bottom) return;
  // Callers may pass ranges reaching outside the image; clipping to m_known keeps the indices
  // below in bounds and loses no mark.
  left = std::max<int64_t>(left, m_known.left);
  right = std::min<int64_t>(right, m_known.right);
  if (left >= right) return;
  cutSpan(m_spans[static_cast<std::size_t>(y)], left, right);
  uint8_t* settled = m_settled.data() +
                     static_cast<std::size_t>(y) * static_cast<std::size_t>(m_size.width) +
                     static_cast<std::size_t>(left);
  const auto count = static_cast<std::size_t>(right - left);
  // A stroke crosses a row in a few pixels: a call to memset costs more than they.
  if (count <= 8) {
    for (std::size_t k = 0; k < count; ++k) settled[k] = 0;
    return;
  }
  std::memset(settled, 0, count);
}

bool SettledFills::stillKnown() {
  if (m_known.isEmpty()) return false;
  // The 257th drawing told of since the last write drops everything.
  if (++m_forgets <= kMaxForgetsBetweenWrites) return true;
  forgetAll();
  return false;
}

void SettledFills::forget(const core::Rect& box) {
  if (stillKnown()) forgetBox(box);
}

// Does not count as a drawing told of, so forgetStroke can call it for each corner and still count
// once.
void SettledFills::forgetBox(const core::Rect& box) {
  if (!box.intersects(m_known)) return;
  const int32_t top = std::max(box.top, m_known.top);
  const int32_t bottom = std::min(box.bottom, m_known.bottom);
  for (int32_t y = top; y < bottom; ++y) forgetRow(y, box.left, box.right);
}

void SettledFills::forgetStroke(const PointF* points, std::size_t count, bool closed, double along,
                                int32_t corner) {
  if (count == 0 || !stillKnown()) return;
  for (std::size_t k = 0; k < count; ++k) {
    // Such coordinates may not fit the integer conversions below, so everything is forgotten
    // instead.
    if (!std::isfinite(points[k].x) || !std::isfinite(points[k].y) ||
        std::fabs(points[k].x) > 1.0e6f || std::fabs(points[k].y) > 1.0e6f) {
      forgetAll();
      return;
    }
  }
  for (std::size_t k = 0; k < count; ++k) {
    const double x = std::floor(points[k].x), y = std::floor(points[k].y);
    forgetBox(core::Rect(static_cast<int32_t>(x) - corner, static_cast<int32_t>(y) - corner,
                         static_cast<int32_t>(x) + corner + 1,
                         static_cast<int32_t>(y) + corner + 1));
  }
  // A closed outline has one more segment, back to the first point. A single point gives one
  // segment of no length, skipped below, its corner box being enough.
  const std::size_t segments = closed || count == 1 ? count : count - 1;
  for (std::size_t k = 0; k < segments; ++k) {
    const double ax = points[k].x, ay = points[k].y;
    const double dx = points[(k + 1) % count].x - ax, dy = points[(k + 1) % count].y - ay;
    const double length = std::hypot(dx, dy);
    // A segment of no length strokes no more than the joins at its corner.
    if (!(length > 1.0e-6)) continue;
    const double ux = dx / length, uy = dy / length;
    // Clipped to the known rows while still a double, which bounds both the cast and the loop.
    const int32_t first = static_cast<int32_t>(
        std::max<double>(std::floor(std::min(ay, ay + dy) - along), m_known.top));
    const int32_t last = static_cast<int32_t>(
        std::min<double>(std::ceil(std::max(ay, ay + dy) + along) + 1, m_known.bottom));
    for (int32_t y = first; y < last; ++y) {
      // The centres of the row's pixels within along of the segment lie in the rectangle about
      // it: within along across it (normal (-uy, ux)) and from along before it to along past it.
      const double cy = y + 0.5 - ay;
      // Each condition narrows [low, high], the range of pixel centres in x measured from ax.
      double low = -1.0e9, high = 1.0e9;
      const auto within = [&](double coefficient, double offset, double from, double to) {
        // from <= coefficient * x + offset <= to
        if (std::fabs(coefficient) < 1.0e-12) return offset >= from && offset <= to;
        const double a = (from - offset) / coefficient, b = (to - offset) / coefficient;
        low = std::max(low, std::min(a, b));
        high = std::min(high, std::max(a, b));
        return low <= high;
      };
      if (!within(-uy, ux * cy, -along, along) || !within(ux, uy * cy, -along, length + along))
        continue;
      // Half a pixel turns centres into pixel indices, rounded outwards. A segment from (10, 5.5)
      // to (20, 5.5) with along 2 gives low -2 and high 12 in row 5, so [7, 23) is forgotten.
      forgetRow(y, static_cast<int64_t>(std::floor(ax + low - 0.5)),
                static_cast<int64_t>(std::ceil(ax + high - 0.5)) + 1);
    }
  }
}

void SettledFills::forgetRuns(const FillStamp& stamp, const core::Point& corner) {
  if (!stillKnown()) return;
  // Partly covered runs are forgotten too, since they also change pixels.
  for (const FillStamp::Run& run : stamp.runs) {
    const int64_t left = int64_t{corner.x} + run.x;
    forgetRow(corner.y + run.y, left, left + run.length);
  }
}

void SettledFills::forgetAll() {
  // Bytes of the epoch left behind are known no more; with nothing known there is nothing to
  // leave.
  if (m_known.isEmpty()) return;
  // Has to come before m_known is emptied, as it names the rows that may hold spans.
  for (int32_t y = m_known.top; y < m_known.bottom; ++y)
    m_spans[static_cast<std::size_t>(y)] = Span{};
  m_known = core::Rect();
  // Moving the epoch on outdates every mark without touching the bytes. When it wraps from 255 to
  // 0, marks left from old epochs could match again, so they are cleared and counting restarts at
  // 1.
  if (++m_epoch != 0) return;
  std::fill(m_settled.begin(), m_settled.end(), uint8_t{0});
  m_epoch = 1;
}

}  // namespace grphcs
