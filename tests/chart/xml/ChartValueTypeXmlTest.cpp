// The XML forms of "ChartScale", "ChartAxis", "ChartLabelArea" and "ChartColorPaletteDescription":
// what a new object writes, round trips of objects with every setting changed (compared through
// their binary forms), the version gate of the scale, and the reader's errors.
#include <gtest/gtest.h>

#include <vector>

#include "XmlTestSupport.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartLabelArea.h"
#include "engine/IChartScale.h"
#include "script/PaletteColorAlgorithm.h"

namespace chart::test {
namespace {

class ChartValueTypeXmlTest : public XmlFormTest {
 protected:
  // Gives every property a value unlike a new area's, so that each one gets written. Left and Top
  // stay within 0 to 1, the range to which the setter of Left clamps; a value outside would not
  // come back as given. The scale's test fills its title area with this too and looks for the
  // location 9.
  void fillLabelArea(IChartLabelArea* area) {
    area->setLocation(9);
    area->setLeft(core::Numeric::fromString(std::string_view("0.25")));
    area->setTop(core::Numeric::fromString(std::string_view("0.75")));
    area->setFont(core::Font::logical(tql::WString(u"Serif"), 12, true));
    area->setTextColor(core::Color(0x112233u));
    area->setBackColor(core::Color(0x445566u));
    area->setTransparent(false);
    area->setBorder(core::KyBorder(2, 3));
    area->setBorderColor(core::Color(0x778899u));
    area->setMarker(2);
    area->setOrientation(3);
    area->setAngle(core::Numeric(-45));
  }
};

TEST_F(ChartValueTypeXmlTest, NewObjectsWriteOnlyWhatTheirFormsAlwaysCarry) {
  struct Case {
    const char* name;
    CLSID clsid;
    const char* elements;
  } cases[] = {
      {"axis", ids::kCLSID_ChartAxis, ""},
      {"label area", ids::kCLSID_ChartLabelArea, "Font TextColor BackColor Border BorderColor"},
      {"scale: its title area only", ids::kCLSID_ChartScale, "TitleArea"},
      {"palette description", ids::kCLSID_ChartColorPaletteDescription, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IUnknown> object = make<IUnknown>(c.clsid);
    std::string xml = write(valueOf(object.get()));
    // The names are compared as one string, so this fixes their order as well as which ones are
    // written.
    EXPECT_EQ(topLevelElements(xml), c.elements) << xml;
    expectRoundTrip(object.get());
  }
  // The scale's title area carries the label area's five unconditional properties.
  std::string scale = write(valueOf(make<IUnknown>(ids::kCLSID_ChartScale).get()));
  // The count covers the whole text, so it finds the element nested in TitleArea. The scale's own
  // label font cannot be mistaken for it, as its tag begins "<chm:LabelFont". The closing bracket
  // is left out of the pattern because the tag may carry attributes.
  EXPECT_EQ(occurrences(scale, "<chm:Font"), 1) << scale;
  EXPECT_EQ(occurrences(scale, "<chm:BorderColor"), 1) << scale;
}

TEST_F(ChartValueTypeXmlTest, AxisWithEverySettingChangedRoundTrips) {
  com::ComPtr<IChartAxis> axis = make<IChartAxis>(ids::kCLSID_ChartAxis);
  axis->setBaseValue(core::Numeric::fromString(std::string_view("12.5")));
  // The setters of the bounds can refuse a value and say so by their result. The assertion stops
  // the test there, before a missing MinValue is taken for an error of the writer.
  ASSERT_TRUE(
      axis->setMinValue(core::Value(core::Date::fromTicks(core::Date::kTicksPerDay * 730000))));
  ASSERT_TRUE(axis->setMaxValue(core::Value(core::Numeric(-3))));
  // The two methods get different numbers, so a writer or reader that mixed up the minimum and the
  // maximum would be noticed.
  axis->setMinValueDetectionMethod(1);
  axis->setMaxValueDetectionMethod(2);
  std::string xml = write(valueOf(axis.get()));
  EXPECT_EQ(topLevelElements(xml),
            "BaseValue MinValue MaxValue MinValueDetectionMethod MaxValueDetectionMethod");
  expectRoundTrip(axis.get());
  // The document is read once more to look at the kind of each bound: one is a date and the other
  // a number, so each has to carry a type of its own.
  com::ComPtr<IChartAxis> back = read(xml).queryObject<IChartAxis>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->getMinValue().isDate()) << "a date bound comes back as a date";
  EXPECT_TRUE(back->getMaxValue().isNumeric());
}

TEST_F(ChartValueTypeXmlTest, LabelAreaWithEverySettingChangedRoundTrips) {
  com::ComPtr<IChartLabelArea> area = make<IChartLabelArea>(ids::kCLSID_ChartLabelArea);
  fillLabelArea(area.get());
  EXPECT_EQ(
      topLevelElements(write(valueOf(area.get()))),
      "Location Left Top Font TextColor BackColor Transparent Border BorderColor Marker Orientation Angle");
  expectRoundTrip(area.get());
}

TEST_F(ChartValueTypeXmlTest, ScaleWithEverySettingChangedRoundTripsAndKeepsItsTitleAreaObject) {
  com::ComPtr<IChartScale> scale = make<IChartScale>(ids::kCLSID_ChartScale);
  scale->setShowTitle(1);
  scale->setTitleTextSource(1);
  scale->setTitleText(core::LocalWString(u"en", tql::WString(u"Sales")));
  // The title area is reached through the scale and filled in place; there is no setter call that
  // hands it back.
  fillLabelArea(scale->getTitleArea());
  scale->setTitlePlacement(0);
  scale->setGridLinesShowMode(1);
  scale->setScaleLabelLocation(2);
  ASSERT_TRUE(scale->setGridLine(lineValue(core::KyLine(2, 3))));
  scale->setGridLineColor(core::Color(0x010203u));
  scale->setLabelFont(core::Font::logical(tql::WString(u"Mono"), 8));
  scale->setLabelColor(core::Color(0x040506u));
  scale->setLabelOrientation(1);
  scale->setLabelFormat(core::LocalWString(u"ru", tql::WString(u"ЧДЦ=2")));
  ASSERT_TRUE(scale->setScaleLine(lineValue(core::KyLine(1, 4))));
  scale->setScaleLineColor(core::Color(0x070809u));
  scale->setMaxLabelRows(3);
  scale->setLabelAngle(core::Numeric(30));
  scale->setScaleLocation(1);
  scale->setScaleStep(core::Numeric::fromString(std::string_view("0.5")));
  scale->setScaleMarkLocation(2);
  scale->setShowInChart(1);
  EXPECT_EQ(
      topLevelElements(write(valueOf(scale.get()))),
      "ShowTitle TitleTextSource TitleText TitleArea TitlePlacement GridLinesShowMode ScaleLabelLocation "
      "GridLine GridLineColor LabelFont LabelColor LabelOrientation LabelFormat ScaleLine ScaleLineColor "
      "MaxLabelRows LabelAngle ScaleLocation ScaleStep ScaleMarkLocation ShowInChart");
  expectRoundTrip(scale.get());
  com::ComPtr<IChartScale> back = read(write(valueOf(scale.get()))).queryObject<IChartScale>();
  ASSERT_TRUE(back);
  // A new label area has the location 4, so the 9 can only come from the document.
  EXPECT_EQ(back->getTitleArea()->getLocation(), 9)
      << "the read title area is copied into the scale's own";
}

// These fonts are all of the automatic kind and differ from the default only in scale or entry. A
// writer that looked at the kind alone would leave them out as unchanged.
TEST_F(ChartValueTypeXmlTest, AnAutomaticLabelFontKeepsItsScaleAndEntry) {
  core::Font scaled;
  scaled.setScale(150);
  const struct {
    const char* name;
    core::Font font;
  } cases[] = {
      {"a scale of its own", scaled},
      {"a user entry", core::Font(core::FontKind::Automatic,
                                  core::CompositeID(GUID{0x1234, 0x5678, 0x9ABC, {1, 2, 3}}))},
      {"a predefined entry", core::Font(core::FontKind::Automatic, -31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartScale> scale = make<IChartScale>(ids::kCLSID_ChartScale);
    scale->setLabelFont(c.font);
    // The changed font alone has to make the scale differ from a new one; a scale that still
    // counted as default could be left out by whatever holds it.
    ASSERT_FALSE(scale->isDefault());
    EXPECT_EQ(topLevelElements(expectRoundTrip(scale.get())), "TitleArea LabelFont");
    com::ComPtr<IChartScale> back = read(write(valueOf(scale.get()))).queryObject<IChartScale>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->getLabelFont() == c.font);
  }
}

TEST_F(ChartValueTypeXmlTest, ScaleWritesShowInChartFrom8_3_16_204On) {
  com::ComPtr<IChartScale> scale = make<IChartScale>(ids::kCLSID_ChartScale);
  scale->setShowInChart(1);
  struct Case {
    core::Version version;
    bool written;
  } cases[] = {{core::Version(8, 3, 16, 203), false},
               {core::Version(8, 3, 16, 204), true},
               {core::Version(8, 3, 15, 900), false},
               {core::Version(8, 3, 17, 1), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version.toStdString());
    std::string xml = write(valueOf(scale.get()), c.version);
    EXPECT_EQ(occurrences(xml, "<chm:ShowInChart>"), c.written ? 1 : 0) << xml;
    // Where the element was left out, the new scale's 0 remains, so the 1 set above is lost for
    // such a target.
    com::ComPtr<IChartScale> back = read(xml).queryObject<IChartScale>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getShowInChart(), c.written ? 1 : 0);
  }
}

TEST_F(ChartValueTypeXmlTest,
       PaletteDescriptionWritesItsColoursAsOneArrayAndNamesPalette32ForOldHosts) {
  com::ComPtr<IChartColorPaletteDescription> palette =
      make<IChartColorPaletteDescription>(ids::kCLSID_ChartColorPaletteDescription);
  palette->setGradientPaletteMaxColors(7);
  // The palette kind and the colours are still those of a new object, so only the changed maximum
  // is written.
  EXPECT_EQ(topLevelElements(write(valueOf(palette.get()))), "GradientPaletteMaxColors");

  palette->setColorPalette(static_cast<int32_t>(PaletteKind::Custom));
  palette->setGradientPaletteStartColor(core::Color(0x0000FFu));
  palette->setGradientPaletteEndColor(core::Color(0x00FF00u));
  palette->setColors({core::Color(0x123456u), core::Color(0xABCDEFu), core::Color(0x000001u)});
  std::string xml = write(valueOf(palette.get()));
  EXPECT_EQ(
      topLevelElements(xml),
      "ColorPalette GradientPaletteStartColor GradientPaletteEndColor GradientPaletteMaxColors PaletteColor");
  EXPECT_EQ(occurrences(xml, "<chm:PaletteColor xsi:type=\"core:Array\">"), 1) << xml;
  // The three colours have to be items of a single PaletteColor element, not three elements as in
  // the older form.
  EXPECT_EQ(occurrences(xml, "<core:Item xsi:type=\"core:Color\">"), 3) << xml;
  expectRoundTrip(palette.get());

  // The array holds the colours as the palette hands them out: a style colour comes back as the
  // colour it stood for when written.
  const core::Color style(core::CompositeID::predefined(-5));
  palette->setColors({style, core::Color(0x123456u)});
  std::vector<core::Color> handedOut;
  // Asks for the colours as the writer gets them, to have something to compare with: the list that
  // was set still has the style in it and would not equal what comes back.
  palette->getPaletteColors(handedOut, static_cast<int32_t>(PaletteKind::Custom));
  ASSERT_EQ(handedOut.size(), 2u);
  // Makes sure that the style really was turned into an absolute colour; if it were not, the
  // comparison below would not show which of the two forms is written.
  ASSERT_EQ(handedOut[0].kind(), core::ColorKind::Absolute);
  com::ComPtr<IChartColorPaletteDescription> back =
      read(write(valueOf(palette.get()))).queryObject<IChartColorPaletteDescription>();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->getColors() == handedOut);

  // Custom colours kept under another palette are written all the same.
  palette->setColorPalette(static_cast<int32_t>(PaletteKind::Warm));
  // Both colours set before are counted, although the palette now in use is not the custom one.
  EXPECT_EQ(occurrences(write(valueOf(palette.get())), "<core:Item "), 2);

  // Hosts before 80310 start a description from Palette32, which differs from Auto and is written.
  setCompatibilityVersion(80309);
  // Created after the compatibility version is set, because a description takes its starting
  // palette when it is made.
  com::ComPtr<IChartColorPaletteDescription> old =
      make<IChartColorPaletteDescription>(ids::kCLSID_ChartColorPaletteDescription);
  ASSERT_EQ(old->getColorPalette(), static_cast<int32_t>(PaletteKind::Palette32));
  EXPECT_EQ(topLevelElements(write(valueOf(old.get()))), "ColorPalette");
}

// Repeated PaletteColor elements add up to a list, unlike other repeated properties, of which the
// last one wins. A style colour is kept as a style on reading; it is only on writing that it is
// resolved.
TEST_F(ChartValueTypeXmlTest, PaletteColoursAreReadFromAnArrayAndFromTheOlderRepeatedForm) {
  // The lowest byte of the number is red, so 0x0000FF is the colour that the documents spell
  // #FF0000.
  const core::Color red(0x0000FFu), style(core::CompositeID::predefined(-5));
  struct Case {
    const char* name;
    const char* content;
    std::vector<core::Color> colors;
  } cases[] = {
      {"an array; items that are no colours are passed over",
       "<chm:PaletteColor xsi:type=\"core:Array\"><core:Item xsi:type=\"core:Color\">#FF0000</core:Item>"
       "<core:Item xsi:type=\"xs:decimal\">5</core:Item><core:Item xsi:nil=\"true\"/>"
       "<core:Item xsi:type=\"core:Color\">style:-5</core:Item></chm:PaletteColor>",
       {red, style}},
      {"an empty array", "<chm:PaletteColor xsi:type=\"core:Array\"/>", {}},
      {"one element per colour, as older documents hold them",
       "<chm:PaletteColor>#FF0000</chm:PaletteColor><chm:PaletteColor>style:-5</chm:PaletteColor>",
       {red, style}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChartColorPaletteDescription> palette =
        read(document("ChartColorPaletteDescription", c.content))
            .queryObject<IChartColorPaletteDescription>();
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->getColors() == c.colors);
  }
}

TEST_F(ChartValueTypeXmlTest, ReadersStartFromANewObjectAndTakeTheLastOfARepeatedProperty) {
  // Angle stands twice and the later 7 wins over the 5. Marker is given by its item name without a
  // type and is stored as 2. Left is 3 in the document and ends as 1, since the reader goes
  // through the setter.
  core::Value value = read(document("ChartLabelArea",
                                    "<chm:Angle>5</chm:Angle><chm:Marker>Circle</chm:Marker>"
                                    "<chm:Angle>7</chm:Angle><chm:Left>3</chm:Left>"));
  com::ComPtr<IChartLabelArea> area = value.queryObject<IChartLabelArea>();
  ASSERT_TRUE(area);
  EXPECT_EQ(area->getAngle(), core::Numeric(7));
  EXPECT_EQ(area->getMarker(), 2);
  EXPECT_EQ(area->getLeft(), core::Numeric(1)) << "the setter clamps to 0..1";
  EXPECT_EQ(area->getLocation(), 4) << "what the document leaves out keeps the new object's value";
  // A negative step is ignored by the scale's setter, a negative maximum stored as 0.
  com::ComPtr<IChartScale> scale =
      read(document("ChartScale", "<chm:ScaleStep>-2</chm:ScaleStep>")).queryObject<IChartScale>();
  ASSERT_TRUE(scale);
  EXPECT_EQ(scale->getScaleStep(), core::Numeric(0));
  com::ComPtr<IChartColorPaletteDescription> palette =
      read(document("ChartColorPaletteDescription",
                    "<chm:GradientPaletteMaxColors>-4</chm:GradientPaletteMaxColors>"))
          .queryObject<IChartColorPaletteDescription>();
  ASSERT_TRUE(palette);
  // Here the setter turns -4 into 0 instead of refusing it, so the read succeeds.
  EXPECT_EQ(palette->getGradientPaletteMaxColors(), 0);
}

TEST_F(ChartValueTypeXmlTest, ReaderErrorsCarryTheirCodes) {
  struct Case {
    const char* name;
    const char* type;
    const char* content;
    // Code 11 covers structure that does not fit, malformed text and values the property refuses;
    // 6 covers values that cannot be converted. Which one a wrong type gives depends on the
    // property: a string as Font raises 6, a number as TextColor 11.
    int32_t code;
  } cases[] = {
      {"an element the type does not have", "ChartAxis", "<chm:Colour>1</chm:Colour>", 11},
      {"an element of another namespace", "ChartAxis", "<core:BaseValue>1</core:BaseValue>", 11},
      {"text among the properties", "ChartAxis", "stray", 11},
      {"a bound the setter refuses", "ChartAxis",
       "<chm:MinValue xsi:type=\"xs:string\">soon</chm:MinValue>", 11},
      {"an enumeration item that does not exist", "ChartAxis",
       "<chm:MinValueDetectionMethod>Sometimes</chm:MinValueDetectionMethod>", 6},
      {"an item of another enumeration", "ChartLabelArea",
       "<chm:Marker xsi:type=\"chm:ChartLabelLocation\">Center</chm:Marker>", 6},
      {"a number that is no number", "ChartLabelArea", "<chm:Left>left</chm:Left>", 6},
      {"a colour that is a number", "ChartLabelArea",
       "<chm:TextColor xsi:type=\"xs:decimal\">5</chm:TextColor>", 11},
      {"a font that is a string", "ChartLabelArea",
       "<chm:Font xsi:type=\"xs:string\">Arial</chm:Font>", 6},
      {"a line that is a colour", "ChartScale",
       "<chm:GridLine xsi:type=\"core:Color\">auto</chm:GridLine>", 11},
      {"rows that are no number", "ChartScale",
       "<chm:MaxLabelRows xsi:type=\"xs:string\">3</chm:MaxLabelRows>", 6},
      {"a title text that is a string", "ChartScale",
       "<chm:TitleText xsi:type=\"xs:string\">t</chm:TitleText>", 11},
      {"a title area that is a scale", "ChartScale", "<chm:TitleArea xsi:type=\"chm:ChartAxis\"/>",
       11},
      {"a palette colour that is a string", "ChartColorPaletteDescription",
       "<chm:PaletteColor xsi:type=\"xs:string\">red</chm:PaletteColor>", 11},
      {"a palette item without its type", "ChartColorPaletteDescription",
       "<chm:PaletteColor xsi:type=\"core:Array\"><core:Item>#FF0000</core:Item></chm:PaletteColor>",
       11},
      {"malformed XML", "ChartAxis", "<chm:BaseValue>1</chm:MaxValue>", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readErrorCode(document(c.type, c.content)), c.code);
  }
  std::string hostile = document("ChartAxis", "<chm:BaseValue>&e;</chm:BaseValue>");
  // A DOCTYPE has to stand between the XML declaration and the root element, so it is put in after
  // the first line break instead of being passed as content.
  hostile.insert(hostile.find('\n') + 1,
                 "<!DOCTYPE chm:ChartAxis [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n");
  EXPECT_EQ(readErrorCode(hostile), 11) << "a DOCTYPE with an external entity is refused";
}

// Each writer has to check the value's type first. Had it begun with an element, the caller would
// be left with half an object in its document.
TEST_F(ChartValueTypeXmlTest, AWriterGivenAnotherTypeRaisesCode6BeforeWritingAnything) {
  struct Case {
    const char* name;
    CLSID binding;
  } cases[] = {{"scale", ids::kTYPE_ChartScale},
               {"axis", ids::kTYPE_ChartAxis},
               {"label area", ids::kTYPE_ChartLabelArea},
               {"palette description", ids::kTYPE_ChartColorPaletteDescription}};
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
  com::ComPtr<xmob::IXmobWriteContext> context = xmob::createXmobContext(kCurrentVersion);
  // The view settings are an object of a type that none of the four bindings handles, so one value
  // serves all cases.
  core::Value foreign = valueOf(make<IUnknown>(ids::kCLSID_ChartsViewSettings).get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    xmob::IXmobTypeBinding* binding = registry()->findBinding(c.binding);
    ASSERT_TRUE(binding);
    // A new writer for each case keeps the text of one binding out of the check of the next.
    com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(registry());
    writer->startRootElement(binding->getNamespaceUri().view(), binding->getTypeName().view(),
                             nullptr);
    try {
      binding->write(serializer.get(), writer.get(), context.get(), foreign);
      ADD_FAILURE() << "no exception";
    } catch (const xmob::XMOBException& e) {
      EXPECT_EQ(e.code(), 6) << e.what();
    }
    // The root was opened here and not by the binding, so it is closed here as well, also after
    // the exception, before the text is taken.
    writer->endProperty();
    // A line break, two spaces and an opening bracket are how a child of the root begins in the
    // indented text, so a count of 0 means that the root stayed empty.
    EXPECT_EQ(occurrences(writer->takeDocument(), "\n  <"), 0);
  }
}

}  // namespace
}  // namespace chart::test
