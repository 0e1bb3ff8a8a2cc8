// A point's generated default title, kept as its parts, against the plain text it stands for:
// reading, comparing, persisting, changing and reading back must not tell the two apart.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/PointTitle.h"
#include "platform/core/Exception.h"
#include "platform/core/ListStream.h"
#include "platform/core/Numeric.h"

namespace chart::test {
namespace {

// Builds the reference for the comparisons: a list with a single entry, the form a generated title
// must be indistinguishable from.
core::LocalWString plain(const tql::WString& code, const char16_t* text) {
  std::vector<core::LocalWStringItem> items;
  items.push_back({code, tql::WString(text)});
  return core::LocalWString(std::move(items));
}

// Both overloads give the serialized form, so a title and a plain text can be compared byte for
// byte.
std::vector<uint8_t> bytesOf(const core::LocalWString& text) {
  core::ListOutStream out;
  text.serialize(out);
  return out.bytes();
}

std::vector<uint8_t> bytesOf(const PointTitle& title) {
  core::ListOutStream out;
  title.serialize(out);
  return out.bytes();
}

// Pairs a generated title with the text it must read as.
struct TitleCase {
  const char* name;
  PointTitle title;
  const char16_t* text;
};

// Covers the forms a generated title can take here: word and number, the sample form in angle
// brackets, a six-digit number, and no number at all, which reads as empty text but still counts
// as generated.
std::vector<TitleCase> titleCases(const tql::WString& code) {
  return {
      {"numbered", PointTitle::generated(code, tql::WString(u"Point"), 12, false), u"Point 12"},
      {"sample", PointTitle::generated(code, tql::WString(u"Point"), 3, true), u"<Point 3>"},
      {"large number", PointTitle::generated(code, tql::WString(u"Punkt"), 100000, false),
       u"Punkt 100000"},
      {"unnumbered", PointTitle::unnumbered(code), u""},
  };
}

TEST(PointTitleTest, AGeneratedTitleReadsComparesAndPersistsAsItsText) {
  const tql::WString code(u"en");
  for (const TitleCase& c : titleCases(code)) {
    SCOPED_TRACE(c.name);
    const core::LocalWString expected = plain(code, c.text);
    ASSERT_TRUE(c.title.isGenerated());
    const core::LocalWString text = c.title.text();
    // Stops the test when the list is not a single entry, because the next lines index it.
    ASSERT_EQ(text.content().size(), 1u);
    EXPECT_EQ(text.content()[0].code, code);
    EXPECT_EQ(text.content()[0].text, tql::WString(c.text));
    // "en" is the language the title holds and "de" is one it lacks, so the fallback of the lookup
    // is compared as well.
    for (const char16_t* language : {u"en", u"de", u"#"}) {
      // Narrows two characters for the trace. For "#" the second is the terminator, and c_str()
      // ends the text there.
      SCOPED_TRACE(std::string(language, language + 2).c_str());
      EXPECT_EQ(c.title.getString(language), expected.getString(language));
      EXPECT_EQ(c.title.selectString(language), expected.selectString(language));
      EXPECT_EQ(c.title.selectsEmpty(language), expected.selectString(language).empty());
    }
    EXPECT_EQ(c.title.empty(), expected.empty());
    EXPECT_EQ(bytesOf(c.title), bytesOf(expected));
    // Equality is checked against the plain list, against a title holding that list, and with the
    // sides swapped, since each pairing may compare parts or text.
    EXPECT_TRUE(c.title == expected);
    EXPECT_TRUE(c.title == PointTitle(expected));
    EXPECT_TRUE(PointTitle(expected) == c.title);
    // No case uses the number 7, so this title must differ from each of them.
    PointTitle other = PointTitle::generated(code, tql::WString(u"Point"), 7, false);
    EXPECT_FALSE(c.title == other);
    // A copy stays generated and equal.
    const PointTitle copy = c.title;
    EXPECT_TRUE(copy.isGenerated());
    EXPECT_TRUE(copy == c.title);
  }
}

TEST(PointTitleTest, TheNumberIsWrittenAsTheChartsNumbersWriteIt) {
  const tql::WString word(u"Point");
  // The values sit where the number of digits or the sign changes. INT32_MIN is there because its
  // negation does not fit in 32 bits, while that of INT32_MIN + 1 still does.
  for (int32_t number : {0, 1, 9, 10, 99, 100, 12345, 100000, INT32_MAX, -1, -10, -100000,
                         INT32_MIN + 1, INT32_MIN}) {
    SCOPED_TRACE(number);
    const tql::WString expected = word + u" " + core::Numeric(number).toString();
    EXPECT_EQ(PointTitle::numberedText(word, number), expected);
    // The sample flag adds only the brackets, so 12345 reads "<Point 12345>".
    EXPECT_EQ(PointTitle::generated(u"en", word, number, true).getString(u"en"),
              tql::WString(u"<") + expected + u">");
  }
  // The separating space stays even when the word is empty.
  EXPECT_EQ(PointTitle::numberedText(tql::WString(), 7), tql::WString(u" 7"));
}

TEST(PointTitleTest, AChangedOrReadTitleIsTheTextItStoodForChangedOrRead) {
  const tql::WString code(u"en");
  for (const TitleCase& c : titleCases(code)) {
    SCOPED_TRACE(c.name);
    core::LocalWString expected = plain(code, c.text);
    PointTitle edited = c.title;
    // The same edit is made to the title and to the plain text. A second language cannot be kept
    // as word and number, so the title turns into a list.
    edited.setString(u"de", tql::WString(u"Punkt"));
    expected.setString(u"de", tql::WString(u"Punkt"));
    EXPECT_FALSE(edited.isGenerated());
    EXPECT_EQ(bytesOf(edited), bytesOf(expected));

    // Reading a list replaces the title; a damaged one raises and leaves it as it was.
    PointTitle read = c.title;
    core::ListInStream in(bytesOf(expected));
    read.deserialize(in);
    EXPECT_EQ(bytesOf(read), bytesOf(expected));
    std::vector<uint8_t> cut = bytesOf(expected);
    // Three bytes short, so the list ends before it is complete.
    cut.resize(cut.size() - 3);
    PointTitle kept = c.title;
    core::ListInStream damaged(cut);
    EXPECT_THROW(kept.deserialize(damaged), core::Exception);
    // Still being generated shows that the failed read did not even convert the title to a list on
    // the way.
    EXPECT_TRUE(kept.isGenerated());
    EXPECT_EQ(bytesOf(kept), bytesOf(c.title));
  }
}

using PointTitleChartTest = ChartEngineTest;

TEST_F(PointTitleChartTest, DefaultPointsKeepTheirTitlesAsPartsUntilATitleIsGiven) {
  com::ComPtr<IChart> chart = createChart();
  // The points are read from the engine object, because whether a title is kept as parts does not
  // show in the text.
  Chart& engine = body(chart);
  const tql::WString language = engine.currentLanguage();
  chart->setPointCountNotify(1000);
  // The first two and last two of 1000 points; titles count from one, so index 998 reads "Point
  // 999".
  for (int32_t j : {0, 1, 998, 999}) {
    SCOPED_TRACE(j);
    const PointData& point = engine.pointsInUse()[j];
    EXPECT_TRUE(point.Text.isGenerated());
    EXPECT_FALSE(point.getTextGiven());
    EXPECT_EQ(utf8(point.getText(language)), "Point " + std::to_string(j + 1));
  }
  chart->setPointTextAt(1, core::LocalWString(language, tql::WString(u"Q2")));
  EXPECT_FALSE(engine.pointsInUse()[1].Text.isGenerated());
  EXPECT_EQ(utf8(engine.pointsInUse()[1].getText(language)), "Q2");
  // Writes the default titles anew but passes over a title that was given: point 0 stays
  // generated, while point 1 keeps "Q2".
  chart->regenerateDefaultTitles();
  EXPECT_TRUE(engine.pointsInUse()[0].Text.isGenerated());
  EXPECT_EQ(utf8(engine.pointsInUse()[0].getText(language)), "Point 1");
  EXPECT_EQ(utf8(engine.pointsInUse()[1].getText(language)), "Q2");
}

}  // namespace
}  // namespace chart::test
