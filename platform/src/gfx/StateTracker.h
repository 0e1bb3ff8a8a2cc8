#pragma once
// The clip and transformation of a target, its save stack, and the frames in which a picture is
// replayed: inside a frame, transformations are relative to where the picture is drawn and
// clips cannot reach outside the clip in force there.
#include <cstdint>
#include <memory>
#include <vector>

#include "PathData.h"
#include "platform/grphcs/GraphicsTypes.h"

namespace grphcs {

/// A clip outline in device coordinates.
struct ClipShape {
  std::shared_ptr<const PathData> path;
  int32_t fillRule = kFillModeWinding;
  /// Distinct for every shape made, so that outputs can share what they wrote for it.
  uint64_t serial = 0;
};

struct TargetState {
  Matrix transform;
  /// The clip is the intersection of these shapes; none means unclipped.
  std::vector<ClipShape> clips;
};

class StateTracker {
 public:
  const TargetState& state() const { return m_state; }
  const Matrix& transform() const { return m_state.transform; }
  /// The transformation as the innermost frame sees it.
  Matrix userTransform() const;

  /// Both raise com::HResultException (E_INVALIDARG) when the result cannot be inverted.
  void setTransform(const Matrix& m);
  void multiplyTransform(const Matrix& m);

  /// The shape of a path given in user coordinates.
  ClipShape clipShape(const PathData& userPath, int32_t fillRule);
  void replaceClip(ClipShape shape);
  void intersectClip(ClipShape shape);

  /// Raises com::HResultException: E_FAIL beyond kMaxDepth, E_UNEXPECTED for a restore without a
  /// save of the current frame.
  void save();
  void restore();
  int32_t saveDepth() const { return static_cast<int32_t>(m_stack.size()); }

  void beginFrame();
  /// Back to the state at beginFrame, whatever the replay left open.
  void endFrame();
  int32_t frameDepth() const { return static_cast<int32_t>(m_frames.size()); }

  static constexpr int32_t kMaxDepth = 1024;

 private:
  struct Frame {
    TargetState entry;
    std::size_t stackFloor = 0;
  };
  const Matrix& base() const;

  TargetState m_state;
  std::vector<TargetState> m_stack;
  std::vector<Frame> m_frames;
  uint64_t m_nextSerial = 1;
};

}  // namespace grphcs
