#pragma once
// Places the leader labels of a pie plot: by collision at the slices' middles, or stacked in
// runs beside the pie and aligned in two columns.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "render_model/PointLabelLayer.h"

namespace chart {

class SliceLeaderLabelView;
struct SliceLabelGroup;

/// The label location of the plot's label settings (those of its first series view); Center
/// without one.
int32_t plotLabelLocation(const PlotSeriesHost* plot);
/// Raises each side of margins to that of overhang.
void coverOverhang(core::Rect& margins, const core::Rect& overhang);
/// The leader labels with a text of every shown pie series of the plot, laid out first, into
/// unedited and edited.
void collectLeaderLabels(const PlotSeriesHost* plot, const RenderTransform& context,
                         std::vector<SliceLeaderLabelView*>& unedited,
                         std::vector<SliceLeaderLabelView*>& edited);

/// The labels stay owned by their point views. Center: edited labels claim their rectangles,
/// unedited ones are hidden where they would overlap. Beside the pie (Auto to EmptySpace): each
/// side's labels of the 40 largest slices, nearest the horizontal first, are stacked so that the
/// ones placed before move towards the centre line as far as their room allows; a label for which
/// no room can be made is hidden. Other locations place nothing. Both lists are rendered always.
class PieLeaderLabelLayer : public PointLabelLayer {
 public:
  /// At most this many labels per side take part in the stacking.
  static constexpr std::size_t kMaxStackedPerSide = 40;

  explicit PieLeaderLabelLayer(PlotSeriesHost* plot) : PointLabelLayer(plot) {}

  void reset() override;
  void render(const RenderTransform& context, std::vector<ShapeElement*>& elements) override;
  void collect(const RenderTransform& context) override;
  void place(const RenderTransform& context) override;
  /// Stores area, prepares, and answers on each side the largest overhang of the unedited labels
  /// past area (0 without labels).
  core::Rect margins(const RenderTransform& context, const core::Rect& area);
  /// Places again within area, then moves the unedited labels of each side into one column: a
  /// right-hand label that ends inside the area ends on the right edge of the labels' extent, a
  /// left-hand one starts on its left edge.
  void arrange(const RenderTransform& context, const core::Rect& area);
  /// Empties both lists and collects again (the collected flag stays).
  void recollect(const RenderTransform& context);

  using GroupQueue = std::deque<std::shared_ptr<SliceLabelGroup>>;
  /// Stacks the labels into the side queues (top to bottom): every label's forced coordinates
  /// are cleared and its limits become the area; of each side the labels beyond the 40 of the
  /// largest slices are hidden.
  void stackSides(const RenderTransform& context, const std::vector<SliceLeaderLabelView*>& labels,
                  GroupQueue& left, GroupQueue& right);
  void setArea(const core::Rect& area) { m_area = area; }

  const std::vector<SliceLeaderLabelView*>& leaderUnedited() const { return m_unedited; }
  const std::vector<SliceLeaderLabelView*>& leaderEdited() const { return m_edited; }
  const core::Rect& area() const { return m_area; }

 private:
  void placeBelow(const RenderTransform& context, SliceLeaderLabelView* label, GroupQueue& queue);
  void placeAbove(const RenderTransform& context, SliceLeaderLabelView* label, GroupQueue& queue);

  std::vector<SliceLeaderLabelView*> m_unedited;
  std::vector<SliceLeaderLabelView*> m_edited;
  core::Rect m_area;
};

}  // namespace chart
