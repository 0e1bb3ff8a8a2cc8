#pragma once
// A list of recorded drawing calls and its replay onto a target.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/grphcs/DrawOperations.h"

namespace grphcs {

/// The successful drawing calls made on a target, in order. It holds at most kMaxOperations calls:
/// append beyond that raises com::HResultException (E_OUTOFMEMORY) and marks the recording as
/// truncated, so a target that keeps one stops keeping it instead of growing without bound.
class PLATFORM_API Recording {
 public:
  static constexpr std::size_t kMaxOperations = std::size_t{1} << 22;

  void append(DrawOp op);
  /// Like append, but a full recording (or a failed allocation) marks it truncated and answers
  /// false instead of raising.
  bool tryAppend(DrawOp op) noexcept;
  const std::vector<DrawOp>& operations() const { return m_operations; }
  std::size_t size() const { return m_operations.size(); }
  bool isTruncated() const { return m_truncated; }
  void clear();

  /// One formatOperation line per call, each ending in a line feed.
  std::string text() const;

 private:
  std::vector<DrawOp> m_operations;
  bool m_truncated = false;
};

/// Calls every recorded operation on target in order. A call that fails does not stop the
/// replay; the answer is the first failure, else S_OK.
PLATFORM_API HRESULT replay(const Recording& recording, IGraphics& target);
/// One call; the monostate alternative answers E_INVALIDARG.
PLATFORM_API HRESULT replayOperation(const DrawOp& op, IGraphics& target);
/// Replays the building calls of a path onto another path object.
PLATFORM_API HRESULT replayPathCall(const PathCall& call, IGraphics& target, GraphicsPath& path);

}  // namespace grphcs
