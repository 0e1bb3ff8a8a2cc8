/*
 * Picks the leaves per page from the scale setting, then limits the asked position so that the
 * last page stays full.
 */
#include "dendrogram/DendrogramLeafScroll.h"

#include <algorithm>

namespace chart {

DendrogramLeafScroll computeLeafScroll(const DendrogramLeafScrollInput& input,
                                       int32_t& visibleItemCount) {
  const int32_t n = std::max(input.leafCount, 0);
  bool scrolls = true;
  switch (static_cast<DendrogramScaleKeeping>(input.scaleKeeping)) {
    case DendrogramScaleKeeping::AllItems:
      scrolls = false;
      break;
    case DendrogramScaleKeeping::ItemCount:
      if (input.scaleItemCount >= static_cast<uint32_t>(n)) {
        scrolls = false;
      } else {
        visibleItemCount = static_cast<int32_t>(input.scaleItemCount);
      }
      break;
    case DendrogramScaleKeeping::MinimumWidth:
      // With 10 leaves at a pitch of 30, 301 pixels hold all of them; 300 or fewer scroll, and 250
      // give 250 / 30 = 8 per page.
      if (input.minimumPitch < 0 || int64_t{input.minimumPitch} * n < input.availableLength) {
        scrolls = false;
      } else {
        const int32_t perPage =
            input.minimumPitch == 0 ? 0 : input.availableLength / input.minimumPitch;
        visibleItemCount = perPage == 0 ? 1 : perPage;
      }
      break;
    default:
      break;
  }
  if (!scrolls) {
    visibleItemCount = n;
    return {};
  }
  DendrogramLeafScroll scroll;
  scroll.isScrollable = true;
  scroll.highestPosition = n - 1;
  scroll.page = visibleItemCount;
  // With 10 leaves and 4 visible, position 8 becomes 6; the outer max catches negative positions
  // and a kept count above n.
  scroll.position = std::max(std::min(input.position, n - visibleItemCount), 0);
  return scroll;
}

}  // namespace chart
