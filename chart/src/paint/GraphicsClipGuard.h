#pragma once
// Saves a drawing target's clip and transformation for the length of a scope, clipped to a
// rectangle, a circle or a pie sector.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"

namespace grphcs {
struct GraphicsPath;
struct IGraphics;
}  // namespace grphcs

namespace chart {

/// While it guards a target the guard owes it exactly one restoreState for the saveState it
/// made; it pays when it is reset or destroyed, also when an exception passes. A null target,
/// or one that refuses the save (its state stack is full), is left alone and nothing is
/// restored. Resetting a guard to the target it already guards restores the old state first,
/// so saves and restores stay balanced.
class GraphicsClipGuard {
 public:
  GraphicsClipGuard() = default;
  /// Saves the state and clips to rect.
  GraphicsClipGuard(const core::Rect& rect, grphcs::IGraphics* target);
  /// Saves the state and, when a clip is given, clips to it.
  GraphicsClipGuard(grphcs::IGraphics* target, const core::Rect* clip);
  ~GraphicsClipGuard();
  GraphicsClipGuard(const GraphicsClipGuard&) = delete;
  GraphicsClipGuard& operator=(const GraphicsClipGuard&) = delete;

  void resetToRect(const core::Rect& rect, grphcs::IGraphics* target);
  /// The pie sector about (cx, cy) of radius r from startAngle to endAngle (degrees,
  /// counterclockwise from +x with y up): centre, the arc's start point, the arc, closed.
  void resetToSector(int32_t cx, int32_t cy, double endAngle, int32_t radius,
                     grphcs::IGraphics* target, double startAngle);
  void resetToCircle(int32_t cx, int32_t cy, int32_t radius, grphcs::IGraphics* target);

  /// The guarded target, null when the guard is empty.
  grphcs::IGraphics* target() const { return m_target; }

 private:
  /// Pays the old duty and saves the new target's state; false leaves the guard empty.
  bool begin(grphcs::IGraphics* target);
  void end();
  void clipToPath(com::ComPtr<grphcs::GraphicsPath> path);

  grphcs::IGraphics* m_target = nullptr;
  com::ComPtr<grphcs::GraphicsPath> m_clipPath;
};

}  // namespace chart
