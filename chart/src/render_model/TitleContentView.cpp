/*
 * Styles, places and measures the chart's title together with its background and frame. Drawing
 * starts in collectElements, which prepares the view before it hands out the elements. Measuring
 * starts in preferredSize, which can come before any drawing and so applies the text style itself.
 * Both ways use m_titleFont and kTitleOptions, so the text is measured with the font and wrapping
 * it is drawn with.
 */
#include "render_model/TitleContentView.h"

#include <algorithm>

#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"
#include "render_model/AreaView.h"
#include "render_model/ViewContext.h"

namespace chart {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
/// Centred lines in a vertically centred block, word-wrapped, clipped, whole lines only, the last
/// one ended by an ellipsis when text is left out.
constexpr grphcs::TextOptions kTitleOptions{1, 1, true, true, false, 1, 4};

}  // namespace

TitleContentView::TitleContentView(AreaModel* model, ViewContext* context)
    : CompositeView(model, context), m_model(model) {}

void TitleContentView::collectElements(const RenderTransform& context,
                                       std::vector<ShapeElement*>& elements) {
  // Returning before prepare leaves styles and elements as they were while the view has no area.
  if (bounds().width() <= 0 || bounds().height() <= 0) return;
  prepare(context, true);
  elements.push_back(&background());
  elements.push_back(&frame());
  elements.push_back(&m_title);
}

void TitleContentView::setZValue(int32_t z) {
  CompositeView::setZValue(z);
  m_title.setZValue(z);
}

// The font is made first because setFont hands on what m_titleFont holds; without a view context
// that is the font of an earlier call.
void TitleContentView::applyTextStyle(const RenderTransform& context) {
  if (!m_model) return;
  if (ViewContext* views = this->context())
    views->makeElementLogicalFont(context, m_model->font(), m_titleFont);
  m_title.setText(m_model->text());
  m_title.setTextOptions(kTitleOptions);
  m_title.setFont(m_titleFont);
  m_title.animateDrawStyleTo(fillStyle(context.monochrome ? kOpaqueBlack : m_model->textColor()));
}

void TitleContentView::applyStyles(const RenderTransform& context) {
  CompositeView::applyStyles(context);
  applyTextStyle(context);
}

void TitleContentView::layout(const RenderTransform&) {
  const core::Rect& b = bounds();
  const ParamGeometry frameGeometry{static_cast<float>(b.left), static_cast<float>(b.top),
                                    static_cast<float>(b.right), static_cast<float>(b.bottom),
                                    0.0f};
  background().animateGeometryTo(frameGeometry);
  frame().animateGeometryTo(frameGeometry);
  const core::Rect& content = contentBounds();
  m_title.animateGeometryTo(
      TextGeometry{{static_cast<double>(content.left), static_cast<double>(content.top),
                    static_cast<double>(content.right), static_cast<double>(content.bottom)},
                   0.0f});
}

void TitleContentView::bindAnimations() {
  CompositeView::bindAnimations();
  if (ViewContext* views = context()) {
    views->bindGeometryAnimator(m_title, nullptr);
    views->bindStyleAnimator(m_title, nullptr);
  }
}

core::Size TitleContentView::preferredSize(const RenderTransform& context,
                                           const core::Size& available) {
  applyTextStyle(context);
  const BorderMargins m = borderMargins();
  // Sums are taken in 64 bits so that large margins cannot overflow. Margins wider than the
  // available size leave a box of 0, not a negative one. With 200 x 50 available and margins of 5
  // on each side, the text is measured in 190 x 40; if it needs 80 x 16, the result is 90 x 26.
  const int64_t horizontal = int64_t{m.left} + m.right, vertical = int64_t{m.top} + m.bottom;
  const core::Rect box(0, 0, addPixels(0, std::max<int64_t>(0, available.width - horizontal)),
                       addPixels(0, std::max<int64_t>(0, available.height - vertical)));
  core::Rect needed;
  // No target or a failed call counts as an empty text rectangle, so the caller still gets a size.
  if (!context.target || FAILED(context.target->measureTextBlock(
                             m_title.text().data(), -1, box, m_titleFont, kTitleOptions, &needed)))
    needed = core::kEmptyRect;
  return core::Size(
      static_cast<int32_t>(std::min<int64_t>(available.width, needed.width() + horizontal)),
      static_cast<int32_t>(std::min<int64_t>(available.height, needed.height() + vertical)));
}

}  // namespace chart
