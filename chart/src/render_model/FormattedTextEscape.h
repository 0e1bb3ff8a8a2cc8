#pragma once
// Plain text inside a tooltip's formatted-text markup.
#include "platform/tql/BasicString.h"

namespace chart {

/// The text with every "<" and ">" doubled, so that markup shows it as it is.
tql::WString escapeFormattedText(const tql::WString& text);

}  // namespace chart
