/*
 * Stores selections as XML records: the selected points, series and values of a chart, and the ids
 * and anchor of a Gantt selection. The writers return without output for an empty selection;
 * otherwise they open the given property, emit repeated numbered entries and close it. The readers
 * consume the record entry by entry, ignoring entries that hold no usable number and returning
 * false for unknown property numbers. Chart ids are signed 64-bit and Gantt ids unsigned, which is
 * why there are two conversion helpers.
 */
#include "xml/SelectionXml.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "module/XmlNamespaces.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"
#include "xml/XmlTypeNames.h"

namespace chart {

namespace {

// Three records, each counting from 0, so a number has meaning only within its own record type. A
// selected value has two forms: 2 is a packed key, 3 a nested record.
enum SelectionProperty : int32_t { kPoint = 0, kSeries = 1, kValue = 2, kValueCell = 3 };
enum CellProperty : int32_t { kCellSeries = 0, kCellPoint = 1 };
enum GanttProperty : int32_t { kId = 0, kAnchor = 1 };

// Copies the ids and sorts the copy, so equal selections give the same output whatever order the
// set iterates in.
std::vector<int64_t> ascending(const SelectedIdSet& ids) {
  std::vector<int64_t> sorted(ids.begin(), ids.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

/// The number a value holds, as a whole 64-bit id; nothing for a value that holds no number.
std::optional<int64_t> idOf(const core::Value& value) {
  if (!value.isNumeric()) return std::nullopt;
  return value.getNumeric().toInt64();
}

/// The whole number from 0 to 2^64 - 1 a value holds; nothing for anything else.
std::optional<uint64_t> unsignedIdOf(const core::Value& value) {
  if (!value.isNumeric()) return std::nullopt;
  const core::Numeric n = value.getNumeric();
  static const core::Numeric kTop = core::Numeric(UINT64_MAX);
  static const core::Numeric kHalf = core::Numeric(uint64_t{1} << 63);
  // Refuses fractions, negatives and numbers past the top: 2.5 truncates to 2 and differs, -1 is
  // below 0, 2^64 is above kTop.
  if (n.truncate() != n || n < core::Numeric(0) || kTop < n) return std::nullopt;
  // toInt64 is signed, so numbers from 2^63 up are shifted down first and the half added back as
  // unsigned. For 2^63 + 5 the difference is 5, and 5 + 2^63 restores the id; for 2^64 - 1 the
  // difference is 2^63 - 1, which still fits.
  if (n < kHalf) return static_cast<uint64_t>(n.toInt64());
  return static_cast<uint64_t>((n - kHalf).toInt64()) + (uint64_t{1} << 63);
}

const char16_t* typeNameOf(GanttSelectionKind kind) {
  return kind == GanttSelectionKind::Values ? kGanttValuesSelectionType
                                            : kGanttIntervalsSelectionType;
}

}  // namespace

void writeChartSelectedObjectsXml(xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                  xmob::IXmobWriteContext* context, xmob::IXmobProperty* property,
                                  ChartSelectedObjects* selection) {
  // Must come before startProperty, so that an empty selection leaves no element at all.
  if (!selection || selection->isEmpty()) return;
  XmlObjectWriter out(nullptr, serializer, writer, context, kChartNamespace,
                      kChartSelectedObjectsType);
  std::vector<SelectedValue> cells(selection->values().begin(), selection->values().end());
  std::sort(cells.begin(), cells.end());
  writer->startProperty(property, nullptr, 0);
  for (int64_t id : ascending(selection->points())) out.writeInteger(kPoint, id);
  for (int64_t id : ascending(selection->series())) out.writeInteger(kSeries, id);
  for (const SelectedValue& cell : cells) {
    // Packing two 64-bit ids into one cannot keep every pair, so the key is unpacked again as a
    // test. If the same cell comes back the compact key is written; otherwise the pair goes out as
    // a record with both ids in full.
    const int64_t key = selection->packValueKey(cell);
    if (selection->unpackValueKey(key) == cell) {
      out.writeInteger(kValue, key);
      continue;
    }
    out.writeRecord(kValueCell, kChartNamespace, kChartSelectedValueType,
                    [&](XmlObjectWriter& record) {
                      record.writeInteger(kCellSeries, cell.first);
                      record.writeInteger(kCellPoint, cell.second);
                    });
  }
  writer->endProperty();
}

com::ComPtr<ChartSelectedObjects> readChartSelectedObjectsXml(xmob::IXmobSerializer* serializer,
                                                              xmob::IXmobReader* reader,
                                                              xmob::IXmobReadContext* context) {
  XmlObjectReader in(nullptr, serializer, reader, context);
  com::ComPtr<ChartSelectedObjects> selection =
      in.newObject<ChartSelectedObjects>(ids::kCLSID_ChartSelectedObjects);
  in.readRecord([&](int32_t number) {
    switch (number) {
      case kPoint:
        // An entry without a number is dropped, yet true is returned because its value has been
        // consumed.
        if (std::optional<int64_t> id = idOf(in.readDeclaredValue())) selection->addPoint(*id);
        return true;
      case kSeries:
        if (std::optional<int64_t> id = idOf(in.readValue())) selection->addSeries(*id);
        return true;
      case kValue:
        if (std::optional<int64_t> key = idOf(in.readValue())) {
          SelectedValue cell = selection->unpackValueKey(*key);
          selection->addValue(cell.first, cell.second);
        }
        return true;
      // Series and point may come in either order, so both are collected before the cell is added.
      // A record with series 4 and no point adds nothing.
      case kValueCell: {
        std::optional<int64_t> seriesId;
        std::optional<int64_t> pointId;
        in.readRecord([&](int32_t part) {
          if (part != kCellSeries && part != kCellPoint) return false;
          (part == kCellSeries ? seriesId : pointId) = idOf(in.readValue());
          return true;
        });
        if (seriesId && pointId) selection->addValue(*seriesId, *pointId);
        return true;
      }
    }
    return false;
  });
  return selection;
}

void writeGanttSelectionXml(xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                            xmob::IXmobWriteContext* context, xmob::IXmobProperty* property,
                            GanttSelectionKind kind, const GanttSelectionParams& params) {
  // The ids alone decide: an anchor without any id is not stored.
  if (params.ids.empty()) return;
  XmlObjectWriter out(nullptr, serializer, writer, context, kChartNamespace, typeNameOf(kind));
  writer->startProperty(property, nullptr, 0);
  for (uint64_t id : params.ids) out.writeValue(kId, core::Value(id));
  out.writeValue(kAnchor, core::Value(params.anchor));
  writer->endProperty();
}

void readGanttSelectionXml(xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                           xmob::IXmobReadContext* context, GanttSelectionParams& params) {
  XmlObjectReader in(nullptr, serializer, reader, context);
  // Work is done on a copy, so an exception midway leaves params unchanged. The copy starts from
  // the current contents: with id 1 present and ids 2 and 3 read, the result holds all three, and
  // the old anchor stays if none is read.
  GanttSelectionParams staged = params;
  in.readRecord([&](int32_t number) {
    if (number != kId && number != kAnchor) return false;
    std::optional<uint64_t> id = unsignedIdOf(in.readDeclaredValue());
    // An unusable id or anchor is passed over and the rest of the record is still read.
    if (!id) return true;
    if (number == kId)
      staged.ids.insert(*id);
    else
      staged.anchor = *id;
    return true;
  });
  params = std::move(staged);
}

}  // namespace chart
