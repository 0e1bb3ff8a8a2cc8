/*
 * Turns Numeric values into text using a configurable decimal separator, digit grouping, digit
 * limits and negative form. The setters check each setting before storing it, and the formatting
 * code relies on those checks. Formatting first rounds the value, then groups the whole digits,
 * pads the fraction and finally places the sign. One process-wide format sits behind a mutex and
 * is handed out and replaced by copy.
 */
#include "platform/core/NumericFormat.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace core {

namespace {

// The whole digits with separators between the groups that sizes describe.
tql::WString groupDigits(std::string_view digits, const std::vector<int32_t>& sizes,
                         const tql::WString& separator) {
  // A trailing 0 is a marker, not a size: with {3, 2, 0} 12345678 becomes 1,23,45,678, while {3,
  // 2} stops after two groups and gives 123,45,678. An empty list or a lone 0 leaves listed at 0,
  // so nothing is grouped.
  const bool repeatsLast = !sizes.empty() && sizes.back() == 0;
  const std::size_t listed = repeatsLast ? sizes.size() - 1 : sizes.size();
  // Group lengths from the right; what is left over forms the leftmost group.
  std::vector<std::size_t> groups;
  std::size_t remaining = digits.size();
  for (std::size_t k = 0; listed > 0 && remaining > 0; ++k) {
    if (k >= listed && !repeatsLast) break;
    const auto size = static_cast<std::size_t>(sizes[std::min(k, listed - 1)]);
    // Stopping on equality too keeps the leftmost group non-empty, so 123456 in threes gets no
    // separator in front.
    if (remaining <= size) break;
    groups.push_back(size);
    remaining -= size;
  }
  tql::WString out;
  out.reserve(digits.size() + groups.size() * separator.size());
  std::size_t at = 0;
  auto appendDigits = [&](std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out.push_back(static_cast<char16_t>(digits[at + i]));
    at += count;
  };
  appendDigits(remaining);
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    out += separator;
    appendDigits(*group);
  }
  return out;
}

// Must be held for every use of the reference that processFormatSlot returns.
std::mutex& processFormatMutex() {
  static std::mutex mutex;
  return mutex;
}

NumericFormat& processFormatSlot() {
  static NumericFormat format;
  return format;
}

}  // namespace

NumericFormat::NumericFormat()
    : m_decimalSeparator(u"."), m_groupSeparator(u","), m_groupSizes{3, 0} {}

NumericFormat NumericFormat::forLanguage(FormatLanguage language) {
  NumericFormat format;
  if (language == FormatLanguage::Russian) {
    // Languages other than Russian keep the constructor's separators. The no-break space stops a
    // line from wrapping inside a number.
    format.m_decimalSeparator = u",";
    format.m_groupSeparator = u"\u00A0";
  }
  return format;
}

void NumericFormat::setDecimalSeparator(tql::WString separator) {
  // Without a separator, 1.5 would read as 15.
  if (separator.empty())
    throwPlatformError(u"The decimal separator of a number format cannot be empty");
  m_decimalSeparator = std::move(separator);
}

void NumericFormat::setGroupSizes(std::vector<int32_t> sizes) {
  if (sizes.size() > kMaxGroupSizes)
    throwPlatformError(u"A number format takes at most 10 group sizes");
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const bool isLast = i + 1 == sizes.size();
    // groupDigits depends on this: with two zeros at the end it would repeat a group of size 0 and
    // never finish. A list holding just 0 passes and turns grouping off.
    if (sizes[i] < 0 || sizes[i] > 9 || (sizes[i] == 0 && !isLast)) {
      throwPlatformError(
          u"A group size of a number format is 1 to 9; only the last may be 0, to repeat the one before");
    }
  }
  m_groupSizes = std::move(sizes);
}

void NumericFormat::setFractionDigits(int32_t digits) {
  if (digits != kAnyFractionDigits && (digits < 0 || digits > kMaxFractionDigits)) {
    throwPlatformError(u"The fraction digits of a number format are 0 to 100, or any");
  }
  m_fractionDigits = digits;
}

void NumericFormat::setTotalDigits(int32_t digits) {
  if (digits < 0 || digits > kMaxTotalDigits) {
    throwPlatformError(u"The total digits of a number format are 1 to 100, or 0 for no limit");
  }
  m_totalDigits = digits;
}

void NumericFormat::setNegativeForm(NegativeForm form) {
  const auto number = static_cast<int32_t>(form);
  // An enum can be cast from any integer, so the range is checked here; it assumes
  // TrailingMinusSpace stays the highest value.
  if (number < 0 || number > static_cast<int32_t>(NegativeForm::TrailingMinusSpace)) {
    throwPlatformError(u"The negative form of a number format is 0 to 4");
  }
  m_negativeForm = form;
}

// Returns the rounded value and sets fraction to the number of decimals it is to show, which
// format needs for padding.
Numeric NumericFormat::roundedValue(const Numeric& value, int32_t& fraction) const {
  Numeric shown = value;
  int32_t length = 0;
  int32_t precision = 0;
  if (m_fractionDigits != kAnyFractionDigits) {
    fraction = m_fractionDigits;
    shown = value.round(fraction);
  } else {
    value.lengthAndPrecision(length, precision);
    fraction = precision;
  }
  if (m_totalDigits > 0) {
    // Rounding can add a whole digit (9.96 -> 10.0), so check again after each one; fraction
    // shrinks every time, so this ends. Round from the value itself, never twice.
    for (;;) {
      shown.lengthAndPrecision(length, precision);
      const int32_t whole = length - precision;
      if (fraction == 0 || whole + fraction <= m_totalDigits) break;
      // With a limit of 4, 123.456 has 3 whole digits, so one decimal is left and it becomes
      // 123.5. Whole digits are never cut: when they alone exceed the limit, fraction drops to 0
      // and they all stay.
      fraction = std::max(0, m_totalDigits - whole);
      shown = value.round(fraction);
    }
  }
  return shown;
}

// Shares its rounding with format, so the result equals the number that the text shows.
Numeric NumericFormat::roundAsWritten(const Numeric& value) const {
  int32_t fraction = 0;
  return roundedValue(value, fraction);
}

tql::WString NumericFormat::format(const Numeric& value) const {
  int32_t fraction = 0;
  const Numeric shown = roundedValue(value, fraction);
  const std::string plain = shown.abs().toStdString('.');
  const std::size_t point = plain.find('.');
  const std::string_view whole = std::string_view(plain).substr(0, point);
  const std::string_view fractionText =
      point == std::string::npos ? std::string_view() : std::string_view(plain).substr(point + 1);

  tql::WString body = groupDigits(whole, m_groupSizes, m_groupSeparator);
  // Pads only when a fixed number of decimals is set: with 3, a fraction text of "5" gets two
  // zeros. The count is the one roundedValue left, so padding does not undo a cut made for the
  // total digits.
  const std::size_t padding = m_fractionDigits != kAnyFractionDigits &&
                                      fractionText.size() < static_cast<std::size_t>(fraction)
                                  ? static_cast<std::size_t>(fraction) - fractionText.size()
                                  : 0;
  if (!fractionText.empty() || padding > 0) {
    body += m_decimalSeparator;
    for (char digit : fractionText) body.push_back(static_cast<char16_t>(digit));
    body.append(padding, u'0');
  }
  // The sign comes from the rounded value, not from the original; the body was built from the
  // absolute value and has none.
  if (!shown.isNegative()) return body;

  switch (m_negativeForm) {
    case NegativeForm::Parentheses:
      return u"(" + body + u")";
    case NegativeForm::LeadingMinusSpace:
      return u"- " + body;
    case NegativeForm::TrailingMinus:
      return body + u"-";
    case NegativeForm::TrailingMinusSpace:
      return body + u" -";
    case NegativeForm::LeadingMinus:
      break;
  }
  return u"-" + body;
}

NumericFormat NumericFormat::processFormat() {
  // The returned copy is made before the lock is released, so a later setProcessFormat does not
  // change a format a caller already holds.
  std::lock_guard<std::mutex> lock(processFormatMutex());
  return processFormatSlot();
}

void NumericFormat::setProcessFormat(const NumericFormat& format) {
  std::lock_guard<std::mutex> lock(processFormatMutex());
  processFormatSlot() = format;
}

}  // namespace core
