#pragma once
// How the data operations get the default records of new series and points, which take the
// palette and the language of the sub-objects' link above the data: that link hands the data link
// its maker when it is made.
#include <cstdint>
#include <vector>

namespace chart {

class PointData;
class SeriesData;

/// Makes the default records of one chart.
class ChartRecordMaker {
 public:
  /// Generated title, colour, marker, line and (sample form) identifier of series i (-1: the
  /// summary); byPoint takes the palette against the points (for point records).
  virtual void makeSeriesRecord(int32_t series, SeriesData& record, bool sample, bool byPoint) = 0;
  virtual void makePointRecord(int32_t point, PointData& record, bool sample) = 0;
  /// The default records of points first .. first + count - 1, appended to out: the same records
  /// as one call a point makes, for a cost a point that looks nothing up.
  virtual void makePointRecords(int32_t first, int32_t count, bool sample,
                                std::vector<PointData>& out) = 0;

 protected:
  ~ChartRecordMaker() = default;
};

}  // namespace chart
