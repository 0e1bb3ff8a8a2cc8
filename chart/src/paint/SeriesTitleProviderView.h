#pragma once
// A read-only handle on the host's series title provider, which is what the legend, its layout
// and the presenters get from the chart's source: they walk and read its items, they never change
// the store through it.
#include <cstddef>
#include <cstdint>

#include "engine/SeriesTitleProvider.h"

namespace chart {

/// Borrows the provider for as long as the chart keeps it; a default or null view stands for a
/// chart without one and must not be read (test it first, as a pointer).
class SeriesTitleProviderView {
 public:
  SeriesTitleProviderView() = default;
  SeriesTitleProviderView(std::nullptr_t) {}
  /// Reading through a view is what a holder of the provider itself may always do.
  SeriesTitleProviderView(SeriesTitleProvider* provider) : m_provider(provider) {}

  explicit operator bool() const { return m_provider != nullptr; }
  friend bool operator==(const SeriesTitleProviderView& view, std::nullptr_t) {
    return view.m_provider == nullptr;
  }
  /// Lets a view read as the pointer it replaces: view->countShownItems(0).
  const SeriesTitleProviderView* operator->() const { return this; }

  bool hasNestedItems() const { return m_provider->hasNestedItems(); }
  int32_t countShownItems(int32_t from) const { return m_provider->countShownItems(from); }
  int32_t firstShownItem(int32_t from) const { return m_provider->firstShownItem(from); }
  int32_t nextShownItem(int32_t item) const { return m_provider->nextShownItem(item); }
  bool isExpandableItem(int32_t item) const { return m_provider->isExpandableItem(item); }
  int32_t itemLevel(int32_t item) const { return m_provider->itemLevel(item); }
  bool isItemExpanded(int32_t item) const { return m_provider->isItemExpanded(item); }
  bool isGroupItem(int32_t item) const { return m_provider->isGroupItem(item); }
  core::Color itemColor(int32_t item) const { return m_provider->itemColor(item); }
  tql::WString itemPresentation(int32_t item, const tql::WString& language) const {
    return m_provider->itemPresentation(item, language);
  }

 private:
  SeriesTitleProvider* m_provider = nullptr;
};

}  // namespace chart
