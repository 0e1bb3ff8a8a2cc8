#include "platform/core/Format.h"

#include "platform/core/DateFormat.h"
#include "platform/core/NumericFormat.h"
#include "platform/core/Thread.h"
#include "platform/tql/StringUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace core {

namespace {

enum class Key { ND, NFD, NG, NDS, NGS, NN, NZ, DF, DLF, DE, L, BF, BT };

struct KeyName {
  Key key;
  std::u16string_view name;
};

constexpr std::array<KeyName, 13> kKeys = {{
    {Key::ND, u"ND"},
    {Key::NFD, u"NFD"},
    {Key::NG, u"NG"},
    {Key::NDS, u"NDS"},
    {Key::NGS, u"NGS"},
    {Key::NN, u"NN"},
    {Key::NZ, u"NZ"},
    {Key::DF, u"DF"},
    {Key::DLF, u"DLF"},
    {Key::DE, u"DE"},
    {Key::L, u"L"},
    {Key::BF, u"BF"},
    {Key::BT, u"BT"},
}};

struct PredefinedForm {
  std::u16string_view name;
  int32_t pattern;
};

constexpr std::array<PredefinedForm, 5> kPredefinedForms = {{
    {u"D", 0},
    {u"DD", 1},
    {u"T", 2},
    {u"DDT", 3},
    {u"DT", 4},
}};

// What a format text asks for; the number part is checked by NumericFormat's setters.
struct FormatSpec {
  NumericFormat number;
  std::optional<tql::WString> zeroText;
  std::optional<tql::WString> datePattern;
  std::optional<int32_t> datePatternNumber;
  tql::WString emptyDateText;
  std::optional<FormatLanguage> language;
  std::optional<tql::WString> falseText;
  std::optional<tql::WString> trueText;
};

[[noreturn]] void throwBadValue(std::u16string_view key, std::u16string_view value,
                                std::u16string_view expected) {
  tql::WString message(u"The value \"");
  message += value;
  message += u"\" of ";
  message += key;
  message += u" in the format text is not ";
  message += expected;
  throwPlatformError(message);
}

int32_t wholeNumber(std::u16string_view key, std::u16string_view value, int32_t low, int32_t high,
                    std::u16string_view expected) {
  const tql::WString digits = trim(value);
  if (digits.empty()) throwBadValue(key, value, expected);
  int32_t number = 0;
  for (char16_t ch : digits) {
    if (ch < u'0' || ch > u'9') throwBadValue(key, value, expected);
    // Saturate well above every range here, so that long digit runs cannot overflow.
    number = std::min(number * 10 + (ch - u'0'), 1000000);
  }
  if (number < low || number > high) throwBadValue(key, value, expected);
  return number;
}

std::vector<int32_t> groupSizes(std::u16string_view key, std::u16string_view value) {
  static constexpr std::u16string_view kExpected =
      u"a list of group sizes 1 to 9 separated by commas, of which only the last may be 0";
  std::vector<int32_t> sizes;
  for (const tql::WString& part : split(value, u',')) {
    if (sizes.size() == NumericFormat::kMaxGroupSizes) throwBadValue(key, value, kExpected);
    sizes.push_back(wholeNumber(key, part, 0, 9, kExpected));
  }
  for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
    if (sizes[i] == 0) throwBadValue(key, value, kExpected);
  }
  return sizes;
}

std::optional<Key> findKey(std::u16string_view name) {
  for (const KeyName& entry : kKeys) {
    if (compare_nocase(entry.name, name) == 0) return entry.key;
  }
  return std::nullopt;
}

void applyItem(FormatSpec& spec, Key key, std::u16string_view name, const tql::WString& value) {
  switch (key) {
    case Key::ND:
      spec.number.setTotalDigits(
          wholeNumber(name, value, 1, NumericFormat::kMaxTotalDigits, u"a whole number 1 to 100"));
      return;
    case Key::NFD:
      spec.number.setFractionDigits(wholeNumber(name, value, 0, NumericFormat::kMaxFractionDigits,
                                                u"a whole number 0 to 100"));
      return;
    case Key::NG:
      spec.number.setGroupSizes(groupSizes(name, value));
      return;
    case Key::NDS:
      if (value.empty()) throwBadValue(name, value, u"a separator: it cannot be empty");
      spec.number.setDecimalSeparator(value);
      return;
    case Key::NGS:
      spec.number.setGroupSeparator(value);
      return;
    case Key::NN:
      spec.number.setNegativeForm(
          static_cast<NegativeForm>(wholeNumber(name, value, 0, 4, u"a whole number 0 to 4")));
      return;
    case Key::NZ:
      spec.zeroText = value;
      return;
    case Key::DF:
      DateFormat::checkPattern(value);
      spec.datePattern = value;
      return;
    case Key::DLF: {
      const tql::WString form = trim(value);
      for (const PredefinedForm& entry : kPredefinedForms) {
        if (compare_nocase(entry.name, form) == 0) {
          spec.datePatternNumber = entry.pattern;
          return;
        }
      }
      throwBadValue(name, value, u"one of D, DD, T, DDT and DT");
    }
    case Key::DE:
      spec.emptyDateText = value;
      return;
    case Key::L: {
      const tql::WString code = trim(value);
      if (compare_nocase(code, u"en") == 0) {
        spec.language = FormatLanguage::English;
      } else if (compare_nocase(code, u"ru") == 0) {
        spec.language = FormatLanguage::Russian;
      } else {
        throwBadValue(name, value, u"a language code: en or ru");
      }
      return;
    }
    case Key::BF:
      spec.falseText = value;
      return;
    case Key::BT:
      spec.trueText = value;
      return;
  }
}

// Reads the value that starts after "=" at pos and leaves pos at the ";" or the end after it.
tql::WString readValue(std::u16string_view text, std::size_t& pos, std::u16string_view key) {
  std::size_t look = pos;
  while (look < text.size() && is_white_space(text[look])) ++look;
  if (look >= text.size() || (text[look] != u'\'' && text[look] != u'"')) {
    const std::size_t end = std::min(text.find(u';', pos), text.size());
    tql::WString value(text.substr(pos, end - pos));
    pos = end;
    return value;
  }
  const char16_t quote = text[look];
  tql::WString value;
  std::size_t at = look + 1;
  for (;;) {
    if (at >= text.size()) {
      tql::WString message(u"The quoted value of ");
      message += key;
      message += u" in the format text has no closing quote";
      throwPlatformError(message);
    }
    if (text[at] == quote) {
      if (at + 1 < text.size() && text[at + 1] == quote) {
        value.push_back(quote);
        at += 2;
        continue;
      }
      ++at;
      break;
    }
    value.push_back(text[at++]);
  }
  while (at < text.size() && is_white_space(text[at])) ++at;
  if (at < text.size() && text[at] != u';') {
    tql::WString message(u"The quoted value of ");
    message += key;
    message += u" in the format text is followed by more than white space before the \";\"";
    throwPlatformError(message);
  }
  pos = at;
  return value;
}

FormatSpec parseFormat(std::u16string_view text) {
  FormatSpec spec;
  // Until a key asks otherwise, numbers come out as their plain text.
  spec.number.setGroupSizes({});
  std::array<bool, kKeys.size()> seen{};
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == u';' || is_white_space(text[pos])) {
      ++pos;
      continue;
    }
    const std::size_t equals = text.find(u'=', pos);
    const std::size_t semicolon = text.find(u';', pos);
    if (equals == std::u16string_view::npos ||
        (semicolon != std::u16string_view::npos && semicolon < equals)) {
      const std::size_t itemLength =
          semicolon == std::u16string_view::npos ? semicolon : semicolon - pos;
      tql::WString message(u"The format text has an item without \"=\": \"");
      message += trim(text.substr(pos, itemLength));
      message += u"\"";
      throwPlatformError(message);
    }
    const tql::WString name = trim(text.substr(pos, equals - pos));
    if (name.empty()) throwPlatformError(u"The format text has an item without a key before \"=\"");
    const std::optional<Key> key = findKey(name);
    if (!key) {
      tql::WString message(u"The format text has an unknown key \"");
      message += name;
      message += u"\"";
      throwPlatformError(message);
    }
    const auto index = static_cast<std::size_t>(*key);
    if (seen[index]) {
      tql::WString message(u"The format text gives the key ");
      message += kKeys[index].name;
      message += u" twice";
      throwPlatformError(message);
    }
    seen[index] = true;
    pos = equals + 1;
    const tql::WString value = readValue(text, pos, kKeys[index].name);
    applyItem(spec, *key, kKeys[index].name, value);
  }
  if (spec.datePattern && spec.datePatternNumber) {
    throwPlatformError(u"The format text gives both DF and DLF: a date takes one pattern");
  }
  return spec;
}

tql::WString formatNumber(const Numeric& number, const FormatSpec& spec) {
  if (spec.zeroText && spec.number.roundAsWritten(number).isZero()) return *spec.zeroText;
  return spec.number.format(number);
}

tql::WString formatDate(const Date& date, const FormatSpec& spec) {
  if (date.isEmpty()) return spec.emptyDateText;
  const DateFormat names =
      spec.language ? DateFormat(*spec.language) : current_thread().getDateFormat();
  if (spec.datePattern) return names.format(date, *spec.datePattern);
  return names.format(date, spec.datePatternNumber.value_or(DateFormat::kDefaultPattern));
}

tql::WString formatBoolean(bool value, const FormatSpec& spec) {
  const FormatLanguage language =
      spec.language ? *spec.language : current_thread().getDateFormat().language();
  const bool isRussian = language == FormatLanguage::Russian;
  if (value) return spec.trueText ? *spec.trueText : tql::WString(isRussian ? u"Да" : u"Yes");
  return spec.falseText ? *spec.falseText : tql::WString(isRussian ? u"Нет" : u"No");
}

}  // namespace

tql::WString format(const Value& value, const tql::WString& formatText) {
  const FormatSpec spec = parseFormat(formatText.view());
  switch (value.kind()) {
    case ValueKind::Undefined:
    case ValueKind::Null:
      return {};
    case ValueKind::Boolean:
      return formatBoolean(value.getBoolean(), spec);
    case ValueKind::Numeric:
      return formatNumber(value.getNumeric(), spec);
    case ValueKind::String:
      return value.getString();
    case ValueKind::Date:
      return formatDate(value.getDate(), spec);
    case ValueKind::Object:
      return value.getString();
  }
  return {};
}

}  // namespace core
