/*
 * Turns a link's type into the bar edge it touches at each end.
 */
#include "gantt/router/LinkRecord.h"

namespace chart {

namespace {

LinkAnchor anchor(uint64_t intervalId, bool onBegin) {
  return LinkAnchor{intervalId, static_cast<uint8_t>(onBegin ? 1 : 0),
                    static_cast<uint8_t>(onBegin ? 0 : 1)};
}

}  // namespace

LinkAnchor startAnchorOf(uint64_t intervalId, int32_t linkType) {
  return anchor(intervalId, linkType == 0 || linkType == 1);
}

// Type 2, for example, starts with flags 0 and 1 (End) and arrives with 1 and 0 (Begin).
LinkAnchor arrivalAnchorOf(uint64_t intervalId, int32_t linkType) {
  return anchor(intervalId, linkType == 1 || linkType == 2);
}

}  // namespace chart
