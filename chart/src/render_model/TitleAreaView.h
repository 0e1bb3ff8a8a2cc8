#pragma once
// The title area of the render model: its content view draws the chart's title.
#include <memory>

#include "render_model/ChartAreaView.h"
#include "render_model/TitleContentView.h"

namespace chart {

/// Its content (background, frame and text at z 18000) is made with the view as owner.
class TitleAreaView final : public ChartAreaView {
 public:
  TitleAreaView(const AreaViewSource* chart, ViewContext* presenter);

  /// Invalidates the content; true.
  bool update() override;
  TitleContentView& content() { return *m_content; }
  /// The chart's TitleAreaPlacement.
  int32_t placement() const;
  /// No title text, or placement None (8).
  bool isHidden() const;
  tql::WString titleText() const { return text(); }
  /// The size the title needs within maxSize.
  core::Size measure(const RenderTransform& context, const core::Size& maxSize);

 private:
  std::shared_ptr<TitleContentView> m_content;
};

}  // namespace chart
