#pragma once
// One scale of the plot area: the series it measures, its range and ticks computed on demand, the
// chart's settings of the scale, and the element that draws it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "paint/ChartItemRef.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"
#include "render_model/FlatIndexMap.h"
#include "render_model/ScaleLabelAreaDefaults.h"
#include "render_model/ScaleOwner.h"
#include "render_model/ScaledSeries.h"

namespace chart {

class ScaleDrawElement;
struct IChartLabelArea;

/// One entry of a scale's tick list: where it lies on the scale, its label and the chart item
/// the label stands for (None for value ticks).
struct ScaleTick {
  double position = 0.0;
  tql::WString label;
  ChartItemRef item;
};

/// An attached series and the dimension of its values that the scale measures.
using SeriesPair = std::pair<ScaledSeries*, int32_t>;

/// Series that stack together (a stack group), or the columns of one slot of a category (a
/// cluster). The members lie in a list of the scale that made the stack, valid until the scale
/// makes its stacks again.
struct SeriesStack {
  tql::WString name;
  std::span<const SeriesPair> members;
  bool normalized = false;
};

/// The abstract base of ValueScale and PointScale. The owner is borrowed (the plot area view,
/// which outlives its scales); attached series are borrowed and told when they are detached, but
/// not when the scale view dies (whoever removes a scale gives the series their scales anew).
/// Range and ticks are computed once after each reset and only when asked for.
class ScaleView {
 public:
  /// Scale kinds.
  static constexpr int32_t kVertical = 0;
  static constexpr int32_t kHorizontal = 1;
  static constexpr int32_t kAngular = 2;
  static constexpr int32_t kRadial = 3;
  static constexpr int32_t kUnsetKind = 4;
  /// Point placement in the middle of a slot one unit wide.
  static constexpr int32_t kSlotPlacement = 1;

  /// Makes the scale's label area (when the process can) with this scale's style answers, no
  /// transparency and a single border of width 2.
  ScaleView(ScaleOwner* owner, int32_t keyFirst, int32_t keySecond);
  ScaleView(const ScaleView&) = delete;
  ScaleView& operator=(const ScaleView&) = delete;
  virtual ~ScaleView();

  /// 0 for a value scale, 1 for a point scale.
  virtual int32_t scaleType() const = 0;
  virtual tql::WString labelText(const core::Numeric& position) const = 0;

  /// The chart's settings by key: (0, 0) the points scale's, (1, 0) the values scale's, any other
  /// key the additional values scale's. Null without an owner or a chart object.
  IChartScale* chartScale() const;
  IChartAxis* chartAxis() const;
  /// Null for keys other than (0, 0) and (1, 0).
  IReferenceItemCollection* referenceLines() const;
  IReferenceItemCollection* referenceBands() const;
  /// The scale's own label area; null when the process could not make one.
  IChartLabelArea* labelArea() const { return m_labelArea.get(); }

  /// Hidden without chart settings; by the scale's ShowInChart otherwise: shown, hidden, or
  /// (automatic) shown when the scale has something to show or borrows a linked range.
  bool isVisible() const;
  /// Visible and the label location is not None.
  virtual bool labelsVisible() const;

  /// A change of kind or 3-D flag drops the drawing element.
  void setScaleKind(int32_t kind);
  int32_t scaleKind() const { return m_kind; }
  void set3D(bool is3D);
  bool is3D() const { return m_is3D; }
  void setAuxFlag(bool flag) { m_auxFlag = flag; }
  bool auxFlag() const { return m_auxFlag; }
  ScaleKey scaleKey() const { return m_key; }
  int64_t key() const { return m_key.value(); }
  /// The scale whose range this one borrows while it has no series; kNoScaleKey for none.
  void setLinkedKey(int32_t first, int32_t second) { m_linkedKey = ScaleKey{first, second}; }
  ScaleKey linkedKey() const { return m_linkedKey; }

  /// False (nothing changes) when the series is attached under that dimension already; under
  /// another dimension it is detached first. A null series is refused.
  bool attachSeries(ScaledSeries* series, int32_t dimension);
  /// Room for count series in all without a rebuild of the list or its index: a plot of many
  /// series otherwise grows them some twenty times.
  void reserveSeries(std::size_t count);
  /// Tells the series and drops its pair; nothing when it is not attached.
  void detachSeries(ScaledSeries* series);
  void detachAllSeries();
  const std::vector<SeriesPair>& seriesPairs() const { return m_seriesPairs; }
  /// The dimension of the series' first pair; 0 when it is not attached.
  int32_t dimensionOf(const ScaledSeries* series) const;
  ScaleOwner* owner() const { return m_owner; }

  /// The element that draws the scale, made on first use by kind and 3-D flag.
  std::shared_ptr<ScaleDrawElement> drawElement();
  /// The element when one was made; never makes one.
  ScaleDrawElement* currentDrawElement() const { return m_element.get(); }

  /// The computed range (first, second); none when the scale has nothing to compute from.
  std::optional<std::pair<double, double>> range();
  /// The collected data bounds while the range is valid; both none otherwise.
  void dataBounds(std::optional<double>& min, std::optional<double>& max);
  bool reversed() const { return m_reversed; }
  void setReversed(bool reversed) { m_reversed = reversed; }
  int32_t pointPlacement() const { return m_pointPlacement; }
  void setPointPlacement(int32_t placement) { m_pointPlacement = placement; }

  /// Collects the range and computes the ticks unless valid since the last reset.
  const std::vector<ScaleTick>& ensureComputed();

  /// The slot of a column series' points, in scale units about a point's position.
  virtual void barSlot(ScaledSeries* series, double& offset, double& width) = 0;
  /// Runs before the series views update.
  virtual void prepare() = 0;
  /// The point's share of its stack in percent.
  virtual double pointShare(ScaledSeries* series, int32_t index) = 0;
  /// The change of the point's value that makes its share of a normalized stack change by change.
  virtual double valueChangeForShare(ScaledSeries* series, int32_t index, double change) = 0;
  virtual double baseValue() const { return 0.0; }

  /// Highlighted stretches (from, to) of the scale; the drawing element is told.
  void setBands(const std::vector<std::pair<double, double>>& bands);
  const std::vector<std::pair<double, double>>& bands() const { return m_bands; }
  /// The next request collects the range and computes the ticks anew.
  void reset();
  /// Collections extend the previous data bounds rather than start anew.
  void setKeepRange(bool keep);

  const std::vector<SeriesStack>& stackGroups() const { return m_stackGroups; }

  /// The range that the scale shows, as the plot area highlighter reads it.
  struct VisibleRange {
    double minimum = 0.0;
    double maximum = 0.0;
    bool valid = false;
  };
  /// The computed range, smaller end first; not valid when there is nothing to compute from.
  VisibleRange visibleRange();
  /// The scale's own label for a position.
  tql::WString positionLabel(const core::Numeric& position) const { return labelText(position); }
  /// The stretches to highlight, both ends inclusive (the points scale counts from 1).
  void setHighlightRanges(const std::vector<std::pair<double, double>>& ranges) {
    setBands(ranges);
  }
  /// The scale shows percentages of normalized stacks.
  virtual bool isPercent() const { return false; }

 protected:
  /// Fills the tick list and the range; false when there is nothing to compute from.
  virtual bool computeTicks() = 0;
  /// Collects dataMin and dataMax from the attached series (or the linked scale).
  virtual void collectRange();
  /// What makes an automatic scale visible: visible series, or categories.
  virtual bool hasContent() const = 0;

  ScaleSettingsRole settingsRole() const;

  std::vector<SeriesStack> m_stackGroups;
  /// The members of every stack group, group by group: one list a scale, not one a group.
  std::vector<SeriesPair> m_stackMembers;
  std::optional<double> m_dataMin;
  std::optional<double> m_dataMax;
  std::pair<double, double> m_range{0.0, 0.0};
  std::vector<ScaleTick> m_ticks;

 private:
  ScaleOwner* m_owner;
  ScaleKey m_key;
  ScaleKey m_linkedKey = kNoScaleKey;
  std::vector<SeriesPair> m_seriesPairs;
  /// Where each series stands in m_seriesPairs, so that attaching many series stays linear.
  PointerIndexMap<ScaledSeries> m_seriesPositions;
  int32_t m_kind = kUnsetKind;
  bool m_is3D = false;
  bool m_reversed = false;
  bool m_auxFlag = false;
  int32_t m_pointPlacement = 2;
  bool m_rangeCollected = false;
  bool m_rangeValid = false;
  std::shared_ptr<ScaleDrawElement> m_element;
  com::ComPtr<IChartLabelArea> m_labelArea;
  ScaleLabelAreaDefaults m_labelDefaults;
  std::vector<std::pair<double, double>> m_bands;
  bool m_keepRange = false;
};

}  // namespace chart
