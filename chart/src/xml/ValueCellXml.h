#pragma once
// The XML forms of a chart's value cells: "RealDataItems", every cell of the chart series by
// series, and "RealDataItem", one cell (value, details, tool tip, edit mode). Both are records
// that the chart's own form (and the "DataChanges" part of its change delta) writes inside its
// properties; an item's place in the list is its address.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Value.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

struct IChart;
class ChartValueData;

/// Writes every cell of chart as property number of parent's type: for series 0 to S-1, for
/// point 0 to N-1 within each (S and N the stored counts). Nothing at all when S or N is 0. A
/// cell the chart does not give raises the write type error for value (the chart being written).
void writeRealDataItemsXml(XmlObjectWriter& parent, int32_t number, IChart& chart,
                           const core::Value& value);
/// Writes cell as property number of parent's type (itemType: the "RealDataItem" object type,
/// null to have it looked up). The tool tip goes with its markup and formatted flag for targets
/// from 8.3.14.378 on, as plain text before; the edit mode for targets after 8.3.16.385 when it
/// is not 0.
void writeRealDataItemXml(XmlObjectWriter& parent, int32_t number, const ChartValueData& cell,
                          xmob::IXmobObjectType* itemType = nullptr);

/// Reads the list element the reader stands on into the chart's cells and moves past it. It must
/// hold exactly one item per cell; otherwise (or on any error) the read error (code 11) or the
/// error of the item is raised and no cell changes.
void readRealDataItemsXml(XmlObjectReader& in, IChart& chart);
/// Reads the list element the reader stands on as the cells of a grid of seriesCount x pointCount,
/// series by series, each item read over base(series, point); exactly one item per cell, else the
/// read error. Nothing is reserved beyond the cells a document may name without carrying them.
std::vector<ChartValueData> readValueCellListXml(
    XmlObjectReader& in, int32_t seriesCount, int32_t pointCount,
    const std::function<ChartValueData(int32_t, int32_t)>& base);
/// Reads the item element the reader stands on into cell and moves past it; on an error the
/// cell keeps what was read so far (readRealDataItemsXml reads into copies). A tool tip that is
/// no string or a formatted flag that is no Boolean raises the read type error (code 6); an
/// unknown number, the read error (code 11).
void readRealDataItemXml(XmlObjectReader& in, ChartValueData& cell);

}  // namespace chart
