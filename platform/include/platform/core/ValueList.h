#pragma once
// The platform's value list: an ordered list of values, each with a name and a title.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace core {

/// The field of a record that a list item stands for; kNULLFieldId when it stands for none.
using FieldId = int32_t;
inline constexpr FieldId kNULLFieldId = -1;

/// One item of a value list.
struct ValueListItem {
  tql::WString name;
  tql::WString title;
  Value value;
  FieldId field = kNULLFieldId;
};

/// Items in the order they were added, indexed from 0. Names need not be unique.
struct IValueList : IUnknown {
  static constexpr IID iid = ids::kIID_ValueList;
  virtual int32_t getCount() = 0;
  /// Appends an item.
  virtual void add(const tql::WString& name, const tql::WString& title, const Value& value,
                   FieldId field) = 0;
  /// The item at index; false (item untouched) for an index outside the list.
  virtual bool getItemAt(int32_t index, ValueListItem& item) = 0;
  /// Removes every item.
  virtual void reset() = 0;

 protected:
  ~IValueList() = default;
};

/// Creator of the class ids::kCLSID_ValueList for the host's class table (no aggregation). The
/// list also answers IValue (type ids::kTYPE_ValueList; equal only to itself),
/// IndexedCollectionAccess and CollectionEnumerable, which walk the items' values.
PLATFORM_API HRESULT createValueListInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace core
