#pragma once
// The platform's border setting: a border style of a border class and a width, or a style entry.
#include <cstdint>

#include "platform/com/Guid.h"
#include "platform/core/CompositeID.h"
#include "platform/core/Exception.h"

namespace core {

class ListOutStream;
class ListInStream;

/// The border class of the platform's control borders. Its styles: 0 none, 1 single, 2 raised,
/// 3 sunken, 4 underline, 5 double underline, 7 overline, 200 double frame.
constexpr GUID kControlsBordersClass = com::guid("{3F8E2B61-6C1A-4D0B-9A4E-2B7C5D9E0F11}");

/// A border style number of a border class and a width in pixels.
struct PLATFORM_API KyBorderDescription {
  int32_t style = 0;
  int32_t width = 0;
  GUID borderClass = kControlsBordersClass;

  friend constexpr bool operator==(const KyBorderDescription& a, const KyBorderDescription& b) {
    return a.style == b.style && a.width == b.width && a.borderClass == b.borderClass;
  }
};

enum class BorderKind : int32_t {
  /// The description gives the border.
  Explicit = 0,
  /// The platform's style gives the border, named by the style entry.
  Style = 1,
};

/// A border setting. The environment resolves it (with the style) into a drawn border kind and
/// width; this record only keeps what was set.
class PLATFORM_API KyBorder {
 public:
  /// An explicit border of style 0 (none), width 0, of the control-border class.
  KyBorder() = default;
  /// An explicit border; a negative width raises core::Exception.
  KyBorder(int32_t style, int32_t width, const GUID& borderClass = kControlsBordersClass);
  /// A border of either kind. The description is kept for a Style border too (the style may
  /// fall back to it). A Style border without a valid entry, a negative width or an unknown kind
  /// raise core::Exception.
  KyBorder(BorderKind kind, const CompositeID& styleEntry, const KyBorderDescription& description);

  BorderKind kind() const { return m_kind; }
  const CompositeID& styleEntry() const { return m_styleEntry; }
  const KyBorderDescription& description() const { return m_description; }
  int32_t style() const { return m_description.style; }
  int32_t width() const { return m_description.width; }
  const GUID& borderClass() const { return m_description.borderClass; }

  /// Makes the border explicit: its description applies and the style entry is dropped.
  void setExplicit();
  /// Makes the border a Style border; the invalid id raises core::Exception.
  void setStyleEntry(const CompositeID& styleEntry);
  void setStyle(int32_t style) { m_description.style = style; }
  /// A negative width raises core::Exception and leaves the border as it was.
  void setWidth(int32_t width);
  void setBorderClass(const GUID& borderClass) { m_description.borderClass = borderClass; }

  /// One nested list: version 0, kind, style entry (its own list), style, width, class.
  void serialize(ListOutStream& out) const;
  /// Reads the form of serialize; a damaged stream or an impossible border raises
  /// core::Exception and leaves this border as it was.
  void deserialize(ListInStream& in);

  friend bool operator==(const KyBorder& a, const KyBorder& b) = default;

 private:
  BorderKind m_kind = BorderKind::Explicit;
  CompositeID m_styleEntry = kInvalidKyStyleEntryId;
  KyBorderDescription m_description;
};

PLATFORM_API void to_stream(ListOutStream& out, const KyBorder& border);
PLATFORM_API void from_stream(ListInStream& in, KyBorder& border);

}  // namespace core
