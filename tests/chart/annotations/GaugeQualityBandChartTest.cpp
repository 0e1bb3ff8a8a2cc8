// A chart's quality bands, "Common" settings and selected objects: made with the chart, answered
// by its listener, carried through the binary stream and through the copy.
#include <gtest/gtest.h>

#include "chart/engine/ChartStreamTestSupport.h"
#include "engine/ChartSelectedObjects.h"
#include "engine/GaugeQualityBandInterfaces.h"
#include "engine/IChartToolTipSettings.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

// These tests reach the sub-objects through the chart's own getters, so they check the wiring
// between chart and sub-object as well as the content. fill() and expectFilled() are a pair: one
// gives a chart a known state, the other checks that state after a stream read or a copy.
class GaugeQualityBandChartTest : public ChartEngineTest {
 protected:
  static com::ComPtr<IGaugeQualityBandCollection> bandsOf(const com::ComPtr<IChart>& chart) {
    return subObject<IGaugeQualityBandCollection>(chart->getGaugeChartQualityBands());
  }
  static com::ComPtr<IChartToolTipSettings> settingsOf(const com::ComPtr<IChart>& chart) {
    return subObject<IChartToolTipSettings>(chart->getCommonSettings());
  }
  static com::ComPtr<ChartSelectedObjects> selectionOf(const com::ComPtr<IChart>& chart) {
    return subObject<ChartSelectedObjects>(chart->getSelectedObjects());
  }

  /// Two bands, the four settings and a selection of every kind, away from their defaults.
  void fill(const com::ComPtr<IChart>& chart) {
    // The three helpers are shared test support. The numbers and texts in expectFilled() repeat
    // what they set, so a change to either side needs the same change in the other.
    fillGaugeQualityBands(*chart);
    fillCommonSettings(*chart);
    fillSelectedObjects(*chart);
  }
  void expectFilled(const com::ComPtr<IChart>& chart) {
    com::ComPtr<IGaugeQualityBandCollection> bands = bandsOf(chart);
    // A failed ASSERT in this helper leaves the helper but not the test that called it, so later
    // checks of that test still run.
    ASSERT_TRUE(bands);
    ASSERT_EQ(bands->count(), 2u);
    EXPECT_EQ(bands->item(0)->end(), core::Numeric(2.5));
    EXPECT_EQ(bands->item(0)->text().getString(u"ru"), tql::WString(u"Низко"));
    EXPECT_EQ(bands->item(1)->begin(), core::Numeric(2.5));
    EXPECT_EQ(bands->item(1)->backColor(), core::Color(0x0000FFu));
    EXPECT_EQ(bands->item(1)->plainToolTip(), tql::WString(u"High"));
    EXPECT_TRUE(bands->item(1)->isTextPlain());
    EXPECT_TRUE(bands->textsArePlain());
    // The owner must be this chart's collection, which shows that read or copied bands were
    // attached to their new home and do not point back to the source.
    EXPECT_EQ(bands->item(0)->owner(), bands.get());
    com::ComPtr<IChartToolTipSettings> settings = settingsOf(chart);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->getValuesToolTipShowMode(), 2);
    EXPECT_EQ(settings->getValuesToolTipFillType(), 1);
    EXPECT_EQ(settings->getShowPointsPopupReferenceLine(), 2);
    EXPECT_EQ(settings->getShowValuesPopupReferenceLine(), 1);
    com::ComPtr<ChartSelectedObjects> selection = selectionOf(chart);
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->points().size(), 2u);
    EXPECT_TRUE(selection->containsPoint(102));
    EXPECT_TRUE(selection->containsSeries(11));
    EXPECT_TRUE(selection->containsValue(10, 101));
  }
};

TEST_F(GaugeQualityBandChartTest, NewChartHasItsSubObjects) {
  com::ComPtr<IChart> chart = createChart();
  com::ComPtr<IGaugeQualityBandCollection> bands = bandsOf(chart);
  ASSERT_TRUE(bands);
  EXPECT_EQ(bands->count(), 0u);
  com::ComPtr<xmob::IXmobFactory> chartContext;
  chart->getLanguageContext(chartContext);
  // Pointer identity is checked: the bands use the very context the chart hands out, not an equal
  // one of their own.
  EXPECT_EQ(bands->languageContext().get(), chartContext.get())
      << "the chart hands over its language context";
  ASSERT_TRUE(settingsOf(chart));
  // The chart body is converted to the site interface first, so that both sides of the comparison
  // are pointers of the same base.
  EXPECT_EQ(settingsOf(chart)->getChart(), static_cast<ChartSubObjectSite*>(&body(chart)));
  ASSERT_TRUE(selectionOf(chart));
  EXPECT_TRUE(selectionOf(chart)->isEmpty());
}

TEST_F(GaugeQualityBandChartTest, ListenerAnswersTheThreeNotifications) {
  com::ComPtr<IChart> chart = createChart();
  host::FakeChartHostExtension* extension = nullptr;
  // The fake process can hold extensions for several charts; the one wanted is recognised by the
  // chart it is attached to.
  for (host::FakeChartHostExtension* candidate : process().hostExtensions())
    if (candidate->chart() == static_cast<IUnknown*>(chart.get())) extension = candidate;
  ASSERT_NE(extension, nullptr);
  com::ComPtr<IGaugeQualityBandCollection> bands = bandsOf(chart);

  // The requests are compared with a starting count, since making the chart may already have asked
  // for recalculations.
  const uint64_t recalculations = body(chart).recalculationRequests();
  extension->clearCalls();
  // A change asks for one recalculation and one redraw but records no undo step. Undo belongs to
  // the third notification, raised below as event 5, while event 4 reaches the host as a detaching
  // data host.
  bands->changed();
  EXPECT_EQ(body(chart).recalculationRequests(), recalculations + 1);
  EXPECT_EQ(extension->count("invalidateView"), 1);
  EXPECT_EQ(extension->count("recordUndo"), 0);

  bands->raiseEvent4();
  EXPECT_EQ(extension->count("dataHostDetaching"), 1);
  bands->raiseEvent5();
  EXPECT_EQ(extension->count("recordUndo"), 1);
}

// Replacing the collection has to move the chart's subscription along with the pointer. If the old
// one stayed subscribed, a collection no longer in the chart would still cause recalculations.
TEST_F(GaugeQualityBandChartTest, SetterMovesTheSubscriptionAndRefusesOtherObjects) {
  com::ComPtr<IChart> chart = createChart();
  com::ComPtr<IGaugeQualityBandCollection> old = bandsOf(chart);
  com::ComPtr<IGaugeQualityBandCollection> replacement =
      process().create<IGaugeQualityBandCollection>(ids::kCLSID_GaugeQualityBandCollection);
  ASSERT_TRUE(replacement);

  // The settings object is a valid object but not a band collection, so the setter has to leave
  // the present collection in place.
  chart->setGaugeChartQualityBands(settingsOf(chart).get());
  EXPECT_EQ(bandsOf(chart).get(), old.get()) << "an object of another type changes nothing";

  chart->setGaugeChartQualityBands(replacement.get());
  EXPECT_EQ(bandsOf(chart).get(), replacement.get());
  const uint64_t recalculations = body(chart).recalculationRequests();
  old->changed();
  EXPECT_EQ(body(chart).recalculationRequests(), recalculations)
      << "the old collection is no longer heard";
  replacement->changed();
  EXPECT_EQ(body(chart).recalculationRequests(), recalculations + 1);
}

// What the chart's gone listener would touch is freed memory: the sanitizers of the test build are
// what sees it.
TEST_F(GaugeQualityBandChartTest, SanitizerCheckBandsOutlivingTheirChartReachNothing) {
  com::ComPtr<IGaugeQualityBandCollection> bands;
  {
    com::ComPtr<IChart> chart = createChart();
    // This reference keeps the collection alive after the chart goes at the end of the block, so
    // the three notifications below are raised with no chart behind them.
    bands = bandsOf(chart);
  }
  bands->changed();
  bands->raiseEvent4();
  bands->raiseEvent5();
  // The collection itself goes on working.
  IGaugeQualityBand* band = bands->add();
  ASSERT_TRUE(band);
  EXPECT_EQ(bands->count(), 1u);
  EXPECT_EQ(band->owner(), bands.get());
}

TEST_F(GaugeQualityBandChartTest, BinaryStreamRoundTripsAndWritesTheSameBytes) {
  com::ComPtr<IChart> source = createChart();
  test::ChartBuilder(body(source)).data(2, 3);
  fill(source);
  const std::vector<uint8_t> bytes = writeChartBytes(body(source));

  com::ComPtr<IChart> read = createChart();
  // Series 10 is not part of the filled selection. It is put in first to show that reading merges
  // into the selection, and it has to be removed again before the bytes can match.
  selectionOf(read)->addSeries(10);
  readChartBytes(body(read), bytes);
  expectFilled(read);
  EXPECT_TRUE(selectionOf(read)->containsSeries(10)) << "a selection read adds to the chart's";
  selectionOf(read)->removeSeries(10);
  EXPECT_EQ(writeChartBytes(body(read)), bytes);
}

// The last two bytes are missing, so the read fails only near its end. Bands, settings and
// selection must all still hold the values set here, which means that nothing read before the
// failure may have been put into the chart.
TEST_F(GaugeQualityBandChartTest, DamagedStreamLeavesTheSubObjectsAsTheyWere) {
  com::ComPtr<IChart> source = createChart();
  fill(source);
  const std::vector<uint8_t> bytes = writeChartBytes(body(source));

  com::ComPtr<IChart> target = createChart();
  bandsOf(target)->add()->setBegin(core::Numeric(7));
  settingsOf(target)->setValuesToolTipShowMode(3);
  selectionOf(target)->addPoint(5);
  EXPECT_THROW(readChartBytes(body(target), std::vector<uint8_t>(bytes.begin(), bytes.end() - 2)),
               core::Exception);
  ASSERT_EQ(bandsOf(target)->count(), 1u);
  EXPECT_EQ(bandsOf(target)->item(0)->begin(), core::Numeric(7));
  EXPECT_EQ(settingsOf(target)->getValuesToolTipShowMode(), 3);
  EXPECT_EQ(selectionOf(target)->points().size(), 1u);
  EXPECT_TRUE(selectionOf(target)->hasNoSeries());
}

// Clearing the clone must leave the chart's selection alone, so the two may not share their sets.
TEST_F(GaugeQualityBandChartTest, SelectionCloneIsIndependent) {
  com::ComPtr<IChart> chart = createChart();
  selectionOf(chart)->addValue(10, 100);
  com::ComPtr<ChartSelectedObjects> clone = selectionOf(chart)->clone();
  ASSERT_TRUE(clone);
  EXPECT_TRUE(clone->containsValue(10, 100));
  clone->clear();
  EXPECT_TRUE(selectionOf(chart)->containsValue(10, 100));
}

TEST_F(GaugeQualityBandChartTest, CopyTakesBandsSettingsAndSelection) {
  com::ComPtr<IChart> source = createChart();
  fill(source);
  com::ComPtr<IChart> target = createChart();
  // Unlike a stream read, a copy replaces the selection, so series 99 must be gone afterwards.
  selectionOf(target)->addSeries(99);
  com::ComPtr<IGaugeQualityBandCollection> ownBands = bandsOf(target);
  target->copyFrom(source.get());
  expectFilled(target);
  EXPECT_FALSE(selectionOf(target)->containsSeries(99)) << "the selection is replaced";
  // The collection object stays the same while its content changes, so references and
  // subscriptions held on it remain good. The bands inside are new objects, not shared with the
  // source.
  EXPECT_EQ(bandsOf(target).get(), ownBands.get()) << "the chart keeps its own collection";
  EXPECT_NE(bandsOf(target)->item(0), bandsOf(source)->item(0));
}

}  // namespace
}  // namespace chart::test
