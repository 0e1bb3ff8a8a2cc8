#pragma once
// The style questions of an area, answered from a label area's settings.
#include "platform/com/ComPtr.h"
#include "render_model/AreaView.h"

namespace chart {

class ViewContext;
struct IChartLabelArea;

/// Embedded in a label view, which it answers for as the owner of the label's box. Automatic
/// colours and fonts take the label area's defaults (its owner's answers); colours resolve
/// against the chart's style through the presenter. Without a label area or a presenter every
/// colour is transparent, the border empty and the font automatic.
class LabelAreaStyle final : public AreaView {
 public:
  explicit LabelAreaStyle(const ViewContext* presenter = nullptr) : m_presenter(presenter) {}
  LabelAreaStyle(const LabelAreaStyle&) = default;
  LabelAreaStyle& operator=(const LabelAreaStyle&) = default;
  ~LabelAreaStyle() = default;

  void setPresenter(const ViewContext* presenter) { m_presenter = presenter; }
  /// Keeps a reference to the area (null drops it).
  void setLabelArea(IChartLabelArea* area);
  IChartLabelArea* labelArea() const { return m_area.get(); }

  /// Alpha 0 when the label area is transparent; the colour bits stay.
  uint32_t backgroundColor() const override;
  uint32_t borderColor() const override;
  BorderSpec border() const override;
  core::Font font() const override;
  uint32_t textColor() const override;

 private:
  const ViewContext* m_presenter;
  com::ComPtr<IChartLabelArea> m_area;
};

}  // namespace chart
