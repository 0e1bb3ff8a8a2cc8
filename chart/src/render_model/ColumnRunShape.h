#pragma once
// The columns of a 2-D column view that holds none: drawn from compact records when painted.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render_model/ColumnShape.h"
#include "render_model/RunLengthTable.h"
#include "render_model/SteppedSpans.h"

namespace chart {

class ColumnPointView;

/// What a column view keeps of a column it does not hold: two of the corners its layout gave it
/// (the others the view gives, ColumnPointView::cornersOf), which edges are waves, whether it is
/// shown, its z step from the view's base z order, and where the bounds its last paint left are
/// (ColumnPointView::paintedBounds). A record not placed stands for no column.
struct ColumnRecord {
  static constexpr uint8_t kPlaced = 1;
  static constexpr uint8_t kShown = 2;
  static constexpr uint8_t kTopWavy = 4;
  static constexpr uint8_t kLeftWavy = 8;
  static constexpr uint8_t kBottomWavy = 16;
  static constexpr uint8_t kRightWavy = 32;
  /// The painted bounds are RectShape::normalizedRect of the corners, as most columns' are.
  static constexpr uint8_t kBoundsOfCorners = 64;
  /// The painted bounds are kept apart, in the view's table.
  static constexpr uint8_t kBoundsApart = 128;
  static constexpr uint8_t kBoundsKept = kBoundsOfCorners | kBoundsApart;

  /// How the corners not kept follow: a bar's corners 0 and 2 are its ends and 1 and 3 its
  /// sides, a column's the other way round. A column narrower than a pixel is widened to one,
  /// so that one side is the other plus or minus one; the start of most columns is the view's
  /// common start. The others are kept in the view's lists.
  static constexpr uint8_t kBar = 1;
  static constexpr uint8_t kSidePlusOne = 2;
  static constexpr uint8_t kSideMinusOne = 4;
  static constexpr uint8_t kCommonStart = 8;
  /// The first side (a column's corner 0, a bar's corner 1) is the one the view's rule gives at
  /// the record's index; otherwise the view lists it.
  static constexpr uint8_t kSideByRule = 16;

  /// The end (a column's corner 1, a bar's corner 0).
  float end = 0.0f;
  uint8_t flags = 0;
  int8_t zStep = 0;
  uint8_t shape = 0;

  bool isPlaced() const { return (flags & kPlaced) != 0; }
  bool isShown() const { return (flags & kShown) != 0; }
};

/// A view's records by point: the ends a list, the rest (flags, z step and shape, alike in long
/// stretches) a run-length table; a million records take 4 bytes each and a few runs. A table of
/// a few records (a short series) keeps them in itself: a plot of many short series makes no
/// allocation a view for them, and reads them where it reads the view.
class ColumnRecordTable {
 public:
  /// Up to this many records lie in the table itself.
  static constexpr std::size_t kInline = 4;

  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  /// Keeps the records below n; new ones are not placed.
  void resize(std::size_t n) {
    if (!m_spilled && n <= kInline) {
      for (std::size_t i = m_size; i < n; ++i) m_inline[i] = Inline{};
      m_size = n;
      return;
    }
    if (!m_spilled) spill();
    m_ends.resize(n);
    m_marks.resize(n, Marks{});
    m_size = n;
  }
  ColumnRecord operator[](std::size_t i) const {
    if (!m_spilled) {
      const Inline& r = m_inline[i];
      return ColumnRecord{r.end, r.marks.flags, r.marks.zStep, r.marks.shape};
    }
    const Marks m = m_marks[i];
    return ColumnRecord{m_ends[i], m.flags, m.zStep, m.shape};
  }
  void set(std::size_t i, const ColumnRecord& record) {
    const Marks marks{record.flags, record.zStep, record.shape};
    if (!m_spilled) {
      m_inline[i] = Inline{record.end, marks};
      return;
    }
    m_ends[i] = record.end;
    m_marks.set(i, marks);
  }
  /// Record k becomes old record order[k]; one of no old record is not placed.
  void remap(const std::vector<int32_t>& order);
  void swap(ColumnRecordTable& other) noexcept {
    std::swap(m_inline, other.m_inline);
    std::swap(m_size, other.m_size);
    std::swap(m_spilled, other.m_spilled);
    m_ends.swap(other.m_ends);
    m_marks.swap(other.m_marks);
  }

 private:
  struct Marks {
    uint8_t flags = 0;
    int8_t zStep = 0;
    uint8_t shape = 0;
    bool operator==(const Marks&) const = default;
  };
  struct Inline {
    float end = 0.0f;
    Marks marks;
  };
  /// The records held in the table move to the lists, which keep every record from then on.
  void spill() {
    m_ends.resize(m_size);
    m_marks.resize(m_size, Marks{});
    for (std::size_t i = 0; i < m_size; ++i) {
      m_ends[i] = m_inline[i].end;
      m_marks.set(i, m_inline[i].marks);
    }
    m_spilled = true;
  }

  std::array<Inline, kInline> m_inline{};
  std::size_t m_size = 0;
  bool m_spilled = false;
  std::vector<float> m_ends;
  RunLengthTable<Marks> m_marks;
};

/// A column made for the moment from its record, standing as the held column would.
class PlacedColumn : public ColumnShape {
 public:
  void place(const ColumnRecord& record, const ParamGeometry& geometry, const grphcs::RectF& bounds,
             const DrawStyle& style, const ChartItemRef& item, int32_t z);
};

/// The columns of one z value of a view, in the order of their points. Each column is a part, so
/// that hits, hit shapes and the markup's groups go column by column; part k is valid until the
/// next call of part on any run of the thread (the runs of a thread share one part: a plot of many
/// short series holds a run a series). Painting a part gives its record the bounds. Borrows the
/// view, which owns the run; the run itself stands for nothing.
class ColumnRunShape final : public ColumnShape {
 public:
  ColumnRunShape(ColumnPointView& view, int32_t z);
  ColumnRunShape(const ColumnRunShape&) = delete;

  /// Empties the run and gives it z: a run is reused when the view builds its runs again, so
  /// that an element list collected before stays valid.
  void reset(int32_t z);
  /// Appends point (above every point held).
  void add(int32_t point);
  void paint(const RenderTransform& context) override;
  std::size_t partCount() const override { return m_points.size(); }
  ShapeElement* part(std::size_t k) const override;

 private:
  /// The column of a run's part: painting it keeps its bounds in its record.
  class Part final : public PlacedColumn {
   public:
    void setPoint(ColumnPointView& view, int32_t point) {
      m_view = &view;
      m_point = point;
    }
    void paint(const RenderTransform& context) override;

   private:
    ColumnPointView* m_view = nullptr;
    int32_t m_point = -1;
  };
  /// The thread's part.
  static Part& sharedPart();

  ColumnPointView& m_view;
  /// The points, as runs of neighbours.
  SteppedSpans<1> m_points;
};

}  // namespace chart
