// The slice label frame: the angle conversions, the rim length that decides the double border,
// and the strokes of every border kind.
#include "render_model/BoxShapeEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RenderModelTestSupport.h"
#include "paint/DrawStyle.h"

namespace chart {
namespace {

constexpr double kPi = 3.141592653589793;
/// The perimeter of the ellipse of semi-axes 100 and 50.
constexpr double kPerimeter100x50 = 484.42241102738380;

TEST(BoxShapeExAnglesTest, ParametricAndPushedAngles) {
  float first = 0.0f, second = 0.0f;
  toEllipseParametricAngles(first, second, 1.0f, 2.0f, 1.0);
  EXPECT_EQ(first, 2.0f) << "a circle leaves the angles, second's first";
  EXPECT_EQ(second, 1.0f);
  toEllipseParametricAngles(first, second, 0.0f, static_cast<float>(kPi / 4), 0.5);
  EXPECT_NEAR(first, std::atan2(0.5 * std::sin(kPi / 4), std::cos(kPi / 4)), 1e-6);
  EXPECT_NEAR(first, 0.4636, 1e-4);
  // In the turn of the polar angle.
  toEllipseParametricAngles(first, second, 0.0f, static_cast<float>(2 * kPi + kPi / 4), 0.5);
  EXPECT_NEAR(first, 2 * kPi + 0.4636, 1e-4);

  for (float angle : {0.0f, 0.7f, 2.0f, 4.0f, 7.0f}) {
    SCOPED_TRACE(angle);
    EXPECT_NEAR(offsetEllipseAngle(0, 0, 50, 50, 12, angle), angle, 1e-5)
        << "a circle pushes along its radius";
  }
  // On the ellipse 100 x 50 the point at pi/4 is (70.7, 35.4); 20 along its normal (63.4 degrees)
  // it is (79.6, 53.2), at 0.589.
  EXPECT_NEAR(offsetEllipseAngle(0, 0, 100, 50, 20, static_cast<float>(kPi / 4)), 0.5892, 1e-3);
}

TEST(BoxShapeExAnglesTest, RimLengthOfWideAndTallEllipses) {
  struct Case {
    const char* name;
    double rx, ry, from, to, length;
  };
  const Case cases[] = {
      {"half circle", 50, 50, 0, kPi, 50 * kPi},
      {"wide, whole turn", 100, 50, 0, 2 * kPi, kPerimeter100x50},
      {"wide, first quarter", 100, 50, 0, kPi / 2, kPerimeter100x50 / 4},
      {"wide, backwards", 100, 50, kPi / 2, 0, kPerimeter100x50 / 4},
      // Taller than wide by more than the square root of 2: the parameter 1 - (ry/rx)^2 would lie
      // below -1, outside the integral's domain.
      {"tall, whole turn", 50, 100, 0, 2 * kPi, kPerimeter100x50},
      {"tall, first quarter", 50, 100, 0, kPi / 2, kPerimeter100x50 / 4},
      {"very tall", 1, 1000, 0, kPi / 2, 1000.0},
      {"no radius", 0, 50, 0, kPi, 0},
      {"angle not a number", 100, 50, 0, std::nan(""), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double length = -1.0;
    EXPECT_NO_THROW(length = ellipseArcLength(c.rx, c.ry, c.from, c.to));
    EXPECT_NEAR(length, c.length, std::max(1e-6, c.length * 2e-4));
  }
  // From 0 to 0.5 on the wide ellipse: the point moves mostly along the short axis, so the arc is
  // close to 50 x 0.5 and shorter than on the circle of radius 100.
  const double near = ellipseArcLength(100, 50, 0, 0.5);
  EXPECT_GT(near, 25.0);
  EXPECT_LT(near, 50.0);
}

class BoxShapeExTest : public ::testing::Test {
 protected:
  int32_t strokes(int32_t kind, int32_t width, float thickness, float rx = 100, float ry = 100,
                  float from = 0.0f, float to = 1.0f) {
    BoxShapeEx frame;
    frame.setBorder(kind, width);
    frame.setDrawStyle(DrawStyle(grphcs::PenSpec(0xFF202020u, 1), 0xFF80C0FFu));
    frame.setGeometry(BoxGeometry{200.0f, 150.0f, rx, ry, thickness, from, to});
    frame.paint(m_paint.context);
    const std::vector<std::string> log = m_paint.takeLog();
    return static_cast<int32_t>(std::count_if(log.begin(), log.end(), [](const std::string& line) {
      return line.rfind("drawPath ", 0) == 0;
    }));
  }
  test::RecordingContext m_paint;
};

TEST_F(BoxShapeExTest, EachKindDrawsItsStrokes) {
  struct Case {
    const char* name;
    int32_t kind, width;
    float thickness;
    int32_t strokes;
  };
  const Case cases[] = {
      {"single", 1, 1, 10, 1},
      {"raised: rim, start edge, end edge", 2, 1, 10, 3},
      {"sunken", 3, 1, 10, 3},
      {"underline", 4, 1, 10, 1},
      {"double underline, room for two", 5, 3, 6, 2},
      {"double underline, room for three", 5, 3, 9, 3},
      {"overline", 7, 1, 10, 1},
      {"double, too thin for a second band", 200, 2, 7, 1},
      {"double, two bands", 200, 2, 10, 2},
      {"double, three bands", 200, 2, 12, 3},
      {"kind 6", 6, 1, 10, 0},
      {"kind 0", 0, 1, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(strokes(c.kind, c.width, c.thickness), c.strokes);
  }
}

TEST_F(BoxShapeExTest, DoubleBorderNeedsARimLongEnough) {
  // A rim of 100 x 0.05 = 5 pixels holds no second band of width 2 (4 x 2 = 8).
  EXPECT_EQ(strokes(200, 2, 12, 100, 100, 0.0f, 0.05f), 1);
  // A tall ellipse is measured too, instead of failing in the integral.
  EXPECT_EQ(strokes(200, 2, 12, 30, 120, 0.0f, 1.5f), 3);
}

TEST_F(BoxShapeExTest, DegenerateGeometryAndMissingTargetDrawNothing) {
  BoxShapeEx frame;
  frame.setBorder(BoxShapeEx::kSingle, 1);
  BoxFrameGeometry out;
  out.cx = 7;
  EXPECT_FALSE(frame.frameGeometry(out));
  EXPECT_EQ(out.cx, 7) << "left untouched";
  frame.paint(m_paint.context);
  EXPECT_TRUE(m_paint.takeLog().empty());

  frame.setGeometry(BoxGeometry{200.4f, 150.6f, 100, 50, 10, 0, 1});
  ASSERT_TRUE(frame.frameGeometry(out));
  EXPECT_EQ(out.cx, 200);
  EXPECT_EQ(out.cy, 151);
  RenderTransform collectOnly;
  frame.paint(collectOnly);
  EXPECT_TRUE(m_paint.takeLog().empty());
}

}  // namespace
}  // namespace chart
