#pragma once
// The parts of a chart that its XML form and its change delta read and write, as the chart's XML
// link hands them to the readers and writers of xml/: none of them needs the link itself.

namespace chart {

class ChartInteractionSlots;
struct BinarySerializable;
struct ChartItemSite;

/// Borrowed from one chart for the length of a read or a write.
struct ChartXmlParts {
  /// The links below the script side: attributes and their silent setters, data sets and
  /// records, sub-objects, the host binding and the areas; writers read it as IChart.
  ChartInteractionSlots& chart;
  /// The item script objects, which a read may leave without their items.
  ChartItemSite& items;
  /// The chart's binary form, which the compact form carries and a delta is applied through.
  BinarySerializable& binary;
};

}  // namespace chart
