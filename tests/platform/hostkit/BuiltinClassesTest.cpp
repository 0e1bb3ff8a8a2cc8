// The platform's own classes that every test process registers, and what they take from it.
#include <gtest/gtest.h>

#include "HostTestSupport.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/ScriptDriver.h"
#include "platform/toymodule/ToyIds.h"
#include "platform/xmob/XmobInterfaces.h"

namespace {

// Each row pairs a class id with the interface asked of its object. The last two rows ask for
// general interfaces, core::IType and core::IValue, whose ids come from the interface itself and
// not from ids.
TEST(BuiltinClassesTest, EveryPlatformClassMakesItsObject) {
  struct Case {
    const char* name;
    CLSID clsid;
    IID iid;
  };
  const Case cases[] = {
      {"array", ids::kCLSID_PlatformArray, ids::kIID_PlatformArray},
      {"structure", ids::kCLSID_Structure, ids::kIID_Structure},
      {"key-value collection", ids::kCLSID_KeyValueCollection, ids::kIID_KeyValueCollection},
      {"style", ids::kCLSID_Style, ids::kIID_Style},
      {"value list", ids::kCLSID_ValueList, ids::kIID_ValueList},
      {"value pair", ids::kCLSID_ValuePair, ids::kIID_ValuePair},
      {"enumerator", ids::kCLSID_PlatformEnumerator, ids::kIID_PlatformEnumerator},
      {"colour value", ids::kCLSID_ColorValue, ids::kIID_ColorValue},
      {"font value", ids::kCLSID_FontValue, ids::kIID_FontValue},
      {"line value", ids::kCLSID_LineValue, ids::kIID_LineValue},
      {"border value", ids::kCLSID_BorderValue, ids::kIID_BorderValue},
      {"picture value", ids::kCLSID_PictureValue, ids::kIID_PictureValue},
      {"graphics factory", ids::kCLSID_GraphicsFactory, ids::kIID_GraphicsFactory},
      {"markup target", ids::kCLSID_MarkupGraphics, ids::kIID_MarkupGraphics},
      {"XML factory", ids::kCLSID_XmobFactory, ids::kIID_XmobFactory},
      {"XML enumeration bindings", ids::kCLSID_XmobEnumBindingFactory,
       ids::kIID_XmobEnumBindingFactory},
      {"XML value reader", ids::kCLSID_XmobValueReader, ids::kIID_XmobValueReader},
      {"XML error service", ids::kCLSID_XmobService, ids::kIID_XmobService},
      {"alignment type", ids::kTYPE_Alignment, core::IType::iid},
      {"picture format manager", ids::kCLSID_PictureFormatManager, core::IValue::iid},
  };
  host::TestProcess process;
  EXPECT_TRUE(process.problems().empty());
  for (const Case& c : cases) {
    // The rows share one assertion line, so the trace name is what tells in a failure which class
    // could not be made.
    SCOPED_TRACE(c.name);
    EXPECT_NO_THROW(process.instantiate(c.clsid, c.iid));
  }
  // These three are reached by service id through the process, not created by class id, so they
  // need a lookup of their own.
  EXPECT_NE(process.getService(ids::kSID_XmobTypeRegistry), nullptr);
  EXPECT_NE(process.getService(ids::kSID_XmobSchemaRegistry), nullptr);
  EXPECT_NE(process.getService(ids::kSID_MarkupGraphics), nullptr);
}

TEST(BuiltinClassesTest, ServiceClassesFollowTheProcessSettings) {
  host::TestProcess process;
  com::ComPtr<grphcs::IGraphicsFactory> factory =
      process.create<grphcs::IGraphicsFactory>(ids::kCLSID_GraphicsFactory);
  // Starts at -1, so a call that answers S_OK without writing the kind does not pass by accident.
  int32_t kind = -1;
  ASSERT_EQ(factory->getTargetKind(&kind), S_OK);
  EXPECT_EQ(kind, static_cast<int32_t>(grphcs::GraphicsTargetKind::Recording));
  process.setGraphicsTargetKind(grphcs::GraphicsTargetKind::Cairo);
  // The factory is created again after the setting changes. The check therefore covers factories
  // made later and says nothing about one already held.
  factory = process.create<grphcs::IGraphicsFactory>(ids::kCLSID_GraphicsFactory);
  ASSERT_EQ(factory->getTargetKind(&kind), S_OK);
  EXPECT_EQ(kind, static_cast<int32_t>(grphcs::GraphicsTargetKind::Cairo));
  grphcs::IGraphics* target = nullptr;
  ASSERT_EQ(factory->createTarget(&target, 4, 4, 0), S_OK);
  // createTarget hands out a raw pointer with a reference that the caller owns, so it is released
  // by hand.
  target->Release();

  process.setUILanguage(u"ru");
  EXPECT_EQ(process.create<xmob::IXmobFactory>(ids::kCLSID_XmobFactory)->languageCode(), u"ru");
}

class BuiltinEnumerationsTest : public hosttest::ToyModuleTest {};

TEST_F(BuiltinEnumerationsTest, EnumerationsOfAModuleGetXmlBindings) {
  com::ComPtr<xmob::IXmobEnumBindingFactory> factory =
      process().create<xmob::IXmobEnumBindingFactory>(ids::kCLSID_XmobEnumBindingFactory);
  auto* registry = process().getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
  ASSERT_NE(registry, nullptr);
  // One type comes from the toy module and the other from the platform, so the same binding
  // factory has to serve both.
  for (const CLSID& valueType : {toy::kShapeValueType, ids::kTYPE_Alignment}) {
    // As a module does: make the binding, hand it to the registry, release it.
    xmob::IXmobTypeBinding* made = nullptr;
    ASSERT_EQ(factory->createEnumBinding(&made, u"http://example.org/toy", valueType), S_OK);
    // adopt takes over the reference that createEnumBinding handed out. Adding another one here
    // would leave the binding alive for good.
    com::ComPtr<xmob::IXmobTypeBinding> binding = com::ComPtr<xmob::IXmobTypeBinding>::adopt(made);
    ASSERT_EQ(registry->registerBinding(binding.get()), S_OK);
    EXPECT_EQ(registry->findBinding(valueType), binding.get());
  }
  // The local reference to the binding ended with the loop, so this lookup works only if the
  // registry holds a reference of its own.
  com::ComPtr<xmob::IXmobEnumBinding> shapes =
      com::queryInterface<xmob::IXmobEnumBinding>(registry->findBinding(toy::kShapeValueType));
  ASSERT_TRUE(shapes);
  // itemNumber answers twice: the bool says whether the name is known, and the number comes back
  // through item. The start value -1 differs from the expected 1.
  int32_t item = -1;
  EXPECT_TRUE(shapes->itemNumber(u"Square", item));
  EXPECT_EQ(item, 1);
}

// The Russian and the English names of an enumeration and its item must lead to equal values. The
// type name comes back in English even for the value that was asked for in Russian.
TEST_F(BuiltinEnumerationsTest, PlatformEnumerationsAreScriptEnumerations) {
  host::ScriptDriver driver(process());
  core::Value left = driver.enumValue(u"ГоризонтальноеПоложение", u"Лево");
  EXPECT_EQ(driver.typeName(left), u"HorizontalAlign");
  EXPECT_EQ(left, driver.enumValue(u"HorizontalAlign", u"Left"));
}

}  // namespace
