/*
 * Keeps the current transform and clip list, with one stack for saved states and one for frames.
 * Each frame records the state and save depth at its start, and these set the floor that clip
 * replacement and restore cannot go below. Transforms are stored already combined with the frame's
 * base.
 */
#include "StateTracker.h"

#include "platform/com/HResultException.h"

namespace grphcs {

namespace {
const Matrix kIdentity;
}

const Matrix& StateTracker::base() const {
  return m_frames.empty() ? kIdentity : m_frames.back().entry.transform;
}

Matrix StateTracker::userTransform() const {
  if (m_frames.empty()) return m_state.transform;
  // The stored transform includes the base, so the base's inverse cancels it and leaves the
  // frame's own part.
  return base().inverted().prepended(m_state.transform);
}

void StateTracker::setTransform(const Matrix& m) {
  Matrix result = base().prepended(m);
  if (!result.isInvertible())
    throw com::HResultException(E_INVALIDARG, u"The transformation cannot be inverted");
  // Assigned only after the check, so a rejected matrix leaves the old transform in force.
  m_state.transform = result;
}

void StateTracker::multiplyTransform(const Matrix& m) {
  Matrix result = m_state.transform.prepended(m);
  if (!result.isInvertible())
    throw com::HResultException(E_INVALIDARG, u"The transformation cannot be inverted");
  m_state.transform = result;
}

ClipShape StateTracker::clipShape(const PathData& userPath, int32_t fillRule) {
  auto device = std::make_shared<PathData>(userPath);
  // The outline is fixed in device space here, so later transform changes do not move it.
  device->transform(m_state.transform);
  return ClipShape{std::move(device), fillRule, m_nextSerial++};
}

void StateTracker::replaceClip(ClipShape shape) {
  // If the frame began with 2 clips and there are now 5, the first 2 stay and the result holds 3.
  std::size_t floor = m_frames.empty() ? 0 : m_frames.back().entry.clips.size();
  m_state.clips.resize(floor);
  m_state.clips.push_back(std::move(shape));
}

void StateTracker::intersectClip(ClipShape shape) { m_state.clips.push_back(std::move(shape)); }

void StateTracker::save() {
  if (m_stack.size() >= static_cast<std::size_t>(kMaxDepth))
    throw com::HResultException(E_FAIL, u"Too many saved states");
  m_stack.push_back(m_state);
}

void StateTracker::restore() {
  // With 3 states saved before the frame, a restore at depth 3 throws rather than taking an outer
  // state.
  std::size_t floor = m_frames.empty() ? 0 : m_frames.back().stackFloor;
  if (m_stack.size() <= floor)
    throw com::HResultException(E_UNEXPECTED, u"restoreState without saveState");
  m_state = std::move(m_stack.back());
  m_stack.pop_back();
}

void StateTracker::beginFrame() { m_frames.push_back(Frame{m_state, m_stack.size()}); }

void StateTracker::endFrame() {
  if (m_frames.empty()) return;
  // Both fields of the frame must be used before pop_back destroys it.
  m_state = std::move(m_frames.back().entry);
  m_stack.resize(m_frames.back().stackFloor);
  m_frames.pop_back();
}

}  // namespace grphcs
