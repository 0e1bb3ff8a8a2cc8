/*
 * Looks up and hands out what one paint drew each reference line or band with. Writers get a
 * mutable entry, or null when the paint keeps no geometry; readers get a reference that always
 * points at something.
 */
#include "paint/ReferenceDrawnGeometry.h"

#include "paint/PaintContext.h"

namespace chart {

namespace {

// Shared by every miss and returned by reference, so it has to outlive the calls.
const ReferenceDrawnItem kNotDrawn{};

}  // namespace

const ReferenceDrawnItem& ReferenceDrawnGeometry::find(const void* key) const {
  const auto found = m_items.find(key);
  return found == m_items.end() ? kNotDrawn : found->second;
}

ReferenceDrawnItem* drawnEntryOf(const PaintContext& context, ReferenceLinePaintView line) {
  return context.referenceGeometry ? &context.referenceGeometry->entry(line) : nullptr;
}

ReferenceDrawnItem* drawnEntryOf(const PaintContext& context, ReferenceBandPaintView band) {
  return context.referenceGeometry ? &context.referenceGeometry->entry(band) : nullptr;
}

const ReferenceDrawnItem& drawnOf(const PaintContext& context, ReferenceLinePaintView line) {
  return context.referenceGeometry ? context.referenceGeometry->of(line) : kNotDrawn;
}

const ReferenceDrawnItem& drawnOf(const PaintContext& context, ReferenceBandPaintView band) {
  return context.referenceGeometry ? context.referenceGeometry->of(band) : kNotDrawn;
}

bool isUprightReferenceLine(const ReferenceDrawnItem& drawn) {
  // A ring piece from radius 40 to 120 is upright; one with both radii 80 is not.
  if (drawn.from == core::kEmptyPoint || drawn.to == core::kEmptyPoint)
    return drawn.shape.inner != static_cast<uint32_t>(drawn.shape.outer);
  return drawn.from.x == drawn.to.x;
}

}  // namespace chart
