#pragma once
// Where one paint put the chart's reference lines and bands: a line's segment, a band's
// rectangle and border outline, and the ring piece of either on polar charts. The reference
// painters write it, the border and label passes of the same paint read it; the items themselves
// keep only their settings.
#include <cstdint>

#include <unordered_map>

#include "paint/ReferenceItemViews.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsPath.h"

namespace chart {

struct PaintContext;

/// A piece of a ring around the polar centre: its inner and outer radius and the angles it runs
/// from and to. All zero: no piece.
struct ReferenceDrawnShape {
  uint32_t inner = 0;
  int32_t outer = 0;
  double first = 0.0;
  double second = 0.0;
};

/// What one item was drawn with; all empty for an item not drawn.
struct ReferenceDrawnItem {
  /// A line's ends on an axis chart.
  core::Point from;
  core::Point to;
  /// A band's rectangle on an axis chart.
  core::Rect rect;
  ReferenceDrawnShape shape;
  /// A band's border outline, which the border pass strokes over the data.
  com::ComPtr<grphcs::GraphicsPath> border;
};

/// The drawn geometry of the items, by item. An item keeps its entry until it is drawn again.
class ReferenceDrawnGeometry {
 public:
  /// The entry of the item, empty when new.
  ReferenceDrawnItem& entry(ReferenceLinePaintView line) { return m_items[line.key()]; }
  ReferenceDrawnItem& entry(ReferenceBandPaintView band) { return m_items[band.key()]; }
  /// What the item was drawn with; the empty entry for one never drawn.
  const ReferenceDrawnItem& of(ReferenceLinePaintView line) const { return find(line.key()); }
  const ReferenceDrawnItem& of(ReferenceBandPaintView band) const { return find(band.key()); }
  /// Forgets every entry.
  void clear() { m_items.clear(); }

 private:
  std::unordered_map<const void*, ReferenceDrawnItem> m_items;

  const ReferenceDrawnItem& find(const void* key) const;
};

/// The entry that a pass of this paint writes for the item; null when the paint keeps no
/// geometry (then nothing reads it either).
ReferenceDrawnItem* drawnEntryOf(const PaintContext& context, ReferenceLinePaintView line);
ReferenceDrawnItem* drawnEntryOf(const PaintContext& context, ReferenceBandPaintView band);
/// What this paint drew the item with; the empty entry when the paint keeps no geometry.
const ReferenceDrawnItem& drawnOf(const PaintContext& context, ReferenceLinePaintView line);
const ReferenceDrawnItem& drawnOf(const PaintContext& context, ReferenceBandPaintView band);

/// Whether a line drawn so stands upright: its drawn ends share x; without ends, its ring piece
/// runs across radii (a spoke) rather than along one.
bool isUprightReferenceLine(const ReferenceDrawnItem& drawn);

}  // namespace chart
