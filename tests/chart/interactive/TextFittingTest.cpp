// Shortening a text with dots: the halving search gives what shortening one character at a time
// gives, on the recording target's fixed metrics and on real fonts.
#include "paint/TextFitting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/tql/Utf.h"

namespace chart {
namespace {

// Gives the width of the laid-out box, or nothing when measuring fails, so that a failure stays
// distinct from a width of 0.
std::optional<int32_t> measured(grphcs::IGraphics& graphics, const tql::WString& text,
                                const core::KyLogFont& font) {
  core::Rect box;
  if (FAILED(graphics.measureText(text.c_str(), static_cast<int32_t>(text.size()), 0, 0, font, 1,
                                  &box)))
    return std::nullopt;
  return box.right - box.left;
}

// The one-character-at-a-time loop that the search replaces, kept as the reference.
int32_t shortenOneAtATime(grphcs::IGraphics& graphics, const core::KyLogFont& font,
                          tql::WString& text, int32_t width) {
  // A failed measurement counts as not fitting, so the loop goes on shortening instead of
  // accepting a text of unknown width.
  auto fits = [&](const std::optional<int32_t>& m) { return m && *m <= width; };
  std::optional<int32_t> m = measured(graphics, text, font);
  if (fits(m)) return *m;
  // An empty text can still fail to fit, as at a negative width; returning here keeps size() - 1
  // from wrapping around.
  if (text.empty()) return 0;
  // The last code unit becomes the first dot and two more follow, so "Hello" turns into "Hell...",
  // two units longer than it was.
  text.mutableAt(text.size() - 1) = u'.';
  text.append(u"..");
  for (;;) {
    m = measured(graphics, text, font);
    if (fits(m)) return *m;
    if (text.empty()) return 0;
    const std::size_t oldLength = text.size();
    text.resize(oldLength - 1);
    // Dropping the last dot and dotting the unit before the other two moves the dots left by one:
    // "Hell..." is cut to "Hell..", then index 3 makes it "Hel...". From four units down the text
    // only loses its end: "H...", "H..", "H.", "H", empty.
    if (oldLength > 4) text.mutableAt(oldLength - 4) = u'.';
  }
}

core::KyLogFont fontOf(const char16_t* face, int32_t height) {
  core::KyLogFont font;
  font.lfHeight = height;
  font.setFaceName(face);
  return font;
}

TEST(TextFittingTest, TheSearchShortensAsTheOneAtATimeLoopDoes) {
  // U+1F600 and U+10400 are surrogate pairs; U+10400 has a glyph in DejaVu, U+1F600 does not.
  const char16_t* const texts[] = {
      u"",
      u"W",
      u"Hello",
      u"Hello there, general",
      u"a...b...c",
      u"...",
      u"\U0001F600",
      u"\U0001F600\U0001F600\U0001F600x",
      u"x\U00010400\U00010400y\U00010400z",
      u"\xD83D",
      u"ab\xD83D"
      u"cd",
      u"\xDE00\xD83D",
      u"iiiiiiiiiiWWWWWWWWWW",
      u"WWWWWWWWWWiiiiiiiiii",
      u"\u0416\u0438\u0432\u0451\u0442 \u0436\u0451\u043B\u0442\u044B\u0439",
      u"e\u0301e\u0301e\u0301e\u0301",
  };
  struct Target {
    const char* name;
    com::ComPtr<grphcs::IGraphics> graphics;
    core::KyLogFont font;
  };
  const Target targets[] = {
      {"recording", grphcs::RecordingGraphics::create(core::Size(400, 100)), fontOf(u"", -10)},
      {"cairo", grphcs::CairoGraphics::create(core::Size(400, 100)), fontOf(u"DejaVu Sans", -13)},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.name);
    for (const char16_t* original : texts) {
      SCOPED_TRACE(tql::toUtf8(std::u16string_view(original)));
      tql::WString whole(original);
      const int32_t full = measured(*target.graphics, whole, target.font).value_or(0);
      // The range starts below zero, where even an empty text is too wide, and runs past the full
      // width, so texts left whole are compared as well as every cut.
      for (int32_t width = -1; width <= full + 12; ++width) {
        SCOPED_TRACE(width);
        tql::WString expected(original);
        const int32_t expectedWidth =
            shortenOneAtATime(*target.graphics, target.font, expected, width);
        // Both functions shorten their argument in place, so each width starts from fresh copies.
        tql::WString actual(original);
        const int32_t actualWidth =
            TextFitting::fitTextToWidth(*target.graphics, target.font, actual, width);
        ASSERT_EQ(tql::toUtf8(actual.view()), tql::toUtf8(expected.view()));
        // Cutting by code units can split a surrogate pair, and different lone halves may look
        // alike once converted to UTF-8, so the raw units are compared too.
        ASSERT_TRUE(actual.view() == expected.view())
            << "the same code units, lone halves included";
        ASSERT_EQ(actualWidth, expectedWidth);
      }
    }
  }
}

TEST(TextFittingTest, ALongTextIsMeasuredALogarithmicNumberOfTimes) {
  com::ComPtr<grphcs::IGraphics> graphics = grphcs::RecordingGraphics::create(core::Size(400, 100));
  grphcs::RecordingGraphics& recording = *grphcs::RecordingGraphics::from(graphics.get());
  tql::WString text(std::size_t{16000}, u'x');
  const int32_t used = TextFitting::fitTextToWidth(*graphics, fontOf(u"", -10), text, 300);
  EXPECT_EQ(used, 300);
  EXPECT_EQ(text.size(), 50u) << "47 characters and the dots, six pixels each";
  // The log belongs to a target that only the one fitting call has used, so its measureText lines
  // count that call's measurements.
  std::size_t measures = 0;
  for (const std::string& line : recording.log())
    if (line.rfind("measureText ", 0) == 0) ++measures;
  // log2(16000) is about 14, which leaves a few measurements to spare; going one character at a
  // time would need nearly 16000.
  EXPECT_LE(measures, 20u) << "the whole text, about log2(16000) halvings and the answer";
}

}  // namespace
}  // namespace chart
