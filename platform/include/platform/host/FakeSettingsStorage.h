#pragma once
// The test host's settings storage: values by path in memory, with switches for an unavailable
// storage and for failing loads.
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/com/ObjectRoot.h"
#include "platform/host/SettingsStorage.h"

namespace host {

/// See the file comment. Paths are compared exactly; the user, key, kind and owner type of a
/// load select nothing here (one user, one area).
class PLATFORM_API FakeSettingsStorage : public com::ObjectRoot<FakeSettingsStorage>,
                                         public SettingsStorage {
 public:
  static constexpr com::InterfaceEntry<FakeSettingsStorage> kInterfaceMap[] = {
      com::entry<FakeSettingsStorage, SettingsStorage>()};

  FakeSettingsStorage();
  ~FakeSettingsStorage();

  bool available() override;
  /// Raises core::Exception when failing loads are switched on; false while unavailable.
  bool load(int32_t kind, std::u16string_view path, std::u16string_view key,
            std::u16string_view user, core::Value& value, const GUID& ownerType,
            bool fallback) override;
  /// Raises core::Exception while the storage is unavailable or an empty path is given.
  void save(std::u16string_view path, const core::Value& value) override;

  void setAvailable(bool available);
  /// While on, every load raises core::Exception with the text given.
  void setLoadFailure(bool failing, std::u16string_view message = u"The settings storage failed");
  bool remove(std::u16string_view path);
  int32_t loadCount() const;
  void clear();

 private:
  mutable std::mutex m_mutex;
  bool m_available = true;
  bool m_failing = false;
  tql::WString m_failure;
  int32_t m_loads = 0;
  std::map<tql::WString, core::Value> m_values;
};

}  // namespace host
