/*
 * Converts script values to element text and back for the built-in kinds, and settles which type
 * names a value. For a value to be written, naturalTypeOf finds the type of its own kind and
 * fitsDeclared tells whether the declared type can serve instead. writeBuiltin and readBuiltin
 * then switch over the same kinds and must change together, because what one writes the other has
 * to accept. Numbers are checked against the range of their kind in both directions, and platform
 * objects go to writePlatformValue and readPlatformValue. No state passes from call to call; a
 * value or text that does not fit ends in an exception.
 */
#include "ValueCodecs.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <span>

#include "XmobErrors.h"
#include "platform/core/Coding.h"
#include "platform/tql/Utf.h"

namespace xmob {
namespace {

/// What XML 1.0 allows in text: tab, line feed, carriage return, U+0020..U+D7FF, U+E000..U+FFFD and
/// the supplementary planes (as surrogate pairs).
bool isXmlText(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c < 0x20) {
      if (c != 0x9 && c != 0xA && c != 0xD) return false;
    } else if (c >= 0xD800 && c <= 0xDBFF) {
      // A high surrogate needs a low one right behind it, and the extra step below skips that low
      // half. So D83D DE00 passes, while D83D at the end of the text or DE00 alone fails.
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      ++i;
    } else if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
      return false;
    }
  }
  return true;
}

// Serves the write side, where no source position exists to report. It does not return, so the
// kind checks in writeBuiltin can go on to use the value without an else branch.
[[noreturn]] void wrongWriteKind(const char16_t* expected) {
  tql::WString text(u"the value is not ");
  text += expected;
  throwXmob(ErrorCode::TypeMismatch, text);
}

// The counterpart for reading: the error is raised through the reader, which places it at the
// value, and quotes the start of the offending text.
[[noreturn]] void badText(DocumentReader& reader, const char16_t* expected,
                          const std::string& text) {
  tql::WString argument(u"\"");
  // Long texts are cut: the message names the problem, not the data.
  argument += tql::fromUtf8(std::string_view(text).substr(0, 64));
  argument += u"\" is not ";
  argument += expected;
  reader.failAtValue(ErrorCode::TypeMismatch, argument);
}

// Days from 0001-01-01 in the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February count as the last months of the year before, which puts the leap day at
  // the end of the counted year. 0001-01-01 becomes year 0 with day of year (153 * 10 + 2) / 5 =
  // 306, and the result is 306 - 719468 + 719162 = 0.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted by 399 to round down and keep
  // yoe within 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01; the formula counts from 1970.
  return era * 146097 + doe - 719468 + 719162;
}

bool isLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be within 1..12, since it indexes the table directly.
int32_t daysInMonth(int64_t y, int64_t m) {
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Accepts exactly count ASCII digits, with no sign or blank. On false, out may hold a partial
// number or be untouched, so callers must not use it then.
bool digits(std::string_view s, std::size_t pos, std::size_t count, int64_t& out) {
  if (pos + count > s.size()) return false;
  out = 0;
  for (std::size_t i = 0; i < count; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

/// "YYYY-MM-DDTHH:MM:SS" with up to four digits of fraction; false for anything else.
bool parseDate(std::string_view s, core::Date& out) {
  int64_t y, mo, d, h, mi, se;
  // The length test comes first because the separators after it are read by index.
  if (s.size() < 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':')
    return false;
  if (!digits(s, 0, 4, y) || !digits(s, 5, 2, mo) || !digits(s, 8, 2, d) || !digits(s, 11, 2, h) ||
      !digits(s, 14, 2, mi) || !digits(s, 17, 2, se))
    return false;
  // The order matters: the month is checked before daysInMonth uses it as an index. Year 0 is
  // refused because days count from year 1, and second 60 is refused too.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || se > 59)
    return false;
  int64_t fraction = 0;
  if (s.size() > 19) {
    // A text of 20 characters has the dot but no digit, giving n = 0, which is refused.
    std::size_t n = s.size() - 20;
    if (s[19] != '.' || n < 1 || n > 4 || !digits(s, 20, n, fraction)) return false;
    // Pads the fraction to four places, so that it counts ticks: ".5" gives 5, then 5000, and
    // ".0005" stays 5.
    for (std::size_t i = n; i < 4; ++i) fraction *= 10;
  }
  uint64_t ticks = static_cast<uint64_t>(daysFromCivil(y, mo, d)) * core::Date::kTicksPerDay +
                   static_cast<uint64_t>((h * 3600 + mi * 60 + se)) * core::Date::kTicksPerSecond +
                   static_cast<uint64_t>(fraction);
  if (ticks > core::Date::kMaxTicks) return false;
  out = core::Date::fromTicks(ticks);
  return true;
}

std::string formatDate(const core::Date& date) {
  core::DateParts p = date.split();
  char buffer[40];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month,
                        p.day, p.hour, p.minute, p.second);
  std::string text(buffer, static_cast<std::size_t>(n));
  // Whole seconds get no fraction. Otherwise all four digits are written with leading zeros, so 5
  // ticks become ".0005", which parseDate reads as 5 again. The buffer can be reused because text
  // already holds its own copy.
  if (p.ticks != 0) {
    n = std::snprintf(buffer, sizeof buffer, ".%04d", p.ticks);
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

struct IntegerRange {
  core::Numeric low;
  core::Numeric high;
};

// Gives the inclusive bounds of an integer kind, or null for other kinds, which fitsInteger takes
// as "does not fit". The bounds are static, so the pointer stays valid after the call.
const IntegerRange* rangeOf(BuiltinKind kind) {
  static const IntegerRange kInt{core::Numeric(std::numeric_limits<int32_t>::min()),
                                 core::Numeric(std::numeric_limits<int32_t>::max())};
  static const IntegerRange kUnsignedInt{core::Numeric(0),
                                         core::Numeric(std::numeric_limits<uint32_t>::max())};
  static const IntegerRange kLong{core::Numeric(std::numeric_limits<int64_t>::min()),
                                  core::Numeric(std::numeric_limits<int64_t>::max())};
  static const IntegerRange kUnsignedLong{core::Numeric(0),
                                          core::Numeric(std::numeric_limits<uint64_t>::max())};
  switch (kind) {
    case BuiltinKind::Int:
      return &kInt;
    case BuiltinKind::UnsignedInt:
      return &kUnsignedInt;
    case BuiltinKind::Long:
      return &kLong;
    case BuiltinKind::UnsignedLong:
      return &kUnsignedLong;
    default:
      return nullptr;
  }
}

/// The value of n when it is a whole number strictly inside the int64 range (so not saturated).
bool exactInt64(const core::Numeric& n, int64_t& out) {
  // Numerics are normalized: a whole number has a scale of 0 or below (1000 keeps 1 and -3).
  if (n.scale() > 0) return false;
  out = n.toInt64();
  // The two extreme values are given up because they could also be the result of saturation.
  // Callers must therefore treat false as "not settled here", not as "not a whole number".
  return out != std::numeric_limits<int64_t>::min() && out != std::numeric_limits<int64_t>::max();
}

bool fitsInteger(BuiltinKind kind, const core::Numeric& n) {
  const IntegerRange* range = rangeOf(kind);
  if (!range) return false;
  int64_t v = 0;
  // Fast path on plain integers. Long needs no further test, since exactInt64 has already shown
  // that the value lies inside the range.
  if (exactInt64(n, v)) {
    switch (kind) {
      case BuiltinKind::Int:
        return v >= INT32_MIN && v <= INT32_MAX;
      case BuiltinKind::UnsignedInt:
        return v >= 0 && v <= UINT32_MAX;
      case BuiltinKind::Long:
        return true;
      case BuiltinKind::UnsignedLong:
        return v >= 0;
      default:
        return false;
    }
  }
  // Takes fractions, the int64 extremes and anything beyond them. 2.5 fails because truncation
  // changes it; 9223372036854775807 passes for Long, and 18446744073709551615 only for
  // UnsignedLong.
  return n.truncate() == n && !(n < range->low) && !(range->high < n);
}

/// Whether n is a value of the numeric kind: in range for the integers, a finite double for
/// xs:double (a Numeric reaches far beyond what a double holds), anything for xs:decimal.
bool fitsNumber(BuiltinKind kind, const core::Numeric& n) {
  if (kind == BuiltinKind::Decimal) return true;
  if (kind == BuiltinKind::Double) return std::isfinite(n.toDouble());
  return fitsInteger(kind, n);
}

// A whole number that fits is written digit by digit however it is stored, so 1000 kept as 1 and
// -3 comes out as "1000".
std::string numberText(const core::Numeric& n) {
  int64_t v = 0;
  if (exactInt64(n, v)) return std::to_string(v);
  return n.toStdString();
}

const char16_t* kindText(BuiltinKind kind) {
  switch (kind) {
    case BuiltinKind::Boolean:
      return u"a Boolean";
    case BuiltinKind::Int:
      return u"a 32-bit integer";
    case BuiltinKind::UnsignedInt:
      return u"an unsigned 32-bit integer";
    case BuiltinKind::Long:
      return u"a 64-bit integer";
    case BuiltinKind::UnsignedLong:
      return u"an unsigned 64-bit integer";
    case BuiltinKind::Decimal:
      return u"a number";
    case BuiltinKind::Double:
      return u"a number that a double holds";
    case BuiltinKind::String:
      return u"a string";
    case BuiltinKind::DateTime:
      return u"a date";
    case BuiltinKind::Undefined:
      return u"empty";
    default:
      return u"a value of this type";
  }
}

/// Whole numbers of up to 18 digits, the usual case, without the general decimal reader.
bool parseSmallInteger(std::string_view text, int64_t& out) {
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  // Refuses an empty text and a lone "-". Eighteen digits stay below 10^18, well inside int64, so
  // the loop cannot overflow; longer numbers return false and go to the general reader.
  if (text.size() == i || text.size() - i > 18) return false;
  int64_t v = 0;
  for (std::size_t k = i; k < text.size(); ++k) {
    char c = text[k];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = i ? -v : v;
  return true;
}

core::Value readNumber(DocumentReader& reader, BuiltinKind kind) {
  const std::string& text = reader.readText();
  int64_t small = 0;
  if (parseSmallInteger(text, small)) {
    bool fits = true;
    // Long, Decimal and Double need no test here: up to 18 digits always fit a 64-bit integer and
    // are finite as a double.
    if (kind == BuiltinKind::Int) fits = small >= INT32_MIN && small <= INT32_MAX;
    if (kind == BuiltinKind::UnsignedInt) fits = small >= 0 && small <= UINT32_MAX;
    if (kind == BuiltinKind::UnsignedLong) fits = small >= 0;
    if (!fits) badText(reader, kindText(kind), text);
    return core::Value(core::Numeric(small));
  }
  core::Numeric n;
  // Numeric's own reader allows a leading '+' and exponents; XML Schema's decimal allows no exponent,
  // but double does, and numbers written here never use one, so one reader serves both.
  try {
    n = core::Numeric::fromString(std::string_view(text));
  } catch (const core::Exception&) {
    badText(reader, kindText(kind), text);
  }
  if (!fitsNumber(kind, n)) badText(reader, kindText(kind), text);
  // Even for Double the Numeric itself is returned, not a rounded double, so the digits read are
  // kept.
  return core::Value(n);
}

}  // namespace

NaturalType naturalTypeOf(TypeTable& table, const core::Value& value) {
  NaturalType natural;
  switch (value.kind()) {
    case core::ValueKind::Undefined:
      natural.type = table.builtin(BuiltinKind::Undefined);
      return natural;
    case core::ValueKind::Null:
      // Null leaves the type empty, and fitsDeclared then answers false for it whatever the
      // declared type is.
      return natural;
    case core::ValueKind::Boolean:
      natural.type = table.builtin(BuiltinKind::Boolean);
      return natural;
    case core::ValueKind::Numeric:
      natural.type = table.builtin(BuiltinKind::Decimal);
      return natural;
    case core::ValueKind::String:
      natural.type = table.builtin(BuiltinKind::String);
      return natural;
    case core::ValueKind::Date:
      natural.type = table.builtin(BuiltinKind::DateTime);
      return natural;
    case core::ValueKind::Object:
      break;
  }
  core::IValue* object = value.getIValue();
  CLSID clsid = object->getTypeCLSID();
  // Platform kinds are tried before the bindings, so a binding for such a CLSID is not consulted
  // here.
  BuiltinKind platform = platformKindOf(clsid);
  if (platform != BuiltinKind::None) {
    natural.type = table.builtin(platform);
    return natural;
  }
  IXmobTypeBinding* binding = table.findBinding(clsid);
  if (binding) {
    // The type pointer is taken from hold, so it is valid only while the returned NaturalType, or
    // another owner, lives.
    natural.hold = table.findType(binding->getNamespaceUri(), binding->getTypeName());
    natural.type = natural.hold.get();
    natural.binding = binding;
  }
  if (!natural.type) {
    auto text = com::formatGuid(clsid);
    tql::WString argument(u"no binding for values of type ");
    // 38 characters are the length of a GUID in text with its braces and hyphens.
    argument += tql::fromUtf8(std::string_view(text.data(), 38));
    throwXmob(ErrorCode::UnknownType, argument);
  }
  return natural;
}

bool fitsDeclared(XmobTypeObject* declared, XmobTypeObject* natural, const core::Value& value) {
  if (!declared || !natural) return false;
  if (declared == natural) return true;
  // Two type objects may stand for the same type, so differing pointers are settled by namespace
  // and name.
  if (declared->namespaceUtf8() == natural->namespaceUtf8() &&
      declared->nameUtf8() == natural->nameUtf8())
    return true;
  // Every number is naturally a Decimal, so only numbers may fit a narrower declared type: 5 fits
  // Int, 3000000000 fits UnsignedInt but not Int, and 2.5 fits neither. A declared type that is
  // not numeric ends in false, as rangeOf has no bounds for it.
  if (natural->builtin() != BuiltinKind::Decimal) return false;
  return fitsNumber(declared->builtin(), value.getNumeric());
}

void writeBuiltin(DocumentWriter& writer, BuiltinKind kind, const core::Value& value) {
  switch (kind) {
    case BuiltinKind::Boolean:
      if (!value.isBoolean()) wrongWriteKind(kindText(kind));
      writer.writeText(value.getBoolean() ? "true" : "false");
      return;
    case BuiltinKind::Int:
    case BuiltinKind::UnsignedInt:
    case BuiltinKind::Long:
    case BuiltinKind::UnsignedLong:
    case BuiltinKind::Decimal:
    case BuiltinKind::Double: {
      if (!value.isNumeric()) wrongWriteKind(kindText(kind));
      core::Numeric n = value.getNumeric();
      if (!fitsNumber(kind, n)) wrongWriteKind(kindText(kind));
      writer.writeText(numberText(n));
      return;
    }
    case BuiltinKind::String: {
      if (!value.isString()) wrongWriteKind(kindText(kind));
      tql::WString text = value.getString();
      if (text.empty()) {
        // Nothing to write: the element closes as <a/>.
      } else if (isXmlText(text.view())) {
        writer.writeText(tql::toUtf8(text.view()));
      } else {
        // Characters that XML cannot carry (controls, lone surrogates) travel as base64 of UTF-16LE.
        std::vector<uint8_t> bytes;
        bytes.reserve(text.size() * 2);
        for (char16_t c : text) {
          // Low byte first, as readBuiltin joins them again: U+0001 becomes the bytes 01 00 and
          // the text "AQA=".
          bytes.push_back(static_cast<uint8_t>(c & 0xFF));
          bytes.push_back(static_cast<uint8_t>(c >> 8));
        }
        // The attribute has to precede the text, because it belongs to the start tag. It is also
        // what tells readBuiltin to decode.
        writer.writeCoreAttribute("encoding", "base64");
        writer.writeText(tql::toUtf8(core::encode_base64(bytes).view()));
      }
      return;
    }
    case BuiltinKind::DateTime:
      if (!value.isDate()) wrongWriteKind(kindText(kind));
      writer.writeText(formatDate(value.getDate()));
      return;
    case BuiltinKind::Undefined:
      if (!value.isUndefined()) wrongWriteKind(kindText(kind));
      return;
    case BuiltinKind::LocalString:
    case BuiltinKind::Color:
    case BuiltinKind::Font:
    case BuiltinKind::Border:
    case BuiltinKind::Line:
    case BuiltinKind::TypeDescription:
    case BuiltinKind::Picture:
      writePlatformValue(writer, kind, value);
      return;
    case BuiltinKind::Array:  // its items may be of any type: the serializer writes them
    case BuiltinKind::None:
      break;
  }
  throwXmob(ErrorCode::NotImplemented, u"a type without a codec");
}

core::Value readBuiltin(DocumentReader& reader, BuiltinKind kind) {
  switch (kind) {
    case BuiltinKind::Boolean: {
      const std::string& text = reader.readText();
      if (text == "true" || text == "1") return core::Value(true);
      if (text == "false" || text == "0") return core::Value(false);
      // badText does not return, so control never falls into the integer cases below.
      badText(reader, kindText(kind), text);
    }
    case BuiltinKind::Int:
    case BuiltinKind::UnsignedInt:
    case BuiltinKind::Long:
    case BuiltinKind::UnsignedLong:
    case BuiltinKind::Decimal:
    case BuiltinKind::Double:
      return readNumber(reader, kind);
    case BuiltinKind::String: {
      // Asked for before readText, which moves the reader past the element and its attributes.
      std::optional<std::string> encoding = reader.coreAttribute("encoding");
      const std::string& text = reader.readText();
      if (!encoding) return core::Value(tql::fromUtf8(text));
      if (*encoding != "base64") badText(reader, u"a known string encoding", *encoding);
      std::vector<uint8_t> bytes;
      try {
        bytes = core::decode_base64(std::string_view(text));
      } catch (const core::Exception&) {
        badText(reader, u"base64 text", text);
      }
      // Each UTF-16 unit takes two bytes; this check also keeps bytes[i + 1] below within bounds.
      if (bytes.size() % 2 != 0) badText(reader, u"UTF-16 text", text);
      tql::WString result;
      result.reserve(bytes.size() / 2);
      for (std::size_t i = 0; i < bytes.size(); i += 2)
        result.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
      return core::Value(result);
    }
    case BuiltinKind::DateTime: {
      const std::string& text = reader.readText();
      core::Date date;
      if (!parseDate(text, date)) badText(reader, kindText(kind), text);
      return core::Value(date);
    }
    case BuiltinKind::Undefined: {
      const std::string& text = reader.readText();
      // Undefined is written without content, so any text here means that the element holds
      // something else.
      if (!text.empty()) badText(reader, kindText(kind), text);
      return core::Value();
    }
    case BuiltinKind::LocalString:
    case BuiltinKind::Color:
    case BuiltinKind::Font:
    case BuiltinKind::Border:
    case BuiltinKind::Line:
    case BuiltinKind::TypeDescription:
    case BuiltinKind::Picture:
      return readPlatformValue(reader, kind);
    case BuiltinKind::Array:  // read by the serializer, item by item
    case BuiltinKind::None:
      break;
  }
  reader.fail(ErrorCode::NotImplemented, u"a type without a codec");
}

}  // namespace xmob
