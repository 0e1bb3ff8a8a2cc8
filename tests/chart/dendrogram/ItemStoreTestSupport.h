#pragma once
// A concrete item and store for the tests of the shared item machinery: the item publishes every
// shared property, the store makes such items and gives "Item <id>" as automatic text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/script/ValueTypeTestSupport.h"
#include "chartobject/ChartItem.h"
#include "chartobject/ChartItemStore.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/com/Advise.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart::test {

inline constexpr CLSID kTestItemClass = com::guid("{6C0F3C41-5D0B-4E8F-9E51-0D7B2C9A4E11}");
inline constexpr CLSID kTestStoreClass = com::guid("{6C0F3C42-5D0B-4E8F-9E51-0D7B2C9A4E12}");

/// The marker of the test item class.
struct TestItemMarker : IUnknown {
  static constexpr IID iid = com::guid("{6C0F3C43-5D0B-4E8F-9E51-0D7B2C9A4E13}");

 protected:
  ~TestItemMarker() = default;
};

class TestItem : public com::ObjectRoot<TestItem>, public ChartItem, public TestItemMarker {
 public:
  static constexpr auto kInterfaceMap = chartItemInterfaceMap<TestItem, TestItemMarker>();
  CLSID getTypeCLSID() override { return kTestItemClass; }

 protected:
  CLSID persistenceClassId() override { return kTestItemClass; }
  std::span<const int32_t> sharedPropertyMap() override {
    static constexpr int32_t kAll[] = {0, 1, 2, 3, 4, 5, 6, 7};
    return kAll;
  }
  std::span<const int32_t> sharedMethodMap() override {
    static constexpr int32_t kLevel[] = {0};
    return kLevel;
  }
};

class TestStore : public com::ObjectRoot<TestStore>, public ChartItemStore {
 public:
  static constexpr auto kInterfaceMap = chartItemStoreInterfaceMap<TestStore>();
  HRESULT finalConstruct() {
    createRootItem();
    return S_OK;
  }
  void finalRelease() { releaseAll(); }

 protected:
  com::ComPtr<IChartItem> createItem() override { return com::makeObject<TestItem, IChartItem>(); }
  CLSID persistenceClassId() override { return kTestStoreClass; }
  core::LocalWString makeAutoText(uint32_t id) override {
    xmob::IXmobFactory* context = getLanguageContext();
    if (!context) return core::LocalWString();
    std::u16string text = u"Item ";
    for (char digit : std::to_string(id)) text.push_back(static_cast<char16_t>(digit));
    return core::LocalWString(context->languageCode().view(), tql::WString(text));
  }
};

inline com::ComPtr<IChartItemStore> makeTestStore() {
  return com::makeObject<TestStore, IChartItemStore>();
}

/// Records the store's listener events as "+id" and "-id".
class RecordingListener : public com::ObjectRoot<RecordingListener>, public ChartItemListener {
 public:
  static constexpr com::InterfaceEntry<RecordingListener> kInterfaceMap[] = {
      com::entry<RecordingListener, ChartItemListener>()};
  void itemAdded(uint32_t id) override { events.push_back("+" + std::to_string(id)); }
  void itemRemoved(uint32_t id) override { events.push_back("-" + std::to_string(id)); }
  std::vector<std::string> events;
};

/// Runs action and expects the component's error with the UI text of key.
inline void expectChartError(const std::function<void()>& action, std::string_view key) {
  try {
    action();
    ADD_FAILURE() << "no error raised; expected " << key;
  } catch (const core::Exception& error) {
    EXPECT_EQ(utf8(error.message()), utf8(loadChartString(key)));
    EXPECT_TRUE(error.hasCategory(6));
  }
}

/// A process with the module's classes (the collection class, the chart service, the language
/// context), a store with the process's language context and a listener advised on it.
class ItemStoreTest : public ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    m_context = getXmobFactory();
    m_store = makeTestStore();
    m_store->setLanguageContext(m_context.get());
    m_listenerObject = com::makeObject<RecordingListener, ChartItemListener>();
    uint32_t cookie = 0;
    ASSERT_EQ(
        com::advise(m_store.get(), ids::kIID_ChartItemListener, m_listenerObject.get(), &cookie),
        S_OK);
  }
  void TearDown() override {
    m_listenerObject = nullptr;
    m_store = nullptr;
    m_context = nullptr;
    ValueTypeTest::TearDown();
  }

  IChartItemStore& store() { return *m_store; }
  std::vector<std::string>& events() {
    return static_cast<RecordingListener*>(m_listenerObject.get())->events;
  }
  xmob::IXmobFactory* languageContext() { return m_context.get(); }

  /// Adds a child of parent and answers its id (0 when the store gave none).
  uint32_t add(uint32_t parent) {
    com::ComPtr<IChartItem> item = m_store->addItem(parent);
    return item ? item->getId() : 0;
  }
  /// The children of parent by position.
  std::vector<uint32_t> children(uint32_t parent) {
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; uint32_t id = m_store->getChildIdAt(parent, i); ++i) ids.push_back(id);
    return ids;
  }

 private:
  com::ComPtr<xmob::IXmobFactory> m_context;
  com::ComPtr<IChartItemStore> m_store;
  com::ComPtr<ChartItemListener> m_listenerObject;
};

}  // namespace chart::test
