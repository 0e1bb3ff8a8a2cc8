#include "interactive/ChartsAnimationSetting.h"

#include "platform/core/MODX_Process.h"
#include "platform/core/Terms.h"
#include "platform/host/Diagnostics.h"
#include "platform/host/SettingsStorage.h"

namespace chart {

namespace {
constexpr core::TermPair kSectionName = {u"Common", u"Общее"};
constexpr core::TermPair kSettingName = {u"ChartsAnimation", u"АнимацияДиаграмм"};
}  // namespace

com::ComPtr<IChartsViewSettings> readChartsAnimationSetting() {
  core::MODX_Process* process = core::current_process();
  if (!process) return {};
  const int language = process->getScriptVariant();
  tql::WString path(core::term_string(kSectionName, language));
  path.append(u"/");
  path.append(core::term_string(kSettingName, language));

  auto* storage = process->getServiceAs<host::SettingsStorage>(ids::kSID_SettingsStorage);
  if (!storage) return {};
  try {
    if (!storage->available()) return {};
    core::Value value;
    if (!storage->load(0, path.view(), u"", u"", value, GUID{}, true)) return {};
    return value.queryObject<IChartsViewSettings>();
  } catch (const core::Exception& error) {
    // A failing storage leaves the charts to animate by their own setting.
    if (auto* diagnostics = process->getServiceAs<host::Diagnostics>(ids::kSID_Diagnostics))
      diagnostics->report(error, __LINE__, __FILE__, 0);
    return {};
  }
}

}  // namespace chart
