/*
 * Checks how core::format turns a value and a format string into text. A small helper makes the
 * call and converts the UTF-16 result to UTF-8, so the tables can hold plain literals. Default
 * texts and month names depend on the calling thread's date format, so the tests that compare them
 * first create a guard object that sets it and must stay alive during the calls. Well-formed
 * strings are compared with an expected text, while malformed ones must throw core::Exception
 * whatever value comes with them.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/DateFormat.h"
#include "platform/core/Thread.h"
#include "platform/core/TypedValue.h"
#include "platform/tql/Utf.h"

namespace {

using core::Date;
using core::Numeric;
using core::Value;

Numeric num(const char* text) { return Numeric::fromString(std::string_view(text)); }

std::string utf8(const tql::WString& text) { return tql::toUtf8(text); }

std::string formatted(const Value& value, const char16_t* formatText) {
  return utf8(core::format(value, tql::WString(formatText)));
}

// Day, month, hour, minute and second are single digits, so leading zeros show in the output, and
// day 5 differs from month 1, so a swapped order shows as well.
const Date kFriday(2024, 1, 5, 9, 7, 3);

/// An object value that also answers as a number; it is still written as its presentation.
class Presented : public com::ObjectRoot<Presented>, public core::IValue {
 public:
  static constexpr com::InterfaceEntry<Presented> kInterfaceMap[] = {
      com::entry<Presented, core::IValue>()};
  core::IType* getIType() override { return nullptr; }
  const void* getDataPtr() override { return nullptr; }
  bool getBoolean() override { return true; }
  // If formatting took the number from an object, NFD=2 would give 5.00 here instead of the text
  // from getString.
  core::Numeric getNumeric() override { return core::Numeric(5); }
  tql::WString getString() override { return tql::WString(u"presented"); }
  core::Date getDate() override { return kFriday; }
  // Equality is identity: two separate objects are unequal although they answer alike.
  bool isEqual(core::IValue* other) override { return other == this; }
  uint32_t hashCode() override { return 1; }
  CLSID getTypeCLSID() override { return CLSID{}; }
};

// Sets the calling thread's date format for one test and restores the process's afterwards.
class ThreadDateFormat {
 public:
  explicit ThreadDateFormat(const core::DateFormat& format) {
    core::current_thread().setDateFormat(format);
  }
  // Runs on an early return or an exception too, so a failed test does not pass its language on.
  // No earlier format is saved, so an inner guard would also end the effect of an outer one on the
  // same thread.
  ~ThreadDateFormat() { core::current_thread().resetDateFormat(); }
};

TEST(FormatTest, EmptyFormatGivesTheDefaultText) {
  // The expected Yes and No depend on this language; under the Russian format the same values give
  // other words.
  ThreadDateFormat english(core::DateFormat::english());
  struct Case {
    const char* name;
    Value value;
    const char* expected;
  };
  const Case cases[] = {
      {"undefined", Value(), ""},
      {"null", Value::null(), ""},
      {"true", Value(true), "Yes"},
      {"false", Value(false), "No"},
      {"number", Value(num("12.5")), "12.5"},
      {"negative number is not grouped", Value(num("-1234567.5")), "-1234567.5"},
      {"zero", Value(num("0")), "0"},
      {"number is not rounded", Value(num("0.123456789012")), "0.123456789012"},
      {"string", Value(u"a;b=c"), "a;b=c"},
      {"empty string", Value(u""), ""},
      {"date by pattern 4", Value(kFriday), "05.01.2024 09:07:03"},
      {"empty date", Value(Date()), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatted(c.value, u""), c.expected);
  }
  // Ties the default text of a number to Numeric's own text, so the two cannot drift apart without
  // a failure.
  EXPECT_EQ(utf8(core::format(Value(num("-2.5")), tql::WString())), num("-2.5").toStdString());
}

TEST(FormatTest, DefaultsFollowTheThreadsLanguage) {
  ThreadDateFormat russian(core::DateFormat::russian());
  EXPECT_EQ(formatted(Value(true), u""), "Да");
  EXPECT_EQ(formatted(Value(false), u""), "Нет");
  EXPECT_EQ(formatted(Value(kFriday), u""), "05.01.2024 09:07:03");
  EXPECT_EQ(formatted(Value(kFriday), u"DF=d MMMM"), "5 января");
  // L in the format string overrides the thread's language for this call, so the month comes out
  // in English while the thread is still set to Russian.
  EXPECT_EQ(formatted(Value(kFriday), u"DF=d MMMM; L=en"), "5 January");
  EXPECT_EQ(formatted(Value(num("1.5")), u""), "1.5")
      << "numbers keep their plain text in every language";
}

TEST(FormatTest, FormatsByKeys) {
  ThreadDateFormat english(core::DateFormat::english());
  struct Case {
    const char* name;
    Value value;
    // Format strings are UTF-16, as core::format takes them, while the expected text is UTF-8. The
    // no-break space U+00A0 appears in both forms.
    const char16_t* format;
    const char* expected;
  };
  // In NG a closing 0 repeats the last group size: 1234567 gives 1,234,567 with NG=3,0 but
  // 1234,567 with NG=3. ND counts integer and fraction digits together, so ND=3 turns 12.345 into
  // 12.3. NZ is decided after rounding: -0.001 with NFD=2 becomes zero and prints the zero text,
  // while 0.006 becomes 0.01 and does not. A value that holds a semicolon must be quoted, since a
  // bare one ends the item. Keys meant for another kind of value are accepted and have no effect.
  const Case cases[] = {
      {"fraction digits round half away", Value(num("2.345")), u"NFD=2", "2.35"},
      {"negative half rounds away", Value(num("-2.345")), u"NFD=2", "-2.35"},
      {"fraction digits pad", Value(num("3")), u"NFD=2", "3.00"},
      {"no fraction digits", Value(num("1234.5")), u"NFD=0", "1235"},
      {"all number keys", Value(num("1234567.891")), u"ND=10; NFD=2; NG=3,0; NDS=,; NGS= ",
       "1 234 567,89"},
      {"total digits", Value(num("12.345")), u"ND=3", "12.3"},
      {"groups of three", Value(num("1234567")), u"NG=3,0", "1,234,567"},
      {"one group", Value(num("1234567")), u"NG=3", "1234,567"},
      {"no groups", Value(num("1234567")), u"NG=0", "1234567"},
      {"separators as quoted values", Value(num("1234.5")), u"NG = 3,0 ; NGS='.'; NDS=\",\"",
       "1.234,5"},
      {"no-break space as group separator", Value(num("1234")), u"NG=3,0; NGS=\u00A0",
       "1\u00A0234"},
      {"zero text", Value(num("0")), u"NZ=zero text", "zero text"},
      {"zero text for a number that rounds to zero", Value(num("-0.001")), u"NFD=2; NZ=-", "-"},
      {"zero text skips a number that rounds up", Value(num("0.006")), u"NFD=2; NZ=-", "0.01"},
      {"empty zero text", Value(num("0")), u"NZ=", ""},
      {"zero text with a semicolon", Value(num("0")), u"NZ='a;b'", "a;b"},
      {"doubled quote in a quoted value", Value(num("0")), u"NZ='it''s'", "it's"},
      {"the other quote is plain inside", Value(num("0")), u"NZ=\"it's\"", "it's"},
      {"white space after a quoted value", Value(num("0")), u"NZ= 'none'  ; NFD=1", "none"},
      {"unquoted value keeps its spaces", Value(num("0")), u"NZ= none ;", " none "},
      {"parentheses for negatives", Value(num("-1.5")), u"NN=1", "(1.5)"},
      {"trailing minus", Value(num("-1.5")), u"NN=3", "1.5-"},
      {"keys in any case", Value(num("1.25")), u"nfd=1; Nds=,", "1,3"},
      {"empty items", Value(num("1.25")), u";; NFD=1 ;", "1.3"},
      {"date keys leave a number alone", Value(num("1234.5")), u"DF=dd; BT=on", "1234.5"},
      {"date pattern", Value(kFriday), u"DF=dd MMMM yyyy", "05 January 2024"},
      {"date pattern in Russian", Value(kFriday), u"L=ru; DF=dd MMMM yyyy", "05 января 2024"},
      {"stand-alone month in Russian", Value(kFriday), u"DF=LLLL yyyy; L=RU", "январь 2024"},
      {"date pattern with literal text", Value(kFriday), u"DF=dd 'of' MMMM", "05 of January"},
      {"quoted date pattern with a semicolon", Value(kFriday), u"DF=\"HH;mm\"", "09;07"},
      {"predefined date", Value(kFriday), u"DLF=D", "05.01.2024"},
      {"predefined date with month name", Value(kFriday), u"DLF=DD; L=ru", "05 января 2024"},
      {"predefined time", Value(kFriday), u"DLF=T", "09:07:03"},
      {"predefined date and time", Value(kFriday), u"DLF=dt", "05.01.2024 09:07:03"},
      {"predefined date with month name and time", Value(kFriday), u"DLF=DDT",
       "05 January 2024 09:07:03"},
      {"language alone keeps pattern 4", Value(kFriday), u"L=ru", "05.01.2024 09:07:03"},
      {"empty date text", Value(Date()), u"DE=none; DF=dd", "none"},
      {"empty date without a text", Value(Date()), u"DF=dd", ""},
      {"number keys leave a date alone", Value(kFriday), u"NFD=2; NZ=x", "05.01.2024 09:07:03"},
      {"true text", Value(true), u"BF=off; BT=on", "on"},
      {"false text", Value(false), u"BF=off; BT=on", "off"},
      {"Russian true", Value(true), u"L=ru", "Да"},
      {"given text wins over the language", Value(false), u"L=ru; BF=no", "no"},
      {"string is unchanged", Value(u"12.5"), u"NFD=0; DF=dd", "12.5"},
      {"undefined stays empty", Value(), u"NZ=zero", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatted(c.value, c.format), c.expected);
  }
  // The overload for typed values must give the same result as a plain value. 2.5 becomes 3, which
  // also tells rounding half away from zero from rounding to even, where it would be 2.
  const core::TypedValue typed(core::TypeDomain(), Value(num("2.5")));
  EXPECT_EQ(utf8(core::format(typed, u"NFD=0")), "3");
  EXPECT_EQ(utf8(core::format(num("1.5"), u"NFD=2")), "1.50") << "a number converts to a value";
  EXPECT_EQ(utf8(core::format(kFriday, u"DLF=T")), "09:07:03") << "a date converts to a value";
  // The object is formatted once without and once with keys for numbers and dates; both must give
  // its presentation.
  const Value object(com::makeObject<Presented, core::IValue>());
  EXPECT_EQ(formatted(object, u""), "presented");
  EXPECT_EQ(formatted(object, u"NFD=2; DF=dd"), "presented");
}

TEST(FormatTest, MalformedFormatsRaise) {
  struct Case {
    const char* name;
    const char16_t* format;
  };
  // Some strings are close to valid ones. NG=0,3 is refused although NG=0 and NG=3,0 work, because
  // a zero size may stand only at the end. NFD=1; nfd=2 counts as a repeated key because key names
  // ignore case. ND=0 is refused, while NFD=0 is a valid request for no fraction.
  const Case cases[] = {
      {"key without value", u"ND"},
      {"key without value before the next item", u"BT; BF=x"},
      {"value without key", u"=5"},
      {"unknown key", u"XX=1"},
      {"empty total digits", u"ND="},
      {"total digits not a number", u"ND=abc"},
      {"total digits zero", u"ND=0"},
      {"total digits too many", u"ND=101"},
      {"total digits with a sign", u"ND=+5"},
      {"huge total digits", u"ND=99999999999999999999"},
      {"negative fraction digits", u"NFD=-1"},
      {"too many fraction digits", u"NFD=101"},
      {"fraction digits with a fraction", u"NFD=1.5"},
      {"group size not a digit", u"NG=3,x"},
      {"zero group size before another", u"NG=0,3"},
      {"group size of ten", u"NG=10"},
      {"empty group list", u"NG="},
      {"empty group size", u"NG=3,,0"},
      {"empty decimal separator", u"NDS="},
      {"negative form out of range", u"NN=5"},
      {"key given twice", u"NFD=1; nfd=2"},
      {"malformed date pattern", u"DF=ddd"},
      {"unquoted Latin letter in a pattern", u"DF=yyyy-MM-ddTHH"},
      {"both date pattern kinds", u"DF=dd; DLF=D"},
      {"unknown predefined date", u"DLF=X"},
      {"unknown language", u"L=de"},
      {"unclosed quote", u"NZ='abc"},
      {"text after a closing quote", u"NZ='a'b"},
  };
  // One value of several kinds, the undefined one included. The whole format string is checked
  // even where its keys do not apply, so DF=ddd must throw for a number and ND=0 for a string.
  const Value values[] = {Value(num("1.5")), Value(u"text"), Value(kFriday), Value(true), Value()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Value& value : values)
      EXPECT_THROW(core::format(value, tql::WString(c.format)), core::Exception);
  }
  try {
    // The first item is valid, so the error has to come from the second one.
    core::format(Value(num("1")), tql::WString(u"NFD=2; Digits=3"));
    FAIL() << "no exception";
  } catch (const core::Exception& e) {
    // The quotes are part of the search, so the message must name the key itself, in the letter
    // case it was written in.
    EXPECT_NE(std::string(e.what()).find("\"Digits\""), std::string::npos) << e.what();
  }
}

}  // namespace
