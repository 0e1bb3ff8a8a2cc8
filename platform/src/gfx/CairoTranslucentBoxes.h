#pragma once
// Translucent plain boxes on whole pixels blended into the image as Cairo's fill blends them:
// the faces of dense isometric graphs are framed and filled in small pieces by the hundred
// thousand, where Cairo's cost is its setup for each piece.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace grphcs {

/// Lays a premultiplied colour (as Cairo's source pixel holds it) over every pixel of box in an
/// ARGB32 image, as Cairo's fill of a rectangle on whole pixels does: each channel of the pixel
/// times the colour's remaining alpha, rounded to nearest, plus the colour's, held to 255. The
/// box lies within the image.
void blendWholeBox(unsigned char* data, int stride, const core::Rect& box, uint32_t premultiplied);

}  // namespace grphcs
