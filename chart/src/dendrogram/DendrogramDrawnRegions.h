#pragma once
// What a recording draw of the dendrogram leaves for hit tests and tooltips.
#include <cstdint>
#include <vector>

namespace chart {

/// The label cell of a leaf, in target pixels; right and bottom lie outside.
struct DrawnItemRegion {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  uint32_t itemId = 0;

  friend bool operator==(const DrawnItemRegion&, const DrawnItemRegion&) = default;
};

/// One straight piece of a link's bracket.
struct DrawnLinkSegment {
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;
  uint32_t linkId = 0;

  friend bool operator==(const DrawnLinkSegment&, const DrawnLinkSegment&) = default;
};

/// Both lists in drawing order; a recording draw appends, the dendrogram empties them.
struct DendrogramDrawnRegions {
  std::vector<DrawnItemRegion> items;
  std::vector<DrawnLinkSegment> links;

  bool empty() const { return items.empty() && links.empty(); }
  void clear() {
    items.clear();
    links.clear();
  }
};

}  // namespace chart
