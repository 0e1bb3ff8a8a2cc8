#pragma once
// The host's per-process cache of a setting object, and the provider of settings storages that a
// host offers instead of the settings storage service.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/core/Value.h"

namespace host {

/// Process service ids::kSID_SettingsCache: one object kept for the whole process.
struct SettingsCache : IUnknown {
  static constexpr IID iid = ids::kIID_SettingsCache;
  /// The object put last (borrowed), or null when none or null was put.
  virtual IUnknown* get() = 0;
  /// Keeps object (null empties the cache), releasing the one kept before.
  virtual void put(IUnknown* object) = 0;

 protected:
  ~SettingsCache() = default;
};

/// A settings storage opened through the provider. Operations may raise core::Exception.
struct ProvidedSettingsStorage : IUnknown {
  static constexpr IID iid = ids::kIID_ProvidedSettingsStorage;
  /// The value stored under path (a string value); key and user narrow the lookup when they are
  /// not empty; false (value untouched) when none is stored. flags are 0; found receives the
  /// storage's own record of the lookup.
  virtual bool load(const core::Value& path, const core::Value& key, const core::Value& user,
                    core::Value& value, int32_t flags, core::Value& found) = 0;

 protected:
  ~ProvidedSettingsStorage() = default;
};

/// Process service ids::kSID_SettingsStorageProvider. open may raise core::Exception.
struct SettingsStorageProvider : IUnknown {
  static constexpr IID iid = ids::kIID_SettingsStorageProvider;
  /// A storage for the current user, or null when none can be opened; mode is 0.
  virtual com::ComPtr<ProvidedSettingsStorage> open(int32_t mode) = 0;

 protected:
  ~SettingsStorageProvider() = default;
};

}  // namespace host
