#pragma once
// What a stored change asks of the parts above the change protocol, handed to the protocol link
// by the chart when it is made.

namespace chart {

/// Hears that a change needs the chart recalculated or the kept scene dropped.
class ChartChangeSink {
 public:
  /// The chart's recalculation on its own measuring target, after a change.
  virtual void recalculationRequested() = 0;
  /// The scene kept from the last picture is stale.
  virtual void keptSceneStale() = 0;
  /// Series or points were removed, added or renumbered: an object whose item is gone stays
  /// attached and reports it so; one whose identifier a new item has taken since is told to
  /// detach and leaves the cache, so that the new item gets an object of its own.
  virtual void itemsRenumbered() = 0;

 protected:
  ~ChartChangeSink() = default;
};

}  // namespace chart
