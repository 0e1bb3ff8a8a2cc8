#pragma once
// The values scale of the plot: bounds, step and labelled ticks from the data range.
#include "render_model/ScaleView.h"

namespace chart {

/// A scale of values (keys (1, 0) and (2, 0)). Bounds follow the axis' detection modes; the
/// step is the scale's ScaleStep or a nice step of about a sixth of the span; a step too fine
/// for the span is widened so that a scale never has more than kMaxTicks ticks.
class ValueScale : public ScaleView {
 public:
  /// More ticks than this are never made: a finer given step is widened.
  static constexpr int64_t kMaxTicks = 1000;

  ValueScale(ScaleOwner* owner, int32_t keyFirst, int32_t keySecond)
      : ScaleView(owner, keyFirst, keySecond) {}

  int32_t scaleType() const override { return 0; }
  /// The position in the scale's label format for the chart's language; in percent mode rounded
  /// to two decimals and followed by "%".
  tql::WString labelText(const core::Numeric& position) const override;
  /// Offset 0; width the range divided by the series' value count (0 without values or range).
  void barSlot(ScaledSeries* series, double& offset, double& width) override;
  /// Percent mode when a shown series on this scale is normalized; series placed by this scale
  /// get the base value as their one stack base.
  void prepare() override;
  double pointShare(ScaledSeries*, int32_t) override { return 100.0; }
  double valueChangeForShare(ScaledSeries*, int32_t, double) override { return 0.0; }
  /// The axis' base value; 0 without an axis.
  double baseValue() const override;
  bool hasVisibleSeries() const;
  bool percentMode() const { return m_percentMode; }
  bool isPercent() const override { return m_percentMode; }

  /// Rounds a positive value onto 1, 2, 5 or 10 times its power of ten: with roundNearest at
  /// the thresholds 1.5, 3 and 7, otherwise up to the next of them. Other values stay.
  static void niceStep(core::Numeric& value, bool roundNearest);
  /// The bounds of the data range under the axis' detection modes: a fixed bound is kept, an
  /// inverted range is mirrored about the fixed bound, an empty one widened by 0.8.
  static void valueBounds(double& min, double& max, bool& minFixed, bool& maxFixed,
                          IChartAxis* axis);

 protected:
  /// Ticks: the fixed minimum and maximum when off the step grid, then the grid upward.
  bool computeTicks() override;
  /// The base rule, and the base value unless in percent mode.
  void collectRange() override;
  bool hasContent() const override { return hasVisibleSeries(); }

 private:
  bool m_percentMode = false;
};

}  // namespace chart
