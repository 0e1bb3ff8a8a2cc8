#include "platform/core/Font.h"

#include "RecordList.h"
#include "platform/core/ListStream.h"

#include <cstdlib>

namespace core {

namespace {

constexpr int32_t kMaxWeight = 1000;

void putByte(ListOutStream& out, uint8_t value) { out.put(uint32_t{value}); }

uint8_t getByte(ListInStream& in) {
  const uint32_t value = in.getUInt();
  if (value > 0xFF)
    throwPlatformError(u"A byte field of a logical font in the stream is above 255");
  return static_cast<uint8_t>(value);
}

bool isKnownKind(int32_t kind) {
  return kind >= static_cast<int32_t>(FontKind::Logical) &&
         kind <= static_cast<int32_t>(FontKind::Automatic);
}

void checkEntry(FontKind kind, const CompositeID& entry) {
  if (kind == FontKind::Logical)
    throwPlatformError(u"A logical font is made from a logical font record");
  // The automatic font may name the entry that stands in for it, or none.
  if (kind != FontKind::Automatic && !entry.isValid())
    throwPlatformError(u"A system or style font needs an entry");
}

void checkScale(int32_t percent) {
  if (percent < Font::kMinScale || percent > Font::kMaxScale)
    throwPlatformError(u"A font scale is a percentage from 1 to 10000");
}

int32_t heightOfPointSize(int32_t pointSize) {
  if (pointSize < 1 || pointSize > Font::kMaxPointSize)
    throwPlatformError(u"A font size is a number of points from 1 to 10000");
  return -pointSize * 10;
}

}  // namespace

void to_stream(ListOutStream& out, const KyLogFont& logFont) {
  record::begin(out);
  out.put(logFont.lfHeight);
  out.put(logFont.lfWidth);
  out.put(logFont.lfEscapement);
  out.put(logFont.lfOrientation);
  out.put(logFont.lfWeight);
  putByte(out, logFont.lfItalic);
  putByte(out, logFont.lfUnderline);
  putByte(out, logFont.lfStrikeOut);
  putByte(out, logFont.lfCharSet);
  putByte(out, logFont.lfOutPrecision);
  putByte(out, logFont.lfClipPrecision);
  putByte(out, logFont.lfQuality);
  putByte(out, logFont.lfPitchAndFamily);
  out.put(logFont.getFaceName());
  record::end(out);
}

void from_stream(ListInStream& in, KyLogFont& logFont) {
  KyLogFont read;
  record::begin(in);
  read.lfHeight = in.getInt();
  read.lfWidth = in.getInt();
  read.lfEscapement = in.getInt();
  read.lfOrientation = in.getInt();
  read.lfWeight = in.getInt();
  read.lfItalic = getByte(in);
  read.lfUnderline = getByte(in);
  read.lfStrikeOut = getByte(in);
  read.lfCharSet = getByte(in);
  read.lfOutPrecision = getByte(in);
  read.lfClipPrecision = getByte(in);
  read.lfQuality = getByte(in);
  read.lfPitchAndFamily = getByte(in);
  read.setFaceName(in.getWString());
  record::end(in);
  if (read.lfWeight < 0 || read.lfWeight > kMaxWeight)
    throwPlatformError(u"A logical font in the stream has a weight outside 0 to 1000");
  logFont = read;
}

Font::Font(FontKind kind, int32_t number) : Font(kind, CompositeID::predefined(number)) {}

Font::Font(FontKind kind, const CompositeID& entry) : m_kind(kind), m_entry(entry) {
  if (!isKnownKind(static_cast<int32_t>(kind))) throwPlatformError(u"Unknown font kind");
  checkEntry(kind, entry);
}

Font::Font(const KyLogFont& logFont) : m_kind(FontKind::Logical), m_logFont(logFont) {}

Font Font::logical(const tql::WString& faceName, int32_t pointSize, bool bold, bool italic,
                   bool underline, bool strikeout) {
  KyLogFont logFont;
  logFont.lfHeight = heightOfPointSize(pointSize);
  logFont.lfWeight = bold ? KyLogFont::kBoldWeight : KyLogFont::kNormalWeight;
  logFont.lfItalic = italic ? 1 : 0;
  logFont.lfUnderline = underline ? 1 : 0;
  logFont.lfStrikeOut = strikeout ? 1 : 0;
  logFont.setFaceName(faceName);
  return Font(logFont);
}

int32_t Font::pointSize() const {
  return static_cast<int32_t>(std::llabs(int64_t{m_logFont.lfHeight}) / 10);
}

void Font::requireLogical() const {
  if (m_kind != FontKind::Logical)
    throwPlatformError(
        u"Only a logical font has its own face, size and style; the entry decides the others");
}

void Font::setFaceName(const tql::WString& faceName) {
  requireLogical();
  m_logFont.setFaceName(faceName);
}

void Font::setPointSize(int32_t pointSize) {
  requireLogical();
  m_logFont.lfHeight = heightOfPointSize(pointSize);
}

void Font::setBold(bool bold) {
  requireLogical();
  m_logFont.lfWeight = bold ? KyLogFont::kBoldWeight : KyLogFont::kNormalWeight;
}

void Font::setItalic(bool italic) {
  requireLogical();
  m_logFont.lfItalic = italic ? 1 : 0;
}

void Font::setUnderline(bool underline) {
  requireLogical();
  m_logFont.lfUnderline = underline ? 1 : 0;
}

void Font::setStrikeout(bool strikeout) {
  requireLogical();
  m_logFont.lfStrikeOut = strikeout ? 1 : 0;
}

void Font::setScale(int32_t percent) {
  checkScale(percent);
  m_scale = percent;
}

void Font::serialize(ListOutStream& out) const {
  record::begin(out);
  out.put(static_cast<int32_t>(m_kind));
  out.put(m_scale);
  to_stream(out, m_entry);
  to_stream(out, m_logFont);
  record::end(out);
}

void Font::deserialize(ListInStream& in) {
  record::begin(in);
  const int32_t kind = in.getInt();
  const int32_t scale = in.getInt();
  CompositeID entry;
  from_stream(in, entry);
  KyLogFont logFont;
  from_stream(in, logFont);
  record::end(in);

  if (!isKnownKind(kind)) throwPlatformError(u"A font in the stream has an unknown kind");
  Font read;
  if (kind == static_cast<int32_t>(FontKind::Logical)) {
    if (entry.isValid()) throwPlatformError(u"A logical font in the stream names an entry");
    read = Font(logFont);
  } else {
    // The other kinds keep no logical font of their own; a record there is damage.
    if (!(logFont == KyLogFont()))
      throwPlatformError(u"A system, style or automatic font in the stream carries a logical font");
    read = Font(static_cast<FontKind>(kind), entry);
  }
  checkScale(scale);
  read.m_scale = scale;
  *this = read;
}

void to_stream(ListOutStream& out, const Font& font) { font.serialize(out); }
void from_stream(ListInStream& in, Font& font) { font.deserialize(in); }

}  // namespace core
