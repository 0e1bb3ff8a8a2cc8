/*
 * Keeps settings in a map from path to value, and can be told to be unavailable or to fail its
 * loads. Values and switches are read and written under one mutex.
 */
#include "platform/host/FakeSettingsStorage.h"

namespace host {

FakeSettingsStorage::FakeSettingsStorage() : m_failure(u"The settings storage failed") {}
FakeSettingsStorage::~FakeSettingsStorage() = default;

bool FakeSettingsStorage::available() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_available;
}

bool FakeSettingsStorage::load(int32_t, std::u16string_view path, std::u16string_view,
                               std::u16string_view, core::Value& value, const GUID&, bool) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Counts attempts, including those that throw, find the storage unavailable or find no value.
  ++m_loads;
  // A set failure comes before the availability test, so it throws even while the storage is
  // unavailable. When false is returned, value is left as it was.
  if (m_failing) core::throwPlatformError(m_failure);
  if (!m_available) return false;
  auto found = m_values.find(tql::WString(path));
  if (found == m_values.end()) return false;
  value = found->second;
  return true;
}

void FakeSettingsStorage::save(std::u16string_view path, const core::Value& value) {
  if (path.empty()) core::throwPlatformError(u"A setting needs a path");
  std::lock_guard<std::mutex> lock(m_mutex);
  // Unlike load, which returns false, saving to unavailable storage throws. The load failure
  // switch has no effect here.
  if (!m_available) core::throwPlatformError(u"The settings storage is not available");
  m_values[tql::WString(path)] = value;
}

void FakeSettingsStorage::setAvailable(bool available) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_available = available;
}

void FakeSettingsStorage::setLoadFailure(bool failing, std::u16string_view message) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_failing = failing;
  m_failure = tql::WString(message);
}

bool FakeSettingsStorage::remove(std::u16string_view path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_values.erase(tql::WString(path)) > 0;
}

int32_t FakeSettingsStorage::loadCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_loads;
}

void FakeSettingsStorage::clear() {
  // Declared before the lock so that it is destroyed after the unlock.
  std::map<tql::WString, core::Value> values;
  std::lock_guard<std::mutex> lock(m_mutex);
  // Values may hold objects; they are released after the lock, when values goes.
  values.swap(m_values);
  m_available = true;
  m_failing = false;
  m_loads = 0;
}

}  // namespace host
