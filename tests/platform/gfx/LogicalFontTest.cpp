/*
 * Feeds font descriptions, each a face name with a pitchAndFamily byte, to dejaVuFamily and
 * compares the chosen family with a table.
 */
#include "LogicalFont.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(LogicalFontTest, EveryFaceMapsToTheDejaVuFamilyOfItsKind) {
  struct Case {
    const char16_t* face;
    uint8_t pitchAndFamily;
    const char* family;
  };
  // With 0 in the byte, the name decides in either case of letters, and a name with Sans before
  // Serif stays sans. The byte 0x10 turns that same name to serif.
  const Case cases[] = {
      {u"Arial", 0, "DejaVu Sans"},
      {u"", 0, "DejaVu Sans"},
      {u"Courier New", 0x01, "DejaVu Sans Mono"},
      {u"Anything", 0x30, "DejaVu Sans Mono"},
      {u"Roman Face", 0x10, "DejaVu Serif"},
      {u"PT MONO", 0, "DejaVu Sans Mono"},
      {u"DejaVu Sans Mono", 0, "DejaVu Sans Mono"},
      {u"Liberation SeRiF", 0, "DejaVu Serif"},
      {u"Microsoft Sans Serif", 0, "DejaVu Sans"},
      {u"Sans Serif", 0x10, "DejaVu Serif"},
      {u"Шрифт serif", 0, "DejaVu Serif"},
      {u"S\u00e9rif", 0, "DejaVu Sans"},
      {u"Ser", 0, "DejaVu Sans"},
      {u"mon\U0001F600o", 0, "DejaVu Sans"},
      {u"\xD800mono", 0, "DejaVu Sans Mono"},
  };
  for (const Case& c : cases) {
    core::KyLogFont font;
    font.setFaceName(tql::WString(c.face));
    font.lfPitchAndFamily = c.pitchAndFamily;
    // The pointer difference is the row's index.
    SCOPED_TRACE(std::to_string(&c - cases));
    EXPECT_STREQ(grphcs::dejaVuFamily(font), c.family);
  }
}

}  // namespace
