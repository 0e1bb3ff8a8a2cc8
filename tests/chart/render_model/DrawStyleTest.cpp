/*
 * Checks what a DrawStyle draws and when two pens count as equal. Each row of a table sets a pen
 * and a brush, draws one path on a recording target and compares the names of the logged calls, so
 * both the choice and the order of fill and stroke are tested. The module's default style must
 * equal a new DrawStyle and show nothing.
 */
#include "paint/DrawStyle.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "module/ModuleStatics.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart {
namespace {

/// The names of the drawing calls in a recording target's log.
std::vector<std::string> callNames(grphcs::IGraphics* target) {
  std::vector<std::string> names;
  // A log line is cut at its first space; where there is none, find returns npos and substr keeps
  // the whole line.
  for (const std::string& line : grphcs::RecordingGraphics::from(target)->log())
    names.push_back(line.substr(0, line.find(' ')));
  return names;
}

TEST(DrawStyleTest, DrawsOnlyWhatIsVisibleAndFillsBeforeItStrokes) {
  struct Case {
    const char* name;
    float penWidth;
    uint32_t penColor;
    uint32_t brushColor;
    std::vector<std::string> calls;
  };
  // The top byte of a colour is its alpha: a brush of 0x00FF0000 draws nothing, one of 0x80FF0000
  // fills. A pen must also be wider than 0.1, so 0.11f gives drawPath.
  const Case cases[] = {
      {"the default style", 0.0f, 0x00FFFFFFu, 0x00FFFFFFu, {}},
      {"a pen of width 0.1", 0.1f, 0xFF000000u, 0x00FFFFFFu, {}},
      {"a pen of width 0.11", 0.11f, 0xFF000000u, 0x00FFFFFFu, {"drawPath"}},
      {"a transparent pen", 2.0f, 0x00FF0000u, 0x00FFFFFFu, {}},
      {"a half-transparent brush", 0.0f, 0xFF000000u, 0x80FF0000u, {"fillPath"}},
      {"a transparent red brush", 0.0f, 0xFF000000u, 0x00FF0000u, {}},
      {"both", 1.0f, 0xFF000000u, 0xFFFF0000u, {"fillPath", "drawPath"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(50, 50));
    com::ComPtr<grphcs::GraphicsPath> path;
    ASSERT_EQ(target->createPath(path.put()), S_OK);
    path->addLineF(0.0f, 0.0f, 10.0f, 10.0f);
    DrawStyle style;
    style.pen().width = c.penWidth;
    style.pen().color = c.penColor;
    style.brush().color = c.brushColor;
    grphcs::RecordingGraphics::from(target.get())->clearLog();
    style.draw(target.get(), path.get());
    // The two calls with a null argument share the log with the real draw, so a stray call from
    // either would break the comparison below.
    style.draw(nullptr, path.get());
    style.draw(target.get(), nullptr);
    EXPECT_EQ(callNames(target.get()), c.calls);
  }
}

TEST(DrawStyleTest, TheModuleDefaultIsTheEmptyStyle) {
  const DrawStyle& style = defaultDrawStyle();
  EXPECT_EQ(style, DrawStyle());
  EXPECT_EQ(style.pen().color, 0x00FFFFFFu);
  EXPECT_EQ(style.pen().width, 0.0f);
  EXPECT_EQ(style.brush().color, 0x00FFFFFFu);
  EXPECT_FALSE(style.strokes());
  EXPECT_FALSE(style.fills());
}

TEST(DrawStyleTest, PensAreEqualFieldByField) {
  grphcs::PenSpec dashed;
  dashed.dashPattern = {2.0f, 1.0f};
  grphcs::PenSpec otherEntry = dashed;
  otherEntry.dashPattern[1] = 1.5f;
  grphcs::PenSpec longer = dashed;
  longer.dashPattern.push_back(1.0f);
  grphcs::PenSpec notANumber;
  // NaN differs from itself, so equality has to compare the floats as numbers; a comparison of
  // bytes would find this pen equal to itself.
  notANumber.width = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(grphcs::PenSpec(), grphcs::PenSpec());
  EXPECT_EQ(dashed, grphcs::PenSpec(dashed));
  EXPECT_FALSE(dashed == otherEntry);
  EXPECT_FALSE(dashed == longer);
  EXPECT_FALSE(notANumber == notANumber);
}

}  // namespace
}  // namespace chart
