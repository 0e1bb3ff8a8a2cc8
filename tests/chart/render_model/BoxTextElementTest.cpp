/*
 * Writes text along an arc through a recording context and reads the result back from the log of
 * drawn characters. The tests paint one label and look at the characters, their positions, the
 * glyph list, the elided flag and the tool tip. They cover text that fits, text cut to an
 * ellipsis, an arc too short for either, and arcs without length or radius.
 */
#include "render_model/BoxTextElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderModelTestSupport.h"
#include "platform/tql/Utf.h"

namespace chart {
namespace {

constexpr float kHalfPi = 1.5707964f;

/// Labels along the top of a circle of radius 100 about (200, 150), in a font whose characters
/// advance 5 pixels: an arc of span a holds about 100 a / 5 characters.
class BoxTextElementTest : public ::testing::Test {
 protected:
  BoxTextElementTest() {
    core::KyLogFont font;
    font.lfHeight = -8;
    m_label.setFont(font);
    m_label.setDrawStyle(fillStyle(0xFF000000u));
  }
  /// Clockwise over the top, from the left of straight up to its right.
  static BoxGeometry overTheTop(float span) {
    // Angle pi/2 points straight up and larger angles lie to its left. A span of 1 runs from about
    // 2.07 down to 1.07, which is clockwise on the screen.
    return BoxGeometry{
        200.0f, 150.0f, 100.0f, 100.0f, 20.0f, kHalfPi + span / 2, kHalfPi - span / 2};
  }
  /// The characters drawn, in order, and their x positions.
  std::string drawnText(std::vector<int32_t>* xs = nullptr) {
    // Collects the quoted character of each drawTextAt line and, if asked, the number after the
    // closing quote. Other drawing calls are skipped. Taking the log empties it, so each call sees
    // what was painted since the last one.
    std::string text;
    for (const std::string& line : m_paint.takeLog()) {
      if (line.rfind("drawTextAt ", 0) != 0) continue;
      const std::size_t open = line.find('"');
      text += line.substr(open + 1, line.find('"', open + 1) - open - 1);
      if (xs) xs->push_back(std::stoi(line.substr(line.find(' ', line.find('"', open + 1)) + 1)));
    }
    return text;
  }
  bool fitsText(const BoxGeometry& g, const std::u16string& text) {
    // Asks a copy, which has the same font, so that the label under test keeps its state.
    BoxTextElement probe(m_label);
    return probe.fits(m_paint.context, g, tql::WString(std::u16string_view(text)));
  }

  BoxTextElement m_label;
  test::RecordingContext m_paint;
};

TEST_F(BoxTextElementTest, ATextThatFitsIsWrittenWholeClockwiseWhenTheEndLiesBelowTheStart) {
  m_label.setText(tql::WString(u"Share"));
  m_label.setGeometry(overTheTop(1.0f));
  m_label.paint(m_paint.context);
  std::vector<int32_t> xs;
  EXPECT_EQ(drawnText(&xs), "Share");
  EXPECT_FALSE(m_label.isElided());
  ASSERT_EQ(xs.size(), 5u);
  for (std::size_t i = 1; i < xs.size(); ++i)
    EXPECT_GT(xs[i], xs[i - 1]) << "left to right over the top";
  // The outer radius 120 reaches up to 150 - 120 = 30 and sideways by 120 sin 0.5 = 57.5, from 142
  // to 258. The inner ends lie 100 cos 0.5 = 87.8 above the centre, at about 62.
  EXPECT_EQ(m_label.bounds(), (grphcs::RectF{142.0f, 30.0f, 116.0f, 32.0f}))
      << "the band of radii 100 to 120";
}

TEST_F(BoxTextElementTest, ATooLongTextKeepsTheLongestPrefixThatFitsWithAnEllipsis) {
  const std::u16string text = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // About 60 pixels of arc, room for some 12 characters of the 26, with the ellipsis counted among
  // them.
  const BoxGeometry arc = overTheTop(0.6f);
  m_label.setText(tql::WString(std::u16string_view(text)));
  m_label.setGeometry(arc);
  m_label.paint(m_paint.context);
  const std::string drawn = drawnText();
  ASSERT_GE(drawn.size(), 4u);
  ASSERT_EQ(drawn.substr(drawn.size() - 3), "...");
  const std::size_t prefix = drawn.size() - 3;
  EXPECT_EQ(tql::fromUtf8(drawn.substr(0, prefix)), text.substr(0, prefix));
  EXPECT_TRUE(fitsText(arc, text.substr(0, prefix) + u"..."));
  EXPECT_FALSE(fitsText(arc, text.substr(0, prefix + 1) + u"..."))
      << "one more character does not fit";
  EXPECT_TRUE(m_label.isElided());
  EXPECT_EQ(m_label.glyphs().size(), drawn.size());

  // The first point is 110 from the centre, inside the band from 100 to 120; the second is the
  // centre itself. On the band, the tool tip offers the uncut text.
  const PointF onBand(200.0f, 40.0f), inside(200.0f, 150.0f);
  ASSERT_TRUE(m_label.hitTestShape(onBand));
  EXPECT_FALSE(m_label.hitTestShape(inside));
  ASSERT_TRUE(m_label.toolTipAt(onBand).has_value());
  EXPECT_EQ(*m_label.toolTipAt(onBand), tql::WString(std::u16string_view(text)));

  m_label.setText(tql::WString(u"AB"));
  m_label.setGeometry(overTheTop(1.0f));
  m_label.paint(m_paint.context);
  EXPECT_EQ(drawnText(), "AB");
  EXPECT_TRUE(m_label.isElided()) << "an element once cut keeps offering its text";
}

TEST_F(BoxTextElementTest, AnArcTooShortForTheEllipsisDrawsNothing) {
  m_label.setText(tql::WString(u"Q"));
  // The arc is 100 x 0.02 = 2 pixels long, less than a single character. The label counts as
  // elided even though not a glyph is placed.
  m_label.setGeometry(overTheTop(0.02f));
  m_label.paint(m_paint.context);
  EXPECT_EQ(drawnText(), "");
  EXPECT_TRUE(m_label.glyphs().empty());
  EXPECT_TRUE(m_label.isElided());
}

// Chiefly a check that the layout comes to an end. For the flat ellipse the drawing is left open,
// and only the glyph count is bounded by the four characters of "Text".
TEST_F(BoxTextElementTest, DegenerateArcsEndTheirLayout) {
  struct Case {
    const char* name;
    BoxGeometry geometry;
    bool drawsNothing;
  };
  const Case cases[] = {{"no span", BoxGeometry{0, 0, 100, 100, 10, 1, 1}, true},
                        {"no radius", BoxGeometry{0, 0, 0, 0, 10, 0, 3}, true},
                        {"a flat ellipse", BoxGeometry{0, 0, 100, 0, 10, 0, 3}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxTextElement label(m_label);
    label.setText(tql::WString(u"Text"));
    label.setGeometry(c.geometry);
    label.paint(m_paint.context);
    if (c.drawsNothing) {
      EXPECT_EQ(drawnText(), "");
    }
    EXPECT_LE(label.glyphs().size(), 4u);
  }
}

}  // namespace
}  // namespace chart
