#pragma once
// Reads a chart's binary stream form in two steps, so that a damaged stream changes nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ChartValueData.h"
#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Numeric.h"
#include "platform/core/Value.h"

namespace core {
struct IInPersistenceStorage;
class ListInStream;
}  // namespace core

namespace chart {

class Chart;
struct IChartAxis;
struct IChartScale;
struct IChartColorPaletteDescription;

/// read() parses the header list and the main list of any version into a staged state: every
/// count is held to the collection limits and to what is left of the stream, sub-objects load
/// into scratch copies of the chart's own, and a damaged stream raises a platform exception.
/// Nothing of the chart changes until commit(), which applies the staged items in stream order
/// through the chart's setters (the caller suspends updates around it).
class ChartStreamReader {
 public:
  ChartStreamReader(Chart& chart, core::IInPersistenceStorage& storage, int32_t mode);
  ~ChartStreamReader();
  ChartStreamReader(const ChartStreamReader&) = delete;
  ChartStreamReader& operator=(const ChartStreamReader&) = delete;

  void read();
  void commit();
  int32_t version() const { return m_version; }

 private:
  using Step = std::function<void(Chart&)>;

  void readHeader();
  void readRecords();
  void readSeriesRecord(int32_t index);
  void readPointRecord(int32_t index);
  void readSettings();
  /// The three areas' coordinates in the stream's order, as doubles or as Numerics.
  void readAreaCoordinates(bool asNumeric);
  void readAreasAndHost();
  void readValueCells();
  void readLateItems();
  void readFinalItems();
  void addFixUps();

  core::Value readStreamValue();
  core::Numeric readFiniteNumeric();
  double readFiniteDouble();
  /// The count n read as int, checked against the limits before anything is allocated;
  /// itemBytes is the least a counted entry takes in the stream.
  int32_t readCollectionCount(int64_t otherCount, std::size_t itemBytes);
  uint32_t readListCount(std::size_t itemBytes);
  void requireRemaining(uint64_t count, std::size_t itemBytes);
  void skipOneList();
  /// Loads an object saved by saveStreamObject into target's PersistentObject; a null target
  /// skips the list an absent object was written as.
  void loadObject(IUnknown* target);

  IChartScale* scratchScale(std::size_t index);
  IChartColorPaletteDescription* scratchPalette(bool referenceBands);
  IChartAxis* scratchAxis(int32_t which);

  void later(Step step) { m_steps.push_back(std::move(step)); }

  Chart& m_chart;
  core::IInPersistenceStorage& m_storage;
  core::ListInStream& m_stream;
  int32_t m_mode;
  int32_t m_version = 0;
  bool m_seriesDesign = true;
  bool m_pointsDesign = true;
  bool m_valuesNotStored = false;
  bool m_cellsRead = false;
  int32_t m_seriesCount = 0;
  int32_t m_pointCount = 0;
  int64_t m_nextSeriesId = 0;
  int64_t m_nextPointId = 0;
  int32_t m_titlePlacement = 0;
  int32_t m_legendPlacement = 0;
  /// Cells staged series by series, each from the chart's cell at that place.
  std::vector<ChartValueData> m_cells;
  std::vector<Step> m_hostSteps;
  std::vector<Step> m_steps;
  std::vector<Step> m_subObjectSteps;
  std::vector<Step> m_fixUps;
  std::array<com::ComPtr<IChartScale>, 4> m_scales;
  std::array<com::ComPtr<IChartColorPaletteDescription>, 2> m_palettes;
  std::array<com::ComPtr<IChartAxis>, 3> m_axes;
};

}  // namespace chart
