#include "SvgWriter.h"

#include "PathData.h"
#include "platform/grphcs/DrawOperations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace grphcs;

// A large document keeps the texts of the coordinates it wrote. Every number must still read as
// the plain shortest form writes it, through kept texts, new ones, and slots that another value
// takes over: more distinct values than slots, each written several times, in two orders.
TEST(SvgWriterTest, PathNumbersOfALargeDocumentReadAsTheirShortestForm) {
  std::vector<float> values;
  for (int i = 0; i < 24000; ++i) values.push_back(static_cast<float>(i % 1700 - 100) + 0.20917f * static_cast<float>(i % 7));
  for (int i = 24000; i > 0; i -= 3) values.push_back(values[static_cast<std::size_t>(i - 1)]);
  // Whole pixels are written without the kept texts up to four digits: both sides of that edge.
  for (float special : {0.0f, -0.0f, 1e-7f, -2.5f, 9999.0f, -9999.0f, 10000.0f, -10000.0f, 9999.5f, 99999.0f,
                        100000.0f, 123456.78f, 1e30f, -3.4e38f})
    for (int repeat = 0; repeat < 3; ++repeat) values.push_back(special);
  if (values.size() % 2) values.push_back(1.5f);

  PathData path;
  std::string expected = "<path d=\"";
  for (std::size_t i = 0; i < values.size(); i += 2) {
    const PointF p(values[i], values[i + 1]);
    if (i == 0) {
      path.joinTo(p);
      expected += 'M';
    } else {
      path.lineTo(p);
      expected += " L";
    }
    format::appendFloat(expected, p.x);
    expected += ' ';
    format::appendFloat(expected, p.y);
  }
  expected += "\" fill=\"#000000\"/>\n";

  SvgWriter svg;
  svg.begin(core::Rect(0, 0, 100, 100), "", false);
  svg.fill(path, ops::BrushValue(BrushSpec(0xFF000000u)), kFillModeWinding, Matrix{});
  const std::string document = svg.finish(false);
  const std::size_t at = document.find("<path d=\"");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(document.substr(at, expected.size()), expected);
}

}  // namespace
