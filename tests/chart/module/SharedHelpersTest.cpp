// Colour shading, the update guard, optional integers in streams, the component's exceptions and
// the module's constants.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "module/ChartException.h"
#include "module/ChartStrings.h"
#include "module/ChartUpdateGuard.h"
#include "module/ColorShading.h"
#include "module/ModuleStatics.h"
#include "module/StreamHelpers.h"
#include "platform/com/Creator.h"

namespace chart {
namespace {

TEST(ColorShadingTest, ChannelsMoveByPercentOf255AndClamp) {
  struct Case {
    // Shown through SCOPED_TRACE when an expectation fails, so the failing row can be told apart
    // from the others.
    const char* name;
    bool darker;
    uint32_t color;
    // The step is this share of 255 with the fraction dropped: 50 gives 127, 20 gives 51. Darker
    // by 20 turns AA, BB, CC (170, 187, 204) into 77, 88, 99 (119, 136, 153), while the alpha byte
    // 80 stays.
    int32_t percent;
    uint32_t expected;
  } cases[] = {
      {"darker by half reaches black", true, 0xFF102030u, 50, 0xFF000000u},
      {"lighter by half adds 127", false, 0xFF102030u, 50, 0xFF8F9FAFu},
      {"twenty percent is 51", true, 0x80AABBCCu, 20, 0x80778899u},
      {"zero percent changes nothing", true, 0x12345678u, 0, 0x12345678u},
      {"lighter clamps at 255 and keeps alpha", false, 0x40F0F0F0u, 10, 0x40FFFFFFu},
      {"a negative percent goes the other way", true, 0xFF000000u, -20, 0xFF333333u},
      {"a huge percent is still defined", false, 0xFF010203u, 2000000000, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The shading functions change their argument in place and also return the result, so each row
    // works on its own copy and both outcomes are compared.
    uint32_t color = c.color;
    uint32_t returned =
        c.darker ? shadeColorDarker(color, c.percent) : shadeColorLighter(color, c.percent);
    EXPECT_EQ(color, c.expected);
    EXPECT_EQ(returned, c.expected);
  }
}

TEST(ColorShadingTest, WithoutEnvironmentAStyleColourResolvesToBlack) {
  uint32_t out = 0;
  // A plain colour needs no environment. Its low byte is red, so 0x332211 comes out with red and
  // blue swapped and the alpha byte set to FF.
  EXPECT_EQ(resolveStyleColor(out, core::Color(0x332211u), nullptr, core::kInvalidKyStyleEntryId),
            0xFF112233u);
  // A style colour can't be looked up through the null environment, so opaque black is the
  // fallback; the out parameter receives the same value as the return.
  EXPECT_EQ(resolveStyleColor(out, core::Color(core::CompositeID::predefined(-44)), nullptr,
                              core::kInvalidKyStyleEntryId),
            0xFF000000u);
  EXPECT_EQ(out, 0xFF000000u);
}

// A chart engine as the guard sees it.
struct IToyChart : IUnknown {
  static constexpr IID iid = com::guid("{0E5D4C3B-2A19-4807-B6F5-E4D3C2B1A090}");
  virtual bool areUpdatesSuspended() = 0;
  virtual void suspendUpdates(bool suspend) = 0;

 protected:
  // Protected and non-virtual, so nobody can delete a chart through this interface; its lifetime
  // is left to reference counting.
  ~IToyChart() = default;
};

class ToyChart : public com::ObjectRoot<ToyChart>, public IToyChart {
 public:
  static constexpr com::InterfaceEntry<ToyChart> kInterfaceMap[] = {
      com::entry<ToyChart, IToyChart>()};
  bool areUpdatesSuspended() override { return suspended; }
  void suspendUpdates(bool suspend) override {
    // Each call is recorded, even one that changes nothing, so a redundant suspend or resume would
    // show up in the list.
    calls.push_back(suspend);
    suspended = suspend;
  }
  bool suspended = false;
  std::vector<bool> calls;
};

TEST(ChartUpdateGuardTest, OnlyTheOutermostGuardSuspendsAndResumes) {
  com::ComPtr<IToyChart> chart = com::makeObject<ToyChart, IToyChart>();
  // The cast is unchecked and relies on the object having been made as a ToyChart one line above.
  // The reference holds no count; chart keeps the object alive.
  auto& toy = static_cast<ToyChart&>(*chart.get());
  {
    ChartUpdateGuard outer(chart.get());
    EXPECT_TRUE(outer.isSuspending());
    {
      ChartUpdateGuard inner(chart.get());
      // The inner guard finds updates already suspended, so it neither suspends nor resumes. Had
      // its destructor resumed them, the check after the inner block would fail.
      EXPECT_FALSE(inner.isSuspending()) << "an already suspended chart belongs to the outer guard";
    }
    EXPECT_TRUE(toy.suspended);
  }
  EXPECT_FALSE(toy.suspended);
  EXPECT_EQ(toy.calls, (std::vector<bool>{true, false}));
  // The template argument is spelled out because nullptr gives the compiler nothing to deduce it
  // from.
  ChartUpdateGuard<IToyChart> none(nullptr);
  EXPECT_FALSE(none.isSuspending());
}

TEST(StreamHelpersTest, OptionalIntegersRoundTripAndDamageLeavesTheValue) {
  core::ListOutStream out;
  writeOptionalInt(out, std::nullopt);
  writeOptionalInt(out, -17);
  core::ListInStream in(out.bytes());
  // Starts with a value, so that reading the empty optional has to clear it rather than merely
  // leave it alone.
  std::optional<int32_t> value = 5;
  readOptionalInt(in, value);
  EXPECT_EQ(value, std::nullopt);
  readOptionalInt(in, value);
  EXPECT_EQ(value, -17);

  core::ListOutStream damaged;
  // The flag announces an integer, but a string follows. The read must throw before assigning,
  // which keeps the -17 of the previous read.
  damaged.put(true);
  damaged.put(std::u16string_view(u"not a number"));
  core::ListInStream bad(damaged.bytes());
  EXPECT_THROW(readOptionalInt(bad, value), core::Exception);
  EXPECT_EQ(value, -17);
}

TEST(ChartExceptionTest, CarriesTheComponentsIdentity) {
  try {
    throwChartError("IDS_CHART_NO_SUCH_TEXT");
    FAIL() << "throwChartError returned";
  } catch (const core::Exception& error) {
    EXPECT_EQ(error.kind(), kChartExceptionKind);
    EXPECT_EQ(error.source(), kChartExceptionSource);
    EXPECT_TRUE(error.hasCategory(kChartErrorCategory));
    EXPECT_EQ(error.message(), tql::WString(u"IDS_CHART_NO_SUCH_TEXT"))
        << "a key without a text comes back as the key";
    EXPECT_EQ(error.object(), nullptr);
  }
  com::ComPtr<IUnknown> inner = com::makeObject<ToyChart, IToyChart>();
  // An exception made from an object carries just that object: the message is empty, the source is
  // the null GUID and no category is set.
  core::Exception wrapped = makeChartExceptionFromObject(inner.get());
  EXPECT_EQ(wrapped.object(), inner.get());
  EXPECT_TRUE(wrapped.message().empty());
  EXPECT_EQ(wrapped.source(), core::kUUIDNull);
  EXPECT_EQ(wrapped.categories(), 0u);
}

TEST(ModuleStaticsTest, DefaultFontSwitchesAtVersion80310) {
  // Addresses are compared, not contents: the function has to hand out the shared font objects
  // themselves, and 80310 is the first version that gets the style font.
  EXPECT_EQ(&defaultChartFont(80309), &chartAutomaticFont());
  EXPECT_EQ(&defaultChartFont(80310), &chartStyleFont());
  EXPECT_EQ(chartStyleFont().kind(), core::FontKind::Style);
  EXPECT_EQ(chartAutomaticFont().kind(), core::FontKind::Automatic);
  EXPECT_EQ(chartStyleFont().entry(), core::CompositeID::predefined(-31));
}

TEST(ModuleStaticsTest, GanttDefaultsAndDates) {
  const auto& colors = ganttColorSetDefaults();
  EXPECT_EQ(colors[0].colorRef(), 0xFFFFFFu);
  EXPECT_EQ(colors[6].colorRef(), 0x4D4D4Du);
  EXPECT_TRUE(colors[7].isStyle());
  EXPECT_EQ(colors[8].styleEntry(), core::CompositeID::predefined(-44));
  EXPECT_EQ(colors[12].colorRef(), 0x7F7F7Fu);
  EXPECT_EQ(kDefaultGanttPalette.front(), 0xEF9257u);
  EXPECT_EQ(kDefaultGanttPalette.back(), 0x505050u);
  EXPECT_LT(earliestChartDate(), latestChartDate());
  EXPECT_EQ(earliestChartDate(), core::Date(1000, 1, 1));
  EXPECT_TRUE(emptyColor().isAutomatic());
  // The versions differ in the fourth part alone, so the comparison has to reach it.
  EXPECT_LT(core::Version(8, 3, 14, 435), core::Version(8, 3, 14, 436));
  EXPECT_EQ(kChangeTransferVersion, core::Version(8, 3, 14, 435));
}

}  // namespace
}  // namespace chart
