/*
 * Checks the UTF-16 string helpers: comparing, case mapping, splitting, replacing, trimming, name
 * rules, joining, integer text, the string stream and conversion to and from UTF-8. Most tests
 * walk a table and put the case into the failure trace. Comparisons are also run with swapped
 * arguments, and case mapping, integer text and UTF-8 are also checked by going there and back.
 * Bad arguments and malformed numbers must throw core::Exception, whereas broken UTF-8 is decoded
 * with replacement characters.
 */
#include "platform/tql/StringUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/StringStream.h"
#include "platform/tql/Utf.h"

using tql::WString;

namespace {

// Makes UTF-16 text readable in failure messages and traces.
std::string utf8(std::u16string_view text) { return tql::toUtf8(text); }

// The views point into the strings of parts, so parts must outlive the result. The calls below
// nest split inside EXPECT_EQ, which keeps its temporary alive until the comparison is over.
std::vector<std::u16string_view> views(const std::vector<WString>& parts) {
  std::vector<std::u16string_view> result;
  for (const WString& part : parts) result.push_back(part.view());
  return result;
}

}  // namespace

TEST(StringUtilCompare, OrdinalAnswersSignOnly) {
  struct Case {
    const char* name;
    std::u16string_view a;
    std::u16string_view b;
    int expected;
  };
  // Order goes by code unit: U+FFFF sorts after U+1F600, whose first unit is 0xD83D, although its
  // code point is smaller. The views with an embedded zero carry an explicit length, as building
  // them from a pointer would stop at the zero. The last row would yield -65534 if the difference
  // of the units were returned.
  const Case cases[] = {
      {"equal", u"Chart", u"Chart", 0},
      {"both empty", u"", u"", 0},
      {"empty first", u"", u"a", -1},
      {"prefix sorts first", u"Chart", u"ChartArea", -1},
      {"case is significant", u"a", u"B", 1},
      {"code unit order, not code point", u"\xFFFF", u"\xD83D\xDE00", 1},
      {"embedded zero counts", std::u16string_view(u"a\0b", 3), std::u16string_view(u"a\0c", 3),
       -1},
      {"far apart gives one", u"\x0001", u"\xFFFF", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(core::compare(c.a, c.b), c.expected);
    // Swapping the arguments must flip the sign, and equal texts stay at 0.
    EXPECT_EQ(core::compare(c.b, c.a), -c.expected);
  }
  // A null pointer counts as empty text: equal to "" and before "x".
  EXPECT_EQ(core::compare(static_cast<const char16_t*>(nullptr), u""), 0);
  EXPECT_EQ(core::compare(nullptr, u"x"), -1);
  EXPECT_EQ(core::compare(u"Вставить", u"Вставить"), 0);
}

TEST(StringUtilCompare, IgnoringCaseAcrossScripts) {
  struct Case {
    const char* name;
    std::u16string_view a;
    std::u16string_view b;
    int expected;
  };
  // Ordering follows small letters: ё (U+0451) comes after е (U+0435), while the capitals Ё
  // (U+0401) and Е (U+0415) would give the reverse. Yet the rule is not plain to_lower, which
  // turns İ into i, whereas here they differ. The signs U+00D7 and U+00F7 lie 0x20 apart like the
  // letter pairs around them and must not be folded together. Pairs in Latin Extended-A start on
  // even code units in one stretch and odd ones in another, so both are covered.
  const Case cases[] = {
      {"ascii", u"ChartArea", u"CHARTAREA", 0},
      {"ascii order ignores case", u"apple", u"BANANA", -1},
      {"latin-1", u"ÀÉÎÕÜÝÞ", u"àéîõüýþ", 0},
      {"multiplication sign is not a letter", u"\x00D7", u"\x00F7", -1},
      {"latin extended-a even capitals", u"ĀĞŁŴ", u"āğłŵ", 0},
      {"latin extended-a odd capitals", u"ĹŇŹŽ", u"ĺňźž", 0},
      {"y with diaeresis spans blocks", u"Ÿ", u"ÿ", 0},
      {"long s folds to s", u"ſ", u"S", 0},
      {"dotted capital I is its own", u"İ", u"i", 1},
      {"dotless small i is its own", u"ı", u"I", 1},
      {"sharp s has no one-unit capital", u"ß", u"SS", 1},
      {"cyrillic", u"ДИАГРАММА", u"диаграмма", 0},
      {"cyrillic yo", u"ЁЛКА", u"ёлка", 0},
      {"yo is not ye", u"ёлка", u"елка", 1},
      {"cyrillic 0400 block", u"ЀЂЏ", u"ѐђџ", 0},
      {"cyrillic historic", u"ѢѲҐҒӨ", u"ѣѳґғө", 0},
      {"cyrillic odd-capital run", u"ӁӍ", u"ӂӎ", 0},
      {"palochka", u"Ӏ", u"ӏ", 0},
      {"latin is not cyrillic", u"A", u"А", -1},
      {"prefix sorts first", u"ТОЧКА", u"точкаX", -1},
      {"empty", u"", u"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(core::compare_nocase(c.a, c.b), c.expected) << utf8(c.a) << " / " << utf8(c.b);
    // A fold applied to one side alone would pass some rows in the first order and fail them here.
    EXPECT_EQ(core::compare_nocase(c.b, c.a), -c.expected);
  }
}

TEST(StringUtilCase, MappingsAreInverseInCoveredBlocks) {
  // Every small letter maps to a capital that maps back, and the reverse; the exceptions are the
  // letters whose counterpart lies in another letter's place.
  const std::u16string_view oneWay = u"\x0130\x0131\x017F";
  for (uint32_t c = 0; c < 0x0500; ++c) {
    char16_t ch = static_cast<char16_t>(c);
    // These three map one way: İ goes to i, but the capital of i is I. The round trip below cannot
    // hold for them.
    if (oneWay.find(ch) != std::u16string_view::npos) continue;
    char16_t upper = core::to_upper(ch);
    char16_t lower = core::to_lower(ch);
    // Units without a counterpart come back unchanged and skip this check. For 'a' the path is A
    // and then a again.
    if (upper != ch) {
      EXPECT_EQ(core::to_lower(upper), ch) << std::hex << c;
    }
    if (lower != ch) {
      EXPECT_EQ(core::to_upper(lower), ch) << std::hex << c;
    }
    // No unit may be both a small letter and a capital, which would happen if a pair were shifted
    // by one place in an alternating run.
    EXPECT_FALSE(upper != ch && lower != ch) << std::hex << c;
  }
  // Both letters have capitals in Unicode but lie outside the mapped blocks, U+0180 just past
  // Latin Extended-A and U+03B1 in Greek. They must stay as they are.
  EXPECT_EQ(core::to_upper(u'\x0180'), u'\x0180');
  EXPECT_EQ(core::to_upper(u'\x03B1'), u'\x03B1');
}

TEST(StringUtilCase, TextMapping) {
  // Mapping works unit by unit and keeps the length, so ß stays: its usual capital form SS would
  // need two units.
  EXPECT_EQ(core::to_upper(u"Диаграмма ёлок, straße, ÿ"), u"ДИАГРАММА ЁЛОК, STRAßE, Ÿ");
  EXPECT_EQ(core::to_lower(u"ДИАГРАММА ЁЛОК, ÀÉ, İ"), u"диаграмма ёлок, àé, i");
  EXPECT_EQ(core::to_upper(u""), u"");
  // The source is checked after the call, since lowering in place would change a string that
  // others may still read.
  WString shared(u"ABC");
  WString lowered = core::to_lower(shared.view());
  EXPECT_EQ(shared, u"ABC");
  EXPECT_EQ(lowered, u"abc");
}

TEST(StringUtilSplit, EdgeCases) {
  struct Case {
    const char* name;
    std::u16string_view text;
    std::u16string_view separator;
    core::SplitEmpty empty;
    std::vector<std::u16string_view> expected;
  };
  using core::SplitEmpty;
  // With Keep, a text with n matches gives n + 1 parts: ",a,b," has three separators and yields
  // four parts, two of them empty. Matching resumes after the whole separator, so "aaa" split by
  // "aa" matches at 0, continues at 2 and leaves "a". Skip drops empty parts, which turns empty
  // text into no parts at all.
  const Case cases[] = {
      {"empty text keeps one part", u"", u",", SplitEmpty::Keep, {u""}},
      {"empty text skips all", u"", u",", SplitEmpty::Skip, {}},
      {"no separator", u"abc", u",", SplitEmpty::Keep, {u"abc"}},
      {"separators at both ends", u",a,b,", u",", SplitEmpty::Keep, {u"", u"a", u"b", u""}},
      {"only a separator", u",", u",", SplitEmpty::Keep, {u"", u""}},
      {"adjacent separators", u"a,,b", u",", SplitEmpty::Keep, {u"a", u"", u"b"}},
      {"adjacent separators skipped", u",a,,b,", u",", SplitEmpty::Skip, {u"a", u"b"}},
      {"long separator", u"a::b::c", u"::", SplitEmpty::Keep, {u"a", u"b", u"c"}},
      {"overlapping separator matches from the left", u"aaa", u"aa", SplitEmpty::Keep, {u"", u"a"}},
      {"separator longer than text", u"a", u"abc", SplitEmpty::Keep, {u"a"}},
      {"cyrillic", u"Серия;Точка", u";", SplitEmpty::Keep, {u"Серия", u"Точка"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(views(core::split(c.text, c.separator, c.empty)), c.expected);
  }
  // Covers the overload that takes a single character as separator.
  EXPECT_EQ(views(core::split(u"x y", u' ')), (std::vector<std::u16string_view>{u"x", u"y"}));
  // An empty separator would match everywhere without moving forward, so it is refused.
  EXPECT_THROW(core::split(u"abc", u""), core::Exception);
}

TEST(StringUtilReplaceAll, EdgeCases) {
  struct Case {
    const char* name;
    std::u16string_view text;
    std::u16string_view from;
    std::u16string_view to;
    std::u16string_view expected;
  };
  // The scan goes left to right over the source and does not look at what it has written. "aba"
  // with a to aa becomes "aabaa" and ends, where a rescan would go on finding a. Likewise "aab"
  // with ab to b gives "ab", although that result contains the pattern again.
  const Case cases[] = {
      {"empty text", u"", u"a", u"b", u""},
      {"not found", u"chart", u"x", u"y", u"chart"},
      {"overlapping occurrences", u"aaa", u"aa", u"b", u"ba"},
      {"replacement contains the pattern", u"aba", u"a", u"aa", u"aabaa"},
      {"at both ends", u"<x<", u"<", u"<<", u"<<x<<"},
      {"deletes", u"a-b-c", u"-", u"", u"abc"},
      {"whole text", u"abc", u"abc", u"z", u"z"},
      {"replacement forms a new match", u"aab", u"ab", u"b", u"ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(core::replace_all(c.text, c.from, c.to), c.expected);
  }
  // An empty pattern has no defined places to replace, so it throws just as split does.
  EXPECT_THROW(core::replace_all(u"abc", u"", u"x"), core::Exception);
}

TEST(StringUtilTrim, WhiteSpaceOfBothKinds) {
  struct Case {
    const char* name;
    std::u16string_view text;
    std::u16string_view both;
    std::u16string_view left;
    std::u16string_view right;
  };
  // Space inside the text stays, as "a b" shows. U+00A0 and U+3000 count as white space, while a
  // zero unit is ordinary content; its views need the explicit length 2, or they would be empty.
  const Case cases[] = {
      {"empty", u"", u"", u"", u""},
      {"only space", u" \t\r\n", u"", u"", u""},
      {"ascii", u"  a b \n", u"a b", u"a b \n", u"  a b"},
      {"no-break and ideographic", u"\x00A0x\x3000", u"x", u"x\x3000", u"\x00A0x"},
      {"nothing to trim", u"x", u"x", u"x", u"x"},
      {"zero is not space", std::u16string_view(u"\0x", 2), std::u16string_view(u"\0x", 2),
       std::u16string_view(u"\0x", 2), std::u16string_view(u"\0x", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(core::trim(c.text), c.both);
    EXPECT_EQ(core::trim_left(c.text), c.left);
    EXPECT_EQ(core::trim_right(c.text), c.right);
  }
}

TEST(StringUtilNames, ValidNames) {
  struct Case {
    std::u16string_view text;
    bool valid;
  };
  // A digit is allowed after the first place but not in it. U+00D7 and U+0482 sit among Latin and
  // Cyrillic letters without being letters, so a simple range check would let them in; the Greek
  // U+03B1 is a letter but is not accepted. The literal with U+00D7 is split because a following b
  // would be read as one more hex digit.
  const Case cases[] = {
      {u"Point", true},
      {u"_x1", true},
      {u"Точка2", true},
      {u"Ёлка", true},
      {u"Größe", true},
      {u"", false},
      {u"1a", false},
      {u"a b", false},
      {u"a-b", false},
      {u"a\x00D7"
       u"b",
       false},
      {u"\x0482", false},
      {u"\x03B1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(c.text));
    EXPECT_EQ(core::is_valid_name(c.text), c.valid);
  }
}

TEST(StringUtilConcat, JoinsAndTreatsNullAsEmpty) {
  WString chart(u"Chart");
  EXPECT_EQ(core::string_plus_cstr(chart, u"Area"), u"ChartArea");
  // A null pointer adds nothing, so the result equals the left operand.
  EXPECT_EQ(core::string_plus_cstr(chart, nullptr), u"Chart");
  EXPECT_EQ(core::string_plus_string(chart, WString(u"s")), u"Charts");
  EXPECT_EQ(core::string_plus_string(WString(), chart), u"Chart");
  // The pieces are copied as they are: "%s%d" must not be taken for a format, and the empty piece
  // leaves no trace.
  EXPECT_EQ(core::concat_wstring({u"a", u"", u"бв", u"%s%d"}), u"aбв%s%d");
  EXPECT_EQ(core::concat_wstring({}), u"");
  // The joins above must build new strings and leave their left operand alone.
  EXPECT_EQ(chart, u"Chart");
}

TEST(StringUtilIntegerText, WritesLimitsAndRadixes) {
  EXPECT_EQ(core::string_ito(0), u"0");
  EXPECT_EQ(core::string_ito(-17), u"-17");
  // The magnitude 2147483648 does not fit in int32_t, so negating the value in that type before
  // writing digits would overflow.
  EXPECT_EQ(core::string_ito(std::numeric_limits<int32_t>::min()), u"-2147483648");
  EXPECT_EQ(core::string_ito(std::numeric_limits<int32_t>::max()), u"2147483647");
  EXPECT_EQ(core::string_i64to(std::numeric_limits<int64_t>::min()), u"-9223372036854775808");
  EXPECT_EQ(core::string_ui64to(std::numeric_limits<uint64_t>::max()), u"18446744073709551615");
  EXPECT_EQ(core::string_i64to(255, 16), u"ff");
  // Negative numbers are written as a sign and a magnitude in any radix, not as two's complement
  // digits.
  EXPECT_EQ(core::string_i64to(-255, 16), u"-ff");
  // With 64 digits this is the longest unsigned text. A signed value in radix 2 can need 65
  // characters, counting the minus.
  EXPECT_EQ(core::string_ui64to(std::numeric_limits<uint64_t>::max(), 2), WString(64, u'1'));
  EXPECT_EQ(core::string_ito(35, 36), u"z");
  // 1 and 37 are the nearest values outside the accepted range of 2 to 36.
  EXPECT_THROW(core::string_ito(1, 1), core::Exception);
  EXPECT_THROW(core::string_ito(1, 37), core::Exception);
}

TEST(StringUtilIntegerText, ParsesStrictlyWithOverflowDetection) {
  enum class Kind { Int32, Int64, UInt64 };
  struct Case {
    const char* name;
    Kind kind;
    std::u16string_view text;
    int radix;
    std::optional<int64_t> signedValue;  // nullopt: must throw
    // Has a default so that rows for the signed parsers can leave it out.
    uint64_t unsignedValue = 0;
  };
  const int64_t i32min = std::numeric_limits<int32_t>::min();
  const int64_t i64min = std::numeric_limits<int64_t>::min();
  const int64_t i64max = std::numeric_limits<int64_t>::max();
  // Each type is tested at its limits and one step beyond. The 17 hex digits spell exactly 2 to
  // the power 64, which wraps to 0 in a parser that does not detect overflow. Length alone is no
  // error, as the row with many leading zeros shows. Minus zero is accepted for int32 but refused
  // for uint64, where no minus is allowed.
  const Case cases[] = {
      {"int32 max", Kind::Int32, u"2147483647", 10, 2147483647},
      {"int32 max + 1", Kind::Int32, u"2147483648", 10, std::nullopt},
      {"int32 min", Kind::Int32, u"-2147483648", 10, i32min},
      {"int32 min - 1", Kind::Int32, u"-2147483649", 10, std::nullopt},
      {"plus sign", Kind::Int32, u"+42", 10, 42},
      {"leading zeros", Kind::Int32, u"-000000000000000000000007", 10, -7},
      {"minus zero", Kind::Int32, u"-0", 10, 0},
      {"hex either case", Kind::Int32, u"fF", 16, 255},
      {"radix 36", Kind::Int32, u"Z", 36, 35},
      {"digit beyond radix", Kind::Int32, u"2", 2, std::nullopt},
      {"empty", Kind::Int32, u"", 10, std::nullopt},
      {"sign only", Kind::Int32, u"-", 10, std::nullopt},
      {"two signs", Kind::Int32, u"+-1", 10, std::nullopt},
      {"leading space", Kind::Int32, u" 1", 10, std::nullopt},
      {"trailing space", Kind::Int32, u"1 ", 10, std::nullopt},
      {"trailing letter", Kind::Int32, u"12a", 10, std::nullopt},
      {"fullwidth digit", Kind::Int32, u"\xFF11", 10, std::nullopt},
      {"bad radix", Kind::Int32, u"1", 0, std::nullopt},
      {"int64 max", Kind::Int64, u"9223372036854775807", 10, i64max},
      {"int64 max + 1", Kind::Int64, u"9223372036854775808", 10, std::nullopt},
      {"int64 min", Kind::Int64, u"-9223372036854775808", 10, i64min},
      {"int64 min - 1", Kind::Int64, u"-9223372036854775809", 10, std::nullopt},
      {"beyond 64 bits", Kind::Int64, u"99999999999999999999999", 10, std::nullopt},
      {"uint64 max", Kind::UInt64, u"18446744073709551615", 10, 0,
       std::numeric_limits<uint64_t>::max()},
      {"uint64 max + 1", Kind::UInt64, u"18446744073709551616", 10, std::nullopt},
      {"uint64 max hex", Kind::UInt64, u"FFFFFFFFFFFFFFFF", 16, 0,
       std::numeric_limits<uint64_t>::max()},
      {"uint64 17 hex digits", Kind::UInt64, u"10000000000000000", 16, std::nullopt},
      {"uint64 negative", Kind::UInt64, u"-1", 10, std::nullopt},
      {"uint64 minus zero", Kind::UInt64, u"-0", 10, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the three parsers under one signature. An unsigned result may not fit in int64_t, so
    // that branch compares the value itself and returns 0, which is why the valid uint64 rows
    // carry 0 as signedValue.
    auto parse = [&]() -> int64_t {
      switch (c.kind) {
        case Kind::Int32:
          return core::string_toi(c.text, c.radix);
        case Kind::Int64:
          return core::string_toi64(c.text, c.radix);
        case Kind::UInt64:
          break;
      }
      uint64_t value = core::string_toui64(c.text, c.radix);
      EXPECT_EQ(value, c.unsignedValue);
      return 0;
    };
    if (c.signedValue) {
      EXPECT_EQ(parse(), *c.signedValue);
    } else {
      // In a failing uint64 row the exception leaves the lambda before its inner comparison, so
      // the default unsignedValue plays no part.
      EXPECT_THROW(parse(), core::Exception);
    }
  }
}

TEST(StringUtilIntegerText, RoundTripsInEveryRadix) {
  // 35 is the largest single digit in radix 36, and -36 is the first magnitude to need two there,
  // written "-10". The 64-bit limits give the longest texts.
  const int64_t values[] = {0,
                            1,
                            -1,
                            35,
                            -36,
                            1234567890123,
                            std::numeric_limits<int64_t>::min(),
                            std::numeric_limits<int64_t>::max()};
  for (int radix = 2; radix <= 36; ++radix) {
    for (int64_t value : values) {
      SCOPED_TRACE(testing::Message() << "radix " << radix << " value " << value);
      EXPECT_EQ(core::string_toi64(core::string_i64to(value, radix), radix), value);
      // Reuses the same bits as an unsigned number, so -1 also tests 18446744073709551615 and the
      // minimum tests 2 to the power 63.
      uint64_t u = static_cast<uint64_t>(value);
      EXPECT_EQ(core::string_toui64(core::string_ui64to(u, radix), radix), u);
    }
  }
}

TEST(StringUtilStream, AppendsTextAndIntegersVerbatim) {
  core::WStringStream out;
  const char16_t* none = nullptr;
  // The percent signs must come through untouched and the null pointer must add nothing. The
  // smallest int64_t is written as a subtraction because 9223372036854775808 does not fit in the
  // signed type. The short types must print as the numbers 7 and -1, not as characters, while u' '
  // is appended as a character.
  out << u"%d of %s: " << int32_t{-5} << u' ' << uint64_t{18446744073709551615u} << none
      << WString(u" ё") << int64_t{-9223372036854775807 - 1} << static_cast<unsigned short>(7)
      << static_cast<signed char>(-1);
  EXPECT_EQ(out.str(), u"%d of %s: -5 18446744073709551615 ё-92233720368547758087-1");
  // take hands over the collected text and leaves the stream empty, unlike str, which was read
  // before without clearing it.
  WString taken = out.take();
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(taken, u"%d of %s: -5 18446744073709551615 ё-92233720368547758087-1");
}

namespace {

TEST(UtfTest, Utf8DecodesWholeSequencesAndReplacesBrokenOnes) {
  // A broken sequence becomes one U+FFFD as a whole, not one per byte: the two bytes E2 82 at the
  // end, the two-byte overlong form and the three-byte surrogate each give a single mark. The
  // intact z or b next to them must survive.
  const struct {
    const char* name;
    std::string bytes;
    std::u16string expected;
  } cases[] = {
      {"plain ASCII", "x=\"163\" y=\"118\"", u"x=\"163\" y=\"118\""},
      {"two, three and four bytes between ASCII runs",
       "a\xC3\xA9 b\xE2\x82\xAC c\xF0\x9F\x98\x80 d", u"a\u00E9 b\u20AC c\U0001F600 d"},
      {"Cyrillic", "\xD0\xA0\xD1\x8F\xD0\xB4", u"\u0420\u044F\u0434"},
      {"a truncated sequence at the end", "ab\xE2\x82", u"ab\uFFFD"},
      {"a lone continuation byte", "a\x80z", u"a\uFFFDz"},
      {"an overlong form", "\xC0\xAFz", u"\uFFFDz"},
      {"an encoded surrogate", "\xED\xA0\x80z", u"\uFFFDz"},
      {"empty", "", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::u16string(tql::fromUtf8(c.bytes).view()), c.expected);
  }
  // Text in both directions survives a round trip.
  const std::u16string mixed = u"Sales \u0420\u044F\u0434 \U0001F600 100%";
  // U+1F600 is a surrogate pair in UTF-16 and four bytes in UTF-8, so the pair has to be joined on
  // the way out and split again on the way back.
  EXPECT_EQ(std::u16string(tql::fromUtf8(tql::toUtf8(mixed)).view()), mixed);
  const char16_t lone[] = {u'a', char16_t(0xD800), u'b', 0};
  // EF BF BD is U+FFFD in UTF-8. The expected literal is split so that b is not read as part of
  // the hex escape.
  EXPECT_EQ(tql::toUtf8(std::u16string_view(lone)),
            "a\xEF\xBF\xBD"
            "b")
      << "a lone surrogate is replaced";
}

}  // namespace
