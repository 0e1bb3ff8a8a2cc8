#pragma once
// The host's storage of user settings: values under paths such as "Common/ChartsAnimation".
#include <cstdint>
#include <string_view>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/core/Value.h"

namespace host {

/// Process service ids::kSID_SettingsStorage. Operations may raise core::Exception when the
/// storage fails.
struct SettingsStorage : IUnknown {
  static constexpr IID iid = ids::kIID_SettingsStorage;
  /// False while the storage cannot be used (for example, no user is known).
  virtual bool available() = 0;
  /// The value stored under path for the user (empty: the current user) in the area given by
  /// kind and key; false (value untouched) when none is stored. ownerType narrows the lookup to
  /// the settings of one type (the null GUID: any); with fallback a setting of all users stands in
  /// for a missing one of the user.
  virtual bool load(int32_t kind, std::u16string_view path, std::u16string_view key,
                    std::u16string_view user, core::Value& value, const GUID& ownerType,
                    bool fallback) = 0;
  /// Stores value under path for the current user, replacing what was there.
  virtual void save(std::u16string_view path, const core::Value& value) = 0;

 protected:
  ~SettingsStorage() = default;
};

}  // namespace host
