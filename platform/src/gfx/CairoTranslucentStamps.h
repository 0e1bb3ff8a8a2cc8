#pragma once
// Translucent plain fills written through the coverage stamps of their outlines, as Cairo blends
// them: a dense bubble series lays the same colour over most pixels hundreds of times.
#include <array>
#include <cstdint>
#include <vector>

#include "CairoFillStamps.h"
#include "ThreadSwitch.h"
#include "platform/core/Geometry.h"

namespace grphcs {

/// Blends a translucent solid colour (premultiplied, as Cairo's source pixel holds it) over an
/// ARGB32 image through stamps, pixel by pixel as Cairo's fill does. Where a stamp covers a pixel
/// wholly the blend is one fixed map of that pixel; such blends of one colour in a row are counted
/// per pixel and applied at once, from a table of the map's powers, before anything else blends
/// into the pixel and when the image is settled. The powers settle: past some count every further
/// blend keeps the pixel as it is, so a count that stops growing there stands for any larger one.
class TranslucentStamps {
 public:
  /// The largest count a pixel keeps.
  static constexpr int32_t kMaxCount = 255;

  /// Whether fills of the colour can be written: its powers settle within kMaxCount. Otherwise
  /// Cairo fills them.
  bool accepts(uint32_t premultiplied);
  /// Blends a colour that accepts took through stamp, its corner at corner, on the pixels of
  /// within (inside the image of size and inside the stamp). The counts of another colour are
  /// applied first.
  void write(unsigned char* data, int stride, core::Size size, const FillStamp& stamp,
             const core::Point& corner, const core::Rect& within, uint32_t premultiplied);
  /// Applies the counted blends: the image is then as Cairo's fills, one after another, leave it.
  void settle(unsigned char* data, int stride);

  /// A stamp to write, its corner and the pixels of it to blend, as write takes them.
  struct Placed {
    const FillStamp* stamp = nullptr;
    core::Point corner;
    core::Rect within;
  };
  /// Fewer stamps than this are written forwards.
  static constexpr std::size_t kMinBackwards = 256;
  /// Blends the colour through each placed stamp in turn, as write would one after another (and
  /// settles first), but from the last stamp back: a pixel under kept whole blends in a row
  /// (those of the colour's settled pixel) holds that pixel whatever came before them, so the
  /// stamps before them leave it out, and in a dense series most pixels take only their last few
  /// blends. False with the image as it was (but settled) where that cannot be or would not pay:
  /// the whole blends settle no single pixel, the stamps lie too thinly, too many blends would be
  /// kept, or the stamps keep no coverage.
  bool writeBackwards(unsigned char* data, int stride, core::Size size,
                      const std::vector<Placed>& placed, uint32_t premultiplied);
  /// The stamps written backwards so far.
  int64_t stampsWrittenBackwards() const { return m_writtenBackwards; }

  /// One blend of a premultiplied colour with 8-bit coverage over a premultiplied pixel, as
  /// Cairo's fill of a translucent colour composes it: the source scaled by the coverage, then
  /// laid over the pixel, each product rounded to nearest.
  static uint32_t blendOver(uint32_t source, uint32_t coverage, uint32_t destination);

 private:
  /// Powers 0 to count of a colour's whole blend, 256 entries a channel each; power count is
  /// every higher one too. No tables when the powers do not settle within kMaxCount.
  struct Powers {
    uint32_t color = 0;
    int32_t count = 0;
    std::vector<uint8_t> tables;
    /// By coverage, the colour scaled by it (in lanes) and what the pixel under it keeps, so
    /// that the rims' blends take no product of the colour.
    std::array<uint64_t, 256> scaled{};
    std::array<uint8_t, 256> rest{};
    /// Where the last power maps every pixel to one, a pixel of count blends or more is that
    /// pixel whatever it held before: the rims' blends over it are looked up by coverage, and a
    /// blend that leaves it counts count again. Otherwise settledCount is 0 and nothing is kept.
    uint32_t settledPixel = 0;
    int32_t settledCount = 0;
    std::array<uint32_t, 256> overSettled{};
    std::array<uint8_t, 256> countOverSettled{};
  };
  /// A few colours are kept: series draw one after another.
  static constexpr std::size_t kKeptColors = 16;

  /// The pixel after count whole blends, from tables of powers 0 to powers (the last standing
  /// for every higher one), 256 entries a channel each.
  static uint32_t poweredPixel(const uint8_t* tables, int32_t powers, uint32_t pixel,
                               int32_t count) {
    const uint8_t* table =
        tables + static_cast<std::size_t>(count < powers ? count : powers) * 1024;
    return uint32_t{table[pixel & 0xFFu]} | uint32_t{table[256 + ((pixel >> 8) & 0xFFu)]} << 8 |
           uint32_t{table[512 + ((pixel >> 16) & 0xFFu)]} << 16 |
           uint32_t{table[768 + (pixel >> 24)]} << 24;
  }
  const Powers& powersOf(uint32_t premultiplied);
  /// Fills the settled part of powers whose tables and scaled colours are made.
  static void findSettledPixel(Powers& powers);
  struct RimBlend;

  std::vector<Powers> m_known;
  const Powers* m_current = nullptr;  // the colour of the counts
  core::Size m_size;
  std::vector<uint8_t> m_counts;  // per pixel of the image, rows of m_size.width
  core::Rect m_dirty;             // where counts may be non-zero

  /// What writeBackwards keeps: per pixel, the blends it still takes as a list in m_kept, the
  /// earliest in time first, and how many whole blends come before those (at the settled count
  /// the pixel is closed: no earlier blend is kept); per row, a span of closed pixels.
  struct Kept {
    int32_t next = -1;
    uint8_t coverage = 0;
    /// Of a whole blend (coverage 255); none where the entry is the pixel that it and every
    /// blend after it make of any, held in next, and the list ends.
    uint8_t repeat = 0;
  };
  std::vector<int32_t> m_first;  // per pixel, the earliest blend kept, or -1
  std::vector<uint8_t> m_wholeAhead;
  std::vector<uint16_t> m_keptCount;  // per pixel, its kept blends, held at 0xFFFF
  struct Span {
    int32_t left = 0;
    int32_t right = 0;
  };
  std::vector<Span> m_settledSpans;  // per row
  std::vector<Kept> m_kept;
  /// The pixel after a kept blend.
  static uint32_t blendKept(const Powers& powers, uint32_t pixel, const Kept& blend);
  /// Where the counted whole blends and the kept ones of a pixel make one pixel of any, keeps
  /// that pixel instead, and no earlier blend.
  void keepIfOne(const Powers& powers, uint8_t& ahead, int32_t& first);
  int64_t m_writtenBackwards = 0;
};

namespace cairopaint {

/// While one lives on a thread, translucent stamps there are written forwards only, not through
/// TranslucentStamps::writeBackwards: the tests draw both ways and compare every pixel.
using TranslucentStampsForwards = ThreadSwitch<struct TranslucentStampsForwardsTag>;

}  // namespace cairopaint

}  // namespace grphcs
