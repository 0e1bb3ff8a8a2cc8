#pragma once
// The content of the legend area: one item per legend entry, arranged in rows and columns.
#include <memory>
#include <optional>
#include <vector>

#include "render_model/AreaStyleBlock.h"
#include "render_model/AreaView.h"
#include "render_model/CompositeView.h"
#include "render_model/LegendItemView.h"

namespace chart {

/// The legend area as its content sees it: the area's style and its entries, which the items
/// share rather than copy (a legend of a million series would hold each block twice).
class LegendEntrySource : public AreaView {
 public:
  virtual const std::vector<std::shared_ptr<const AreaStyleBlock>>& legendEntries() const = 0;

 protected:
  ~LegendEntrySource() = default;
};

/// What the items need to be arranged: the widest text (plus half its height), the tallest
/// line, the sample's width and the gap between sample, text and cells.
struct LegendItemMetrics {
  int32_t textSpan = 0;
  int32_t lineHeight = 0;
  int32_t sampleWidth = 0;
  int32_t gap = 0;
};

/// Owned by the legend area view (its owner, borrowed). Items are rebuilt whenever the view is
/// styled, reusing the item of an entry that stands for the same chart item, so that its elements
/// animate from where they were. Items that do not fit are hidden.
class LegendContentView : public CompositeView {
 public:
  static constexpr double kSpacing = 2.0;
  static constexpr double kSampleFactorPlain = 1.0;
  static constexpr double kSampleFactorWithLine = 2.0;

  LegendContentView(LegendEntrySource* area, ViewContext* context);

  /// Background, frame, then every item's elements.
  void collectElements(const RenderTransform& context,
                       std::vector<ShapeElement*>& elements) override;
  void setZValue(int32_t z) override;
  LegendEntrySource* areaView() const { return m_area; }
  /// The size the items need within maxSize, the border included. The metrics it measures on a
  /// target are kept for the next layout, which lays the items out by them rather than measuring
  /// every entry's text again.
  core::Size preferredSize(const RenderTransform& context, bool columnFirst,
                           const core::Size& maxSize);
  /// Makes one item per block, reusing the items of equal chart items, sorted stably by order.
  void rebuildItems(const std::vector<std::shared_ptr<const AreaStyleBlock>>& blocks);
  /// The same for blocks of the items' own.
  void rebuildItems(const std::vector<AreaStyleBlock>& blocks);
  /// The chart items of the elements under the point, topmost first (only the first with
  /// firstOnly); none outside the content rectangle.
  std::vector<ChartItemRef> itemsAt(const PointF& point, bool firstOnly);
  /// Rows of items (columnFirst false) or columns; the empty size without items, or when no item
  /// height or width can be measured.
  core::Size contentSize(const RenderTransform& context, bool columnFirst,
                         const core::Size& maxSize);
  LegendItemMetrics itemMetrics(const RenderTransform& context);
  /// Drops the metrics preferredSize kept: the next layout measures (a paint that lays out no
  /// legend, or entries that changed since).
  void forgetMeasuredMetrics() { m_measured.reset(); }
  const std::vector<std::shared_ptr<LegendItemView>>& items() const { return m_items; }

 protected:
  void applyStyles(const RenderTransform& context) override;
  void layout(const RenderTransform& context) override;

 private:
  /// contentSize of items of these metrics.
  core::Size sizeFor(const LegendItemMetrics& m, bool columnFirst, const core::Size& maxSize) const;

  LegendEntrySource* m_area;
  std::vector<std::shared_ptr<LegendItemView>> m_items;
  int32_t m_z = 0;
  /// What the last measure (preferredSize) found, handed to the layout of the same picture: a
  /// legend of many entries would otherwise shape every text twice.
  std::optional<LegendItemMetrics> m_measured;
};

}  // namespace chart
