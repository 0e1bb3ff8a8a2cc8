/*
 * Keeps drawing calls in order as DrawOp values and plays them back on a target. Recording puts a
 * limit and a truncated flag over OperationList, which stores the calls in blocks of fixed size.
 * Replay visits each variant and calls the target's method for its type through overloads
 * generated by macro.
 */
#include "platform/grphcs/Recording.h"

#include <new>

#include "platform/com/HResultException.h"
#include "platform/grphcs/IGraphics.h"

namespace grphcs {

namespace {

#define GRPHCS_REPLAY_FUNCTION(Type, name, ...)                                   \
  HRESULT replayCall([[maybe_unused]] IGraphics& target, const ops::Type& call) { \
    (void)call;                                                                   \
    return target.name(GRPHCS_PASSES(__VA_ARGS__));                               \
  }
GRPHCS_DRAW_OPERATIONS(GRPHCS_REPLAY_FUNCTION)
#undef GRPHCS_REPLAY_FUNCTION

#define GRPHCS_REPLAY_PATH_FUNCTION(Type, name, ...)                         \
  HRESULT replayPath([[maybe_unused]] IGraphics& target, GraphicsPath& path, \
                     const pathops::Type& call) {                            \
    (void)call;                                                              \
    return path.name(GRPHCS_PASSES(__VA_ARGS__));                            \
  }
GRPHCS_PATH_CALLS(GRPHCS_REPLAY_PATH_FUNCTION)
#undef GRPHCS_REPLAY_PATH_FUNCTION

}  // namespace

void OperationList::push_back(DrawOp op) {
  // True for an empty list and whenever the last block is full, so a block is added only when a
  // call needs it.
  if (m_size == m_blocks.size() * kBlockSize) {
    // SIZE_MAX stands for no budget and is not counted down; any other value is the number of
    // blocks still allowed.
    if (m_blockBudget == 0) throw std::bad_alloc();
    m_blocks.emplace_back();
    try {
      m_blocks.back().reserve(kBlockSize);
    } catch (...) {
      // A block left here without its reservation would count as room, and the next call would go
      // into it unreserved.
      m_blocks.pop_back();
      throw;
    }
    if (m_blockBudget != SIZE_MAX) --m_blockBudget;
  }
  // Within its reserved block, so the calls kept never move.
  m_blocks.back().push_back(std::move(op));
  ++m_size;
}

void OperationList::clear() {
  m_blocks.clear();
  m_size = 0;
}

void Recording::append(DrawOp op) {
  if (FAILED(refuseWhenFull()))
    throw com::HResultException(E_OUTOFMEMORY, u"The recording is full");
  try {
    m_operations.push_back(std::move(op));
  } catch (const std::bad_alloc&) {
    // The call is lost: an export of what was kept would show an incomplete drawing as whole.
    m_truncated = true;
    throw;
  }
}

// Also marks the recording, since a refused call is missing from it.
HRESULT Recording::refuseWhenFull() noexcept {
  if (m_operations.size() < m_limit) return S_OK;
  m_truncated = true;
  return E_OUTOFMEMORY;
}

bool Recording::tryAppend(DrawOp op) noexcept {
  // Once a call is lost this takes no more, even if there is room, so that it adds nothing after a
  // gap.
  if (m_truncated || m_operations.size() >= m_limit) {
    m_truncated = true;
    return false;
  }
  try {
    m_operations.push_back(std::move(op));
    return true;
  } catch (const std::bad_alloc&) {
    // What was kept so far stays consistent; the export that needs the whole recording refuses.
    m_truncated = true;
    return false;
  }
}

void Recording::clear() {
  m_operations.clear();
  // An emptied recording is complete again.
  m_truncated = false;
}

std::string Recording::text() const {
  std::string out;
  for (const DrawOp& op : m_operations) {
    out += formatOperation(op);
    out += '\n';
  }
  return out;
}

HRESULT replayOperation(const DrawOp& op, IGraphics& target) {
  return std::visit(
      [&](const auto& call) -> HRESULT {
        // A variant that holds no call is refused and not skipped.
        if constexpr (std::is_same_v<std::decay_t<decltype(call)>, std::monostate>)
          return E_INVALIDARG;
        else
          return replayCall(target, call);
      },
      op);
}

HRESULT replayPathCall(const PathCall& call, IGraphics& target, GraphicsPath& path) {
  return std::visit(
      [&](const auto& c) -> HRESULT {
        if constexpr (std::is_same_v<std::decay_t<decltype(c)>, std::monostate>)
          return E_INVALIDARG;
        else
          return replayPath(target, path, c);
      },
      call);
}

// Goes on after a failure and returns the first one: S_OK, E_FAIL, E_INVALIDARG gives E_FAIL, with
// all three calls made.
HRESULT replay(const Recording& recording, IGraphics& target) {
  HRESULT first = S_OK;
  for (const DrawOp& op : recording.operations()) {
    HRESULT hr = replayOperation(op, target);
    if (FAILED(hr) && SUCCEEDED(first)) first = hr;
  }
  return first;
}

}  // namespace grphcs
