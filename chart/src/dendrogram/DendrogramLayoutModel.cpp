/*
 * Turns the links into a leaf order, a distance scale and pixel geometry. measure accepts the
 * links that join separate clusters, lines up the leaves so that joined ones stand together, and
 * rounds the distance range to whole ticks. arrange then uses those leaves and scale ends to size
 * the margins, and divides what is left of the plot into pitches. It therefore needs a measure
 * before it, and again after the data changes.
 */
#include "dendrogram/DendrogramLayoutModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <unordered_map>

#include "chartobject/DendrogramText.h"
#include "dendrogram/DendrogramSource.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

/// Disjoint sets over 0..n-1 whose root is the set's representative; the root of a joined set
/// is the one the caller names, so the result does not depend on the path halving.
class DisjointSets {
 public:
  explicit DisjointSets(std::size_t count) : m_parent(count) {
    for (std::size_t i = 0; i < count; ++i) m_parent[i] = static_cast<uint32_t>(i);
  }
  uint32_t root(uint32_t i) {
    // Path halving: each visited entry is pointed at its grandparent, which shortens later walks
    // without changing the root.
    while (m_parent[i] != i) {
      m_parent[i] = m_parent[m_parent[i]];
      i = m_parent[i];
    }
    return i;
  }
  /// Hangs root `child` under root `parent`.
  void attach(uint32_t child, uint32_t parent) { m_parent[child] = parent; }
  // Adds a set of one and returns its number, which is the count of entries before the call.
  uint32_t add() {
    m_parent.push_back(static_cast<uint32_t>(m_parent.size()));
    return m_parent.back();
  }

 private:
  std::vector<uint32_t> m_parent;
};

// NaN becomes 0 and infinities become the largest finite values, so the scale's loops work on
// ordinary numbers.
double clampFinite(double value) {
  if (std::isnan(value)) return 0.0;
  return std::clamp(value, -kLargest, kLargest);
}

int32_t truncateTick(double value) {
  // The range contains 0 and the step is at least a fiftieth of it, so ticks stay small; the
  // clamp only guards the conversion.
  return static_cast<int32_t>(std::clamp(std::trunc(value), -1.0e9, 1.0e9));
}

}  // namespace

void DendrogramLayoutModel::measure(const DendrogramSource& source) {
  std::vector<uint32_t> items;
  std::vector<DendrogramLinkEntry> links;
  source.topLevelItems(items);
  source.links(links);
  measure(items, links);
}

void DendrogramLayoutModel::measure(const std::vector<uint32_t>& topLevelItems,
                                    const std::vector<DendrogramLinkEntry>& links) {
  m_acceptedLinks.clear();
  m_leaves.clear();
  // Both extremes start at 0, so the range contains 0 even when all distances lie on one side of
  // it.
  m_distanceMaximum = 0.0;
  m_distanceMinimum = 0.0;
  std::vector<AcceptedPair> accepted;
  joinClusters(topLevelItems, links, accepted);
  orderLeaves(accepted);
  m_scale = computeDistanceScale(m_distanceMinimum, m_distanceMaximum);
  // From here on the extremes hold the rounded scale ends, no longer the link distances.
  m_distanceMaximum = m_scale.top;
  m_distanceMinimum = m_scale.bottom;
}

void DendrogramLayoutModel::joinClusters(const std::vector<uint32_t>& topLevelItems,
                                         const std::vector<DendrogramLinkEntry>& links,
                                         std::vector<AcceptedPair>& accepted) {
  m_itemCount = static_cast<uint32_t>(topLevelItems.size());
  m_leaves.reserve(topLevelItems.size());
  std::unordered_map<uint32_t, uint32_t> numberOf;
  numberOf.reserve(topLevelItems.size());
  for (uint32_t id : topLevelItems) {
    // Maps an id to its position in m_leaves, which is also its number in the disjoint sets. For a
    // repeated id the first position stays.
    numberOf.emplace(id, static_cast<uint32_t>(m_leaves.size()));
    m_leaves.push_back({id, false});
  }
  DisjointSets clusters(m_leaves.size());
  for (const DendrogramLinkEntry& link : links) {
    // A link with an end of 0 is passed over and the walk goes on.
    if (link.firstItem == 0 || link.secondItem == 0) continue;
    const auto first = numberOf.find(link.firstItem);
    const auto second = numberOf.find(link.secondItem);
    // A link to an item that is not a top-level item ends the joining: neither it nor any link
    // after it takes part.
    if (first == numberOf.end() || second == numberOf.end()) break;
    const uint32_t firstRoot = clusters.root(first->second);
    const uint32_t secondRoot = clusters.root(second->second);
    // Both ends are already in one cluster, so the link would close a cycle. With 1-2 and 2-3
    // accepted, 1-3 is dropped, and its distance does not count for the scale either.
    if (firstRoot == secondRoot) continue;
    m_acceptedLinks.push_back(link.id);
    accepted.push_back({link.firstItem, link.secondItem});
    m_leaves[first->second].linked = true;
    m_leaves[second->second].linked = true;
    clusters.attach(secondRoot, firstRoot);
    // A NaN distance fails both comparisons and leaves the extremes alone, though its link stays
    // accepted.
    if (link.distance > m_distanceMaximum) m_distanceMaximum = link.distance;
    if (link.distance < m_distanceMinimum) m_distanceMinimum = link.distance;
  }
}

// The pairs must come in the order of acceptance. For (1,2), (3,4), (5,1), (4,2) the runs grow as
// [1,2], then [3,4], then [5,1,2], and the last pair merges them into [5,1,2,3,4].
void DendrogramLayoutModel::orderLeaves(const std::vector<AcceptedPair>& accepted) {
  // Runs are kept as lists of their own rather than positions in one sequence, so that putting
  // an item before or behind a run, or merging two runs, never leaves another run's bounds stale.
  // Surviving runs keep the order of creation, which is their order in the sequence.
  std::vector<std::list<uint32_t>> runs;
  DisjointSets runRoots(0);
  std::unordered_map<uint32_t, uint32_t> runOf;
  runOf.reserve(accepted.size() * 2);
  for (const AcceptedPair& pair : accepted) {
    const auto first = runOf.find(pair.firstItem);
    const auto second = runOf.find(pair.secondItem);
    if (first == runOf.end() && second == runOf.end()) {
      // The run's number must equal its index in runs, so both grow together here and neither ever
      // shrinks.
      const uint32_t run = runRoots.add();
      runs.push_back({pair.firstItem, pair.secondItem});
      runOf.emplace(pair.firstItem, run);
      runOf.emplace(pair.secondItem, run);
    } else if (first == runOf.end()) {
      // runOf keeps the run an item first entered, which may have been merged since; root leads to
      // the surviving one.
      const uint32_t run = runRoots.root(second->second);
      // The new item goes to the front of the whole run, not next to its partner: (1,2) then (3,2)
      // gives [3,1,2].
      runs[run].push_front(pair.firstItem);
      runOf.emplace(pair.firstItem, run);
    } else if (second == runOf.end()) {
      const uint32_t run = runRoots.root(first->second);
      runs[run].push_back(pair.secondItem);
      runOf.emplace(pair.secondItem, run);
    } else {
      const uint32_t a = runRoots.root(first->second);
      const uint32_t b = runRoots.root(second->second);
      const uint32_t low = std::min(a, b);
      const uint32_t high = std::max(a, b);
      // The two runs differ, because an accepted pair joins separate clusters. The later run goes
      // behind the earlier one whichever end of the pair it holds, and stays as an empty list so
      // that the indexes hold.
      runs[low].splice(runs[low].end(), runs[high]);
      runRoots.attach(high, low);
    }
  }
  std::vector<DendrogramLeaf> ordered;
  ordered.reserve(m_leaves.size());
  for (const std::list<uint32_t>& run : runs) {
    for (uint32_t id : run) ordered.push_back({id, true});
  }
  // Items without an accepted link follow all runs, in their store order.
  for (const DendrogramLeaf& leaf : m_leaves) {
    if (!leaf.linked) ordered.push_back(leaf);
  }
  m_leaves = std::move(ordered);
}

// Picks a step from the size of the range, then sets each end on a tick beyond the data. For 0 to
// 37 the range becomes 3.7 with k = 1, so m is 5 and the step 5; the top tick is first 9 (45),
// which lies 8 above the maximum, more than 7.5, and so drops to 8 (40).
DendrogramDistanceScale DendrogramLayoutModel::computeDistanceScale(double minimum,
                                                                    double maximum) {
  DendrogramDistanceScale scale;
  minimum = std::min(clampFinite(minimum), 0.0);
  maximum = std::max(clampFinite(maximum), 0.0);
  // An empty range, as without any links, gets a span of 0.8 so that the step cannot become 0.
  if (maximum == minimum) maximum = minimum + 0.8;
  // Two finite ends may still span more than a double holds; a tenth of each end does not.
  double r = maximum - minimum;
  int32_t k = 0;
  if (!std::isfinite(r)) {
    // The exponent starts at 1 to make up for the division by 10.
    r = maximum / 10.0 - minimum / 10.0;
    k = 1;
  }
  // Brings r into 1 to 10 while k counts the powers of ten, so that r times 10 to the k stays the
  // range. An r of exactly 10 is kept and takes the step for 10.
  while (r > 10.0) {
    r = r / 10.0;
    k = k + 1;
  }
  while (r < 1.0 && r > 0.0) {
    r = r * 10.0;
    k = k - 1;
  }
  const int32_t m = r < 1.0 ? 1 : r < 2.0 ? 2 : r < 5.0 ? 5 : 10;
  const double step = (m / 10.0) * std::pow(10.0, k);

  int32_t t = 0;
  double top = 0.0;
  // A maximum of 0 keeps tick 0 as the top, without a spare tick above it.
  if (maximum != 0.0) {
    t = truncateTick(maximum / step) + 2;
    top = t * step;
    if (std::abs(top - maximum) > 1.5 * step) {
      t = t - 1;
      top = top - step;
    }
    // Near the end of the double range the tick above the maximum does not exist.
    while (!std::isfinite(top) && t > 0) top = --t * step;
  }
  int32_t b = 0;
  double bottom = 0.0;
  // Mirrors the top: with a step of 5, a minimum of -37 gives tick -9 (-45) first and then -8
  // (-40).
  if (minimum != 0.0) {
    b = truncateTick(minimum / step) - 2;
    bottom = b * step;
    if (std::abs(bottom - minimum) > 1.5 * step) {
      b = b + 1;
      bottom = bottom + step;
    }
    while (!std::isfinite(bottom) && b < 0) bottom = ++b * step;
  }
  scale.exponent = k;
  scale.mantissa = m;
  scale.step = step;
  scale.topTick = t;
  scale.bottomTick = b;
  scale.intervalCount = t - b;
  scale.top = top;
  scale.bottom = bottom;
  return scale;
}

void DendrogramLayoutModel::arrange(const DendrogramSource& source, grphcs::IGraphics& target) {
  const core::Rect plot = source.plotContentRect();
  // Must come first, since the spans below are what these margins leave over.
  computeMargins(source, target, plot);
  const bool horizontalLeaves = hasHorizontalLeafAxis(source.orientation());
  // Coordinates are widened to 64 bits before subtracting, so that extreme rectangles cannot
  // overflow.
  const int64_t width = int64_t{plot.right} - plot.left;
  const int64_t height = int64_t{plot.bottom} - plot.top;
  // Margins larger than the plot give a span of 0, and pitches of 0, rather than negative ones.
  const int64_t horizontalSpan = std::max<int64_t>(0, width - m_margins.left - m_margins.right);
  const int64_t verticalSpan = std::max<int64_t>(0, height - m_margins.top - m_margins.bottom);
  const double distanceSpan = static_cast<double>(horizontalLeaves ? verticalSpan : horizontalSpan);
  const double leafSpan = static_cast<double>(horizontalLeaves ? horizontalSpan : verticalSpan);
  const int32_t intervals = m_scale.intervalCount == 0 ? 1 : m_scale.intervalCount;
  m_scale.pixelsPerStep = distanceSpan / intervals;
  // The pitch divides by the visible leaves, not by all leaves, so fewer visible leaves get wider
  // cells.
  const uint32_t visible = static_cast<uint32_t>(source.visibleLeafCount());
  m_leafPitch = leafSpan / (visible == 0 ? 1u : visible);
}

void DendrogramLayoutModel::computeMargins(const DendrogramSource& source,
                                           grphcs::IGraphics& target, const core::Rect& plot) {
  core::KyLogFont horizontalFont;
  core::KyLogFont verticalFont;
  const bool hasHorizontal = source.plotAreaFont(target, false, horizontalFont);
  const bool hasVertical = source.plotAreaFont(target, true, verticalFont);
  int32_t fontHeight = 0;
  int32_t height = 0;
  // A font that is missing or cannot be measured adds nothing; the height is then that of the
  // other font, or 0.
  if (hasHorizontal && target.getFontHeight(horizontalFont, &height) >= 0)
    fontHeight = std::max(fontHeight, height);
  if (hasVertical && target.getFontHeight(verticalFont, &height) >= 0)
    fontHeight = std::max(fontHeight, height);
  m_labelFontHeight = fontHeight;
  const int32_t h = source.scaleLineWidth() / 2;

  const DendrogramOrientation orientation = source.orientation();
  const bool horizontalLeaves = hasHorizontalLeafAxis(orientation);
  // True when the label text runs away from the leaf axis, as with upright labels under a
  // horizontal axis or level labels beside a vertical one. The margin must then hold the widest
  // text; otherwise one line's height is enough.
  const bool labelsAcross = horizontalLeaves == source.hasVerticalLabels();
  int64_t leafSide = 0;
  if (!labelsAcross) {
    leafSide = int64_t{fontHeight} + 2 + h;
  } else {
    int32_t widest = 0;
    if (hasHorizontal) {
      for (const DendrogramLeaf& leaf : m_leaves) {
        widest = std::max(widest, measureTextWidth(target, horizontalFont,
                                                   firstLine(source.itemText(leaf.itemId))));
      }
    }
    leafSide = int64_t{h} + widest + 6;
  }
  const int64_t across =
      horizontalLeaves ? int64_t{plot.bottom} - plot.top : int64_t{plot.right} - plot.left;
  // Long labels may take at most a third of the plot's extent across the leaf axis; at 300 pixels
  // that is 100.
  leafSide = std::min(leafSide, across / 3);

  int32_t w = 0;
  if (hasHorizontal) {
    // Only the two end numbers of the scale are measured, and the wider one sets the room.
    w = std::max(measureTextWidth(target, horizontalFont,
                                  source.formatScaleNumber(core::Numeric(m_scale.bottom))),
                 measureTextWidth(target, horizontalFont,
                                  source.formatScaleNumber(core::Numeric(m_scale.top))));
  }
  const int64_t v = int64_t{h} + w;
  int64_t farEnd = 0;
  int64_t scaleSide = 0;
  // With a vertical scale the numbers stand beside it, so their width sets the scale side and half
  // a line the far end. With a horizontal scale the line height sets the side and about half a
  // number's width the far end: v = 40 gives 22.
  if (horizontalLeaves) {
    farEnd = fontHeight / 2 + 1;
    scaleSide = v + 4;
  } else {
    scaleSide = int64_t{fontHeight} + 2;
    farEnd = (v + 2) / 2 + 1;
    // Comes after the cap of a third, so the leaf side may exceed it to leave the same room as the
    // far end.
    leafSide = std::max(leafSide, farEnd);
  }
  const auto pixels = [](int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  };
  // Each orientation sets three sides; the reset keeps the fourth at 0 instead of a value from an
  // earlier orientation.
  m_margins = {};
  switch (orientation) {
    case DendrogramOrientation::Bottom:
      m_margins.top = pixels(leafSide);
      m_margins.bottom = pixels(farEnd);
      m_margins.left = pixels(scaleSide);
      break;
    case DendrogramOrientation::Right:
      m_margins.left = pixels(leafSide);
      m_margins.right = pixels(farEnd);
      m_margins.bottom = pixels(scaleSide);
      break;
    case DendrogramOrientation::Left:
      m_margins.right = pixels(leafSide);
      m_margins.left = pixels(farEnd);
      m_margins.bottom = pixels(scaleSide);
      break;
    default:
      m_margins.bottom = pixels(leafSide);
      m_margins.top = pixels(farEnd);
      m_margins.left = pixels(scaleSide);
      break;
  }
}

}  // namespace chart
