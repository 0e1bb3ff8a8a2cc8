#pragma once
// The platform's picture value: nothing, a picture resource named by a URL, or encoded image bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Geometry.h"
#include "platform/core/Url.h"

namespace core {

class ListOutStream;
class ListInStream;

enum class PictureKind : int32_t {
  Empty = 0,
  /// A picture file named by a URL (for example an image strip among a module's resources).
  Resource = 2,
  /// The encoded bytes of a picture, held by the value.
  Data = 3,
};

/// Format codes of encoded pictures (the values of the platform's picture-format enumeration).
constexpr int32_t kPictureFormatPng = 1;
/// Marked-up text: an SVG document in UTF-8 whose groups carry the drawing's markup.
constexpr int32_t kPictureFormatMarkup = 9;

/// Transparent-pixel point: the colour of the image's last pixel is drawn transparent.
constexpr Point kLastPixel{-1, -1};

/// A picture value. Besides its content it keeps what the picture service needs to draw it: the
/// transparent-pixel point (kEmptyPoint for none, kLastPixel, or the pixel whose colour is
/// transparent), an options word, and the frame of an image strip to draw (index and row).
/// Copies share the encoded bytes, which never change once set.
class PLATFORM_API KyPicture {
 public:
  /// The empty picture.
  KyPicture() = default;

  /// A Data picture of the encoded bytes. Empty bytes, and a negative format, raise
  /// core::Exception and leave the picture as it was.
  void setData(std::vector<uint8_t> bytes, int32_t format,
               const Point& transparentPixel = kEmptyPoint, uint32_t options = 0);
  /// A Resource picture at the location; the empty URL raises core::Exception.
  void setResource(const URL& location, const Point& transparentPixel, uint32_t options);
  /// Selects the frame of an image strip (the frame fields stay when the content changes).
  void setFrame(int32_t index, int32_t row);
  /// Back to the empty picture; the frame fields are kept.
  void clear();

  PictureKind kind() const { return m_kind; }
  bool isEmpty() const { return m_kind == PictureKind::Empty; }
  /// The format code of a Data picture; 0 for the other kinds.
  int32_t format() const { return m_format; }
  /// The encoded bytes of a Data picture; empty for the other kinds.
  const std::vector<uint8_t>& data() const;
  /// The location of a Resource picture; the empty URL for the other kinds.
  const URL& location() const { return m_location; }
  const Point& transparentPixel() const { return m_transparentPixel; }
  uint32_t options() const { return m_options; }
  int32_t frameIndex() const { return m_frameIndex; }
  int32_t frameRow() const { return m_frameRow; }

  /// One nested list: version 0, kind, format, transparent-pixel x and y, options, frame index and
  /// row, then the location text (Resource) or the bytes (Data).
  void serialize(ListOutStream& out) const;
  /// Reads the form of serialize; a damaged stream or an impossible picture raises
  /// core::Exception and leaves this picture as it was.
  void deserialize(ListInStream& in);

  /// Equal kind, fields and bytes.
  friend PLATFORM_API bool operator==(const KyPicture& a, const KyPicture& b);

 private:
  PictureKind m_kind = PictureKind::Empty;
  int32_t m_format = 0;
  std::shared_ptr<const std::vector<uint8_t>> m_data;
  URL m_location;
  Point m_transparentPixel = kEmptyPoint;
  uint32_t m_options = 0;
  int32_t m_frameIndex = 0;
  int32_t m_frameRow = 0;
};

PLATFORM_API void to_stream(ListOutStream& out, const KyPicture& picture);
PLATFORM_API void from_stream(ListInStream& in, KyPicture& picture);

}  // namespace core
