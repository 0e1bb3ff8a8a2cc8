#pragma once
// A reference band of a scale: the stretch between two values, filled and bordered, with its
// label.
#include "render_model/PolylineShape.h"
#include "render_model/RectShape.h"
#include "render_model/ReferenceMarkView.h"

namespace chart {

struct IReferenceBand;

/// The model is borrowed from the scale's collection (null: nothing is placed).
class ReferenceBandView : public ReferenceMarkView {
 public:
  using ReferenceMarkView::ReferenceMarkView;

  void setModel(IReferenceBand* model);
  IReferenceBand* model() const { return m_model; }
  /// The band's share (display area begin .. end) of the owner's cross span; false when the
  /// begin lies after the end.
  bool crossExtent(double& from, double& to) const;
  /// On a points scale, borders between values (or automatic on a scale of slots) take in the
  /// two half categories.
  void adjustRange(double& begin, double& end) const;
  const PolylineShape& firstBorder() const { return m_firstBorder; }
  const PolylineShape& secondBorder() const { return m_secondBorder; }
  const RectShape& fill() const { return m_fill; }

 protected:
  void applyStyle(const RenderTransform& context) override;
  void layoutMark(const RenderTransform& context) override;
  void bindAnimators() override;
  void layoutLabel(const RenderTransform& context) override;
  void updateHitState() override;
  void collectOwnElements(const RenderTransform& context, std::vector<ShapeElement*>& out) override;

 private:
  IReferenceBand* m_model = nullptr;
  PolylineShape m_firstBorder;
  PolylineShape m_secondBorder;
  RectShape m_fill;
};

}  // namespace chart
