#pragma once
// Dates written by pattern, with the month and weekday names of one language.
#include <cstdint>
#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatLanguage.h"
#include "platform/tql/BasicString.h"

namespace core {

/// Writes dates by pattern in one language. A pattern is read left to right; a run of one ASCII
/// letter is one field:
///
///   d, dd        day of the month; dd with a leading zero
///   M, MM        month number; MM with a leading zero
///   MMM, MMMM    short, full month name as it stands in a date (Russian genitive: "января")
///   L, LL        month number, as M and MM
///   LLL, LLLL    short, full stand-alone month name (Russian nominative: "январь")
///   y            the year in full; yy its last two digits; yyyy four digits with leading zeros
///   q            the quarter, 1 to 4
///   H, HH        hour 0 to 23; m, mm minute; s, ss second; the doubled forms with a leading zero
///   EEE, EEEE    short, full weekday name
///   '...'        literal text; '' writes one quote, inside literal text and outside it
///
/// Every other character is copied as it is (Cyrillic "г." needs no quotes). ASCII letters are
/// reserved for fields, so a letter or run length not listed above, and an unclosed quote, raise
/// core::Exception; literal Latin letters go in quotes ("dd 'of' MMMM").
///
/// Predefined patterns, the same in every language:
///   0 "dd.MM.yyyy"               date
///   1 "dd MMMM yyyy"             date with the month's name
///   2 "HH:mm:ss"                 time
///   3 "dd MMMM yyyy HH:mm:ss"    date with the month's name, and time
///   4 "dd.MM.yyyy HH:mm:ss"      date and time: the default text of a date
///
/// A DateFormat is a small value: the names are static tables, so copies are cheap.
class PLATFORM_API DateFormat {
 public:
  static constexpr int32_t kPatternCount = 5;
  static constexpr int32_t kDefaultPattern = 4;

  explicit DateFormat(FormatLanguage language = FormatLanguage::English) : m_language(language) {}

  static const DateFormat& english();
  static const DateFormat& russian();

  FormatLanguage language() const { return m_language; }

  /// The date written by pattern; the empty date is written as 0001-01-01 00:00:00 would be.
  /// A malformed pattern raises core::Exception.
  tql::WString format(const Date& date, std::u16string_view pattern) const;
  /// The date written by predefined pattern patternNumber; another number raises core::Exception.
  tql::WString format(const Date& date, int32_t patternNumber) const;

  /// The text of predefined pattern patternNumber; another number raises core::Exception.
  static std::u16string_view predefinedPattern(int32_t patternNumber);
  /// Raises core::Exception, with the reason, when pattern is malformed.
  static void checkPattern(std::u16string_view pattern);

  /// The process's date format; English until the host sets another. Safe from any thread.
  static DateFormat processFormat();
  static void setProcessFormat(const DateFormat& format);

  friend bool operator==(const DateFormat& a, const DateFormat& b) = default;

 private:
  FormatLanguage m_language;
};

}  // namespace core
