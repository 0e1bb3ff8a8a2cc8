/*
 * Delays the blends of wholly covered pixels: each only raises a count, while a partly covered
 * pixel first takes its counted blends from a table and then the partial one at once. write
 * settles the counts of the previous colour, finds or builds the tables of the new one, and walks
 * the stamp. The counts carry no colour of their own: they belong to m_current, and m_dirty bounds
 * where they may be non-zero. Until settle has run, pixels with a count may hold outdated values,
 * so it must come before other code uses the image.
 */
#include "CairoTranslucentStamps.h"

#include "PixelLanes.h"

#include <algorithm>
#include <cstring>

namespace grphcs {

namespace {

uint32_t channel(uint32_t pixel, int32_t k) { return (pixel >> (8 * k)) & 0xFFu; }


/// The source scaled by the coverage, then laid over the pixel, each product rounded to nearest.
inline uint32_t blendLanes(uint64_t sourceLanes, uint32_t coverage, uint32_t destination) {
  // The top lane is the scaled alpha, and the pixel keeps the rest of 255: alpha 128 at coverage
  // 128 scales to 64, so the pixel's weight is 191.
  const uint64_t in = lanes::scaleToNearest(sourceLanes, coverage);
  return lanes::layOver(in, 255u - static_cast<uint32_t>(in >> 48), destination);
}

/// One more whole blend of each pixel, held at kMaxCount; in this form the compiler counts many
/// pixels at once.
inline void countWhole(uint8_t* counts, int32_t length) {
  for (int32_t x = 0; x < length; ++x) {
    const uint8_t count = counts[x];
    // The comparison adds 0 at 255; a wrap to 0 would read as no blends waiting.
    counts[x] = static_cast<uint8_t>(count + (count != TranslucentStamps::kMaxCount));
  }
}

}  // namespace

/// A blend of the current colour with partial coverage: the whole blends counted for the pixel
/// are applied first.
struct TranslucentStamps::RimBlend {
  // Holds bare pointers into powers, so it must not outlive a change to m_known. Without a settled
  // pixel settledFrom is 256, which no 8-bit count reaches.
  explicit RimBlend(const Powers& powers)
      : tables(powers.tables.data()),
        powerCount(powers.count),
        scaled(powers.scaled.data()),
        rest(powers.rest.data()),
        settledPixel(powers.settledPixel),
        settledCount(powers.settledCount),
        settledFrom(powers.settledCount > 0 ? powers.settledCount : kMaxCount + 1),
        overSettled(powers.overSettled.data()),
        countOverSettled(powers.countOverSettled.data()) {}

  void operator()(uint32_t& pixel, uint8_t& count, uint8_t coverage) const {
    // The rims of a dense series fall mostly on pixels its fills have settled.
    const int32_t counted = count;
    // The stored pixel is not read: with this many whole blends waiting it would become
    // settledPixel whatever it holds.
    if (counted >= settledFrom) {
      pixel = overSettled[coverage];
      count = countOverSettled[coverage];
      return;
    }
    const uint32_t under = counted == 0 ? pixel : poweredPixel(tables, powerCount, pixel, counted);
    const uint32_t blended = lanes::layOver(scaled[coverage], rest[coverage], under);
    pixel = blended;
    // The waiting blends are now in the pixel, so its count returns to 0. The settled pixel may
    // carry the settled count instead, since whole blends leave it unchanged, and the next rim
    // then takes the lookup.
    count = static_cast<uint8_t>(blended == settledPixel ? settledCount : 0);
  }

  const uint8_t* tables;
  int32_t powerCount;
  const uint64_t* scaled;
  const uint8_t* rest;
  uint32_t settledPixel;
  int32_t settledCount;
  int32_t settledFrom;  // past every count without a settled pixel
  const uint32_t* overSettled;
  const uint8_t* countOverSettled;
};

uint32_t TranslucentStamps::blendOver(uint32_t source, uint32_t coverage, uint32_t destination) {
  return blendLanes(lanes::spread(source), coverage, destination);
}

void TranslucentStamps::findSettledPixel(Powers& powers) {
  const uint8_t* last = powers.tables.data() + static_cast<std::size_t>(powers.count) * 1024;
  uint32_t pixel = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const uint8_t* table = last + k * 256;
    // A channel that still depends on the value leaves settledCount at 0. With alpha 1 and a
    // colour channel of 0, 100 * 254 / 255 rounds back to 100 and 50 * 254 / 255 to 50: the powers
    // settle, but on no single pixel.
    if (std::any_of(table, table + 256, [&](uint8_t v) { return v != table[0]; })) return;
    pixel |= uint32_t{table[0]} << (8 * k);
  }
  powers.settledPixel = pixel;
  powers.settledCount = powers.count;
  for (uint32_t c = 0; c < 256; ++c) {
    powers.overSettled[c] = lanes::layOver(powers.scaled[c], powers.rest[c], pixel);
    powers.countOverSettled[c] =
        static_cast<uint8_t>(powers.overSettled[c] == pixel ? powers.count : 0);
  }
}

const TranslucentStamps::Powers& TranslucentStamps::powersOf(uint32_t premultiplied) {
  for (const Powers& known : m_known)
    if (known.color == premultiplied) return known;
  if (m_known.size() >= kKeptColors) {
    m_known.erase(m_known.begin() + (m_current == &m_known.front() ? 1 : 0));
    m_current = nullptr;
  }
  Powers powers;
  powers.color = premultiplied;
  // Power p + 1 from power p, until a power maps every value as the one before did.
  std::vector<uint8_t> once(1024);
  for (std::size_t k = 0; k < 4; ++k)
    for (uint32_t v = 0; v < 256; ++v)
      once[k * 256 + v] = static_cast<uint8_t>(
          channel(blendOver(premultiplied, 255u, v * 0x01010101u), static_cast<int32_t>(k)));
  // Power 0 leaves the pixel as it is.
  powers.tables.resize(1024);
  for (std::size_t e = 0; e < 1024; ++e) powers.tables[e] = static_cast<uint8_t>(e & 255);
  powers.tables.insert(powers.tables.end(), once.begin(), once.end());
  powers.count = 1;
  bool settles = false;
  while (!settles && powers.count < kMaxCount) {
    const std::size_t last = static_cast<std::size_t>(powers.count) * 1024;
    std::vector<uint8_t> next(1024);
    settles = true;
    for (std::size_t e = 0; e < 1024; ++e) {
      const uint8_t was = powers.tables[last + e];
      // The high bits of e pick the channel: e = 600 lies in channel 2, whose entries start at
      // 512, so once[512 + was] is read.
      next[e] = once[(e & ~std::size_t{255}) + was];
      settles = settles && next[e] == was;
    }
    // The repeated power is not stored. The last pair compared is powers 254 and 255, so a settled
    // count is at most 254 and a count held at 255 still selects the last table.
    if (settles) break;
    powers.tables.insert(powers.tables.end(), next.begin(), next.end());
    ++powers.count;
  }
  if (!settles) {
    // The entry is kept with count 0, so the refusal is found again without building tables.
    powers.count = 0;
    powers.tables.clear();
  } else {
    lanes::setCoverageBlends(premultiplied, powers.scaled, powers.rest);
    findSettledPixel(powers);
  }
  // Copied before push_back, after which m_current may point at freed storage; m_known holds a
  // colour only once, so the colour finds its entry again.
  const uint32_t current = m_current ? m_current->color : 0;
  const bool hasCurrent = m_current != nullptr;
  m_known.push_back(std::move(powers));
  // The vector may have moved its entries.
  m_current = nullptr;
  if (hasCurrent)
    for (const Powers& known : m_known)
      if (known.color == current) m_current = &known;
  return m_known.back();
}

bool TranslucentStamps::accepts(uint32_t premultiplied) {
  return powersOf(premultiplied).count > 0;
}

void TranslucentStamps::write(unsigned char* data, int stride, core::Size size,
                              const FillStamp& stamp, const core::Point& corner,
                              const core::Rect& within, uint32_t premultiplied) {
  if (within.isEmpty()) return;
  if (!m_current || m_current->color != premultiplied) {
    // The waiting counts need the old colour's tables, so they are applied before powersOf can
    // change m_known.
    settle(data, stride);
    const Powers& powers = powersOf(premultiplied);
    if (powers.count == 0) return;
    m_current = &powers;
  }
  if (m_size != size) {
    settle(data, stride);
    m_size = size;
    m_counts.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height),
                    0);
  }
  // settle visits m_dirty alone, so a count raised outside it would be missed.
  m_dirty.unite(within);
  const RimBlend blend(*m_current);
  const std::size_t width = static_cast<std::size_t>(size.width);
  if (within == core::Rect(corner.x, corner.y, corner.x + stamp.width, corner.y + stamp.height)) {
    // The whole stamp: its full runs counted, then its rims one by one, none cut.
    uint8_t* counts = m_counts.data() + static_cast<std::size_t>(corner.y) * width +
                      static_cast<std::size_t>(corner.x);
    uint32_t* pixels =
        reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(corner.y) * stride) +
        corner.x;
    const std::ptrdiff_t pixelStride = stride / static_cast<int>(sizeof(uint32_t));
    for (const FillStamp::Run& run : stamp.runs)
      if (run.isFull) countWhole(counts + run.y * width + run.x, run.length);
    for (const FillStamp::Rim& rim : stamp.rims)
      blend(pixels[rim.y * pixelStride + rim.x], counts[rim.y * width + rim.x], rim.coverage);
    return;
  }
  for (const FillStamp::Run& run : stamp.runs) {
    const int32_t y = corner.y + run.y;
    if (y < within.top || y >= within.bottom) continue;
    // With the corner at 10, a run at 2 of length 5 covers [12, 17); cut to a within of [14, 20)
    // it leaves [14, 17), whose coverage is read at columns 4 to 6 of the stamp.
    const int32_t from = std::max(corner.x + run.x, within.left);
    const int32_t to = std::min(corner.x + run.x + run.length, within.right);
    if (from >= to) continue;
    uint8_t* counts = m_counts.data() + static_cast<std::size_t>(y) * width;
    if (run.isFull) {
      countWhole(counts + from, to - from);
      continue;
    }
    uint32_t* pixels = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    const uint8_t* coverage = stamp.coverage.data() + static_cast<std::size_t>(run.y) * stamp.width;
    for (int32_t x = from; x < to; ++x) blend(pixels[x], counts[x], coverage[x - corner.x]);
  }
}

void TranslucentStamps::settle(unsigned char* data, int stride) {
  if (m_dirty.isEmpty()) return;
  const uint8_t* tables = m_current->tables.data();
  const int32_t powers = m_current->count;
  for (int32_t y = m_dirty.top; y < m_dirty.bottom; ++y) {
    uint8_t* counts = m_counts.data() + static_cast<std::size_t>(y) * m_size.width;
    uint32_t* pixels = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int32_t x = m_dirty.left; x < m_dirty.right;) {
      // Most counts are nought: eight at a time are passed over.
      uint64_t eight = 0;
      if (x + 8 <= m_dirty.right) std::memcpy(&eight, counts + x, sizeof eight);
      // The bounds test is repeated because eight is also 0 when fewer than eight pixels remain;
      // without it their counts would be skipped.
      if (x + 8 <= m_dirty.right && eight == 0) {
        x += 8;
        continue;
      }
      if (counts[x] != 0) {
        pixels[x] = poweredPixel(tables, powers, pixels[x], counts[x]);
        counts[x] = 0;
      }
      ++x;
    }
  }
  m_dirty = core::Rect();
}

}  // namespace grphcs
