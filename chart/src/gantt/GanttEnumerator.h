#pragma once
// The For-Each walks of the Gantt entries: a value yields its intervals, an interval its links.
#include <cstdint>

#include "gantt/GanttDataInterfaces.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Collections.h"

namespace chart {

/// How an enumerator is set up on the entry it walks (held, position back to 0).
template <class Walked, const IID& kIid>
struct GanttEnumeratorBinding : IUnknown {
  static constexpr IID iid = kIid;
  virtual void bind(Walked* walked) = 0;

 protected:
  ~GanttEnumeratorBinding() = default;
};

using IValueEnumeratorBinding =
    GanttEnumeratorBinding<IGanttChartValue, ids::kIID_IValueEnumeratorBinding>;
using ILinkEnumeratorBinding =
    GanttEnumeratorBinding<IGanttChartInterval, ids::kIID_ILinkEnumeratorBinding>;

/// The intervals of a value, in the chart's order of that value's own intervals.
struct GanttValueIntervalsWalk {
  using Walked = IGanttChartValue;
  using Binding = IValueEnumeratorBinding;
  /// 0 for a detached value.
  static uint32_t count(IGanttChartValue& value);
  static core::GenericValue at(IGanttChartValue& value, uint32_t position);
};

/// The links that begin or end at an interval, in the chart's filing order.
struct GanttIntervalLinksWalk {
  using Walked = IGanttChartInterval;
  using Binding = ILinkEnumeratorBinding;
  static uint32_t count(IGanttChartInterval& interval);
  static core::GenericValue at(IGanttChartInterval& interval, uint32_t position);
};

/// An enumerator over the entries of one walked object, held with a reference. The entries are
/// read afresh on every step, so a walk sees the chart as it is; a detached object has none.
template <class Walk>
class GanttEnumerator : public com::ObjectRoot<GanttEnumerator<Walk>>,
                        public core::CollectionEnumerator,
                        public Walk::Binding {
 public:
  using Self = GanttEnumerator<Walk>;
  static constexpr com::InterfaceEntry<Self> kInterfaceMap[] = {
      com::entry<Self, core::CollectionEnumerator>(), com::entry<Self, typename Walk::Binding>()};

  /// A new enumerator on walked at its first entry.
  static com::ComPtr<core::CollectionEnumerator> make(typename Walk::Walked* walked);

  bool clone(com::ComPtr<core::CollectionEnumerator>& out) override;
  bool next(core::GenericValue& value) override;
  bool reset() override;
  /// Moves count entries on; true while the new position is still an entry.
  bool skip(int32_t count) override;

  void bind(typename Walk::Walked* walked) override;

 private:
  com::ComPtr<typename Walk::Walked> m_walked;
  uint32_t m_position = 0;
};

using GanttValueEnumerator = GanttEnumerator<GanttValueIntervalsWalk>;
using GanttIntervalEnumerator = GanttEnumerator<GanttIntervalLinksWalk>;

}  // namespace chart
