#pragma once
// What the data tables of both paint paths share: the colours of their lines and texts, the text
// of a value cell and the filled key square of a series.
#include <cstdint>

#include "platform/tql/BasicString.h"

namespace core {
class Color;
struct Rect;
}  // namespace core

namespace grphcs {
struct PenSpec;
}

namespace chart {

class ChartCalculator;
class ChartSource;
struct PaintContext;

/// Colour in the chart's style, opaque; opaque black in monochrome output.
uint32_t dataTableColor(const ChartSource& chart, const core::Color& color, bool monochrome);
/// The value of series (display index) at point in the series' data-table format, else the
/// chart's; a cell without a number shows 0 in that format.
tql::WString formatDataTableValue(const ChartSource& chart, const ChartCalculator& calculation,
                                  int32_t series, int32_t point);
/// Fills box with the colour of series (display index), emphasised like its values, framed with
/// keyPen; monochrome output takes the hatch brush of that colour.
void fillDataTableKey(const PaintContext& context, const grphcs::PenSpec& keyPen,
                      const core::Rect& box, int32_t series);

}  // namespace chart
