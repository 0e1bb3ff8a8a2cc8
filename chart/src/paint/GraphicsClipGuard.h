#pragma once
// Saves a drawing target's clip and transformation for the length of a scope.
#include "platform/core/Geometry.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Saves the target's state and, when a clip is given, clips to it; restores the state when the
/// scope ends, also when an exception passes. A null target, or one that refuses the save (its
/// state stack is full), is left alone and nothing is restored.
class GraphicsClipGuard {
 public:
  GraphicsClipGuard(grphcs::IGraphics* target, const core::Rect* clip);
  ~GraphicsClipGuard();
  GraphicsClipGuard(const GraphicsClipGuard&) = delete;
  GraphicsClipGuard& operator=(const GraphicsClipGuard&) = delete;

 private:
  grphcs::IGraphics* m_target = nullptr;
};

}  // namespace chart
