// The chart's binary stream form: the BinarySerializable and PersistentObject entries, the views
// the writer and reader work on, and the commit of a read content.
#include <utility>
#include <variant>

#include "Chart.h"
#include "annotations/ChartReferenceCollections.h"
#include "engine/ChartChangeSteps.h"
#include "engine/ChartStreamContent.h"
#include "engine/ChartStreamParts.h"
#include "engine/ChartStreamReader.h"
#include "engine/ChartStreamWriter.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/CompatibilityVersions.h"
#include "module/ChartException.h"
#include "module/ChartUpdateGuard.h"
#include "platform/com/HResultOf.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/host/ChartHostExtension.h"
#include "script/CommonSettingsObject.h"

namespace chart {

namespace {

// Joins several lambdas into one callable, from which std::visit picks the overload that fits the
// item's type. The using declaration puts the call operators of the bases into one overload set;
// without it a call would be ambiguous.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

// The attribute table expands to one member argument per row, so the arguments follow the order of
// the table's rows.
ChartAttributeConstRefs Chart::storedAttributes() const {
  return ChartAttributeConstRefs{props() CHART_ATTRIBUTES(CHART_ATTRIBUTE_MEMBER_CONST_ARGUMENT)};
}

ChartAttributeRefs Chart::storedAttributeRefs() {
  return ChartAttributeRefs{editProps() CHART_ATTRIBUTES(CHART_ATTRIBUTE_MEMBER_ARGUMENT)};
}

// Collects what the stream writer or reader works on. Both get the chart's own data sets, not the
// ones in use, and the same sub-objects. A reader also gets the functions that stage and commit
// references and common settings; a writer gets the palette callback, the value bounds and the
// area fractions instead.
ChartStreamParts Chart::streamParts(bool forWriting) {
  ChartStreamParts parts{.series = dataSets().own().Series,
                         .summary = dataSets().own().Summary,
                         .points = dataSets().own().Points,
                         .storedSeriesCount = dataSets().own().SeriesCount,
                         .storedPointCount = dataSets().own().PointCount,
                         .layout = ownAreasLayout(),
                         .resetStamp = getResetStamp(),
                         .trendlines = subObjects().trendlines()};
  for (std::size_t i = 0; i < subObjects().scales().size(); ++i)
    parts.scales[i] = subObjects().scale(i);
  parts.palette = subObjects().palette();
  parts.referenceBandsPalette = subObjects().referenceBandsPalette();
  parts.valuesAxis = subObjects().valuesAxis();
  parts.pointsAxis = subObjects().pointsAxis();
  parts.additionalValuesAxis = subObjects().additionalValuesAxis();
  parts.gaugeQualityBands = subObjects().gaugeQualityBands();
  parts.references = {subObjects().references(SubObjectReferences::ValuesLines),
                      subObjects().references(SubObjectReferences::ValuesBands),
                      subObjects().references(SubObjectReferences::PointsLines),
                      subObjects().references(SubObjectReferences::PointsBands)};
  parts.commonSettings = subObjects().commonSettings();
  parts.selectedObjects = subObjects().selectedObjects();
  parts.hostExtension = hostExtension();
  if (!forWriting) {
    parts.stageReferences = &makeStagedReferenceCollection;
    parts.commitReferences = &copyChartReferenceCollection;
    parts.commitCommonSettings = &copyCommonSettings;
    return parts;
  }

  // The series count, not the point count, is the palette's count for points too.
  parts.paletteColor = [this](int32_t index, bool seriesRecord, core::Color& out) {
    // Point records pass false for seriesRecord, so a point is never looked up as a line, even
    // where the series of the same index is one.
    const bool isLine = seriesRecord && isLineSeries(index);
    return paletteColor(index, dataSets().own().Series.size(), isLine, out);
  };
  parts.baseValue = getBaseValue();
  getAutoMaxValue(&parts.autoMaxValue);
  parts.maxValue = getMaxValue(&parts.hasMaxValue);
  getAutoMinValue(&parts.autoMinValue);
  parts.minValue = getMinValue(&parts.hasMinValue);
  parts.savedAreaFractions = computeSavedAreaFractions();
  return parts;
}

// Throws on a null storage; save() tests for null first, so its callers get E_POINTER instead.
void Chart::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  const ChartStreamParts parts = streamParts(true);
  // The attribute references are a temporary that lives until the end of this statement, so
  // creating the writer and calling write() belong in one expression.
  ChartStreamWriter(storedAttributes(), parts, *storage, mode).write();
}

// Works in three phases: parse into a staged content, commit it under an update guard, then pass
// on an owner recalculation that was put off meanwhile. The parts and attributes given to the
// reader describe the chart as it is before the commit.
void Chart::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  if (!storage) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
  // The whole stream is parsed before the chart changes, so a damaged one changes nothing.
  const ChartStreamParts parts = streamParts(false);
  ChartStreamContent content = ChartStreamReader(storedAttributes(), parts, *storage, mode).read();
  ChartUpdateGuard<IChart> guard(static_cast<IChart*>(this));
  {
    // The owner is asked once the whole content is in place.
    struct OwnerHold {
      Chart& chart;
      const bool outermost;
      // Only the hold that finds the flag clear counts as outermost. A load nested inside another
      // one therefore leaves the flag set when it ends, and the owner is not asked in the middle
      // of the outer commit.
      explicit OwnerHold(Chart& held) : chart(held), outermost(!held.m_ownerRecalculationHeld) {
        chart.m_ownerRecalculationHeld = true;
      }
      // Being a destructor, this releases the hold also when the commit throws.
      ~OwnerHold() {
        if (outermost) chart.m_ownerRecalculationHeld = false;
      }
    } hold(*this);
    commitStreamContent(content);
  }
  // In a nested load the flag is still held here, so the request stays pending for the outer
  // holder. It is cleared before the call, so that a request raised during the owner's
  // recalculation is not lost.
  if (!m_ownerRecalculationHeld && m_ownerRecalculationPending) {
    m_ownerRecalculationPending = false;
    m_dataOwner.recalculateOwner();
  }
}

// Applies a parsed content in a fixed order: host data, the items in stream order, the sub-object
// steps, then the fix-ups of colours, identifiers and sample data. Strings and cells are moved out
// of the content, so it can be committed only once.
void Chart::commitStreamContent(ChartStreamContent& content) {
  // Host data is dropped silently when the chart has no host extension.
  if (content.hostData) {
    if (com::ComPtr<host::ChartHostExtension> extension = hostExtension())
      extension->readStreamData(*content.hostData);
  }

  // The silent setters report a rectangle; a load has no use for it, so they all write into this
  // one.
  core::Rect ignored;
  const ChartAttributeValues& staged = content.attributes;
  // Applies one staged attribute in the way its table row asks. The row's Read column is pasted
  // onto CHART_COMMIT_ and so chooses between a silent setter, a plain setter call and a direct
  // store with or without recalculation and change mark.
  auto applyAttribute = [&](ChartAttributeId id) {
#define CHART_COMMIT_Set(Setter, member, value) \
  Setter(value, SetOptions::silent().reportingInto(&ignored));
#define CHART_COMMIT_Call(Setter, member, value) Setter(value);
#define CHART_COMMIT_Store(Setter, member, value) member = value;
#define CHART_COMMIT_StoreMark(Setter, member, value) \
  if (storeIfChanged(member, value)) markChanged();
// An equal value neither recalculates nor marks the chart, unlike AssignMark, which marks it in
// any case.
#define CHART_COMMIT_StoreRecalcMark(Setter, member, value) \
  if (storeIfChanged(member, value)) {                      \
    recalculate();                                          \
    markChanged();                                          \
  }
#define CHART_COMMIT_AssignMark(Setter, member, value) \
  member = value;                                      \
  markChanged();
#define CHART_COMMIT_ROW(Name, At, Type, Default, Range, Getter, Setter, Read, ...) \
  case ChartAttributeId::Name: {                                                    \
    CHART_COMMIT_##Read(Setter, CHART_ATTRIBUTE_MEMBER_##At(Name),                  \
                        CHART_ATTRIBUTE_IN_##At(staged, Name)) break;               \
  }
    // The table generates one case per attribute, so a new row needs no edit here unless it brings
    // a new Read kind, which then needs its own CHART_COMMIT_ macro.
    switch (id) { CHART_ATTRIBUTES(CHART_COMMIT_ROW) }
#undef CHART_COMMIT_ROW
#undef CHART_COMMIT_AssignMark
#undef CHART_COMMIT_StoreRecalcMark
#undef CHART_COMMIT_StoreMark
#undef CHART_COMMIT_Store
#undef CHART_COMMIT_Call
#undef CHART_COMMIT_Set
  };
  // The summary is kept outside the series list, so its special index must be caught before the
  // list is edited by index.
  auto ownSeries = [this](int32_t index) -> SeriesData& {
    return index == kSummarySeries ? editDataSets().editOwn().Summary
                                   : editDataSets().editOwn().Series.edit(index);
  };

  // The staged cells are applied once: by the point count or, failing that, by their own item.
  bool cellsApplied = false;
  // The record a series record of the stream is applied through; only the stream's fields vary.
  SeriesData record;
  using namespace stream_item;
  // One handler per kind of item; a kind without a matching handler does not compile. Handlers
  // that take a non-const item move its strings out.
  const auto apply = Overloaded{
      [&](const LegacyFrame& frame) {
        // Stored directly: the old header predates the setters' bookkeeping.
        editProps().Transparent = frame.transparent;
        editProps().BorderColor = frame.borderColor;
        editProps().Border = frame.border;
        // The old header describes chart and host together, so the frame values go to both; the
        // host flag goes to the extension alone.
        if (com::ComPtr<host::ChartHostExtension> extension = hostExtension()) {
          extension->setLegacyHeaderFlag(frame.hostFlag);
          extension->setTransparent(frame.transparent);
          extension->setBorderColor(frame.borderColor);
          extension->setBorder(frame.border);
        }
      },
      [&](const NextIds& ids) {
        setNextSeriesId(ids.series);
        setNextPointId(ids.points);
      },
      [&](const Attribute& attribute) { applyAttribute(attribute.id); },
      [&](const Count& count) {
        if (count.series) {
          setSeriesCount(count.count, CountOptions().deferring().restoringIds());
          return;
        }
        // Staged cells that span all series and points are the cells a changed count gives: the
        // series take them here, so that no cell is made (or sample value drawn) only to be
        // replaced. Nothing the items between here and the cells apply touches a cell. An
        // unchanged count makes no cell, and the cells' own item applies them.
        const bool cellsTaken =
            !cellsApplied && count.count != dataSets().own().PointCount &&
            content.cellPointCount == count.count &&
            content.cellSeriesCount == dataSets().own().SeriesCount &&
            content.cellSeriesCount == dataSets().own().Series.size() &&
            content.cells.size() == static_cast<std::size_t>(content.cellSeriesCount);
        // Example: the chart has 2 series and 3 points, and the stream gives 5 points with 2 rows
        // of cells for 5 points. The count changes from 3 to 5 and every size agrees, so the cells
        // travel with the count. Had the chart held 5 points already, cellsTaken would be false
        // and the ValueCells item would apply them.
        const CountOptions options = CountOptions().deferring().restoringIds();
        setPointCount(count.count, cellsTaken ? options.takingCells(&content.cells) : options);
        // Once set, the flag stays set, because the staged cells have been handed over and must
        // not be applied again.
        cellsApplied = cellsApplied || cellsTaken;
      },
      [&](SeriesRecord& item) {
        // The fields no stream record carries stay as a default record has them.
        record.Color = item.color;
        record.Line = item.line;
        record.Marker = item.marker;
        record.Text = std::move(item.text);
        record.TextGiven = item.textGiven;
        record.Separate = item.separate;
        record.GraphicalRepresentationType = item.graphicalRepresentationType;
        // Each item overwrites the same fields of the shared record, so nothing carries over from
        // the series before. The identifier and the version-dependent fields follow directly on
        // the stored series.
        setSeriesData(item.index, record, false);
        SeriesData& own = ownSeries(item.index);
        own.Id = item.id;
        if (item.version >= 20) own.Details = item.details;
        // A version 21 record brings details but no value or colour priority, which then stay as
        // they are after setSeriesData; a version 22 record brings all three.
        if (item.version >= 22) {
          own.Value = item.value;
          own.ColorPriority = item.colorPriority;
        }
      },
      [&](const PointRecord& item) {
        setPointData(item.index, item.record, false);
        PointData& own = editDataSets().editOwn().Points.edit(item.index);
        own.Id = item.id;
        // The late fields came in steps: version 19 has colour, line, marker and the two
        // series-related settings, 20 adds details, 22 adds value and colour priority. A version
        // 20 record thus leaves the last two alone.
        if (item.version >= 19) {
          own.setColor(item.late.getColor());
          own.setLine(item.late.getLine());
          own.setMarker(item.late.getMarker());
          own.setSeparateWhenSeries(item.late.getSeparateWhenSeries());
          own.setIndicatorWhenSeries(item.late.getIndicatorWhenSeries());
        }
        if (item.version >= 20) own.setDetails(item.late.getDetails());
        if (item.version >= 22) {
          own.setValue(item.late.getValue());
          own.setColorPriority(item.late.getColorPriority());
        }
      },
      [&](const ShowArea& item) {
        // Any area other than the title is taken as the legend.
        if (item.area == kAreaTitle)
          setShowTitle(item.shown, SetOptions::silent().reportingInto(&ignored));
        else
          setShowLegend(item.shown, SetOptions::silent().reportingInto(&ignored));
      },
      [&](const BaseValue& item) {
        setBaseValue(item.value, SetOptions::silent().reportingInto(&ignored));
      },
      [&](const ValueBounds& bounds) {
        // Flag and bound are both applied, so a stored bound reaches its setter even when the
        // automatic flag is on.
        setAutoMaxValue(bounds.autoMax);
        setMaxValue(bounds.max, SetOptions::silent().reportingInto(&ignored));
        setAutoMinValue(bounds.autoMin);
        setMinValue(bounds.min, SetOptions::silent().reportingInto(&ignored));
      },
      [&](const AreasPlaced& item) { setOwnAreasPlaced(item.placed); },
      [&](const AreaCoordinates& item) {
        const std::array<core::Numeric, 4>& c = item.coordinates;
        // The two middle coordinates change places: stored 1, 2, 3, 4 are passed as 1, 3, 2, 4.
        // The area's present "set" state is handed back in, since the stream carries that state in
        // an item of its own.
        setAreaCoordinates(item.area, c[0], c[2], c[1], c[3], getAreaCoordinatesSet(item.area));
      },
      [&](const AreaCoordinatesGiven& item) { setAreaCoordinatesSet(item.area, item.given); },
      [&](const AreaPlacement& item) { setOwnAreaPlacementMode(item.area, item.mode); },
      [&](const DefaultAreaPlacements&) {
        setOwnAreaPlacementMode(kAreaPlot, 1);
        // A legend in mode 6 and a title in mode 8 keep their modes; for example, a legend in mode
        // 2 becomes 5, while one in mode 6 stays. The plot gets mode 1 regardless.
        if (ownAreaPlacementMode(kAreaLegend) != 6) setOwnAreaPlacementMode(kAreaLegend, 5);
        if (ownAreaPlacementMode(kAreaTitle) != 8) setOwnAreaPlacementMode(kAreaTitle, 1);
      },
      [&](const ResetStamp& item) { setResetStamp(item.stamp); },
      [&](const Trendlines& item) {
        // The stream's collections replace the present ones as a whole. They are keyed by series
        // identifier, so of two collections with the same identifier the later one stays.
        editSubObjects().editTrendlines().clear();
        for (const com::ComPtr<ITrendlines>& collection : item.collections) {
          collection->setChart(this);
          editSubObjects().editTrendlines()[collection->seriesId()] =
              com::ComPtr<IUnknown>(collection.get());
        }
      },
      [&](const SeriesShowFlags& item) {
        for (const SeriesShowFlags::Flags& flags : item.records) {
          SeriesData& own = ownSeries(flags.index);
          own.ShowGraphicalDataRepresentationInChartLegend = flags.inLegend;
          own.ShowGraphicalDataRepresentationInChart = flags.inChart;
        }
      },
      [&](const LatePointColors& item) {
        // Colours are matched to points by position, not by identifier: the first belongs to point
        // 0.
        for (std::size_t j = 0; j < item.colors.size(); ++j)
          editDataSets().editOwn().Points.edit(static_cast<int32_t>(j)).setColor(item.colors[j]);
      },
      [&](LateSeries& item) {
        for (LateSeries::Record& late : item.records) {
          SeriesData& own = ownSeries(late.index);
          own.Color = late.color;
          own.Marker = late.marker;
          // Below version 72 only colour and marker are taken. Version 72 adds the stacking, axis
          // and format fields, and 73 the values edit mode, so older records leave those fields
          // untouched.
          if (item.version >= 72) {
            own.StackType = late.stackType;
            own.GraphicalRepresentationType = late.graphicalRepresentationType;
            own.UsedValueAxis = late.usedValueAxis;
            own.StackGroup = std::move(late.stackGroup);
            own.LabelValueFormat = std::move(late.labelValueFormat);
            own.LabelPercentFormat = std::move(late.labelPercentFormat);
            own.DataTableFormat = std::move(late.dataTableFormat);
          }
          if (item.version >= 73) own.ValuesEditMode = late.valuesEditMode;
        }
      },
      [&](const ValueCells&) {
        // The point count has already taken the cells; applying them again would swap handed-over
        // rows into the series.
        if (cellsApplied) return;
        cellsApplied = true;
        const auto points = static_cast<std::size_t>(content.cellPointCount);
        for (int32_t i = 0; i < content.cellSeriesCount; ++i) {
          SeriesValueCells& values = editDataSets().editOwn().Series.edit(i).Values;
          SeriesValueCells& staged = content.cells[static_cast<std::size_t>(i)];
          // Cells beyond the stored points are not the stream's: they stay.
          if (values.size() > points)
            staged.insert(staged.end(), std::make_move_iterator(values.begin() + points),
                          std::make_move_iterator(values.end()));
          // Example: with 5 cells in the series and 3 points in the stream, cells 3 and 4 are
          // appended to the 3 staged ones, and the swap leaves the series with 5 again. With 3 or
          // fewer cells nothing is appended and the series simply gets the staged row.
          values.swap(staged);
        }
      },
  };
  // Stream order matters, because a later item overwrites what an earlier one stored; a late
  // series record, for instance, replaces the colour its series record set.
  for (ChartStreamItem& item : content.items) std::visit(apply, item);

  // Sub-objects take their staged state after the chart's own items, as their loads come late in
  // the stream and win; the fix-ups then see the committed palette.
  for (const std::function<void()>& step : content.subObjectSteps) step();

  // Streams of an older compatibility keep the colours they carry. For newer ones the palette is
  // applied again to series and points separately, each only while its design flag is off.
  if (content.compatibility >= kVersion8_3_10) {
    if (!getSeriesDesign()) applyPaletteColorsToSeries();
    if (!getPointsDesign()) applyPaletteColorsToPoints();
  }
  // Whatever the design, as the XML reader does: a damaged stream's records may repeat an
  // identifier or take the summary's, and the chart's XML form must read back as it was written.
  ensureUniqueSeriesIds();
  ensureUniquePointIds();
  rebuildSampleSeries();
  rebuildSamplePoints();
  dropStaleItemObjects();
}

HRESULT Chart::getClassID(CLSID* out) { return core::answerClassID(out, ids::kCLSID_Chart); }

// Exceptions must not cross the COM boundary, so hresultOf turns them into a result code.
HRESULT Chart::save(core::IOutPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { toStream(storage, 0); });
}

HRESULT Chart::load(core::IInPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] { fromStream(storage, 0); });
}

}  // namespace chart
