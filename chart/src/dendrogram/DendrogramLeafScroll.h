#pragma once
// The scrolling of the dendrogram's leaf axis: how many leaves a page shows and where it stands.
#include <cstdint>

namespace chart {

/// DendrogramScaleKeeping: every leaf on one page, a fixed number of leaves per page, or leaves at
/// least a given width apart.
enum class DendrogramScaleKeeping : int32_t {
  AllItems = 0,
  ItemCount = 1,
  MinimumWidth = 2,
};

/// The four outputs of one scroll direction.
struct DendrogramLeafScroll {
  bool isScrollable = false;
  int32_t highestPosition = 0;
  int32_t page = 0;
  int32_t position = 0;

  friend bool operator==(const DendrogramLeafScroll&, const DendrogramLeafScroll&) = default;
};

/// The settings and measures that decide the leaf axis's scrolling.
struct DendrogramLeafScrollInput {
  int32_t scaleKeeping = 1;
  uint32_t scaleItemCount = 6;
  int32_t leafCount = 0;
  /// The least leaf pitch in pixels for MinimumWidth; negative when no target could measure it.
  int32_t minimumPitch = -1;
  /// The length the leaves may take for MinimumWidth (the plot's width).
  int32_t availableLength = 0;
  /// The position the host asks for.
  int32_t position = 0;
};

/// Works out the page and the position; visibleItemCount is set to the leaves per page (an
/// unknown scale keeping scrolls with the count it had).
DendrogramLeafScroll computeLeafScroll(const DendrogramLeafScrollInput& input,
                                       int32_t& visibleItemCount);

}  // namespace chart
