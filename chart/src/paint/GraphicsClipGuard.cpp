/*
 * Pairs each successful saveState with one restoreState and sets a clip in between. The
 * constructors and reset methods go through begin, which ends the previous guard first, and the
 * destructor calls end. A non-null m_target is the sole record that a restore is owed.
 */
#include "paint/GraphicsClipGuard.h"

#include <cmath>
#include <utility>

#include "paint/PixelRounding.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

GraphicsClipGuard::GraphicsClipGuard(const core::Rect& rect, grphcs::IGraphics* target) {
  resetToRect(rect, target);
}

GraphicsClipGuard::GraphicsClipGuard(grphcs::IGraphics* target, const core::Rect* clip) {
  if (!begin(target)) return;
  if (clip) m_target->setClip(*clip);
}

GraphicsClipGuard::~GraphicsClipGuard() { end(); }

// May be called repeatedly: clearing m_target keeps the restore from running twice. The path is
// released only after the state that used it is restored.
void GraphicsClipGuard::end() {
  if (m_target) m_target->restoreState();
  m_target = nullptr;
  m_clipPath.reset();
}

bool GraphicsClipGuard::begin(grphcs::IGraphics* target) {
  end();
  // The target is recorded only once the save succeeded, otherwise end would restore a state that
  // this guard never saved.
  if (!target || FAILED(target->saveState())) return false;
  m_target = target;
  return true;
}

void GraphicsClipGuard::resetToRect(const core::Rect& rect, grphcs::IGraphics* target) {
  if (begin(target)) m_target->setClip(rect);
}

void GraphicsClipGuard::clipToPath(com::ComPtr<grphcs::GraphicsPath> path) {
  m_clipPath = std::move(path);
  if (m_clipPath) m_target->setClipPath(m_clipPath.get(), grphcs::kClipIntersect);
}

void GraphicsClipGuard::resetToCircle(int32_t cx, int32_t cy, int32_t radius,
                                      grphcs::IGraphics* target) {
  if (!begin(target)) return;
  com::ComPtr<grphcs::GraphicsPath> path;
  // When no path can be made the state is still saved, so the guard keeps the target and restores
  // it later.
  if (FAILED(m_target->createPath(path.put())) || !path) return;
  // The arc is given by its bounding box: centre x 100 and radius 30 give left 70 and width 60.
  // Doubling in 64 bits avoids overflow for a large radius.
  path->addArc(addPixels(cx, -int64_t{radius}), addPixels(cy, -int64_t{radius}),
               addPixels(0, 2 * int64_t{radius}), addPixels(0, 2 * int64_t{radius}), 0.0, 360.0);
  path->closeFigure();
  clipToPath(std::move(path));
}

void GraphicsClipGuard::resetToSector(int32_t cx, int32_t cy, double endAngle, int32_t radius,
                                      grphcs::IGraphics* target, double startAngle) {
  if (!begin(target)) return;
  com::ComPtr<grphcs::GraphicsPath> path;
  if (FAILED(m_target->createPath(path.put())) || !path) return;
  const double a = startAngle * kPi / 180.0;
  const int32_t startX = addPixels(cx, roundPixel(radius * std::cos(a)));
  // Subtracted because pixel y grows downwards while the angles count with y up: 90 degrees at
  // radius 50 starts at (cx, cy - 50).
  const int32_t startY = addPixels(cy, -int64_t{roundPixel(radius * std::sin(a))});
  path->addLine(cx, cy, startX, startY);
  path->addArc(addPixels(cx, -int64_t{radius}), addPixels(cy, -int64_t{radius}),
               addPixels(0, 2 * int64_t{radius}), addPixels(0, 2 * int64_t{radius}), startAngle,
               endAngle - startAngle);
  // Closing adds the second straight edge, from the arc's end back to the centre.
  path->closeFigure();
  clipToPath(std::move(path));
}

}  // namespace chart
