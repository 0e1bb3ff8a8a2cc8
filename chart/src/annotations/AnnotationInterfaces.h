#pragma once
// What every annotation collection tells the outside world about its items: the handle that names
// an item, and which item changed.
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartAnnotationIds.h"

namespace chart {

/// The identity of an annotation item that does not keep the item alive: rows of the designer's
/// tables and the payload of ItemChangeListener. Each member reaches the item through its own
/// handle-target interface.
struct ItemHandle : IUnknown {
  static constexpr IID iid = ids::kIID_ItemHandle;

 protected:
  ~ItemHandle() = default;
};

/// Listener of an annotation collection's second connection point: told, after a script changed
/// a property of an item, which item it was. handle is the item's ItemHandle (it names the item
/// without keeping it alive) and is borrowed for the call.
struct ItemChangeListener : IUnknown {
  static constexpr IID iid = ids::kIID_ItemChangeListener;
  virtual void itemChanged(IUnknown* handle) = 0;
  /// The collection as a whole changed (the trend-line collection's notifyListeners).
  virtual void collectionChanged() = 0;

 protected:
  ~ItemChangeListener() = default;
};

}  // namespace chart
