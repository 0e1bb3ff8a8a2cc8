#pragma once
// A fading effect that the classic presenter draws over a hovered chart item.
namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Held through shared references; it ends with its last holder.
class HoverEffect {
 public:
  virtual ~HoverEffect() = default;
  /// Draws the effect's current state; false once a faded effect has finished.
  virtual bool step(grphcs::IGraphics* target) = 0;
  /// Starts the fading, once.
  virtual void fadeOut() = 0;
};

}  // namespace chart
