#pragma once
// Writes a chart in its binary stream form.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/ChartAttributes.h"
#include "platform/core/Numeric.h"

namespace core {
struct IOutPersistenceStorage;
class ListOutStream;
}  // namespace core

namespace chart {

struct ChartStreamParts;
class SeriesData;
class PointData;

/// Writes the header list and the main list of a chart from its attributes and its other parts,
/// which are not changed. Attribute items come from the attribute list, the other items are
/// written beside it. Errors of the storage or of a sub-object propagate as platform exceptions.
class ChartStreamWriter {
 public:
  ChartStreamWriter(ChartAttributeConstRefs attributes, const ChartStreamParts& parts,
                    core::IOutPersistenceStorage& storage, int32_t mode);
  void write();

 private:
  /// Writes the attribute items of the rows after the last one written, through last.
  template <ChartAttributeId last>
  void writeRowsThrough();
  template <class Row>
  void writeRow(Row row);

  /// Room in the stream for records more records of about recordBytes bytes each.
  void reserveRecords(std::size_t recordBytes, std::size_t records);
  void writeSeriesRecord(const SeriesData& record, int32_t index);
  void writePointRecord(const PointData& record, int32_t index);
  void writeSettings();
  void writeScaleSettings();
  void writeValueBounds();
  void writeAreas();
  void writeValueCells();
  void writeLateRecords();
  /// The stored coordinates of an area in the stream's order: coordinates 1, 3, 2, 4.
  std::array<core::Numeric, 4> streamCoordinates(int32_t area) const;
  /// The area's insets as the current layout places it, in the same order.
  std::array<core::Numeric, 4> savedInsets(std::size_t areaIndex) const;

  ChartAttributeConstRefs m_attributes;
  const ChartStreamParts& m_parts;
  core::IOutPersistenceStorage& m_storage;
  core::ListOutStream& m_stream;
  int32_t m_mode;
  /// The first row not written yet.
  std::size_t m_nextRow = 0;
};

}  // namespace chart
