/*
 * Writes the chart's value cells as one flat list, series by series, and reads such a list back.
 * No item carries its address, so writer and readers depend on the same order and on the same
 * series and point counts. A chart's list is first read into staged copies of its cells, and these
 * are moved into the chart only when their number is exactly right. The functions for a single
 * cell can also be used on their own.
 */
#include "xml/ValueCellXml.h"

#include <algorithm>
#include <vector>

#include "engine/ChartCollectionLimits.h"
#include "engine/ChartValueData.h"
#include "engine/IChart.h"
#include "module/XmlNamespaces.h"
#include "xml/XmlErrors.h"
#include "xml/XmlTypeNames.h"
#include "xml/XmlVersions.h"

namespace chart {

namespace {

enum ItemProperty : int32_t {
  kValue = 0,
  kDetails = 1,
  kToolTip = 2,
  kToolTipFormatted = 3,
  kEditMode = 4,
};

constexpr int32_t kItem = 0;

/// The language key under which a cell keeps its tool tip.
constexpr std::u16string_view kToolTipKey = u"#";

}  // namespace

void writeRealDataItemXml(XmlObjectWriter& parent, int32_t number, const ChartValueData& cell,
                          xmob::IXmobObjectType* itemType) {
  // The lookup is the fallback for single cells; writeRealDataItemsXml passes the type in, so a
  // whole grid needs one lookup.
  if (!itemType)
    itemType = lookupXmlObjectType(parent.serializer(), kChartNamespace, kRealDataItemType);
  parent.writeRecord(number, itemType, [&](XmlObjectWriter& out) {
    const core::Version& version = out.targetVersion();
    const bool withMarkup = version >= kXmlFormattedToolTipVersion;
    // Value and details are written without a test for emptiness, so reading the item also
    // replaces what the cell held before.
    out.writeValue(kValue, cell.getValue(), xmob::kWriteAnyType);
    out.writeValue(kDetails, cell.getDetails(), xmob::kWriteAnyType);
    // A target that knows formatted tool tips gets the string stored under the cell's key, markup
    // included; an older one gets the plain text, and the flag below is then left out too.
    out.writeString(kToolTip, withMarkup ? cell.getToolTip().getData().getString(kToolTipKey)
                                         : cell.getToolTipText());
    if (withMarkup && cell.getToolTip().getFormatted()) out.writeBoolean(kToolTipFormatted, true);
    if (version >= kXmlValueEditModeVersion && cell.getEditMode() != 0)
      out.writeEnum(kEditMode, xmlenum::kChartValuesEditMode, cell.getEditMode());
  });
}

void writeRealDataItemsXml(XmlObjectWriter& parent, int32_t number, IChart& chart,
                           const core::Value& value) {
  const int32_t seriesCount = chart.getStoredSeriesCount();
  const int32_t pointCount = chart.getStoredPointCount();
  // Returns before the record is opened, so an empty grid leaves no list element at all.
  if (seriesCount <= 0 || pointCount <= 0) return;
  xmob::IXmobObjectType* itemType =
      lookupXmlObjectType(parent.serializer(), kChartNamespace, kRealDataItemType);
  parent.writeRecord(number, kChartNamespace, kRealDataItemsType, [&](XmlObjectWriter& list) {
    for (int32_t s = 0; s < seriesCount; ++s) {
      for (int32_t p = 0; p < pointCount; ++p) {
        const ChartValueData* cell = chart.getValueData(s, p);
        // A missing cell cannot be skipped: every later item would move up by one place and be
        // read into the wrong cell.
        if (!cell) throw makeXmobWriteTypeError(parent.binding(), value);
        writeRealDataItemXml(list, kItem, *cell, itemType);
      }
    }
  });
}

void readRealDataItemXml(XmlObjectReader& in, ChartValueData& cell) {
  in.readRecord([&](int32_t number) {
    switch (number) {
      case kValue:
        cell.setValue(in.readDeclaredValue());
        return true;
      case kDetails:
        cell.setDetails(in.readValue());
        return true;
      case kToolTip: {
        // An empty element stands for no tool tip, not for an empty text under the cell's key:
        // the two differ in the binary form.
        const tql::WString text = in.readString(XmlFault::TypeError);
        if (text.empty())
          cell.setToolTip(core::FormattedString());
        else
          cell.setToolTipText(text);
        return true;
      }
      case kToolTipFormatted: {
        // Works on a copy and sets it back, so the text already read is kept. The writer puts the
        // text (2) before this flag (3), and the flag is applied to the tool tip the cell has at
        // that moment.
        core::FormattedString toolTip = cell.getToolTip();
        toolTip.setFormatted(in.readBoolean(XmlFault::TypeError));
        cell.setToolTip(toolTip);
        return true;
      }
      case kEditMode:
        cell.setEditMode(in.readEnum(xmlenum::kChartValuesEditMode));
        return true;
    }
    return false;
  });
}

std::vector<ChartValueData> readValueCellListXml(
    XmlObjectReader& in, int32_t seriesCount, int32_t pointCount,
    const std::function<ChartValueData(int32_t, int32_t)>& base) {
  // Both counts are widened before the multiplication: 70000 x 70000 is 4900000000, more than a
  // 32-bit int holds.
  const std::size_t cellCount =
      seriesCount > 0 && pointCount > 0
          ? static_cast<std::size_t>(seriesCount) * static_cast<std::size_t>(pointCount)
          : 0;
  std::vector<ChartValueData> staged;
  // Room for the cells that a document may name without carrying them; beyond that the list
  // grows with the items read, so it costs what the document's items cost.
  staged.reserve(std::min<std::size_t>(cellCount, static_cast<std::size_t>(kMaxCellsWithoutData)));
  in.readRecord([&](int32_t number) {
    // Refuses an item beyond the last cell. With an empty grid cellCount is 0, so this also
    // returns before the divisions by pointCount below.
    if (number != kItem || staged.size() >= cellCount) return false;
    // The number of items read so far is the address of the next one. With 3 points per series,
    // the item after 4 others has 4 / 3 = 1 and 4 % 3 = 1, so it is series 1, point 1.
    const int32_t s = static_cast<int32_t>(staged.size() / static_cast<std::size_t>(pointCount));
    const int32_t p = static_cast<int32_t>(staged.size() % static_cast<std::size_t>(pointCount));
    // The item is read over the base cell, so properties it leaves out keep the base's values.
    staged.push_back(base(s, p));
    readRealDataItemXml(in, staged.back());
    return true;
  });
  // Catches a list that is too short; one that is too long has already been refused in the loop
  // above.
  if (staged.size() != cellCount) in.failRead();
  return staged;
}

void readRealDataItemsXml(XmlObjectReader& in, IChart& chart) {
  const int32_t seriesCount = chart.getStoredSeriesCount();
  const int32_t pointCount = chart.getStoredPointCount();
  // Read into copies of the cells, so that a list that fails half-way changes none of them.
  std::vector<ChartValueData> staged =
      readValueCellListXml(in, seriesCount, pointCount, [&](int32_t s, int32_t p) {
        const ChartValueData* cell = chart.getValueData(s, p);
        // Has to leave by raising the error, because the next line dereferences cell.
        if (!cell) in.failRead();
        return *cell;
      });
  // Reached only with a complete list. The address is worked out from the index just as in
  // readValueCellListXml, and the two must stay in step.
  for (std::size_t i = 0; i < staged.size(); ++i) {
    const int32_t s = static_cast<int32_t>(i / static_cast<std::size_t>(pointCount));
    const int32_t p = static_cast<int32_t>(i % static_cast<std::size_t>(pointCount));
    *chart.getValueData(s, p) = std::move(staged[i]);
  }
}

}  // namespace chart
