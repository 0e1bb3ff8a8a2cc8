#pragma once
// The presenter site of a command-line host: the side of the interactive control that the chart
// presenter talks to, for a host that paints once and has no window to repaint.
#include <cstdint>

#include "interactive/ChartPresenterSite.h"
#include "platform/com/ObjectRoot.h"

namespace charthost {

/// Attaches nothing to drawing targets and offers no timeline of the control's own, so that the
/// presenter animates on the host's timelines; repaint requests and value-edit notices are
/// dropped, since this host paints only when it is asked a question.
class ControlSite : public com::ObjectRoot<ControlSite>, public chart::ChartPresenterSite {
 public:
  static constexpr com::InterfaceEntry<ControlSite> kInterfaceMap[] = {
      com::entry<ControlSite, chart::ChartPresenterSite>()};

  com::ComPtr<IUnknown> getGraphicsAttachment() override { return {}; }
  com::ComPtr<IUnknown> getTimeline() override { return {}; }
  void valueEditNotify(const chart::ChartItemRef&, int32_t) override {}
  void invalidateRect(const core::Rect&) override {}
};

}  // namespace charthost
