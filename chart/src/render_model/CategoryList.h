#pragma once
// The categories of a points scale: each one's label and item, kept as runs.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "paint/ChartItemRef.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// Labels and items by category, in order. Default titles in a row ("Point 1", "Point 2", ...)
/// are kept as one run of their word and first number, and items whose first ids step evenly
/// (the records of default points) as one run of the first item and the step: a million default
/// categories hold a few entries rather than a string and an item each. A label or item reads
/// the same as the one appended.
class CategoryList {
 public:
  CategoryList() = default;
  /// One category per label; items may be fewer (the later categories then have none).
  CategoryList(const std::vector<tql::WString>& labels, const std::vector<ChartItemRef>& items);

  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  /// Categories 0 .. itemCount() - 1 have items.
  std::size_t itemCount() const { return m_itemCount; }

  /// Appends a category labelled text.
  void appendLabel(const tql::WString& text);
  /// Appends a category labelled PointTitle::numberedText(word, number, bracketed).
  void appendNumbered(const tql::WString& word, int32_t number, bool bracketed);
  /// Gives the next category without an item its item.
  void appendItem(const ChartItemRef& item);

  /// The label of category k (< size()).
  tql::WString label(std::size_t k) const;
  /// The item of category k (< itemCount()).
  ChartItemRef item(std::size_t k) const;
  std::vector<tql::WString> labels() const;
  std::vector<ChartItemRef> items() const;

 private:
  struct LabelRun {
    std::size_t from = 0;  // its first category
    /// Numbered: word, first number and brackets; otherwise the run's labels are m_texts from
    /// textFrom on.
    bool numbered = false;
    bool bracketed = false;
    int32_t number = 0;
    tql::WString word;
    std::size_t textFrom = 0;
  };
  struct ItemRun {
    std::size_t from = 0;
    ChartItemRef first;
    /// The step of first.first from one category to the next (as unsigned, so that it wraps).
    uint64_t step = 0;
  };
  const LabelRun& labelRunOf(std::size_t k) const;
  const ItemRun& itemRunOf(std::size_t k) const;

  std::vector<LabelRun> m_labelRuns;
  std::vector<tql::WString> m_texts;
  std::vector<ItemRun> m_itemRuns;
  std::size_t m_size = 0;
  std::size_t m_itemCount = 0;
};

}  // namespace chart
