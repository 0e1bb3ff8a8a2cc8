#pragma once
// A table of one value per index kept as runs of equal values while it is written in order.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace chart {

/// Values by index, held as runs of equal neighbours: a million indexes written from the first to
/// the last with a few thousand distinct stretches take a few thousand entries. A write that
/// changes a value before the last run, or runs that would take more room than one value each,
/// turn the table into one value an index, so that no order of writes costs more than a list.
/// T is copyable and compares with ==.
template <class T>
class RunLengthTable {
 public:
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  /// Whether the table keeps one value an index.
  bool isDense() const { return m_isDense; }

  /// Keeps the values below n; indexes from the old size up to n take fill.
  void resize(std::size_t n, const T& fill) {
    if (m_isDense) {
      m_dense.resize(n, fill);
    } else if (n < m_size) {
      while (!m_runs.empty() && m_runs.back().first >= n) m_runs.pop_back();
    } else if (n > m_size && (m_runs.empty() || !(m_runs.back().value == fill))) {
      m_runs.push_back(Run{m_size, fill});
    }
    m_size = n;
    keepSmall();
  }

  /// The value at index i (below size()).
  T operator[](std::size_t i) const { return m_isDense ? m_dense[i] : m_runs[runOf(i)].value; }

  /// Gives index i (below size()) the value v.
  void set(std::size_t i, const T& v) {
    if (m_isDense) {
      m_dense[i] = v;
      return;
    }
    const std::size_t at = runOf(i);
    if (m_runs[at].value == v) return;
    if (at + 1 != m_runs.size()) {
      makeDense();
      m_dense[i] = v;
      return;
    }
    // The last run [s, size) of u becomes [s, i) of u, [i, i + 1) of v and [i + 1, size) of u.
    const T u = m_runs[at].value;
    const std::size_t s = m_runs[at].first;
    if (i == s && at > 0 && m_runs[at - 1].value == v) {
      // The run before grows by one: the last starts one later, or ends.
      if (i + 1 < m_size)
        m_runs[at].first = i + 1;
      else
        m_runs.pop_back();
      return;
    }
    if (i == s) {
      m_runs[at].value = v;
    } else {
      m_runs.push_back(Run{i, v});
    }
    if (i + 1 < m_size) m_runs.push_back(Run{i + 1, u});
    keepSmall();
  }

  void swap(RunLengthTable& other) noexcept {
    m_runs.swap(other.m_runs);
    m_dense.swap(other.m_dense);
    std::swap(m_isDense, other.m_isDense);
    std::swap(m_size, other.m_size);
  }

  /// Calls visit(from, to, value) for stretches [from, to) of one value, in order of index.
  template <class Visit>
  void forEachRun(Visit&& visit) const {
    if (m_isDense) {
      for (std::size_t from = 0; from < m_size;) {
        std::size_t to = from + 1;
        while (to < m_size && m_dense[to] == m_dense[from]) ++to;
        visit(from, to, m_dense[from]);
        from = to;
      }
      return;
    }
    for (std::size_t k = 0; k < m_runs.size(); ++k)
      visit(m_runs[k].first, k + 1 < m_runs.size() ? m_runs[k + 1].first : m_size, m_runs[k].value);
  }

 private:
  struct Run {
    std::size_t first = 0;
    T value{};
  };

  /// The run that holds index i: the last that begins at or before it.
  std::size_t runOf(std::size_t i) const {
    // Most tables written in order have a run or two: their ends are looked at first.
    if (i >= m_runs.back().first) return m_runs.size() - 1;
    if (i < m_runs[1].first) return 0;
    const auto run = std::upper_bound(m_runs.begin(), m_runs.end(), i,
                                      [](std::size_t at, const Run& r) { return at < r.first; });
    return static_cast<std::size_t>(run - m_runs.begin()) - 1;
  }

  /// Runs that take more room than a value an index give way to the values.
  void keepSmall() {
    if (!m_isDense && m_runs.size() * sizeof(Run) > m_size * sizeof(T) + 4096) makeDense();
  }

  void makeDense() {
    std::vector<T> dense;
    dense.reserve(m_size);
    forEachRun([&dense](std::size_t from, std::size_t to, const T& value) {
      dense.insert(dense.end(), to - from, value);
    });
    std::vector<Run>().swap(m_runs);
    m_dense.swap(dense);
    m_isDense = true;
  }

  std::vector<Run> m_runs;
  std::vector<T> m_dense;
  bool m_isDense = false;
  std::size_t m_size = 0;
};

}  // namespace chart
