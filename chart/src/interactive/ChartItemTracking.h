#pragma once
// The emphasis of the hovered item as one part: the tracker that the classic presenter sets and
// painters read, and its settling before each paint of the chart's body.
#include <memory>

#include "painters/BodyPaintListener.h"
#include "render_model/ItemTracker.h"

namespace chart {

class ChartData;

/// Host and data sets are borrowed for the part's life (the chart that holds it); the host must
/// outlive the tracker, which the part destroys with itself.
class ChartItemTracking final : public BodyPaintListener {
 public:
  /// stackedChart: the chart's type was a stacked one when the chart was made.
  ChartItemTracking(ItemTrackerHost& host, bool stackedChart, const ChartData& data);
  ~ChartItemTracking();
  ChartItemTracking(const ChartItemTracking&) = delete;
  ChartItemTracking& operator=(const ChartItemTracking&) = delete;

  ItemTracker& tracker() { return *m_tracker; }
  const ItemEmphasis& emphasis() const { return *m_tracker; }

  /// When the tracker holds entries, settles those of the series in use, their values and the
  /// summary series for this frame (moving their fades on, dropping the finished).
  void bodyPaintStarting() override;

 private:
  std::shared_ptr<ItemTracker> m_tracker;
  const ChartData& m_data;
};

}  // namespace chart
