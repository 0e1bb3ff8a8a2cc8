// List-stream forms of the value records, and the behaviour of the smaller records.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/CompositeID.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Line.h"
#include "platform/core/ListStream.h"
#include "platform/core/Picture.h"
#include "platform/core/Url.h"

using core::Color;
using core::CompositeID;
using core::Font;
using core::FontKind;
using core::KyBorder;
using core::KyLine;
using core::KyLogFont;
using core::KyPicture;
using core::ListInStream;
using core::ListOutStream;
using core::Rect;
using core::URL;

namespace {

constexpr GUID kChartLineClass = com::guid("{E5CABE59-D992-4D31-8086-3116931AFF81}");
constexpr GUID kUserEntry = com::guid("{7D1F0C2A-3B4E-4F5A-8C6D-9E0F1A2B3C4D}");

// Serialises a value through its own to_stream; a depth of 0 at the end shows that each list it
// opened was closed.
template <typename T>
std::vector<uint8_t> written(const T& value) {
  ListOutStream out;
  core::to_stream(out, value);
  EXPECT_EQ(out.depth(), 0);
  return out.takeBytes();
}

// Reads over start, which callers fill with a different value to expose fields the reader leaves
// alone. The end check catches a reader that stops before the closing item.
template <typename T>
T readFrom(std::vector<uint8_t> bytes, T start = T()) {
  ListInStream in(std::move(bytes));
  core::from_stream(in, start);
  EXPECT_TRUE(in.atEnd());
  return start;
}

// Assembles a form item by item, so that tests can produce sequences that to_stream would not
// write for a valid value.
std::vector<uint8_t> build(const std::function<void(ListOutStream&)>& write) {
  ListOutStream out;
  write(out);
  return out.takeBytes();
}

std::string hex(const std::vector<uint8_t>& bytes) {
  std::string text;
  // Two digits and the terminating null need three of these bytes.
  char digits[4];
  for (uint8_t b : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", b);
    text += digits;
  }
  return text;
}

// Seven bytes with a zero among them, so code that treats the content as a null-terminated string
// would lose the tail. The point and the frame are non-zero to show up if they are dropped.
KyPicture dataPicture() {
  KyPicture picture;
  picture.setData({0x89, 'P', 'N', 'G', 0, 1, 2}, core::kPictureFormatPng, core::Point(3, 4));
  picture.setFrame(5, 1);
  return picture;
}

KyPicture resourcePicture() {
  KyPicture picture;
  picture.setResource(URL(URL::kResourceScheme, u"chart/charttypes.png", false), core::kLastPixel,
                      257);
  picture.setFrame(12, 0);
  return picture;
}

KyBorder styleBorder() {
  return KyBorder(core::BorderKind::Style, CompositeID::predefined(-22), {1, 2});
}

Font logicalFont() {
  Font font = Font::logical(u"Шрифт Sans", 11, true, true, false, true);
  font.setScale(125);
  return font;
}

/// Each record type once, with a value of every interesting shape, and a different value to read
/// into (so that a read that silently keeps the old value is caught).
template <typename T>
struct RecordCase {
  const char* name;
  T value;
};

template <typename T>
void expectRoundTrips(const std::vector<RecordCase<T>>& cases, const T& other) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readFrom<T>(written(c.value), other), c.value);
  }
}

/// Every strict prefix of the form is damage: the read fails and the target stays as it was.
template <typename T>
void expectTruncationsFail(const std::vector<RecordCase<T>>& cases, const T& before) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = written(c.value);
    // Starts at 0, the empty stream, and stops one short of the full form, so the last prefix
    // lacks only the closing item.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      ListInStream in(bytes.data(), n);
      T target = before;
      EXPECT_THROW(core::from_stream(in, target), core::Exception) << "prefix of " << n << " bytes";
      // Holds only if a reader collects the items first and assigns the target after the whole
      // list has been read; assigning field by field would leave a mix of old and new.
      EXPECT_EQ(target, before) << "prefix of " << n << " bytes";
    }
  }
}

/// A newer writer's list: version 1 and items appended after the known ones (a nested list too).
template <typename T>
void expectNewerWriterAccepted(const std::vector<RecordCase<T>>& cases) {
  // The nested list makes the reader skip by depth: stopping at the first end of list would leave
  // it inside the record.
  const std::vector<uint8_t> extra = build([](ListOutStream& out) {
    out.put(std::u16string_view(u"added later"));
    out.putBeginOfList();
    out.put(int32_t{7});
    out.putEndOfList();
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = written(c.value);
    // Begin of list, then the int32 tag and the version's four bytes.
    ASSERT_GE(bytes.size(), 7u);
    ASSERT_EQ(bytes[1], static_cast<uint8_t>(core::ListItemType::Int32));
    // The version is stored low byte first, so changing this byte alone turns 0 into 1.
    bytes[2] = 1;
    // The last byte closes the record's list, so the extra items go in just before it and become
    // part of the record.
    bytes.insert(bytes.end() - 1, extra.begin(), extra.end());
    // readFrom also requires the end of the stream, so the unknown items must be consumed and not
    // merely ignored.
    EXPECT_EQ(readFrom<T>(bytes), c.value);
  }
}

// Runs the three checks that a record's form has to pass. The value in other must differ from the
// cases, or a read that changes nothing would go unnoticed.
template <typename T>
void expectStreamForms(const std::vector<RecordCase<T>>& cases, const T& other) {
  expectRoundTrips(cases, other);
  expectTruncationsFail(cases, other);
  expectNewerWriterAccepted(cases);
}

TEST(ValueRecordsStream, Color) {
  expectStreamForms<Color>({{"automatic", Color()},
                            {"black", Color(0u)},
                            {"absolute", Color(0x00332211u)},
                            {"predefined style colour", Color(CompositeID::predefined(-44))},
                            {"user style colour", Color(CompositeID(kUserEntry))}},
                           Color(0x00ABCDEFu));
}

TEST(ValueRecordsStream, Font) {
  expectStreamForms<Font>({{"automatic", Font()},
                           {"automatic with stand-in", Font(FontKind::Automatic, -31)},
                           {"style", Font(FontKind::Style, -20)},
                           {"system", Font(FontKind::System, 3)},
                           {"logical", logicalFont()}},
                          Font::logical(u"Other", 30));
}

TEST(ValueRecordsStream, LogFont) {
  KyLogFont turned;
  turned.lfHeight = -13;
  turned.lfEscapement = 900;
  turned.lfOrientation = 900;
  // 1000 is the highest weight a read accepts; the rejection test for fonts uses 1001.
  turned.lfWeight = 1000;
  turned.lfCharSet = 255;
  turned.lfQuality = 4;
  turned.setFaceName(u"DejaVu Sans");
  KyLogFont other;
  other.lfWidth = 99;
  expectStreamForms<KyLogFont>({{"default", KyLogFont()}, {"turned", turned}}, other);
}

TEST(ValueRecordsStream, Line) {
  expectStreamForms<KyLine>({{"default", KyLine()},
                             {"none", KyLine(0, 0)},
                             {"chart dashed", KyLine(3, 2, kChartLineClass)},
                             {"wide", KyLine(5, 1000000)}},
                            KyLine(4, 9));
}

TEST(ValueRecordsStream, Border) {
  expectStreamForms<KyBorder>({{"default", KyBorder()},
                               {"single", KyBorder(1, 1)},
                               {"style", styleBorder()},
                               {"other class", KyBorder(200, 3, kChartLineClass)}},
                              KyBorder(3, 7));
}

TEST(ValueRecordsStream, Picture) {
  expectStreamForms<KyPicture>(
      {{"empty", KyPicture()}, {"data", dataPicture()}, {"resource", resourcePicture()}}, [] {
        // Differs from the cases in both bytes and format, so a field kept from the old picture
        // makes the comparison fail.
        KyPicture other;
        other.setData({1}, core::kPictureFormatMarkup);
        return other;
      }());
}

TEST(ValueRecordsStream, RectAndCompositeId) {
  // The reversed rectangle has to come back as it was, so neither writing nor reading may reorder
  // its edges.
  expectStreamForms<Rect>({{"zero", core::kEmptyRect},
                           {"ordinary", Rect(-1, 2, 300, 400)},
                           {"reversed", Rect(10, 10, -10, -10)}},
                          Rect(7, 7, 8, 8));
  expectStreamForms<CompositeID>({{"invalid", core::kInvalidKyStyleEntryId},
                                  {"predefined", CompositeID::predefined(-31)},
                                  {"user", CompositeID(kUserEntry)}},
                                 CompositeID::predefined(5));
}

TEST(ValueRecordsStream, AnIdKeepsOnlyTheFieldItsFlagNames) {
  // The readable forms write an id by the field its flag names: a stray value in the other field
  // would not read back from them.
  const struct {
    const char* name;
    // What is written holds both a number and a GUID; read is what remains once the flag has
    // chosen between them. With true the number counts, so (-44, kUserEntry, true) reads as
    // predefined -44. With false the GUID counts, and an empty GUID gives the invalid id.
    CompositeID stored;
    CompositeID read;
  } cases[] = {
      {"no entry, with a number", CompositeID(254, GUID{}, false), core::kInvalidKyStyleEntryId},
      {"a user entry, with a number", CompositeID(7, kUserEntry, false), CompositeID(kUserEntry)},
      {"a predefined entry, with a GUID", CompositeID(-44, kUserEntry, true),
       CompositeID::predefined(-44)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readFrom<CompositeID>(written(c.stored)), c.read);
  }
  // Inside a record: an explicit border whose entry carries a number reads as the plain border.
  const KyBorder stray(core::BorderKind::Explicit, CompositeID(254, GUID{}, false),
                       core::KyBorderDescription{3, 2, core::kControlsBordersClass});
  // Without that clean-up the stray 254 would make this border unequal to a plain one that means
  // the same.
  EXPECT_EQ(readFrom<KyBorder>(written(stray)), KyBorder(3, 2));
}

// Covers the order, the type tags and the byte order of the items. A round trip alone would miss a
// change made to the writer and the reader together, which would still make older stored data
// unreadable.
TEST(ValueRecordsStream, FormIsFixed) {
  // The item sequence is what stored files depend on; these bytes must not change.
  EXPECT_EQ(hex(written(Rect(1, 2, 3, -1))),
            "0C0200000000020100000002020000000203000000"
            "02FFFFFFFF0D");
  // After the version come the kind 3, the width 2 and the line class, in the order that lineForm
  // uses below.
  EXPECT_EQ(hex(written(KyLine(3, 2))),
            "0C020000000002030000000202000000"
            "0A00000000000000000000000000000000"
            "0D");
  // The word 0x00332211 appears low byte first as 11223300, and the id follows as a complete list
  // of its own, with its own version.
  EXPECT_EQ(hex(written(Color(0x00332211u))),
            "0C0200000000"
            "0200000000"
            "0311223300"
            "0C020000000002000000000A00000000000000000000000000000000"
            "01000D"
            "01010D");
}

struct DamageCase {
  const char* name;
  std::vector<uint8_t> bytes;
};

// Each damaged form must throw and leave the target equal to before, the same all-or-nothing rule
// that the truncation check applies to short input.
template <typename T>
void expectRejected(const std::vector<DamageCase>& cases, const T& before) {
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    T target = before;
    ListInStream in(c.bytes);
    EXPECT_THROW(core::from_stream(in, target), core::Exception);
    EXPECT_EQ(target, before);
  }
}

// An id goes in as its complete nested list, so the hand-built forms follow the real id format and
// only the outer record is damaged.
void putId(ListOutStream& out, const CompositeID& id) { core::to_stream(out, id); }

// Lays the items out in the order FormIsFixed pins for a colour: version, kind, word, id, flag.
// With each item a parameter, a row can break one rule and keep the others intact.
std::vector<uint8_t> colorForm(int32_t version, int32_t kind, uint32_t word, const CompositeID& id,
                               bool flag) {
  return build([&](ListOutStream& out) {
    out.putBeginOfList();
    out.put(version);
    out.put(kind);
    out.put(word);
    putId(out, id);
    out.put(flag);
    out.putEndOfList();
  });
}

TEST(ValueRecordsStream, ImpossibleColoursAreRejected) {
  // The kinds used here are 0 for an absolute colour, 3 for a style colour and 4 for automatic. An
  // absolute colour needs a word below 0x01000000 and no entry, a style colour needs an entry and
  // a zero word, and an automatic one needs a zero word. A false flag is refused for an otherwise
  // valid colour.
  expectRejected<Color>(
      {
          {"negative version", colorForm(-1, 0, 0x112233u, core::kInvalidKyStyleEntryId, true)},
          {"unknown kind", colorForm(0, 1, 0, core::kInvalidKyStyleEntryId, true)},
          {"word with a top byte",
           colorForm(0, 0, 0x01112233u, core::kInvalidKyStyleEntryId, true)},
          {"absolute colour with an entry",
           colorForm(0, 0, 0x112233u, CompositeID::predefined(-3), true)},
          {"style colour without an entry", colorForm(0, 3, 0, core::kInvalidKyStyleEntryId, true)},
          {"style colour with a word", colorForm(0, 3, 5, CompositeID::predefined(-3), true)},
          {"automatic colour with a word", colorForm(0, 4, 5, core::kInvalidKyStyleEntryId, true)},
          {"never constructed", colorForm(0, 0, 0x112233u, core::kInvalidKyStyleEntryId, false)},
          {"wrong item type", build([](ListOutStream& out) {
             // The list is well formed and its version is valid; the read has to fail because text
             // stands where the kind, an int32, is expected.
             out.putBeginOfList();
             out.put(int32_t{0});
             out.put(std::u16string_view(u"red"));
             out.putEndOfList();
           })},
          {"not a list", build([](ListOutStream& out) { out.put(int32_t{0}); })},
      },
      Color(0x00ABCDEFu));
}

TEST(ValueRecordsStream, ImpossibleFontsAreRejected) {
  // The version is fixed at 0. The scale, the id and the nested logical font vary, so rows can
  // pair a kind with parts that belong to another kind.
  const auto fontForm = [](int32_t kind, int32_t scale, const CompositeID& id,
                           const KyLogFont& logFont) {
    return build([&](ListOutStream& out) {
      out.putBeginOfList();
      out.put(int32_t{0});
      out.put(kind);
      out.put(scale);
      putId(out, id);
      core::to_stream(out, logFont);
      out.putEndOfList();
    });
  };
  KyLogFont heavy;
  heavy.lfWeight = 1001;
  KyLogFont named;
  named.setFaceName(u"Sans");
  // Written out by hand so that one byte-sized field can carry 256, one above its limit. The outer
  // items are those of fontForm with kind 0 and scale 100, which leaves that field as the only
  // damage.
  const auto badByte = build([](ListOutStream& out) {
    out.putBeginOfList();
    out.put(int32_t{0});
    out.put(int32_t{0});
    out.put(int32_t{100});
    putId(out, core::kInvalidKyStyleEntryId);
    out.putBeginOfList();
    out.put(int32_t{0});
    // The nested version is followed by five signed items, then eight unsigned ones for the byte
    // fields (the 256 and seven zeros), then the face name.
    for (int32_t i = 0; i < 5; ++i) out.put(int32_t{0});
    out.put(uint32_t{256});
    for (int32_t i = 0; i < 7; ++i) out.put(uint32_t{0});
    out.put(std::u16string_view(u""));
    out.putEndOfList();
    out.putEndOfList();
  });
  // Kind 0 is a logical font and kind 2 a style font. A style font must have an entry and a
  // default logical font; a logical font must have no entry.
  expectRejected<Font>(
      {
          {"unknown kind", fontForm(4, 100, CompositeID::predefined(1), KyLogFont())},
          {"scale 0", fontForm(2, 0, CompositeID::predefined(-31), KyLogFont())},
          {"style font without entry", fontForm(2, 100, core::kInvalidKyStyleEntryId, KyLogFont())},
          {"logical font with an entry", fontForm(0, 100, CompositeID::predefined(-31), named)},
          {"style font with a logical font", fontForm(2, 100, CompositeID::predefined(-31), named)},
          {"weight above 1000", fontForm(0, 100, core::kInvalidKyStyleEntryId, heavy)},
          {"byte field above 255", badByte},
      },
      logicalFont());
}

TEST(ValueRecordsStream, ImpossibleLinesBordersAndPicturesAreRejected) {
  const auto lineForm = [](int32_t kind, int32_t width) {
    return build([&](ListOutStream& out) {
      out.putBeginOfList();
      out.put(int32_t{0});
      out.put(kind);
      out.put(width);
      out.put(GUID{});
      out.putEndOfList();
    });
  };
  // Negative numbers are refused on reading just as the setters refuse them, so stored data cannot
  // bring in a line that code could not build.
  expectRejected<KyLine>({{"negative width", lineForm(1, -1)}, {"negative kind", lineForm(-1, 1)}},
                         KyLine(2, 3));

  // Style and border class stay fixed and valid, so a row fails only because of its kind, id or
  // width.
  const auto borderForm = [](int32_t kind, const CompositeID& id, int32_t width) {
    return build([&](ListOutStream& out) {
      out.putBeginOfList();
      out.put(int32_t{0});
      out.put(kind);
      putId(out, id);
      out.put(int32_t{1});
      out.put(width);
      out.put(core::kControlsBordersClass);
      out.putEndOfList();
    });
  };
  // Kind 0 is explicit and must have no entry, kind 1 is a style border and must have one; the
  // entry is judged together with the kind, not alone.
  expectRejected<KyBorder>(
      {{"unknown kind", borderForm(2, core::kInvalidKyStyleEntryId, 1)},
       {"style border without entry", borderForm(1, core::kInvalidKyStyleEntryId, 1)},
       {"explicit border with an entry", borderForm(0, CompositeID::predefined(-22), 1)},
       {"negative width", borderForm(0, core::kInvalidKyStyleEntryId, -2)}},
      styleBorder());

  // The items up to the five zeros are common to all kinds. What content writes last depends on
  // the kind: nothing for an empty picture (0), a URL as text for a resource (2), bytes for data
  // (3).
  const auto pictureForm = [](int32_t kind, int32_t format,
                              const std::function<void(ListOutStream&)>& content) {
    return build([&](ListOutStream& out) {
      out.putBeginOfList();
      out.put(int32_t{0});
      out.put(kind);
      out.put(format);
      out.put(int32_t{0});
      out.put(int32_t{0});
      out.put(uint32_t{0});
      out.put(int32_t{0});
      out.put(int32_t{0});
      content(out);
      out.putEndOfList();
    });
  };
  const auto nothing = [](ListOutStream&) {};
  // The URL rows show that stored text goes through the same checks as URL parsing: a missing
  // scheme and a ".." segment both make the whole picture unreadable.
  expectRejected<KyPicture>(
      {
          {"unknown kind", pictureForm(1, 0, nothing)},
          {"empty picture with a format", pictureForm(0, 1, nothing)},
          {"data picture without bytes",
           pictureForm(3, 1, [](ListOutStream& out) { out.putBytes(nullptr, 0); })},
          {"data picture with a negative format",
           pictureForm(3, -1, [](ListOutStream& out) { out.putBytes("x", 1); })},
          {"resource picture with a malformed URL",
           pictureForm(2, 0,
                       [](ListOutStream& out) { out.put(std::u16string_view(u"no scheme")); })},
          {"resource picture outside its module",
           pictureForm(
               2, 0,
               [](ListOutStream& out) { out.put(std::u16string_view(u"kyres:chart/../x")); })},
      },
      dataPicture());
}

TEST(ValueRecords, LineSettersCheckTheirValues) {
  KyLine line;
  EXPECT_EQ(line, KyLine(1, 1, GUID{}));
  EXPECT_FALSE(line.isNone());
  EXPECT_THROW(KyLine(1, -1), core::Exception);
  EXPECT_THROW(line.setWidth(-5), core::Exception);
  EXPECT_THROW(line.setKind(-1), core::Exception);
  // All three refused changes above must leave the default line untouched, so a value has to be
  // checked before it is stored.
  EXPECT_EQ(line, KyLine());
  line.setKind(0);
  line.setLineClass(kChartLineClass);
  EXPECT_TRUE(line.isNone());
  // Both lines are of kind 0 with width 1 and draw nothing, yet equality still compares the line
  // class.
  EXPECT_NE(line, KyLine(0, 1));
}

TEST(ValueRecords, BorderKinds) {
  KyBorder border;
  EXPECT_EQ(border.kind(), core::BorderKind::Explicit);
  EXPECT_EQ(border.borderClass(), core::kControlsBordersClass);
  EXPECT_EQ(border.style(), 0);
  border.setStyle(1);
  border.setWidth(1);
  EXPECT_EQ(border, KyBorder(1, 1));
  EXPECT_THROW(border.setWidth(-1), core::Exception);
  // A style border must name a valid entry, and the refused call must leave the border explicit,
  // as the next line checks.
  EXPECT_THROW(border.setStyleEntry(core::kInvalidKyStyleEntryId), core::Exception);
  EXPECT_EQ(border, KyBorder(1, 1));

  border.setStyleEntry(CompositeID::predefined(-22));
  EXPECT_EQ(border.kind(), core::BorderKind::Style);
  EXPECT_EQ(border.width(), 1) << "the description stays for a style border";
  // Only the kind and the entry are reset; the style 1 and width 1 set earlier come back into use.
  border.setExplicit();
  EXPECT_EQ(border, KyBorder(1, 1));
  // The constructor enforces the pairing of kind and entry that the setters keep, and also refuses
  // a number cast to a kind that does not exist.
  EXPECT_THROW(KyBorder(core::BorderKind::Explicit, CompositeID::predefined(-22), {}),
               core::Exception);
  EXPECT_THROW(KyBorder(static_cast<core::BorderKind>(5), core::kInvalidKyStyleEntryId, {}),
               core::Exception);
}

TEST(ValueRecords, PictureContentAndFrames) {
  KyPicture picture = dataPicture();
  const KyPicture copy = picture;
  // Compares addresses, so it fails if copying a picture duplicates its bytes.
  EXPECT_EQ(&copy.data(), &picture.data()) << "copies share the encoded bytes";
  EXPECT_EQ(picture.kind(), core::PictureKind::Data);
  EXPECT_EQ(picture.format(), core::kPictureFormatPng);
  EXPECT_EQ(picture.data().size(), 7u);

  EXPECT_THROW(picture.setData({}, core::kPictureFormatPng), core::Exception);
  EXPECT_THROW(picture.setData({1}, -1), core::Exception);
  EXPECT_THROW(picture.setResource(URL(), core::kLastPixel, 0), core::Exception);
  // Empty bytes, a negative format and an empty URL are each refused before the old content is
  // dropped.
  EXPECT_EQ(picture, copy);

  picture.setResource(URL::parse(u"kyres:chart/charttypes.png"), core::kLastPixel, 257);
  EXPECT_EQ(picture.kind(), core::PictureKind::Resource);
  EXPECT_TRUE(picture.data().empty());
  EXPECT_EQ(picture.frameIndex(), 5) << "the frame stays when the content changes";
  // Apart from the frame, the result equals resourcePicture(): that one has frame (12, 0), while
  // this picture keeps (5, 1) from its time as a data picture.
  EXPECT_EQ(picture, [] {
    KyPicture expected = resourcePicture();
    expected.setFrame(5, 1);
    return expected;
  }());
  // Since the bytes are shared, new content has to replace this picture's reference and must not
  // alter the bytes in place.
  EXPECT_EQ(copy.data().size(), 7u) << "changing one copy leaves the other";

  picture.clear();
  EXPECT_TRUE(picture.isEmpty());
  EXPECT_EQ(picture.location(), URL());
  // Clearing drops the content and the location but not the frame, in line with setResource above.
  EXPECT_EQ(picture.frameRow(), 1);

  KyPicture sameBytes;
  sameBytes.setData({0x89, 'P', 'N', 'G', 0, 1, 2}, core::kPictureFormatPng, core::Point(3, 4));
  sameBytes.setFrame(5, 1);
  EXPECT_EQ(sameBytes, copy) << "equality compares the bytes, not where they are";
  // Same length, format and point; only the last byte differs, 3 instead of 2, so the comparison
  // has to reach the end of the data.
  sameBytes.setData({0x89, 'P', 'N', 'G', 0, 1, 3}, core::kPictureFormatPng, core::Point(3, 4));
  EXPECT_NE(sameBytes, copy);
}

TEST(ValueRecords, CompositeIdValidity) {
  EXPECT_FALSE(core::kInvalidKyStyleEntryId.isValid());
  // Number 0 is a real predefined entry, so validity cannot be tested by comparing the number with
  // zero; the last check keeps it apart from the invalid id too.
  EXPECT_TRUE(CompositeID::predefined(0).isValid());
  EXPECT_TRUE(CompositeID(kUserEntry).isValid());
  EXPECT_NE(CompositeID::predefined(-31), CompositeID::predefined(-20));
  EXPECT_NE(CompositeID::predefined(0), core::kInvalidKyStyleEntryId);
}

}  // namespace
