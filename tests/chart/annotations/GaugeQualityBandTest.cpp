// Gauge quality bands: defaults, script properties, the owner rule, handles, copies and the list
// form.
#include <gtest/gtest.h>

#include "annotations/GaugeQualityBand.h"
#include "chart/script/ValueTypeTestSupport.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"

namespace chart {
namespace {

// Works on bands as a script does, through the driver and a collection made by type name. Where a
// check needs state that scripts cannot see, such as whether a text is plain, model() reaches the
// object behind the script value.
class GaugeQualityBandTest : public test::ValueTypeTest {
 protected:
  void SetUp() override {
    test::ValueTypeTest::SetUp();
    m_bands = driver().create(u"GaugeChartQualityBands");
  }
  void TearDown() override {
    // The values hold type objects of the process: they go first.
    m_bands = core::Value();
    test::ValueTypeTest::TearDown();
  }

  /// A new band of the script's collection.
  core::Value addBand() { return driver().call(m_bands, u"Add"); }
  static IGaugeQualityBand& model(const core::Value& band) {
    // The smart pointer from the query is a temporary, so the returned reference is kept alive
    // only by the script value passed in. Callers must hold that value for as long as they use the
    // reference.
    IGaugeQualityBand* object = band.queryObject<IGaugeQualityBand>().get();
    EXPECT_TRUE(object);
    return *object;
  }

  core::Value m_bands;
};

TEST_F(GaugeQualityBandTest, NewBandHasTheDefaults) {
  const core::Value band = addBand();
  EXPECT_EQ(driver().get(band, u"Begin").getNumeric(), core::Numeric(0));
  EXPECT_EQ(driver().get(band, u"End").getNumeric(), core::Numeric(10));
  const core::Color color =
      test::recordOf<core::Color, core::IColorValue>(driver().get(band, u"BackColor"));
  EXPECT_TRUE(color.isAbsolute());
  EXPECT_EQ(color, core::Color(0x32CD32u));
  // The packed colour splits into bytes 0x32, 0xCD and 0x32, that is 50, 205 and 50. The same
  // default is compared in both notations.
  EXPECT_EQ(color.rgb(), core::RGB_Color(50, 205, 50));
  EXPECT_TRUE(driver().get(band, u"Text").getString().empty());
  EXPECT_TRUE(driver().get(band, u"ToolTip").getString().empty());
  EXPECT_EQ(test::utf8(driver().typeName(band)), "GaugeChartQualityBand");
  // The second argument selects the language of the type name: 1 gives the Russian name, and the
  // call without it gives the English one.
  EXPECT_EQ(test::utf8(driver().typeName(band, 1)), "ПолосаИзмерительнойДиаграммы");
}

// Fractions in the bounds are kept from 8.3.10 on. Under 8.3.9 a script's 2.25 is stored as 2, and
// the two begin cases sit on either side of that border.
TEST_F(GaugeQualityBandTest, BoundsFollowTheCompatibilityVersion) {
  struct Case {
    const char* name;
    int32_t version;
    const char16_t* property;
    core::Numeric stored;
  };
  const Case cases[] = {
      {"begin, 8.3.9", 80309, u"Begin", core::Numeric(2)},
      {"begin, 8.3.10", 80310, u"Begin", core::Numeric(2.25)},
      {"end, 8.3.9", 80309, u"End", core::Numeric(2)},
      {"end, 8.3.24", 80324, u"End", core::Numeric(2.25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The version is set before the band is made and written, since it takes effect at the write:
    // the value read back is already the shortened one.
    setCompatibilityVersion(c.version);
    const core::Value band = addBand();
    driver().set(band, c.property, core::Value(core::Numeric(2.25)));
    EXPECT_EQ(driver().get(band, c.property).getNumeric(), c.stored);
  }
}

// The two bounds are independent. Setting begin to 50 neither fails nor moves end from its default
// of 10, so code that uses a band has to cope with begin above end.
TEST_F(GaugeQualityBandTest, BeginAboveEndIsKept) {
  const core::Value band = addBand();
  driver().set(band, u"Begin", core::Value(50));
  EXPECT_EQ(driver().get(band, u"Begin").getNumeric(), core::Numeric(50));
  EXPECT_EQ(driver().get(band, u"End").getNumeric(), core::Numeric(10));
}

TEST_F(GaugeQualityBandTest, TextsOfScriptsArePlainAndModelTextsFollowTheLanguage) {
  const core::Value band = addBand();
  IGaugeQualityBand& object = model(band);
  // A script write goes to the plain text and switches the band to plain. A later setText on the
  // model switches it back, and scripts then read the string of the current language.
  driver().set(band, u"Text", core::Value(u"Good"));
  EXPECT_EQ(test::utf8(driver().get(band, u"Text").getString()), "Good");
  EXPECT_TRUE(object.isTextPlain());

  core::LocalWString text(u"en", tql::WString(u"Normal"));
  text.setString(u"ru", tql::WString(u"Норма"));
  object.setText(text);
  EXPECT_FALSE(object.isTextPlain());
  EXPECT_EQ(test::utf8(driver().get(band, u"Text").getString()), "Normal");

  // The only string is German while the test runs in English. The script gets an empty text and
  // not the German one, so there is no fallback to another language.
  object.setToolTip(core::LocalWString(u"de", tql::WString(u"Gut")));
  EXPECT_TRUE(driver().get(band, u"ToolTip").getString().empty())
      << "no text in the current language";
  driver().set(band, u"ToolTip", core::Value(u"Hint"));
  EXPECT_EQ(test::utf8(driver().get(band, u"ToolTip").getString()), "Hint");
  // Plain and multi-language tool tips are stored side by side. The script's "Hint" only hides the
  // German string, which can still be read from the model.
  EXPECT_EQ(object.toolTip().getString(u"de"), tql::WString(u"Gut")) << "the stored text stays";
}

// A script write of the wrong type throws, unlike the table, where a text put into the begin cell
// is accepted.
TEST_F(GaugeQualityBandTest, WrongValueTypesChangeNothing) {
  struct Case {
    const char* name;
    const char16_t* property;
    core::Value value;
  };
  const Case cases[] = {
      {"colour as number", u"BackColor", core::Value(5)},
      {"begin as text", u"Begin", core::Value(u"five")},
      {"text as number", u"Text", core::Value(5)},
      {"tool tip as colour", u"ToolTip", colorValue(core::Color(0xFFu))},
  };
  // One band goes through all the cases, so a change made by any of them would still be there in
  // the checks after the loop.
  const core::Value band = addBand();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(driver().set(band, c.property, c.value), core::property_type_mismatch);
  }
  EXPECT_EQ(model(band).backColor(), core::Color(0x32CD32u));
  EXPECT_EQ(model(band).begin(), core::Numeric(0));
  EXPECT_TRUE(model(band).plainText().empty());
  // The refused text write must not switch the kind either: the flag is still false, as on a new
  // band.
  EXPECT_FALSE(model(band).isTextPlain());
}

TEST_F(GaugeQualityBandTest, DeletedBandRefusesEveryProperty) {
  const core::Value band = addBand();
  // A successful write and read before the deletion show that the later errors come from the lost
  // owner and not from the band or the property names.
  driver().set(band, u"BackColor", colorValue(core::Color(0xFFu)));
  EXPECT_EQ(model(band).backColor(), core::Color(0xFFu));
  EXPECT_TRUE(driver().call(m_bands, u"Delete", {band}).getBoolean());
  // Reading and writing are both tried for each property, since either one could miss the owner
  // check. The script value still holds the band, so the object is alive and only its owner is
  // gone.
  for (const char16_t* property : {u"Begin", u"End", u"BackColor", u"Text", u"ToolTip"}) {
    SCOPED_TRACE(test::utf8(tql::WString(property)));
    try {
      driver().get(band, property);
      ADD_FAILURE() << "read succeeded";
    } catch (const core::Exception& error) {
      EXPECT_EQ(test::utf8(error.message()), "The item has been deleted");
    }
    EXPECT_THROW(driver().set(band, property, core::Value(1)), core::Exception);
  }
  // A band a script makes from its type has no owner either.
  EXPECT_THROW(driver().get(driver().create(u"GaugeChartQualityBand"), u"Begin"), core::Exception);
}

// A handle must not keep its band alive, and it must not point to freed memory either. Once the
// band is gone, the handle a table still holds simply names null.
TEST_F(GaugeQualityBandTest, HandleOutlivesItsBandAsNull) {
  com::ComPtr<IUnknown> handle;
  {
    // The inner block ends the life of the band and of the source pointer, which also holds the
    // band. Only the handle gets out.
    com::ComPtr<IGaugeQualityBand> band = com::makeObject<GaugeQualityBand, IGaugeQualityBand>();
    com::ComPtr<GaugeQualityBandHandleSource> source =
        com::queryInterface<GaugeQualityBandHandleSource>(band.get());
    ASSERT_TRUE(source);
    handle = com::ComPtr<IUnknown>(source->itemHandle());
    EXPECT_EQ(source->itemHandle(), handle.get()) << "made once, kept by the band";
    EXPECT_EQ(bandOfHandle(handle.get()), band.get());
  }
  EXPECT_EQ(bandOfHandle(handle.get()), nullptr);
  EXPECT_EQ(bandOfHandle(nullptr), nullptr);
}

// The text is plain and the tool tip is multi-language, so the copy has to carry each kind flag
// separately. The owner is left out: the copy belongs to no collection, though its model getters
// work all the same.
TEST_F(GaugeQualityBandTest, CopyTakesSettingsButNoOwner) {
  const core::Value band = addBand();
  IGaugeQualityBand& object = model(band);
  object.setBegin(core::Numeric(1.5));
  object.setPlainText(tql::WString(u"A"));
  object.setToolTip(core::LocalWString(u"en", tql::WString(u"Tip")));
  com::ComPtr<core::ValueCopy> source = band.queryObject<core::ValueCopy>();
  ASSERT_TRUE(source);
  com::ComPtr<IGaugeQualityBand> copy =
      com::queryInterface<IGaugeQualityBand>(source->copy().get());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->owner(), nullptr);
  EXPECT_EQ(copy->begin(), core::Numeric(1.5));
  EXPECT_TRUE(copy->isTextPlain());
  EXPECT_EQ(copy->plainText(), tql::WString(u"A"));
  EXPECT_FALSE(copy->isToolTipPlain());
  EXPECT_EQ(copy->toolTip().getString(u"en"), tql::WString(u"Tip"));
}

// Each field gets a value other than its default, and the two texts are of different kinds, so a
// field lost on the way through the stream cannot pass unnoticed.
TEST_F(GaugeQualityBandTest, ListFormKeepsFractionsAndReadsOldVersions) {
  com::ComPtr<IGaugeQualityBand> band = com::makeObject<GaugeQualityBand, IGaugeQualityBand>();
  band->setBegin(core::Numeric(1.25));
  band->setEnd(core::Numeric(7.5));
  band->setBackColor(core::Color(0x123456u));
  band->setText(core::LocalWString(u"en", tql::WString(u"Text")));
  band->setPlainToolTip(tql::WString(u"Tip"));
  const std::vector<uint8_t> bytes = test::saveBytes(band.get());

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The second case adds items that this reader does not know. They have to be skipped, and they
  // are not kept: saving the band again gives the original bytes without them.
  const Case cases[] = {{"as written", bytes},
                        {"with items of a newer writer", test::withTrailingItems(bytes)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IGaugeQualityBand> read = com::makeObject<GaugeQualityBand, IGaugeQualityBand>();
    ASSERT_EQ(test::loadBytes(read.get(), c.bytes), S_OK);
    EXPECT_EQ(read->begin(), core::Numeric(1.25));
    EXPECT_EQ(read->end(), core::Numeric(7.5));
    EXPECT_EQ(read->backColor(), core::Color(0x123456u));
    EXPECT_EQ(read->text().getString(u"en"), tql::WString(u"Text"));
    EXPECT_FALSE(read->isTextPlain());
    EXPECT_TRUE(read->isToolTipPlain());
    EXPECT_EQ(read->plainToolTip(), tql::WString(u"Tip"));
    EXPECT_EQ(test::saveBytes(read.get()), bytes);
  }

  // Under 8.3.9 the bounds are whole numbers after a load.
  setCompatibilityVersion(80309);
  // The same bytes with fractions are loaded under the older version. The fraction is cut off and
  // not rounded up: 1.25 becomes 1 and 7.5 becomes 7.
  com::ComPtr<IGaugeQualityBand> old = com::makeObject<GaugeQualityBand, IGaugeQualityBand>();
  ASSERT_EQ(test::loadBytes(old.get(), bytes), S_OK);
  EXPECT_EQ(old->begin(), core::Numeric(1));
  EXPECT_EQ(old->end(), core::Numeric(7));
}

TEST_F(GaugeQualityBandTest, VersionZeroCarriesBoundsAndColourOnly) {
  core::ListOutStream stream;
  stream.putBeginOfList();
  // The leading 0 is the version, followed in fixed order by begin, end and colour. The bounds are
  // integers in this form, and it has no texts, so both stay empty and not plain.
  stream.put(int32_t{0});
  stream.put(int32_t{3});
  stream.put(int32_t{8});
  core::to_stream(stream, core::Color(0xFFu));
  stream.putEndOfList();
  com::ComPtr<IGaugeQualityBand> band = com::makeObject<GaugeQualityBand, IGaugeQualityBand>();
  ASSERT_EQ(test::loadBytes(band.get(), stream.bytes()), S_OK);
  EXPECT_EQ(band->begin(), core::Numeric(3));
  EXPECT_EQ(band->end(), core::Numeric(8));
  EXPECT_EQ(band->backColor(), core::Color(0xFFu));
  EXPECT_TRUE(band->text().empty());
  EXPECT_FALSE(band->isTextPlain());
  EXPECT_FALSE(band->isToolTipPlain());
}

// A load has to be all or nothing. Source and target differ in begin, 4 against 0, and the target
// has a plain text of its own, so values taken over before the error would show.
TEST_F(GaugeQualityBandTest, DamagedListLeavesTheBandAsItWas) {
  com::ComPtr<IGaugeQualityBand> source = com::makeObject<GaugeQualityBand, IGaugeQualityBand>();
  source->setBegin(core::Numeric(4));
  const std::vector<uint8_t> bytes = test::saveBytes(source.get());
  com::ComPtr<IGaugeQualityBand> band = com::makeObject<GaugeQualityBand, IGaugeQualityBand>();
  band->setPlainText(tql::WString(u"Kept"));
  EXPECT_TRUE(
      FAILED(test::loadBytes(band.get(), std::vector<uint8_t>(bytes.begin(), bytes.end() - 5))));
  EXPECT_EQ(band->begin(), core::Numeric(0));
  EXPECT_EQ(band->plainText(), tql::WString(u"Kept"));
  EXPECT_TRUE(band->isTextPlain());
}

}  // namespace
}  // namespace chart
