#pragma once
// The interfaces of a dendrogram's links: the link's own fields, the link store that tells the
// dendrogram when a link changes, and that listener.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/DendrogramIds.h"

namespace chart {

struct IChartItemStore;

/// The fields a link adds to its item: the two joined items (ids in the dendrogram's item store,
/// 0 = not set) and the distance of the join. These only read and write; they neither check
/// nor notify.
struct IDendrogramLink : IUnknown {
  static constexpr IID iid = ids::kIID_IDendrogramLink;
  virtual uint32_t getFirstItem() = 0;
  virtual void setFirstItem(uint32_t id) = 0;
  virtual uint32_t getSecondItem() = 0;
  virtual void setSecondItem(uint32_t id) = 0;
  virtual double getDistance() = 0;
  virtual void setDistance(double distance) = 0;

 protected:
  ~IDendrogramLink() = default;
};

/// What a link store tells about a link whose fields a script changed.
struct ChartLinkListener : IUnknown {
  static constexpr IID iid = ids::kIID_ChartLinkListener;
  virtual void linkChanged(IDendrogramLink* link) = 0;

 protected:
  ~ChartLinkListener() = default;
};

/// The link store's own operations.
struct IDendrogramLinkStore : IUnknown {
  static constexpr IID iid = ids::kIID_IDendrogramLinkStore;
  /// The item store the link ids refer to, not counted; null when none was handed in.
  virtual IChartItemStore* getItemStore() = 0;
  /// Holds a reference to store (null lets go of the previous one).
  virtual void setItemStore(IChartItemStore* store) = 0;
  /// Calls ChartLinkListener::linkChanged on every connected sink, in connection order.
  virtual void fireLinkChanged(IDendrogramLink* link) = 0;
  /// Removes every top-level link that names itemId (with its item-removed event); true when
  /// at least one was removed.
  virtual bool removeLinksOfItem(uint32_t itemId) = 0;

 protected:
  ~IDendrogramLinkStore() = default;
};

}  // namespace chart
