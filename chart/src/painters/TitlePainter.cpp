/*
 * Paints the title in two stages: the area's fill and frame, then the text over it. The text is
 * measured before drawing, because the result decides its alignment and wrapping.
 */
#include "painters/TitlePainter.h"

#include "engine/ChartProperties.h"
#include "paint/AreaFrame.h"
#include "paint/ChartAreasLayout.h"
#include "paint/ChartStyleView.h"
#include "paint/PixelRounding.h"
#include "platform/core/Font.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int32_t kTextTrimming = 4;

int32_t height(const core::Rect& r) { return rectHeight(r); }
int32_t width(const core::Rect& r) { return rectWidth(r); }

}  // namespace

void TitlePainter::paint() const {
  grphcs::IGraphics* target = m_context.target;
  if (!target) return;
  const ChartSource& chart = *m_context.chart;
  const ChartProperties& props = chart.properties();
  const bool monochrome = m_context.monochrome;
  const AreaPlacementHolder& title = chart.titleArea();
  const AreaAppearance area{props.TitleAreaTransparent, props.TitleAreaBackColor,
                            props.TitleAreaBorder, props.TitleAreaBorderColor, title.outerRect};
  // Comes before the text tests, so an empty title or a failing font still leaves the area
  // painted.
  fillAndFrameArea(chart, target, area, monochrome, MonochromeBorder::OpaqueBlack, true, true);

  const tql::WString text = chart.titleText();
  if (text.empty()) return;
  uint32_t color = kOpaqueBlack;
  if (!monochrome) chart.styleObject().resolveColor(color, props.TitleAreaTextColor);
  core::KyLogFont font;
  if (FAILED(chart.titleFont(target, font))) return;
  core::Rect measured;
  if (FAILED(target->measureText(text.c_str(), -1, 0, 0, font, 1, &measured))) return;
  const core::Rect& content = title.contentRect;
  // Doubled in 64 bits so that a huge measure cannot overflow. A text 20 high in a content 45 high
  // passes, since 40 fits.
  const bool fitsHeight = 2 * int64_t{height(measured)} <= height(content);
  const bool fitsWidth = width(measured) <= width(content);
  // A 300 by 20 text in a 200 by 30 content fails both tests, so it gets alignment 0 and no
  // wrapping.
  const grphcs::TextOptions options{
      fitsWidth || fitsHeight ? 1 : 0, 1, fitsHeight, true, false, 1, kTextTrimming};
  const grphcs::BrushSpec brush(color);
  target->drawText(text.c_str(), -1, content, font, &brush, options);
}

}  // namespace chart
