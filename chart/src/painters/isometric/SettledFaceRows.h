#pragma once
// The upright faces of BarGraph solids by the hundred thousand, each filled in one translucent
// colour over the last: the rows of their inside where one more fill changes no pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsInterfaces.h"

namespace grphcs {
class BrushBase;
struct PenSpec;
}  // namespace grphcs

namespace chart {

/// Fills framed rectangles of one brush, leaving out the rows of an inside band of columns on
/// which the last fill left every pixel as it was: a fill is a function of the pixel under it, so
/// one that changed none there changes none again until something else changes them. The pixels
/// are read back before and after each fill of the rows not known so, and before and after
/// whatever else is drawn where it may reach known rows (watch, unwatch): the rows it changed are
/// unknown again. A row whose inside is a few runs of one pixel each (a frame or an end face seen
/// edge on crossed it; the columns a band's last frames covered) is known by those pixels: a fill
/// makes of a pixel what it made of it before, so once that is learnt a fill giving opaque pixels
/// is not drawn; the row is left behind and written once, in its last pixels, before anything
/// else reaches it.
/// Active only on a target that keeps nothing but its pixels and draws untransformed; elsewhere
/// every fill is whole.
class SettledFaceRows {
 public:
  explicit SettledFaceRows(grphcs::IGraphics* target);
  /// Writes the rows left behind (finish).
  ~SettledFaceRows();
  SettledFaceRows(const SettledFaceRows&) = delete;
  SettledFaceRows& operator=(const SettledFaceRows&) = delete;

  bool active() const { return m_reader != nullptr; }
  /// The rows of the inside left out of fills so far.
  int64_t rowsLeftOut() const { return m_rowsLeftOut; }
  /// Of those, the fills of uniform rows whose outcome was known and left behind.
  int64_t rowsLeftBehind() const { return m_rowsLeftBehind; }
  /// Starts faces of the brush made of color, their inside between columns left and right (the
  /// columns no frame or other shape reaches); nothing is known of any row yet. Nothing changes
  /// when the same band and colour are begun again; of the same band in another colour, only
  /// the rows known to settle under the last brush are no longer known.
  void begin(uint32_t color, int32_t left, int32_t right);
  /// Writes the rows left behind, forgets every row and fills whole until the next begin.
  void forget();
  /// Writes the rows left behind; the rows stay known.
  void finish();
  /// fillRectangle(brush, rect, &frame), brush being the one begun, with the rows of the inside
  /// known to stay as they are left out of the fill.
  void fillFramed(const core::Rect& rect, const grphcs::BrushBase* brush,
                  const grphcs::PenSpec& frame);
  /// fillPolygon(brush, corners, count, fillRule, &pen), watched. An outline seen edge on in a
  /// hairline reaches no row of the inside when along a column beside it, and only its own row
  /// when along a row across it, whose pixels it blends alike: that row is not read where what
  /// the pen makes of its pixel is known (an opaque pen leaves its own).
  void fillOutlined(const core::Point* corners, int32_t count, const grphcs::BrushBase* brush,
                    int32_t fillRule, const grphcs::PenSpec& pen);
  /// Something is about to be drawn within box: the rows left behind there are written and the
  /// known rows of the inside there are read.
  void watch(const core::Rect& box);
  /// It was drawn: the watched rows whose pixels it changed are no longer known.
  void unwatch();

  /// The pixel reader of a target that keeps nothing but its pixels and draws untransformed;
  /// null for another.
  static com::ComPtr<grphcs::GraphicsPixelReader> pixelReaderOf(grphcs::IGraphics* target);
  /// How far past its path a stroke of the width reaches, mitres and smoothing included.
  static int32_t penReach(float width);
  /// The same for the frame of an upright rectangle, whose corners are right angles.
  static int32_t frameReach(float width);
  /// The same for a line along a pixel row or column, or such a rectangle's frame: a pixel for a
  /// width of one, whose stroke covers only the line's own pixels; frameReach for another.
  static int32_t uprightReach(float width);
  /// How far past its corners the stroke of a closed outline reaches: uprightReach where they
  /// lie on one row or column, no farther than a frame's where they lie on another line (a face
  /// seen edge on, whose turns are bevelled), else penReach.
  static int32_t outlineReach(const core::Point* corners, int32_t count, float width);
  /// A solid pen one pixel wide, centred, not transparent: on whole pixels, untransformed, its
  /// stroke of a line along a row covers that row alone, wholly from the line's second column to
  /// its last but one, and of a line along a column that column alone.
  static bool isHairline(const grphcs::PenSpec& pen);
  /// The box of the corners grown by reach on every side.
  static core::Rect reachOf(const core::Point* corners, int32_t count, int32_t reach);

 private:
  /// What is known of a row of the inside.
  enum RowState : uint8_t {
    kUnknown = 0,
    /// A fill of the brush leaves its pixels as they are.
    kSettled = 1,
    /// Its pixels are the row's runs.
    kUniform = 2,
    /// Left behind as kBehind, in runs that a fill of the brush leaves as they are.
    kBehindSettled = 3,
    /// Its pixels are to be the row's runs (opaque); the image holds earlier ones.
    kBehind = 4,
  };
  /// The bit that the two settled states have and no other: rows are passed over eight at once.
  static constexpr uint8_t kSettledBit = 1;
  /// The most runs of one pixel a known row is kept as: the rows of a band's faces hold a few,
  /// where earlier frames and lines left their columns a shade apart.
  static constexpr std::size_t kMaxRuns = 16;
  /// A known row's inside, left to right: run k ends at column m_left + ends[k].
  struct Runs {
    uint32_t count = 0;
    int32_t ends[kMaxRuns] = {};
    uint32_t values[kMaxRuns] = {};
  };
  /// What fills (or strokes) of a colour made of a pixel, by colour and pixel: looked up for
  /// every run of every known row a face crosses, so open addressing in one block.
  class Blends {
   public:
    const uint32_t* find(uint32_t color, uint32_t pixel) const;
    /// Keeps the first blend learnt of a colour and pixel, while there is room.
    void learn(uint32_t color, uint32_t pixel, uint32_t after);

   private:
    struct Entry {
      uint64_t key = 0;
      uint32_t after = 0;
      bool used = false;
    };
    static constexpr std::size_t kSlots = 8192;
    static constexpr std::size_t kMaxKept = kSlots / 2;
    std::size_t slotOf(uint64_t key) const;
    std::vector<Entry> m_entries;
    std::size_t m_kept = 0;
  };
  void setRows(int32_t top, int32_t bottom, RowState state, uint32_t value = 0);
  /// For a begin of the band [left, right) over the one known, all rows written: the rows whose
  /// runs are known become known rows of the new band, the others unknown; false, having changed
  /// nothing, when the pixels could not be read.
  bool carryRuns(int32_t left, int32_t right);
  /// Rows [top, end) were made settled, or settled left behind.
  void noteSettled(int32_t top, std::size_t end);
  /// The row's inside as runs, in the state given (kUniform or kBehind).
  void setRuns(int32_t row, const Runs& runs, RowState state);
  RowState stateOf(int32_t row) const;
  /// Whether the row's runs are known: a known or left-behind row's, or a settled one's learnt.
  bool knowsPixels(int32_t row) const;
  bool settled(int32_t row) const { return stateOf(row) == kSettled; }
  /// Writes the rows of [top, bottom) left behind in their pixels.
  void writeBehind(int32_t top, int32_t bottom);
  /// Takes the row's fill of brush without drawing when its outcome is known: true for a
  /// settled row, or a known one whose fill is known to give opaque pixels (now left behind).
  bool takesFillUndrawn(int32_t row, bool isBrushSolid);
  /// The same for a blend of color over a known row.
  bool takesBlendUndrawn(int32_t row, uint32_t color);
  /// The known row's runs become after (opaque), left behind.
  void leaveBehind(int32_t row, const uint32_t* after);
  /// What blends of color make of the runs' pixels, into after; false while one is not known.
  static bool knownBlendsOf(const Blends& blends, uint32_t color, const Runs& runs,
                            uint32_t* after);
  /// Learns from a row of pixels before and after a blend of color over them all.
  static void learnBlends(Blends& blends, uint32_t color, const uint32_t* before,
                          const uint32_t* after, std::size_t width);
  /// The runs of width pixels; false for more than kMaxRuns.
  static bool runsOf(const uint32_t* pixels, std::size_t width, Runs& runs);
  /// Draws a stroke of color that covers the inside's pixels of row wholly and no other row's,
  /// and learns what it left there; blends are those of its kind (fills, or strokes).
  template <class Draw>
  void strokeRow(int32_t row, const Draw& draw, uint32_t color, Blends& blends);
  /// Whether the stroke of the row is to be drawn without reading it (a stroke counted down): a
  /// read only learns, and strokes that left the row uneven are read ever less often.
  bool takesStrokeUnread(int32_t row);
  /// A stroke of the row read before and after left it uneven.
  void strokeReadInVain(int32_t row);
  /// Whether the frame of rect is a solid opaque pen one pixel wide whose top and bottom cross
  /// the inside from side to side and whose sides lie outside it: it leaves those two rows its
  /// pixel and no other.
  bool isExactFrame(const core::Rect& rect, const grphcs::PenSpec& frame) const;
  /// The frame of fillFramed as the boxes it covers, those across the inside left out on known
  /// rows; false, having drawn nothing, for a frame that covers part pixels, of another colour
  /// than the brush's, or reaching into the inside's columns.
  bool drawFrameAroundKnownRows(const core::Rect& rect, const grphcs::BrushBase* brush,
                                const grphcs::PenSpec& frame);
  /// Fills the inside over rows [top, bottom) and learns which of them the fill left alone.
  void fillInside(int32_t top, int32_t bottom, const grphcs::BrushBase* brush, bool isBrushSolid);

  grphcs::IGraphics* m_target;
  com::ComPtr<grphcs::GraphicsPixelReader> m_reader;
  bool m_known = false;
  uint32_t m_color = 0;
  int32_t m_left = 0;
  int32_t m_right = 0;
  /// By image row, from row 0: what is known of the inside's pixels there (RowState), and the
  /// runs of a known or left-behind row.
  std::vector<uint8_t> m_rows;
  std::vector<Runs> m_runs;
  /// By image row: the strokes still to be drawn unread, and how many reads in a row found a
  /// stroke leaving it uneven.
  std::vector<uint8_t> m_strokesUnread;
  std::vector<uint8_t> m_strokeMisses;
  /// The rows [m_settledFrom, m_settledTo) hold every one made settled since begin.
  std::size_t m_settledFrom = 0;
  std::size_t m_settledTo = 0;
  /// Pixels and what one fill, or one stroke, of a colour made of them: facts of the target's
  /// arithmetic, kept whatever band is begun.
  Blends m_fillBlends;
  Blends m_strokeBlends;
  std::vector<uint32_t> m_before;
  std::vector<uint32_t> m_after;
  struct Watched {
    int32_t top = 0;
    int32_t bottom = 0;
    std::vector<uint32_t> pixels;
  };
  /// The first m_watchedCount are in use; the others keep their buffers.
  std::vector<Watched> m_watched;
  std::size_t m_watchedCount = 0;
  int64_t m_rowsLeftOut = 0;
  int64_t m_rowsLeftBehind = 0;
};

}  // namespace chart
