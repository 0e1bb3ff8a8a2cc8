// The XML form of "ChartsViewSettings": its one property, the last of several values winning,
// and the errors of the writer and the reader.
#include <gtest/gtest.h>

#include "XmlTestSupport.h"
#include "engine/IChartsViewSettings.h"

namespace chart::test {
namespace {

// Checks how the chart view settings turn into XML and back, with the write and read helpers
// inherited from XmlFormTest. newSettings makes a fresh object for the writing side, while
// animationRead takes just the inner elements, wraps them in a document and hands back the number
// that was read. The values run from 0 to 2, with Use read as 1 and DontUse as 2.
class ChartsViewSettingsXmlTest : public XmlFormTest {
 protected:
  com::ComPtr<IChartsViewSettings> newSettings() {
    return make<IChartsViewSettings>(ids::kCLSID_ChartsViewSettings);
  }
  int32_t animationRead(const std::string& content) {
    com::ComPtr<IChartsViewSettings> settings =
        read(document("ChartsViewSettings", content)).queryObject<IChartsViewSettings>();
    EXPECT_TRUE(settings);
    // -1 is no item of the enumeration, so a failed read misses the expected number as well.
    return settings ? settings->getAnimation() : -1;
  }
};

TEST_F(ChartsViewSettingsXmlTest, EveryAnimationRoundTrips) {
  for (int32_t animation : {0, 1, 2}) {
    SCOPED_TRACE(animation);
    com::ComPtr<IChartsViewSettings> settings = newSettings();
    settings->setAnimation(animation);
    EXPECT_EQ(topLevelElements(expectRoundTrip(settings.get())), "Animation");
  }
  EXPECT_NE(write(valueOf(newSettings().get())).find(">Use</"), std::string::npos);
}

TEST_F(ChartsViewSettingsXmlTest, TheLastValueWinsAndAnEmptyElementKeepsTheDefault) {
  EXPECT_EQ(
      animationRead("<chm:Animation>Use</chm:Animation><chm:Animation>DontUse</chm:Animation>"), 2);
  EXPECT_EQ(animationRead(""), 1);
}

TEST_F(ChartsViewSettingsXmlTest, ErrorsCarryTheirCodes) {
  EXPECT_EQ(
      readErrorCode(document("ChartsViewSettings", "<chm:Animation>Sometimes</chm:Animation>")), 6);
  EXPECT_EQ(readErrorCode(document("ChartsViewSettings",
                                   "<chm:Animation xsi:type=\"xs:decimal\">2</chm:Animation>")),
            6)
      << "a plain number is no item of the enumeration";
  EXPECT_EQ(readErrorCode(document("ChartsViewSettings", "<chm:Speed>1</chm:Speed>")), 11);
  // The setter takes 9 without complaint; it is the writer that refuses it, with code 6.
  com::ComPtr<IChartsViewSettings> odd = newSettings();
  odd->setAnimation(9);
  EXPECT_EQ(writeErrorCode(valueOf(odd.get())), 6)
      << "an item outside the enumeration has no XML name";
}

}  // namespace
}  // namespace chart::test
