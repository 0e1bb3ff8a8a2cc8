// The user setting "Common/ChartsAnimation" as the chart service reads and caches it, and what it
// means for charts whose animation is automatic.
#include <gtest/gtest.h>

#include "ChartService.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "module/ProcessServices.h"
#include "platform/host/FakeDiagnostics.h"
#include "platform/host/FakeSettingsStorage.h"
#include "script/IChartsViewSettings.h"

namespace chart::test {
namespace {

class ChartsAnimationSettingTest : public ChartEngineTest {
 protected:
  /// Stores a "ChartsViewSettings" with the animation item under path.
  void storeSetting(std::u16string_view path, ChartAnimationMode mode) {
    com::ComPtr<IChartsViewSettings> settings = createProcessObject<IChartsViewSettings>(ids::kCLSID_ChartsViewSettings);
    ASSERT_TRUE(settings);
    settings->setAnimation(static_cast<int32_t>(mode));
    process().settingsStorage().save(path, core::Value(com::queryInterface<core::IValue>(settings.get())));
  }
  ChartService& service() {
    ChartService* found = getRuntimeEnvironment();
    EXPECT_NE(found, nullptr);
    return *found;
  }
};

TEST_F(ChartsAnimationSettingTest, DontUseStopsAutomaticChartsOnly) {
  storeSetting(u"Common/ChartsAnimation", ChartAnimationMode::DontUse);
  IChartsViewSettings* setting = service().getChartsAnimation();
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->getAnimation(), 2);

  com::ComPtr<IChart> chart = createChart();
  ChartTestAccess::properties(body(chart)).Animation = 0;
  EXPECT_FALSE(chart->isAnimationAllowed());
  ChartTestAccess::properties(body(chart)).Animation = 1;
  EXPECT_TRUE(chart->isAnimationAllowed());
}

TEST_F(ChartsAnimationSettingTest, TheSettingIsReadOnceUntilReloaded) {
  host::FakeSettingsStorage& storage = process().settingsStorage();
  EXPECT_EQ(service().getChartsAnimation(), nullptr) << "nothing stored";
  const int32_t loads = storage.loadCount();
  storeSetting(u"Common/ChartsAnimation", ChartAnimationMode::DontUse);
  EXPECT_EQ(service().getChartsAnimation(), nullptr) << "a missing setting is not looked up again";
  EXPECT_EQ(storage.loadCount(), loads);

  com::ComPtr<IChart> chart = createChart();
  ChartTestAccess::properties(body(chart)).Animation = 0;
  EXPECT_TRUE(chart->isAnimationAllowed());
  service().reloadChartsAnimation();
  EXPECT_FALSE(chart->isAnimationAllowed());
}

TEST_F(ChartsAnimationSettingTest, TheRussianScriptVariantReadsTheRussianPath) {
  process().setScriptVariant(1);
  storeSetting(u"Common/ChartsAnimation", ChartAnimationMode::DontUse);
  storeSetting(u"Общее/АнимацияДиаграмм", ChartAnimationMode::Use);
  IChartsViewSettings* setting = service().getChartsAnimation();
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->getAnimation(), 1);
}

TEST_F(ChartsAnimationSettingTest, StorageFailuresAreReportedAndGiveNoSetting) {
  struct Case {
    const char* name;
    bool available;
    bool failing;
    std::size_t reports;
  };
  const Case cases[] = {
      {"unavailable storage", false, false, 0},
      {"failing storage", true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storeSetting(u"Common/ChartsAnimation", ChartAnimationMode::DontUse);
    host::FakeSettingsStorage& storage = process().settingsStorage();
    storage.setAvailable(c.available);
    storage.setLoadFailure(c.failing);
    process().diagnostics().clear();
    service().reloadChartsAnimation();
    EXPECT_EQ(service().getChartsAnimation(), nullptr);
    EXPECT_EQ(process().diagnostics().reports().size(), c.reports);
    storage.setAvailable(true);
    storage.setLoadFailure(false);
  }
  // A value that is no "ChartsViewSettings" gives no setting either.
  process().settingsStorage().save(u"Common/ChartsAnimation", core::Value(2));
  service().reloadChartsAnimation();
  EXPECT_EQ(service().getChartsAnimation(), nullptr);
}

}  // namespace
}  // namespace chart::test
