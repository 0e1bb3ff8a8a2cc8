// The user setting "Common/ChartsAnimation" as the chart service reads and caches it, and what it
// means for charts whose animation is automatic.
#include <gtest/gtest.h>

#include "ChartService.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/IChartsViewSettings.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/host/FakeDiagnostics.h"
#include "platform/host/FakeSettingsStorage.h"
#include "platform/host/SettingsCache.h"

namespace chart::test {
namespace {

/// A host's per-process cache that counts its puts.
class CountingSettingsCache : public com::ObjectRoot<CountingSettingsCache>,
                              public host::SettingsCache {
 public:
  static constexpr com::InterfaceEntry<CountingSettingsCache> kInterfaceMap[] = {
      com::entry<CountingSettingsCache, host::SettingsCache>()};
  IUnknown* get() override { return m_object.get(); }
  void put(IUnknown* object) override {
    m_object = com::ComPtr<IUnknown>(object);
    ++puts;
  }
  // Counts null puts as well, so a test can see that a missing setting was handed to the cache.
  int32_t puts = 0;

 private:
  com::ComPtr<IUnknown> m_object;
};

/// A storage provider whose one storage answers a fixed value for one path.
class OneValueStorage : public com::ObjectRoot<OneValueStorage>,
                        public host::ProvidedSettingsStorage {
 public:
  static constexpr com::InterfaceEntry<OneValueStorage> kInterfaceMap[] = {
      com::entry<OneValueStorage, host::ProvidedSettingsStorage>()};
  // Answers false for any path but storedPath and leaves value alone. The remaining arguments play
  // no part in the answer.
  bool load(const core::Value& path, const core::Value&, const core::Value&, core::Value& value,
            int32_t, core::Value&) override {
    // Checked before the path, so a failing storage throws whatever is asked of it.
    if (failing) core::throwPlatformError(u"The provided storage failed");
    if (!(path == core::Value(storedPath))) return false;
    value = stored;
    return true;
  }
  tql::WString storedPath;
  core::Value stored;
  bool failing = false;
};

class OneStorageProvider : public com::ObjectRoot<OneStorageProvider>,
                           public host::SettingsStorageProvider {
 public:
  static constexpr com::InterfaceEntry<OneStorageProvider> kInterfaceMap[] = {
      com::entry<OneStorageProvider, host::SettingsStorageProvider>()};
  // Opens the same storage for every argument. While storage is empty the answer is null, which
  // stands for a provider that opens nothing.
  com::ComPtr<host::ProvidedSettingsStorage> open(int32_t) override {
    return com::ComPtr<host::ProvidedSettingsStorage>(storage.get());
  }
  com::ComPtr<host::ProvidedSettingsStorage> storage;
};

/// Makes a T answered as I: the reference stays in keep, the body is answered.
template <class T, class I>
T* makeKept(com::ComPtr<I>& keep) {
  // The object has just been made as a T, so casting the interface pointer back is valid. The
  // returned pointer holds no reference and is good for as long as keep holds the object.
  keep = com::makeObject<T, I>();
  return static_cast<T*>(keep.get());
}

class ChartsAnimationSettingTest : public ChartEngineTest {
 protected:
  /// Stores a "ChartsViewSettings" with the animation item under path.
  void storeSetting(std::u16string_view path, ChartAnimationMode mode) {
    com::ComPtr<IChartsViewSettings> settings =
        createProcessObject<IChartsViewSettings>(ids::kCLSID_ChartsViewSettings);
    ASSERT_TRUE(settings);
    settings->setAnimation(static_cast<int32_t>(mode));
    process().settingsStorage().save(
        path, core::Value(com::queryInterface<core::IValue>(settings.get())));
  }
  // Returns a value, so the fatal ASSERT macros cannot be used here; a failed creation is reported
  // by EXPECT and null is returned.
  com::ComPtr<IChartsViewSettings> makeSetting(ChartAnimationMode mode) {
    com::ComPtr<IChartsViewSettings> settings =
        createProcessObject<IChartsViewSettings>(ids::kCLSID_ChartsViewSettings);
    EXPECT_TRUE(settings);
    if (settings) settings->setAnimation(static_cast<int32_t>(mode));
    return settings;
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
  // DontUse is stored as 2; Use, checked further down, is 1.
  EXPECT_EQ(setting->getAnimation(), 2);

  com::ComPtr<IChart> chart = createChart();
  // Mode 0 leaves the choice to the user setting, which forbids animation here. Mode 1 asks for
  // animation on the chart itself, and the setting does not override it.
  body(chart).setAnimation(0, SetOptions::silent());
  EXPECT_FALSE(chart->isAnimationAllowed());
  body(chart).setAnimation(1, SetOptions::silent());
  EXPECT_TRUE(chart->isAnimationAllowed());
}

TEST_F(ChartsAnimationSettingTest, TheSettingIsReadOnceUntilReloaded) {
  host::FakeSettingsStorage& storage = process().settingsStorage();
  EXPECT_EQ(service().getChartsAnimation(), nullptr) << "nothing stored";
  // Taken after the first lookup, so an unchanged count later proves that the storage was not
  // asked again.
  const int32_t loads = storage.loadCount();
  storeSetting(u"Common/ChartsAnimation", ChartAnimationMode::DontUse);
  EXPECT_EQ(service().getChartsAnimation(), nullptr) << "a missing setting is not looked up again";
  EXPECT_EQ(storage.loadCount(), loads);

  com::ComPtr<IChart> chart = createChart();
  body(chart).setAnimation(0, SetOptions::silent());
  // The stored DontUse has not been read yet. With the missing setting still cached, an automatic
  // chart is allowed to animate.
  EXPECT_TRUE(chart->isAnimationAllowed());
  service().reloadChartsAnimation();
  // The same chart changes its answer without being touched, so it must consult the service's
  // setting and not a copy taken at creation.
  EXPECT_FALSE(chart->isAnimationAllowed());
}

TEST_F(ChartsAnimationSettingTest, TheRussianScriptVariantReadsTheRussianPath) {
  process().setScriptVariant(1);
  // The two paths hold different modes, so the result shows which one was read: 1 comes from the
  // Russian path, 2 would come from the English one.
  storeSetting(u"Common/ChartsAnimation", ChartAnimationMode::DontUse);
  storeSetting(u"Общее/АнимацияДиаграмм", ChartAnimationMode::Use);
  IChartsViewSettings* setting = service().getChartsAnimation();
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->getAnimation(), 1);
}

TEST_F(ChartsAnimationSettingTest, StorageFailuresAreReportedAndGiveNoSetting) {
  struct Case {
    const char* name;
    // The two failures differ in their reports: an unavailable storage is passed over silently,
    // while an error during loading is reported once. Neither reaches the caller as an exception.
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
    // A valid setting is stored while the storage still works, so the null below comes from the
    // failure and not from an absent value.
    storeSetting(u"Common/ChartsAnimation", ChartAnimationMode::DontUse);
    host::FakeSettingsStorage& storage = process().settingsStorage();
    storage.setAvailable(c.available);
    storage.setLoadFailure(c.failing);
    // Drops earlier reports so that the count covers this case alone.
    process().diagnostics().clear();
    service().reloadChartsAnimation();
    EXPECT_EQ(service().getChartsAnimation(), nullptr);
    EXPECT_EQ(process().diagnostics().reports().size(), c.reports);
    // Puts the storage back in working order for the next case and for the save after the loop.
    storage.setAvailable(true);
    storage.setLoadFailure(false);
  }
  // A value that is no "ChartsViewSettings" gives no setting either.
  process().settingsStorage().save(u"Common/ChartsAnimation", core::Value(2));
  service().reloadChartsAnimation();
  EXPECT_EQ(service().getChartsAnimation(), nullptr);
}

TEST_F(ChartsAnimationSettingTest, TheHostsCacheKeepsTheSettingAndAMissingOneIsReadAgain) {
  com::ComPtr<host::SettingsCache> kept;
  CountingSettingsCache* cache = makeKept<CountingSettingsCache>(kept);
  // Must be registered before the first lookup, so that the service keeps the setting in this
  // cache. The rule for a missing setting then changes: a cached null means "read again", where
  // without the host's cache it is remembered as missing.
  process().registerService(ids::kSID_SettingsCache, kept.get(), host::SettingsCache::iid);
  host::FakeSettingsStorage& storage = process().settingsStorage();

  EXPECT_EQ(service().getChartsAnimation(), nullptr) << "nothing stored";
  EXPECT_EQ(cache->puts, 1) << "the missing setting goes into the cache as null";
  const int32_t loads = storage.loadCount();
  storeSetting(u"Common/ChartsAnimation", ChartAnimationMode::DontUse);
  IChartsViewSettings* setting = service().getChartsAnimation();
  ASSERT_NE(setting, nullptr) << "a null in the cache is read again";
  EXPECT_EQ(setting->getAnimation(), 2);
  EXPECT_EQ(storage.loadCount(), loads + 1);
  // The same pointer comes back, so the object itself is cached and not rebuilt on each call.
  EXPECT_EQ(service().getChartsAnimation(), setting);
  EXPECT_EQ(storage.loadCount(), loads + 1) << "a cached object is not read again";

  storeSetting(u"Common/ChartsAnimation", ChartAnimationMode::Use);
  service().reloadChartsAnimation();
  ASSERT_NE(service().getChartsAnimation(), nullptr);
  EXPECT_EQ(service().getChartsAnimation()->getAnimation(), 1);
  // The three puts are the null, the DontUse object found on the second lookup, and the Use object
  // after the reload. Lookups answered from the cache add none.
  EXPECT_EQ(cache->puts, 3);
}

TEST_F(ChartsAnimationSettingTest, WithoutAStorageServiceTheProvidersStorageIsRead) {
  // The storage service has to be gone for the provider to be reached, so the test stops if the
  // removal fails.
  ASSERT_TRUE(process().removeService(ids::kSID_SettingsStorage));
  service().reloadChartsAnimation();
  EXPECT_EQ(service().getChartsAnimation(), nullptr) << "neither storage nor provider";

  com::ComPtr<host::SettingsStorageProvider> kept;
  OneStorageProvider* provider = makeKept<OneStorageProvider>(kept);
  process().registerService(ids::kSID_SettingsStorageProvider, kept.get(),
                            host::SettingsStorageProvider::iid);
  service().reloadChartsAnimation();
  // The provider is registered but its storage is still empty, which gives no setting, just as
  // having no provider does.
  EXPECT_EQ(service().getChartsAnimation(), nullptr) << "the provider opens no storage";

  // Fills the provider that is already registered. The provider owns the storage and this pointer
  // merely configures it.
  OneValueStorage* storage = makeKept<OneValueStorage>(provider->storage);
  storage->storedPath = u"Common/ChartsAnimation";
  com::ComPtr<IChartsViewSettings> stored = makeSetting(ChartAnimationMode::DontUse);
  storage->stored = core::Value(com::queryInterface<core::IValue>(stored.get()));
  // The earlier lookups ended without a setting, so a reload is needed before the new storage is
  // noticed.
  service().reloadChartsAnimation();
  ASSERT_NE(service().getChartsAnimation(), nullptr);
  EXPECT_EQ(service().getChartsAnimation()->getAnimation(), 2);

  // An error thrown by the provider's storage is handled like one from the storage service: one
  // report, no setting, and no exception for the caller.
  storage->failing = true;
  process().diagnostics().clear();
  service().reloadChartsAnimation();
  EXPECT_EQ(service().getChartsAnimation(), nullptr);
  EXPECT_EQ(process().diagnostics().reports().size(), 1u);
}

}  // namespace
}  // namespace chart::test
