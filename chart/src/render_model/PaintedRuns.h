#pragma once
// What a point view keeps of shapes it draws at paint time: a record per point and the runs that
// draw them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace chart {

class ShapeElement;

/// A record per point and the runs of one z value each that draw the shapes from the records
/// when painted, for a view that holds no shapes from `from` points on. Runs are reused, never
/// freed while the holder lives, so that an element list collected before a rebuild stays
/// valid. Run is made as Run(owner, z) and offers reset(z); the owner is the view. Records is the
/// table of records, a list of them unless the view keeps them otherwise. The first run lies in
/// the holder itself: a plot of many short series (a run a view) makes no run and no list a view.
template <class Record, class Run, class Owner, class Records = std::vector<Record>>
class PaintedRuns {
 public:
  explicit PaintedRuns(int32_t from) : m_from(from) {}

  /// Whether the last choice was to draw from records.
  bool isPainting() const { return m_painting; }
  int32_t from() const { return m_from; }
  void setFrom(int32_t points) { m_from = points; }
  /// Draws from records when allowed and the view has at least `from` points; a change lets the
  /// records go (held shapes are the caller's to let go). Gives whether the choice changed.
  bool choose(bool allowed, int32_t points) {
    const bool painting = allowed && points >= m_from;
    m_built = false;
    if (painting == m_painting) return false;
    Records().swap(m_records);
    m_painting = painting;
    return true;
  }

  Records& records() { return m_records; }
  const Records& records() const { return m_records; }
  /// The runs are made again before they are next collected.
  void invalidate() { m_built = false; }

  /// Appends the runs in use, built first when stale by fill(*this), which places every record
  /// with runAt(z).
  template <class Fill>
  void appendRuns(Owner& owner, std::vector<ShapeElement*>& elements, Fill&& fill) {
    if (!m_built) {
      m_built = true;
      m_used = 0;
      if (m_byZ) m_byZ->clear();
      m_owner = &owner;
      fill(*this);
      if (m_byZ) m_byZ->clear();
    }
    for (std::size_t k = 0; k < m_used; ++k) elements.push_back(&usedRun(k));
  }
  /// The runs in use since the last build, in the order they were first asked for.
  std::size_t runCount() const { return m_used; }
  const Run& run(std::size_t k) const { return k == 0 ? *m_first : *m_more[k - 1]; }
  /// The run of z while building: one per z value, taken in the order they are first asked for.
  Run& runAt(int32_t z) {
    // The first run is found without the table: most views draw every point at one z value,
    // and a plot of many short series then makes no entry a series.
    if (m_used == 0) {
      m_firstZ = z;
      return takeRun(z);
    }
    if (z == m_firstZ) return *m_first;
    if (!m_byZ) m_byZ = std::make_unique<std::map<int32_t, Run*>>();
    Run*& run = (*m_byZ)[z];
    if (!run) run = &takeRun(z);
    return *run;
  }

 private:
  Run& usedRun(std::size_t k) { return k == 0 ? *m_first : *m_more[k - 1]; }
  Run& takeRun(int32_t z) {
    if (m_used == 0 && !m_first) m_first.emplace(*m_owner, z);
    if (m_used != 0 && m_used - 1 == m_more.size())
      m_more.push_back(std::make_unique<Run>(*m_owner, z));
    Run& run = usedRun(m_used++);
    run.reset(z);
    return run;
  }

  int32_t m_from;
  bool m_painting = false;
  bool m_built = false;
  Records m_records;
  /// Run 0, and the runs after it.
  std::optional<Run> m_first;
  std::vector<std::unique_ptr<Run>> m_more;
  std::size_t m_used = 0;
  /// The runs of z values other than the first run's, made when a view first has two.
  std::unique_ptr<std::map<int32_t, Run*>> m_byZ;
  int32_t m_firstZ = 0;
  Owner* m_owner = nullptr;
};

}  // namespace chart
