#include "paint/GraphicsClipGuard.h"

#include "platform/grphcs/IGraphics.h"

namespace chart {

GraphicsClipGuard::GraphicsClipGuard(grphcs::IGraphics* target, const core::Rect* clip) {
  if (!target || FAILED(target->saveState())) return;
  m_target = target;
  if (clip) m_target->setClip(*clip);
}

GraphicsClipGuard::~GraphicsClipGuard() {
  if (m_target) m_target->restoreState();
}

}  // namespace chart
