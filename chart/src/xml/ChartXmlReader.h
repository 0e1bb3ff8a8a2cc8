#pragma once
// The reader of the chart's XML type "Chart": applies the full form's properties (0 to 168), or
// the compact form (160, 161), to a chart.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/PointData.h"
#include "engine/SeriesData.h"
#include "module/ChartUpdateGuard.h"
#include "xml/ChartXmlParts.h"
#include "xml/XmlObjectReader.h"

namespace chart {

class ChartInteractionSlots;
struct IChart;

/// Applies the properties of one "Chart" element to a chart, in document order, through the
/// chart's own operations; what the element leaves out keeps the chart's value. The chart's
/// updating is suspended while the reader lives.
class ChartXmlReader {
 public:
  /// renewSubObjects: property 2 first gives the chart new sub-objects with their defaults and no
  /// selection; the binary form (161) replaces the selection instead of adding to it.
  ChartXmlReader(XmlObjectReader& in, const ChartXmlParts& chart, bool renewSubObjects);
  ChartXmlReader(const ChartXmlReader&) = delete;
  ChartXmlReader& operator=(const ChartXmlReader&) = delete;
  ~ChartXmlReader();

  /// Reads the property element number the reader stands on and applies it; false for a number
  /// the type does not have. A value of the wrong kind raises the read type error (code 6), a
  /// record where the design flag is off the read type error, a record beyond the count the read
  /// error. A value the chart refuses (a count beyond its limits, a damaged binary form) raises the
  /// chart's core::Exception, which the callers pass on as it is. Nothing is rolled back:
  /// readers of a whole chart read into a new or a copied chart.
  bool readProperty(int32_t number);
  /// After the end of the content: palette colours for series and points that the document did
  /// not give as records, and unique identifiers for all of them, none the summary's and none
  /// past the counter. A count beyond the records-less limit that no records followed, or counts
  /// of more cells than a document may name without carrying them that no value cells followed,
  /// raise the read error.
  void complete();

 private:
  void readSeriesRecords();
  void readPointRecords();
  /// Records of a count beyond the records-less limit or of a held grid: count of them read into
  /// a list first, handed to apply once all of them were read.
  template <class Record, class ReadOne, class Apply>
  void readPendingRecords(int32_t number, int32_t count, ReadOne readOne, Apply apply);
  bool readSubObject(int32_t number);
  void clearSelection();
  bool readScaleSetting(int32_t number);
  /// A count read (with its records, if read with it): applied, or held while the grid it makes
  /// has more cells than a document may name without carrying them.
  void takeCount(bool series, int32_t count, std::vector<SeriesData>* seriesRecords,
                 std::vector<PointData>* pointRecords);
  int32_t gridCount(bool series) const;
  /// Builds the held grid: counts (the shrinking one first), records and current items.
  void applyHeldGrid();
  void readHeldValueCells();

  XmlObjectReader& m_in;
  ChartXmlParts m_parts;
  ChartInteractionSlots& m_chart;
  bool m_renewSubObjects;
  /// A count beyond the records-less limit waits for its records (the element right after it)
  /// before anything grows, as the binary reader holds such a count to the stream's bytes.
  std::optional<int32_t> m_pendingCount;
  int32_t m_pendingCountNumber = 0;
  /// Counts whose grid has more cells than kMaxCellsWithoutData: nothing grows until the value
  /// cells are read, as the binary reader holds such a grid to the stream's bytes.
  struct HeldGrid {
    int32_t seriesCount = 0;
    int32_t pointCount = 0;
    std::optional<std::vector<SeriesData>> series;
    std::optional<std::vector<PointData>> points;
    std::optional<int32_t> currentSeries;
    std::optional<int32_t> currentPoint;
  };
  std::optional<HeldGrid> m_held;
  ChartUpdateGuard<IChart> m_guard;
};

/// Applies the properties of the "Chart" element in stands on to chart (a new one) and completes it.
void readChartXmlElement(XmlObjectReader& in, const ChartXmlParts& chart);

}  // namespace chart
