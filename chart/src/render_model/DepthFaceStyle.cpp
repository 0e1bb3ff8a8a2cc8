/*
 * Prepares an element to stand as a depth face and shades the style such a face may be given.
 */
#include "render_model/DepthFaceStyle.h"

#include "module/ColorShading.h"
#include "render_model/ShapeElement.h"
#include "render_model/ViewContext.h"

namespace chart {

void configureDepthFace(ShapeElement& face, ViewContext* context, const ChartItemRef& item,
                        const DrawStyle& style) {
  // The animators are bound before the style is animated below, so that this change can already go
  // through them.
  if (context) {
    context->bindStyleAnimator(face, nullptr);
    context->bindGeometryAnimator(face, nullptr);
  }
  face.animateDrawStyleTo(style);
  face.setVisible(true);
  face.setHitTestable(false);
  face.setItemRef(item);
}

DrawStyle litStyle(DrawStyle style, bool light, int32_t percent) {
  if (light) shadeColorDarker(style.brush().color, percent);
  return style;
}

}  // namespace chart
