// The chart's binary stream form: round trips, the versions written, and the edge cases of the
// form.
#include "ChartStreamTestSupport.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/ChartStreamFormat.h"

namespace chart::test {
namespace {

// Compares the attributes of one series but not its cells, which expectSameCharts walks itself. A
// new field of SeriesData has to be added here, or a loss in the stream shows up at best as a
// difference in bytes. The checks do not stop at the first mismatch, so one run lists all fields
// that differ.
void expectSameRecords(const SeriesData& a, const SeriesData& b) {
  EXPECT_EQ(a.Id, b.Id);
  EXPECT_EQ(a.Details, b.Details);
  EXPECT_EQ(a.Color, b.Color);
  EXPECT_EQ(a.Line, b.Line);
  EXPECT_EQ(a.Marker, b.Marker);
  EXPECT_EQ(a.Text, b.Text);
  EXPECT_EQ(a.Separate, b.Separate);
  EXPECT_EQ(a.TextGiven, b.TextGiven);
  EXPECT_EQ(a.Value, b.Value);
  EXPECT_EQ(a.ColorPriority, b.ColorPriority);
  EXPECT_EQ(a.ShowGraphicalDataRepresentationInChartLegend,
            b.ShowGraphicalDataRepresentationInChartLegend);
  EXPECT_EQ(a.ShowGraphicalDataRepresentationInChart, b.ShowGraphicalDataRepresentationInChart);
  EXPECT_EQ(a.StackType, b.StackType);
  EXPECT_EQ(a.GraphicalRepresentationType, b.GraphicalRepresentationType);
  EXPECT_EQ(a.UsedValueAxis, b.UsedValueAxis);
  EXPECT_EQ(a.StackGroup, b.StackGroup);
  EXPECT_EQ(a.LabelValueFormat, b.LabelValueFormat);
  EXPECT_EQ(a.LabelPercentFormat, b.LabelPercentFormat);
  EXPECT_EQ(a.DataTableFormat, b.DataTableFormat);
  EXPECT_EQ(a.ValuesEditMode, b.ValuesEditMode);
}

/// Every attribute row, then what lies beside the attribute list.
void expectSameCharts(Chart& a, Chart& b) {
  // Comparing the list of differences with an empty list, rather than testing a flag, makes the
  // failure message print the names of the attributes that differ.
  EXPECT_EQ(differingAttributes(a.storedAttributes(), b.storedAttributes()),
            std::vector<std::string_view>{});
  EXPECT_EQ(a.getResetStamp(), b.getResetStamp());
  EXPECT_EQ(a.getAreasPlaced(), b.getAreasPlaced());
  for (int32_t area : {kAreaPlot, kAreaLegend, kAreaTitle})
    EXPECT_EQ(a.areasLayout().getPlacementMode(area), b.areasLayout().getPlacementMode(area))
        << area;
  // The getter hands out left, right, top, bottom, which is not the order in which the stream
  // stores them.
  core::Numeric l1, r1, t1, b1, l2, r2, t2, b2;
  a.getLegendAreaCoordinates(l1, r1, t1, b1);
  b.getLegendAreaCoordinates(l2, r2, t2, b2);
  EXPECT_TRUE(l1 == l2 && r1 == r2 && t1 == t2 && b1 == b2);
  EXPECT_EQ(a.getPlotAreaCoordinatesSet(), b.getPlotAreaCoordinatesSet());
  EXPECT_EQ(a.getTitleAreaCoordinatesSet(), b.getTitleAreaCoordinatesSet());

  const RecordList<SeriesData>& sa = a.seriesInUse();
  const RecordList<SeriesData>& sb = b.seriesInUse();
  // The loop indexes both lists by the size of the first, so unequal sizes must end the
  // comparison. ASSERT leaves this helper alone: the calling test goes on with its next statement.
  ASSERT_EQ(sa.size(), sb.size());
  for (int32_t i = 0; i < sa.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "series " << i);
    expectSameRecords(sa[i], sb[i]);
    // Guards the cell loop in the same way, as the second chart's cells are read with the first
    // chart's indexes.
    ASSERT_EQ(sa[i].Values.size(), sb[i].Values.size());
    for (std::size_t j = 0; j < sa[i].Values.size(); ++j) {
      const ChartValueData& x = sa[i].Values[j];
      const ChartValueData& y = sb[i].Values[j];
      EXPECT_EQ(x.getValue(), y.getValue()) << "cell " << j;
      EXPECT_EQ(x.hasNumber(), y.hasNumber()) << "cell " << j;
      EXPECT_EQ(x.getDetails(), y.getDetails()) << "cell " << j;
      EXPECT_EQ(x.getToolTip(), y.getToolTip()) << "cell " << j;
      EXPECT_EQ(x.getEditMode(), y.getEditMode()) << "cell " << j;
    }
  }
  // The summary series is fetched by its own index and compared by attributes, without cells.
  expectSameRecords(test::ownSeries(a, Chart::kSummarySeries),
                    test::ownSeries(b, Chart::kSummarySeries));
  const RecordList<PointData>& pa = a.pointsInUse();
  const RecordList<PointData>& pb = b.pointsInUse();
  ASSERT_EQ(pa.size(), pb.size());
  for (int32_t j = 0; j < pa.size(); ++j) {
    SCOPED_TRACE(testing::Message() << "point " << j);
    EXPECT_EQ(pa[j].Id, pb[j].Id);
    EXPECT_EQ(pa[j].Text, pb[j].Text);
    EXPECT_EQ(pa[j].getTextGiven(), pb[j].getTextGiven());
    EXPECT_EQ(pa[j].getColor(), pb[j].getColor());
    EXPECT_EQ(pa[j].getLine(), pb[j].getLine());
    EXPECT_EQ(pa[j].getMarker(), pb[j].getMarker());
    EXPECT_EQ(pa[j].getSeparateWhenSeries(), pb[j].getSeparateWhenSeries());
    EXPECT_EQ(pa[j].getIndicatorWhenSeries(), pb[j].getIndicatorWhenSeries());
    EXPECT_EQ(pa[j].getDetails(), pb[j].getDetails());
    EXPECT_EQ(pa[j].getValue(), pb[j].getValue());
    EXPECT_EQ(pa[j].getColorPriority(), pb[j].getColorPriority());
  }

  // Pointers to member functions let one body compare the same sub-object of both charts. The
  // query must succeed on both sides before the pointers are used, hence the ASSERT inside.
  for (auto getter : {&Chart::getPointsScale, &Chart::getValuesScale, &Chart::getSeriesScale,
                      &Chart::getAdditionalValuesScale}) {
    auto x = subObject<IChartScale>((a.*getter)());
    auto y = subObject<IChartScale>((b.*getter)());
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->getGridLinesShowMode(), y->getGridLinesShowMode());
    EXPECT_EQ(x->getScaleLabelLocation(), y->getScaleLabelLocation());
    EXPECT_EQ(x->getLabelOrientation(), y->getLabelOrientation());
    EXPECT_EQ(x->getLabelFormat(), y->getLabelFormat());
    EXPECT_EQ(x->getMaxLabelRows(), y->getMaxLabelRows());
  }
  for (auto getter :
       {&Chart::getColorPaletteDescription, &Chart::getReferenceBandsColorPaletteDescription}) {
    auto x = subObject<IChartColorPaletteDescription>((a.*getter)());
    auto y = subObject<IChartColorPaletteDescription>((b.*getter)());
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->getColorPalette(), y->getColorPalette());
    EXPECT_EQ(x->getGradientPaletteMaxColors(), y->getGradientPaletteMaxColors());
    EXPECT_EQ(x->getGradientPaletteStartColor(), y->getGradientPaletteStartColor());
    EXPECT_EQ(x->getGradientPaletteEndColor(), y->getGradientPaletteEndColor());
    EXPECT_EQ(x->getColors(), y->getColors());
  }
  for (auto getter :
       {&Chart::getValuesAxis, &Chart::getPointsAxis, &Chart::getAdditionalValuesAxis}) {
    auto x = subObject<IChartAxis>((a.*getter)());
    auto y = subObject<IChartAxis>((b.*getter)());
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->getMaxValue(), y->getMaxValue());
    EXPECT_EQ(x->getMinValue(), y->getMinValue());
    EXPECT_EQ(x->getMaxValueDetectionMethod(), y->getMaxValueDetectionMethod());
  }
}

// Adds nothing to the engine fixture; it gives these tests a suite name of their own.
class ChartStreamTest : public ChartEngineTest {};

/// The items of a stream, flat: lists become their begin and end items; doubles and Numerics
/// keep their values.
struct FlatItem {
  core::ListItemType type;
  // Stays at the default for types other than Double and Numeric, so it tells something just for
  // items of those two.
  core::Numeric value;
};
// Peeks at the type and then reads exactly one item with the matching getter. A case that read
// nothing would leave the stream where it is and the loop would not end; one that read two would
// lose an item from the result.
std::vector<FlatItem> flatItems(const std::vector<uint8_t>& bytes) {
  using core::ListItemType;
  core::ListInStream stream(bytes);
  std::vector<FlatItem> items;
  while (!stream.atEnd()) {
    const ListItemType type = stream.peekType();
    FlatItem item{type, core::Numeric()};
    switch (type) {
      case ListItemType::Bool:
        stream.getBool();
        break;
      case ListItemType::Int32:
        stream.getInt();
        break;
      case ListItemType::UInt32:
        stream.getUInt();
        break;
      case ListItemType::Int64:
        stream.getInt64();
        break;
      case ListItemType::UInt64: {
        uint64_t ignored = 0;
        stream.get(ignored);
        break;
      }
      case ListItemType::Double:
        item.value = core::Numeric(stream.getDouble());
        break;
      case ListItemType::Numeric:
        item.value = stream.getNumeric();
        break;
      case ListItemType::WString:
        stream.getWString();
        break;
      case ListItemType::String:
        stream.getString();
        break;
      case ListItemType::Guid:
        stream.getGUID();
        break;
      case ListItemType::Date:
        stream.getDate();
        break;
      case ListItemType::BeginList:
        stream.getBeginOfList();
        break;
      case ListItemType::EndList:
        stream.getEndOfList();
        break;
      // The unknown item has not been read, so the loop cannot go on. The failure is recorded and
      // the items found so far are returned.
      default:
        ADD_FAILURE() << "unexpected item";
        return items;
    }
    items.push_back(item);
  }
  return items;
}
/// The values of the run of twelve items of type that begins the count-th such run (from 0).
std::vector<core::Numeric> runOfTwelve(const std::vector<FlatItem>& items, core::ListItemType type,
                                       int count) {
  // Written as a sum because size() is unsigned: with fewer than twelve items, size() - 12 would
  // wrap to a huge number.
  for (std::size_t k = 0; k + 12 <= items.size(); ++k) {
    bool run = true;
    for (std::size_t m = k; m < k + 12 && run; ++m) run = items[m].type == type;
    // A run counts from its first item alone. Fourteen doubles starting at index 5 match at 5, 6
    // and 7, but 6 and 7 are passed over because the item before them has the same type. The
    // result is then the first twelve of the fourteen.
    if (!run || (k > 0 && items[k - 1].type == type)) continue;
    // With count 1 the first run is skipped and count drops to 0; the second run then fails this
    // test and is returned.
    if (count-- > 0) continue;
    std::vector<core::Numeric> values;
    for (std::size_t m = k; m < k + 12; ++m) values.push_back(items[m].value);
    return values;
  }
  // An empty result means that there is no such run, so callers check the size before they index.
  return {};
}

// Write, read into a new chart, compare, write again. The second write also finds losses in state
// that expectSameCharts does not look at, provided the writer puts it in the stream.
TEST_F(ChartStreamTest, RoundTripKeepsEveryAttributeAndRewritesTheSameBytes) {
  struct Case {
    const char* name;
    int32_t mode;
  };
  const Case cases[] = {{"generic value form", 0}, {"component value form", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> source = createChart();
    fillRichChart(body(source));
    // The mode must be the same for writing and reading, since it selects the form in which values
    // are stored.
    const std::vector<uint8_t> bytes = writeChartBytes(body(source), c.mode);

    com::ComPtr<IChart> target = createChart();
    readChartBytes(body(target), bytes, c.mode);
    expectSameCharts(body(source), body(target));
    EXPECT_EQ(writeChartBytes(body(target), c.mode), bytes);
  }
}

// The writer makes room for the records from the first record's length: a first record far
// shorter or far longer than the others, among the series or the points, reads back as written.
TEST_F(ChartStreamTest, RecordsLongerOrShorterThanTheFirstRoundTrip) {
  // The cases keep pointers into this string, so it has to be declared before them and stay
  // unchanged while they are in use.
  const std::u16string longText(3000, u'x');
  struct Case {
    const char* name;
    const char16_t* firstSeries;
    const char16_t* otherSeries;
    const char16_t* firstPoint;
    const char16_t* otherPoints;
  };
  const Case cases[] = {
      {"first series record shorter", u"a", longText.c_str(), u"p", u"p"},
      {"first series record longer", longText.c_str(), u"a", u"p", u"p"},
      {"first point record shorter", u"s", u"s", u"a", longText.c_str()},
      {"first point record longer", u"s", u"s", longText.c_str(), u"a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> source = createChart();
    test::ChartBuilder(body(source)).data(40, 30);
    // Index 0 alone gets the first text. In the first case that makes one record with a single
    // character followed by 39 with 3000 each, the largest jump from the first length.
    for (int32_t i = 0; i < 40; ++i)
      source->setSeriesTextAt(i, localText(i == 0 ? c.firstSeries : c.otherSeries, u"-"));
    for (int32_t j = 0; j < 30; ++j)
      source->setPointTextAt(j, localText(j == 0 ? c.firstPoint : c.otherPoints, u"-"));
    const std::vector<uint8_t> bytes = writeChartBytes(body(source));

    com::ComPtr<IChart> target = createChart();
    readChartBytes(body(target), bytes);
    expectSameCharts(body(source), body(target));
    EXPECT_EQ(writeChartBytes(body(target)), bytes);
  }
}

// The read cells take the place of the series' cells whole, whatever cells the chart held before.
TEST_F(ChartStreamTest, ReadCellsReplaceTheCellsOfAChartThatHeldOthers) {
  // The counts are those the target holds before it reads. Zero series leaves the new chart as it
  // was created.
  struct Case {
    const char* name;
    int32_t series;
    int32_t points;
  };
  com::ComPtr<IChart> source = createChart();
  fillRichChart(body(source));
  const std::vector<uint8_t> bytes = writeChartBytes(body(source), 0);
  // Taken from the source, so the cases stay larger than, smaller than or equal to it even if
  // fillRichChart changes its counts.
  const int32_t series = body(source).getStoredSeriesCount();
  const int32_t points = body(source).getStoredPointCount();
  const Case cases[] = {{"fresh", 0, 0},
                        {"more series and points", series + 3, points + 30},
                        {"fewer", 1, 2},
                        {"the same counts", series, points},
                        {"the same points, more series", series + 2, points}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> target = createChart();
    Chart& chart = body(target);
    if (c.series > 0) {
      // The options keep the address of this rectangle, so it must live as long as they are used.
      core::Rect invalid;
      const CountOptions options =
          CountOptions(SetOptions::silent().reportingInto(&invalid)).deferring();
      chart.setSeriesCount(c.series, options);
      chart.setPointCount(c.points, options);
      for (int32_t i = 0; i < c.series; ++i)
        for (int32_t j = 0; j < c.points; ++j) {
          // Old cells get a number and a tip of their own, such as 201 for series 2 and point 1. A
          // cell that survived the read would show up in the comparison of values or of tips.
          chart.storeValue(i, j, core::Value(core::Numeric(i * 100 + j)));
          chart.storeValueToolTipText(i, j, u"old tip");
        }
    }
    readChartBytes(chart, bytes, 0);
    expectSameCharts(body(source), chart);
    EXPECT_EQ(writeChartBytes(chart, 0), bytes);
  }
}

// Two charts are built alike. The first is placed in a known rectangle and its frames give the
// expected insets; the second is written, and its stream must hold those insets twice, as doubles
// and as Numerics, and after them the stored coordinates.
TEST_F(ChartStreamTest, AreaInsetsAreWrittenAsTheAreasArePlacedAndTheStoredCoordinatesLast) {
  struct Case {
    const char* name;
    // Without a value setBounds is not called on the written chart.
    std::optional<core::Rect> bounds;
  };
  const Case cases[] = {
      {"placed in its rectangle", core::Rect(0, 0, 400, 300)},
      {"a rectangle away from the origin", core::Rect(30, 20, 430, 320)},
      {"never given a rectangle: as placed in 480 x 360", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both charts must come from the same steps, as the expected numbers are measured on one and
    // looked up in the stream of the other.
    auto makeChart = [&](const std::optional<core::Rect>& bounds) {
      com::ComPtr<IChart> chart = createChart();
      chart->setSeriesCountNotify(3);
      chart->setPointCountNotify(2);
      chart->setTitleTextNotify(core::LocalWString(u"#", u"Title"));
      chart->setLegendAreaPlacementNotify(3);
      body(chart).setLegendAreaCoordinates(
          core::Numeric::fromString("0.7"), core::Numeric::fromString("0.05"),
          core::Numeric::fromString("0.2"), core::Numeric::fromString("0.3"), true);
      if (bounds) body(chart).setBounds(*bounds);
      return chart;
    };
    // The chart that supplies the expected insets is always placed, with 480 x 360 standing in for
    // the missing rectangle.
    const core::Rect rect = c.bounds.value_or(core::Rect(0, 0, 480, 360));
    com::ComPtr<IChart> placed = makeChart(rect);
    std::vector<core::Numeric> insets;
    for (int32_t area : {kAreaPlot, kAreaLegend, kAreaTitle}) {
      int32_t left = 0, top = 0, right = 0, bottom = 0;
      placed->getAreaFrameRect(area, left, top, right, bottom);
      // An inset is the distance from the same side of the rectangle, as a share of its width or
      // height. In the rectangle from 30 to 430, a frame whose left edge is at 70 has a left inset
      // of (70 - 30) / 400 = 0.1. Leaving out the origin would give 0.175.
      insets.push_back(core::Numeric(left - rect.left) / core::Numeric(rect.width()));
      insets.push_back(core::Numeric(top - rect.top) / core::Numeric(rect.height()));
      insets.push_back(core::Numeric(rect.right - right) / core::Numeric(rect.width()));
      insets.push_back(core::Numeric(rect.bottom - bottom) / core::Numeric(rect.height()));
    }

    // Written without asking for its frames first, so the stream has to be right for a chart whose
    // layout nobody has queried.
    com::ComPtr<IChart> written = makeChart(c.bounds);
    core::Numeric stored[4];
    written->getLegendAreaCoordinates(stored[0], stored[1], stored[2], stored[3]);
    const std::vector<FlatItem> items = flatItems(writeChartBytes(body(written)));
    const std::vector<core::Numeric> asDoubles = runOfTwelve(items, core::ListItemType::Double, 0);
    // The first run of Numerics repeats the insets and the second holds the stored coordinates, so
    // the two are told apart by their order in the stream.
    const std::vector<core::Numeric> asNumerics =
        runOfTwelve(items, core::ListItemType::Numeric, 0);
    const std::vector<core::Numeric> storedLast =
        runOfTwelve(items, core::ListItemType::Numeric, 1);
    // Needed before the loop, as a run that was not found comes back empty.
    ASSERT_EQ(asDoubles.size(), 12u);
    ASSERT_EQ(asNumerics.size(), 12u);
    ASSERT_EQ(storedLast.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
      SCOPED_TRACE(k);
      // The doubles are compared after the same conversion of the exact quotient, so no tolerance
      // is needed. The Numerics are compared without conversion.
      EXPECT_EQ(asDoubles[k].toDouble(), insets[k].toDouble());
      EXPECT_TRUE(asNumerics[k] == insets[k]);
    }
    // The legend's stored coordinates, in the stream's order left, top, right, bottom.
    EXPECT_TRUE(storedLast[4] == stored[0] && storedLast[5] == stored[2] &&
                storedLast[6] == stored[1] && storedLast[7] == stored[3]);
    core::Numeric after[4];
    written->getLegendAreaCoordinates(after[0], after[1], after[2], after[3]);
    for (int k = 0; k < 4; ++k)
      EXPECT_TRUE(after[k] == stored[k]) << "writing leaves the layout alone";
  }
}

// Reads the outer structure item by item instead of through the chart, so a reader that accepts
// several versions cannot hide a change in what is written.
TEST_F(ChartStreamTest, WritesHeaderVersion11AndMainVersion74) {
  com::ComPtr<IChart> chart = createChart();
  fillRichChart(body(chart));
  core::ListInStream stream(writeChartBytes(body(chart)));
  stream.getBeginOfList();
  EXPECT_EQ(stream.getInt(), 11);
  EXPECT_TRUE(stream.atEndOfList());
  stream.getEndOfList();
  stream.getBeginOfList();
  EXPECT_EQ(stream.getInt(), 74);
  // The next identifiers for series and points follow the version. The expected numbers come from
  // fillRichChart and have to change with it.
  EXPECT_EQ(stream.getInt64(), 50);
  EXPECT_EQ(stream.getInt64(), 500);
  // Skipping stops before the end item, which still has to be read. After it the stream must be
  // finished: nothing follows the main list.
  stream.skipListContent();
  stream.getEndOfList();
  EXPECT_TRUE(stream.atEnd());
}

// Goes through the persistence interface, which must give the same bytes as the direct call and,
// unlike it, report failures as result codes.
TEST_F(ChartStreamTest, PersistentObjectSavesAndLoadsTheSameForm) {
  com::ComPtr<IChart> source = createChart();
  fillRichChart(body(source));
  com::ComPtr<core::PersistentObject> persistent = subObject<core::PersistentObject>(source.get());
  ASSERT_TRUE(persistent);
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  ASSERT_EQ(persistent->save(out.get()), S_OK);
  EXPECT_EQ(out->bytes(), writeChartBytes(body(source)));

  com::ComPtr<IChart> target = createChart();
  auto loader = subObject<core::PersistentObject>(target.get());
  com::ComPtr<core::MemoryInStorage> in = core::MemoryInStorage::create(out->bytes());
  ASSERT_EQ(loader->load(in.get()), S_OK);
  expectSameCharts(body(source), body(target));

  // Three bytes that do not form a stream must give a failed result. This comes after the
  // comparison, so what the target holds afterwards is not checked.
  com::ComPtr<core::MemoryInStorage> damaged =
      core::MemoryInStorage::create(std::vector<uint8_t>{1, 2, 3});
  EXPECT_TRUE(FAILED(loader->load(damaged.get())));
  EXPECT_EQ(loader->load(nullptr), E_POINTER);
  CLSID clsid{};
  EXPECT_EQ(persistent->getClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, ids::kCLSID_Chart);
}

// Decodes the series records by hand, because the main records hold resolved values while the
// automatic settings travel elsewhere in the stream. The order of the reads is that of a version
// 74 series record, and a change to the record has to be followed here.
TEST_F(ChartStreamTest, FirstRecordsCarryResolvedMarkersAndColours) {
  com::ComPtr<IChart> chart = createChart();
  test::ChartBuilder(body(chart)).data(9, 1);
  for (int32_t i = 0; i < 9; ++i) {
    test::editSeries(body(chart), i, [&](SeriesData& record) { record.Marker = kMarkerAuto; });
    test::editSeries(body(chart), i, [&](SeriesData& record) { record.Color = core::Color(); });
  }
  core::ListInStream stream(writeChartBytes(body(chart)));
  // Steps over the whole header list; the version and the two next identifiers of the main list
  // are read after it.
  stream.getBeginOfList();
  stream.skipListContent();
  stream.getEndOfList();
  stream.getBeginOfList();
  stream.getInt();
  stream.getInt64();
  stream.getInt64();
  EXPECT_TRUE(stream.getBool());
  EXPECT_EQ(stream.getInt(), 9);
  // Series 0 to 7 follow the cycle 3, 1, 2, and series 8 has 3.
  const int32_t expected[] = {3, 1, 2, 3, 1, 2, 3, 1, 3, 1};
  // Nine series give ten records, the last one for the summary series. It was not edited above, so
  // its colour is read but not checked, and its marker is expected to be 1.
  for (int32_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    core::Color color;
    core::from_stream(stream, color);
    if (i < 9) {
      EXPECT_EQ(color.kind(), core::ColorKind::Absolute);
    }
    core::KyLine line;
    core::from_stream(stream, line);
    EXPECT_EQ(stream.getInt(), i < 9 ? expected[i] : 1);
    core::LocalWString text;
    text.deserialize(stream);
    // Three flags and the identifier stand between the text and the two values. They are read just
    // to keep the position.
    stream.getBool();
    stream.getBool();
    stream.getBool();
    stream.getInt64();
    core::GenericValue skipped;
    // Values are read from a storage, not from a list stream, so the stream is wrapped for the two
    // reads.
    com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(stream);
    core::GenericValue::deserialize(*storage, skipped);
    core::GenericValue::deserialize(*storage, skipped);
    // Takes over the position behind the two values. Without it the next read would start at the
    // first value again.
    stream = *storage->getListStream();
    stream.getBool();
  }
  // The exact markers come back from the late series lists.
  com::ComPtr<IChart> target = createChart();
  readChartBytes(body(target), writeChartBytes(body(chart)));
  for (int32_t i = 0; i < 9; ++i) {
    EXPECT_EQ(test::ownSeries(body(target), i).Marker, kMarkerAuto);
    // The main record held an absolute colour, yet the chart that read it is automatic again, so
    // the resolved colour must not replace the setting.
    EXPECT_EQ(test::ownSeries(body(target), i).Color.kind(), core::ColorKind::Automatic);
  }
}

// The direct calls raise an exception where load() of the persistence interface returns E_POINTER.
// The bytes taken before and after show that neither call altered what the chart would write.
TEST_F(ChartStreamTest, NullStorageRaisesAndChangesNothing) {
  com::ComPtr<IChart> chart = createChart();
  fillRichChart(body(chart));
  const std::vector<uint8_t> before = writeChartBytes(body(chart));
  EXPECT_THROW(body(chart).fromStream(nullptr, 0), core::Exception);
  EXPECT_THROW(body(chart).toStream(nullptr, 0), core::Exception);
  EXPECT_EQ(writeChartBytes(body(chart)), before);
}

TEST_F(ChartStreamTest, NewerWritersItemsAreSkipped) {
  com::ComPtr<IChart> source = createChart();
  fillRichChart(body(source));
  std::vector<uint8_t> bytes = writeChartBytes(body(source));
  // A version-75 writer appended an int and a list to the main list.
  core::ListOutStream version;
  // Encoding the version on its own gives the exact bytes to search for, type byte included. The
  // first match is taken, which relies on the bytes before it, the header list and its 11, not
  // containing the pattern.
  version.put(int32_t{74});
  auto at = std::search(bytes.begin(), bytes.end(), version.bytes().begin(), version.bytes().end());
  // Must hold before the patch below writes through the iterator.
  ASSERT_NE(at, bytes.end());
  const int32_t newer = 75;
  // Skips the type byte and overwrites the number in place. The length stays the same, so nothing
  // after it moves.
  std::memcpy(&*(at + 1), &newer, sizeof newer);
  core::ListOutStream extra;
  extra.put(int32_t{7});
  extra.putBeginOfList();
  extra.put(tql::WString(u"later item"));
  extra.putEndOfList();
  // The last byte is the end item of the main list, so inserting before it puts the extra items
  // inside that list. The insertion may move the buffer, and the iterator found above is not used
  // after it.
  bytes.insert(bytes.end() - 1, extra.bytes().begin(), extra.bytes().end());

  com::ComPtr<IChart> target = createChart();
  readChartBytes(body(target), bytes);
  expectSameCharts(body(source), body(target));
}

// The host has stream data while the source is written and none while the target reads. The reader
// must then pass over the host's list as a whole and still find the items behind it, which the
// comparison of the charts shows.
TEST_F(ChartStreamTest, HostExtensionDataTravelsAsOneList) {
  process().hostExtensionSettings().hasStreamData = true;
  com::ComPtr<IChart> source = createChart();
  fillRichChart(body(source));
  const std::vector<uint8_t> bytes = writeChartBytes(body(source));
  process().hostExtensionSettings().hasStreamData = false;
  com::ComPtr<IChart> target = createChart();
  readChartBytes(body(target), bytes);
  expectSameCharts(body(source), body(target));
}

}  // namespace
}  // namespace chart::test
