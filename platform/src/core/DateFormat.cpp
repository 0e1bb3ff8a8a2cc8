#include "platform/core/DateFormat.h"

#include <mutex>

namespace core {

namespace {

struct DateNames {
  const char16_t* monthShortInDate[12];
  const char16_t* monthFullInDate[12];
  const char16_t* monthShortStandAlone[12];
  const char16_t* monthFullStandAlone[12];
  // Monday first, as Date::getWeekDay counts.
  const char16_t* weekdayShort[7];
  const char16_t* weekdayFull[7];
};

constexpr DateNames kEnglishNames = {
    {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov",
     u"Dec"},
    {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September",
     u"October", u"November", u"December"},
    {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov",
     u"Dec"},
    {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September",
     u"October", u"November", u"December"},
    {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"},
    {u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"},
};

// In a date a Russian month takes the genitive ("5 января"); alone it takes the nominative
// ("январь"). Of the three-letter forms only May differs.
constexpr DateNames kRussianNames = {
    {u"янв", u"фев", u"мар", u"апр", u"мая", u"июн", u"июл", u"авг", u"сен", u"окт", u"ноя",
     u"дек"},
    {u"января", u"февраля", u"марта", u"апреля", u"мая", u"июня", u"июля", u"августа", u"сентября",
     u"октября", u"ноября", u"декабря"},
    {u"янв", u"фев", u"мар", u"апр", u"май", u"июн", u"июл", u"авг", u"сен", u"окт", u"ноя",
     u"дек"},
    {u"январь", u"февраль", u"март", u"апрель", u"май", u"июнь", u"июль", u"август", u"сентябрь",
     u"октябрь", u"ноябрь", u"декабрь"},
    {u"пн", u"вт", u"ср", u"чт", u"пт", u"сб", u"вс"},
    {u"понедельник", u"вторник", u"среда", u"четверг", u"пятница", u"суббота", u"воскресенье"},
};

constexpr const char16_t* kPredefinedPatterns[DateFormat::kPatternCount] = {
    u"dd.MM.yyyy", u"dd MMMM yyyy", u"HH:mm:ss", u"dd MMMM yyyy HH:mm:ss", u"dd.MM.yyyy HH:mm:ss",
};

const DateNames& namesOf(FormatLanguage language) {
  return language == FormatLanguage::Russian ? kRussianNames : kEnglishNames;
}

bool isAsciiLetter(char16_t ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); }

// Writes value in decimal with at least minDigits digits; value is never negative here.
void appendNumber(tql::WString& out, int32_t value, std::size_t minDigits) {
  char16_t digits[12];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value > 0);
  for (std::size_t i = count; i < minDigits; ++i) out.push_back(u'0');
  while (count > 0) out.push_back(digits[--count]);
}

[[noreturn]] void throwUnknownField(char16_t letter, std::size_t count) {
  tql::WString message(u"The date pattern has an unknown field \"");
  message.append(count, letter);
  message += u"\"; put literal Latin letters in quotes";
  throwPlatformError(message);
}

struct DateFields {
  DateParts parts;
  int32_t weekDay;
};

// One field: letter repeated count times.
void appendField(tql::WString& out, char16_t letter, std::size_t count, const DateFields& fields,
                 const DateNames& names) {
  const DateParts& parts = fields.parts;
  const std::size_t month = static_cast<std::size_t>(parts.month - 1);
  switch (letter) {
    case u'd':
      if (count <= 2) return appendNumber(out, parts.day, count);
      break;
    case u'M':
    case u'L': {
      const bool standAlone = letter == u'L';
      if (count <= 2) return appendNumber(out, parts.month, count);
      if (count == 3) {
        out += standAlone ? names.monthShortStandAlone[month] : names.monthShortInDate[month];
        return;
      }
      if (count == 4) {
        out += standAlone ? names.monthFullStandAlone[month] : names.monthFullInDate[month];
        return;
      }
      break;
    }
    case u'y':
      if (count == 1) return appendNumber(out, parts.year, 1);
      if (count == 2) return appendNumber(out, parts.year % 100, 2);
      if (count == 4) return appendNumber(out, parts.year, 4);
      break;
    case u'q':
      if (count == 1) return appendNumber(out, (parts.month - 1) / 3 + 1, 1);
      break;
    case u'H':
      if (count <= 2) return appendNumber(out, parts.hour, count);
      break;
    case u'm':
      if (count <= 2) return appendNumber(out, parts.minute, count);
      break;
    case u's':
      if (count <= 2) return appendNumber(out, parts.second, count);
      break;
    case u'E':
      if (count == 3) {
        out += names.weekdayShort[fields.weekDay - 1];
        return;
      }
      if (count == 4) {
        out += names.weekdayFull[fields.weekDay - 1];
        return;
      }
      break;
    default:
      break;
  }
  throwUnknownField(letter, count);
}

tql::WString formatDate(const Date& date, std::u16string_view pattern, const DateNames& names) {
  const DateFields fields{date.split(), date.getWeekDay()};
  tql::WString out;
  out.reserve(pattern.size() * 2);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char16_t ch = pattern[i];
    if (ch == u'\'') {
      if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
        out.push_back(u'\'');
        i += 2;
        continue;
      }
      // Literal text up to the closing quote; a doubled quote inside stands for one.
      ++i;
      for (;;) {
        if (i >= pattern.size())
          throwPlatformError(u"The date pattern has a quote that is not closed");
        if (pattern[i] == u'\'') {
          if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
            out.push_back(u'\'');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        out.push_back(pattern[i++]);
      }
      continue;
    }
    if (isAsciiLetter(ch)) {
      std::size_t end = i;
      while (end < pattern.size() && pattern[end] == ch) ++end;
      appendField(out, ch, end - i, fields, names);
      i = end;
      continue;
    }
    out.push_back(ch);
    ++i;
  }
  return out;
}

std::mutex& processFormatMutex() {
  static std::mutex mutex;
  return mutex;
}

DateFormat& processFormatSlot() {
  static DateFormat format;
  return format;
}

}  // namespace

const DateFormat& DateFormat::english() {
  static const DateFormat format(FormatLanguage::English);
  return format;
}

const DateFormat& DateFormat::russian() {
  static const DateFormat format(FormatLanguage::Russian);
  return format;
}

tql::WString DateFormat::format(const Date& date, std::u16string_view pattern) const {
  return formatDate(date, pattern, namesOf(m_language));
}

tql::WString DateFormat::format(const Date& date, int32_t patternNumber) const {
  return format(date, predefinedPattern(patternNumber));
}

std::u16string_view DateFormat::predefinedPattern(int32_t patternNumber) {
  if (patternNumber < 0 || patternNumber >= kPatternCount) {
    throwPlatformError(
        u"There is no predefined date pattern of this number: the patterns are 0 to 4");
  }
  return kPredefinedPatterns[patternNumber];
}

void DateFormat::checkPattern(std::u16string_view pattern) {
  // Every field can be written for any date, so writing one date checks the whole pattern.
  formatDate(Date(), pattern, kEnglishNames);
}

DateFormat DateFormat::processFormat() {
  std::lock_guard<std::mutex> lock(processFormatMutex());
  return processFormatSlot();
}

void DateFormat::setProcessFormat(const DateFormat& format) {
  std::lock_guard<std::mutex> lock(processFormatMutex());
  processFormatSlot() = format;
}

}  // namespace core
