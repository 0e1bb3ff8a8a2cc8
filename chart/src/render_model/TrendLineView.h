#pragma once
// One trend line of a series: the fitted curve sampled along the argument axis, a marker at each
// end and the equation in a label at the curve's middle.
#include <cstdint>
#include <memory>
#include <vector>

#include "paint/PointF.h"
#include "paint/TrendlineRegression.h"
#include "platform/com/ComPtr.h"
#include "render_model/RenderTransform.h"

namespace chart {

class PointLabelView;
class QuadShape;
class SeriesPathShape;
class SeriesView;
class ShapeElement;
struct AreaStyleBlock;
struct IChartLabelArea;
struct ITrendline;
struct ScaleMapping;

/// Kept by the series' point view, one per trend line of the series' collection. The model is
/// fitted on first need and dropped whenever the point view is invalidated, so that new values
/// refit the curve. Without a target, a model or both straight scales nothing is laid out, and
/// nothing is collected unless an earlier layout still holds.
class TrendLineView {
 public:
  TrendLineView(SeriesView* owner, ITrendline* item);
  TrendLineView(const TrendLineView&) = delete;
  TrendLineView& operator=(const TrendLineView&) = delete;
  virtual ~TrendLineView();

  SeriesView* owner() const { return m_owner; }
  ITrendline* item() const { return m_item.get(); }
  /// Takes the item and its label settings and lays out anew; the model stays.
  void setItem(ITrendline* item);
  void dropModel() { m_model.reset(); }
  /// Fits and lays out when needed, then appends the curve, both markers and the label.
  void collectElements(const RenderTransform& context, std::vector<ShapeElement*>& elements);
  void invalidate() { m_laidOut = false; }
  bool isLaidOut() const { return m_laidOut; }
  /// The item is listed in the legend.
  bool isShown() const;
  /// The item's colour (the series' own for a palette colour), in the series' state.
  uint32_t colour() const;
  /// Samples the model at 30 to 200 steps (a step per 4 pixels across the value scale) along the
  /// argument axis.
  void layout(const RenderTransform& context, const ScaleMapping& argument,
              const ScaleMapping& value);

  /// The trend line's legend line: its name, its item, its line twice as wide and its marker in
  /// its colour.
  void legendEntry(AreaStyleBlock& block) const;

  SeriesPathShape& curve() const { return *m_curve; }
  QuadShape& startMarker() const { return *m_startMarker; }
  QuadShape& endMarker() const { return *m_endMarker; }
  PointLabelView& label() const { return *m_label; }

  static constexpr int32_t kCurveZ = 13000;
  static constexpr int32_t kLabelZ = 16000;

 private:
  void prepareStyles(const RenderTransform& context);
  int32_t markerKind() const;
  void placeEndMarkers(const RenderTransform& context, const PointF& first, const PointF& last);
  void placeLabel(const PointF& anchor);
  /// The item's index in its collection; -1 without one.
  int32_t itemIndex() const;

  com::ComPtr<ITrendline> m_item;
  com::ComPtr<IChartLabelArea> m_labelArea;
  TrendModelRef m_model;
  SeriesView* m_owner;
  bool m_laidOut = false;
  std::shared_ptr<SeriesPathShape> m_curve;
  std::shared_ptr<PointLabelView> m_label;
  std::shared_ptr<QuadShape> m_startMarker;
  std::shared_ptr<QuadShape> m_endMarker;
};

}  // namespace chart
