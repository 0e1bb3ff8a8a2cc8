/*
 * Checks the text a number gets from a format string, then how a format held per language is
 * chosen before it is applied. Numbers are built from strings, so the scale they are written with,
 * as in "0.00", is part of the input.
 */
#include "render_model/NumberText.h"

#include <gtest/gtest.h>


namespace chart {
namespace {

TEST(NumberTextTest, NumbersByTheirFormatText) {
  struct Case {
    const char* name;
    const char16_t* format;
    const char* number;
    const char16_t* text;
  };
  const Case cases[] = {
      {"zero without a format, whatever its scale", u"", "0.00", u"0"},
      {"a number without a format", u"", "-1234.5", u"-1234.5"},
      {"fraction digits", u"NFD=2", "0", u"0.00"},
      {"the zero text", u"NZ=none", "0", u"none"},
      {"a format the platform refuses: the plain text", u"XX=1", "-1234.5", u"-1234.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatNumberText(tql::WString(c.format), core::Numeric::fromString(c.number)),
              tql::WString(c.text));
  }
}

TEST(NumberTextTest, LocalFormatsTakeTheLanguagesTextOrTheFirstGiven) {
  core::LocalWString format(u"en", tql::WString(u"NFD=1"));
  format.setString(u"ru", tql::WString(u"NFD=3"));
  const core::Numeric number = core::Numeric::fromString("1.5");
  // "ru" has its own text, NFD=3, giving 1.500; "de" has none and falls back to the first one,
  // NFD=1, giving 1.5. With no texts at all, zero comes out as plain "0".
  EXPECT_EQ(formatValueWithLocalFormat(format, number, u"ru"), tql::WString(u"1.500"));
  EXPECT_EQ(formatValueWithLocalFormat(format, number, u"de"), tql::WString(u"1.5"));
  EXPECT_EQ(formatValueWithLocalFormat(core::LocalWString(), core::Numeric(0), u"en"),
            tql::WString(u"0"));
}

}  // namespace
}  // namespace chart
