/*
 * Draws a stored surface or a callable's output inside a clip guard, after checking that there is
 * both something to draw and a target.
 */
#include "paint/PaintLayers.h"

#include <utility>

#include "paint/GraphicsClipGuard.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

/// Sets the saved transformation back however the picture draw ends.
class TransformRestore {
 public:
  TransformRestore(grphcs::IGraphics& target, const grphcs::Matrix& saved)
      : m_target(target), m_saved(saved) {}
  ~TransformRestore() { m_target.setTransform(m_saved); }
  TransformRestore(const TransformRestore&) = delete;
  TransformRestore& operator=(const TransformRestore&) = delete;

 private:
  grphcs::IGraphics& m_target;
  grphcs::Matrix m_saved;
};

}  // namespace

SurfaceLayer::SurfaceLayer(com::ComPtr<grphcs::IGraphics> surface, const core::Point& offset)
    : m_x(offset.x), m_y(offset.y), m_surface(std::move(surface)) {}

void SurfaceLayer::paint(grphcs::IGraphics* target, const core::Rect* clip) {
  if (!m_surface || !target) return;
  // The clip is set before the offset is applied, so it is read in the target's coordinates and
  // does not move with the picture.
  GraphicsClipGuard state(target, clip);
  grphcs::Matrix saved;
  // Without the saved matrix the shift could not be undone, so nothing is drawn.
  if (FAILED(target->getTransform(&saved))) return;
  // Declared after the guard and so destroyed before it: the transformation goes back first, then
  // the clip state.
  TransformRestore restore(*target, saved);
  // The offset is combined with the caller's transformation and does not replace it.
  target->multiplyTransform(
      grphcs::Matrix::translation(static_cast<float>(m_x), static_cast<float>(m_y)));
  target->drawPicture(m_surface.get());
}

CallbackLayer::CallbackLayer(Callback callback) : m_callback(std::move(callback)) {}

void CallbackLayer::paint(grphcs::IGraphics* target, const core::Rect* clip) {
  if (!m_callback || !target) return;
  GraphicsClipGuard state(target, clip);
  m_callback(target);
}

}  // namespace chart
