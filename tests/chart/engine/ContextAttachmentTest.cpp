// What a chart keeps of its context, on its own: no chart, contexts that answer what they are told.
#include "engine/ContextAttachment.h"

#include <gtest/gtest.h>

namespace chart {
namespace {

//// Counts what it is told; lives on the stack, so its count only shows what is held.
struct Listener final : ContextChangeListener {
  HRESULT QueryInterface(const IID&, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }
  void chartChanged(IChart*) override { ++notifications; }
  uint32_t references = 1;
  int32_t notifications = 0;
};

/// A context whose listener source hands out listener (null too) and whose switch says xmlFormOnly.
struct Context final : ChangeListenerSource, XmlFormSwitch {
  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = nullptr;
    if (iid == ChangeListenerSource::iid && offersListener)
      *out = static_cast<ChangeListenerSource*>(this);
    if (iid == XmlFormSwitch::iid && offersSwitch) *out = static_cast<XmlFormSwitch*>(this);
    if (iid == IUnknown::iid) *out = static_cast<ChangeListenerSource*>(this);
    if (!*out) return E_NOINTERFACE;
    static_cast<IUnknown*>(*out)->AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }
  void getChangeListener(ContextChangeListener** out) override {
    if (listener) listener->AddRef();
    *out = listener;
  }
  void hostOperation() override {}
  bool isXmlFormOnly() override { return true; }
  IUnknown* unknown() { return static_cast<ChangeListenerSource*>(this); }

  bool offersListener = false;
  bool offersSwitch = false;
  ContextChangeListener* listener = nullptr;
};

TEST(ContextAttachmentTest, DetachingKeepsTheListenerAndASourceWithoutOneDropsIt) {
  Listener listener;
  {
    ContextAttachment attachment;
    Context context;
    context.offersListener = true;
    context.offersSwitch = true;
    context.listener = &listener;
    attachment.attach(context.unknown());
    EXPECT_TRUE(attachment.isXmlFormOnly());
    EXPECT_EQ(listener.references, 2u);

    attachment.attach(nullptr);
    EXPECT_FALSE(attachment.isXmlFormOnly());
    attachment.notifyListener(nullptr);
    EXPECT_EQ(listener.notifications, 1);

    // A listener source that hands out no listener leaves the chart without one.
    Context empty;
    empty.offersListener = true;
    attachment.attach(empty.unknown());
    EXPECT_EQ(listener.references, 1u);
    attachment.notifyListener(nullptr);
    EXPECT_EQ(listener.notifications, 1);

    attachment.setFullXmlRequested(true);
    EXPECT_TRUE(attachment.isFullXmlRequested());
    attachment.setFullXmlRequested(false);
    EXPECT_FALSE(attachment.isFullXmlRequested());
  }
  EXPECT_EQ(listener.references, 1u);
}

}  // namespace
}  // namespace chart
