// A dense run of translucent stamps of one colour written from the last one back: under a bubble
// series of a million points each pixel lies under a thousand stamps of a batch, but what it
// ends as depends on its last few blends only.
#include "CairoTranslucentStamps.h"

#include "PixelLanes.h"

#include <algorithm>

namespace grphcs {

namespace {

/// Stamps whose pixels together are fewer than this many times their bounds are written
/// forwards: going back pays where each pixel lies under many of them.
constexpr int64_t kDenseCover = 16;
/// The most blends kept per batch, 8 bytes each; more are written forwards.
constexpr std::size_t kMostKept = std::size_t{1} << 21;
/// A pixel's kept blends are first tried for making one pixel of any when they are this many.
constexpr uint32_t kFirstOneTest = 16;

}  // namespace

[[gnu::always_inline]] inline uint32_t TranslucentStamps::blendKept(const Powers& powers,
                                                                    uint32_t pixel,
                                                                    const Kept& blend) {
  if (blend.coverage != 255)
    return lanes::layOver(powers.scaled[blend.coverage], powers.rest[blend.coverage], pixel);
  return blend.repeat > 0 ? poweredPixel(powers.tables.data(), powers.count, pixel, blend.repeat)
                          : static_cast<uint32_t>(blend.next);
}

// Each blend keeps the order of a channel's values: blends that make one pixel of the lowest
// and the highest of every channel make it of any.
void TranslucentStamps::keepIfOne(const Powers& powers, uint8_t& ahead, int32_t& first) {
  uint32_t low = poweredPixel(powers.tables.data(), powers.count, 0u, ahead);
  uint32_t high = poweredPixel(powers.tables.data(), powers.count, 0xFFFFFFFFu, ahead);
  for (int32_t at = first; at >= 0;) {
    const Kept& blend = m_kept[static_cast<std::size_t>(at)];
    low = blendKept(powers, low, blend);
    high = blendKept(powers, high, blend);
    at = blend.coverage == 255 && blend.repeat == 0 ? -1 : blend.next;
  }
  if (low != high) return;
  m_kept.push_back(Kept{static_cast<int32_t>(low), 255, 0});
  first = static_cast<int32_t>(m_kept.size() - 1);
  ahead = static_cast<uint8_t>(powers.settledCount);
}

bool TranslucentStamps::writeBackwards(unsigned char* data, int stride, core::Size size,
                                       const std::vector<Placed>& placed, uint32_t premultiplied) {
  settle(data, stride);
  if (placed.size() < kMinBackwards || size.isEmpty() ||
      stride < size.width * static_cast<int>(sizeof(uint32_t)))
    return false;
  const core::Rect image(0, 0, size.width, size.height);
  core::Rect bounds;
  int64_t covered = 0;
  for (const Placed& p : placed) {
    if (p.within.isEmpty()) continue;
    if (!p.stamp || p.stamp->coverage.empty() ||
        p.stamp->rows.size() != static_cast<std::size_t>(p.stamp->height) ||
        !image.contains(p.within))
      return false;
    bounds.unite(p.within);
    covered += int64_t{p.within.width()} * p.within.height();
  }
  if (bounds.isEmpty() || covered < kDenseCover * bounds.width() * int64_t{bounds.height()})
    return false;
  const Powers& powers = powersOf(premultiplied);
  if (powers.settledCount <= 0 || powers.settledCount > 255) return false;
  const auto settledCount = static_cast<uint8_t>(powers.settledCount);

  const std::size_t width = static_cast<std::size_t>(size.width);
  const std::size_t pixels = width * static_cast<std::size_t>(size.height);
  if (m_first.size() != pixels) {
    m_first.assign(pixels, -1);
    m_wholeAhead.assign(pixels, 0);
    m_keptCount.assign(pixels, 0);
  }
  if (m_settledSpans.size() != static_cast<std::size_t>(size.height))
    m_settledSpans.assign(static_cast<std::size_t>(size.height), Span{});
  m_kept.clear();
  const auto forget = [&] {
    for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * width;
      std::fill(m_first.begin() + static_cast<std::ptrdiff_t>(row + bounds.left),
                m_first.begin() + static_cast<std::ptrdiff_t>(row + bounds.right), -1);
      std::fill(m_wholeAhead.begin() + static_cast<std::ptrdiff_t>(row + bounds.left),
                m_wholeAhead.begin() + static_cast<std::ptrdiff_t>(row + bounds.right), 0);
      std::fill(m_keptCount.begin() + static_cast<std::ptrdiff_t>(row + bounds.left),
                m_keptCount.begin() + static_cast<std::ptrdiff_t>(row + bounds.right), 0);
      m_settledSpans[static_cast<std::size_t>(y)] = Span{};
    }
  };

  const uint8_t* tables = powers.tables.data();
  // The whole blends before a pixel's kept ones are counted, not kept, until a blend that
  // covers it in part comes before them.
  const auto keepPart = [&](std::size_t at, uint8_t coverage) {
    uint8_t& ahead = m_wholeAhead[at];
    if (ahead == settledCount) return;
    int32_t& first = m_first[at];
    uint16_t& count = m_keptCount[at];
    const uint32_t before = count;
    uint32_t now = before + 1;
    if (ahead > 0) {
      m_kept.push_back(Kept{first, 255, ahead});
      first = static_cast<int32_t>(m_kept.size() - 1);
      ahead = 0;
      ++now;
    }
    m_kept.push_back(Kept{first, coverage, 0});
    first = static_cast<int32_t>(m_kept.size() - 1);
    count = static_cast<uint16_t>(std::min(now, uint32_t{0xFFFF}));
    // The first time for a pixel that takes many rims and seldom the settled count of whole
    // blends, again as its list doubles.
    if (now >= kFirstOneTest && now <= 0xFFFF && (before ^ now) > before)
      keepIfOne(powers, ahead, first);
  };
  // In this form the compiler counts many pixels at once.
  const auto keepWhole = [&](uint8_t* ahead, int32_t from, int32_t to) {
    for (int32_t x = from; x < to; ++x)
      ahead[x] = static_cast<uint8_t>(ahead[x] + (ahead[x] != settledCount));
  };
  // The stamps taken from the last one back.
  for (std::size_t i = placed.size(); i-- > 0;) {
    const Placed& p = placed[i];
    if (p.within.isEmpty()) continue;
    const FillStamp& stamp = *p.stamp;
    const int32_t cornerX = p.corner.x;
    const FillStamp::Row* rows = stamp.rows.data();
    const FillStamp::Run* runs = stamp.runs.data();
    Span* spans = m_settledSpans.data();
    const int32_t top = p.corner.y;
    const int32_t rowEnd = std::min(stamp.height, p.within.bottom - p.corner.y);
    for (int32_t r = std::max(0, p.within.top - p.corner.y); r < rowEnd; ++r) {
      // Most rows of a dense series lie within pixels settled already.
      while (r < rowEnd && cornerX + rows[r].from >= spans[top + r].left &&
             cornerX + rows[r].to <= spans[top + r].right)
        ++r;
      if (r == rowEnd) break;
      const FillStamp::Row& extent = rows[r];
      const int32_t y = p.corner.y + r;
      Span& span = spans[top + r];
      const std::size_t row = static_cast<std::size_t>(y) * width;
      uint8_t* ahead = m_wholeAhead.data() + row;
      const uint8_t* coverage = stamp.coverage.data() + static_cast<std::size_t>(r) * stamp.width;
      const uint32_t lastRun =
          r + 1 < stamp.height ? rows[r + 1].firstRun : static_cast<uint32_t>(stamp.runs.size());
      for (uint32_t k = extent.firstRun; k < lastRun; ++k) {
        const FillStamp::Run& run = runs[k];
        const int32_t from = std::max(cornerX + run.x, p.within.left);
        const int32_t to = std::min(cornerX + run.x + run.length, p.within.right);
        if (from >= to || (from >= span.left && to <= span.right)) continue;
        // Left of the settled span, then right of it.
        const bool hasSpan = span.left < span.right;
        const int32_t leftEnd = hasSpan ? std::min(to, span.left) : to;
        const int32_t rightFrom = hasSpan ? std::max(from, span.right) : to;
        if (!run.isFull) {
          for (int32_t x = from; x < leftEnd; ++x)
            keepPart(row + static_cast<std::size_t>(x), coverage[x - cornerX]);
          for (int32_t x = rightFrom; x < to; ++x)
            keepPart(row + static_cast<std::size_t>(x), coverage[x - cornerX]);
          continue;
        }
        keepWhole(ahead, from, leftEnd);
        keepWhole(ahead, rightFrom, to);
        if (!hasSpan) {
          const uint8_t* settled = std::find(ahead + from, ahead + to, settledCount);
          if (settled == ahead + to) continue;
          span.left = static_cast<int32_t>(settled - ahead);
          span.right = span.left + 1;
        }
        while (span.right < size.width && ahead[span.right] == settledCount) ++span.right;
        while (span.left > 0 && ahead[span.left - 1] == settledCount) --span.left;
      }
    }
    if (m_kept.size() > kMostKept) {
      forget();
      return false;
    }
  }

  // Each pixel takes its counted whole blends, then its kept ones, the earliest first.
  for (int32_t y = bounds.top; y < bounds.bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    uint32_t* line = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int32_t x = bounds.left; x < bounds.right; ++x) {
      const uint8_t ahead = m_wholeAhead[row + static_cast<std::size_t>(x)];
      int32_t at = m_first[row + static_cast<std::size_t>(x)];
      if (ahead == 0 && at < 0) continue;
      uint32_t pixel = ahead == settledCount ? powers.settledPixel
                                             : poweredPixel(tables, powers.count, line[x], ahead);
      while (at >= 0) {
        const Kept& blend = m_kept[static_cast<std::size_t>(at)];
        pixel = blendKept(powers, pixel, blend);
        at = blend.coverage == 255 && blend.repeat == 0 ? -1 : blend.next;
      }
      line[x] = pixel;
    }
  }
  forget();
  m_writtenBackwards += static_cast<int64_t>(placed.size());
  return true;
}

}  // namespace grphcs
