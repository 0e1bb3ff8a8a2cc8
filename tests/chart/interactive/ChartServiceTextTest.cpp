// Text and language utilities, text fitting and wrapped text of the chart service, measured on
// the recording target (every character 6 pixels wide, lines 13 pixels high).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ChartService.h"
#include "chart/interactive/ChartServiceTestSupport.h"
#include "module/ChartStrings.h"
#include "platform/core/Exception.h"

namespace chart {
namespace {

using ChartServiceText = test::ServiceProcessTest;
using test::utf8;

// The expected widths and positions are built from these two metrics, so nine characters on one
// line come to 9 * 6 = 54 pixels.
constexpr int32_t kCharWidth = 6;
constexpr int32_t kLineHeight = 13;

// A recording surface for one case. The tests make a new one for each case, so the log starts
// empty and call counts or positions never include the calls of an earlier case.
struct Target {
  com::ComPtr<grphcs::IGraphics> graphics = grphcs::RecordingGraphics::create(core::Size(400, 400));
  // The reference points into the object that graphics holds, so it must not outlive this Target.
  grphcs::RecordingGraphics& recording() {
    return *grphcs::RecordingGraphics::from(graphics.get());
  }
  // The prefix decides how much is matched: "draw" takes every drawing call, while "drawText "
  // with its trailing space leaves out drawTextAt and drawTextAtN.
  std::vector<std::string> lines(const std::string& prefix) {
    return test::logLinesStartingWith(graphics.get(), prefix);
  }
};

// The quoted text argument of a logged call.
std::string quotedText(const std::string& line) {
  const std::size_t first = line.find('"');
  const std::size_t last = line.find('"', first + 1);
  return first == std::string::npos || last == std::string::npos
             ? "<none>"
             : line.substr(first + 1, last - first - 1);
}

// Keeps the texts in log order, repeats included, so a test can pin the sequence of attempts the
// fitting makes and not just its result.
std::vector<std::string> measuredTexts(Target& target) {
  std::vector<std::string> texts;
  for (const std::string& line : target.lines("measureText ")) texts.push_back(quotedText(line));
  return texts;
}

// The limit counts whole characters. At 89 pixels 14 characters fit (84 pixels), three of them
// dots, which leaves the 11 letters of "Characteris...". When even one letter with three dots is
// too wide, dots are given up one by one: 20 pixels hold three characters, so "H..", and 6 pixels
// hold just "H".
TEST_F(ChartServiceText, FittingShortensWithDots) {
  struct Case {
    const char* name;
    const char16_t* text;
    // The limit is inclusive: "Hello" takes exactly 30 pixels and stays whole at 30. A negative
    // limit is allowed and ends in the empty text.
    int32_t width;
    const char* expectedText;
    int32_t expectedWidth;
  };
  const Case cases[] = {
      {"fits unchanged", u"Hello", 30, "Hello", 30},
      {"three dots", u"Hello there", 40, "Hel...", 36},
      {"two dots", u"Hello", 20, "H..", 18},
      {"the first letter", u"Hello", 6, "H", 6},
      {"nothing but the empty text", u"Hello", 5, "", 0},
      {"not even the empty text", u"Hello", -1, "", 0},
      {"an empty text is never shortened", u"", -3, "", 0},
      {"a long word that fits", u"Characteristics", 90, "Characteristics", 90},
      {"a long word one pixel short", u"Characteristics", 89, "Characteris...", 84},
      {"a long word in 60 pixels", u"Characteristics", 60, "Charact...", 60},
      {"a long word in 30 pixels", u"Characteristics", 30, "Ch...", 30},
      {"a long word in 17 pixels", u"Characteristics", 17, "C.", 12},
      {"a one-character text", u"W", 5, "", 0},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    // The call rewrites this text in place, so each case works on its own copy and c.text still
    // gives the original length for the last check.
    tql::WString text(c.text);
    // The returned width is that of the text left in place, not the limit: a limit of 40 gives
    // "Hel..." and 36.
    const int32_t width =
        service->fitTextToWidth(target.graphics.get(), test::fixedFont(), text, c.width);
    EXPECT_EQ(utf8(text), c.expectedText);
    EXPECT_EQ(width, c.expectedWidth);
    EXPECT_LE(text.size(), tql::WString(c.text).size() + 2)
        << "never longer than the text plus two characters";
  }
}

// A limit of -1 rejects every candidate, so the log shows the whole search. The kept length of the
// five letters is halved to 2 and then 1, the one-letter form is measured once more, and then the
// dots go one at a time, followed by the letter.
TEST_F(ChartServiceText, FittingHalvesTheShortenedLengthsAndEndsWithTheDotsGoing) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  Target target;
  tql::WString text(u"Hello");
  // The result is 0 although 0 is above the limit of -1: the empty text is where the search ends,
  // whether it fits or not.
  EXPECT_EQ(service->fitTextToWidth(target.graphics.get(), test::fixedFont(), text, -1), 0);
  // Count and order are both compared, so an extra or a skipped measurement fails the test even
  // when the fitted text is the same.
  const std::vector<std::string> expected = {"Hello", "He...", "H...", "H...",
                                             "H..",   "H.",    "H",    ""};
  EXPECT_EQ(measuredTexts(target), expected);
}

// At 24 pixels "He..." needs 30 and is refused, while "H..." needs exactly 24 and is kept. The log
// therefore ends with the second measurement of "H..." and no dot is taken away.
TEST_F(ChartServiceText, FittingStopsAtTheLongestShortenedTextThatFits) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  Target target;
  tql::WString text(u"Hello");
  EXPECT_EQ(service->fitTextToWidth(target.graphics.get(), test::fixedFont(), text, 24), 24);
  EXPECT_EQ(utf8(text), "H...");
  const std::vector<std::string> expected = {"Hello", "He...", "H...", "H..."};
  EXPECT_EQ(measuredTexts(target), expected);
  EXPECT_TRUE(target.lines("draw").empty()) << "fitting only measures";
}

// The cases expect each word to take a line of its own until the last allowed line, which takes
// the rest up to a break. The result is the width of the widest line: "aa bbb cc" on two lines is
// "aa" and "bbb cc", so 6 * 6 = 36.
TEST_F(ChartServiceText, WrappedTextWidth) {
  struct Case {
    const char* name;
    const char16_t* text;
    // The number of lines allowed. It shapes the result: fewer lines push more words onto the last
    // one, and 0 gives the width 0.
    int32_t lineLimit;
    int32_t expected;
  };
  // In "aa \nbbbb" the space has already ended the first line, so the break must not count as a
  // second, empty line. If it did, both allowed lines would be used up before "bbbb" and the
  // result would be 12 instead of 24.
  const Case cases[] = {
      {"three words on two lines: the last two share one", u"aa bbb cc", 2, 6 * kCharWidth},
      {"three words on three lines", u"aa bbb cc", 3, 3 * kCharWidth},
      {"one line takes all", u"aa bbb cc", 1, 9 * kCharWidth},
      {"a line break ends the last line", u"aa\nbbbb cc", 1, 2 * kCharWidth},
      {"a break after a word-ended line starts no empty line", u"aa \nbbbb", 2, 4 * kCharWidth},
      {"CR LF is one break", u"a\r\nbbb", 3, 3 * kCharWidth},
      {"trailing spaces are not measured", u"abc   ", 1, 3 * kCharWidth},
      {"empty text", u"", 3, 0},
      {"no lines", u"abc", 0, 0},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    EXPECT_EQ(service->wrappedTextWidth(target.graphics.get(), test::fixedFont(),
                                        tql::WString(c.text), c.lineLimit),
              c.expected);
  }
}

// One drawn line: its text and where it was drawn.
struct DrawnLine {
  std::string text;
  // The name of the logged call, which shows how the line was drawn: drawTextAtN for ordinary
  // lines, drawTextAt for a last line that was shortened, drawText for a single line in its box.
  std::string call;

  // Lets EXPECT_EQ compare whole vectors of lines, element by element and in order.
  friend bool operator==(const DrawnLine& a, const DrawnLine& b) = default;
};

// GoogleTest finds this through the namespace of DrawnLine and uses it to print a mismatch as
// readable text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const DrawnLine& line) {
  return out << line.call << " " << line.text;
}

// The prefix "draw" matches all the drawing calls, so an unexpected extra call of another kind
// shows up in the comparison too.
std::vector<DrawnLine> drawnLines(Target& target) {
  std::vector<DrawnLine> lines;
  for (const std::string& line : target.lines("draw")) {
    // The call name is what stands before the first space of the logged line.
    lines.push_back(DrawnLine{quotedText(line), line.substr(0, line.find(' '))});
  }
  return lines;
}

TEST_F(ChartServiceText, WrappedTextBreaksIntoLines) {
  struct Case {
    const char* name;
    const char16_t* text;
    // The sides are inclusive: 0 to 29 is 30 pixels wide and holds five characters, so "aa bb"
    // just fits and "cc" moves down. A height of 0 to 25 is 26 pixels, two lines, so the second
    // line of the long word must be shortened to "fg...". With room for a single line, the text is
    // fitted and drawn as a box instead.
    core::Rect rect;
    std::vector<DrawnLine> expected;
  };
  // Three lines are 39 pixels: a rectangle 0..38 high holds exactly three.
  const Case cases[] = {
      {"CR LF is one break",
       u"first\r\nsecond",
       core::Rect(0, 0, 99, 38),
       {{"first", "drawTextAtN"}, {"second", "drawTextAtN"}}},
      {"words move to the next line",
       u"aa bb cc",
       core::Rect(0, 0, 29, 38),
       {{"aa bb", "drawTextAtN"}, {"cc", "drawTextAtN"}}},
      {"a word wider than the line is broken",
       u"abcdefghij",
       core::Rect(0, 0, 29, 38),
       {{"abcde", "drawTextAtN"}, {"fghij", "drawTextAtN"}}},
      {"the last allowed line is shortened",
       u"abcdefghijklmno",
       core::Rect(0, 0, 29, 25),
       {{"abcde", "drawTextAtN"}, {"fg...", "drawTextAt"}}},
      {"punctuation after the last word stays",
       u"Hi there!",
       core::Rect(0, 0, 35, 38),
       {{"Hi", "drawTextAtN"}, {"there!", "drawTextAtN"}}},
      {"a single line is fitted and drawn in its box",
       u"Hello world",
       core::Rect(0, 0, 35, 12),
       {{"Hel...", "drawText"}}},
      {"a single line ends at its first break",
       u"one\ntwo",
       core::Rect(0, 0, 99, 12),
       {{"one", "drawText"}}},
      {"one pixel less than a line still draws it",
       u"one",
       core::Rect(0, 0, 99, 11),
       {{"one", "drawText"}}},
      {"two pixels less draw nothing", u"one", core::Rect(0, 0, 99, 10), {}},
      {"an upside-down rectangle draws nothing", u"one", core::Rect(0, 50, 99, 0), {}},
      {"an empty text draws nothing", u"", core::Rect(0, 0, 99, 99), {}},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  // The colour is passed by address because it may be absent; a null pointer draws nothing.
  const uint32_t black = 0xFF000000u;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    service->drawWrappedText(target.graphics.get(), test::fixedFont(), &black, false, 0, 0,
                             tql::WString(c.text), c.rect.left, c.rect.top, c.rect.right,
                             c.rect.bottom);
    EXPECT_EQ(drawnLines(target), c.expected);
  }
}

// The empty middle line causes no drawing call but still takes its height: "a" is drawn at y 20
// and "b" at 20 + 2 * 13 = 46.
TEST_F(ChartServiceText, EmptyLinesStillAdvance) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  Target target;
  const uint32_t black = 0xFF000000u;
  service->drawWrappedText(target.graphics.get(), test::fixedFont(), &black, false, 0, 0,
                           tql::WString(u"a\n\nb"), 10, 20, 109, 119);
  const std::vector<std::string> lines = target.lines("drawTextAtN");
  // Stops the test here unless both lines exist, since the checks below index them.
  ASSERT_EQ(lines.size(), 2u);
  // The spaces around the numbers make the match exact: " 10 20 " is not found in "110 20 " or "10
  // 200 ".
  EXPECT_NE(lines[0].find(" 10 20 "), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(" 10 " + std::to_string(20 + 2 * kLineHeight) + " "), std::string::npos)
      << lines[1];
}

// The lines leave 52 - 26 = 26 pixels free across and 60 - 12 = 48 along. Centring takes half of
// each and the end takes all, so centred across puts the second line at 13 + 13 = 26, and centred
// along puts it at x 24.
TEST_F(ChartServiceText, WrappedTextAlignment) {
  struct Case {
    const char* name;
    bool isVertical;
    // Both alignments use 0 for the start, 1 for the centre and 2 for the end; values outside
    // these, such as 7 or -3, count as the start.
    int32_t alignAcross;
    int32_t alignAlong;
    const char* expectedPosition;  // " x y " of the second line's drawTextAtN
  };
  // Two lines "ab" and "cd" (12 pixels each) in a box 60 wide and 52 high (4 lines of 13).
  const Case cases[] = {
      {"start", false, 0, 0, " 0 13 "},
      {"centred along", false, 0, 1, " 24 13 "},
      {"at the end along", false, 0, 2, " 48 13 "},
      {"centred across", false, 1, 0, " 0 26 "},
      {"at the end across", false, 2, 0, " 0 39 "},
      {"an unknown alignment is the start", false, 7, -3, " 0 13 "},
      // Vertical text runs along the height (60) and stacks its lines across the width (52).
      {"vertical", true, 0, 0, " 13 59 "},
      {"vertical centred along", true, 0, 1, " 13 35 "},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  const uint32_t black = 0xFF000000u;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    // The box is turned with the text, so both directions keep 60 pixels along and 52 across.
    // Vertical lines begin at the bottom edge: y 59, or 59 - 24 = 35 when centred along.
    const core::Rect box = c.isVertical ? core::Rect(0, 0, 51, 59) : core::Rect(0, 0, 59, 51);
    service->drawWrappedText(target.graphics.get(), test::fixedFont(), &black, c.isVertical,
                             c.alignAcross, c.alignAlong, tql::WString(u"ab\ncd"), box.left,
                             box.top, box.right, box.bottom);
    // The second line is the one checked, because its position shows both the aligned start and
    // the step of one line height.
    const std::vector<std::string> lines = target.lines("drawTextAtN");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find(c.expectedPosition), std::string::npos) << lines[1];
  }
}

TEST_F(ChartServiceText, ASingleTurnedLineReadsUpFromTheBottomOfItsBox) {
  // drawText turns its box about the centre: the box of a turned line must centre on the room
  // the line takes, across the box from its left and along it up from its bottom. Half a pixel
  // up and to the left is the rounding of odd sizes.
  struct Case {
    const char* name;
    core::Rect box;
    int32_t alignAlong;
    // Centres are doubled so that they stay whole numbers and can be compared with left + right
    // and top + bottom without dividing.
    int32_t doubledCentreX;
    int32_t doubledCentreY;
  };
  // Room across: 13 (one line); along: 100. "ab" is 12 wide.
  const Case cases[] = {
      {"from the bottom", core::Rect(20, 100, 32, 199), 0, 2 * 20 + kLineHeight, 2 * 199 - 100},
      {"at the end along", core::Rect(20, 100, 32, 199), 2, 2 * 20 + kLineHeight,
       2 * (199 - 88) - 100},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  const uint32_t black = 0xFF000000u;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    service->drawWrappedText(target.graphics.get(), test::fixedFont(), &black, true, 0,
                             c.alignAlong, tql::WString(u"ab"), c.box.left, c.box.top, c.box.right,
                             c.box.bottom);
    // The trailing space selects drawText itself, the call used for a single line in its box.
    const std::vector<std::string> lines = target.lines("drawText ");
    ASSERT_EQ(lines.size(), 1u);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // A result of 4 means all four sides were read, so the checks below do not run on the initial
    // zeros.
    ASSERT_EQ(std::sscanf(lines[0].c_str() + lines[0].find("rect("), "rect(%d,%d,%d,%d)", &left,
                          &top, &right, &bottom),
              4)
        << lines[0];
    EXPECT_EQ(right - left, 100) << "the unturned box is as long as the room along";
    EXPECT_EQ(bottom - top, kLineHeight);
    // With a length of 100, left + right is even while the expected 53 is odd, so an exact match
    // is impossible and 52 or 54 has to be accepted. The vertical sum has the opposite parity
    // problem: a height of 13 makes it odd against 298.
    EXPECT_NEAR(left + right, c.doubledCentreX, 1) << lines[0];
    EXPECT_NEAR(top + bottom, c.doubledCentreY, 1) << lines[0];
  }
}

TEST_F(ChartServiceText, DrawingNeedsATargetAndAColour) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  Target target;
  service->drawWrappedText(target.graphics.get(), test::fixedFont(), nullptr, false, 0, 0,
                           tql::WString(u"text"), 0, 0, 99, 99);
  // The whole log is empty, so without a colour the text is not even measured.
  EXPECT_TRUE(target.recording().log().empty());
  const uint32_t black = 0xFF000000u;
  // With no target there is no log to look at; the check is that the call returns normally.
  service->drawWrappedText(nullptr, test::fixedFont(), &black, false, 0, 0, tql::WString(u"text"),
                           0, 0, 99, 99);
  tql::WString text(u"text");
  // A limit of 1 would shorten "text" on a real target. Without one the width is 0 and the text
  // stays as it was.
  EXPECT_EQ(service->fitTextToWidth(nullptr, test::fixedFont(), text, 1), 0);
  EXPECT_EQ(utf8(text), "text");
  EXPECT_EQ(service->wrappedTextWidth(nullptr, test::fixedFont(), text, 2), 0);
}

TEST_F(ChartServiceText, SplittingAndParsing) {
  struct Case {
    const char* name;
    const char16_t* text;
    const char* head;
    const char* tail;
  };
  // Without a slash both outputs receive the whole text, so a caller cannot take an empty tail as
  // the sign of a missing slash.
  const Case cases[] = {
      {"number and name", u"12/Sales", "12", "Sales"},
      {"no slash gives the text twice", u"Sales", "Sales", "Sales"},
      {"a leading slash", u"/rest", "", "rest"},
      {"only the first slash splits", u"a/b/c", "a", "b/c"},
      {"empty", u"", "", ""},
  };
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tql::WString head;
    tql::WString tail;
    service->splitAtSlash(tql::WString(c.text), head, tail);
    EXPECT_EQ(utf8(head), c.head);
    EXPECT_EQ(utf8(tail), c.tail);
  }

  // 9000000000 does not fit in 32 bits, so a narrower step anywhere in the parsing would change
  // the value.
  int64_t big = 0;
  tql::WString tail;
  service->parseInt64(tql::WString(u"9000000000/x"), big, tail);
  EXPECT_EQ(big, int64_t{9000000000});
  EXPECT_EQ(utf8(tail), "x");

  struct NumberCase {
    const char* name;
    const char16_t* text;
    uint32_t expected;
  };
  // Values outside the unsigned 32-bit range are clamped, not wrapped: 9000000000 becomes
  // 4294967295 and -5 becomes 0.
  const NumberCase numbers[] = {
      {"plain", u"42/a", 42},
      {"fraction cut to its whole part", u"7.9/a", 7},
      {"saturated above", u"9000000000/a", 4294967295u},
      {"saturated below", u"-5/a", 0},
  };
  for (const NumberCase& c : numbers) {
    SCOPED_TRACE(c.name);
    // Starts at 1, which no case expects, so a call that fails to write the value is noticed even
    // where 0 is the right answer.
    uint32_t value = 1;
    service->parseUnsigned(tql::WString(c.text), value, tail);
    EXPECT_EQ(value, c.expected);
  }

  uint32_t value = 77;
  tql::WString untouched(u"kept");
  // The text does have a tail, "x", yet it must not be stored: outputs may be written once the
  // number has been parsed, not before.
  EXPECT_THROW(service->parseUnsigned(tql::WString(u"abc/x"), value, untouched), core::Exception);
  EXPECT_EQ(value, 77u);
  EXPECT_EQ(utf8(untouched), "kept") << "a failed parse leaves the outputs alone";
}

TEST_F(ChartServiceText, LanguageTexts) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  core::LocalWString first;
  first.setString(u"en", tql::WString(u"Sales"));
  first.setString(u"ru", tql::WString(u"Продажи"));
  // Holds the language "en" with an empty text. The language still appears in the joined result,
  // as "en" followed by an empty pair of quotes.
  const core::LocalWString second(u"en", tql::WString());

  struct Case {
    const char* name;
    // The two flags decide which texts are listed, and both strings are passed in every case. The
    // first is entered under the number 2 and the second under 3, whether or not the other is
    // present.
    bool withFirst;
    bool withSecond;
    std::vector<LocalTextEntry> expected;
  };
  const Case cases[] = {
      {"first only", true, false, {{2, tql::WString(u"\"en\" - \"Sales\", \"ru\" - \"Продажи\"")}}},
      {"second with an empty text", false, true, {{3, tql::WString(u"\"en\" - \"\"")}}},
      {"both",
       true,
       true,
       {{2, tql::WString(u"\"en\" - \"Sales\", \"ru\" - \"Продажи\"")},
        {3, tql::WString(u"\"en\" - \"\"")}}},
      {"neither", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LocalTextEntry> entries;
    service->joinLocalStrings(c.withFirst, c.withSecond, first, second, entries);
    EXPECT_EQ(entries, c.expected);
  }

  // Works on a copy, so first keeps its two languages.
  core::LocalWString text = first;
  // The language written comes before the language read: "de" has no text yet and receives the
  // "Sales" of "en".
  service->copyLanguageText(text, u"de", u"en");
  EXPECT_EQ(utf8(text.getString(u"de")), "Sales");
  // "ru" had a text before this call. A missing source overwrites it with the empty text instead
  // of leaving it.
  service->copyLanguageText(text, u"ru", u"fr");
  EXPECT_EQ(utf8(text.getString(u"ru")), "") << "a language without text copies the empty text";
}

TEST_F(ChartServiceText, MessagesComeFromTheBundle) {
  ChartService* service = this->service();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->deletedItemMessage(), loadChartString("IDS_DELETEDITEMEXC"));
  struct Case {
    int32_t area;
    const char16_t* name;
  };
  // Area 5 lies just past the last named one and gives the empty text, not an error.
  const Case cases[] = {{0, u"Series"}, {1, u"Points"}, {2, u"Elements"},
                        {3, u"Format"}, {4, u"Text"},   {5, u""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    tql::WString name;
    service->searchAreaName(c.area, name);
    EXPECT_EQ(name, tql::WString(c.name));
  }
}

}  // namespace
}  // namespace chart
