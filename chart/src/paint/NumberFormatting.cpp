/*
 * Formats through the platform and falls back to the plain text on a core::Exception only; other
 * exceptions still reach the caller.
 */
#include "paint/NumberFormatting.h"

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/Value.h"

namespace chart {

tql::WString formatNumberOrPlain(const tql::WString& formatText, const core::Numeric& number) {
  try {
    return core::format(core::Value(number), formatText);
  } catch (const core::Exception&) {
    return number.toString();
  }
}

}  // namespace chart
