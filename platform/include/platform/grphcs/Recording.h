#pragma once
// A list of recorded drawing calls and its replay onto a target.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/grphcs/DrawOperations.h"

namespace grphcs {

/// The recorded calls, in fixed blocks: growing never moves the calls kept, so a large
/// recording never holds its calls twice while it grows (as one doubling array would), and a
/// reference to a call stays valid while calls are added.
class PLATFORM_API OperationList {
 public:
  static constexpr std::size_t kBlockSize = 256;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = DrawOp;
    using difference_type = std::ptrdiff_t;
    using pointer = const DrawOp*;
    using reference = const DrawOp&;
    const_iterator() = default;
    const_iterator(const OperationList* list, std::size_t index) : m_list(list), m_index(index) {}
    reference operator*() const { return (*m_list)[m_index]; }
    pointer operator->() const { return &(*m_list)[m_index]; }
    const_iterator& operator++() {
      ++m_index;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++m_index;
      return before;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.m_index == b.m_index;
    }

   private:
    const OperationList* m_list = nullptr;
    std::size_t m_index = 0;
  };

  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  const DrawOp& operator[](std::size_t index) const {
    return m_blocks[index / kBlockSize][index % kBlockSize];
  }
  const DrawOp& back() const { return (*this)[m_size - 1]; }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, m_size); }
  /// Raises std::bad_alloc, leaving the list as it was, when out of memory.
  void push_back(DrawOp op);
  void clear();
  /// Lets at most blocks more blocks be allocated: the next one raises std::bad_alloc as an
  /// exhausted heap would, so that tests reach what a failed allocation leaves. SIZE_MAX (the
  /// default) sets no bound.
  void setBlockBudget(std::size_t blocks) { m_blockBudget = blocks; }

 private:
  std::vector<std::vector<DrawOp>> m_blocks;
  std::size_t m_size = 0;
  std::size_t m_blockBudget = SIZE_MAX;
};

/// The successful drawing calls made on a target, in order. It holds at most kMaxOperations calls
/// (fewer when a target sets a lower limit): append beyond that raises com::HResultException
/// (E_OUTOFMEMORY) and marks the recording as truncated, so a target that keeps one stops keeping
/// it instead of growing without bound. A call that cannot be stored for want of memory marks it
/// truncated too: what is kept is then not the whole drawing.
class PLATFORM_API Recording {
 public:
  static constexpr std::size_t kMaxOperations = std::size_t{1} << 22;

  void append(DrawOp op);
  /// What append does with a call when the recording is full, without raising: marks it truncated
  /// and answers the code append raises (E_OUTOFMEMORY); S_OK, and nothing changed, while there
  /// is room.
  HRESULT refuseWhenFull() noexcept;
  /// Like append, but a full recording (or a failed allocation) marks it truncated and answers
  /// false instead of raising.
  bool tryAppend(DrawOp op) noexcept;
  const OperationList& operations() const { return m_operations; }
  std::size_t size() const { return m_operations.size(); }
  bool isTruncated() const { return m_truncated; }
  void clear();
  /// The most calls kept: kMaxOperations unless lowered (a limit above it or of 0 keeps
  /// kMaxOperations).
  std::size_t limit() const { return m_limit; }
  void setLimit(std::size_t limit) {
    m_limit = limit == 0 || limit > kMaxOperations ? kMaxOperations : limit;
  }
  /// See OperationList::setBlockBudget.
  void setBlockBudget(std::size_t blocks) { m_operations.setBlockBudget(blocks); }

  /// One formatOperation line per call, each ending in a line feed.
  std::string text() const;

 private:
  OperationList m_operations;
  std::size_t m_limit = kMaxOperations;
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
