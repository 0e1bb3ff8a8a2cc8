/*
 * Checks that a version's four numbers survive the way from text to value and back, that malformed
 * text throws, and that versions order by number from the left.
 */
#include "platform/core/Version.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/tql/Utf.h"

namespace {

using core::Version;

TEST(VersionTest, ReadsAndWritesText) {
  struct Case {
    const char* text;
    Version expected;
    const char* written;
  };
  const Case cases[] = {
      {"8.3.24.1342", Version(8, 3, 24, 1342), "8.3.24.1342"},
      {"8.3", Version(8, 3, 0, 0), "8.3.0.0"},
      {"8", Version(8, 0, 0, 0), "8.0.0.0"},
      {"0.0.0.0", Version(), "0.0.0.0"},
      {"008.03.0.4294967295", Version(8, 3, 0, 4294967295u), "8.3.0.4294967295"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Version version = Version::fromString(std::string_view(c.text));
    EXPECT_EQ(version, c.expected);
    EXPECT_EQ(version.toStdString(), c.written);
    EXPECT_EQ(tql::toUtf8(version.toString()), c.written);
    // Reads back the full four-number form, not the case's own text.
    EXPECT_EQ(Version::fromString(version.toString()), version);
  }
}

TEST(VersionTest, RejectsBadText) {
  // 4294967296 is one past the largest number accepted above; the last text overflows 64 bits too,
  // so a wrapped sum can't pass for a small number.
  const char* const cases[] = {"",        ".",      "8.",
                               ".8",      "8..3",   "8.3.24.1342.1",
                               "-8.3",    "+8",     "8.3 ",
                               " 8.3",    "8,3",    "8.3.4294967296",
                               "8.3.a.1", "v8.3.1", "99999999999999999999999"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Version::fromString(std::string_view(text)), core::Exception);
  }
}

TEST(VersionTest, ComparesNumberByNumber) {
  const Version changes(8, 3, 14, 435);
  EXPECT_GT(Version(8, 3, 14, 436), changes);
  // The third number decides before the fourth is looked at: 15 > 14 outweighs 0 < 435.
  EXPECT_GT(Version(8, 3, 15, 0), changes);
  EXPECT_LT(Version(8, 3, 9, 9999), changes);  // 9 < 14 as numbers, not as text
  EXPECT_LT(Version(8, 2, 99, 99), changes);
  EXPECT_GT(Version(9, 0, 0, 0), changes);
  // Equal versions: the strict comparison must fail and the inclusive one hold.
  EXPECT_FALSE(changes > changes);
  EXPECT_TRUE(changes >= Version(8, 3, 14, 435));
  EXPECT_GE(Version(8, 3, 21, 576), Version::fromString(std::string_view("8.3.21.576")));
}

}  // namespace
