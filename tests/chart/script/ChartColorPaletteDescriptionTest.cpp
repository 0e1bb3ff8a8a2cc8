// The "ChartColorPaletteDescription" value type: its properties and methods as scripts see them,
// its chart notices, list form, equality and copy.
#include <gtest/gtest.h>

#include "chart/script/ValueTypeTestSupport.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/ScriptInterfaces.h"
#include "script/ChartColorPaletteDescriptionObject.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {
namespace {

using test::FakeChartSite;
using test::utf8;

// The helpers reach one description by two routes: the script driver, by property and method name,
// and the C++ interface from descriptionOf. The tests write by one route and check by the other,
// so a failure can lie in the script binding or in the object behind it.
class ChartColorPaletteDescriptionTest : public test::ValueTypeTest {
 protected:
  core::Value newDescription() { return driver().create(u"ChartColorPaletteDescription"); }
  // The interface belongs to the same object the script value holds, so a chart set through it is
  // the one that later driver writes report to.
  static com::ComPtr<IChartColorPaletteDescription> descriptionOf(const core::Value& value) {
    return value.queryObject<IChartColorPaletteDescription>();
  }
  core::Value paletteKind(std::u16string_view item) {
    return enumValue(u"ChartColorPalette", item);
  }
  // Turns a script array into plain colour records in array order, so that lists can be compared
  // with ==. A value that is not an array adds a test failure and gives an empty list.
  static std::vector<core::Color> colorsOf(const core::Value& array) {
    std::vector<core::Color> colors;
    com::ComPtr<core::IPlatformArray> elements = array.queryObject<core::IPlatformArray>();
    EXPECT_TRUE(elements);
    // EXPECT_TRUE does not stop the helper, so this return keeps a null array from being
    // dereferenced below.
    if (!elements) return colors;
    for (int32_t i = 0; i < elements->getCount(); ++i)
      colors.push_back(test::recordOf<core::Color, core::IColorValue>(elements->getAt(i)));
    return colors;
  }
  // Goes through the generic comparison interface, so the description must support
  // ValueComparison; the query result is used without a null check.
  static bool equal(IChartColorPaletteDescription* a, IChartColorPaletteDescription* b) {
    return com::queryInterface<ValueComparison>(a)->isEqualTo(b, nullptr, {});
  }
};

TEST_F(ChartColorPaletteDescriptionTest, NewDescriptionFollowsTheCompatibilityVersion) {
  struct Case {
    int32_t version;
    int32_t kind;
    const char* name;
  };
  // The cases sit on both sides of the switch: 80309 still starts with kind 1, 80310 already with
  // kind 14. The last one shows that 14 stays in later versions.
  const Case cases[] = {
      {80309, 1, "32 colors"}, {80310, 14, "Automatic"}, {80324, 14, "Automatic"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // Set before the description is made, so that creation and all the reads below run under the
    // version of the case.
    setCompatibilityVersion(c.version);
    core::Value description = newDescription();
    EXPECT_EQ(test::itemOf(driver().get(description, u"ColorPalette")), c.kind);
    EXPECT_EQ(utf8(description.getIValue()->getString()), c.name);
    EXPECT_TRUE((test::recordOf<core::Color, core::IColorValue>(
                     driver().get(description, u"GradientPaletteStartColor"))
                     .isAutomatic()));
    EXPECT_TRUE((test::recordOf<core::Color, core::IColorValue>(
                     driver().get(description, u"ЦветКонцаГрадиентнойПалитры"))
                     .isAutomatic()));
    EXPECT_TRUE(driver().get(description, u"GradientPaletteMaxColors").equals(core::Value(0)));
  }
}

TEST_F(ChartColorPaletteDescriptionTest, PropertiesReadBackAndTellTheChart) {
  FakeChartSite site;
  ChartLinkPtr link = ChartLink::create(site);
  core::Value description = newDescription();
  // The description reports through the link, so it must be set before the writes whose notices
  // are counted.
  descriptionOf(description)->setChart(link);
  // Two of the four writes use Russian names and two English, while the reads below use English
  // ones: both names have to lead to the same property.
  driver().set(description, u"ПалитраЦветов", paletteKind(u"Pastel"));
  driver().set(description, u"GradientPaletteStartColor", colorValue(core::Color(0x0000FFu)));
  driver().set(description, u"ЦветКонцаГрадиентнойПалитры", colorValue(core::Color(0x00FF00u)));
  driver().set(description, u"МаксимальноеКоличествоЦветовГрадиентнойПалитры", core::Value(7));
  EXPECT_EQ(test::itemOf(driver().get(description, u"ColorPalette")), 2);
  EXPECT_EQ((test::recordOf<core::Color, core::IColorValue>(
                driver().get(description, u"GradientPaletteStartColor"))),
            core::Color(0x0000FFu));
  EXPECT_EQ((test::recordOf<core::Color, core::IColorValue>(
                driver().get(description, u"GradientPaletteEndColor"))),
            core::Color(0x00FF00u));
  EXPECT_TRUE(driver().get(description, u"GradientPaletteMaxColors").equals(core::Value(7)));
  // Four writes give four notices; the reads in between add none.
  EXPECT_EQ(site.propertiesChanged, 4);

  // A negative maximum is not refused but stored as 0. The value goes from 7 to 0, so this write
  // counts as the fifth notice.
  driver().set(description, u"GradientPaletteMaxColors", core::Value(-5));
  EXPECT_TRUE(driver().get(description, u"GradientPaletteMaxColors").equals(core::Value(0)));

  // Clearing the link cuts the site off while the description still holds the link: the next write
  // and the two direct notifications must do no harm and reach nobody.
  link->clear();
  driver().set(description, u"GradientPaletteMaxColors", core::Value(3));
  descriptionOf(description)->notifyChanged();
  descriptionOf(description)->notifyChanging();
  // Five is the four writes plus the one with -5; nothing after the clear is counted.
  EXPECT_EQ(site.propertiesChanged, 5);
  EXPECT_EQ(site.undoRecorded, 0);
  EXPECT_EQ(site.subObjectEdits, 0);
}

TEST_F(ChartColorPaletteDescriptionTest, WrongValuesRaiseTypeMismatch) {
  struct Case {
    const char* name;
    std::u16string_view property;
    core::Value value;
  };
  // An item of another enumeration and a bare number are both refused for the palette, so the type
  // of the value decides, not whether its number would fit.
  const Case cases[] = {
      {"palette from another enumeration", u"ColorPalette", enumValue(u"ChartAnimation", u"Use")},
      {"palette from a number", u"ColorPalette", core::Value(3)},
      {"start colour from a font", u"GradientPaletteStartColor", fontValue(core::Font())},
      {"end colour from a text", u"GradientPaletteEndColor", core::Value(u"red")},
      {"maximum from a text", u"GradientPaletteMaxColors", core::Value(u"many")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh site for every case keeps the notice count at zero before the write.
    FakeChartSite site;
    ChartLinkPtr link = ChartLink::create(site);
    core::Value description = newDescription();
    descriptionOf(description)->setChart(link);
    // The saved bytes stand for the whole stored state, so a refused write that had changed
    // another property would show as well.
    const std::vector<uint8_t> before = test::saveBytes(description.getIValue());
    EXPECT_THROW(driver().set(description, c.property, c.value), core::property_type_mismatch);
    EXPECT_EQ(test::saveBytes(description.getIValue()), before);
    EXPECT_EQ(site.propertiesChanged, 0);
  }
}

TEST_F(ChartColorPaletteDescriptionTest, SetPaletteTakesTheColoursOfAnArray) {
  const std::vector<core::Color> colors = {core::Color(0x010101u), core::Color(0x0000FFu),
                                           core::Color(0xFF0000u)};
  com::ComPtr<core::IPlatformArray> array = core::makePlatformArray();
  array->add(colorValue(colors[0]));
  array->add(colorValue(colors[1]));
  // An element that is not a colour is skipped without an error: four elements go in, three
  // colours come out, in their order.
  array->add(core::Value(u"not a colour"));
  array->add(colorValue(colors[2]));
  core::Value description = newDescription();
  driver().call(description, u"УстановитьПалитру", {objectValue(array)});
  EXPECT_EQ(test::itemOf(driver().get(description, u"ColorPalette")), 12);
  EXPECT_EQ(colorsOf(driver().call(description, u"GetPalette")), colors);

  // An empty array is accepted too. It keeps kind 12 and drops the three colours set before, so
  // the list reads back empty.
  driver().call(description, u"SetPalette", {objectValue(core::makePlatformArray())});
  EXPECT_EQ(test::itemOf(driver().get(description, u"ColorPalette")), 12);
  EXPECT_TRUE(colorsOf(driver().call(description, u"ПолучитьПалитру")).empty());
  // With no colours to choose from, colorAt must answer 0 instead of indexing the empty list.
  EXPECT_EQ(descriptionOf(description)->colorAt(0, 4, false), 0u);

  EXPECT_THROW(driver().call(description, u"SetPalette", {core::Value(5)}),
               core::property_type_mismatch);
  com::ComPtr<core::IContext> context = description.queryObject<core::IContext>();
  // Method 1 is SetPalette. Called by number without arguments, it must raise the same error as
  // for an argument of the wrong type.
  EXPECT_THROW(context->call(1, nullptr, {}), core::property_type_mismatch);
}

TEST_F(ChartColorPaletteDescriptionTest, GetPaletteListsEachFixedTableOnce) {
  struct Case {
    std::u16string_view kind;
    std::size_t count;
  };
  const Case cases[] = {{u"Palette8", 8},      {u"Palette32", 32}, {u"Soft", 30},
                        {u"SoftAdaptive", 30}, {u"Warm", 18},      {u"Blue", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(tql::WString(c.kind)));
    core::Value description = newDescription();
    driver().set(description, u"ColorPalette", paletteKind(c.kind));
    const std::vector<core::Color> colors = colorsOf(driver().call(description, u"GetPalette"));
    EXPECT_EQ(colors.size(), c.count);
    // The list must agree with what colorAt gives when the series number equals the table size.
    // For Blue that is colorAt(0, 2) and colorAt(1, 2).
    for (std::size_t i = 0; i < colors.size(); ++i)
      EXPECT_EQ(colors[i].colorRef(),
                descriptionOf(description)
                    ->colorAt(static_cast<uint32_t>(i), static_cast<uint32_t>(c.count), false));
  }
}

TEST_F(ChartColorPaletteDescriptionTest, TypeDescribesTheMethods) {
  core::Value description = newDescription();
  core::IType* type = description.getIValue()->getIType();
  com::ComPtr<core::IContextDef> definition = com::queryInterface<core::IContextDef>(type);
  com::ComPtr<core::IContextDefExt> extension = com::queryInterface<core::IContextDefExt>(type);
  // Both interfaces are dereferenced below, so the test stops here if either is absent.
  ASSERT_TRUE(definition && extension);
  EXPECT_EQ(definition->getNProps(), 4);
  EXPECT_EQ(definition->getNMethods(), 2);
  EXPECT_EQ(utf8(definition->getMethodName(1, 1)), "УстановитьПалитру");
  EXPECT_EQ(definition->getNParams(0), 0);
  EXPECT_EQ(definition->getNParams(1), 1);
  EXPECT_TRUE(definition->hasRetVal(0));
  EXPECT_FALSE(definition->hasRetVal(1));
  EXPECT_EQ(utf8(type->getString()), "Chart color palette description");
  // The type offers no script constructor, although the driver in newDescription can create the
  // object by its type name.
  EXPECT_FALSE(type->hasCtor(0));

  core::ContextVariantInfo info;
  // The result is 0 for a method that has parameters and -1 for GetPalette, which has none and
  // must leave the info empty.
  EXPECT_EQ(extension->getMethodParamInfos(1, 0, &info), 0);
  ASSERT_EQ(info.params.size(), 1u);
  EXPECT_EQ(utf8(info.params[0].englishName), "Colors");
  EXPECT_EQ(utf8(info.params[0].russianName), "Цвета");
  EXPECT_TRUE(info.params[0].required);
  EXPECT_TRUE(info.params[0].types.contains(ids::kTYPE_Array));
  core::ContextVariantInfo none;
  EXPECT_EQ(extension->getMethodParamInfos(0, 0, &none), -1);
  EXPECT_TRUE(none.params.empty());
  core::ContextValueInfo result;
  extension->getMethodReturnInfo(0, result);
  EXPECT_TRUE(result.types.contains(ids::kTYPE_Array));
}

TEST_F(ChartColorPaletteDescriptionTest, EqualityIgnoresTheChartButNotTheColourOrder) {
  FakeChartSite site;
  ChartLinkPtr link = ChartLink::create(site);
  com::ComPtr<IChartColorPaletteDescription> first = makeColorPaletteDescriptionObject();
  com::ComPtr<IChartColorPaletteDescription> second = makeColorPaletteDescriptionObject();
  // Only the first description gets a chart; the two must still compare equal.
  first->setChart(link);
  EXPECT_TRUE(equal(first.get(), second.get()));
  // The same two colours in opposite order, so a comparison that ignored order would wrongly pass.
  first->setColors({core::Color(1u), core::Color(2u)});
  second->setColors({core::Color(2u), core::Color(1u)});
  EXPECT_FALSE(equal(first.get(), second.get()));
  second->setColors(first->getColors());
  EXPECT_TRUE(equal(first.get(), second.get()));

  com::ComPtr<IChartColorPaletteDescription> copy =
      com::queryInterface<IChartColorPaletteDescription>(first.as<core::ValueCopy>()->copy().get());
  ASSERT_TRUE(copy);
  EXPECT_TRUE(equal(copy.get(), first.get()));
  // A new object counts as default, while the copy carries the two colours set above and so does
  // not.
  EXPECT_TRUE(makeColorPaletteDescriptionObject()->isDefault());
  EXPECT_FALSE(copy->isDefault());
}

TEST_F(ChartColorPaletteDescriptionTest, ListFormRoundTripsAndRefusesDamage) {
  com::ComPtr<IChartColorPaletteDescription> description = makeColorPaletteDescriptionObject();
  // Kind, start colour, maximum and colour list are all set, so that a field lost in the stream
  // breaks the equality below. The default colour in the middle of the list must keep its place.
  description->setColorPalette(13);
  description->setGradientPaletteStartColor(core::Color(0x00FFFFu));
  description->setGradientPaletteMaxColors(6);
  description->setColors({core::Color(0x123456u), core::Color(), core::Color(0x654321u)});
  const std::vector<uint8_t> bytes = test::saveBytes(description.get());

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", test::withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartColorPaletteDescription> read = makeColorPaletteDescriptionObject();
    ASSERT_EQ(test::loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_TRUE(equal(read.get(), description.get()));
  }

  // A count of colours far beyond what the stream holds.
  core::ListOutStream hostile;
  hostile.putBeginOfList();
  hostile.put(int32_t{0});
  hostile.put(int32_t{12});
  core::to_stream(hostile, core::Color());
  core::to_stream(hostile, core::Color());
  hostile.put(int32_t{0});
  // The count claims 4,294,967,280 colours and the list ends right after it, so loading has to
  // fail instead of making room for them.
  hostile.put(uint32_t{0xFFFFFFF0u});
  hostile.putEndOfList();
  com::ComPtr<IChartColorPaletteDescription> read = makeColorPaletteDescriptionObject();
  // Kind 12 comes before the bad count in the stream. The failed load must not leave it, or any
  // other value already read, in the object.
  const std::vector<uint8_t> before = test::saveBytes(read.get());
  EXPECT_TRUE(FAILED(test::loadBytes(read.get(), hostile.takeBytes())));
  EXPECT_EQ(test::saveBytes(read.get()), before);
}

}  // namespace
}  // namespace chart
