#pragma once
// What a scale view asks of the series views attached to it (the series view implements it).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace chart {

class ScaleView;

/// One cell of a series' value table: a value or nothing, read and written as a
/// std::optional<double>, in the 8 bytes of its double. A table holds cells for every point of
/// every series, and an optional's flag doubles a cell. Nothing is one NaN pattern that arithmetic
/// never makes; a NaN stored as a value keeps its place as a value (that one pattern becomes the
/// default quiet NaN).
class ValueCell {
 public:
  constexpr ValueCell() noexcept = default;
  constexpr ValueCell(std::nullopt_t) noexcept {}
  constexpr ValueCell(double value) noexcept : m_bits(std::bit_cast<uint64_t>(value)) {
    if (m_bits == kNothing)
      m_bits = std::bit_cast<uint64_t>(std::numeric_limits<double>::quiet_NaN());
  }
  constexpr ValueCell(const std::optional<double>& value) noexcept
      : ValueCell(value ? ValueCell(*value) : ValueCell()) {}

  constexpr bool has_value() const noexcept { return m_bits != kNothing; }
  constexpr explicit operator bool() const noexcept { return has_value(); }
  /// The value; only where there is one.
  constexpr double operator*() const noexcept { return std::bit_cast<double>(m_bits); }
  constexpr double value_or(double other) const noexcept { return has_value() ? **this : other; }
  constexpr void reset() noexcept { m_bits = kNothing; }
  constexpr operator std::optional<double>() const noexcept {
    return has_value() ? std::optional<double>(**this) : std::nullopt;
  }

  /// As optionals compare: nothing equals nothing, a value equals an equal value.
  friend constexpr bool operator==(const ValueCell& a, const ValueCell& b) noexcept {
    return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
  }

 private:
  static constexpr uint64_t kNothing = 0x7FF4'0000'0000'00A5ull;
  uint64_t m_bits = kNothing;
};
/// One column of a series' value table, one cell per point.
using ValueColumn = std::vector<ValueCell>;

/// A column of a series' value table as its readers see it: the cells of a held column
/// (borrowed), or the positions 1 to n that a series answers without holding them (a dense
/// series would spend 8 bytes a point on them). Valid while the table is unchanged.
class ValueColumnView {
 public:
  /// Reads a column cell by cell, in order.
  class Iterator {
   public:
    using value_type = ValueCell;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const ValueColumnView* column, std::size_t index) : m_column(column), m_index(index) {}
    ValueCell operator*() const { return (*m_column)[m_index]; }
    Iterator& operator++() {
      ++m_index;
      return *this;
    }
    Iterator operator++(int) {
      Iterator was = *this;
      ++m_index;
      return was;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_index == b.m_index; }

   private:
    const ValueColumnView* m_column = nullptr;
    std::size_t m_index = 0;
  };

  /// No column.
  ValueColumnView() = default;
  /// The cells of a held column.
  ValueColumnView(const ValueColumn& cells)
      : m_cells(&cells), m_size(cells.size()), m_exists(true) {}
  /// The positions 1 to count, held nowhere.
  static ValueColumnView counting(std::size_t count) {
    ValueColumnView view;
    view.m_size = count;
    view.m_exists = true;
    return view;
  }

  /// Whether the table has the column.
  explicit operator bool() const { return m_exists; }
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  /// Cell i, below size().
  ValueCell operator[](std::size_t i) const {
    return m_cells ? (*m_cells)[i] : ValueCell(static_cast<double>(i + 1));
  }
  /// Cell i, or nothing outside the column.
  ValueCell cellOr(std::ptrdiff_t i) const {
    return i >= 0 && static_cast<std::size_t>(i) < m_size ? (*this)[static_cast<std::size_t>(i)]
                                                          : ValueCell();
  }
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, m_size); }
  /// The cells as a column of their own.
  ValueColumn toColumn() const {
    if (m_cells) return *m_cells;
    ValueColumn cells;
    cells.reserve(m_size);
    for (std::size_t i = 0; i < m_size; ++i) cells.push_back((*this)[i]);
    return cells;
  }

 private:
  const ValueColumn* m_cells = nullptr;
  std::size_t m_size = 0;
  bool m_exists = false;
};

/// The side of a series view that its scales see. The scales read the value columns to collect
/// their range and, on a points scale, rewrite the value column of stacked series with their
/// stacked ends and the start values with the stack bases. Borrowed: the plot area view that owns
/// both keeps series views alive as long as scales refer to them.
class ScaledSeries {
 public:
  /// Stack modes of a series.
  static constexpr int32_t kNotStacked = 1;
  static constexpr int32_t kStacked = 2;
  static constexpr int32_t kNormalized = 3;
  /// Series kinds whose points take a slot of a category.
  static constexpr int32_t kColumnKind = 1;
  static constexpr int32_t kColumn3DKind = 2;

  /// The series id, the first id of the series' chart items.
  virtual int64_t seriesKey() const = 0;
  /// The series is drawn in the chart.
  virtual bool isShown() const = 0;
  /// The column of the value table for dimension (0 the points' positions, 1 the values) as it
  /// reads; no column when the table has none.
  virtual ValueColumnView columnAt(int32_t dimension) const = 0;
  /// The same column to be written in place: a column the series computes is held from then on.
  /// Null when the table has no such column.
  virtual ValueColumn* valueColumnAt(int32_t dimension) = 0;
  /// The dimension that holds the series' values.
  virtual int32_t valueDimension() const = 0;
  /// The stacked start value of each point (the stack bases); a series that is not stacked
  /// holds one entry, the base value.
  virtual ValueColumn& startValues() = 0;
  /// The point's value as the chart holds it, before stacking; none for a missing value.
  virtual std::optional<core::Numeric> rawValue(int32_t pointIndex) const = 0;
  /// kNotStacked, kStacked or kNormalized.
  virtual int32_t stackMode() const = 0;
  /// Series with equal names stack together.
  virtual const tql::WString& stackName() const = 0;
  /// Which point view draws the series: 0 lines, 1 columns, 2 3-D columns, 3 pies, 4 3-D pies.
  virtual int32_t seriesKind() const = 0;
  virtual ScaleView* valueScale() const = 0;
  virtual ScaleView* pointScale() const = 0;
  /// Told by scale that it no longer measures the series.
  virtual void detachScale(ScaleView* scale) = 0;
  /// The scale's plot rectangle changed: the series' point view lays itself out anew.
  virtual void invalidatePointView() = 0;

 protected:
  ~ScaledSeries() = default;
};

}  // namespace chart
