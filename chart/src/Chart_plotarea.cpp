#include "Chart.h"

// The plot area, painted in one pass or as the background layer of the layered paint, and the
// frames of the title, legend and plot areas.

#include <array>
#include <cmath>

#include "engine/ChartTypes.h"
#include "module/ColorShading.h"
#include "paint/AreaFrame.h"
#include "paint/GraphicsClipGuard.h"
#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

using ct = ChartType;

constexpr int32_t kBorderSingle = 1;
constexpr int32_t kBorderRaised = 2;
constexpr int32_t kBorderSunken = 3;
constexpr int32_t kBorderUnderline = 4;
constexpr int32_t kBorderDoubleUnderline = 5;
constexpr int32_t kBorderOverline = 7;
constexpr int32_t kBorderDoubleFrame = 200;
constexpr int32_t kEdgeShadePercent = 30;
constexpr int32_t kInPlaceMode = 2;

/// Turns points about a centre in single precision, as the frames have always been drawn.
class Rotation {
 public:
  Rotation(const core::Rect& rect, double angle)
      : m_cx((static_cast<float>(rect.left) + static_cast<float>(rect.right)) / 2.0f),
        m_cy((static_cast<float>(rect.top) + static_cast<float>(rect.bottom)) / 2.0f),
        m_cos(static_cast<float>(std::cos(angle))),
        m_sin(static_cast<float>(std::sin(angle))) {}

  core::Point operator()(int32_t x, int32_t y) const {
    const float dx = static_cast<float>(x) - m_cx;
    const float dy = static_cast<float>(y) - m_cy;
    return core::Point(roundPixel(m_cx + dx * m_cos - dy * m_sin), roundPixel(m_cy + dx * m_sin + dy * m_cos));
  }

 private:
  float m_cx;
  float m_cy;
  float m_cos;
  float m_sin;
};

core::Rect inset(const core::Rect& rect, int32_t by) {
  return core::Rect(addPixels(rect.left, by), addPixels(rect.top, by), addPixels(rect.right, -int64_t{by}),
                    addPixels(rect.bottom, -int64_t{by}));
}

}  // namespace

void Chart::drawAreaBorder(grphcs::IGraphics* target, const core::KyBorderDescription& border, const core::Rect& rect,
                           uint32_t background, uint32_t borderColor, double angle) {
  if (!target) return;
  if (!std::isfinite(angle)) angle = 0.0;
  // Edges lie on the last pixels inside the area.
  const core::Rect r(rect.left, rect.top, addPixels(rect.right, -1), addPixels(rect.bottom, -1));
  const int32_t w = border.width;
  const int64_t height = static_cast<int64_t>(r.bottom) - r.top;
  const int64_t width = static_cast<int64_t>(r.right) - r.left;
  const grphcs::PenSpec borderPen(borderColor, w);

  switch (border.style) {
    case kBorderSingle:
      drawRotatedRectangle(target, borderPen, r, angle);
      return;
    case kBorderDoubleFrame: {
      drawRotatedRectangle(target, borderPen, r, angle);
      const int64_t fits = std::min(height, width);
      if (4 * int64_t{w} > fits) return;
      drawRotatedRectangle(target, grphcs::PenSpec(background, w), inset(r, w), angle);
      if (6 * int64_t{w} > fits) return;
      drawRotatedRectangle(target, borderPen, inset(r, addPixels(0, 2 * int64_t{w})), angle);
      return;
    }
    case kBorderRaised:
    case kBorderSunken:
    case kBorderUnderline:
    case kBorderDoubleUnderline:
    case kBorderOverline:
      break;
    default:
      return;
  }

  const Rotation turn(r, angle);
  const core::Point topLeft = turn(r.left, r.top);
  const core::Point topRight = turn(r.right, r.top);
  const core::Point bottomRight = turn(r.right, r.bottom);
  const core::Point bottomLeft = turn(r.left, r.bottom);
  switch (border.style) {
    case kBorderRaised:
    case kBorderSunken: {
      uint32_t lighter = background;
      uint32_t darker = background;
      shadeColorLighter(lighter, kEdgeShadePercent);
      shadeColorDarker(darker, kEdgeShadePercent);
      const bool raised = border.style == kBorderRaised;
      const grphcs::PenSpec lit(raised ? lighter : darker, w);
      const grphcs::PenSpec shaded(raised ? darker : lighter, w);
      target->drawLine(&lit, bottomLeft, topLeft);
      target->drawLine(&lit, topLeft, topRight);
      target->drawLine(&shaded, topRight, bottomRight);
      target->drawLine(&shaded, bottomRight, bottomLeft);
      return;
    }
    case kBorderUnderline:
      target->drawLine(&borderPen, bottomLeft, bottomRight);
      return;
    case kBorderOverline:
      target->drawLine(&borderPen, topLeft, topRight);
      return;
    case kBorderDoubleUnderline: {
      target->drawLine(&borderPen, bottomLeft, bottomRight);
      // The inner lines test against the area's full height.
      const int64_t fullHeight = static_cast<int64_t>(rect.bottom) - rect.top;
      if (2 * int64_t{w} > fullHeight) return;
      const int32_t middle = addPixels(r.bottom, -int64_t{w});
      const grphcs::PenSpec backgroundPen(background, w);
      target->drawLine(&backgroundPen, turn(r.left, middle), turn(r.right, middle));
      if (3 * int64_t{w} > fullHeight) return;
      const int32_t top = addPixels(r.bottom, -2 * int64_t{w});
      target->drawLine(&borderPen, turn(r.left, top), turn(r.right, top));
      return;
    }
    default:
      return;
  }
}

void Chart::paintPlotArea(grphcs::IGraphics* target, bool monochrome) {
  if (!target) return;
  const ChartType type = chartTypeOf(m_props.ChartType);
  const int32_t points = pointCountInUse();
  if (seriesCountInUse() <= 0 || points <= 0) return;
  if ((type == ct::Stock || type == ct::OpenHighLowClose) && points / 4 == 0) return;
  // The markup group of the plot area comes from the markup tagger, not built yet.
  const core::Rect outer = m_AreasLayout.plotHolder().outerRect;
  GraphicsClipGuard clip(target, &outer);

  const AreaAppearance area{m_props.PlotAreaTransparent, m_props.PlotAreaBackColor, m_props.PlotAreaBorder,
                            m_props.PlotAreaBorderColor, outer};
  const bool framed = m_paintMode != kInPlaceMode;
  fillAndFrameArea(*this, target, area, monochrome, MonochromeBorder::KeepAlpha, framed, framed);

  // Scales and grid, reference bands and lines, scale labels, the data table, reference labels,
  // point overlays and scale titles come from painters that are not built yet; of the data,
  // the series are drawn by their chart type (the scatter plot is not built either).
  if (m_paintMode == 0 || m_paintMode == 1 || m_paintMode == kInPlaceMode) {
    if (type != ct::Scatter && type != ct::Bubble) drawByChartType(target, monochrome);
  }
  if (m_interactive) {
    m_LayoutPassPending = false;
    m_LegendLayoutPending = true;
  }
}

void Chart::paintPlotBackground(grphcs::IGraphics* target, bool monochrome) {
  if (!target) return;
  const AreaAppearance area{m_props.PlotAreaTransparent, m_props.PlotAreaBackColor, m_props.PlotAreaBorder,
                            m_props.PlotAreaBorderColor, m_AreasLayout.plotHolder().outerRect};
  fillAndFrameArea(*this, target, area, monochrome, MonochromeBorder::KeepAlpha, m_paintMode != kInPlaceMode, true);
  // Scales, grid, reference bands and the highlight bands of selected points belong to painters
  // and annotations that are not built yet.
}

}  // namespace chart
