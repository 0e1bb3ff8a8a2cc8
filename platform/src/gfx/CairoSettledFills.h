#pragma once
// Large translucent fills of one colour laid again and again over the same pixels (the faces of
// a dense pyramid graph, a hundred thousand pixels each): after a few of them most pixels under
// the next one are already what one more blend makes of them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CairoFillStamps.h"
#include "ThreadSwitch.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace grphcs {

/// Blends a translucent premultiplied colour through fill stamps into an ARGB32 image, pixel by
/// pixel as Cairo's fill does (TranslucentStamps::blendOver), leaving out the wholly covered
/// pixels known to be fixed points of that blend: a blend is a function of the pixel under it, so
/// one that left a pixel as it was leaves it so again until something else draws there. What is
/// known holds for one colour and one image size; the caller tells of everything else drawn on
/// the image (forget, forgetStroke, forgetAll) before the next write.
class SettledFills {
 public:
  /// Fills of a colour written before the writes judge whether they pay.
  static constexpr int64_t kTrialFills = 32;
  /// Past this many drawings told of since the last write, nothing is known any more: the large
  /// fills are over, and telling of more drawings would cost without return.
  static constexpr int32_t kMaxForgetsBetweenWrites = 256;

  /// Whether a large fill of the colour, asked for now, is worth writing: false until
  /// kSteadyAsks of it came with no more than kSteadyGap other drawings between them (a chart
  /// with a few large fills among its small ones), false for another colour than the last one
  /// written while pixels are known settled under that, and false once the first kTrialFills of
  /// the colour found fewer than a quarter of their wholly covered pixels settled (fills that
  /// seldom fall on one another), until another colour is written.
  bool takes(uint32_t premultiplied);
  /// Something was drawn that is not a large fill: counted between asks.
  void drew() { ++m_drawnSinceAsk; }
  static constexpr int32_t kSteadyAsks = 8;
  static constexpr int32_t kSteadyGap = 16;
  /// Blends the colour through stamp, its corner at corner; every pixel of the stamp lies in the
  /// image of size.
  void write(unsigned char* data, int stride, core::Size size, const FillStamp& stamp,
             const core::Point& corner, uint32_t premultiplied);
  /// Something else drew within box.
  void forget(const core::Rect& box);
  /// A stroke drew along the outline through points (device pixels), closed back to the first
  /// where closed, changing no pixel whose centre lies farther than along from its segments,
  /// nor any beyond corner pixels from its corners (where joins and caps stick out).
  void forgetStroke(const PointF* points, std::size_t count, bool closed, double along,
                    int32_t corner);
  /// Something else drew the pixels of the stamp's runs, its corner at corner.
  void forgetRuns(const FillStamp& stamp, const core::Point& corner);
  /// Something else drew anywhere.
  void forgetAll();
  /// Whether any pixel is known settled.
  bool knowsAny() const { return !m_known.isEmpty(); }
  /// The wholly covered pixels left out so far.
  int64_t pixelsLeftOut() const { return m_leftOut; }

 private:
  /// Whether the colour's fills are still on trial or leave out enough to pay for the stamps.
  bool stillPays() const { return m_fills < kTrialFills || m_skipped * 4 >= m_wholePixels; }
  void forgetRow(int32_t y, int64_t left, int64_t right);
  /// Blends the wholly covered pixels [from, to) of row y, leaving out the settled ones.
  int64_t blendRun(uint32_t* pixels, int32_t y, int32_t from, int32_t to);
  /// Grows the row's settled span over the settled pixels about it, or finds one in [from, to).
  void growSpan(int32_t y, int32_t from, int32_t to);
  void forgetBox(const core::Rect& box);
  /// Counts one drawing told of; false, knowing nothing any more, past the most between writes.
  bool stillKnown();

  core::Size m_size;
  uint32_t m_color = 0;
  bool m_hasColor = false;
  /// By channel, what a whole blend of the colour makes of each value.
  std::array<std::array<uint8_t, 256>, 4> m_whole{};
  /// By coverage, the colour scaled by it (in lanes) and what the pixel under it keeps.
  std::array<uint64_t, 256> m_scaled{};
  std::array<uint8_t, 256> m_rest{};
  /// Per pixel of the image, rows of m_size.width: m_epoch where the pixel is known settled.
  std::vector<uint8_t> m_settled;
  uint8_t m_epoch = 1;
  /// Per row, pixels [left, right) all known settled: a face's rows are passed over at once.
  struct Span {
    int32_t left = 0;
    int32_t right = 0;
  };
  std::vector<Span> m_spans;
  /// Takes [left, right) out of span, keeping the longer piece.
  static void cutSpan(Span& span, int64_t left, int64_t right);
  /// Where pixels of this epoch may be known settled.
  core::Rect m_known;
  int64_t m_fills = 0;
  int64_t m_wholePixels = 0;
  int64_t m_skipped = 0;
  int64_t m_leftOut = 0;
  int32_t m_forgets = 0;
  uint32_t m_askedColor = 0;
  int32_t m_asks = 0;
  int32_t m_drawnSinceAsk = 0;
};

namespace cairopaint {

/// While one lives on a thread, large translucent fills there are left to Cairo, not written
/// through SettledFills: the tests draw both ways and compare every pixel.
using FillsSettledByCairo = ThreadSwitch<struct FillsSettledByCairoTag>;

}  // namespace cairopaint

}  // namespace grphcs
