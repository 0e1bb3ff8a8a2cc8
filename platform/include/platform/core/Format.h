#pragma once
// The text of a script value by a format text.
//
// A format text is a list of items KEY=value separated by ";", such as
//   ND=10; NFD=2; NG=3,0; NDS=,; NGS= ; NZ=none; DF=dd MMMM yyyy; BF=No; BT=Yes
// Keys are Latin letters in any case, with white space allowed around them. A value runs from
// the "=" to the next ";" or the end, exactly as written (so "NGS= " is one space). A value whose
// first character after white space is a quote (' or ") runs to the matching quote, a doubled
// quote standing for one; only white space may follow it before the ";". That is how a value
// holds a ";". Empty items are allowed ("ND=5;;" is "ND=5").
//
// Numbers (see NumericFormat for grouping, rounding and total digits):
//   ND   total digits, 1 to 100
//   NFD  fraction digits, 0 to 100: rounds half away from zero and pads with zeros
//   NG   group sizes, comma-separated digits from the separator leftward: "3,0" groups of three,
//        "3" only the last three, "3,2,0" 12,34,567, "0" none. Without NG nothing is grouped.
//   NDS  decimal separator, not empty (default ".")
//   NGS  group separator (default ",")
//   NN   negative form 0 to 4: -1.5, (1.5), - 1.5, 1.5-, 1.5 -
//   NZ   the text of a number that is zero as written (0, or 0.001 with NFD=2)
// Dates:
//   DF   a date pattern of DateFormat
//   DLF  a predefined pattern: D date (0), DD date with month name (1), T time (2),
//        DDT date with month name and time (3), DT date and time (4); not together with DF
//   DE   the text of the empty date (default: empty)
//   L    language of month and weekday names and of the default Boolean texts: "en" or "ru"
//        (default: the language of the current thread's date format)
// Booleans:
//   BF, BT  the texts of false and true (default "No" and "Yes"; "Нет" and "Да" in Russian)
//
// Every item is checked whatever the value's kind; keys that do not apply to it are then
// ignored. An unknown key, a key given twice, DF with DLF, a value out of range, a malformed
// pattern or quote and an item without "=" raise core::Exception.
//
// Without a key of its kind a value takes its default text: a number its plain decimal text
// (Numeric::toString: "-1234.5"), a date predefined pattern 4 of the current thread's date format
// ("dd.MM.yyyy HH:mm:ss"), the empty date the empty text, a Boolean "Yes" or "No" in the language.
// A string is always written unchanged, an object as its own presentation (IValue::getString),
// Undefined and Null as the empty text.
#include "platform/core/Exception.h"
// The whole of Value, not a declaration: callers pass numbers, dates and texts, which convert.
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace core {

/// The text of value by formatText (see the file comment); a malformed format raises
/// core::Exception.
PLATFORM_API tql::WString format(const Value& value, const tql::WString& formatText);

}  // namespace core
