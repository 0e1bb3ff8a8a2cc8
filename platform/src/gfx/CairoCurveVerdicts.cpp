/*
 * Verdicts sit in a table of one entry a slot; a clash costs a recomputation, never a wrong
 * answer.
 */
#include "CairoCurveVerdicts.h"

namespace grphcs::cairopaint {

// The tolerance is left out of the hash, so one curve at two tolerances contends for a single
// slot.
std::size_t CurveVerdicts::slotOf(const FixedCurve& curve) {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  for (const int64_t v : curve) h = (h ^ static_cast<uint64_t>(v)) * 0x100000001B3ull;
  return static_cast<std::size_t>(h ^ (h >> 29)) % kEntries;
}

std::optional<bool> CurveVerdicts::find(const FixedCurve& curve, double tolerance) const {
  if (m_entries.empty()) return std::nullopt;
  const Entry& entry = m_entries[slotOf(curve)];
  if (entry.tolerance != tolerance || entry.curve != curve) return std::nullopt;
  return entry.verdict;
}

void CurveVerdicts::keep(const FixedCurve& curve, double tolerance, bool verdict) {
  if (m_entries.empty()) m_entries.resize(kEntries);
  m_entries[slotOf(curve)] = Entry{curve, tolerance, verdict};
}

}  // namespace grphcs::cairopaint
