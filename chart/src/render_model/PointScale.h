#pragma once
// The points scale of the plot: categories, their labels, stacking per category and the slots
// of column series.
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "render_model/CategoryList.h"
#include "render_model/ScaleView.h"

namespace chart {

/// A point's share of its stack: the share in percent, its own deviation from the base value,
/// and the sums of the positive and of the negative deviations of the stack.
struct ShareRecord {
  double share = 0.0;
  double own = 0.0;
  double positive = 0.0;
  double negative = 0.0;
};

/// The scale of categories (key (0, 0)). Category i (0-based in the lists) lies at position
/// i + 1. Without a scale step every category is labelled up to kMaxAutoLabels categories; beyond
/// that every (n / kMaxAutoLabels)-th.
class PointScale : public ScaleView {
 public:
  static constexpr int32_t kMaxAutoLabels = 150;

  PointScale(ScaleOwner* owner, int32_t keyFirst, int32_t keySecond)
      : ScaleView(owner, keyFirst, keySecond) {}

  int32_t scaleType() const override { return 1; }
  /// The label of the category at the rounded position; empty outside the categories.
  tql::WString labelText(const core::Numeric& position) const override;
  bool labelsVisible() const override;
  /// The slot of the series' cluster within a category, in category units about the category's
  /// position; offset and width 0 when the scale has no clusters.
  void barSlot(ScaledSeries* series, double& offset, double& width) override;
  /// Stack groups, stacking, clusters.
  void prepare() override;
  /// In a normalized stack the stacked height in percent; otherwise the share of the stack's
  /// span (or of every attached series when no stack has two members). 0 outside any stack.
  double pointShare(ScaledSeries* series, int32_t index) override;
  /// The change of the point's value that moves its share of a normalized stack by change
  /// (clamped to 99.9 percent either way); 0 outside a normalized stack.
  double valueChangeForShare(ScaledSeries* series, int32_t index, double change) override;

  bool hasCategories() const { return !m_categories.empty(); }
  /// Replaces the categories; the two lists have one entry per category.
  void setCategories(const std::vector<tql::WString>& labels,
                     const std::vector<ChartItemRef>& items);
  void setCategories(CategoryList categories) { m_categories = std::move(categories); }
  const CategoryList& categories() const { return m_categories; }
  std::size_t categoryCount() const { return m_categories.size(); }
  /// Copies of the labels and items, one a category.
  std::vector<tql::WString> categoryLabels() const { return m_categories.labels(); }
  std::vector<ChartItemRef> categoryItems() const { return m_categories.items(); }
  /// Hands newToOld (one old category index or -1 per new category) to the drawing element.
  void passToElement(const std::vector<int32_t>& newToOld);
  void setGapFraction(double fraction) { m_gapFraction = fraction; }
  double gapFraction() const { return m_gapFraction; }
  /// The width of one slot; 0 without clusters.
  double slotWidth() const;
  /// The value items of the shown attached series at the category position index (1-based).
  std::vector<ChartItemRef> itemsAt(int32_t index) const;
  void setLabelsSuppressed(bool suppressed) { m_labelsSuppressed = suppressed; }
  const std::vector<SeriesStack>& clusters() const { return m_clusters; }

  void buildStackGroups();
  /// Stacks positive and negative deviations from the base value separately, per category; a
  /// normalized stack spans 100 in total (0 where all its values lie on the base).
  void stackValues();
  void buildClusters();
  /// The share is 0 when every member lies on the base value.
  static ShareRecord shareOf(ScaledSeries* series, int32_t index,
                             std::span<const SeriesPair> members);

 protected:
  bool computeTicks() override;
  /// The base rule, widened to 1 .. the category count.
  void collectRange() override;
  bool hasContent() const override { return hasCategories(); }

 private:
  const SeriesStack* groupOf(const ScaledSeries* series) const;

  std::vector<SeriesStack> m_clusters;
  /// The members of every cluster, cluster by cluster.
  std::vector<SeriesPair> m_clusterMembers;
  /// The cluster of each column series, as the last buildClusters left them: a slot lookup per
  /// series stays constant time however many series there are.
  PointerIndexMap<ScaledSeries> m_clusterOfSeries;
  /// The stack group of each grouped series, and whether no group holds more than one series,
  /// as the last buildStackGroups left them: share lookups per point stay constant time.
  PointerIndexMap<ScaledSeries> m_groupOfSeries;
  bool m_allGroupsSingle = true;
  double m_gapFraction = 0.25;
  CategoryList m_categories;
  bool m_labelsSuppressed = false;
};

}  // namespace chart
