#pragma once
// The background of a slice label: the band between an ellipse and the ellipse grown by the
// band's height, between two angles.
#include "render_model/CachedPathShape.h"

namespace chart {

/// Builds the inner arc from the start to the end angle and the outer arc back, closed; the
/// geometry of seven zeros builds an empty path. The outer arc's ends lie where the inner ends
/// pushed outward along the ellipse's normal meet it.
class BoxShape : public CachedPathShape<BoxGeometry> {
 public:
  BoxShape() = default;
  BoxShape(const BoxShape&) = default;

  /// The bounds become the band's bounding rectangle; a band whose pen draws nothing and whose
  /// angles are equal or whose height is below the float epsilon draws nothing.
  void paint(const RenderTransform& context) override;

 protected:
  void buildPath(grphcs::IGraphics* target) override;
};

}  // namespace chart
