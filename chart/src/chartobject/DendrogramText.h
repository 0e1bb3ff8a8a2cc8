#pragma once
// Small text helpers of the dendrogram's layout and drawing.
#include <cstdint>

#include "platform/core/Font.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// The text up to its first carriage return or, when it has none, up to its first line feed.
tql::WString firstLine(const tql::WString& text);

/// Width of the text measured on the target with the font; 0 when the target refuses it.
int32_t measureTextWidth(grphcs::IGraphics& target, const core::KyLogFont& font,
                         const tql::WString& text);

}  // namespace chart
