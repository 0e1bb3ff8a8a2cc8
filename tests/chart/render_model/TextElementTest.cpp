/*
 * Paints a text element through a recording context and checks the outcome: its rectangle, whether
 * it counts as elided, its tooltip, its hit area and the calls it logged. The fixture supplies a
 * visible element with an opaque fill; a test then gives it text and geometry, paints it and
 * queries it. Four geometry values stand for a box and two for a point, and the angle is in
 * radians.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RenderModelTestSupport.h"
#include "render_model/TextElement.h"

namespace chart {
namespace {

constexpr float kPi = 3.14159265f;

/// A text element in a font of the fixed metrics: 8-pixel characters advance 5 pixels, lines stand
/// 10 pixels apart.
class TextElementTest : public ::testing::Test {
 protected:
  TextElementTest() {
    m_font.lfHeight = -8;
    m_text.setFont(m_font);
    m_text.setDrawStyle(fillStyle(0xFF000000u));
    m_text.setVisible(true);
  }
  /// Lines of one character each, one per line break.
  static tql::WString lines(int32_t count) {
    // The break goes before a character, except at the first, so lines(3) is x, break, x, break,
    // x. No empty last line adds to the height.
    std::u16string text;
    for (int32_t i = 0; i < count; ++i) text += i ? u"\nx" : u"x";
    return tql::WString(std::u16string_view(text));
  }
  // Taking the log empties it, so a later call sees just what was drawn in between. Names match by
  // prefix: asking for drawText finds drawTextAt too.
  std::vector<std::string> callsNamed(const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& line : m_paint.takeLog())
      if (line.rfind(name, 0) == 0) found.push_back(line);
    return found;
  }

  core::KyLogFont m_font;
  TextElement m_text;
  test::RecordingContext m_paint;
};

TEST_F(TextElementTest, ABoxIsOverflowedByMoreThanAQuarterOfItsHeight) {
  struct Case {
    const char* name;
    int32_t lines;
    bool elided;
  };
  // The box is 100 pixels high, so the text may reach 125. Twelve lines take 120 and are left
  // whole; thirteen take 130 and are elided.
  const Case cases[] = {
      {"fits", 10, false}, {"20 % too high", 12, false}, {"30 % too high", 13, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_text.setText(lines(c.lines));
    m_text.setGeometry(TextGeometry{{20.4, 10.0, 120.0, 110.0}, 0.0f});
    m_text.paint(m_paint.context);
    // The rectangle is the box in whole pixels, 20.4 becoming 20, even where the text is higher
    // than the box.
    EXPECT_EQ(m_text.textRect(), core::Rect(20, 10, 120, 110));
    EXPECT_EQ(m_text.isElided(), c.elided);
    const PointF onText(30.0f, 20.0f);
    ASSERT_TRUE(m_text.hitTest(onText));
    EXPECT_EQ(m_text.toolTipAt(onText).has_value(), c.elided);
    if (c.elided) {
      EXPECT_EQ(*m_text.toolTipAt(onText), lines(c.lines));
    }
    EXPECT_FALSE(m_text.toolTipAt(PointF(130.0f, 20.0f)).has_value()) << "off the text";
  }
}

TEST_F(TextElementTest, TextAtAPointIsNeverOverflowed) {
  m_text.setText(lines(30));
  m_text.setGeometry(TextGeometry{{50.0, 60.0}, 0.0f});
  m_text.paint(m_paint.context);
  EXPECT_FALSE(m_text.isElided());
  EXPECT_EQ(m_text.textRect().left, 50);
  EXPECT_EQ(m_text.textRect().top, 60);
  // 30 lines of 10 pixels. A point gives no height to exceed, so the rectangle grows with the
  // text.
  EXPECT_EQ(m_text.textRect().height(), 300);
  EXPECT_FALSE(m_text.toolTipAt(PointF(52.0f, 62.0f)).has_value());
  EXPECT_EQ(callsNamed("drawTextAt").size(), 1u);
}

TEST_F(TextElementTest, TurnedTextSetsTheEscapementAndTheRenderingModeWhileItDraws) {
  struct Case {
    const char* name;
    float angle;
    int32_t escapement;
    bool modeSwitched;
  };
  // Escapement counts tenths of a degree, so kPi / 6 gives 300. Slanted text switches the
  // rendering mode; a quarter turn and unturned text keep the mode they find.
  const Case cases[] = {{"30 degrees", kPi / 6, 300, true},
                        {"a quarter turn", kPi / 2, 900, false},
                        {"45 degrees", kPi / 4, 450, true},
                        {"unturned", 0.0f, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_text.setText(tql::WString(u"Title"));
    m_text.setGeometry(TextGeometry{{0.0, 0.0, 100.0, 20.0}, c.angle});
    m_paint.takeLog();
    m_text.paint(m_paint.context);
    EXPECT_EQ(m_text.font().lfEscapement, c.escapement);
    EXPECT_EQ(m_text.font().lfOrientation, c.escapement);
    const std::vector<std::string> log = m_paint.takeLog();
    int32_t switches = 0;
    // The prefix test adds 1 for a matching line. The two switches are one to set the mode and one
    // to put the old mode back for whatever is drawn next.
    for (const std::string& line : log) switches += line.rfind("setTextRenderingMode", 0) == 0;
    EXPECT_EQ(switches, c.modeSwitched ? 2 : 0);
    if (c.modeSwitched) {
      EXPECT_EQ(log.front(), "getTextRenderingMode -> 0");
      EXPECT_EQ(log[1], "setTextRenderingMode 4");
      EXPECT_EQ(log.back(), "setTextRenderingMode 0");
    }
    EXPECT_EQ(m_paint.target->getTextRenderingMode(), 0);
  }
}

TEST_F(TextElementTest, TurnedTextIsHitWhereItIsDrawn) {
  m_text.setText(tql::WString(u"Axis"));
  m_text.setGeometry(TextGeometry{{0.0, 40.0, 100.0, 60.0}, kPi / 2});
  m_text.paint(m_paint.context);
  // Turned about the box's centre (50, 50): the text stands from y 0 to 100 between x 40 and 60.
  const grphcs::RectF& b = m_text.bounds();
  EXPECT_NEAR(b.x, 40.0f, 1e-3f);
  EXPECT_NEAR(b.y, 0.0f, 1e-3f);
  EXPECT_NEAR(b.width, 20.0f, 1e-3f);
  EXPECT_NEAR(b.height, 100.0f, 1e-3f);
  // These points tell the turned box from the unturned one: (50, 10) lies outside the original box
  // and (10, 50) inside it.
  EXPECT_TRUE(m_text.hitTest(PointF(50.0f, 10.0f)));
  EXPECT_FALSE(m_text.hitTest(PointF(10.0f, 50.0f)));
}

TEST_F(TextElementTest, EmptyOrTransparentTextDrawsNothingAndHasNoArea) {
  m_text.setGeometry(TextGeometry{{0.0, 0.0, 100.0, 20.0}, 0.0f});
  m_text.setText(tql::WString(u"x"));
  m_text.paint(m_paint.context);
  // The element must have an area first, or the empty rectangle after the transparent paint would
  // not show that the old one was dropped.
  ASSERT_FALSE(m_text.textRect().isEmpty());
  m_text.setDrawStyle(fillStyle(0x00000000u));
  m_paint.takeLog();
  m_text.paint(m_paint.context);
  EXPECT_TRUE(m_paint.takeLog().empty());
  EXPECT_TRUE(m_text.textRect().isEmpty());
  EXPECT_FALSE(m_text.hitTest(PointF(5.0f, 5.0f)));
  m_text.setDrawStyle(fillStyle(0xFF000000u));
  m_text.setGeometry(TextGeometry{{1.0, 2.0, 3.0}, 0.0f});
  m_text.paint(m_paint.context);
  EXPECT_TRUE(callsNamed("drawText").empty()) << "three values are neither a point nor a box";
}

}  // namespace
}  // namespace chart
