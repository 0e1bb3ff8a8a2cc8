#include "render_model/NumberText.h"

#include <gtest/gtest.h>

#include "platform/core/Exception.h"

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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatNumberText(tql::WString(c.format), core::Numeric::fromString(c.number)),
              tql::WString(c.text));
  }
  EXPECT_THROW(formatNumberText(tql::WString(u"XX=1"), core::Numeric(1)), core::Exception);
}

TEST(NumberTextTest, LocalFormatsTakeTheLanguagesTextOrTheFirstGiven) {
  core::LocalWString format(u"en", tql::WString(u"NFD=1"));
  format.setString(u"ru", tql::WString(u"NFD=3"));
  const core::Numeric number = core::Numeric::fromString("1.5");
  EXPECT_EQ(formatValueWithLocalFormat(format, number, u"ru"), tql::WString(u"1.500"));
  EXPECT_EQ(formatValueWithLocalFormat(format, number, u"de"), tql::WString(u"1.5"));
  EXPECT_EQ(formatValueWithLocalFormat(core::LocalWString(), core::Numeric(0), u"en"),
            tql::WString(u"0"));
}

}  // namespace
}  // namespace chart
