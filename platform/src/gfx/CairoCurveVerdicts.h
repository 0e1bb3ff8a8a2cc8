#pragma once
// Recent verdicts on how Cairo halves curves: the rings of a donut repeat one another's curves.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace grphcs::cairopaint {

/// A cubic curve in Cairo's fixed point: its four points, x then y of each.
using FixedCurve = std::array<int64_t, 8>;

/// Remembers, for the latest curves by a hash of their points, whether Cairo halves each alike
/// from either end at a tolerance, which is a function of the points and the tolerance alone. A
/// ring of a million-point donut is within a fixed-point step of the next, so most of its curves
/// are those of a ring before and need not be halved again. A curve of the same hash replaces
/// the one kept before; an entry answers only for its own points and tolerance. The entries are
/// made on the first verdict kept, so that a target that fills no such curve keeps none.
class CurveVerdicts {
 public:
  std::optional<bool> find(const FixedCurve& curve, double tolerance) const;
  void keep(const FixedCurve& curve, double tolerance, bool verdict);

 private:
  static constexpr std::size_t kEntries = 1024;
  struct Entry {
    FixedCurve curve{};
    /// Cairo's tolerance is positive: an entry of none has never been kept.
    double tolerance = 0.0;
    bool verdict = false;
  };
  static std::size_t slotOf(const FixedCurve& curve);

  std::vector<Entry> m_entries;
};

}  // namespace grphcs::cairopaint
