#pragma once
// The interface of a chart's selected-objects set: whole series, whole points and single value
// cells, each named by the chart's persistent ids (not by indexes).
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"

namespace chart {

/// A value cell as (series id, point id).
using SelectedValue = std::pair<int64_t, int64_t>;

/// 32-bit FNV-1a over the eight bytes of an id, low byte first.
struct SelectedIdHash {
  std::size_t operator()(int64_t id) const noexcept;
};

/// A value cell hashes by the low 32 bits of its packed value key.
struct SelectedValueHash {
  std::size_t operator()(const SelectedValue& value) const noexcept;
};

using SelectedIdSet = std::unordered_set<int64_t, SelectedIdHash>;
using SelectedValueSet = std::unordered_set<SelectedValue, SelectedValueHash>;

/// The packed value key: (series id << 16) | point id on 64 bits; the top 16 bits of the series
/// id drop out, and a point id outside 0..65535 overlaps the series part.
int64_t packSelectedValueKey(const SelectedValue& value);
/// series id = key >> 16 (sign kept), point id = key & 0xFFFF.
SelectedValue unpackSelectedValueKey(int64_t key);

/// The set's operations. The add operations answer whether the element was new; the readers of
/// points, series and values see the sets as they stand and must copy them before changing the
/// object. The class is named by the callers that only pass the set along.
class ChartSelectedObjects : public IUnknown {
 public:
  static constexpr IID iid = ids::kIID_ChartSelectedObjects;

  virtual bool addPoint(int64_t pointId) = 0;
  virtual bool addSeries(int64_t seriesId) = 0;
  virtual bool addValue(int64_t seriesId, int64_t pointId) = 0;
  virtual void togglePoint(int64_t pointId) = 0;
  virtual void toggleSeries(int64_t seriesId) = 0;
  virtual void toggleValue(int64_t seriesId, int64_t pointId) = 0;
  virtual bool containsPoint(int64_t pointId) const = 0;
  virtual bool containsSeries(int64_t seriesId) const = 0;
  virtual bool containsValue(int64_t seriesId, int64_t pointId) const = 0;
  virtual bool hasNoPoints() const = 0;
  virtual bool hasNoSeries() const = 0;
  virtual bool hasNoValues() const = 0;
  virtual const SelectedIdSet& points() const = 0;
  virtual const SelectedIdSet& series() const = 0;
  virtual const SelectedValueSet& values() const = 0;
  virtual bool isEmpty() const = 0;
  /// Clears the points, then the series, then the values.
  virtual void clear() = 0;
  /// Each empties its set and takes it back to its initial bucket count.
  virtual void clearPoints() = 0;
  virtual void clearSeries() = 0;
  virtual void clearValues() = 0;
  /// The series is selected itself or one of its value cells is.
  virtual bool involvesSeries(int64_t seriesId) const = 0;
  virtual int64_t packValueKey(const SelectedValue& value) const = 0;
  virtual SelectedValue unpackValueKey(int64_t key) const = 0;
  /// Each set becomes a copy of other's; null, or an object that is not a set, changes nothing.
  virtual void assign(ChartSelectedObjects* other) = 0;
  /// An independent copy made through the process; null when it cannot be made.
  virtual com::ComPtr<ChartSelectedObjects> clone() = 0;
  /// Each erases its element and answers whether it was there (the chart prunes ids it no
  /// longer has with these).
  virtual bool removePoint(int64_t pointId) = 0;
  virtual bool removeSeries(int64_t seriesId) = 0;
  virtual bool removeValue(int64_t seriesId, int64_t pointId) = 0;

 protected:
  ~ChartSelectedObjects() = default;
};

}  // namespace chart
