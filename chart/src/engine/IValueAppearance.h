#pragma once
// The typed interface of a "ValueAppearance" value: for values of any type, the appearance a
// script stored for each, or a sequence number of the value's own type given on first request.
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/Value.h"

namespace core {
struct IType;
}

namespace chart {

/// One stored appearance: the key, its appearance (a script's value or a Number given
/// automatically) and the platform clock's microseconds at its last store or automatic lookup.
struct ValueAppearanceEntry {
  core::Value key;
  core::Value appearance;
  uint64_t lastUse = 0;
};

/// Two keys are the same when each equals the other.
struct ValueAppearanceKeyEqual {
  bool operator()(const core::Value& a, const core::Value& b) const {
    return a.equals(b) && b.equals(a);
  }
};

/// The appearances of the values of one type.
using ValueAppearanceTable = std::unordered_map<core::Value, ValueAppearanceEntry,
                                                std::hash<core::Value>, ValueAppearanceKeyEqual>;

struct IValueAppearance : IUnknown {
  static constexpr IID iid = ids::kIID_ValueAppearanceValue;
  /// The table of the type (a value type's class id), made empty when missing; it stays owned by
  /// the object.
  virtual ValueAppearanceTable& getTypeMap(const CLSID& type) = 0;
  /// The same for the class id that the type object reports.
  virtual ValueAppearanceTable& getTypeMapFor(core::IType* type) = 0;
  /// The stored appearance of key into out; false (out untouched) when none is stored. The
  /// last-use time stays.
  virtual bool find(const core::Value& key, core::GenericValue& out) = 0;
  /// The stored appearance of key, or the next free number of its type, which is stored for it.
  virtual core::Value obtain(const core::Value& key) = 0;
  /// Empties every table; with numericsOnly only the entries whose appearance is a Number go.
  virtual void clear(bool numericsOnly) = 0;

 protected:
  ~IValueAppearance() = default;
};

}  // namespace chart
