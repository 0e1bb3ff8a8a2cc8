#pragma once
// Reads a chart's binary stream form into a staged content, so that a damaged stream changes
// nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/ChartAttributes.h"
#include "engine/ChartStreamContent.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/core/Numeric.h"
#include "platform/core/Value.h"

namespace core {
struct IInPersistenceStorage;
class ListInStream;
}  // namespace core

namespace chart {

struct ChartStreamParts;
struct IChartAxis;
struct IChartScale;
struct IChartColorPaletteDescription;

/// read() parses the header list and the main list of any version into a ChartStreamContent:
/// every count is held to the collection limits and to what is left of the stream, sub-objects
/// load into scratch copies of the chart's own (parts), older streams start from the chart's
/// current design flags and records, and a damaged stream raises a platform exception. Attribute items come from the attribute list, the other items are read beside it.
/// The chart is not touched; it commits the content when the read succeeded.
class ChartStreamReader {
 public:
  ChartStreamReader(ChartAttributeConstRefs current, const ChartStreamParts& parts,
                    core::IInPersistenceStorage& storage, int32_t mode);
  ~ChartStreamReader();
  ChartStreamReader(const ChartStreamReader&) = delete;
  ChartStreamReader& operator=(const ChartStreamReader&) = delete;

  ChartStreamContent read();

 private:
  /// Reads the attribute items of the rows after the last one read, through last, that the
  /// stream's version carries.
  template <ChartAttributeId last>
  void readRowsThrough();
  template <class Row>
  void readRow(Row row);
  /// The row's value, already staged, becomes an item.
  void stageAttribute(ChartAttributeId id);

  void readHeader();
  void readRecords();
  void readSeriesRecord(int32_t index);
  void readPointRecord(int32_t index);
  void readSettings();
  void readScaleSettings();
  void readValueBounds();
  /// The three areas' coordinates in the stream's order, as doubles or as Numerics.
  void readAreaCoordinates(bool asNumeric);
  void readAreasAndHost();
  void readValueCells();
  void readLateItems();
  void readLateRecords();
  void readFinalItems();
  void addFixUps();

  core::Value readStreamValue();
  core::Numeric readFiniteNumeric();
  double readFiniteDouble();
  /// An item of the enumeration with that value type (or 0 where zeroAllowed: the unset value);
  /// any other number is a damaged stream.
  int32_t readEnumerationItem(const CLSID& valueType, bool zeroAllowed = false);
  /// The count n read as int, checked against the limits before anything is allocated;
  /// itemBytes is the least a counted entry takes in the stream.
  int32_t readCollectionCount(int64_t otherCount, std::size_t itemBytes);
  uint32_t readListCount(std::size_t itemBytes);
  void requireRemaining(uint64_t count, std::size_t itemBytes);
  void skipOneList();
  /// Loads an object saved by saveStreamObject into target's PersistentObject; a null target
  /// skips the list an absent object was written as.
  void loadObject(IUnknown* target);
  /// The own value cell at (series, point) of the current chart; null outside its records.
  const ChartValueData* currentCell(int32_t series, int32_t point) const;

  IChartScale* scratchScale(std::size_t index);
  IChartColorPaletteDescription* scratchPalette(bool referenceBands);
  IChartAxis* scratchAxis(int32_t which);

  /// Room in the staged items for records of itemsPerRecord items each, and for those after them.
  void reserveItems(std::size_t records, std::size_t itemsPerRecord);
  /// Room for a list of one entry per series record (the summary's too), each at least
  /// recordBytes of the stream, so that a damaged count reserves no more than the stream holds.
  std::size_t seriesRecordRoom(std::size_t recordBytes) const;

  template <class Item>
  void stage(Item item) {
    m_content.items.emplace_back(std::move(item));
  }

  ChartAttributeConstRefs m_attributes;
  const ChartStreamParts& m_parts;
  core::IInPersistenceStorage& m_storage;
  core::ListInStream& m_stream;
  int32_t m_mode;
  int32_t m_version = 0;
  ChartStreamContent m_content;
  /// The first row not read yet.
  std::size_t m_nextRow = 0;
  bool m_cellsRead = false;
  int32_t m_seriesCount = 0;
  int32_t m_pointCount = 0;
  int64_t m_nextSeriesId = 0;
  int64_t m_nextPointId = 0;
  std::array<com::ComPtr<IChartScale>, 4> m_scales;
  std::array<com::ComPtr<IChartColorPaletteDescription>, 2> m_palettes;
  std::array<com::ComPtr<IChartAxis>, 3> m_axes;
};

}  // namespace chart
