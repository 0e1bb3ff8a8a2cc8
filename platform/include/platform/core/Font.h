#pragma once
// The platform's font setting and the logical font record that drawing targets fill and use.
#include <cstdint>

#include "platform/core/CompositeID.h"
#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

class ListOutStream;
class ListInStream;

/// A logical font as a drawing target takes it. The height is signed: negative gives the
/// character height, positive the cell height. Its unit is the producer's: a drawing target fills
/// device pixels, a Font of kind Logical keeps tenths of a point. Escapement and orientation are
/// tenths of a degree, counter-clockwise.
class PLATFORM_API KyLogFont {
 public:
  static constexpr int32_t kNormalWeight = 400;
  static constexpr int32_t kBoldWeight = 700;

  int32_t lfHeight = 0;
  /// Average character width; 0 lets the target choose.
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;
  int32_t lfOrientation = 0;
  /// 0 (the target's default) or 1 to 1000; 400 normal, 700 bold.
  int32_t lfWeight = 0;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;

  const tql::WString& getFaceName() const { return m_faceName; }
  void setFaceName(const tql::WString& faceName) { m_faceName = faceName; }

  bool isBold() const { return lfWeight >= kBoldWeight; }

  friend bool operator==(const KyLogFont& a, const KyLogFont& b) = default;

 private:
  tql::WString m_faceName;
};

/// Writes the logical font as one nested list: version 0, height, width, escapement, orientation
/// and weight (int32), the eight byte fields in declaration order (uint32 each), the face name.
PLATFORM_API void to_stream(ListOutStream& out, const KyLogFont& logFont);
/// Reads the form of to_stream; a damaged stream, a weight outside 0..1000 or a byte field above
/// 255 raises core::Exception and leaves logFont as it was.
PLATFORM_API void from_stream(ListInStream& in, KyLogFont& logFont);

enum class FontKind : int32_t {
  /// A font given by face, size and style, held in a logical font.
  Logical = 0,
  /// A system font of the environment, named by its number.
  System = 1,
  /// A font of the platform's style, named by a style entry.
  Style = 2,
  /// The automatic font: the owner decides (usually the process default font).
  Automatic = 3,
};

/// A font setting. A Logical font keeps its face, size (tenths of a point in the logical font's
/// height) and style in a KyLogFont; the other kinds name an entry that the environment resolves.
/// Every kind carries a scale in percent that the drawing target applies to the resolved font.
class PLATFORM_API Font {
 public:
  static constexpr int32_t kMinScale = 1;
  static constexpr int32_t kMaxScale = 10000;
  static constexpr int32_t kMaxPointSize = 10000;

  /// The automatic font.
  Font() = default;
  /// A font of kind System, Style or Automatic naming the predefined entry `number` (the default
  /// text font is Font(FontKind::Style, -31)); kind Logical raises core::Exception.
  Font(FontKind kind, int32_t number);
  /// A font of kind System, Style or Automatic naming the entry; kind Logical, and a Style or
  /// System font without a valid entry, raise core::Exception.
  Font(FontKind kind, const CompositeID& entry);
  /// A Logical font.
  explicit Font(const KyLogFont& logFont);
  /// A Logical font of the face and a size of 1 to kMaxPointSize points; other sizes raise
  /// core::Exception.
  static Font logical(const tql::WString& faceName, int32_t pointSize, bool bold = false,
                      bool italic = false, bool underline = false, bool strikeout = false);

  FontKind kind() const { return m_kind; }
  bool isAutomatic() const { return m_kind == FontKind::Automatic; }
  /// The entry of a System, Style or Automatic font; kInvalidKyStyleEntryId for a Logical font.
  const CompositeID& entry() const { return m_entry; }
  /// The logical font of a Logical font; the default record for the other kinds.
  const KyLogFont& logFont() const { return m_logFont; }

  const tql::WString& faceName() const { return m_logFont.getFaceName(); }
  /// The logical font's height: tenths of a point, negative for the character height.
  int32_t height() const { return m_logFont.lfHeight; }
  /// |height| / 10 (a height of -120 gives 12).
  int32_t pointSize() const;
  bool isBold() const { return m_logFont.isBold(); }
  bool isItalic() const { return m_logFont.lfItalic != 0; }
  bool isUnderline() const { return m_logFont.lfUnderline != 0; }
  bool isStrikeout() const { return m_logFont.lfStrikeOut != 0; }

  /// The style setters change the logical font; on a font of another kind they raise
  /// core::Exception, because the style entry decides those.
  void setFaceName(const tql::WString& faceName);
  void setPointSize(int32_t pointSize);
  void setBold(bool bold);
  void setItalic(bool italic);
  void setUnderline(bool underline);
  void setStrikeout(bool strikeout);

  /// Percent applied to the resolved font's size, kMinScale..kMaxScale (100 by default).
  int32_t scale() const { return m_scale; }
  /// A scale outside kMinScale..kMaxScale raises core::Exception.
  void setScale(int32_t percent);

  /// One nested list: version 0, kind, scale, entry (its own list), logical font (its own list).
  void serialize(ListOutStream& out) const;
  /// Reads the form of serialize; a damaged stream or an impossible font raises core::Exception
  /// and leaves this font as it was.
  void deserialize(ListInStream& in);

  friend bool operator==(const Font& a, const Font& b) = default;

 private:
  void requireLogical() const;

  FontKind m_kind = FontKind::Automatic;
  CompositeID m_entry = kInvalidKyStyleEntryId;
  KyLogFont m_logFont;
  int32_t m_scale = 100;
};

PLATFORM_API void to_stream(ListOutStream& out, const Font& font);
PLATFORM_API void from_stream(ListInStream& in, Font& font);

}  // namespace core
