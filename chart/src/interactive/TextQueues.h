#pragma once
// Entries grouped by their text, each text's entries taken in list order.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chart {

/// The indices 0 .. count - 1 of a list, queued by the text of each entry, which the list keeps
/// (the queues hold views of it). One table entry a text and one link an entry: a list of a
/// million distinct texts needs no queue of its own per text.
class TextQueues {
 public:
  static constexpr std::size_t kNone = SIZE_MAX;

  /// textOf(i) is the text of entry i, a view that outlives the queues.
  template <class TextOf>
  TextQueues(std::size_t count, TextOf textOf) : m_next(count, kNone) {
    m_queues.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      const auto [queue, isNew] = m_queues.try_emplace(std::u16string_view(textOf(i)), Queue{i, i});
      if (isNew) continue;
      m_next[queue->second.back] = i;
      queue->second.back = i;
    }
  }

  /// The first index left of the text; kNone when none is left.
  std::size_t front(std::u16string_view text) const {
    const auto found = m_queues.find(text);
    return found == m_queues.end() ? kNone : found->second.front;
  }
  /// The same, taken off its queue.
  std::size_t take(std::u16string_view text) {
    const auto found = m_queues.find(text);
    if (found == m_queues.end() || found->second.front == kNone) return kNone;
    const std::size_t index = found->second.front;
    found->second.front = m_next[index];
    return index;
  }

 private:
  struct Queue {
    std::size_t front;
    std::size_t back;
  };
  std::unordered_map<std::u16string_view, Queue> m_queues;
  std::vector<std::size_t> m_next;
};

}  // namespace chart
