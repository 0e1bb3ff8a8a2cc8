#pragma once
// A reference line of a scale: a line across the plot at one value, with its label.
#include "render_model/PolylineShape.h"
#include "render_model/ReferenceMarkView.h"

namespace chart {

struct IReferenceLine;

/// The model is borrowed from the scale's collection (null: nothing is placed).
class ReferenceLineView : public ReferenceMarkView {
 public:
  using ReferenceMarkView::ReferenceMarkView;

  /// Stores the model and rebuilds on the next collection.
  void setModel(IReferenceLine* model);
  IReferenceLine* model() const { return m_model; }
  /// On a points scale, between two values (or automatic on a scale of slots) means half a
  /// category before.
  void adjustPosition(double& value) const;
  const PolylineShape& line() const { return m_line; }

 protected:
  void applyStyle(const RenderTransform& context) override;
  void layoutMark(const RenderTransform& context) override;
  void bindAnimators() override { bindElement(m_line); }
  void layoutLabel(const RenderTransform& context) override;
  void updateHitState() override;
  void collectOwnElements(const RenderTransform& context, std::vector<ShapeElement*>& out) override;

 private:
  IReferenceLine* m_model = nullptr;
  PolylineShape m_line;
};

}  // namespace chart
