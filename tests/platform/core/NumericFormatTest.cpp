/*
 * Checks the exact text NumericFormat makes from a decimal number and the rounded value behind
 * that text. Numbers are parsed from text, formatted with the settings under test, and the wide
 * result is turned into UTF-8 for comparison. Other tests cover the two language presets and
 * settings that must be refused without changing the format. The process-wide format is shared
 * state, so the test that replaces it puts the earlier one back.
 */
#include "platform/core/NumericFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/tql/Utf.h"

namespace {

using core::NegativeForm;
using core::Numeric;
using core::NumericFormat;

Numeric num(const char* text) { return Numeric::fromString(std::string_view(text)); }

std::string utf8(const tql::WString& text) { return tql::toUtf8(text); }

// With this value the number keeps the fraction digits it has: nothing is padded, and only a total
// digit limit can round it.
constexpr int32_t kAny = NumericFormat::kAnyFractionDigits;

TEST(NumericFormatTest, Formats) {
  // The defaults describe the plain format, so a row names just what differs. Fields are filled in
  // order, which is why a row that changes a late field, such as the group separator, spells out
  // the ones before it.
  struct Case {
    const char* name;
    const char* value;
    const char* expected;
    int32_t fractionDigits = kAny;
    // Zero sets no limit. Otherwise the whole part uses up digits first and the fraction gets the
    // rest: 12.345 with 3 becomes 12.3. The whole part is never cut, so 123456.7 with 3 becomes
    // 123,457. Rounding happens once, from the full value: 12.349 with 2 fraction and 3 total
    // digits gives 12.3, whereas going through 12.35 would give 12.4.
    int32_t totalDigits = 0;
    // Sizes count from the decimal separator to the left, and a closing 0 repeats the size before
    // it. For 1234567, {3, 2, 0} gives 12,34,567 and {3} gives 1234,567. Without the 0, digits
    // beyond the listed groups stay together.
    std::vector<int32_t> groups = {3, 0};
    NegativeForm negative = NegativeForm::LeadingMinus;
    const char16_t* decimal = u".";
    const char16_t* group = u",";
  };
  const Case cases[] = {
      {"groups of three", "1234567.891", "1,234,567.891"},
      {"below one group", "999", "999"},
      {"exactly one group more", "1000", "1,000"},
      {"zero", "0", "0"},
      {"below one keeps its zero", "0.5", "0.5"},
      {"negative", "-1234.5", "-1,234.5"},
      {"large whole number", "1e30", "1,000,000,000,000,000,000,000,000,000,000"},
      {"tiny fraction is written in full", "0.000000000000000000001", "0.000000000000000000001"},
      {"half rounds away from zero", "2.345", "2.35", 2},
      {"negative half rounds away from zero", "-2.345", "-2.35", 2},
      {"below half rounds down", "2.3449", "2.34", 2},
      {"half to a whole number", "2.5", "3", 0},
      {"negative half to a whole number", "-2.5", "-3", 0},
      {"fraction digits pad with zeros", "1.5", "1.50", 2},
      {"whole number padded", "7", "7.000", 3},
      {"zero padded", "0", "0.00", 2},
      {"rounds to zero without a sign", "-0.004", "0.00", 2},
      {"rounding carries into a new group", "999999.996", "1,000,000.00", 2},
      {"total digits cut the fraction", "12.345", "12.3", kAny, 3},
      {"total digits round from the value once", "12.349", "12.3", 2, 3},
      {"total digits after a carry", "9.996", "10.0", 2, 3},
      {"total digits never cut the whole part", "123456.7", "123,457", kAny, 3},
      {"total digits leave a fitting number", "1.5", "1.50", 2, 10},
      {"the zero before the separator is not counted", "0.55", "0.6", kAny, 1},
      {"one group only", "1234567", "1234,567", kAny, 0, {3}},
      {"groups of three then two", "1234567", "12,34,567", kAny, 0, {3, 2, 0}},
      {"first group of three, then one of two", "1234567", "12,34,567", kAny, 0, {3, 2}},
      {"listed groups end the grouping", "123456789", "1234,56,789", kAny, 0, {3, 2}},
      {"groups of two", "1234567", "1,23,45,67", kAny, 0, {2, 0}},
      {"no groups", "1234567", "1234567", kAny, 0, {}},
      {"zero group size groups nothing", "1234567", "1234567", kAny, 0, {0}},
      {"parentheses", "-1.5", "(1.5)", kAny, 0, {3, 0}, NegativeForm::Parentheses},
      {"minus and space", "-1.5", "- 1.5", kAny, 0, {3, 0}, NegativeForm::LeadingMinusSpace},
      {"trailing minus", "-1.5", "1.5-", kAny, 0, {3, 0}, NegativeForm::TrailingMinus},
      {"space and trailing minus",
       "-1.5",
       "1.5 -",
       kAny,
       0,
       {3, 0},
       NegativeForm::TrailingMinusSpace},
      {"negative form leaves positives alone",
       "1.5",
       "1.5",
       kAny,
       0,
       {3, 0},
       NegativeForm::Parentheses},
      {"separators of several characters",
       "-1234.5",
       "-1<g>234<d>5",
       kAny,
       0,
       {3, 0},
       NegativeForm::LeadingMinus,
       u"<d>",
       u"<g>"},
      {"empty group separator",
       "1234.5",
       "1234.5",
       kAny,
       0,
       {3, 0},
       NegativeForm::LeadingMinus,
       u".",
       u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumericFormat format;
    format.setFractionDigits(c.fractionDigits);
    format.setTotalDigits(c.totalDigits);
    format.setGroupSizes(c.groups);
    format.setNegativeForm(c.negative);
    format.setDecimalSeparator(c.decimal);
    format.setGroupSeparator(c.group);
    EXPECT_EQ(utf8(format.format(num(c.value))), c.expected);
  }
}

// roundAsWritten applies the same digit limits as format() but returns a number. The last check
// has 2 fraction and 3 total digits: 9.996 rounds to 10, whose text in the table above is 10.0.
TEST(NumericFormatTest, RoundAsWrittenIsTheNumberShown) {
  NumericFormat format;
  format.setFractionDigits(2);
  EXPECT_EQ(format.roundAsWritten(num("2.345")), num("2.35"));
  EXPECT_TRUE(format.roundAsWritten(num("-0.004")).isZero());
  format.setTotalDigits(3);
  EXPECT_EQ(format.roundAsWritten(num("9.996")), num("10"));
}

TEST(NumericFormatTest, Languages) {
  const NumericFormat english = NumericFormat::forLanguage(core::FormatLanguage::English);
  const NumericFormat russian = NumericFormat::forLanguage(core::FormatLanguage::Russian);
  EXPECT_EQ(utf8(english.decimalSeparator()), ".");
  EXPECT_EQ(utf8(english.format(num("-1234567.25"))), "-1,234,567.25");
  EXPECT_EQ(utf8(russian.decimalSeparator()), ",");
  // Russian groups are parted by a no-break space, U+00A0, not by an ordinary space, so the
  // expected text needs the escape.
  EXPECT_EQ(utf8(russian.format(num("-1234567.25"))), "-1\u00A0234\u00A0567,25");
  // A default-constructed format writes numbers the English way.
  EXPECT_EQ(utf8(NumericFormat().format(num("1234.5"))), "1,234.5");
}

TEST(NumericFormatTest, BadSettingsRaiseAndChangeNothing) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(NumericFormat&);
  };
  const Case cases[] = {
      {"empty decimal separator", [](NumericFormat& f) { f.setDecimalSeparator(u""); }},
      {"zero before another size",
       [](NumericFormat& f) {
         // A zero is accepted only as the last size, where it means repetition.
         f.setGroupSizes({0, 3});
       }},
      {"group size of ten", [](NumericFormat& f) { f.setGroupSizes({10}); }},
      {"negative group size",
       [](NumericFormat& f) {
         f.setGroupSizes({3, -1});
       }},
      {"too many group sizes",
       [](NumericFormat& f) { f.setGroupSizes(std::vector<int32_t>(11, 1)); }},
      {"fraction digits below any", [](NumericFormat& f) { f.setFractionDigits(-2); }},
      {"too many fraction digits", [](NumericFormat& f) { f.setFractionDigits(101); }},
      {"negative total digits", [](NumericFormat& f) { f.setTotalDigits(-1); }},
      {"too many total digits", [](NumericFormat& f) { f.setTotalDigits(101); }},
      {"negative form outside the list",
       [](NumericFormat& f) { f.setNegativeForm(static_cast<NegativeForm>(5)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumericFormat format;
    // One fraction digit differs from the default. A failed setter that reset the format would
    // therefore be noticed too: -1234.56 must still come out as -1,234.6.
    format.setFractionDigits(1);
    EXPECT_THROW(c.apply(format), core::Exception);
    EXPECT_EQ(utf8(format.format(num("-1234.56"))), "-1,234.6");
    EXPECT_EQ(format.groupSizes(), (std::vector<int32_t>{3, 0}));
  }
}

TEST(NumericFormatTest, ProcessFormatIsSharedAndReplaceable) {
  // This is a copy, so it keeps the old settings while the shared format is replaced. Restoring it
  // below matters to any later test in the same process that reads the process format.
  const NumericFormat saved = NumericFormat::processFormat();
  EXPECT_EQ(utf8(saved.decimalSeparator()), ".");
  NumericFormat::setProcessFormat(NumericFormat::forLanguage(core::FormatLanguage::Russian));
  EXPECT_EQ(utf8(NumericFormat::processFormat().decimalSeparator()), ",");
  NumericFormat::setProcessFormat(saved);
  EXPECT_EQ(utf8(NumericFormat::processFormat().decimalSeparator()), ".");
}

}  // namespace
