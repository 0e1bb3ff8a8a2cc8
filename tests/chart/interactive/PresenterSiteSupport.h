#pragma once
// The host control's side of a presenter in tests: a site that counts the repaints it is asked
// for.
#include "interactive/ChartPresenterSite.h"
#include "platform/com/ObjectRoot.h"

namespace chart::test {

/// Lends no attachment and no timeline, ignores value edits and counts repaint requests.
class CountingSite : public com::ObjectRoot<CountingSite>, public ChartPresenterSite {
 public:
  static constexpr com::InterfaceEntry<CountingSite> kInterfaceMap[] = {
      com::entry<CountingSite, ChartPresenterSite>()};
  com::ComPtr<IUnknown> getGraphicsAttachment() override { return {}; }
  com::ComPtr<IUnknown> getTimeline() override { return {}; }
  void valueEditNotify(const ChartItemRef&, int32_t) override {}
  void invalidateRect(const core::Rect& rect) override {
    ++repaints;
    lastRect = rect;
  }
  int32_t repaints = 0;
  core::Rect lastRect{1, 1, 1, 1};
};

}  // namespace chart::test
