#pragma once
// The area-style answers of a label, taken from its label area settings.
#include "render_model/AreaView.h"

namespace chart {

struct IChartLabelArea;
class ViewContext;

/// Answers a label's frame and text from a label area, resolved against the chart's style: an
/// automatic colour takes the label area's default, a transparent area's background has alpha 0,
/// border and text colours are opaque, a font of the environment's kind takes the default font.
/// Both pointers are borrowed; without a label area the answers are the empty style's (colours
/// with alpha 0, no border, the automatic font).
class LabelAreaStyle final : public AreaView {
 public:
  void setSource(IChartLabelArea* source) { m_source = source; }
  IChartLabelArea* source() const { return m_source; }
  void setContext(const ViewContext* context) { m_context = context; }

  uint32_t backgroundColor() const override;
  uint32_t borderColor() const override;
  BorderSpec border() const override;
  core::Font font() const override;
  uint32_t textColor() const override;

 private:
  uint32_t resolve(const core::Color& color, const core::Color& fallback) const;

  IChartLabelArea* m_source = nullptr;
  const ViewContext* m_context = nullptr;
};

}  // namespace chart
