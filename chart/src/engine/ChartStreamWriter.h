#pragma once
// Writes a chart in its binary stream form.
#include <array>
#include <cstdint>

#include "platform/core/Numeric.h"

namespace core {
struct IOutPersistenceStorage;
class ListOutStream;
}  // namespace core

namespace chart {

class Chart;
class SeriesData;
class PointData;

/// Writes the header list and the main list of one chart; the chart is not changed. Errors of the
/// storage or of a sub-object propagate as platform exceptions.
class ChartStreamWriter {
 public:
  ChartStreamWriter(Chart& chart, core::IOutPersistenceStorage& storage, int32_t mode);
  void write();

 private:
  void writeSeriesRecord(const SeriesData& record, int32_t index);
  void writePointRecord(const PointData& record, int32_t index);
  void writeSettings();
  void writeAreas();
  void writeValueCells();
  void writeLateRecords();
  /// The stored coordinates of an area in the stream's order: coordinates 1, 3, 2, 4.
  std::array<core::Numeric, 4> streamCoordinates(int32_t area);

  Chart& m_chart;
  core::IOutPersistenceStorage& m_storage;
  core::ListOutStream& m_stream;
  int32_t m_mode;
};

}  // namespace chart
