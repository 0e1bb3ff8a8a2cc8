#pragma once
// The XML forms of the chart's series and point records, "SeriesData" and "PointData" (namespace
// "/8.2/data/chart"). They are no bound types: the chart's form and its change delta write them
// inside their own properties. A series record carries the trend lines the chart keeps for it.
#include <cstdint>

#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

struct IChart;
class SeriesData;
class PointData;

/// Writes series as property number of parent's type (seriesType: the "SeriesData" object type,
/// null to have it looked up). Representation, stacking, value axis and formats go to targets
/// from 8.3.16.204 on, the edit mode to targets after 8.3.16.385; settings at 0 or empty are left
/// out. chart gives the series' trend lines.
void writeSeriesDataXml(XmlObjectWriter& parent, int32_t number, const SeriesData& series,
                        IChart& chart, xmob::IXmobObjectType* seriesType = nullptr);
/// Writes point as property number of parent's type. Its marker goes as it is, Auto included.
void writePointDataXml(XmlObjectWriter& parent, int32_t number, const PointData& point,
                       xmob::IXmobObjectType* pointType = nullptr);

/// Reads the record element the reader stands on into series and moves past it. Properties come
/// in any order; a later one overwrites an earlier one, what is absent keeps the record's own.
/// Once the whole record is read, the trend lines of its XML (none, when it has none) replace
/// the ones chart keeps for the series' id (a series without any gets no empty collection); on an error chart keeps its trend lines and series
/// keeps what was read so far. A value of the wrong kind raises the read type error (code 6),
/// an unknown number or a node that is no property the read error (code 11).
void readSeriesDataXml(XmlObjectReader& in, SeriesData& series, IChart& chart);
/// The same for a point record.
void readPointDataXml(XmlObjectReader& in, PointData& point);

}  // namespace chart
