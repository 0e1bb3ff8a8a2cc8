#pragma once
// What changed in a chart since the log was last reset: the record from which the delta for the
// other copy of the chart is written.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

namespace chart {

/// One reshaping of the series or the point collection, in the order in which it happened.
struct CollectionChangeRecord {
  static constexpr int32_t kAdded = 0;
  static constexpr int32_t kMoved = 1;
  static constexpr int32_t kDeleted = 2;

  int32_t kind = kAdded;
  int64_t itemId = 0;
  /// Added: the item now just before the new one; moved: the one before it at its old place;
  /// -1 for none. Deleted: 0.
  int64_t firstRefId = 0;
  /// Moved: the item at the index before the target, in the order before the move, or -1 when the
  /// target is index 0. Other kinds: 0.
  int64_t secondRefId = 0;

  friend bool operator==(const CollectionChangeRecord&, const CollectionChangeRecord&) = default;
};

/// A value cell as (series id, point id).
using ValueCellId = std::pair<int64_t, int64_t>;

struct ValueCellIdHash {
  std::size_t operator()(const ValueCellId& cell) const {
    uint64_t seriesLow = static_cast<uint32_t>(cell.first);
    uint64_t pointLow = static_cast<uint32_t>(cell.second);
    return static_cast<std::size_t>((seriesLow << 16) + pointLow);
  }
};

/// A move of one item of an ordered collection, with the ids the moved-recorders take.
struct CollectionMove {
  int32_t fromIndex = 0;
  int32_t toIndex = 0;
  int64_t itemId = 0;
  /// The item at fromIndex - 1, or -1 when fromIndex is 0.
  int64_t previousIdAtOldPlace = -1;
  /// The item at toIndex - 1 in the order before the move, or -1 when toIndex is 0.
  int64_t previousIdAtTarget = -1;
};

/// Plans moving the item at index by offset within orderedIds: the target is index + offset
/// clamped to the collection. Answers nothing when the item would stay where it is. An index
/// outside the collection raises core::Exception.
std::optional<CollectionMove> planCollectionMove(std::span<const int64_t> orderedIds, int32_t index,
                                                 int64_t offset);

/// The change log that every chart owns. A new log asks for everything: properties and all data.
/// Recorders keep details while the details stay within half the size of the chart's data; past
/// that the log asks for all data and drops them. The recorders take the chart's stored series and
/// point counts (its own data, never the sample data), from which that size is reckoned.
class ChartChangeLog {
 public:
  static constexpr uint32_t kPropertiesChanged = 1u;
  static constexpr uint32_t kIncrementalChanges = 2u;
  static constexpr uint32_t kAllDataChanged = 4u;

  uint32_t changeFlags() const { return m_changeFlags; }
  bool havePropertiesChanged() const { return (m_changeFlags & kPropertiesChanged) != 0; }
  bool hasIncrementalChanges() const { return (m_changeFlags & kIncrementalChanges) != 0; }
  bool hasAllDataChanged() const { return (m_changeFlags & kAllDataChanged) != 0; }

  const std::unordered_set<int64_t>& changedSeriesIds() const { return m_changedSeriesIds; }
  const std::unordered_set<int64_t>& changedPointIds() const { return m_changedPointIds; }
  const std::unordered_set<ValueCellId, ValueCellIdHash>& changedValueCells() const {
    return m_changedValueCells;
  }
  const std::vector<CollectionChangeRecord>& seriesCollectionChanges() const {
    return m_seriesCollectionChanges;
  }
  const std::vector<CollectionChangeRecord>& pointCollectionChanges() const {
    return m_pointCollectionChanges;
  }

  /// Marks chart-level properties changed, whatever else the log holds.
  void markPropertiesChanged() { m_changeFlags |= kPropertiesChanged; }
  /// Asks for all data; drops the details when the log held any.
  void markAllDataChanged();
  /// Asks for properties and all data; the details stay but are ignored until the next reset.
  void markAllChanged() { m_changeFlags = kPropertiesChanged | kAllDataChanged; }
  /// Empties the log: nothing changed.
  void resetChanges();

  /// True when the log asks for all data already, or when the details held now are more than half
  /// the data of a chart with these counts; in that case it switches to all data first.
  bool isSaturated(int32_t seriesCount, int32_t pointCount);

  // Each recorder runs the saturation test first and records nothing when it answers true.
  void recordSeriesChanged(int64_t seriesId, int32_t seriesCount, int32_t pointCount);
  void recordPointChanged(int64_t pointId, int32_t seriesCount, int32_t pointCount);
  /// Takes the point id first; the stored cell is (series id, point id).
  void recordValueChanged(int64_t pointId, int64_t seriesId, int32_t seriesCount,
                          int32_t pointCount);

  /// previousId is the item now just before the new one, or -1 when it is the first.
  void recordSeriesAdded(int64_t seriesId, int64_t previousId, int32_t seriesCount,
                         int32_t pointCount);
  void recordSeriesMoved(int64_t seriesId, int64_t previousIdAtOldPlace, int64_t previousIdAtTarget,
                         int32_t seriesCount, int32_t pointCount);
  void recordSeriesDeleted(int64_t seriesId, int32_t seriesCount, int32_t pointCount);
  void recordPointAdded(int64_t pointId, int64_t previousId, int32_t seriesCount,
                        int32_t pointCount);
  void recordPointMoved(int64_t pointId, int64_t previousIdAtOldPlace, int64_t previousIdAtTarget,
                        int32_t seriesCount, int32_t pointCount);
  void recordPointDeleted(int64_t pointId, int32_t seriesCount, int32_t pointCount);

 private:
  bool beginRecording(int32_t seriesCount, int32_t pointCount);
  void clearDetails();

  uint32_t m_changeFlags = kPropertiesChanged | kAllDataChanged;
  std::unordered_set<int64_t> m_changedSeriesIds;
  std::unordered_set<int64_t> m_changedPointIds;
  std::unordered_set<ValueCellId, ValueCellIdHash> m_changedValueCells;
  std::vector<CollectionChangeRecord> m_seriesCollectionChanges;
  std::vector<CollectionChangeRecord> m_pointCollectionChanges;
};

}  // namespace chart
