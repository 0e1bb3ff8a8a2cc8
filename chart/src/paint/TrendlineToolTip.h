#pragma once
// The tooltip text of a trend line, shared by the classic hit test and the render model.
#include "platform/tql/BasicString.h"

namespace chart {

struct ITrendline;

/// The line's own text when it has one, else its display text (secondText: with the equation
/// prefix). Not escaped.
tql::WString trendlineToolTipText(ITrendline& line, bool secondText);

}  // namespace chart
