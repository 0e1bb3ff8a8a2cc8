/*
 * Picks a format string for the language where one is needed and formats the number with it,
 * answering zero under an empty format before the general formatter is asked.
 */
#include "render_model/NumberText.h"

#include "paint/NumberFormatting.h"

namespace chart {

tql::WString formatNumberText(const tql::WString& formatText, const core::Numeric& number) {
  if (formatText.empty() && number.isZero()) return tql::WString(u"0");
  return formatNumberOrPlain(formatText, number);
}

tql::WString formatValueWithLocalFormat(const core::LocalWString& format,
                                        const core::Numeric& number, std::u16string_view language) {
  return formatNumberText(format.selectString(language), number);
}

}  // namespace chart
