#pragma once
// Hundreds of 3-D columns one pixel wide at one place, of every height: most of them a later,
// taller one paints over wholly, so they are held back until their run ends and only recorded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "painters/series/SteadyColumnLines.h"

namespace chart {

/// Holds a run of columns of one key (SteadyColumn::key: left, right, bottom, depth and
/// styles) and paints them in order once the run ends. A column one pixel wide whose tail the
/// steady lines would leave out changes pixels only in its head: its top face, the top of its
/// body and of its side face, no higher than one row above its top and its side face's sloped
/// edge. A later column of the run whose top is kMargin rows higher covers every one of those
/// pixels wholly in opaque colour (its body and frame on the body's two pixel columns, its side
/// face's fill, its far upright edge), so the held one is only recorded and the pixels are as if
/// it were drawn. The caller paints the run before it draws anything else.
template <class Held>
class TallerColumnsAhead {
 public:
  /// Rows a later column's top must stand above a column's for it to cover the column.
  static constexpr int32_t kMargin = 2;
  /// A longer run is painted part by part, which covers less but holds less.
  static constexpr std::size_t kMostHeld = 4096;

  /// Whether the column can be held: steady somewhere (plain, opaque, framed one pixel wide),
  /// one pixel wide and with a side face.
  static bool holdable(const SteadyColumn& column) {
    return column.steadyFrom < column.steadyTo && column.key[1] - column.key[0] == 1 &&
           column.key[3] >= 1;
  }
  bool empty() const { return m_run.empty(); }
  /// Whether the column continues the run held.
  bool continues(const SteadyColumn& column) const {
    return !m_run.empty() && m_run.front().column.key == column.key && m_run.size() < kMostHeld;
  }
  void hold(const SteadyColumn& column, Held held) {
    m_run.push_back(Entry{column, std::move(held)});
  }
  /// Paints the run in order: paint(column, held) for a column drawn, record(held) for one a
  /// later column covers.
  template <class Paint, class Record>
  void paintRun(const SteadyColumnLines& steady, Paint&& paint, Record&& record) {
    // The highest top (smallest row) among the columns after each one.
    m_higherAfter.assign(m_run.size(), INT32_MAX);
    for (std::size_t i = m_run.size(); i-- > 1;)
      m_higherAfter[i - 1] = std::min(m_higherAfter[i], m_run[i].column.reach.top);
    for (std::size_t i = 0; i < m_run.size(); ++i) {
      Entry& entry = m_run[i];
      const bool covered = m_higherAfter[i] <= int64_t{entry.column.reach.top} - kMargin &&
                           steady.drawsHeadOnly(entry.column);
      if (covered) {
        ++m_leftOut;
        record(entry.held);
      } else {
        paint(entry.column, entry.held);
      }
    }
    m_run.clear();
  }
  /// Columns only recorded so far.
  int64_t leftOut() const { return m_leftOut; }

 private:
  struct Entry {
    SteadyColumn column;
    Held held;
  };
  std::vector<Entry> m_run;
  std::vector<int32_t> m_higherAfter;
  int64_t m_leftOut = 0;
};

}  // namespace chart
