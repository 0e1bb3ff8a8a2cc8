#pragma once
// The platform's exact decimal number.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

/// An exact decimal: value = coefficient / 10^scale, so 0.1 + 0.2 == 0.3.
///
/// Bounds (so that hostile input cannot allocate without bound): a value keeps at most kMaxDigits
/// significant digits, at most kMaxScale digits after the point and at most kMaxScale digits
/// before it (|value| < 10^kMaxScale). Results of arithmetic and parsing that need more digits are
/// rounded half away from zero to kMaxDigits significant digits and to kMaxScale fractional digits
/// (so a tiny result becomes 0); a result of 10^kMaxScale or more raises core::Exception.
///
/// Values are kept normalized (no trailing zeros in the coefficient, zero is non-negative with
/// scale 0), so equal values have equal members, equal text and equal hash; scale() may therefore
/// be negative (1000 has coefficient 1 and scale -3).
///
/// Operations that fail (division by zero, NaN, bad text, overflow) raise core::Exception and
/// leave every operand as it was.
class PLATFORM_API Numeric {
 public:
  static constexpr int32_t kMaxDigits = 100;
  static constexpr int32_t kMaxScale = 1000;
  /// Significant digits of a quotient that does not terminate within kMaxDigits digits.
  static constexpr int32_t kDivisionDigits = 28;
  /// Longest magnitude fromParts accepts (before trailing zeros are removed).
  static constexpr std::size_t kMaxMagnitudeBytes = 128;

  Numeric() = default;
  // Inline: every cell read, copy and move of a chart's values goes through these, and nearly
  // every value has one limb in place.
  Numeric(const Numeric& other)
      : m_scale(other.m_scale), m_size(other.m_size), m_negative(other.m_negative) {
    if (other.m_size > 1)
      m_heap = copyOfLimbs(other.m_heap, other.m_size);
    else
      m_limb = other.m_limb;
  }
  Numeric(Numeric&& other) noexcept
      : m_scale(other.m_scale), m_size(other.m_size), m_negative(other.m_negative) {
    if (other.m_size > 1)
      m_heap = other.m_heap;
    else
      m_limb = other.m_limb;
    other.becomeZero();
  }
  Numeric& operator=(const Numeric& other) {
    if (this != &other) *this = Numeric(other);
    return *this;
  }
  Numeric& operator=(Numeric&& other) noexcept {
    if (this == &other) return *this;
    if (m_size > 1) delete[] m_heap;
    // Either member takes the other's word: its one limb or its array, which moves here.
    if (other.m_size > 1)
      m_heap = other.m_heap;
    else
      m_limb = other.m_limb;
    m_scale = other.m_scale;
    m_size = other.m_size;
    m_negative = other.m_negative;
    other.becomeZero();
    return *this;
  }
  ~Numeric() {
    if (m_size > 1) delete[] m_heap;
  }
  Numeric(int32_t value) : Numeric(static_cast<int64_t>(value)) {}
  Numeric(uint32_t value) : Numeric(static_cast<uint64_t>(value)) {}
  Numeric(int64_t value);
  Numeric(uint64_t value);
  /// The remaining standard integer types.
  template <typename T>
  requires(std::same_as<T, signed char> || std::same_as<T, unsigned char> ||
           std::same_as<T, short> || std::same_as<T, unsigned short> ||
           std::same_as<T, long long> || std::same_as<T, unsigned long long>) Numeric(T value)
      : Numeric(std::is_signed_v<T> ? Numeric(static_cast<int64_t>(value))
                                    : Numeric(static_cast<uint64_t>(value))) {}
  // A bool or a character is not a number; without these it would promote to int silently.
  Numeric(bool) = delete;
  Numeric(char) = delete;
  Numeric(char8_t) = delete;
  Numeric(char16_t) = delete;
  Numeric(char32_t) = delete;
  /// The shortest decimal that reads back as the same double (0.1 gives exactly 0.1).
  /// NaN and infinities raise core::Exception.
  Numeric(double value);

  /// value = (-1)^negative * magnitude / 10^scale, the magnitude little-endian (size 0 = zero).
  /// Raises core::Exception when size exceeds kMaxMagnitudeBytes, when |scale| exceeds kMaxScale,
  /// or when the normalized value breaks the bounds above (nothing is rounded here).
  static Numeric fromParts(bool negative, const uint8_t* magnitudeLE, std::size_t size,
                           int32_t scale);
  /// fromParts of a magnitude of one limb; inline where the value needs neither normalizing nor
  /// a bound, as nearly every stored value does.
  static Numeric fromLimb(bool negative, uint64_t magnitude, int32_t scale) {
    // 20 digits at most: any scale from here up to kMaxScale keeps the value within bounds.
    if (magnitude % 10 != 0 && scale <= kMaxScale && scale >= -kMaxScale + 40) {
      Numeric result;
      result.m_limb = magnitude;
      result.m_scale = scale;
      result.m_size = 1;
      result.m_negative = negative;
      return result;
    }
    return fromLimbChecked(negative, magnitude, scale);
  }

  /// Parses an optional sign, digits with at most one '.' (digits on at least one side), and an
  /// optional exponent e/E with its own optional sign. No spaces, no grouping. More digits than
  /// kMaxDigits are rounded; empty or malformed text, or a value too large, raise core::Exception.
  static Numeric fromString(std::u16string_view text, char16_t separator = u'.');
  static Numeric fromString(std::string_view text, char separator = '.');

  bool isNegative() const { return m_negative; }
  bool isZero() const { return m_size == 0; }
  int32_t scale() const { return m_scale; }
  /// The magnitude of the coefficient, little-endian, without high zero bytes; empty for zero.
  std::vector<uint8_t> magnitudeBytes() const;
  /// Sign -1, 0 or 1.
  int32_t sign() const { return isZero() ? 0 : (m_negative ? -1 : 1); }
  /// The coefficient's magnitude when it fits one limb (0 for zero), for a holder that keeps
  /// such a value in fewer bytes and makes it again with fromLimb; false for a longer one.
  bool magnitudeInOneLimb(uint64_t& magnitude) const {
    if (m_size > 1) return false;
    magnitude = m_size == 0 ? 0 : m_limb;
    return true;
  }

  /// Length = digits before the point (0 when |value| < 1) plus precision; precision = digits
  /// after the point. 0 gives (0, 0), 12.345 gives (5, 3), 0.05 gives (2, 2), 1000 gives (4, 0).
  void lengthAndPrecision(int32_t& length, int32_t& precision) const;

  /// Rounds to `digits` fractional digits, half away from zero: 2.5 -> 3, -2.5 -> -3,
  /// round(0.125, 2) -> 0.13. Negative digits round to tens, hundreds and so on.
  Numeric round(int32_t digits = 0) const;
  /// Cuts to `digits` fractional digits toward zero: truncate(-2.79, 1) -> -2.7.
  Numeric truncate(int32_t digits = 0) const;
  /// The largest whole number not above the value, and the smallest not below it.
  Numeric floor() const;
  Numeric ceil() const;
  Numeric abs() const;

  /// Whole part toward zero, saturated to the range of the result type.
  int32_t toInt32() const;
  int64_t toInt64() const;
  /// The nearest double; values beyond its range give +-infinity, tiny ones +-0.
  double toDouble() const;

  /// Plain decimal text: '-' for negatives, no exponent, no trailing zeros, "0" for zero,
  /// a leading "0" before the separator (0.5 -> "0.5").
  tql::WString toString(char16_t separator = u'.') const;
  std::string toStdString(char separator = '.') const;

  /// -1, 0 or 1 as a is below, equal to or above b.
  static int32_t compare(const Numeric& a, const Numeric& b);
  std::size_t hash() const;

  Numeric operator-() const;
  Numeric& operator+=(const Numeric& other);
  Numeric& operator-=(const Numeric& other);
  Numeric& operator*=(const Numeric& other);
  /// An exact quotient when it terminates within kMaxDigits digits, otherwise rounded half away
  /// from zero to kDivisionDigits significant digits. Division by zero raises core::Exception.
  Numeric& operator/=(const Numeric& other);

  friend Numeric operator+(Numeric a, const Numeric& b) { return a += b; }
  friend Numeric operator-(Numeric a, const Numeric& b) { return a -= b; }
  friend Numeric operator*(Numeric a, const Numeric& b) { return a *= b; }
  friend Numeric operator/(Numeric a, const Numeric& b) { return a /= b; }

  // An int or double operand converts to Numeric first, so comparisons are exact decimal ones.
  friend bool operator==(const Numeric& a, const Numeric& b) { return compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const Numeric& a, const Numeric& b) {
    return compare(a, b) <=> 0;
  }

 private:
  // Six 64-bit limbs hold kMaxDigits decimal digits (10^100 < 2^333).
  static constexpr int32_t kLimbCount = 6;
  friend struct NumericAccess;

  /// The limbs in use, low first; a zero value reads as one zero limb.
  const uint64_t* limbs() const { return m_size > 1 ? m_heap : &m_limb; }
  /// Takes size limbs (size > 0, the highest non-zero) into a value that holds none yet.
  void setLimbs(const uint64_t* limbs, int32_t size);
  /// fromParts of the limb's bytes.
  static Numeric fromLimbChecked(bool negative, uint64_t magnitude, int32_t scale);
  /// A new array holding the size limbs at limbs.
  static uint64_t* copyOfLimbs(const uint64_t* limbs, int32_t size);
  /// Zero, owning no array: what a moved-from value holds.
  void becomeZero() {
    m_limb = 0;
    m_size = 0;
    m_scale = 0;
    m_negative = false;
  }

  // Nearly every value a chart holds has a coefficient below 2^64: that one limb is kept in
  // place and the value takes 16 bytes; a longer coefficient lives in an array of its own.
  union {
    uint64_t m_limb = 0;  // m_size <= 1
    uint64_t* m_heap;     // m_size > 1
  };
  int32_t m_scale = 0;
  uint8_t m_size = 0;  // limbs in use; 0 for zero
  bool m_negative = false;
};

}  // namespace core

template <>
struct std::hash<core::Numeric> {
  std::size_t operator()(const core::Numeric& value) const { return value.hash(); }
};
