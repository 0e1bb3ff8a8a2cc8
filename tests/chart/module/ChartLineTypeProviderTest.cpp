// The chart's line kinds as the line-style registry sees them.
#include <gtest/gtest.h>

#include "module/ChartLineTypeProvider.h"
#include "platform/com/Creator.h"
#include "platform/host/FakeLineStyleRegistry.h"
#include "platform/host/TestProcess.h"
#include "platform/memx/Memx.h"

namespace chart {
namespace {

// Checks the provider that describes the chart's line kinds, alone and when handed to a registry.
// The fixture makes a fresh process and provider for each test; the kind and class tests question
// the provider directly, while the registration test lets registerLineStyles make its own and
// looks at the process's list.
class ChartLineTypeProviderTest : public ::testing::Test {
 protected:
  host::TestProcess process;
  com::ComPtr<host::LineStyleProvider> provider =
      com::makeObject<ChartLineTypeProvider, host::LineStyleProvider>();
};

TEST_F(ChartLineTypeProviderTest, KindsAreTheListPositionsAndOthersAreSolid) {
  EXPECT_EQ(provider->getKindCount(), 6);
  struct Case {
    int32_t index;
    // Positions 0 to 5 give themselves; anything outside, such as 6 or -1, gives 1.
    int32_t expected;
  } cases[] = {{0, 0}, {3, 3}, {5, 5}, {6, 1}, {-1, 1}, {1000, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(provider->getKind(c.index), c.expected);
  }
  EXPECT_FALSE(provider->extraQuery());
}

TEST_F(ChartLineTypeProviderTest, DescribesEachKind) {
  struct Case {
    const char* name;
    // Kinds 9 and -3 must give the full Solid description, not an empty one.
    int32_t kind;
    const char16_t* english;
    const char16_t* russian;
    const char16_t* text;
    int32_t attribute;
  } cases[] = {
      {"no line", 0, u"None", u"НетЛинии", u"No line", 1},
      {"dash and dot", 4, u"DashDotted", u"ПунктирТочка", u"Dash and dot", 50},
      {"a kind outside the six is Solid", 9, u"Solid", u"Сплошная", u"Solid", 50},
      {"a negative kind is Solid", -3, u"Solid", u"Сплошная", u"Solid", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::LineStyleKindDescription description;
    provider->describeKind(c.kind, description);
    EXPECT_EQ(description.englishTerm, tql::WString(c.english));
    EXPECT_EQ(description.russianTerm, tql::WString(c.russian));
    EXPECT_EQ(description.uiText, tql::WString(c.text));
    // The same text is expected in both text fields, and it may differ from the English term:
    // DashDotted reads "Dash and dot".
    EXPECT_EQ(description.uiTextAgain, tql::WString(c.text));
    EXPECT_EQ(description.attribute, c.attribute);
  }
}

TEST_F(ChartLineTypeProviderTest, DescribesTheClass) {
  host::LineStyleClassDescription description;
  provider->describeClass(description);
  EXPECT_EQ(description.classId, com::guid("{E5CABE59-D992-4D31-8086-3116931AFF81}"));
  EXPECT_EQ(description.valueType, com::guid("{FC86D767-22C2-4FA4-AD7D-7317295383F8}"));
  EXPECT_EQ(description.englishName, tql::WString(u"ChartLineType"));
  EXPECT_EQ(description.russianName, tql::WString(u"ТипЛинииДиаграммы"));
  EXPECT_FALSE(description.uiName.empty());
  // Any text but the resource key passes here; the exact name is checked against the loaded
  // library in the module's own tests.
  EXPECT_NE(description.uiName, tql::WString(u"IDS_CHARTLINESCLASS_NAME"));
  EXPECT_NE(description.uiDescription, tql::WString(u"IDS_CHARTLINESCLASS_DESC"));
}

TEST_F(ChartLineTypeProviderTest, RegistrationHandsOneProviderOver) {
  // The test counts from what the registry already holds, so only the provider added by this call
  // matters.
  std::size_t before = process.lineStyles().providers().size();
  registerLineStyles(&process);
  EXPECT_EQ(process.lineStyles().providers().size(), before + 1);

  // An equal count of live blocks before and after shows that the provider made for the call was
  // freed.
  int64_t blocks = memx_live_count();
  registerLineStyles(nullptr);
  EXPECT_EQ(memx_live_count(), blocks) << "without a registry the provider goes at once";
}

}  // namespace
}  // namespace chart
