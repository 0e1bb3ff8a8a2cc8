/*
 * Checks the colours and colour counts that the palette algorithm gives for each kind of palette,
 * mostly through tables of cases compared with exact colour words. Words are laid out as 0xBBGGRR,
 * so 0x0000FF is red. A test fills the settings, builds an algorithm over them with a chart or
 * null, and then asks for colours by item index, kind number, item count and line flag. Tests that
 * depend on the compatibility version or on style colours first create a test process, whose
 * application environment supplies both; the others run without one.
 */
#include "script/PaletteColorAlgorithm.h"

#include <gtest/gtest.h>

#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/TestProcess.h"

#include <cstdint>
#include <limits>
#include <vector>

using chart::HwbColor;
using chart::PaletteChartLink;
using chart::PaletteColorAlgorithm;
using chart::PaletteKind;
using chart::PaletteSettings;

namespace {

// The algorithm takes the kind as a plain number, which is what lets other tests pass numbers such
// as 16 or -7 that the enumeration does not have.
int32_t kindNumber(PaletteKind kind) { return static_cast<int32_t>(kind); }

/// A chart that asks for a fixed number of colours and has no style.
class DemandingChart : public PaletteChartLink {
 public:
  explicit DemandingChart(int32_t demand) : m_demand(demand) {}
  int32_t paletteColorDemand() override { return m_demand; }
  com::ComPtr<IUnknown> paletteStyle() override { return nullptr; }

 private:
  // A demand of -1 stands for a chart that does not own the palette description; the count test
  // expects 0 colours for it, not a negative number.
  int32_t m_demand;
};

// Count serves both as the number of items read and as the series length given to the algorithm.
// The length matters for shades and gradients: the second blue is 0xFFE6CC in a series of two but
// 0xC09467 in a series of four.
std::vector<uint32_t> colorsOf(const PaletteColorAlgorithm& algorithm, PaletteKind kind,
                               uint32_t count, bool forLine = false) {
  std::vector<uint32_t> result;
  for (uint32_t i = 0; i < count; ++i)
    result.push_back(algorithm.paletteColorAt(i, kindNumber(kind), count, forLine));
  return result;
}

// Comparing whole vectors fixes the order and the rounding as well as the colours. The middle gray
// lies between 0x1A (26) and 0xE5 (229): 255 / 2 is cut to 127, which is 0x7F. In the three-item
// gradient the middle green is (255 + 12) / 2 = 133, or 0x85, again cut and not rounded up.
TEST(PaletteColorAlgorithm, ShadedAndBlendedPalettesGiveTheListedColours) {
  struct Case {
    const char* name;
    PaletteKind kind;
    uint32_t count;
    std::vector<uint32_t> expected;
  };
  const Case cases[] = {
      // Item 0 is the base after the round trip through HWB: the truncation lowers green by one.
      {"blue of one", PaletteKind::Blue, 1, {0x986C3F}},
      {"blue of two", PaletteKind::Blue, 2, {0x986C3F, 0xFFE6CC}},
      {"blue of four", PaletteKind::Blue, 4, {0x986C3F, 0xC09467, 0xE9BD90, 0xFFE6CC}},
      {"gray without hue", PaletteKind::Gray, 3, {0x1A1A1A, 0x7F7F7F, 0xE5E5E5}},
      {"green starts from its base", PaletteKind::Green, 1, {0x307B4D}},
      {"automatic gradient from yellow to dark red",
       PaletteKind::Gradient,
       3,
       {0x00FFFF, 0x0685E5, 0x0C0CCB}},
      {"automatic gradient of one is the midpoint", PaletteKind::Gradient, 1, {0x0685E5}},
  };
  const PaletteSettings settings;
  const PaletteColorAlgorithm algorithm(settings, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(colorsOf(algorithm, c.kind, c.count), c.expected);
  }
}

// A fixed table is cycled by its own length, not by the item count of 10 passed below: item 8 of
// Palette8 is back at the first colour although 8 is less than 10. The largest index checks that
// the remainder is unsigned: 4294967295 mod 8 is 7, the last entry, where a signed reading would
// give -1.
TEST(PaletteColorAlgorithm, FixedTablesCycle) {
  struct Case {
    const char* name;
    PaletteKind kind;
    uint32_t index;
    bool forLine;
    uint32_t expected;
  };
  const Case cases[] = {
      {"palette8 first", PaletteKind::Palette8, 0, false, 0x7280FA},
      {"palette8 item 8 wraps", PaletteKind::Palette8, 8, false, 0x7280FA},
      {"palette32 item 13", PaletteKind::Palette32, 13, false, 0x19B2FF},
      {"palette32 item 25 repeats item 13", PaletteKind::Palette32, 25, false, 0x19B2FF},
      {"palette32 item 32 wraps", PaletteKind::Palette32, 32, false, 0x352AD0},
      {"pastel item 10 wraps", PaletteKind::Pastel, 10, false, 0xA5EDF1},
      {"bright last", PaletteKind::Bright, 9, false, 0x0000E3},
      {"soft item 29", PaletteKind::Soft, 29, false, 0x3ED1D8},
      {"warm item 18 wraps", PaletteKind::Warm, 18, false, 0x2362F2},
      {"cold item 14", PaletteKind::Cold, 14, false, 0xEBD6A7},
      {"soft adaptive bars read the soft table", PaletteKind::SoftAdaptive, 1, false, 0x7987FF},
      {"soft adaptive lines read the line table", PaletteKind::SoftAdaptive, 1, true, 0x6C6BF6},
      {"largest unsigned index", PaletteKind::Palette8, std::numeric_limits<uint32_t>::max(), false,
       0xC0C0C0},
  };
  const PaletteSettings settings;
  const PaletteColorAlgorithm algorithm(settings, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(algorithm.paletteColorAt(c.index, kindNumber(c.kind), 10, c.forLine), c.expected);
  }
}

// With a maximum of 3 the ten items reuse three shades, so item 7 has the colour of item 1.
TEST(PaletteColorAlgorithm, MaximumColoursMakeSeriesCycleThroughShades) {
  PaletteSettings settings;
  settings.maxColors = 3;
  const PaletteColorAlgorithm algorithm(settings, nullptr);
  const std::vector<uint32_t> colors = colorsOf(algorithm, PaletteKind::Blue, 10);
  for (uint32_t i = 3; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(colors[i], colors[i % 3]);
  }
  // Without these two checks a palette that gave one colour for every item would also pass the
  // loop.
  EXPECT_NE(colors[0], colors[1]);
  EXPECT_NE(colors[1], colors[2]);
}

// For shades and gradients the count is the chart's demand, cut to the maximum when one is set:
// demand 7 with maximum 4 gives 4, with maximum 12 it stays 7, and a maximum of 0 sets no limit.
// Fixed tables answer their own length. Kinds are written as numbers so that -1 and 16, just
// outside the range, fit in the same table.
TEST(PaletteColorAlgorithm, CountsOfEveryKind) {
  struct Case {
    const char* name;
    int32_t kind;
    int32_t maxColors;
    int32_t customColors;
    int32_t demand;
    bool withChart;
    int32_t expected;
  };
  const Case cases[] = {
      {"palette8", 0, 0, 0, 0, false, 8},
      {"palette32", 1, 0, 0, 0, false, 32},
      {"pastel", 2, 0, 0, 0, false, 10},
      {"bright", 3, 0, 0, 0, false, 10},
      {"soft", 4, 0, 0, 0, false, 30},
      {"warm", 5, 0, 0, 0, false, 18},
      {"cold", 6, 0, 0, 0, false, 15},
      {"soft adaptive", 15, 0, 0, 0, false, 30},
      {"shade without chart needs two", 7, 0, 0, 0, false, 2},
      {"gradient follows the chart's demand", 13, 0, 0, 7, true, 7},
      {"demand limited by the maximum", 9, 4, 0, 7, true, 4},
      {"maximum above the demand", 9, 12, 0, 7, true, 7},
      {"a chart that does not own the description", 11, 0, 0, -1, true, 0},
      {"custom counts its colours", 12, 0, 3, 0, false, 3},
      {"custom without colours", 12, 0, 0, 0, false, 0},
      {"kind below the range", -1, 0, 0, 0, false, 0},
      {"kind above the range", 16, 0, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaletteSettings settings;
    settings.maxColors = c.maxColors;
    // Only the number of custom colours matters here, so the list repeats one colour.
    settings.colors.assign(static_cast<size_t>(c.customColors), core::Color(0x102030u));
    DemandingChart chart(c.demand);
    const PaletteColorAlgorithm algorithm(settings, c.withChart ? &chart : nullptr);
    EXPECT_EQ(algorithm.paletteColorCount(c.kind), c.expected);
  }
}

// Black is the answer for a kind outside the range on either side, and for a custom palette with
// an empty list, where cycling the index by a length of 0 would have no result.
TEST(PaletteColorAlgorithm, KindsWithoutColoursAnswerBlack) {
  const PaletteSettings settings;
  const PaletteColorAlgorithm algorithm(settings, nullptr);
  EXPECT_EQ(algorithm.paletteColorAt(3, 16, 5, false), 0u);
  EXPECT_EQ(algorithm.paletteColorAt(3, -7, 5, false), 0u);
  EXPECT_EQ(algorithm.paletteColorAt(3, kindNumber(PaletteKind::Custom), 5, false), 0u)
      << "no custom colours";
}

// A default-constructed colour counts as not given. With one end given the series is made of that
// colour's shades, and giving the end instead of the start reverses their order. With both given
// the channels are blended, so the middle of 0x000000 and 0x0A141E halves each channel to
// 0x050A0F. A single blended item takes that midpoint, not the start.
TEST(PaletteColorAlgorithm, GivenGradientEndsAreShadedOrBlended) {
  struct Case {
    const char* name;
    core::Color start;
    core::Color end;
    uint32_t count;
    std::vector<uint32_t> expected;
  };
  // Without an application environment an absolute colour resolves to its own word.
  const core::Color blueBase(0x986D3Fu);
  const Case cases[] = {
      {"start given: shaded from the start", blueBase, core::Color(), 2, {0x986C3F, 0xFFE6CC}},
      {"end given: shaded towards the end", core::Color(), blueBase, 2, {0xFFE6CC, 0x986C3F}},
      {"both given: blended",
       core::Color(0x000000u),
       core::Color(0x0A141Eu),
       3,
       {0x000000, 0x050A0F, 0x0A141E}},
      {"both given, one item: the midpoint",
       core::Color(0x000000u),
       core::Color(0x0A141Eu),
       1,
       {0x050A0F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaletteSettings settings;
    settings.startColor = c.start;
    settings.endColor = c.end;
    const PaletteColorAlgorithm algorithm(settings, nullptr);
    EXPECT_EQ(colorsOf(algorithm, PaletteKind::Gradient, c.count), c.expected);
  }
}

// The implied ends of an automatic gradient must equal the first and last colours of the
// three-item gradient tested above, or a caller showing the ends would disagree with the painted
// series.
TEST(PaletteColorAlgorithm, ImpliedGradientEndsMatchTheGradient) {
  PaletteSettings settings;
  const PaletteColorAlgorithm automatic(settings, nullptr);
  EXPECT_EQ(automatic.autoStartColor(), 0x00FFFFu);
  EXPECT_EQ(automatic.autoEndColor(), 0x0C0CCBu);

  // The first algorithm has already been queried before the settings change, and a second one is
  // built afterwards, so the results do not depend on whether an algorithm copies its settings or
  // refers to them.
  settings.startColor = core::Color(0x986D3Fu);
  settings.endColor = core::Color(0x986D3Fu);
  const PaletteColorAlgorithm given(settings, nullptr);
  // The farthest shade does not depend on the count.
  EXPECT_EQ(given.autoStartColor(), 0xFFE6CCu);
  EXPECT_EQ(given.autoEndColor(), 0xFFE6CCu);
}

// The static helpers are called directly to reach inputs at their limits: a count of zero, an
// index past the count, the largest counts, a colour without hue, and hues outside the sectors.
TEST(PaletteColorAlgorithm, BlendingAndHwbEdges) {
  EXPECT_EQ(PaletteColorAlgorithm::blendColorWords(0x00FFFF, 0x0C0CCB, 0, 0), 0u) << "no items";
  EXPECT_EQ(PaletteColorAlgorithm::blendColorWords(0x000000, 0xFFFFFF, 4, 3), 0x7F7F7Fu)
      << "4 mod 3 is the middle item of 3";
  // A huge count does not overflow the channel arithmetic.
  EXPECT_EQ(PaletteColorAlgorithm::blendColorWords(0x000000, 0xFFFFFF, 0xFFFFFFFEu, 0xFFFFFFFFu),
            0xFFFFFFu);

  // Equal channels have no hue, which is written as -1. Whiteness is the smallest channel, 26, and
  // blackness is 255 - 26 = 229. The next line turns the same triple back into the gray it came
  // from.
  EXPECT_EQ(PaletteColorAlgorithm::rgbToHwb(26, 26, 26), (HwbColor{-1.0f, 26, 229}));
  EXPECT_EQ(PaletteColorAlgorithm::hwbToRgb(-1.0f, 26, 229), 0x1A1A1Au);
  EXPECT_EQ(PaletteColorAlgorithm::hwbToRgb(0.0f, 0, 0), 0x0000FFu) << "hue 0 is red";
  EXPECT_EQ(PaletteColorAlgorithm::hwbToRgb(6.0f, 0, 0), 0x0000FFu) << "hue 6 is red again";
  EXPECT_EQ(PaletteColorAlgorithm::hwbToRgb(8.0f, 0, 0), 0u) << "no sector";
  EXPECT_EQ(PaletteColorAlgorithm::hwbToRgb(std::numeric_limits<float>::quiet_NaN(), 0, 0), 0u);
}

// One algorithm object serves all rows while the version changes under it, so the automatic kind
// has to look the version up on each call. The switch lies between 80310 and 80311: up to the
// first the Palette32 table is read, with the same colour for bars and lines, and from the second
// SoftAdaptive, which has separate ones.
TEST(PaletteColorAlgorithm, AutoPaletteFollowsTheCompatibilityVersion) {
  struct Case {
    const char* name;
    int32_t version;
    int32_t expectedCount;
    uint32_t expectedBar;   // item 1 of a series drawn as bars
    uint32_t expectedLine;  // item 1 of a series drawn as a line
  };
  const Case cases[] = {
      {"8.3.9 reads Palette32", 80309, 32, 0x01E1FE, 0x01E1FE},
      {"8.3.10 still reads Palette32", 80310, 32, 0x01E1FE, 0x01E1FE},
      {"8.3.11 reads SoftAdaptive", 80311, 30, 0x7987FF, 0x6C6BF6},
      {"the newest version", 80324, 30, 0x7987FF, 0x6C6BF6},
  };
  host::TestProcess process;
  const PaletteSettings settings;
  const PaletteColorAlgorithm algorithm(settings, nullptr);
  const int32_t automatic = kindNumber(PaletteKind::Auto);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    process.appEnvironment().setCompatibilityVersion(c.version);
    EXPECT_EQ(algorithm.paletteColorCount(automatic), c.expectedCount);
    EXPECT_EQ(algorithm.paletteColorAt(1, automatic, 5, false), c.expectedBar);
    EXPECT_EQ(algorithm.paletteColorAt(1, automatic, 5, true), c.expectedLine);
    // One item past the table length plus one must land on item 1 again: 33 mod 32 and 31 mod 30
    // are both 1.
    EXPECT_EQ(
        algorithm.paletteColorAt(static_cast<uint32_t>(c.expectedCount) + 1, automatic, 5, false),
        c.expectedBar)
        << "the automatic palette cycles over its own table";
  }
}

// A colour may be an absolute word or a reference to a style colour, and the reference has to be
// resolved through the environment before it is returned or blended.
TEST(PaletteColorAlgorithm, CustomAndGivenColoursResolveThroughTheEnvironment) {
  host::TestProcess process;
  const core::CompositeID accent = core::CompositeID::predefined(-44);
  process.appEnvironment().setStyleColor(accent, 0x204060u);

  PaletteSettings settings;
  settings.kind = kindNumber(PaletteKind::Custom);
  settings.colors = {core::Color(0x0A0B0Cu), core::Color(accent)};
  const PaletteColorAlgorithm custom(settings, nullptr);
  EXPECT_EQ(custom.paletteColorAt(0, settings.kind, 2, false), 0x0A0B0Cu);
  EXPECT_EQ(custom.paletteColorAt(1, settings.kind, 2, false), 0x204060u)
      << "a style colour is resolved";
  // Item 3 of a two-colour list is 3 mod 2 = 1, the style colour again.
  EXPECT_EQ(custom.paletteColorAt(3, settings.kind, 2, false), 0x204060u) << "custom colours cycle";

  settings.startColor = core::Color(accent);
  settings.endColor = core::Color(0x000000u);
  // The settings still name the custom kind here, yet gradient colours come back: the kind passed
  // to the call decides, not the one stored in the settings.
  const PaletteColorAlgorithm gradient(settings, nullptr);
  EXPECT_EQ(gradient.paletteColorAt(0, kindNumber(PaletteKind::Gradient), 3, false), 0x204060u);
  // The style colour must be resolved before blending: halfway from 0x204060 to black is 0x102030.
  EXPECT_EQ(gradient.paletteColorAt(1, kindNumber(PaletteKind::Gradient), 3, false), 0x102030u);
}

}  // namespace
