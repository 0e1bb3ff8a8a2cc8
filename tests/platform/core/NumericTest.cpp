/*
 * Pins down the behaviour of the decimal number type: parsing and printing, arithmetic, rounding,
 * conversion to and from machine types, comparison, and its stored parts. Most tests run a table
 * of decimal texts through one operation and compare the text or value that comes out. Where small
 * coefficients have a native path, the same calculation is forced through the big-integer path and
 * both results must agree in their stored form as well. The rules behind the rows are at most 100
 * significant digits, a smallest step of 1e-1000, at most 1000 digits before the point, and one
 * normalized form for each value.
 */
#include "platform/core/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::Numeric;

// Parses from text, so the operand is the exact decimal written in the test and no double comes in
// between.
Numeric num(const char* text) { return Numeric::fromString(std::string_view(text)); }

std::string str(const Numeric& value) { return value.toStdString(); }

// A Numeric made from a double takes the double's shortest decimal text, so Numeric(0.1) is
// exactly 0.1. In binary arithmetic the sum would be 0.30000000000000004.
TEST(NumericTest, DecimalFractionsAddExactly) {
  EXPECT_EQ(num("0.1") + num("0.2"), num("0.3"));
  EXPECT_EQ(Numeric(0.1) + Numeric(0.2), Numeric(0.3));
  EXPECT_EQ(str(Numeric(0.1) + Numeric(0.2)), "0.3");
}

TEST(NumericTest, Arithmetic) {
  struct Case {
    const char* name;
    const char* a;
    char op;
    const char* b;
    const char* expected;
  };
  // A quotient that ends is kept exactly, even past 28 digits; one that repeats is rounded to 28
  // significant digits. So 1e30 / 7 keeps 28 digits and fills the last two places with zeros. The
  // sum 1e99 + 0.5 would need 101 digits, so its half is rounded away from zero. Below the
  // smallest step, 0.5e-1000 rounds up to 1e-1000 and 0.4e-1000 down to zero.
  const Case cases[] = {
      {"add aligns scales", "1.25", '+', "100", "101.25"},
      {"add cancels to zero", "-3.5", '+', "3.5", "0"},
      {"subtract below zero", "1", '-', "1.001", "-0.001"},
      {"add beyond 64 bits", "12345678901234567890.5", '+', "0.5", "12345678901234567891"},
      {"add far apart scales", "1e-30", '+', "-1", "-0.999999999999999999999999999999"},
      {"multiply beyond 64 bits", "-12345678901234567890", '*', "1e-10", "-1234567890.123456789"},
      {"multiply past 128 bits", "99999999999999999999", '*', "99999999999999999999",
       "9999999999999999999800000000000000000001"},
      {"multiply adds scales", "1.5", '*', "-0.02", "-0.03"},
      {"multiply large whole numbers", "1e20", '*', "1e20",
       "10000000000000000000000000000000000000000"},
      {"divide terminating", "10", '/', "4", "2.5"},
      {"divide exact power of two", "1", '/', "1024", "0.0009765625"},
      {"divide repeating to 28 digits", "1", '/', "3", "0.3333333333333333333333333333"},
      {"divide rounds last digit half away", "2", '/', "3", "0.6666666666666666666666666667"},
      {"divide negative rounds away from zero", "-2", '/', "3", "-0.6666666666666666666666666667"},
      {"divide keeps 28 significant digits", "1e30", '/', "7", "142857142857142857142857142900"},
      {"divide exact beyond 28 digits", "1234567890123456789012345678901234", '/', "2",
       "617283945061728394506172839450617"},
      {"divide zero", "0", '/', "7", "0"},
      {"sum beyond 100 digits rounds", "1e99", '+', "0.5",
       "1000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000001"},
      {"product below smallest step rounds to it", "1e-1000", '*', "0.5", "1e-1000"},
      {"product below half the smallest step is zero", "1e-1000", '*', "0.4", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Numeric a = num(c.a);
    const Numeric b = num(c.b);
    Numeric result;
    switch (c.op) {
      case '+':
        result = a + b;
        break;
      case '-':
        result = a - b;
        break;
      case '*':
        result = a * b;
        break;
      // Division is the default branch, so a row with any other operator character would be
      // divided as well.
      default:
        result = a / b;
        break;
    }
    // Values are compared rather than texts, so an expected result may be written in exponent
    // form.
    EXPECT_EQ(result, num(c.expected)) << str(result);
  }
}

// Coefficients that fit 64 bits divide natively; both operands times a factor past 64 bits give
// the same quotient through the big-integer route, which the native one must match to the digit
// and to the representation.
TEST(NumericTest, SmallDivisionMatchesTheBigIntegerRoute) {
  struct Case {
    const char* name;
    const char* a;
    const char* b;
  };
  // A quotient ends when the reduced divisor has no prime factors but 2 and 5. The rows cover
  // both: 4611686018427387904 is 2^62 and 7450580596923828125 is 5^27. Divisors such as 3 and -7
  // repeat and test the rounded last digit.
  const Case cases[] = {
      {"whole quotient", "84", "4"},
      {"terminating fraction", "1", "8"},
      {"terminating with many digits", "1", "4611686018427387904"},
      {"terminating past 64 bits", "9223372036854775807", "4611686018427387904"},
      {"terminating by fives", "3", "7450580596923828125"},
      {"repeating third", "1", "3"},
      {"repeating rounds up", "2", "3"},
      {"repeating negative", "-2", "3"},
      {"negative divisor", "5", "-7"},
      {"both negative", "-22", "-7"},
      {"large over small", "9223372036854775807", "3"},
      {"small over large", "1", "9223372036854775783"},
      {"largest operands", "9223372036854775807", "9223372036854775806"},
      {"common factor", "1234567890", "9876543210"},
      {"scales apart", "1.25e-40", "3.3e17"},
      {"step of a chart range", "47.25", "0.05"},
      {"range over a step", "19.969999999999999", "2"},
      {"digits of a double", "0.30000000000000004", "0.1"},
      {"fraction digits near the bound", "1e-990", "3"},
      {"exact digits beyond the bound", "1e-999", "64"},
  };
  // A power of ten would not do: its zeros would be moved into the scale, leaving a coefficient
  // that still fits 64 bits and takes the native route.
  const Numeric factor =
      num("29192926025390625") * num("1000000007");  // past 64 bits, not a power of ten
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Numeric a = num(c.a);
    const Numeric b = num(c.b);
    const Numeric native = a / b;
    // Both products are exact, so the factor cancels and the true quotient is unchanged.
    const Numeric general = (a * factor) / (b * factor);
    EXPECT_EQ(str(native), str(general));
    EXPECT_EQ(native.scale(), general.scale());
    EXPECT_EQ(native.magnitudeBytes(), general.magnitudeBytes());
    EXPECT_EQ(native.isNegative(), general.isNegative());
  }
}

// A compound assignment that raises must leave its left operand untouched. Here 9e999 * 10 would
// be 9e1000, and 9e999 + 9e999 would be 1.8e1000; both need 1001 whole digits, one more than
// allowed.
TEST(NumericTest, FailedOperationLeavesOperandAsItWas) {
  Numeric value = num("12.5");
  EXPECT_THROW(value /= Numeric(0), core::Exception);
  EXPECT_EQ(str(value), "12.5");

  Numeric huge = num("9e999");
  EXPECT_THROW(huge *= Numeric(10), core::Exception);
  EXPECT_EQ(huge, num("9e999"));
  EXPECT_THROW(huge + huge, core::Exception);
}

TEST(NumericTest, TextRoundTrip) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Texts here must already be in the form the type prints, with no plus sign, exponent or spare
  // zeros, because the output is compared with the input character by character.
  const Case cases[] = {
      {"twenty significant digits", "12345678901234567890.5"},
      {"twenty digits below one", "-0.00012345678901234567891"},
      {"one hundred digits",
       "1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"},
      {"whole number with zeros", "1000000"},
      {"smallest step", "0.0001"},
      // The widths on either side of the 128-bit path of the reader.
      {"thirty-eight digits", "-9999999999999999999999999999999999.9999"},
      {"thirty-nine digits", "999999999999999999999999999999999999999"},
      {"thirty-eight digits at the largest scale",
       "0.0000000000000000000000000000000000000000000000000000000000012345678901234567890123456789012345678"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Numeric value = num(c.text);
    EXPECT_EQ(str(value), c.text);
    EXPECT_EQ(Numeric::fromString(value.toString()), value);
  }
}

TEST(NumericTest, ParsesAcceptedForms) {
  struct Case {
    const char* name;
    const char* text;
    // A std::string, not a pointer, because one expected text is put together at run time: 9.5e999
    // is 95 followed by 998 zeros, which makes the full 1000 whole digits.
    std::string expected;
  };
  // The exponent is judged together with the digits. Zero stays zero even with an exponent too
  // large for a 64-bit integer, and 1e-5000 rounds to zero. Too large a value raises instead, as
  // 1e1000 does in the next test.
  const Case cases[] = {
      {"leading point", ".5", "0.5"},
      {"trailing point", "5.", "5"},
      {"plus sign", "+7", "7"},
      {"negative zero", "-0.000", "0"},
      {"zeros trimmed", "000123.4500", "123.45"},
      {"zeros trimmed beyond a machine word", "1234567890123456789012345.678900000000",
       "1234567890123456789012345.6789"},
      {"a whole number's zeros beyond a machine word", "12345678901234567890123400000e-5",
       "123456789012345678901234"},
      {"exponent", "1.5E3", "1500"},
      {"negative exponent", "-25e-3", "-0.025"},
      {"far below the smallest step", "1e-5000", "0"},
      {"more than 100 digits rounds half away",
       "0.12345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678905",
       "0.1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567891"},
      {"huge exponent of zero", "0e99999999999999999999", "0"},
      {"largest whole digits", "9.5e999", "95" + std::string(998, '0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(str(num(c.text)), c.expected);
  }
}

TEST(NumericTest, RejectsBadText) {
  // The whole text has to be a number: spaces, a comma, hex, digit separators and a second sign
  // are all refused. The last entry is an Arabic-Indic digit one, since only ASCII digits count.
  const char* const cases[] = {"",       "+",   "-",   ".",     "1.2.3", "1e",    "1e+",
                               "e5",     " 1",  "1 ",  "1,5",   "0x10",  "--1",   "1e5.5",
                               "1e1000", "inf", "nan", "1_000", "+-1",   "1e--2", "١"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(num(text), core::Exception);
  }
  // Wide text follows the same rule: a middle dot is no decimal point, and a fullwidth digit one
  // is no digit.
  EXPECT_THROW(Numeric::fromString(std::u16string_view(u"1\u00B75")), core::Exception);
  EXPECT_THROW(Numeric::fromString(std::u16string_view(u"\uFF11")), core::Exception);
}

TEST(NumericTest, OtherSeparator) {
  EXPECT_EQ(num("-1234.5").toString(u','), tql::WString(u"-1234,5"));
  EXPECT_EQ(str(Numeric::fromString(std::u16string_view(u"0,25"), u',')), "0.25");
  // A chosen separator replaces the point; it is not accepted alongside it.
  EXPECT_THROW(Numeric::fromString(std::u16string_view(u"0.25"), u','), core::Exception);
  // The letter e cannot be a separator, because it already introduces the exponent.
  EXPECT_THROW(Numeric::fromString(std::string_view("1"), 'e'), core::Exception);
}

TEST(NumericTest, Rounding) {
  struct Case {
    const char* name;
    const char* value;
    // Counts places after the point; a negative count moves left of it. With -2 the value 1250
    // goes to whole hundreds: 1300 when rounded, 1200 when truncated.
    int32_t digits;
    const char* round;
    const char* truncate;
  };
  // round() takes halves away from zero and truncate() drops digits toward zero. The half in 1.005
  // is a true decimal half and gives 1.01. The row with the smallest int32_t matters because that
  // value cannot be negated in its own type.
  const Case cases[] = {
      {"half up", "2.5", 0, "3", "2"},
      {"negative half away from zero", "-2.5", 0, "-3", "-2"},
      {"below half", "0.49", 0, "0", "0"},
      {"half at two digits", "0.125", 2, "0.13", "0.12"},
      {"negative half at two digits", "-0.125", 2, "-0.13", "-0.12"},
      {"exact decimal half", "1.005", 2, "1.01", "1"},
      {"carry through nines", "9.995", 2, "10", "9.99"},
      {"already short enough", "1.5", 3, "1.5", "1.5"},
      {"tens", "1250", -2, "1300", "1200"},
      {"far left of the digits", "123.4", -10, "0", "0"},
      {"at the leading digit", "0.6", 0, "1", "0"},
      {"extreme digits", "7.7", std::numeric_limits<int32_t>::min(), "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(str(num(c.value).round(c.digits)), c.round);
    EXPECT_EQ(str(num(c.value).truncate(c.digits)), c.truncate);
  }
  // floor() goes toward minus infinity and ceil() toward plus infinity, so their results for
  // negative numbers are the mirror image: -2.1 gives -3 and -2.
  EXPECT_EQ(str(num("-2.1").floor()), "-3");
  EXPECT_EQ(str(num("-2.1").ceil()), "-2");
  EXPECT_EQ(str(num("2.1").floor()), "2");
  EXPECT_EQ(str(num("2.1").ceil()), "3");
  EXPECT_EQ(str(num("-0.001").floor()), "-1");
  EXPECT_EQ(str(num("-4").abs()), "4");
  // Rounding can push a number out of range: 9.9e999 rounds up to 1e1000, which has one whole
  // digit too many, so it raises.
  EXPECT_THROW(num("9.9e999").round(-999), core::Exception);
}

// Rounding a coefficient that fits 64 bits divides natively. The value moved away from zero by
// 1e-60 takes the big-integer route and, with at most 19 digits kept here, rounds to the same
// result in every mode (no tie or whole step lies between the two).
TEST(NumericTest, SmallRoundingMatchesTheBigIntegerRoute) {
  struct Case {
    const char* value;
    int32_t digits;
  };
  const Case cases[] = {
      {"2.5", 0},
      {"-2.5", 0},
      {"0.125", 2},
      {"-9.995", 2},
      {"4.4999", 0},
      {"-0.0001", 0},
      {"1e-19", 0},
      {"-7e-19", 0},
      {"5e-19", 0},
      {"25", -1},
      {"-1234.5678", -2},
      {"922337203685477580.7", 0},
      {"-9.223372036854775807", 18},
      {"9.223372036854775807", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.digits));
    const Numeric value = num(c.value);
    // The step goes away from zero on both sides, so an exact half such as -2.5 ends up just past
    // the half and still rounds away from zero, to -3.
    const Numeric nudged = value + (value.isNegative() ? num("-1e-60") : num("1e-60"));
    const auto same = [](const Numeric& native, const Numeric& general) {
      EXPECT_EQ(str(native), str(general));
      EXPECT_EQ(native.scale(), general.scale());
      EXPECT_EQ(native.magnitudeBytes(), general.magnitudeBytes());
    };
    same(value.round(c.digits), nudged.round(c.digits));
    same(value.truncate(c.digits), nudged.truncate(c.digits));
    // Rows with 0 digits must have a fraction. For a whole number the comparison would break: ceil
    // of 3 is 3, but ceil of 3 + 1e-60 is 4.
    if (c.digits == 0) {
      same(value.floor(), nudged.floor());
      same(value.ceil(), nudged.ceil());
    }
  }
}

// Conversion drops the fraction and then clamps to the range of the target type; it neither wraps
// nor raises. So 2147483648 becomes the largest int32_t, while toInt64 still returns it exactly.
TEST(NumericTest, ToIntegerSaturatesAndTruncates) {
  struct Case {
    const char* name;
    const char* value;
    int64_t int64;
    int32_t int32;
  };
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
  const Case cases[] = {
      {"truncates toward zero", "-2.9", -2, -2},
      {"fraction only", "0.00001", 0, 0},
      {"int32 edge", "2147483647.9", 2147483647, kMax32},
      {"just above int32", "2147483648", 2147483648LL, kMax32},
      {"below int32", "-3e9", -3000000000LL, kMin32},
      {"int64 edge", "9223372036854775807", kMax64, kMax32},
      {"above int64", "9223372036854775808", kMax64, kMax32},
      {"int64 minimum", "-9223372036854775808", kMin64, kMin32},
      {"huge", "1e999", kMax64, kMax32},
      {"huge negative", "-1e30", kMin64, kMin32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(num(c.value).toInt64(), c.int64);
    EXPECT_EQ(num(c.value).toInt32(), c.int32);
  }
  // The smallest int64_t has no positive counterpart in its type, so its magnitude must be formed
  // without a signed negation.
  EXPECT_EQ(str(Numeric(kMin64)), "-9223372036854775808");
  EXPECT_EQ(str(Numeric(static_cast<long long>(-5))), "-5");
  EXPECT_EQ(str(Numeric(uint16_t{65535})), "65535");
  EXPECT_EQ(str(Numeric(4000000000u)), "4000000000");
  // The largest uint64_t must stay unsigned on the way in; read as signed it would turn into -1.
  EXPECT_EQ(str(Numeric(std::numeric_limits<uint64_t>::max())), "18446744073709551615");
}

TEST(NumericTest, DoubleConversion) {
  struct Case {
    const char* name;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"one tenth", 0.1, "0.1"},
      {"shortest form", 1.0 / 3.0, "0.3333333333333333"},
      {"large power", 1e22, "10000000000000000000000"},
      {"negative", -2.5e-7, "-0.00000025"},
      {"negative zero", -0.0, "0"},
      {"largest", std::numeric_limits<double>::max(), nullptr},
      {"smallest subnormal", std::numeric_limits<double>::denorm_min(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Numeric value(c.value);
    if (c.text != nullptr) {
      EXPECT_EQ(str(value), c.text);
    }
    // The shortest text of a double reads back as the same double, so this must hold exactly, also
    // at both ends of the range.
    EXPECT_EQ(value.toDouble(), c.value);
  }
  EXPECT_FALSE(Numeric(-0.0).isNegative());
  EXPECT_EQ(num("0.3").toDouble(), 0.3);
  // Short and long coefficients, small and large scales, both signs: the double nearest to the
  // decimal, as the C library reads its text.
  uint64_t state = 12345;
  auto next = [&state] { return state = state * 6364136223846793005u + 1442695040888963407u; };
  for (int i = 0; i < 20000; ++i) {
    // The second draw shifts the first by 0 to 63 bits, which spreads the samples over short and
    // long coefficients. Without the shift nearly all would have 18 to 20 digits.
    const uint64_t digits = next() >> (next() % 64);
    const int scale = static_cast<int>(next() % 61) - 30;
    const std::string text =
        (i % 2 ? "-" : "") + std::to_string(digits) + "e" + std::to_string(-scale);
    // The shift can leave zero digits, and strtod reads a negative zero as -0.0. The comparison
    // still holds, because -0.0 and 0.0 compare equal.
    ASSERT_EQ(num(text.c_str()).toDouble(), std::strtod(text.c_str(), nullptr)) << text;
  }
  // Decimals that lie exactly halfway between two doubles, and their neighbours: ties go to the
  // even mantissa, anything past the middle goes up.
  for (const char* text :
       {"4503599627370496.5", "4503599627370497.5", "4503599627370496.50000000001",
        "0.45035996273704965", "-4503599627370497.5", "9007199254740993", "900719925474099.35"}) {
    // Just above 2^52 neighbouring doubles are 1 apart, so 4503599627370496.5 is a tie that goes
    // down to the even ...496, and 4503599627370497.5 goes up to ...498. With a small remainder
    // past the half, 4503599627370496.50000000001 goes up to ...497.
    ASSERT_EQ(num(text).toDouble(), std::strtod(text, nullptr)) << text;
  }
  // The conversions are not symmetric: a number too large for a double becomes infinity, but
  // infinity and NaN cannot be made into a Numeric.
  EXPECT_EQ(num("1e999").toDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(num("-1e999").toDouble(), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(num("1e-1000").toDouble(), 0.0);
  EXPECT_THROW(Numeric(std::nan("")), core::Exception);
  EXPECT_THROW(Numeric(std::numeric_limits<double>::infinity()), core::Exception);
}

TEST(NumericTest, ComparesWithNumbersIntsAndDoubles) {
  const Numeric value = num("2.5");
  EXPECT_TRUE(value > 2);
  EXPECT_TRUE(value < 3);
  EXPECT_TRUE(value >= 2.5);
  EXPECT_TRUE(value == 2.5);
  EXPECT_TRUE(value != 2);
  EXPECT_TRUE(value < 2.50001);
  EXPECT_TRUE(3 > value);
  // compare() returns exactly -1, 0 or 1. The rows cover differing signs, two negatives, differing
  // magnitudes, zero, and long numbers that differ in the last digit alone.
  EXPECT_EQ(Numeric::compare(num("-1"), num("1")), -1);
  EXPECT_EQ(Numeric::compare(num("-1"), num("-2")), 1);
  EXPECT_EQ(Numeric::compare(num("1e50"), num("1e49")), 1);
  EXPECT_EQ(Numeric::compare(num("1e-50"), num("0")), 1);
  EXPECT_EQ(Numeric::compare(num("123456789012345678901234567890"),
                             num("123456789012345678901234567891")),
            -1);
  EXPECT_EQ(Numeric::compare(num("0.1"), Numeric(0.1)), 0);
  EXPECT_TRUE(Numeric().isZero());
  EXPECT_EQ(Numeric(), 0);
}

TEST(NumericTest, EqualValuesShareRepresentationAndHash) {
  const uint8_t oneHundredFifty[] = {150};
  // Every route reaches 1.5 differently, yet all must end as coefficient 15 with scale 1, where
  // the value is the coefficient divided by 10^scale. The fromParts route starts as 150 / 10^2 and
  // loses its trailing zero. Equal values thus get equal hashes.
  const Numeric routes[] = {num("1.5"),     num("1.50"),
                            num("15e-1"),   Numeric(15) / Numeric(10),
                            Numeric(1.5),   Numeric::fromParts(false, oneHundredFifty, 1, 2),
                            num("0.75") * 2};
  for (const Numeric& value : routes) {
    SCOPED_TRACE(str(value));
    EXPECT_EQ(value, routes[0]);
    EXPECT_EQ(value.hash(), routes[0].hash());
    EXPECT_EQ(value.scale(), 1);
    EXPECT_EQ(value.magnitudeBytes(), std::vector<uint8_t>{15});
  }
  // Zeros of whole numbers are trimmed too, which makes the scale negative: 1000 is 1 with scale
  // -3.
  EXPECT_EQ(num("1000").scale(), -3);
  EXPECT_EQ((num("0.5") - num("0.5")).hash(), Numeric().hash());
}

// Trailing zeros of a coefficient past 64 bits are taken off in blocks of nineteen digits: counts
// on either side of a block's edge all normalize to the digits without their zeros.
TEST(NumericTest, TrailingZerosPast64BitsNormalizeAway) {
  for (int32_t zeros : {1, 18, 19, 20, 37, 38, 39, 57}) {
    SCOPED_TRACE(zeros);
    const Numeric product =
        num("123456789012345678901") * num(("1e" + std::to_string(zeros)).c_str());
    // The digits end in 1, so the scale must be minus the number of zeros exactly; one zero too
    // many or too few left in the coefficient would show here.
    EXPECT_EQ(product.scale(), -zeros);
    EXPECT_EQ(product / num(("1e" + std::to_string(zeros)).c_str()), num("123456789012345678901"));
    EXPECT_EQ(product.hash(),
              num(("123456789012345678901e" + std::to_string(zeros)).c_str()).hash());
  }
}

// A coefficient of one limb is kept in the value, a longer one in an array of its own: copies,
// moves and assignments between the two forms keep every value and leave the source usable.
TEST(NumericTest, CopiesAndMovesKeepBothStorageForms) {
  // 18446744073709551615 is 2^64 - 1, the largest coefficient of one limb, and the next entry is
  // the first that needs two. The two loops pair each value with each as old and new content, so
  // assignments go from short to long storage and back.
  const char* const values[] = {"0",
                                "-2.5",
                                "18446744073709551615",
                                "18446744073709551616",
                                "-98765432109876543210987654321.0123456789",
                                "1e-1000"};
  for (const char* from : values) {
    for (const char* to : values) {
      SCOPED_TRACE(std::string(from) + " into " + to);
      const Numeric source = num(from);
      Numeric copy = source;
      EXPECT_EQ(str(copy), str(source));
      Numeric target = num(to);
      target = copy;
      EXPECT_EQ(str(target), str(source));
      EXPECT_EQ(target.hash(), source.hash());
      target = num(to);
      target = std::move(copy);
      EXPECT_EQ(str(target), str(source));
      copy = target;  // a moved-from value takes a new one
      Numeric moved(std::move(target));
      EXPECT_EQ(str(moved), str(source));
      EXPECT_EQ(str(copy), str(source));
      // Self-assignment, by copy and by move, must not free or empty the storage that is still to
      // be read.
      const Numeric& alias = moved;
      moved = alias;
      moved = std::move(moved);
      EXPECT_EQ(str(moved), str(source));
      // Calculating with the value once more shows that the storage is usable after all the moves,
      // not merely printable.
      EXPECT_EQ(str(moved * num("1") + num("0")), str(source));
    }
  }
  // 2^64 * 2^64: a product of two one-limb values that needs three limbs.
  EXPECT_EQ(str(num("18446744073709551616") * num("18446744073709551616")),
            "340282366920938463463374607431768211456");
  EXPECT_EQ(str(num("18446744073709551615") * 2), "36893488147419103230");
}

TEST(NumericTest, PartsRoundTrip) {
  // 2^120 - 1 and 2^120 stand on either side of the reader's 128-bit path.
  const char* const values[] = {"0",
                                "-1",
                                "255",
                                "256",
                                "-0.001",
                                "98765432109876543210987654321.0123456789",
                                "1e999",
                                "-1e-1000",
                                "1329227995784915872903807060280344575",
                                "-1329227995784915872903807060280344.576",
                                "12300000000000000000000000000000000000000e-1000"};
  for (const char* text : values) {
    SCOPED_TRACE(text);
    const Numeric value = num(text);
    // The bytes hold the coefficient with the lowest byte first.
    const std::vector<uint8_t> bytes = value.magnitudeBytes();
    // There are no high zero bytes, and zero has no bytes at all. Low zero bytes are allowed: 256
    // is {0, 1}.
    EXPECT_TRUE(bytes.empty() || bytes.back() != 0);
    EXPECT_EQ(Numeric::fromParts(value.isNegative(), bytes.data(), bytes.size(), value.scale()),
              value);
  }
  EXPECT_TRUE(num("0").magnitudeBytes().empty());
}

TEST(NumericTest, PartsOutOfBoundsRaise) {
  // One byte over the limit, so the length alone has to be refused.
  const std::vector<uint8_t> tooLong(Numeric::kMaxMagnitudeBytes + 1, 1);
  EXPECT_THROW(Numeric::fromParts(false, tooLong.data(), tooLong.size(), 0), core::Exception);
  const uint8_t one[] = {1};
  EXPECT_THROW(Numeric::fromParts(false, one, 1, Numeric::kMaxScale + 1), core::Exception);
  EXPECT_THROW(Numeric::fromParts(false, one, 1, -Numeric::kMaxScale - 1), core::Exception);
  // A null pointer raises when a length comes with it; null with length 0 is accepted as zero at
  // the end of this test.
  EXPECT_THROW(Numeric::fromParts(false, nullptr, 1, 0), core::Exception);
  // 2^1016 has 306 digits: more than a number keeps, and fromParts never rounds.
  std::vector<uint8_t> manyDigits(Numeric::kMaxMagnitudeBytes, 0);
  // The top byte is set to 1 and the rest are zero. The length is allowed here, so it is the count
  // of decimal digits that has to be refused.
  manyDigits.back() = 1;
  EXPECT_THROW(Numeric::fromParts(false, manyDigits.data(), manyDigits.size(), 0), core::Exception);
  // High zero bytes and trailing decimal zeros are accepted and normalized away.
  const uint8_t padded[] = {0xE8, 0x03, 0, 0};  // 1000
  // 1000 / 10^3 with the negative flag is -1: the two high zero bytes go first, then the three
  // decimal zeros cancel the scale.
  const Numeric thousand = Numeric::fromParts(true, padded, sizeof padded, 3);
  EXPECT_EQ(str(thousand), "-1");
  // Zero has a single form, so the negative flag and the scale of 5 are dropped.
  EXPECT_EQ(Numeric::fromParts(true, nullptr, 0, 5), Numeric());
}

TEST(NumericTest, LengthAndPrecision) {
  struct Case {
    const char* value;
    int32_t length;
    int32_t precision;
  };
  // Length counts all digits and precision those after the point. The zero before the point is not
  // counted but zeros after it are, so 0.05 gives 2 and 2. Trailing zeros of a whole number count
  // as well: 1000 has length 4, although its coefficient is just 1.
  const Case cases[] = {
      {"0", 0, 0}, {"12.345", 5, 3}, {"0.05", 2, 2}, {"1000", 4, 0}, {"-7", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // No row expects -1, so a result that was never written would fail the checks.
    int32_t length = -1;
    int32_t precision = -1;
    num(c.value).lengthAndPrecision(length, precision);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(precision, c.precision);
  }
}

}  // namespace
