/*
 * Checks how a ViewContext turns style colours and fonts into the values drawing uses. Colours
 * come back as opaque ARGB, while a logical font is requested from the render target, whose calls
 * the recording context logs.
 */
#include <gtest/gtest.h>

#include <string>

#include "RenderModelTestSupport.h"
#include "platform/host/TestProcess.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

TEST(ViewContextStyleTest, StyleColoursComeBackOpaqueInArgbOrder) {
  host::TestProcess process;
  ViewContext context;
  // The low byte moves up to the red position and alpha is set to FF, so 0x402010 gives red 10,
  // green 20, blue 40.
  EXPECT_EQ(context.styleColorArgb(core::Color(0x0000FFu)), 0xFFFF0000u)
      << "red in the platform's low byte";
  EXPECT_EQ(context.styleColorArgb(core::Color(0x402010u)), 0xFF102040u);
}

TEST(ViewContextStyleTest, LogicalFontsTakeTheFontScaleAsAPercentAndReplaceTheAutomaticFont) {
  ViewContext context;
  context.setStyleSource(nullptr, 120);
  test::RecordingContext paint;
  // A scale of 1.25 must reach the log as zoom=125.
  paint.context.fontScale = 1.25;
  core::KyLogFont automatic, style;
  context.makeElementLogicalFont(paint.context, core::Font(core::FontKind::Automatic, -31),
                                 automatic);
  context.makeElementLogicalFont(paint.context, core::Font(core::FontKind::Style, -31), style);
  EXPECT_EQ(automatic, style) << "the automatic font stands for the module's default text font";
  const std::vector<std::string> log = paint.takeLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], log[1]);
  EXPECT_EQ(
      log[0].rfind(
          "createLogicalFont corefont(kind=2 scale=100 entry=-31) dpi=120 nostyle zoom=125 angle=0 flag=1",
          0),
      0u)
      << log[0];

  core::KyLogFont untouched;
  // The preset height would be lost if the call wrote to its output without a target.
  untouched.lfHeight = -77;
  context.makeElementLogicalFont(RenderTransform(), core::Font(core::FontKind::Style, -31),
                                 untouched);
  EXPECT_EQ(untouched.lfHeight, -77) << "no target, no font";
}

}  // namespace
}  // namespace chart
