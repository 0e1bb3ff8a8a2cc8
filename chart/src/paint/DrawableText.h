#pragma once
// The part of a text that a drawing target takes in one call.
#include "platform/tql/BasicString.h"

namespace chart {

/// text cut to the most code units a drawing target's text call takes (a surrogate pair stays
/// whole). A title longer than that is drawn from its beginning: the characters cut off lie beyond
/// what its area shows, which would need a picture of more than a million characters to reach them.
tql::WString drawableText(tql::WString text);

}  // namespace chart
