/*
 * Copies series records in two depths and derives a series' title. Copy construction, assignment
 * and copyWholeFrom share one member-by-member list of attributes; only copyWholeFrom goes on to
 * copy the cells. The title comes from the localized text first and from the series' value second.
 */
#include "engine/SeriesData.h"

#include "platform/core/Format.h"

namespace chart {

// Values is default-constructed here, so the copy of a series with 12 cells starts with none.
SeriesData::SeriesData(const SeriesData& other) { assignAttributes(other); }

SeriesData& SeriesData::operator=(const SeriesData& other) {
  if (this != &other) assignAttributes(other);
  return *this;
}

void SeriesData::copyWholeFrom(const SeriesData& other) {
  if (this == &other) return;
  assignAttributes(other);
  Values = other.Values;
}

// A member added to the attributes must be added here too, or every form of copy silently drops
// it.
void SeriesData::assignAttributes(const SeriesData& other) {
  Id = other.Id;
  Details = other.Details;
  Color = other.Color;
  Line = other.Line;
  Marker = other.Marker;
  Text = other.Text;
  Separate = other.Separate;
  TextGiven = other.TextGiven;
  ShowAutoMarker = other.ShowAutoMarker;
  Calculated = other.Calculated;
  Value = other.Value;
  ColorPriority = other.ColorPriority;
  ShowGraphicalDataRepresentationInChartLegend = other.ShowGraphicalDataRepresentationInChartLegend;
  ShowGraphicalDataRepresentationInChart = other.ShowGraphicalDataRepresentationInChart;
  StackType = other.StackType;
  GraphicalRepresentationType = other.GraphicalRepresentationType;
  UsedValueAxis = other.UsedValueAxis;
  StackGroup = other.StackGroup;
  LabelValueFormat = other.LabelValueFormat;
  LabelPercentFormat = other.LabelPercentFormat;
  DataTableFormat = other.DataTableFormat;
  ValuesEditMode = other.ValuesEditMode;
}

tql::WString SeriesData::getText(std::u16string_view language) const {
  tql::WString text = Text.selectString(language);
  // With no text and a Null Value, the title stays empty.
  if (!text.empty()) return text;
  return valueAsText(Value);
}

tql::WString valueAsText(const core::Value& value) {
  if (value.isUndefined() || value.isNull()) return tql::WString();
  return core::format(value, tql::WString());
}

}  // namespace chart
