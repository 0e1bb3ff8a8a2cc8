#pragma once
// The selected-objects set that every chart owns and the presenters change.
#include "engine/ChartSelectedObjects.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/PersistentObject.h"

namespace chart {

/// Three hash sets (points, series, value cells), each starting with 8 buckets at a load factor
/// of 1.0. Its list form: version 0; the point count (unsigned) and the point ids (int64 each);
/// the series count and ids; the value count and the packed key of each cell. Ids are written in
/// ascending order, so that equal sets write equal bytes. load adds what it reads to the current
/// content, skips items a newer writer appended, and leaves the set as it was when the stream is
/// damaged or a count exceeds what is left of it.
class ChartSelectedObjectsSet : public com::ObjectRoot<ChartSelectedObjectsSet>,
                                public ChartSelectedObjects,
                                public core::PersistentObject {
 public:
  static constexpr com::InterfaceEntry<ChartSelectedObjectsSet> kInterfaceMap[] = {
      com::entry<ChartSelectedObjectsSet, ChartSelectedObjects>(),
      com::entry<ChartSelectedObjectsSet, core::PersistentObject>()};

  ChartSelectedObjectsSet();

  // ChartSelectedObjects
  bool addPoint(int64_t pointId) override { return m_points.insert(pointId).second; }
  bool addSeries(int64_t seriesId) override { return m_series.insert(seriesId).second; }
  bool addValue(int64_t seriesId, int64_t pointId) override {
    return m_values.insert({seriesId, pointId}).second;
  }
  void togglePoint(int64_t pointId) override;
  void toggleSeries(int64_t seriesId) override;
  void toggleValue(int64_t seriesId, int64_t pointId) override;
  bool containsPoint(int64_t pointId) const override { return m_points.count(pointId) != 0; }
  bool containsSeries(int64_t seriesId) const override { return m_series.count(seriesId) != 0; }
  bool containsValue(int64_t seriesId, int64_t pointId) const override {
    return m_values.count({seriesId, pointId}) != 0;
  }
  bool hasNoPoints() const override { return m_points.empty(); }
  bool hasNoSeries() const override { return m_series.empty(); }
  bool hasNoValues() const override { return m_values.empty(); }
  const SelectedIdSet& points() const override { return m_points; }
  const SelectedIdSet& series() const override { return m_series; }
  const SelectedValueSet& values() const override { return m_values; }
  bool isEmpty() const override { return m_points.empty() && m_series.empty() && m_values.empty(); }
  void clear() override;
  void clearPoints() override;
  void clearSeries() override;
  void clearValues() override;
  bool involvesSeries(int64_t seriesId) const override;
  int64_t packValueKey(const SelectedValue& value) const override {
    return packSelectedValueKey(value);
  }
  SelectedValue unpackValueKey(int64_t key) const override { return unpackSelectedValueKey(key); }
  void assign(ChartSelectedObjects* other) override;
  com::ComPtr<ChartSelectedObjects> clone() override;
  bool removePoint(int64_t pointId) override { return m_points.erase(pointId) != 0; }
  bool removeSeries(int64_t seriesId) override { return m_series.erase(seriesId) != 0; }
  bool removeValue(int64_t seriesId, int64_t pointId) override {
    return m_values.erase({seriesId, pointId}) != 0;
  }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

 private:
  SelectedIdSet m_points;
  SelectedIdSet m_series;
  SelectedValueSet m_values;
};

/// The creator of the class (plain or aggregated).
HRESULT createChartSelectedObjectsInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
