#pragma once
// What every label view holds whatever its shape: the label area and its style answers, the
// marker, the timings, a turn, a stored anchor point and the hidden and prepared flags.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/IChartLabelArea.h"
#include "paint/ChartItemRef.h"
#include "paint/PointF.h"
#include "platform/core/Font.h"
#include "platform/tql/BasicString.h"
#include "render_model/AnimationTiming.h"
#include "render_model/LabelAreaStyle.h"
#include "render_model/QuadShape.h"
#include "render_model/RenderTransform.h"

namespace chart {

class ShapeElement;
class ViewContext;

/// The root of the label views. It borrows the label area and the context (whose default timings
/// it copies when made); a label that is registered for free-space placement leaves the context's
/// set when it is destroyed.
class LabelViewBase {
 public:
  LabelViewBase(IChartLabelArea* labelArea, ViewContext* context);
  LabelViewBase(const LabelViewBase&) = delete;
  LabelViewBase& operator=(const LabelViewBase&) = delete;
  virtual ~LabelViewBase();

  /// A null area changes nothing; otherwise the area and its style answers are the new area's,
  /// and the label is laid out again.
  void setLabelArea(IChartLabelArea* labelArea);
  IChartLabelArea* labelArea() const { return m_labelArea; }

  virtual void hide() = 0;
  virtual void show() = 0;
  virtual void collectElements(const RenderTransform& context,
                               std::vector<ShapeElement*>& elements) = 0;
  virtual void setGeometryTiming(const AnimationTiming& timing) = 0;
  virtual void setStyleTiming(const AnimationTiming& timing) = 0;
  virtual void setZValue(int32_t z) = 0;
  virtual void setText(const tql::WString& text) = 0;
  virtual void setHitItem(bool visible, const ChartItemRef& item) = 0;
  virtual const tql::WString& text() const = 0;
  /// Places the label among the sorted elements of the scene and leaves the free-space set.
  virtual void layoutAtAnchor(const RenderTransform& context,
                              const std::vector<ShapeElement*>& sorted) = 0;

  /// Unchanged within the float epsilon on both axes: nothing; otherwise stores and invalidates.
  void setAnchorPoint(const PointF& point);
  const PointF& storedAnchorPoint() const { return m_anchorPoint; }
  /// Placed at the stored anchor point rather than by the location rule; no invalidation.
  void setAnchorPointFixed(bool fixed) { m_anchorPointFixed = fixed; }
  bool isAnchorPointFixed() const { return m_anchorPointFixed; }

  void invalidate() { m_prepared = false; }
  bool isPrepared() const { return m_prepared; }
  /// Invalidates unless the value is the stored one (NaN always differs).
  void setAngle(double angle);
  double angle() const { return m_angle; }
  bool isHidden() const { return m_hidden; }
  /// The turn of the text by the label area's orientation (radians, positive clockwise on the
  /// screen): 0 horizontal (and without an area or for an unknown orientation), pi/2 vertical,
  /// the label's own angle for the automatic one, the area's Angle in degrees, negated.
  float textAngle() const;

  /// The label area's effective location (adjusted by its owner) is EmptySpace.
  bool isEmptySpace() const;

  QuadShape& marker() { return m_marker; }
  const QuadShape& marker() const { return m_marker; }
  LabelAreaStyle* styleAdapter() { return &m_style; }
  const LabelAreaStyle& style() const { return m_style; }

 protected:
  void bindGeometryAnimations(std::initializer_list<ShapeElement*> elements);
  void bindStyleAnimations(std::initializer_list<ShapeElement*> elements);
  /// Hidden: the marker draws nothing. Otherwise its kind is the label area's marker (automatic
  /// resolves to the area's default, 5 to its derived marker), outlined half a pixel in the text
  /// colour and filled with the area's default back colour.
  void applyMarkerStyle(const RenderTransform& context);
  void registerFreeSpaceLabel();
  void unregisterFreeSpaceLabel();
  /// The logical font of font for the context; the default one without a target.
  core::KyLogFont logFont(const RenderTransform& context, const core::Font& font) const;

  ViewContext* context() const { return m_context; }
  void setHidden(bool hidden) { m_hidden = hidden; }
  void setPrepared() { m_prepared = true; }

  AnimationTiming m_geometryTiming;
  AnimationTiming m_styleTiming;

 private:
  ViewContext* m_context;
  QuadShape m_marker;
  double m_angle = 0.0;
  IChartLabelArea* m_labelArea;
  LabelAreaStyle m_style;
  bool m_hidden = false;
  PointF m_anchorPoint = PointF::fromPoint(core::kEmptyPoint);
  bool m_anchorPointFixed = false;
  bool m_prepared = false;
};

}  // namespace chart
