/*
 * Holds a chart's selection as three independent hash sets and moves it between memory, copies and
 * a list stream. The toggle methods change one set each through a shared helper, while assign and
 * load build complete sets aside and swap them in as the last step. Hash order is arbitrary, so
 * save sorts the ids first. A value cell travels as one 64-bit key packed from its series and
 * point ids, and the same key feeds the hash of the value set.
 */
#include "interactive/ChartSelectedObjectsSet.h"

#include <algorithm>
#include <vector>

#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

namespace {

constexpr int32_t kFormatVersion = 0;
constexpr std::size_t kInitialBuckets = 8;
// An int64 item takes its tag byte and eight payload bytes.
constexpr std::size_t kIdItemBytes = 9;

template <class Set>
void initialise(Set& set) {
  set.max_load_factor(1.0f);
  set.rehash(kInitialBuckets);
}

template <class Set>
void resetToInitial(Set& set) {
  // Swapping with a fresh set is the only way to give the buckets back.
  Set fresh;
  initialise(fresh);
  set.swap(fresh);
}

// The count returned by erase tells whether the key was present, so toggling the same key twice
// restores the earlier membership.
template <class Set, class Key>
void toggle(Set& set, const Key& key) {
  if (set.erase(key) == 0) set.insert(key);
}

std::vector<int64_t> sortedIds(const SelectedIdSet& set) {
  std::vector<int64_t> ids(set.begin(), set.end());
  std::sort(ids.begin(), ids.end());
  return ids;
}

void putIds(core::ListOutStream& stream, const std::vector<int64_t>& ids) {
  stream.put(static_cast<uint32_t>(ids.size()));
  for (int64_t id : ids) stream.put(id);
}

// Bounds the count by the bytes left before a loop trusts it: with 20 bytes remaining, 20 / 9
// allows two items and a count of 3 throws. Dividing the remainder avoids the overflow that
// multiplying the count could cause.
uint32_t readCount(core::ListInStream& stream) {
  const uint32_t count = stream.getUInt();
  if (count > stream.remaining() / kIdItemBytes) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  return count;
}

struct Staged {
  SelectedIdSet points;
  SelectedIdSet series;
  SelectedValueSet values;
};

}  // namespace

// 32-bit FNV-1a over the eight bytes of the id, lowest byte first. Shifting an unsigned copy keeps
// negative ids well defined.
std::size_t SelectedIdHash::operator()(int64_t id) const noexcept {
  uint32_t hash = 2166136261u;
  uint64_t bits = static_cast<uint64_t>(id);
  for (int i = 0; i < 8; ++i) {
    hash ^= static_cast<uint32_t>(bits & 0xFFu);
    hash *= 16777619u;
    bits >>= 8;
  }
  return hash;
}

// Keeps the low 32 bits of the packed key, so only the low 16 bits of the series id influence the
// bucket.
std::size_t SelectedValueHash::operator()(const SelectedValue& value) const noexcept {
  return static_cast<uint32_t>(static_cast<uint64_t>(packSelectedValueKey(value)));
}

// The point id fills the low 16 bits: series 3 and point 5 give 3 * 65536 + 5 = 196613. A pair
// survives the round trip when its point id lies in 0 to 65535 and its series id fits in 48 signed
// bits.
int64_t packSelectedValueKey(const SelectedValue& value) {
  // On unsigned bits: the shift drops the series id's top bits instead of overflowing.
  return static_cast<int64_t>((static_cast<uint64_t>(value.first) << 16) |
                              static_cast<uint64_t>(value.second));
}

// The signed shift keeps the sign of the series id, and the point is what remains: 196613 gives
// series 3 and point 5.
SelectedValue unpackSelectedValueKey(int64_t key) {
  const int64_t series = key >> 16;
  const int64_t point =
      static_cast<int64_t>(static_cast<uint64_t>(key) - (static_cast<uint64_t>(series) << 16));
  return {series, point};
}

ChartSelectedObjectsSet::ChartSelectedObjectsSet() {
  initialise(m_points);
  initialise(m_series);
  initialise(m_values);
}

void ChartSelectedObjectsSet::togglePoint(int64_t pointId) { toggle(m_points, pointId); }
void ChartSelectedObjectsSet::toggleSeries(int64_t seriesId) { toggle(m_series, seriesId); }
void ChartSelectedObjectsSet::toggleValue(int64_t seriesId, int64_t pointId) {
  toggle(m_values, SelectedValue{seriesId, pointId});
}

// Empties the sets in place, without the bucket reset that the three single-set clears perform.
void ChartSelectedObjectsSet::clear() {
  m_points.clear();
  m_series.clear();
  m_values.clear();
}

void ChartSelectedObjectsSet::clearPoints() { resetToInitial(m_points); }
void ChartSelectedObjectsSet::clearSeries() { resetToInitial(m_series); }
void ChartSelectedObjectsSet::clearValues() { resetToInitial(m_values); }

bool ChartSelectedObjectsSet::involvesSeries(int64_t seriesId) const {
  if (m_series.count(seriesId) != 0) return true;
  return std::any_of(m_values.begin(), m_values.end(),
                     [seriesId](const SelectedValue& value) { return value.first == seriesId; });
}

// Replaces the content, whereas load merges into it. A null source or the set itself changes
// nothing.
void ChartSelectedObjectsSet::assign(ChartSelectedObjects* other) {
  if (!other || other == this) return;
  // Copies are made first, so that a failing allocation leaves this set as it was.
  SelectedIdSet points = other->points();
  SelectedIdSet series = other->series();
  SelectedValueSet values = other->values();
  m_points.swap(points);
  m_series.swap(series);
  m_values.swap(values);
}

com::ComPtr<ChartSelectedObjects> ChartSelectedObjectsSet::clone() {
  com::ComPtr<ChartSelectedObjects> copy =
      createProcessObject<ChartSelectedObjects>(ids::kCLSID_ChartSelectedObjects);
  if (copy) copy->assign(this);
  return copy;
}

HRESULT ChartSelectedObjectsSet::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ChartSelectedObjects);
}

// The stream does not name its three lists, so their order here must match the reading order in
// load.
HRESULT ChartSelectedObjectsSet::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    putIds(stream, sortedIds(m_points));
    putIds(stream, sortedIds(m_series));
    std::vector<int64_t> keys;
    keys.reserve(m_values.size());
    for (const SelectedValue& value : m_values) keys.push_back(packSelectedValueKey(value));
    std::sort(keys.begin(), keys.end());
    putIds(stream, keys);
  });
}

HRESULT ChartSelectedObjectsSet::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      // Every version so far carries the same items; reading adds to what the set holds.
      [&](core::ListInStream& stream, int32_t) {
        // Staging starts from copies of the current sets, which makes load a merge in which
        // repeated ids collapse. An exception while reading discards only these copies.
        Staged staged{m_points, m_series, m_values};
        for (uint32_t i = 0, n = readCount(stream); i < n; ++i)
          staged.points.insert(stream.getInt64());
        for (uint32_t i = 0, n = readCount(stream); i < n; ++i)
          staged.series.insert(stream.getInt64());
        for (uint32_t i = 0, n = readCount(stream); i < n; ++i)
          staged.values.insert(unpackSelectedValueKey(stream.getInt64()));
        return staged;
      },
      [&](Staged staged) {
        m_points.swap(staged.points);
        m_series.swap(staged.series);
        m_values.swap(staged.values);
      });
}

HRESULT createChartSelectedObjectsInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartSelectedObjectsSet, com::Aggregation::Supported>::create(outer, iid,
                                                                                    out);
}

}  // namespace chart
