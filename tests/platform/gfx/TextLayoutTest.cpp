#include "TextLayout.h"

#include "GraphicsTestSupport.h"
#include "PangoText.h"
#include "platform/tql/Utf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace grphcs;

/// The lines of text wrapped into a box width wide, unbounded downwards, one per line between
/// bars so that spaces at either end show.
std::string wrappedLines(const TextMeasurer& measurer, std::u16string_view text, int32_t width) {
  TextBlock block =
      layoutInBox(measurer, text, gfxtest::font(10), core::Rect(0, 0, width, 0), TextOptions{});
  std::string out;
  for (const LaidLine& line : block.lines) out += "  |" + tql::toUtf8(line.text.view()) + "|\n";
  return out;
}

/// Texts of a fixed pseudo-random mix of short and long words, spaces and tabs.
std::u16string mixedText(uint32_t seed, std::size_t length) {
  std::u16string text;
  uint32_t state = seed;
  auto next = [&] { return (state = state * 1103515245u + 12345u) >> 16; };
  while (text.size() < length) {
    uint32_t word = next() % 100 < 90 ? 1 + next() % 9 : 10 + next() % 40;
    for (uint32_t i = 0; i < word; ++i) text += static_cast<char16_t>(u'a' + next() % 26);
    uint32_t gap = next() % 10;
    text += gap == 0 ? u"\t" : gap == 1 ? u"  " : u" ";
  }
  return text;
}

TEST(TextLayoutTest, WrappedLinesOfATableOfTextsStayAsTheyWere) {
  struct Case {
    const char* name;
    std::u16string text;
    bool isNarrowToo;  // also in a box narrower than most characters
  };
  const Case cases[] = {
      {"words", u"The quick brown fox jumps over the lazy dog", false},
      {"runs of spaces and tabs", u"one  two\t\tthree   four \t five", false},
      {"leading and trailing spaces", u"   lead and trail   ", true},
      {"only spaces", u"     ", true},
      {"one long word", u"Incomprehensibilities", true},
      {"a long word between short ones", u"a b Pneumonoultramicroscopicsilicovolcanoconiosis c d",
       false},
      {"a long word after a short one", u"to Antidisestablishmentarianism", false},
      {"paragraphs", u"first line\nsecond line\r\nthird\rfourth\n\nsixth after an empty one",
       false},
      {"surrogate pairs",
       u"\U0001F600\U0001F601\U0001F602\U0001F603 \U0001F604\U0001F605\U0001F606\U0001F607", true},
      {"cyrillic", u"Продажи по регионам за первое полугодие", false},
      {"punctuation without spaces", u"alpha,beta;gamma.delta-epsilon/zeta", false},
      {"mixed text", mixedText(7, 300), false},
      {"another mixed text", mixedText(1234, 300), false},
  };
  std::string log;
  for (const Case& c : cases) {
    for (int32_t width : {4, 45, 120, 300}) {
      if (width == 4 && !c.isNarrowToo) continue;
      log += std::string(c.name) + ", width " + std::to_string(width) + ", fixed metrics\n";
      log += wrappedLines(FixedTextMeasurer(), c.text, width);
      log += std::string(c.name) + ", width " + std::to_string(width) + ", DejaVu Sans\n";
      log += wrappedLines(PangoTextMeasurer::instance(), c.text, width);
    }
  }
  EXPECT_TRUE(gfxtest::matchesGolden("text_layout_wrapped_lines.txt", log));
}

}  // namespace

namespace {

TEST(TextLayoutTest, ARunMeasuredAgainKeepsTheWidthOfItsFont) {
  const PangoTextMeasurer& measurer = PangoTextMeasurer::instance();
  core::KyLogFont bold = gfxtest::font(10);
  bold.lfWeight = core::KyLogFont::kBoldWeight;
  // Fonts that differ in one field each, the face name among them, so that no two share a width.
  const core::KyLogFont fonts[] = {gfxtest::font(10),
                                   gfxtest::font(12),
                                   gfxtest::font(-12),
                                   bold,
                                   gfxtest::font(10, u"Serif Face"),
                                   gfxtest::font(10, u"Mono Face")};
  const std::u16string label = u"Slice 1, 14.09%";
  const std::u16string longRun(300, u'w');
  std::vector<double> widths;
  for (const core::KyLogFont& font : fonts) {
    const double first = measurer.advance(label, font);
    EXPECT_EQ(measurer.advance(label, font), first);
    EXPECT_EQ(measurer.advance(longRun, font), measurer.advance(longRun, font));
    for (double other : widths) EXPECT_NE(first, other);
    widths.push_back(first);
  }
}

// The kept widths fill a table that grows and, past its most, starts again: a width read back,
// before or after that, is the one Pango gave the first time.
TEST(TextLayoutTest, KeptWidthsStayRightAsTheTableGrowsAndStartsAgain) {
  const PangoTextMeasurer& measurer = PangoTextMeasurer::instance();
  const core::KyLogFont font = gfxtest::font(9);
  std::vector<std::u16string> runs;
  for (int32_t i = 0; i < 9000; ++i) {
    const std::string digits = std::to_string(i);
    runs.push_back(u"kept " + std::u16string(digits.begin(), digits.end()));
  }
  std::vector<double> first;
  for (const std::u16string& run : runs) {
    first.push_back(measurer.advance(run, font));
    ASSERT_EQ(measurer.advance(run, font), first.back());
  }
  for (std::size_t i = 0; i < runs.size(); i += 97)
    EXPECT_EQ(measurer.advance(runs[i], font), first[i]) << i;
  EXPECT_LT(first[1], first[10]);
  EXPECT_LT(first[10], first[100]);
}

// Runs are looked for first after the one found last, as labels are measured in the same order
// render after render: read again in that order, in the reverse one and skipping about, each
// keeps its width, also where the run after is the same text in another font or a longer text.
TEST(TextLayoutTest, RunsMeasuredAgainInAnyOrderKeepTheirWidths) {
  const PangoTextMeasurer& measurer = PangoTextMeasurer::instance();
  const core::KyLogFont fonts[] = {gfxtest::font(13), gfxtest::font(13, u"Serif Face")};
  const std::u16string texts[] = {u"Order 1", u"Order 1", u"Order 10",
                                  u"Order",   u"Order 2", u"Order 2 "};
  std::vector<double> first;
  for (std::size_t i = 0; i < std::size(texts); ++i)
    first.push_back(measurer.advance(texts[i], fonts[i % 2]));
  for (std::size_t pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < std::size(texts); ++i)
      EXPECT_EQ(measurer.advance(texts[i], fonts[i % 2]), first[i]) << i;
  for (std::size_t i = std::size(texts); i-- > 0;)
    EXPECT_EQ(measurer.advance(texts[i], fonts[i % 2]), first[i]) << i;
  for (std::size_t i : {4, 0, 0, 5, 1, 3, 2})
    EXPECT_EQ(measurer.advance(texts[i], fonts[i % 2]), first[i]) << i;
  EXPECT_NE(first[0], first[1]);
  EXPECT_LT(first[3], first[0]);
  EXPECT_LT(first[4], first[5]);
}

TEST(TextLayoutTest, ThreadsMeasuringAtOnceGetTheMeasuresOfOneThread) {
  const PangoTextMeasurer& measurer = PangoTextMeasurer::instance();
  const core::KyLogFont fonts[] = {gfxtest::font(11), gfxtest::font(15, u"Serif Face"),
                                   gfxtest::font(9, u"Mono")};
  std::vector<std::u16string> runs;
  for (int32_t i = 0; i < 200; ++i)
    runs.push_back(u"Thread label " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                   std::u16string(static_cast<std::size_t>(i % 7), u'x'));
  auto measureAll = [&] {
    std::vector<double> widths;
    for (const core::KyLogFont& font : fonts) {
      for (const std::u16string& run : runs) widths.push_back(measurer.advance(run, font));
      widths.push_back(measurer.metrics(font).ascent);
      widths.push_back(measurer.metrics(font).descent);
      widths.push_back(measurer.characterHeight(font));
    }
    return widths;
  };
  const std::vector<double> expected = measureAll();
  std::vector<std::vector<double>> results(4);
  std::vector<std::thread> threads;
  for (std::vector<double>& result : results)
    threads.emplace_back([&result, &measureAll] { result = measureAll(); });
  for (std::thread& thread : threads) thread.join();
  for (const std::vector<double>& result : results) EXPECT_EQ(result, expected);
}

}  // namespace

namespace {

// Lines are measured and cut as they are made, and a measure makes no line texts: the lines and
// the box must be those of the whole layout, the box the same whichever way it is asked for.
TEST(TextLayoutTest, LinesCutAndBoxesMeasuredAgreeWithTheLaidOutBlock) {
  TextOptions wrap;
  TextOptions noWrap;
  noWrap.wordWrap = false;
  TextOptions wholeLinesCut = wrap;
  wholeLinesCut.optionB = true;
  wholeLinesCut.optionD = 3;
  TextOptions unwrappedCut = noWrap;
  unwrappedCut.optionB = true;
  unwrappedCut.optionD = 4;
  TextOptions centredRight = wrap;
  centredRight.anchorMode = 2;
  centredRight.lineMode = 1;
  TextOptions centredBottom = noWrap;
  centredBottom.anchorMode = 1;
  centredBottom.lineMode = 2;
  struct Case {
    const char* name;
    std::u16string text;
    core::Rect box;
    TextOptions options;
    const char* lines;  // with fixed metrics: 6 pixels a character, lines 13 high
  };
  const Case cases[] = {
      {"a label that fits keeps its leading spaces only", u"  ab cd  ", core::Rect(0, 0, 60, 13),
       wrap, "|  ab cd|"},
      {"a paragraph of spaces is one empty line", u"    ", core::Rect(0, 0, 60, 13), wrap, "||"},
      {"the last line kept gets the ellipsis", u"aaa bbb ccc ddd", core::Rect(0, 0, 30, 26),
       wholeLinesCut, "|aaa|bbb\u2026|"},
      {"each line too wide is cut, the last kept again", u"aaaaaaaa\nbbbbbbbb\ncccc",
       core::Rect(0, 0, 30, 26), unwrappedCut, "|aaaa\u2026|bbbb\u2026|"},
      {"aligned right and centred", u"one two three\nfour", core::Rect(5, 7, 47, 60), centredRight,
       "|one two|three|four|"},
      {"unbounded", u"first\r\nsecond", core::Rect(3, 4, 3, 4), noWrap, "|first|second|"},
      {"one line aligned right and centred", u"one two", core::Rect(5, 7, 95, 60), centredRight,
       "|one two|"},
      {"one line centred at the bottom", u" odd width ", core::Rect(-3, -9, 100, 30), centredBottom,
       "| odd width |"},
  };
  const FixedTextMeasurer fixed;
  const TextMeasurer* measurers[] = {&fixed, &PangoTextMeasurer::instance()};
  const core::KyLogFont font = gfxtest::font(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextBlock block = layoutInBox(fixed, c.text, font, c.box, c.options);
    std::string lines = "|";
    for (const LaidLine& line : block.lines) lines += tql::toUtf8(line.text.view()) + "|";
    EXPECT_EQ(lines, c.lines);
    for (const TextMeasurer* measurer : measurers) {
      EXPECT_EQ(measureLayoutInBox(*measurer, c.text, font, c.box, c.options),
                layoutInBox(*measurer, c.text, font, c.box, c.options).pixelBox());
      EXPECT_EQ(
          measureLayoutAtPoint(*measurer, c.text, font, c.box.left, c.box.top, c.options),
          layoutAtPoint(*measurer, c.text, font, c.box.left, c.box.top, c.options).pixelBox());
    }
  }
}

}  // namespace

namespace {

// Pixel boxes round outwards whole pixels at either sign, and saturate to the int32 range.
TEST(TextLayoutTest, PixelBoxesRoundOutwardsAndSaturate) {
  constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double left, top, right, bottom;
    core::Rect expected;
  };
  const Case cases[] = {
      {-0.5, -1.0, 2.25, 3.0, core::Rect(-1, -1, 3, 3)},
      {-0.0, 0.75, -0.25, -7.5, core::Rect(0, 0, 0, -7)},
      {2147483646.5, -2147483647.5, 2147483646.25, -2147483647.75,
       core::Rect(2147483646, kLow, kHigh, -2147483647)},
      {-2147483648.5, -3e9, 2147483647.5, 1e300, core::Rect(kLow, kLow, kHigh, kHigh)},
      {nan, 5.5, nan, -5.5, core::Rect(0, 5, 0, -5)},
  };
  for (const Case& c : cases) {
    TextBlock block;
    block.lines.emplace_back();
    block.lineCount = 1;
    block.left = c.left;
    block.top = c.top;
    block.right = c.right;
    block.bottom = c.bottom;
    EXPECT_EQ(block.pixelBox(), c.expected)
        << c.left << " " << c.top << " " << c.right << " " << c.bottom;
  }
}

// One query for a line's width and its font's metrics answers as the two queries do.
TEST(TextLayoutTest, ALineExtentIsTheAdvanceAndTheMetrics) {
  const FixedTextMeasurer fixed;
  const TextMeasurer* measurers[] = {&fixed, &PangoTextMeasurer::instance()};
  const core::KyLogFont fonts[] = {gfxtest::font(10), gfxtest::font(14, u"Serif Face")};
  for (const TextMeasurer* measurer : measurers) {
    for (const core::KyLogFont& font : fonts) {
      for (std::u16string_view run : {u"", u"Extent 1", u"Extent 22 wide"}) {
        const TextMeasurer::LineExtent line = measurer->lineExtent(run, font);
        EXPECT_EQ(line.width, measurer->advance(run, font));
        EXPECT_EQ(line.metrics.ascent, measurer->metrics(font).ascent);
        EXPECT_EQ(line.metrics.descent, measurer->metrics(font).descent);
      }
    }
  }
}

// Drawing reads every so many of the labels measuring read: read again every third one, from
// another start, with a stride that lands on the same text in another font, or stepping back,
// each run keeps its width.
TEST(TextLayoutTest, RunsReadAgainAtAStrideKeepTheirWidths) {
  const PangoTextMeasurer& measurer = PangoTextMeasurer::instance();
  const core::KyLogFont fonts[] = {gfxtest::font(12), gfxtest::font(12, u"Serif Face")};
  std::vector<std::u16string> runs;
  for (int32_t i = 0; i < 30; ++i) {
    const std::string digits = std::to_string(i / 2);
    runs.push_back(u"Stride " + std::u16string(digits.begin(), digits.end()));
  }
  // Neighbours share a text in two fonts.
  auto fontOf = [&](std::size_t i) -> const core::KyLogFont& { return fonts[i % 2]; };
  std::vector<double> first;
  for (std::size_t i = 0; i < runs.size(); ++i)
    first.push_back(measurer.advance(runs[i], fontOf(i)));
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < runs.size(); i += 3) order.push_back(i);
  for (std::size_t i = 1; i < runs.size(); i += 3) order.push_back(i);
  for (std::size_t i = 0; i + 1 < runs.size(); i += 2) order.push_back(i + 1), order.push_back(i);
  for (std::size_t i : {20, 24, 28, 27, 26, 14, 2}) order.push_back(i);
  for (std::size_t i : order) {
    EXPECT_EQ(measurer.advance(runs[i], fontOf(i)), first[i]) << i;
    // The same text in the other font, which the stride may land on, keeps that font's width.
    const std::size_t twin = i % 2 == 0 ? i + 1 : i - 1;
    EXPECT_EQ(measurer.advance(runs[i], fontOf(twin)), first[twin]) << i;
  }
  EXPECT_NE(first[0], first[1]);
}

}  // namespace

namespace {

/// Paragraphs of mixed words in every kind of break, with one of spaces only, words too long for
/// any line and surrogate pairs among them.
std::u16string longParagraphs() {
  std::u16string text = mixedText(11, 4000) + u"\n" + mixedText(12, 1500) + u"\r\n   \r";
  text += std::u16string(120, u'w') + u" \U0001F600\U0001F601\U0001F602 " + mixedText(13, 1500);
  for (int32_t i = 0; i < 400; ++i)
    text += (i % 3 == 0 ? u"\n" : u"\r\n") + mixedText(static_cast<uint32_t>(i), i % 7 * 9);
  return text;
}

// A block laid out for a window keeps, of the whole block's lines, a run that holds every line
// that can show there, each as the whole block has it, and the whole block's box; in a small
// window it keeps few.
TEST(TextLayoutTest, ABlockLaidOutForAWindowKeepsTheLinesThatCanShowThere) {
  TextOptions wrap;
  TextOptions centred = wrap;
  centred.anchorMode = 1;
  centred.lineMode = 1;
  TextOptions rightBottom = wrap;
  rightBottom.anchorMode = 2;
  rightBottom.lineMode = 2;
  TextOptions cut = centred;
  cut.optionB = true;
  cut.optionD = 3;
  TextOptions cutAtWords = wrap;
  cutAtWords.optionB = true;
  cutAtWords.optionD = 4;
  TextOptions unwrappedCut = rightBottom;
  unwrappedCut.wordWrap = false;
  unwrappedCut.optionD = 3;
  const TextOptions optionsList[] = {wrap, centred, rightBottom, cut, cutAtWords, unwrappedCut};
  // Wrapped lines are about 7 characters and 13 pixels apart with fixed metrics: the tall box
  // holds 600 of the text's lines, the low one 7.
  const core::Rect boxes[] = {core::Rect(3, 5, 48, 5 + 600 * 13), core::Rect(-2, 40, 43, 131)};
  constexpr double kEverywhere = std::numeric_limits<double>::max();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TextWindow windows[] = {{0, 0, 64, 48},
                                {-10, 3000, 70, 3048},
                                {0, 7600, 64, 7900},
                                {0, 1e6, 64, 1e6 + 10},
                                {-500, 0, -200, 8000},
                                {0, -9000, 64, -8000},
                                {-kEverywhere, -kEverywhere, kEverywhere, kEverywhere},
                                {nan, nan, nan, nan}};
  const std::u16string text = longParagraphs();
  const FixedTextMeasurer fixed;
  const TextMeasurer* measurers[] = {&fixed, &PangoTextMeasurer::instance()};
  const core::KyLogFont font = gfxtest::font(10);
  for (const TextMeasurer* measurer : measurers) {
    for (const TextOptions& options : optionsList) {
      for (const core::Rect& box : boxes) {
        const TextBlock whole = layoutInBox(*measurer, text, font, box, options);
        if (&box == boxes) {
          ASSERT_GT(whole.lines.size(), 300u);
        }
        EXPECT_EQ(measureLayoutInBox(*measurer, text, font, box, options), whole.pixelBox());
        for (const TextWindow& window : windows) {
          SCOPED_TRACE(::testing::Message()
                       << "measurer " << (measurer == &fixed ? "fixed" : "Pango") << ", option "
                       << &options - optionsList << ", box " << &box - boxes << ", window "
                       << &window - windows);
          const TextBlock shown = layoutInBox(*measurer, text, font, box, options, window);
          EXPECT_EQ(shown.lineCount, whole.lines.size());
          EXPECT_EQ(shown.left, whole.left);
          EXPECT_EQ(shown.top, whole.top);
          EXPECT_EQ(shown.right, whole.right);
          EXPECT_EQ(shown.bottom, whole.bottom);
          std::size_t first = whole.lines.size();
          for (std::size_t i = 0; i < whole.lines.size() && first == whole.lines.size(); ++i)
            if (!shown.lines.empty() && whole.lines[i].top == shown.lines[0].top) first = i;
          ASSERT_LE(first + shown.lines.size(), whole.lines.size());
          for (std::size_t i = 0; i < shown.lines.size(); ++i) {
            const LaidLine& a = shown.lines[i];
            const LaidLine& b = whole.lines[first + i];
            ASSERT_EQ(a.text, b.text) << i;
            ASSERT_EQ(a.x, b.x) << i;
            ASSERT_EQ(a.top, b.top) << i;
            ASSERT_EQ(a.width, b.width) << i;
          }
          for (std::size_t i = 0; i < whole.lines.size(); ++i) {
            if (lineCanShow(whole.lines[i], whole.metrics, window)) {
              ASSERT_TRUE(i >= first && i < first + shown.lines.size()) << "line " << i;
            }
          }
        }
      }
    }
  }
  // A million characters in a window of 48 pixels.
  const std::u16string million = mixedText(5, 1000000);
  const TextBlock shown = layoutInBox(fixed, million, font, core::Rect(0, 0, 48, 48), centred,
                                      TextWindow{0, 0, 64, 48});
  EXPECT_GT(shown.lineCount, 100000u);
  EXPECT_LE(shown.lines.size(), 300u);
}

}  // namespace
