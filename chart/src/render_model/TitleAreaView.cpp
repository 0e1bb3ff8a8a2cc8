/*
 * Connects the title area to the content view that draws it: update invalidates that view and
 * measure asks it for the size, while placement and text decide whether the area is hidden.
 */
#include "render_model/TitleAreaView.h"

#include "render_model/AreaViewSource.h"

namespace chart {

namespace {

constexpr int32_t kTitleZ = 18000;
constexpr int32_t kTitlePlacementNone = 8;

}  // namespace

TitleAreaView::TitleAreaView(const AreaViewSource* chart, ViewContext* presenter)
    : ChartAreaView(chart, presenter, kTitle),
      m_content(std::make_shared<TitleContentView>(this, presenter)) {
  m_content->setZValue(kTitleZ);
  m_content->invalidate();
}

bool TitleAreaView::update() {
  m_content->invalidate();
  return true;
}

// Without a chart the answer is 8, which makes isHidden true whatever the text.
int32_t TitleAreaView::placement() const {
  return chart() ? chart()->areaPlacement(kTitle) : kTitlePlacementNone;
}

bool TitleAreaView::isHidden() const {
  return titleText().empty() || placement() == kTitlePlacementNone;
}

core::Size TitleAreaView::measure(const RenderTransform& context, const core::Size& maxSize) {
  return m_content->preferredSize(context, maxSize);
}

}  // namespace chart
