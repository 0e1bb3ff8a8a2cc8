#include "platform/core/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using core::Color;
using core::ColorKind;
using core::CompositeID;
using core::HSV_Color;
using core::RGB_Color;

namespace {

TEST(Color, WindowsColourWordBecomesOpaqueArgb) {
  // Low byte 17, second byte 34, third byte 51.
  EXPECT_EQ(core::colorRefToArgb(0x00332211u), 0xFF112233u);
  EXPECT_EQ(core::colorRefToArgb(0xAB332211u), 0xFF112233u)
      << "the top byte of the word is ignored";
  EXPECT_EQ(core::argbToColorRef(0x80112233u), 0x00332211u) << "the alpha is dropped";
  const RGB_Color rgb = RGB_Color::fromColorRef(0x00332211u);
  EXPECT_EQ(rgb, RGB_Color(17, 34, 51));
  EXPECT_EQ(rgb.toColorRef(), 0x00332211u);

  const Color c(0x00332211u);
  EXPECT_EQ(c.kind(), ColorKind::Absolute);
  EXPECT_EQ(c.rgb(), RGB_Color(17, 34, 51));
  EXPECT_EQ(c.toArgb(), 0xFF112233u);
  EXPECT_EQ(c.styleEntry(), core::kInvalidKyStyleEntryId);
  EXPECT_TRUE(c.isConstructed());
}

TEST(Color, KindsAndEquality) {
  const Color automatic;
  EXPECT_TRUE(automatic.isAutomatic());
  EXPECT_TRUE(automatic.isConstructed());
  EXPECT_EQ(automatic.colorRef(), 0u);

  const Color style(CompositeID::predefined(-44));
  EXPECT_EQ(style.kind(), ColorKind::Style);
  EXPECT_EQ(style.styleEntry(), CompositeID(-44, GUID{}, true));
  EXPECT_EQ(style.colorRef(), 0u);

  EXPECT_EQ(Color(0x32CD32u), Color::fromRgb(RGB_Color(50, 205, 50)));
  EXPECT_NE(Color(0x32CD32u), Color(0x32CD33u));
  EXPECT_NE(Color(0u), automatic) << "black is not the automatic colour";
  EXPECT_NE(style, Color(CompositeID::predefined(-3)));
  EXPECT_EQ(style, Color(CompositeID::predefined(-44)));
}

TEST(Color, RejectsWhatIsNotAColour) {
  EXPECT_THROW(Color(0x01000000u), core::Exception);
  EXPECT_THROW(Color(core::kInvalidKyStyleEntryId), core::Exception);
  EXPECT_THROW(Color().toArgb(), core::Exception)
      << "the automatic colour has no RGB value of its own";
  EXPECT_THROW(Color(CompositeID::predefined(-3)).toArgb(), core::Exception);
}

TEST(Color, RgbToHsvKnownValues) {
  struct Case {
    const char* name;
    RGB_Color rgb;
    HSV_Color hsv;
  };
  const Case cases[] = {
      {"red", {255, 0, 0}, {0.0, 1.0, 1.0}},
      {"yellow", {255, 255, 0}, {60.0, 1.0, 1.0}},
      {"green", {0, 255, 0}, {120.0, 1.0, 1.0}},
      {"cyan", {0, 255, 255}, {180.0, 1.0, 1.0}},
      {"blue", {0, 0, 255}, {240.0, 1.0, 1.0}},
      {"magenta", {255, 0, 255}, {300.0, 1.0, 1.0}},
      {"rose, hue just below 360", {255, 0, 1}, {360.0 - 60.0 / 255.0, 1.0, 1.0}},
      {"white", {255, 255, 255}, {0.0, 0.0, 1.0}},
      {"black", {0, 0, 0}, {0.0, 0.0, 0.0}},
      {"grey", {128, 128, 128}, {0.0, 0.0, 128.0 / 255.0}},
      {"orange", {255, 128, 0}, {60.0 * 128.0 / 255.0, 1.0, 1.0}},
      {"dark olive", {50, 100, 25}, {100.0, 0.75, 100.0 / 255.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HSV_Color hsv(c.rgb);
    EXPECT_NEAR(hsv.hue, c.hsv.hue, 1e-9);
    EXPECT_NEAR(hsv.saturation, c.hsv.saturation, 1e-12);
    EXPECT_NEAR(hsv.value, c.hsv.value, 1e-12);
    EXPECT_LT(hsv.hue, 360.0);
    EXPECT_EQ(RGB_Color(hsv), c.rgb);
  }
}

TEST(Color, HsvRoundTripsAcrossTheRgbCube) {
  // Every red-green pair, each with blues that include the extremes, both other channels and a
  // value that walks through 0..255, so every channel value meets every hue sector.
  for (int32_t r = 0; r < 256; ++r) {
    for (int32_t g = 0; g < 256; ++g) {
      const int32_t blues[] = {0, 255, r, g, (r * 7 + g * 13) % 256};
      for (int32_t b : blues) {
        const RGB_Color rgb(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                            static_cast<uint8_t>(b));
        const RGB_Color back(HSV_Color{rgb});
        if (back != rgb) {
          ADD_FAILURE() << "rgb " << r << ", " << g << ", " << b << " came back as "
                        << int(back.red) << ", " << int(back.green) << ", " << int(back.blue);
          return;
        }
      }
    }
  }
}

TEST(Color, HsvToRgbWrapsHueAndSaturatesTheRest) {
  struct Case {
    const char* name;
    HSV_Color hsv;
    RGB_Color rgb;
  };
  const Case cases[] = {
      {"hue 360 is hue 0", {360.0, 1.0, 1.0}, {255, 0, 0}},
      {"negative hue wraps", {-120.0, 1.0, 1.0}, {0, 0, 255}},
      {"hue above a turn wraps", {780.0, 1.0, 1.0}, {255, 255, 0}},
      {"value a hair above 1 saturates", {0.0, 0.0, 1.0 + 1e-12}, {255, 255, 255}},
      {"negative value saturates to black", {200.0, 0.5, -0.25}, {0, 0, 0}},
      {"saturation above 1 saturates", {240.0, 3.0, 0.5}, {0, 0, 128}},
      {"half a step rounds away from zero", {0.0, 0.0, 0.5}, {128, 128, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RGB_Color(c.hsv), c.rgb);
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_THROW(RGB_Color(HSV_Color(nan, 1.0, 1.0)), core::Exception);
  EXPECT_THROW(RGB_Color(HSV_Color(inf, 1.0, 1.0)), core::Exception);
  EXPECT_THROW(RGB_Color(HSV_Color(0.0, 1.0, nan)), core::Exception);
}

TEST(Color, ChangingOnlyTheValueKeepsHueAndSaturation) {
  // The distinct-colour search of the chart moves V and converts back.
  HSV_Color hsv{RGB_Color(200, 40, 120)};
  const double hue = hsv.hue;
  const double saturation = hsv.saturation;
  hsv.value -= 0.207;
  const HSV_Color darker{RGB_Color(hsv)};
  EXPECT_NEAR(darker.hue, hue, 1.0);
  EXPECT_NEAR(darker.saturation, saturation, 0.02);
  EXPECT_NEAR(darker.value, hsv.value, 0.5 / 255.0);
}

}  // namespace
