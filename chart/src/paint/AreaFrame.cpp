#include "paint/AreaFrame.h"

#include <cmath>

#include "module/ColorShading.h"
#include "module/ProcessServices.h"
#include "paint/ChartSource.h"
#include "painters/AreaBorderPainter.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/AppEnvironment.h"

namespace chart {

uint32_t fillAndFrameArea(const ChartSource& chart, grphcs::IGraphics* target, const AreaAppearance& area,
                          bool monochrome, MonochromeBorder monochromeBorder, bool fill, bool frame) {
  uint32_t background = 0;
  resolveStyleColor(background, area.backColor, chart.styleObject(), core::kInvalidKyStyleEntryId);
  if (monochrome) background |= 0x00FFFFFFu;
  if (!target) return background;
  if (fill && !area.transparent) {
    const grphcs::BrushSpec brush(background);
    target->fillRectangle(&brush, area.outer, nullptr);
  }
  if (!frame) return background;
  uint32_t borderColor = 0;
  resolveStyleColor(borderColor, area.borderColor, chart.styleObject(), core::kInvalidKyStyleEntryId);
  if (monochrome)
    borderColor = monochromeBorder == MonochromeBorder::OpaqueBlack ? 0xFF000000u : (borderColor & 0xFF000000u);
  core::KyBorderDescription border;
  border.style = 0;
  border.width = 0;
  if (host::AppEnvironment* environment = getAppEnvironment())
    environment->styleBorder(area.border, chart.styleObject(), border);
  AreaBorderPainter(target).draw(border, area.outer, background, borderColor, 0.0);
  return background;
}

void drawRotatedRectangle(grphcs::IGraphics* target, const grphcs::PenSpec& pen, const core::Rect& rect, double angle) {
  if (!target) return;
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(target->createPath(path.put())) || !path) return;
  path->addLine(rect.left, rect.top, rect.right, rect.top);
  path->addLine(rect.right, rect.top, rect.right, rect.bottom);
  path->addLine(rect.right, rect.bottom, rect.left, rect.bottom);
  path->closeFigure();
  if (angle != 0.0 && std::isfinite(angle)) {
    const double cx = (static_cast<double>(rect.left) + rect.right) / 2.0;
    const double cy = (static_cast<double>(rect.top) + rect.bottom) / 2.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    path->transform(static_cast<float>(c), static_cast<float>(s), static_cast<float>(-s), static_cast<float>(c),
                    static_cast<float>(cx - cx * c + cy * s), static_cast<float>(cy - cx * s - cy * c));
  }
  target->drawPath(&pen, path.get());
}

}  // namespace chart
