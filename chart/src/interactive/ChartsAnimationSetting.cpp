/*
 * Reads the chart view settings object from the host's settings storage and keeps it for later
 * calls. The process-wide settings cache holds it when that service exists; otherwise the object's
 * own m_settings does. get reads on first need, and reload reads again and replaces the kept
 * object.
 */
#include "interactive/ChartsAnimationSetting.h"

#include "platform/core/MODX_Process.h"
#include "platform/core/Terms.h"
#include "platform/host/Diagnostics.h"
#include "platform/host/SettingsCache.h"
#include "platform/host/SettingsStorage.h"

namespace chart {

namespace {

constexpr core::TermPair kSectionName = {u"Common", u"Общее"};
constexpr core::TermPair kSettingName = {u"ChartsAnimation", u"АнимацияДиаграмм"};

// The path depends on the script language, for example Common/ChartsAnimation with the English
// words, so a setting stored under the other language's words is not found.
tql::WString settingPath(core::MODX_Process& process) {
  const int language = process.getScriptVariant();
  tql::WString path(core::term_string(kSectionName, language));
  path.append(u"/");
  path.append(core::term_string(kSettingName, language));
  return path;
}

com::ComPtr<IChartsViewSettings> loadFromStorage(host::SettingsStorage& storage,
                                                 const tql::WString& path) {
  if (!storage.available()) return {};
  core::Value value;
  // A failed load and a value that holds no settings object both end as null, so callers cannot
  // tell them apart.
  if (!storage.load(0, path.view(), u"", u"", value, GUID{}, true)) return {};
  return value.queryObject<IChartsViewSettings>();
}

com::ComPtr<IChartsViewSettings> loadFromProvider(host::SettingsStorageProvider& provider,
                                                  const tql::WString& path) {
  com::ComPtr<host::ProvidedSettingsStorage> storage = provider.open(0);
  if (!storage) return {};
  core::Value value;
  core::Value found;
  if (!storage->load(core::Value(path), core::Value(), core::Value(), value, 0, found)) return {};
  return value.queryObject<IChartsViewSettings>();
}

// Null without a current process or without the service; get and reload then fall back to their
// own member.
host::SettingsCache* settingsCache() {
  core::MODX_Process* process = core::current_process();
  return process ? process->getServiceAs<host::SettingsCache>(ids::kSID_SettingsCache) : nullptr;
}

}  // namespace

com::ComPtr<IChartsViewSettings> readChartsAnimationSetting() {
  core::MODX_Process* process = core::current_process();
  if (!process) return {};
  const tql::WString path = settingPath(*process);
  try {
    // The direct storage takes precedence. If it exists but has no setting, the provider is not
    // asked.
    if (auto* storage = process->getServiceAs<host::SettingsStorage>(ids::kSID_SettingsStorage))
      return loadFromStorage(*storage, path);
    if (auto* provider =
            process->getServiceAs<host::SettingsStorageProvider>(ids::kSID_SettingsStorageProvider))
      return loadFromProvider(*provider, path);
    return {};
  } catch (const core::Exception& error) {
    // A failing storage leaves the charts to animate by their own setting.
    if (auto* diagnostics = process->getServiceAs<host::Diagnostics>(ids::kSID_Diagnostics))
      diagnostics->report(error, __LINE__, __FILE__, 0);
    return {};
  }
}

IChartsViewSettings* ChartsAnimationSetting::get() {
  if (host::SettingsCache* cache = settingsCache()) {
    IUnknown* cached = cache->get();
    // A null from the cache counts as not read yet, so the storage is consulted again.
    if (!cached) {
      com::ComPtr<IChartsViewSettings> read = readChartsAnimationSetting();
      cache->put(read.get());
      cached = cache->get();
    }
    // The cache keeps its reference, so the answer stays valid after ours goes.
    return com::queryInterface<IChartsViewSettings>(cached).get();
  }
  // The flag, not the pointer, records that reading took place, so a missing setting is not looked
  // up on every call.
  if (!m_isLoaded) reload();
  return m_settings.get();
}

void ChartsAnimationSetting::reload() {
  if (host::SettingsCache* cache = settingsCache()) {
    com::ComPtr<IChartsViewSettings> read = readChartsAnimationSetting();
    cache->put(read.get());
    return;
  }
  m_settings = readChartsAnimationSetting();
  m_isLoaded = true;
}

}  // namespace chart
