/*
 * Stores colour pairs in a vector, whose positions are the colour ids, and finds them again
 * through an ordered map. The map's order comes from a key built out of a colour's fields, so two
 * pairs share an id only when those fields agree in both colours. Interning updates the vector and
 * the map together, while reordering and reading replace the vector and then rebuild the map from
 * it.
 */
#include "dendrogram/ChartItemColors.h"

#include <tuple>

#include "module/ChartException.h"
#include "platform/core/ListStream.h"

namespace chart {

namespace {

constexpr int32_t kFormatVersion = 0;
constexpr int32_t kPairVersion = 0;
// The smallest pair list: its begin, one item tag and its end.
constexpr std::size_t kMinPairBytes = 3;

// The tuple compares field by field from the left, giving a strict order that the map depends on.
// Colours with the same colour word but different kinds or style entries stay distinct.
auto colorKey(const core::Color& color) {
  const core::CompositeID& entry = color.styleEntry();
  return std::make_tuple(static_cast<int32_t>(color.kind()), color.colorRef(), entry.number, entry.isPredefined,
                         entry.guid, color.isConstructed());
}

const ChartItemColorPair& defaultPair() {
  static const ChartItemColorPair pair;
  return pair;
}

}  // namespace

bool ChartItemColorPairLess::operator()(const ChartItemColorPair& a, const ChartItemColorPair& b) const {
  const auto firstA = colorKey(a.first);
  const auto firstB = colorKey(b.first);
  if (firstA != firstB) return firstA < firstB;
  return colorKey(a.second) < colorKey(b.second);
}

void ChartItemColors::clear() {
  m_pairs.clear();
  m_index.clear();
}

uint32_t ChartItemColors::intern(const ChartItemColorPair& pair) {
  auto found = m_index.lower_bound(pair);
  // The key found is not less than the pair; if the pair is not less than the key either, they are
  // equal and the existing id is reused.
  if (found != m_index.end() && !m_index.key_comp()(pair, found->first)) return found->second;
  const uint32_t position = count();
  m_pairs.push_back(pair);
  m_index.emplace_hint(found, pair, position);
  return position;
}

const ChartItemColorPair& ChartItemColors::pairAt(uint32_t position) const {
  return position < m_pairs.size() ? m_pairs[position] : defaultPair();
}

void ChartItemColors::reorder(const std::map<uint32_t, uint32_t>& positions) {
  // Starts with default pairs, so a target no entry names stays default: with three pairs and the
  // entries 0 to 1 and 5 to 0, the result is a default pair, then old pair 0.
  std::vector<ChartItemColorPair> pairs(positions.size());
  for (const auto& [from, to] : positions) {
    if (from >= m_pairs.size() || to >= pairs.size()) continue;
    pairs[to] = m_pairs[from];
  }
  m_pairs = std::move(pairs);
  rebuildIndex();
}

void ChartItemColors::copyFrom(const ChartItemColors& other) {
  if (&other == this) return;
  m_pairs = other.m_pairs;
  m_index = other.m_index;
}

void ChartItemColors::indexList(std::vector<uint32_t>& out) const {
  out.resize(m_pairs.size());
  for (uint32_t i = 0; i < out.size(); ++i) out[i] = i;
}

void ChartItemColors::rebuildIndex() {
  m_index.clear();
  for (uint32_t i = 0; i < m_pairs.size(); ++i) m_index[m_pairs[i]] = i;
}

void ChartItemColors::toStream(core::ListOutStream& stream) const {
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  stream.put(count());
  for (const ChartItemColorPair& pair : m_pairs) {
    stream.putBeginOfList();
    stream.put(kPairVersion);
    core::to_stream(stream, pair.first);
    core::to_stream(stream, pair.second);
    stream.putEndOfList();
  }
  stream.putEndOfList();
}

void ChartItemColors::fromStream(core::ListInStream& stream) {
  stream.getBeginOfList();
  stream.getInt();
  const uint32_t pairCount = stream.getUInt();
  // Bounds the allocation below by what the stream could hold: 12 remaining bytes admit at most 4
  // pairs.
  if (pairCount > stream.remaining() / kMinPairBytes) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  std::vector<ChartItemColorPair> pairs(pairCount);
  for (ChartItemColorPair& pair : pairs) {
    stream.getBeginOfList();
    stream.getInt();
    core::from_stream(stream, pair.first);
    core::from_stream(stream, pair.second);
    stream.skipListContent();
    stream.getEndOfList();
  }
  stream.skipListContent();
  stream.getEndOfList();
  // Reached only when the whole list was read. The index must follow at once, since intern would
  // otherwise return positions of the old pairs.
  m_pairs = std::move(pairs);
  rebuildIndex();
}

}  // namespace chart
