#pragma once
// The platform's line setting: a line kind of a line-style class and a width.
#include <cstdint>

#include "platform/com/Guid.h"
#include "platform/core/Exception.h"

namespace core {

class ListOutStream;
class ListInStream;

/// A line kind, a width in pixels (before the caller's scaling) and the line-style class whose
/// kinds the number counts. Kind 0 is no line in every class. The null class is the platform's
/// own numbering: 0 none, 1 solid, 2 dotted, 3 dashed, 4 dash-dot, 5 dash-dot-dot; a module may
/// register a class of its own with the line-style registry.
class PLATFORM_API KyLine {
 public:
  /// A solid line of width 1 of the platform's own class.
  KyLine() = default;
  /// A negative kind or width raises core::Exception.
  KyLine(int32_t kind, int32_t width, const GUID& lineClass = GUID{});

  int32_t kind() const { return m_kind; }
  int32_t width() const { return m_width; }
  const GUID& lineClass() const { return m_lineClass; }
  /// True for kind 0.
  bool isNone() const { return m_kind == 0; }

  /// A negative value raises core::Exception and leaves the line as it was.
  void setKind(int32_t kind);
  void setWidth(int32_t width);
  void setLineClass(const GUID& lineClass) { m_lineClass = lineClass; }

  /// One nested list: version 0, kind, width, class.
  void serialize(ListOutStream& out) const;
  /// Reads the form of serialize; a damaged stream or a negative kind or width raises
  /// core::Exception and leaves this line as it was.
  void deserialize(ListInStream& in);

  friend bool operator==(const KyLine& a, const KyLine& b) = default;

 private:
  int32_t m_kind = 1;
  int32_t m_width = 1;
  GUID m_lineClass{};
};

PLATFORM_API void to_stream(ListOutStream& out, const KyLine& line);
PLATFORM_API void from_stream(ListInStream& in, KyLine& line);

}  // namespace core
