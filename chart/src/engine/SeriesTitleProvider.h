#pragma once
// The host's hierarchical item store that supplies a chart's legend entries (a Gantt chart hands
// the chart its series store): items by number, shown or collapsed, with their level, colour and
// text. The chart then draws its legend as a tree of these items.
#include <cstdint>

#include "platform/com/Identifiers.h"
#include "platform/com/Unknown.h"
#include "platform/core/Color.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// Item numbers are the store's; item i stands for the chart's model series i. The walk
/// operations answer -1 when there is no further item. Calls come on the host's thread.
struct SeriesTitleProvider : IUnknown {
  static constexpr IID iid = ids::kIID_SeriesTitleProvider;

  /// Some item has children (the legend draws expand buttons).
  virtual bool hasNestedItems() = 0;
  /// The number of items shown (not inside a collapsed item) from item from on.
  virtual int32_t countShownItems(int32_t from) = 0;
  virtual int32_t firstShownItem(int32_t from) = 0;
  virtual int32_t nextShownItem(int32_t item) = 0;
  /// The item has children.
  virtual bool isExpandableItem(int32_t item) = 0;
  virtual int32_t itemLevel(int32_t item) = 0;
  virtual bool isItemExpanded(int32_t item) = 0;
  /// A group item stands for its children and shows no sample while expanded.
  virtual bool isGroupItem(int32_t item) = 0;
  virtual core::Color itemColor(int32_t item) = 0;
  /// The item's text in language.
  virtual tql::WString itemPresentation(int32_t item, const tql::WString& language) = 0;

 protected:
  ~SeriesTitleProvider() = default;
};

}  // namespace chart
