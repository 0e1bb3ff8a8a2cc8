#pragma once
// A platform version of four numbers.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

/// major.minor.release.build, compared number by number from the left (8.3.9.1 < 8.3.14.435).
class PLATFORM_API Version {
 public:
  constexpr Version() = default;
  constexpr Version(uint32_t major, uint32_t minor, uint32_t release, uint32_t build)
      : m_major(major), m_minor(minor), m_release(release), m_build(build) {}

  /// Reads one to four decimal numbers separated by '.' ("8.3.24.1342"; missing ones are 0).
  /// Signs, spaces, empty numbers and numbers above 4294967295 raise core::Exception.
  static Version fromString(std::u16string_view text);
  static Version fromString(std::string_view text);

  constexpr uint32_t major() const { return m_major; }
  constexpr uint32_t minor() const { return m_minor; }
  constexpr uint32_t release() const { return m_release; }
  constexpr uint32_t build() const { return m_build; }

  /// All four numbers: "8.3.24.1342".
  tql::WString toString() const;
  std::string toStdString() const;

  friend constexpr bool operator==(const Version& a, const Version& b) = default;
  friend constexpr std::strong_ordering operator<=>(const Version& a, const Version& b) = default;

 private:
  uint32_t m_major = 0;
  uint32_t m_minor = 0;
  uint32_t m_release = 0;
  uint32_t m_build = 0;
};

}  // namespace core
