#pragma once
// Translucent plain boxes on whole pixels blended into the image as Cairo's fill blends them:
// the faces of dense isometric graphs are framed and filled in small pieces by the hundred
// thousand, where Cairo's cost is its setup for each piece.
#include <cstddef>
#include <cstdint>

#include "platform/core/Geometry.h"

namespace grphcs {

/// Lays a premultiplied colour (as Cairo's source pixel holds it) over every pixel of box in an
/// ARGB32 image, as Cairo's fill of a rectangle on whole pixels does: each channel of the pixel
/// times the colour's remaining alpha, rounded to nearest, plus the colour's, held to 255. The
/// box lies within the image.
void blendWholeBox(unsigned char* data, int stride, const core::Rect& box, uint32_t premultiplied);

/// The pixels a block of blendWholeBlocks holds, and the bytes its start is aligned to.
constexpr int32_t kWholeBlock = 8;
constexpr std::size_t kWholeBlockAlignment = 32;

/// Blends as blendWholeBox does over pixels [from, to) of a row aligned to
/// kWholeBlockAlignment, in whole blocks of kWholeBlock pixels from its start, which are read
/// and written whole (those outside [from, to) as they were): a column held apart takes many
/// boxes over nearly the same rows, and each one's blocks then lie where the last one's were
/// written, not across them.
void blendWholeBlocks(uint32_t* row, int32_t from, int32_t to, uint32_t premultiplied);

}  // namespace grphcs
