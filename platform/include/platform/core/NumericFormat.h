#pragma once
// How numbers are written: separators, digit groups, fraction digits and the negative form.
#include <cstdint>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/FormatLanguage.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace core {

/// Where the sign of a negative number goes.
enum class NegativeForm : int32_t {
  LeadingMinus = 0,        // -1.5
  Parentheses = 1,         // (1.5)
  LeadingMinusSpace = 2,   // - 1.5
  TrailingMinus = 3,       // 1.5-
  TrailingMinusSpace = 4,  // 1.5 -
};

/// A number format. Setters check their argument, raise core::Exception when it is out of range
/// and then leave the format as it was.
///
/// Group sizes count digits from the decimal separator leftward, each 1 to 9. A final 0 makes the
/// size before it repeat; without one, the digits beyond the listed groups stay together. So
/// {3, 0} writes 1,234,567; {3} writes 1234,567; {3, 2, 0} writes 12,34,567; {} and {0} group
/// nothing. A 0 anywhere but last is refused.
///
/// Fraction digits: kAnyFractionDigits writes as many as the number has; 0 and more round half
/// away from zero to that many and pad with zeros. Total digits (0 = no limit) caps the digits
/// before and after the separator together: fraction digits are dropped, with rounding, until the
/// number fits; the whole part is always written in full. The 0 before the separator of a number
/// below 1 is not counted. A number that rounds to zero is written without a sign.
class PLATFORM_API NumericFormat {
 public:
  static constexpr int32_t kAnyFractionDigits = -1;
  static constexpr int32_t kMaxFractionDigits = 100;
  static constexpr int32_t kMaxTotalDigits = 100;
  static constexpr std::size_t kMaxGroupSizes = 10;

  /// English: "." between whole part and fraction, "," between groups of three, fraction digits
  /// as the number has them, no limit of total digits, a leading minus.
  NumericFormat();
  /// English as above; Russian: "," between whole part and fraction and a no-break space
  /// (U+00A0) between groups of three.
  static NumericFormat forLanguage(FormatLanguage language);

  const tql::WString& decimalSeparator() const { return m_decimalSeparator; }
  /// An empty separator raises core::Exception: 1.5 would read as 15.
  void setDecimalSeparator(tql::WString separator);
  const tql::WString& groupSeparator() const { return m_groupSeparator; }
  /// May be empty.
  void setGroupSeparator(tql::WString separator) { m_groupSeparator = std::move(separator); }
  const std::vector<int32_t>& groupSizes() const { return m_groupSizes; }
  void setGroupSizes(std::vector<int32_t> sizes);
  int32_t fractionDigits() const { return m_fractionDigits; }
  /// kAnyFractionDigits or 0..kMaxFractionDigits.
  void setFractionDigits(int32_t digits);
  int32_t totalDigits() const { return m_totalDigits; }
  /// 0 (no limit) or 1..kMaxTotalDigits.
  void setTotalDigits(int32_t digits);
  NegativeForm negativeForm() const { return m_negativeForm; }
  /// A value outside the enumeration raises core::Exception.
  void setNegativeForm(NegativeForm form);

  /// The text of value. Rounding that leaves the range of Numeric raises core::Exception.
  tql::WString format(const Numeric& value) const;
  /// The number that format writes: value after the rounding of fraction and total digits.
  Numeric roundAsWritten(const Numeric& value) const;

  /// The process's number format; English until the host sets another. Safe from any thread.
  static NumericFormat processFormat();
  static void setProcessFormat(const NumericFormat& format);

 private:
  /// The rounded value, and in fraction the number of fraction digits to write.
  Numeric roundedValue(const Numeric& value, int32_t& fraction) const;

  tql::WString m_decimalSeparator;
  tql::WString m_groupSeparator;
  std::vector<int32_t> m_groupSizes;
  int32_t m_fractionDigits = kAnyFractionDigits;
  int32_t m_totalDigits = 0;
  NegativeForm m_negativeForm = NegativeForm::LeadingMinus;
};

}  // namespace core
