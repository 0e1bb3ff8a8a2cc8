/*
 * Checks how a title view turns its area's text, colour, font and border into elements to draw.
 * Setting the bounds and then collecting builds the background, frame and title, which the tests
 * read back through the view's accessors. The preferred size is asked for separately, without
 * bounds, and is compared with a measurement made on the recording target.
 */
#include "render_model/TitleContentView.h"

#include <gtest/gtest.h>

#include <vector>

#include "RenderModelTestSupport.h"
#include "render_model/ViewContext.h"

namespace chart {
namespace {

class TitleContentViewTest : public ::testing::Test {
 protected:
  // The view receives pointers to the area and the context, so both are declared before it:
  // members are built in that order and destroyed in reverse.
  TitleContentViewTest() : m_view(&m_area, &m_context) {
    m_area.areaText = tql::WString(u"Sales");
    m_area.textColour = 0xFF336699u;
  }

  test::FakeArea m_area;
  ViewContext m_context;
  TitleContentView m_view;
  test::RecordingContext m_paint;
};

TEST_F(TitleContentViewTest, HandsOutBackgroundFrameAndTitleAtItsZ) {
  m_view.setZValue(18000);
  m_view.setBounds(core::Rect(10, 10, 210, 40));
  std::vector<ShapeElement*> elements;
  m_view.collectElements(m_paint.context, elements);
  ASSERT_EQ(elements,
            (std::vector<ShapeElement*>{&m_view.background(), &m_view.frame(), &m_view.title()}));
  // With one z for the three, z cannot put the title over its background, which is why the
  // sequence in the vector is checked as well.
  for (ShapeElement* element : elements) EXPECT_EQ(element->zValue(), 18000.0f);
  EXPECT_EQ(m_view.title().text(), tql::WString(u"Sales"));
  EXPECT_EQ(m_view.title().textOptions(), (grphcs::TextOptions{1, 1, true, true, false, 1, 4}));
  EXPECT_EQ(m_view.title().drawStyle().brush().color, 0xFF336699u);
  EXPECT_EQ(m_view.title().geometry(), (TextGeometry{{10, 10, 210, 40}, 0.0f}));
  EXPECT_NE(m_view.title().font().lfHeight, 0) << "the font resolved for the context";
}

TEST_F(TitleContentViewTest, AViewWithoutHeightContributesNothing) {
  // Top and bottom are both 10, so the height is 0 although the width is 200.
  m_view.setBounds(core::Rect(10, 10, 210, 10));
  std::vector<ShapeElement*> elements;
  m_view.collectElements(m_paint.context, elements);
  EXPECT_TRUE(elements.empty());
  EXPECT_FALSE(m_view.isBuilt());
}

TEST_F(TitleContentViewTest, BlackAndWhiteOutputDrawsTheTitleBlack) {
  m_paint.context.monochrome = true;
  m_view.setBounds(core::Rect(0, 0, 100, 20));
  std::vector<ShapeElement*> elements;
  m_view.collectElements(m_paint.context, elements);
  EXPECT_EQ(m_view.title().drawStyle().brush().color, 0xFF000000u);
}

TEST_F(TitleContentViewTest, ThePreferredSizeIsTheTextsWithTheBorderAtMostTheRoomGiven) {
  m_area.borderSpec = BorderSpec{1, 2};
  core::KyLogFont font;
  m_context.makeElementLogicalFont(m_paint.context, m_area.areaFont, font);
  struct Case {
    const char* name;
    core::Size available;
    core::Size preferred;
  };
  // The recording target's fixed metrics: "Sales" in the default font is 5 advances wide, one line
  // high.
  core::Rect one;
  // The room is the 300 by 40 offered less 4 pixels each way for the border, and the expected size
  // adds those 4 back. Font and options have to match the view's, or another text would be
  // measured.
  ASSERT_EQ(
      m_paint.target->measureTextBlock(u"Sales", -1, core::Rect(0, 0, 296, 36), font,
                                       grphcs::TextOptions{1, 1, true, true, false, 1, 4}, &one),
      S_OK);
  // In the narrow case the result is capped at the 10 pixels offered, and the height comes out as
  // the full 40.
  const Case cases[] = {
      {"room enough", core::Size(300, 40), core::Size(one.width() + 4, one.height() + 4)},
      {"too narrow", core::Size(10, 40), core::Size(10, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m_view.preferredSize(m_paint.context, c.available), c.preferred);
  }
}

}  // namespace
}  // namespace chart
