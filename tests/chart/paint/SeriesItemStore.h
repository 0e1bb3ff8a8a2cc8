#pragma once
// A fixed series title provider for tests: a small tree of items that a legend or a view walks.
#include "engine/SeriesTitleProvider.h"

namespace chart::test {

/// Items: 0 "Group" (expandable, expanded, a group), 1 "Child A" and 2 "Child B" on level 1, and
/// 3 "Hidden" inside a collapsed item that the walk never shows.
class ItemStore final : public SeriesTitleProvider {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid != IUnknown::iid && iid != SeriesTitleProvider::iid) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<SeriesTitleProvider*>(this);
    return S_OK;
  }
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }
  bool hasNestedItems() override { return nested; }
  int32_t countShownItems(int32_t) override { return 3; }
  int32_t firstShownItem(int32_t) override { return 0; }
  int32_t nextShownItem(int32_t item) override { return item < 2 ? item + 1 : -1; }
  bool isExpandableItem(int32_t item) override { return item == 0; }
  int32_t itemLevel(int32_t item) override { return item == 0 ? 0 : 1; }
  bool isItemExpanded(int32_t item) override { return item == 0 && expanded; }
  bool isGroupItem(int32_t item) override { return item == 0; }
  core::Color itemColor(int32_t item) override { return core::Color(0x000000FFu << (8 * item)); }
  tql::WString itemPresentation(int32_t item, const tql::WString&) override {
    static const char16_t* const texts[] = {u"Group", u"Child A", u"Child B"};
    return texts[item];
  }

  bool nested = true;
  bool expanded = true;
};

}  // namespace chart::test
