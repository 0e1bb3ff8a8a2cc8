/*
 * Checks how a font value is built, compared and changed, both for fonts that name a style entry
 * and for logical fonts that carry their own face, size and style. Fonts are made through the
 * constructors or Font::logical, read back through the accessors, and expected to throw
 * core::Exception when an argument or a change does not fit their kind. The setter tests run over
 * tables of small functions and give each function a fresh copy of one base font, so no change
 * leaks into the next case.
 */
#include "platform/core/Font.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using core::CompositeID;
using core::Font;
using core::FontKind;
using core::KyLogFont;

namespace {

TEST(Font, KindsOfEntryFonts) {
  const Font automatic;
  EXPECT_TRUE(automatic.isAutomatic());
  EXPECT_EQ(automatic.entry(), core::kInvalidKyStyleEntryId);
  EXPECT_EQ(automatic.scale(), 100);

  const Font style(FontKind::Style, -31);
  EXPECT_EQ(style.kind(), FontKind::Style);
  EXPECT_EQ(style.entry(), CompositeID::predefined(-31));
  EXPECT_EQ(style.logFont(), KyLogFont());

  const Font standIn(FontKind::Automatic, -31);
  EXPECT_TRUE(standIn.isAutomatic());
  EXPECT_NE(standIn, automatic)
      << "the automatic font that names a stand-in entry differs from the plain one";
  // Kind takes part in equality: both fonts name entry -31, yet they differ.
  EXPECT_NE(standIn, style);

  const GUID userEntry = com::guid("{0B5B1E32-6A52-4C38-9A0F-6B3C2E1D4F55}");
  EXPECT_EQ(Font(FontKind::Style, CompositeID(userEntry)).entry().guid, userEntry);
}

TEST(Font, RejectsImpossibleFonts) {
  EXPECT_THROW(Font(FontKind::Logical, 5), core::Exception);
  EXPECT_THROW(Font(FontKind::Style, core::kInvalidKyStyleEntryId), core::Exception);
  EXPECT_THROW(Font(FontKind::System, core::kInvalidKyStyleEntryId), core::Exception);
  // The entry -31 is accepted with Style and Automatic in the test above, so it is the kind value
  // 9 that is refused here.
  EXPECT_THROW(Font(static_cast<FontKind>(9), -31), core::Exception);
  // These two lines probe just outside the point size range: 0 at the bottom and one more than
  // kMaxPointSize at the top.
  EXPECT_THROW(Font::logical(u"Sans", 0), core::Exception);
  EXPECT_THROW(Font::logical(u"Sans", Font::kMaxPointSize + 1), core::Exception);
}

TEST(Font, LogicalFontKeepsFaceSizeAndStyle) {
  const Font font = Font::logical(u"DejaVu Sans", 12, true, false, true, false);
  EXPECT_EQ(font.kind(), FontKind::Logical);
  EXPECT_EQ(font.faceName(), u"DejaVu Sans");
  EXPECT_EQ(font.logFont().getFaceName(), u"DejaVu Sans");
  // The height is the point size in tenths with a negative sign, so 12 points are stored as -120.
  EXPECT_EQ(font.height(), -120);
  EXPECT_EQ(font.pointSize(), 12);
  EXPECT_TRUE(font.isBold());
  EXPECT_FALSE(font.isItalic());
  EXPECT_TRUE(font.isUnderline());
  EXPECT_FALSE(font.isStrikeout());
  EXPECT_EQ(font.entry(), core::kInvalidKyStyleEntryId);

  KyLogFont extreme;
  // The smallest int32 has no positive counterpart in int32, so its sign cannot simply be flipped
  // there. The expected size is 2147483648 / 10, cut to 214748364.
  extreme.lfHeight = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(Font(extreme).pointSize(), 214748364)
      << "the size of the most negative height does not overflow";
  // A positive height is read as a size too, and the fraction is dropped: 125 tenths give 12, not
  // 13.
  extreme.lfHeight = 125;
  EXPECT_EQ(Font(extreme).pointSize(), 12);
}

TEST(Font, SettersChangeOneThingEach) {
  struct Case {
    const char* name;
    std::function<void(Font&)> change;
    std::function<bool(const Font&)> check;
  };
  const Case cases[] = {
      {"face", [](Font& f) { f.setFaceName(u"Serif"); },
       [](const Font& f) { return f.faceName() == u"Serif"; }},
      {"size", [](Font& f) { f.setPointSize(9); }, [](const Font& f) { return f.height() == -90; }},
      {"bold", [](Font& f) { f.setBold(true); },
       [](const Font& f) { return f.logFont().lfWeight == 700; }},
      {"italic", [](Font& f) { f.setItalic(true); }, [](const Font& f) { return f.isItalic(); }},
      {"underline", [](Font& f) { f.setUnderline(true); },
       [](const Font& f) { return f.isUnderline(); }},
      {"strikeout", [](Font& f) { f.setStrikeout(true); },
       [](const Font& f) { return f.isStrikeout(); }},
      {"scale", [](Font& f) { f.setScale(150); }, [](const Font& f) { return f.scale() == 150; }},
  };
  // A case must set something that differs from this base, because the loop also expects
  // inequality afterwards. Size 9 does so: it gives height -90 against -100 here.
  const Font base = Font::logical(u"Sans", 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Font font = base;
    c.change(font);
    EXPECT_TRUE(c.check(font));
    EXPECT_NE(font, base);
  }
}

TEST(Font, StyleSettersRefuseEntryFontsAndLeaveThem) {
  const std::function<void(Font&)> setters[] = {
      [](Font& f) { f.setFaceName(u"Serif"); }, [](Font& f) { f.setPointSize(9); },
      [](Font& f) { f.setBold(true); },         [](Font& f) { f.setItalic(true); },
      [](Font& f) { f.setUnderline(true); },    [](Font& f) { f.setStrikeout(true); },
  };
  const Font before(FontKind::Style, -20);
  for (const auto& set : setters) {
    Font font = before;
    EXPECT_THROW(set(font), core::Exception);
    // A refused setter must leave the font exactly as it was, not half changed.
    EXPECT_EQ(font, before);
  }
  Font scaled = before;
  scaled.setScale(200);
  EXPECT_EQ(scaled.scale(), 200) << "every kind takes a scale";
  EXPECT_THROW(scaled.setScale(0), core::Exception);
  EXPECT_THROW(scaled.setScale(Font::kMaxScale + 1), core::Exception);
  // The two refused scales, one below and one above the range, leave the accepted 200 in place.
  EXPECT_EQ(scaled.scale(), 200);
}

TEST(Font, LogFontEqualityCoversEveryField) {
  const KyLogFont base;
  // One change per field, with a value other than the default. A field added to KyLogFont needs an
  // entry here, or an equality that forgets it goes unnoticed.
  const std::function<void(KyLogFont&)> changes[] = {
      [](KyLogFont& f) { f.lfHeight = -13; },        [](KyLogFont& f) { f.lfWidth = 4; },
      [](KyLogFont& f) { f.lfEscapement = 900; },    [](KyLogFont& f) { f.lfOrientation = 900; },
      [](KyLogFont& f) { f.lfWeight = 700; },        [](KyLogFont& f) { f.lfItalic = 1; },
      [](KyLogFont& f) { f.lfUnderline = 1; },       [](KyLogFont& f) { f.lfStrikeOut = 1; },
      [](KyLogFont& f) { f.lfCharSet = 204; },       [](KyLogFont& f) { f.lfOutPrecision = 7; },
      [](KyLogFont& f) { f.lfClipPrecision = 2; },   [](KyLogFont& f) { f.lfQuality = 4; },
      [](KyLogFont& f) { f.lfPitchAndFamily = 34; }, [](KyLogFont& f) { f.setFaceName(u"Mono"); },
  };
  int32_t index = 0;
  for (const auto& change : changes) {
    // The changes have no names, so a failure is found by its index: 0 is lfHeight and 13 is the
    // face name.
    SCOPED_TRACE(index++);
    KyLogFont changed = base;
    change(changed);
    EXPECT_NE(changed, base);
  }
}

}  // namespace
