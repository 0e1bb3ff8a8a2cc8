#pragma once
// Numbers as the render model shows them: by a format text, which may depend on the language.
#include <string_view>

#include "platform/core/LocalWString.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// The number by the platform's format text: "0" for zero under an empty format, otherwise the
/// platform's text of the number (its default text under an empty format); the plain text of the
/// number under a format the platform refuses, as the classic route draws it.
tql::WString formatNumberText(const tql::WString& formatText, const core::Numeric& number);

/// The same with the format text of the language (or the first one given when that language has
/// none).
tql::WString formatValueWithLocalFormat(const core::LocalWString& format,
                                        const core::Numeric& number, std::u16string_view language);

}  // namespace chart
