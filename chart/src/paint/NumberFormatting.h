#pragma once
// Numbers by a chart's stored format texts, which both drawing routes, the tool tips and the
// image maps show.
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// The number by the platform's format text, or its plain text (Numeric::toString) where the
/// platform refuses the format: a stored format may be malformed, and the number is then what is
/// drawn, so that a chart that loads always paints.
tql::WString formatNumberOrPlain(const tql::WString& formatText, const core::Numeric& number);

}  // namespace chart
