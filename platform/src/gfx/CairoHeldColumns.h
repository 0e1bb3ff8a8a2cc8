#pragma once
// Pixel columns held out of the image while a batch of boxes one column wide writes them: the
// sides of dense isometric faces stand by the hundred in each pixel column, and blended in place
// every pixel of such a box lies in a row of its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Geometry.h"

namespace grphcs {

struct FillStamp;

/// Keeps a few pixel columns of an ARGB32 image as rows of their own, each pixel where the image
/// has it, while boxes one column wide blend into them or replace them, and writes them back
/// when anything else is to reach their pixels. A held pixel goes through the same blends, in the
/// same order, so the image ends as it would have. The image must be settled (nothing waiting
/// to be written into it) whenever take is called.
class HeldColumns {
 public:
  HeldColumns() = default;
  /// The columns point into their own storage.
  HeldColumns(const HeldColumns&) = delete;
  HeldColumns& operator=(const HeldColumns&) = delete;

  /// Starts on the image; nothing is held.
  void begin(unsigned char* data, int stride, core::Size size);
  /// Blends premultiplied over the pixels of box (Cairo's whole-pixel blend, as blendWholeBox
  /// does) when translucent, else writes it there, in the held column. False, having done
  /// nothing, for a box not one column wide within the image, or one opaque or no taller than
  /// kTallestInPlace where no column is held.
  bool take(const core::Rect& box, uint32_t color, bool translucent);
  /// Blends premultiplied through stamp (its corner at corner, as TranslucentStamps::write
  /// does; a stamp that keeps its coverage) over the pixels of within that lie in held columns,
  /// in those columns; the rows of the stamp there are held from now on, read first where they
  /// were not (the image settled there). The caller blends the other columns of within into the
  /// image: the ends of dense sides, a pixel or two in part coverage, fall on their columns by
  /// the hundred thousand, and given back each time the rows would be read again for the next
  /// side.
  void takeStamp(const FillStamp& stamp, const core::Point& corner, const core::Rect& within,
                 uint32_t premultiplied);
  /// The held columns within box: bit k for column box.left + k; none for a box wider than 32
  /// columns. rowsHeld tells whether each of them holds every row of box already (takeStamp
  /// reads none).
  uint32_t heldWithin(const core::Rect& box, bool& rowsHeld) const;
  /// Writes back the held pixels within box and holds them no longer: something else is about to
  /// read or write them in the image.
  void release(const core::Rect& box);
  /// Writes back every held pixel; nothing is held.
  void end();
  bool holdsAny() const { return m_held != 0; }

  /// The most columns held at once: dense faces move slowly across the image.
  static constexpr std::size_t kMaxColumns = 4;
  /// Translucent boxes up to this tall are blended in the image where their column is not held.
  static constexpr int32_t kTallestInPlace = 8;
  /// The most gaps (rows given back) a held column keeps before it is written back whole.
  static constexpr std::size_t kMaxGaps = 8;

 private:
  struct Rows {
    int32_t top = 0;
    int32_t bottom = 0;
  };
  /// Rows [top, bottom) of column x are held, but for the gaps (sorted, apart, inside).
  struct Column {
    int32_t x = -1;
    int32_t top = 0;
    int32_t bottom = 0;
    std::array<Rows, kMaxGaps> gaps{};
    std::size_t gapCount = 0;
    uint64_t lastUse = 0;
    /// By image row, from the first pixel of storage aligned for blendWholeBlocks, with room
    /// for a whole last block.
    uint32_t* pixels = nullptr;
    std::vector<uint32_t> storage;
  };
  /// Holds rows [top, bottom) of the column, read from the image where they were not held
  /// unless they are to be replaced.
  void hold(Column& column, int32_t top, int32_t bottom, bool replaces) const;
  /// The column held at x; where none is, a new one when starts (in place of the one used
  /// longest ago when all are held), else null.
  Column* columnFor(int32_t x, bool starts);
  /// Reads rows [top, bottom) of the column from the image.
  void read(Column& column, int32_t top, int32_t bottom) const;
  /// Writes rows [top, bottom) of the column into the image, the gaps left out.
  void write(const Column& column, int32_t top, int32_t bottom) const;
  /// Holds the gaps' rows within [top, bottom), read unless a box replaces them all.
  void fillGaps(Column& column, int32_t top, int32_t bottom, bool replaced) const;
  /// Gives back rows [top, bottom), within the held ones, written already.
  void giveBack(Column& column, int32_t top, int32_t bottom);
  void writeBack(Column& column);
  uint32_t* pixelAt(int32_t x, int32_t y) const {
    return reinterpret_cast<uint32_t*>(m_data + static_cast<std::ptrdiff_t>(y) * m_stride) + x;
  }

  unsigned char* m_data = nullptr;
  int m_stride = 0;
  core::Size m_size;
  std::array<Column, kMaxColumns> m_columns{};
  /// How many of m_columns hold rows.
  std::size_t m_held = 0;
  /// The columns [left, right) cover every column held since begin.
  core::Rect m_reach;
  uint64_t m_uses = 0;
  std::size_t m_last = 0;
};

}  // namespace grphcs
