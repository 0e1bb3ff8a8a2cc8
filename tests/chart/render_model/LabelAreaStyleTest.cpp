/*
 * Checks the colours, font and border that a label area style gives. The style reads its label
 * area on each call, takes the owner's values where the area's are automatic, and gives zero
 * colours when it has no area. Settings hold red in the lowest byte, while results hold blue there
 * and alpha at the top.
 */
#include "render_model/LabelAreaStyle.h"

#include <gtest/gtest.h>

#include "ScaleTestSupport.h"
#include "render_model/ValueScale.h"
#include "script/ChartLabelAreaObject.h"

namespace chart {
namespace {

TEST(LabelAreaStyleTest, ATransparentAreaClearsOnlyTheBackgroundsAlpha) {
  ViewContext presenter;
  com::ComPtr<IChartLabelArea> area = createLabelAreaObject();
  area->setBackColor(core::Color(0x00336699u));
  area->setBorderColor(core::Color(0x00112233u));
  area->setTextColor(core::Color(0x00445566u));
  area->setTransparent(true);
  LabelAreaStyle style(&presenter);
  style.setLabelArea(area.get());
  EXPECT_EQ(style.backgroundColor(), 0x00996633u);
  EXPECT_EQ(style.borderColor(), 0xFF332211u);
  EXPECT_EQ(style.textColor(), 0xFF665544u);
  // Changed on the area after setLabelArea and still seen, so the style must not keep a copy of
  // the flag.
  area->setTransparent(false);
  EXPECT_EQ(style.backgroundColor(), 0xFF996633u);
}

TEST(LabelAreaStyleTest, AutomaticSettingsTakeTheOwnersDefaults) {
  test::FakeScaleOwner owner;
  ValueScale scale(&owner, 1, 0);
  // This is blue, since red is the lowest byte of a setting; the style gives it as 0xFF0000FF.
  owner.scale(ScaleSettingsRole::Values).setLabelColor(core::Color(0x00FF0000u));
  LabelAreaStyle style(owner.presenter());
  style.setLabelArea(scale.labelArea());
  EXPECT_EQ(style.backgroundColor(), 0xFF0000FFu) << "the scale's label colour";
  EXPECT_EQ(style.textColor(), 0xFFFFFFFFu) << "white on blue";
  EXPECT_EQ(style.font(), owner.font()) << "the plot area's font while the scale's is automatic";
}

TEST(LabelAreaStyleTest, WithoutALabelAreaNothingIsDrawn) {
  ViewContext presenter;
  LabelAreaStyle style(&presenter);
  EXPECT_EQ(style.backgroundColor(), 0u);
  EXPECT_EQ(style.textColor(), 0u);
  EXPECT_EQ(style.border(), BorderSpec());
  EXPECT_TRUE(style.font().isAutomatic());
}

}  // namespace
}  // namespace chart
