#pragma once
// The dendrogram's tree and its geometry: which links join two clusters, the order of the
// leaves, the distance scale, the margins around the tree area and the pixel pitches.
#include <cstdint>
#include <vector>

#include "dendrogram/DendrogramLayoutTypes.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

class DendrogramSource;

/// The dendrogram does no clustering of its own: the tree is exactly what the links state, taken
/// in store order. measure builds the tree and the scale from the source's data; arrange, which
/// must follow it, measures texts on the host's target and derives margins and pitches. The
/// results stay until the next measure.
class DendrogramLayoutModel {
 public:
  /// Joins clusters, orders the leaves and computes the distance scale from the active stores.
  void measure(const DendrogramSource& source);
  /// Margins and pitches on the plot content rectangle of the source, texts measured on target.
  void arrange(const DendrogramSource& source, grphcs::IGraphics& target);

  /// The same steps on plain data, for callers that hold it already: the leaves are the given
  /// top-level item ids in store order, the links are taken in the given order.
  void measure(const std::vector<uint32_t>& topLevelItems,
               const std::vector<DendrogramLinkEntry>& links);

  /// The distance scale from the smallest and the largest accepted distance (the range contains
  /// 0). The step is 1, 2, 5 or 10 tenths of a power of ten; the top tick lies more than half a
  /// step and at most one and a half steps above the maximum (none when it is 0), the bottom tick
  /// likewise below the minimum. Infinite or overflowing spans are brought into the finite range,
  /// so the scale always ends and every tick value is finite.
  static DendrogramDistanceScale computeDistanceScale(double minimum, double maximum);

  const std::vector<uint32_t>& acceptedLinks() const { return m_acceptedLinks; }
  const std::vector<DendrogramLeaf>& leaves() const { return m_leaves; }
  const DendrogramDistanceScale& distanceScale() const { return m_scale; }
  const DendrogramMargins& margins() const { return m_margins; }
  int32_t labelFontHeight() const { return m_labelFontHeight; }
  double leafPitch() const { return m_leafPitch; }
  /// The distance value at the leaf baseline.
  double scaleBottom() const { return m_scale.bottom; }
  /// Number of top-level items the last measure saw.
  uint32_t itemCount() const { return m_itemCount; }

 private:
  struct AcceptedPair {
    uint32_t firstItem;
    uint32_t secondItem;
  };

  /// Accepts every link that joins two different clusters of top-level items; a link naming no
  /// top-level item, or 0, is left out without ending the walk.
  void joinClusters(const std::vector<uint32_t>& topLevelItems,
                    const std::vector<DendrogramLinkEntry>& links,
                    std::vector<AcceptedPair>& accepted);
  /// Runs of joined leaves, each kept contiguous while items are put before or behind a run and
  /// runs are merged; the run made first stays first.
  void orderLeaves(const std::vector<AcceptedPair>& accepted);
  void computeMargins(const DendrogramSource& source, grphcs::IGraphics& target,
                      const core::Rect& plot);

  std::vector<uint32_t> m_acceptedLinks;
  std::vector<DendrogramLeaf> m_leaves;
  double m_distanceMaximum = 0.0;
  double m_distanceMinimum = 0.0;
  uint32_t m_itemCount = 0;
  DendrogramDistanceScale m_scale;
  DendrogramMargins m_margins;
  int32_t m_labelFontHeight = 0;
  double m_leafPitch = 0.0;
};

}  // namespace chart
