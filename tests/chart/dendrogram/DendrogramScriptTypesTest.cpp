// The dendrogram's items, links and their collections as scripts reach them through the host's
// script driver, and the type objects' names.
#include <gtest/gtest.h>

#include <string>

#include "chart/script/ValueTypeTestSupport.h"
#include "dendrogram/Dendrogram.h"
#include "dendrogram/DendrogramLinkInterfaces.h"
#include "platform/core/Exception.h"
#include "platform/host/ScriptDriver.h"

namespace chart {
namespace {

class DendrogramScriptTypesTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    ValueTypeTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
    m_dendrogram = Dendrogram::create();
    ASSERT_TRUE(m_dendrogram);
  }
  void TearDown() override {
    m_dendrogram = nullptr;
    ValueTypeTest::TearDown();
  }
  static core::Value collection(IChartItemStore* store) {
    return core::Value(com::queryInterface<core::IValue>(store->getItemCollection(0).get()));
  }
  com::ComPtr<IDendrogram> m_dendrogram;
};

TEST_F(DendrogramScriptTypesTest, ScriptsAddItemsAndLinkThemAtADistance) {
  const core::Value items = collection(m_dendrogram->getItemStore());
  const core::Value links = collection(m_dendrogram->getLinkStore());
  const core::Value a = driver().call(items, u"Add");
  const core::Value b = driver().call(items, u"Добавить");
  driver().set(a, u"Text", core::Value(tql::WString(u"A")));
  driver().set(b, u"Значение", core::Value(core::Numeric(7)));
  const core::Value link = driver().call(links, u"Add");
  EXPECT_TRUE(driver().get(link, u"FirstItem").isUndefined());
  driver().set(link, u"FirstItem", a);
  driver().set(link, u"ВторойЭлемент", b);
  driver().set(link, u"Distance", core::Value(core::Numeric(2.5)));

  EXPECT_EQ(driver().call(links, u"Count").getNumeric(), core::Numeric(1));
  EXPECT_EQ(driver().get(link, u"SecondItem").getIValue(), b.getIValue());
  EXPECT_EQ(driver().get(link, u"Distance").getNumeric(), core::Numeric(2.5));
  EXPECT_EQ(tql::toUtf8(driver().typeName(link).view()), "DendrogramLink");
  EXPECT_EQ(tql::toUtf8(driver().typeName(links).view()), "DendrogramLinkCollection");
  EXPECT_EQ(tql::toUtf8(driver().typeName(a, 1).view()), "ЭлементДендрограммы");
  EXPECT_EQ(tql::toUtf8(driver().typeName(items).view()), "DendrogramItemCollection");

  EXPECT_THROW(driver().set(link, u"Distance", a), core::property_type_mismatch);
  EXPECT_THROW(driver().set(link, u"FirstItem", core::Value(core::Numeric(1))), core::property_type_mismatch);
  EXPECT_EQ(driver().get(link, u"Distance").getNumeric(), core::Numeric(2.5));

  // Deleting an item takes its links with it; the script's link is a deleted one then.
  driver().call(items, u"Delete", {a});
  EXPECT_EQ(driver().call(links, u"Count").getNumeric(), core::Numeric(0));
  EXPECT_THROW(driver().get(link, u"Distance"), core::Exception);
}

TEST_F(DendrogramScriptTypesTest, TheItemAndLinkTypesShowTheirThreePropertiesOnly) {
  const core::Value item = driver().call(collection(m_dendrogram->getItemStore()), u"Add");
  const core::Value link = driver().call(collection(m_dendrogram->getLinkStore()), u"Add");
  com::ComPtr<core::IContext> itemContext = item.queryObject<core::IContext>();
  com::ComPtr<core::IContext> linkContext = link.queryObject<core::IContext>();
  ASSERT_TRUE(itemContext && linkContext);
  EXPECT_EQ(itemContext->getNProps(), 3);
  EXPECT_GE(itemContext->findProp(u"Расшифровка"), 0);
  EXPECT_LT(itemContext->findProp(u"Color"), 0);
  EXPECT_LT(itemContext->findProp(u"Parent"), 0);
  EXPECT_EQ(linkContext->getNProps(), 3);
  EXPECT_LT(linkContext->findProp(u"Text"), 0);
  // A value the type makes belongs to no store: every access is one to a deleted item.
  const core::Value detached = driver().create(u"DendrogramLink");
  EXPECT_THROW(driver().get(detached, u"Distance"), core::Exception);
}

}  // namespace
}  // namespace chart
