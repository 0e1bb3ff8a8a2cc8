/*
 * Turns a chart into bytes and back through a fresh memory storage per call, so that tests can
 * compare two writings of a chart byte for byte. Both directions exist for the engine object,
 * called directly, and for an IChart, which is first asked for its binary stream interface. The
 * fill helpers build the input of such round trips. fillRichChart drives them: it lays out the
 * series and points first, since what follows addresses them by index or identifier, then sets the
 * chart's own attributes, and calls the smaller helpers last. Neighbouring settings mostly get
 * different numbers, so that two fields swapped in the stream show up in a comparison.
 */
#pragma once
// Helpers of the binary stream tests: writing and reading charts through memory storages, and a
// chart with every attribute away from its default and every kind of sub-object filled.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ChartEngineTestSupport.h"
#include "engine/BinarySerializable.h"
#include "engine/ChartAttributes.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/ChartStreamParts.h"
#include "engine/ChartStreamWriter.h"
#include "engine/ChartTrendlineInterfaces.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartAxis.h"
#include "engine/IChartColorPaletteDescription.h"
#include "engine/IChartLabelArea.h"
#include "engine/IChartScale.h"
#include "engine/IChartToolTipSettings.h"
#include "engine/ReferenceInterfaces.h"
#include "module/StreamHelpers.h"
#include "platform/core/Date.h"
#include "platform/core/PersistenceStorage.h"

namespace chart::test {

// The storage lives only for this call and the bytes are taken out of it after toStream has
// returned, so the results of two calls are independent. An exception from toStream reaches the
// caller.
inline std::vector<uint8_t> writeChartBytes(Chart& chart, int32_t mode = 0) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  chart.toStream(storage.get(), mode);
  return storage->takeBytes();
}

/// The binary form of chart with attributes in place of its own, written by the stream writer from
/// the chart's other stored parts; the chart is not changed.
inline std::vector<uint8_t> writeChartBytesWith(Chart& chart,
                                                const ChartAttributeValues& attributes) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  // The parts are collected before the writer runs and kept in a local, so they outlive the
  // temporary writer that is given them. Only the attributes come from the caller, which lets a
  // test put a value in the stream that no setter would store, such as chart type 1027.
  const ChartStreamParts parts = chart.streamParts(true);
  ChartStreamWriter(attributes.refs(), parts, *storage, 0).write();
  return storage->takeBytes();
}

// Nothing is caught here: a damaged stream surfaces as the exception thrown by fromStream, and
// tests wrap this call in EXPECT_THROW or a try block to see it.
inline void readChartBytes(Chart& chart, const std::vector<uint8_t>& bytes, int32_t mode = 0) {
  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(bytes);
  chart.fromStream(storage.get(), mode);
}

/// The same through the binary stream interface the chart answers.
inline std::vector<uint8_t> writeChartBytes(IChart* chart, int32_t mode = 0) {
  com::ComPtr<BinarySerializable> stream = com::queryInterface<BinarySerializable>(chart);
  // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function returning
  // void. The test goes on after the failure, so the null check below is needed, and the caller
  // then gets the bytes of a storage nothing was written to.
  EXPECT_TRUE(stream);
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  if (stream) stream->toStream(storage.get(), mode);
  return storage->takeBytes();
}
inline void readChartBytes(IChart* chart, const std::vector<uint8_t>& bytes, int32_t mode = 0) {
  com::ComPtr<BinarySerializable> stream = com::queryInterface<BinarySerializable>(chart);
  // On failure this leaves the helper only, with the chart unread; the calling test carries on
  // unless it checks for a fatal failure itself.
  ASSERT_TRUE(stream);
  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(bytes);
  stream->fromStream(storage.get(), mode);
}

// Asks a sub-object for the interface I. A null object gives an empty pointer instead of a call
// through null, and the result code of QueryInterface is not looked at, so the returned pointer is
// the only sign of whether the interface was there.
template <class I>
com::ComPtr<I> subObject(IUnknown* object) {
  com::ComPtr<I> typed;
  if (object) object->QueryInterface(I::iid, typed.putVoid());
  return typed;
}

inline core::LocalWString localText(const char16_t* en, const char16_t* ru) {
  // The constructor takes the English text and the Russian one is added to it, so each string made
  // here has two languages and exercises more than a single-entry list.
  core::LocalWString text(u"en", tql::WString(en));
  text.setString(u"ru", tql::WString(ru));
  return text;
}

/// Values of every kind a cell, a record or details hold.
inline std::vector<core::Value> valuesOfEveryKind() {
  // The order matters: fillRichChart picks from these eight by index, wrapping round. Null (index
  // 4) and the default-constructed value (index 5) are separate entries, so a stream that merged
  // the two would be noticed. The date is a leap day with a time of day, and the last number is
  // both negative and fractional.
  return {core::Value(core::Numeric::fromString("12.75")),
          core::Value(u"text"),
          core::Value(true),
          core::Value(core::Date(2024, 2, 29, 13, 45, 10)),
          core::Value::null(),
          core::Value(),
          core::Value(-3),
          core::Value(core::Numeric::fromString("-0.001"))};
}

/// Items in all four reference collections, each away from its defaults in its own way.
inline void fillReferenceItems(IChart& chart) {
  auto collection = [](IUnknown* object) {
    return com::queryInterface<IReferenceItemCollection>(object);
  };
  com::ComPtr<IReferenceItemCollection> valuesLines = collection(chart.getValuesReferenceLines());
  com::ComPtr<IReferenceItemCollection> valuesBands = collection(chart.getValuesReferenceBands());
  com::ComPtr<IReferenceItemCollection> pointsLines = collection(chart.getPointsReferenceLines());
  com::ComPtr<IReferenceItemCollection> pointsBands = collection(chart.getPointsReferenceBands());

  // The values given to the reference items vary in type on purpose: a fraction here, integers for
  // the values band and the points line, dates for the points band.
  com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(valuesLines->add());
  line->setValue(core::GenericValue(core::Numeric::fromString("2.5")));
  line->setLabelText(localText(u"Limit", u"Предел"));
  line->setColor(core::Color(0x0000FFu));
  line->setSemitransparency(core::Value(20));
  // A second line is added and left as created, so this collection holds one filled item and one
  // fresh item. The points bands below get the same treatment; the other two collections hold a
  // single item each.
  valuesLines->add();

  com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(valuesBands->add());
  band->setBegin(core::GenericValue(1));
  band->setEnd(core::GenericValue(3));
  band->setBorderColor(core::Color(0x00FF00u));
  band->setBorder(core::KyLine(1, 2, ids::kCLSID_ChartLineStyleClass));
  band->setDisplayAreaBegin(core::Numeric::fromString("0.25"));
  band->labelArea()->setLocation(1);

  com::ComPtr<IReferenceLine> pointLine = com::queryInterface<IReferenceLine>(pointsLines->add());
  pointLine->setValue(core::GenericValue(1));
  pointLine->setValueIsPoint(true);
  pointLine->setDetails(core::Value(u"details"));

  com::ComPtr<IReferenceBand> pointBand = com::queryInterface<IReferenceBand>(pointsBands->add());
  pointBand->setBegin(core::GenericValue(core::Date(2024, 5, 1, 0, 0, 0)));
  pointBand->setEnd(core::GenericValue(core::Date(2024, 6, 1, 0, 0, 0)));
  pointBand->setToolTip(localText(u"May", u"Май"));
  pointBand->setPosition(2);
  pointsBands->add();
}

/// Two quality bands of the gauge, with plain texts.
inline void fillGaugeQualityBands(IChart& chart) {
  com::ComPtr<IGaugeQualityBandCollection> bands =
      subObject<IGaugeQualityBandCollection>(chart.getGaugeChartQualityBands());
  IGaugeQualityBand* low = bands->add();
  // The first band ends where the second begins, at 2.5. The outer ends, the beginning of the
  // first and the end of the second, are not set, so bands with only one limit are covered too.
  // 2.5 has an exact binary form, so building the Numeric from a double loses nothing.
  low->setEnd(core::Numeric(2.5));
  low->setText(localText(u"Low", u"Низко"));
  IGaugeQualityBand* high = bands->add();
  high->setBegin(core::Numeric(2.5));
  high->setBackColor(core::Color(0x0000FFu));
  high->setPlainToolTip(tql::WString(u"High"));
  bands->setTextsArePlain(true);
}

/// The four "Common" settings away from their defaults.
inline void fillCommonSettings(IChart& chart) {
  com::ComPtr<IChartToolTipSettings> settings =
      subObject<IChartToolTipSettings>(chart.getCommonSettings());
  settings->setValuesToolTipShowMode(2);
  settings->setValuesToolTipFillType(1);
  settings->setShowPointsPopupReferenceLine(2);
  settings->setShowValuesPopupReferenceLine(1);
}

/// A selection of every kind over the identifiers that test::ChartBuilder gives.
inline void fillSelectedObjects(IChart& chart) {
  com::ComPtr<ChartSelectedObjects> selection =
      subObject<ChartSelectedObjects>(chart.getSelectedObjects());
  // Identifiers, not indexes: the points are 100 and 102, leaving a gap at 101. The chart must
  // already have the builder's series and points when this runs.
  selection->addPoint(100);
  selection->addPoint(102);
  selection->addSeries(11);
  // Series identifier first, then point identifier. Neither series 10 nor point 101 is selected on
  // its own above, so the selected value cannot be mistaken for a result of the other entries.
  selection->addValue(10, 101);
}

/// Two trend lines on the first series and one on the second.
inline void fillTrendlines(Chart& chart) {
  // Series are looked up by identifier, 10 for the first and 11 for the second, so both must exist
  // before this is called.
  com::ComPtr<ITrendlines> first = com::queryInterface<ITrendlines>(chart.getSeriesTrendlines(10));
  com::ComPtr<ITrendlines> second = com::queryInterface<ITrendlines>(chart.getSeriesTrendlines(11));
  ITrendline& a = *first->add();
  a.setApproximationType(4);
  a.setApproximationDegree(2);
  a.setShowEquation(true);
  a.setShowDeterminationFactor(true);
  // The second line of the first series gets a colour and nothing else, which puts a nearly
  // untouched item right after a filled one.
  first->add()->setColor(core::Color(0x0A0B0Cu));
  ITrendline& b = *second->add();
  b.setApproximationType(1);
  b.setLine(core::KyLine(2, 4));
  b.setMarker(3);
  b.setShowInLegend(false);
  b.setTextStrings(localText(u"Growth", u"Рост"));
  b.setDetails(core::GenericValue(core::Value(u"trend")));
  b.equationArea()->setLocation(9);
}

/// Three series and four points, every cell, record and chart attribute away from its default,
/// and every kind of sub-object filled. The state is built through the chart's interface and its
/// sub-objects; only the record fields that no operation sets go through the test access.
inline void fillRichChart(Chart& engine) {
  // The same object under its interface. Calls go through chart where the interface has the
  // operation and through engine for the rest, such as the stored record counts and the area
  // coordinates.
  IChart& chart = engine;
  // Has to come first: it creates series 0 to 2 and points 0 to 3, which the loops below index,
  // and the identifiers that the trend lines and the selection rely on.
  test::ChartBuilder(engine).data(3, 4);
  const std::vector<core::Value> values = valuesOfEveryKind();
  // Wraps round the eight values, so any non-negative index works: at(8) is 12.75 again and at(12)
  // is the null value at index 4.
  auto at = [&values](int32_t i) { return values[static_cast<std::size_t>(i) % values.size()]; };
  for (int32_t i = 0; i < 3; ++i) {
    // The first series gets a default-constructed colour, the others 0x102031 and 0x102032, so
    // both a default and an explicit colour pass through the stream.
    chart.setSeriesColor(
        i, i == 0 ? core::Color() : core::Color(0x102030u + static_cast<uint32_t>(i)));
    chart.setSeriesLine(i, core::KyLine(2, 3 + i));
    // Gives markers 1, kMarkerAuto and 3, so the automatic marker sits between two explicit ones.
    chart.setSeriesMarker(i, i == 1 ? kMarkerAuto : 1 + i);
    chart.setSeriesTextAt(i, localText(u"Series", u"Ряд"));
    chart.setSeriesSeparate(i, i == 2);
    chart.setSeriesDetails(i, at(i));
    chart.setSeriesValue(i, core::GenericValue(at(i + 3)));
    chart.setSeriesColorPriority(i, true);
    chart.setSeriesShowGraphicalDataRepresentationInChartLegend(i, i == 2 ? 0 : 1 + i);
    chart.setSeriesShowGraphicalDataRepresentationInChart(i, 2);
    chart.setSeriesStackType(i, 1);
    chart.setSeriesGraphicalRepresentationType(i, i == 0 ? 1 : 0);
    chart.setSeriesUsedValueAxis(i, 1);
    chart.setSeriesStackGroup(i, tql::WString(u"group"));
    chart.setSeriesLabelValueFormat(i, localText(u"ND=2", u"ЧДЦ=2"));
    chart.setSeriesLabelPercentFormat(i, localText(u"ND=1", u"ЧДЦ=1"));
    chart.setSeriesDataTableFormat(i, localText(u"NG=", u"ЧГ="));
    chart.setSeriesValuesEditMode(i, 2);
    // The point index comes first, then the series index. The two values of a cell come from
    // different places in the list: for series 1 the first runs over at(1) to at(4) and the second
    // over at(5) to at(8), that is the default value, -3, -0.001 and 12.75. These are the only
    // cells that receive -3 and -0.001. Points with an even index get a marked-up tooltip with the
    // flag true, the odd ones a plain tooltip with the flag false.
    for (int32_t j = 0; j < 4; ++j)
      chart.setValueNotify(j, i, at(i + j), at(i * 4 + j + 1),
                           tql::WString(j % 2 == 0 ? u"<b>tip</b>" : u"plain tip"), j % 2 == 0);
  }
  // The summary series is reached through its reserved index, which the loop above does not visit,
  // so its settings are given separately, with values unlike those of the ordinary series.
  chart.setSeriesTextAt(Chart::kSummarySeries, localText(u"Total", u"Итого"));
  chart.setSeriesColor(Chart::kSummarySeries, core::Color(0x0F0E0Du));
  chart.setSeriesLine(Chart::kSummarySeries, core::KyLine(3, 2));
  chart.setSeriesShowGraphicalDataRepresentationInChart(Chart::kSummarySeries, 1);
  chart.setSeriesLabelValueFormat(Chart::kSummarySeries, localText(u"ND=5", u"ЧДЦ=5"));
  for (int32_t j = 0; j < 4; ++j) {
    chart.setPointTextAt(j, localText(u"Point", u"Точка"));
    chart.setPointColor(j,
                        j == 0 ? core::Color() : core::Color(0x405060u + static_cast<uint32_t>(j)));
    chart.setPointDetails(j, at(j));
    chart.setPointValue(j, core::GenericValue(at(j + 2)));
    chart.setPointColorPriority(j, true);
  }
  // No operation sets these record fields.
  for (int32_t j = 0; j < engine.getStoredPointCount(); ++j) {
    // Runs over the stored point records, not the fixed four, and sets the last flag on record 1
    // only, so a flag written to the wrong record is visible.
    test::editPoint(engine, j, [&](PointData& p) {
      p.setLine(core::KyLine(3, 2));
      p.setMarker(2);
      p.setSeparateWhenSeries(true);
      p.setIndicatorWhenSeries(j == 1);
    });
  }
  // Each stored series record must hold at least four values, one per point, as the inner loop
  // indexes them directly. The modes come out as 0, 1, 2, 0.
  for (int32_t i = 0; i < engine.getStoredSeriesCount(); ++i) {
    test::editSeries(engine, i, [](SeriesData& record) {
      // The three items of ChartValuesEditMode, and the first again.
      for (int32_t j = 0; j < 4; ++j) record.Values[static_cast<std::size_t>(j)].setEditMode(j % 3);
    });
  }
  // Both counters are set well above the identifiers in use (10 and up for series, 100 and up for
  // points), so they differ from what counting on would give and do not collide with an existing
  // identifier.
  chart.setNextSeriesId(50);
  chart.setNextPointId(500);

  // Current and active positions differ (series 2 and 1, points 3 and 2), which tells the four
  // fields apart. All of them are indexes within the three series and four points made above.
  chart.setCurrentSeriesNotify(2);
  chart.setCurrentPointWithUndo(3);
  chart.setActiveSeriesNotify(1);
  chart.setActivePointNotify(2);
  chart.setChartTypeNotify(3);
  chart.setLabelTypeNotify(2);
  chart.setLabelFontNotify(core::Font(core::FontKind::Style, -12));
  chart.setTransparentLabelNotify(false);
  chart.setLabelBackColorNotify(core::Color(0x010203u));
  chart.setLabelBorderNotify(core::KyBorder(2, 2, core::kControlsBordersClass));
  chart.setLabelBorderColorNotify(core::Color(0x040506u));
  chart.setLabelDelimiterNotify(tql::WString(u" / "));
  chart.setLabelLocationNotify(2);
  chart.setLabelValueFormatNotify(localText(u"ND=3", u"ЧДЦ=3"));
  chart.setLabelPercentFormatNotify(localText(u"ND=0", u"ЧДЦ=0"));
  chart.setLabelTextColorNotify(core::Color(0x070809u));
  chart.setOrientationNotify(1);
  chart.setTitleTextNotify(localText(u"Title", u"Заголовок"));
  // From here on, each area's border, colour and font has its own number (border styles 3, 4 and
  // 5, fonts -14, -15 and -16, greys from 0x111111 up to 0xEEEEEE), so an attribute that lands in
  // another's place changes the result.
  chart.setTitleAreaBorderNotify(core::KyBorder(1, 3, core::kControlsBordersClass));
  chart.setTitleAreaBorderColorNotify(core::Color(0x111111u));
  chart.setLegendAreaBorderNotify(core::KyBorder(1, 4, core::kControlsBordersClass));
  chart.setLegendAreaBorderColorNotify(core::Color(0x222222u));
  chart.setPlotAreaBorderNotify(core::KyBorder(1, 5, core::kControlsBordersClass));
  chart.setPlotAreaBorderColorNotify(core::Color(0x333333u));
  chart.setBackColorNotify(core::Color(0x444444u));
  chart.setTitleAreaTransparentNotify(false);
  chart.setTitleAreaBackColorNotify(core::Color(0x555555u));
  chart.setLegendAreaTransparentNotify(false);
  chart.setLegendAreaBackColorNotify(core::Color(0x666666u));
  chart.setPlotAreaTransparentNotify(true);
  chart.setPlotAreaBackColorNotify(core::Color(0x777777u));
  chart.setTitleAreaTextColorNotify(core::Color(0x888888u));
  chart.setLegendAreaTextColorNotify(core::Color(0x999999u));
  chart.setPlotAreaTextColorNotify(core::Color(0xAAAAAAu));
  chart.setTitleAreaFontNotify(core::Font(core::FontKind::Style, -14));
  chart.setLegendAreaFontNotify(core::Font(core::FontKind::Style, -15));
  chart.setPlotAreaFontNotify(core::Font(core::FontKind::Style, -16));
  chart.setShowScaleNotify(false);
  chart.setSplineModeNotify(1);
  chart.setSplineStrainNotify(70);
  chart.setSemitransparencyModeNotify(1);
  chart.setSemitransparencyPercentNotify(50);
  chart.setFunnelNeckHeightNotify(25);
  chart.setFunnelNeckWidthNotify(35);
  chart.setFunnelSpaceNotify(5);
  chart.setValuesBySeriesConnectionNotify(1);
  chart.setValuesBySeriesConnectionLinesNotify(core::KyLine(4, 2));
  chart.setValuesBySeriesConnectionColorNotify(core::Color(0xBBBBBBu));
  chart.setScaleLinesNotify(core::KyLine(5, 2));
  chart.setScaleColorNotify(core::Color(0xCCCCCCu));
  chart.setAutoSeriesText(false);
  chart.setAutoPointText(false);
  chart.setMaxSeriesNotify(1);
  chart.setMaxSeriesCountNotify(7);
  chart.setMaxSeriesPercentNotify(40);
  chart.setSpaceModeNotify(2);
  chart.setBaseValueNotify(core::Numeric::fromString("1.5"));
  chart.setOutlineNotify(false);
  chart.setLightNotify(false);
  chart.setGradientNotify(true);
  chart.setAutoSeriesSeparationNotify(1);
  chart.setHideBaseValueNotify(true);
  chart.setShowDataTableNotify(true);
  chart.setVerticalLinesDataTableNotify(false);
  chart.setHorizontalLinesInDataTableNotify(false);
  chart.setAlignDataTableNotify(1);
  chart.setDataTableFormatNotify(localText(u"NFD=1", u"ЧДЦ=1"));
  chart.setKeysInDataTableNotify(false);
  chart.setAutoTranspositionNotify(true);
  engine.setTransposedFlag(true);
  chart.setSurfaceColorNotify(core::Color(0xDDDDDDu));
  chart.setRadarChartScaleTypeNotify(1);
  chart.setGaugeChartValueRepresentationNotify(1);
  chart.setBeginGaugeAngleNotify(10);
  chart.setEndGaugeAngleNotify(170);
  chart.setGaugeThicknessNotify(9);
  chart.setGaugeChartValuesScaleLabelsLocationNotify(0);
  chart.setGaugeChartValuesScaleLabelsArcDirectionNotify(true);
  chart.setGaugeBushThicknessNotify(6);
  chart.setGaugeBushColorNotify(core::Color(0xEEEEEEu));
  chart.setAutoMaxValue(false);
  chart.setMaxValueNotify(core::Numeric::fromString("90.5"));
  chart.setAutoMinValue(false);
  chart.setMinValueNotify(core::Numeric::fromString("-4.25"));
  chart.setTransparentNotify(true);
  chart.setBorderNotify(core::KyBorder(3, 2, core::kControlsBordersClass));
  chart.setBorderColorNotify(core::Color(0x0A0B0Cu));
  // Must be one of the items 0 to 2: other numbers are kept as 2, so they would not come back as
  // given.
  chart.setAnimation(1);
  chart.setSeriesOrderInLegend(1);
  chart.setBarChartPointsOrder(1);
  chart.setNonnumericValueUse(1);
  chart.setPointsConnectionAcrossSkippedValues(1);
  chart.setSelectionMode(2);
  chart.setValuesEditMode(1);
  chart.setPointsAxisValuesSource(1);
  chart.setPointsAxisSeries(2);
  chart.setBubbleSizeValueSource(1);
  chart.setBubbleSizeCommonSeries(1);
  chart.setBubbleSizing(2);
  chart.setDefaultBubbleSize(12);
  chart.setMinBubbleSize(3);
  chart.setMaxBubbleSize(30);
  // This radius, the angles and the depth below stay inside the ranges the reader holds them to (0
  // to 100, -360 to 360 and 0 to 200), so they read back unchanged. The end angle is negative to
  // cover the sign as well.
  chart.setDonutChartInnerRadius(45);
  chart.setBeginAngleOp(30);
  chart.setEndAngleOp(-90);
  chart.setChart3DDepthOp(150);
  chart.setBubbleChartNegativeValuesShowMode(1);
  chart.setPointsConnection(1);
  chart.setLegendAreaScrolling(true);
  chart.setSeriesInRowsWithUndo(true);
  chart.setChartSourceKey(tql::String("source-key"));

  engine.setResetStamp(1234567);
  // The coordinates are given as decimal text because fractions such as 0.1 have no exact double.
  // The closing flag is true for the plot area and the legend and false for the title, so both
  // states are stored.
  engine.setPlotAreaCoordinates(core::Numeric::fromString("0.1"), core::Numeric::fromString("0.9"),
                                core::Numeric::fromString("0.2"), core::Numeric::fromString("0.8"),
                                true);
  engine.setLegendAreaCoordinates(
      core::Numeric::fromString("0.7"), core::Numeric::fromString("0.95"),
      core::Numeric::fromString("0.25"), core::Numeric::fromString("0.5"), true);
  engine.setTitleAreaCoordinates(core::Numeric::fromString("0.3"), core::Numeric::fromString("0.6"),
                                 core::Numeric::fromString("0.01"),
                                 core::Numeric::fromString("0.1"), false);
  // Three different modes, 2, 3 and 4, so that the areas cannot be exchanged unnoticed.
  chart.setPlotAreaPlacementNotify(2);
  chart.setLegendAreaPlacementNotify(3);
  chart.setTitleAreaPlacementNotify(4);
  chart.setAreasPlaced(true);

  // The sub-objects are filled under a null check, so one that does not answer the interface is
  // skipped without a test failure and keeps its defaults.
  if (auto scale = subObject<IChartScale>(chart.getPointsScale())) {
    scale->setLabelOrientation(3);
    scale->setLabelFormat(localText(u"DF=yyyy", u"ДФ=гггг"));
    scale->setGridLinesShowMode(2);
  }
  if (auto scale = subObject<IChartScale>(chart.getValuesScale())) {
    scale->setGridLinesShowMode(1);
    scale->setScaleLabelLocation(1);
    scale->setLabelFormat(localText(u"ND=4", u"ЧДЦ=4"));
  }
  // The four scales share one interface, so each gets its own combination of settings; the series
  // scale has only a label location and the additional values scale only a row limit.
  if (auto scale = subObject<IChartScale>(chart.getSeriesScale())) scale->setScaleLabelLocation(1);
  if (auto scale = subObject<IChartScale>(chart.getAdditionalValuesScale()))
    scale->setMaxLabelRows(3);
  if (auto palette = subObject<IChartColorPaletteDescription>(chart.getColorPaletteDescription())) {
    palette->setColorPalette(5);
    palette->setGradientPaletteMaxColors(9);
    palette->setGradientPaletteStartColor(core::Color(0x123456u));
    palette->setGradientPaletteEndColor(core::Color(0x654321u));
    // The list ends with a default-constructed colour, so an unset entry has to keep its place and
    // the length must stay three.
    palette->setColors({core::Color(0x0000FFu), core::Color(0x00FF00u), core::Color()});
  }
  // The second palette is the same kind of object as the first; number 3 here against 5 there
  // tells them apart.
  if (auto palette = subObject<IChartColorPaletteDescription>(
          chart.getReferenceBandsColorPaletteDescription()))
    palette->setColorPalette(3);
  // The axes are filled unevenly: both limits here, only the detection method on the points axis
  // and only a maximum on the additional one, so limits that are set and limits that are not both
  // occur.
  if (auto axis = subObject<IChartAxis>(chart.getValuesAxis())) {
    axis->setMaxValue(core::GenericValue(core::Value(100)));
    axis->setMinValue(core::GenericValue(core::Value(-5)));
  }
  if (auto axis = subObject<IChartAxis>(chart.getPointsAxis())) axis->setMaxValueDetectionMethod(1);
  if (auto axis = subObject<IChartAxis>(chart.getAdditionalValuesAxis()))
    axis->setMaxValue(core::GenericValue(core::Value(7)));

  // These come after the series and points exist, because the trend lines and the selection name
  // them by identifier.
  fillReferenceItems(chart);
  fillGaugeQualityBands(chart);
  fillTrendlines(engine);
  fillCommonSettings(chart);
  fillSelectedObjects(chart);
}

}  // namespace chart::test
