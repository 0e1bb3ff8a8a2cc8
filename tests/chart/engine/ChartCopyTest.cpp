// Copying one chart onto another: every attribute, record and value cell equal afterwards, one
// refresh for the whole copy, and the host extension told what the copy always tells it.
#include <gtest/gtest.h>

#include <functional>

#include "annotations/ChartTrendlinesObject.h"
#include "annotations/TrendlineClassRecords.h"
#include "chart/engine/ChartEngineTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/host/FakeChartHostExtension.h"

namespace chart::test {
namespace {

class ChartCopyTest : public ChartEngineTest {
 protected:
  // Searches the process's extensions for the one attached to this chart, comparing IUnknown
  // pointers. Returns null when none belongs to it.
  host::FakeChartHostExtension* extensionOf(const com::ComPtr<IChart>& chart) {
    for (host::FakeChartHostExtension* extension : process().hostExtensions())
      if (extension->chart() == static_cast<IUnknown*>(chart.get())) return extension;
    return nullptr;
  }

  /// A source that differs from a new chart in its data and in attributes of every kind.
  com::ComPtr<IChart> makeRichSource() {
    com::ComPtr<IChart> source = createChart();
    // The counts come first because the texts and the cell below address series 0 to 2 and points
    // 0 to 1, which have to exist by then.
    source->setSeriesCountNotify(3);
    source->setPointCountNotify(2);
    source->setSeriesTextAt(1, core::LocalWString(u"#", u"Revenue"));
    // Index -1 addresses the summary series, which is not part of the count of 3.
    source->setSeriesTextAt(-1, core::LocalWString(u"#", u"All"));
    source->setPointTextAt(0, core::LocalWString(u"#", u"January"));
    // Fills the last cell of the 3 by 2 grid, so a copy that stops one series or one point short
    // loses it.
    EXPECT_TRUE(source->storeValue(2, 1, core::Value(core::Numeric(42))));
    EXPECT_TRUE(source->storeValueToolTipText(2, 1, u"peak"));
    // The setters that take SetOptions are called on the engine object behind the interface. They
    // run silently, as the source's own reports are of no interest here.
    Chart& chart = body(source);
    chart.setChartType(33, SetOptions::silent());
    chart.setLabelType(3, SetOptions::silent());
    chart.setLabelDelimiter(u" / ", SetOptions::silent());
    chart.setLabelValueFormat(core::LocalWString(u"#", u"ND=2"), SetOptions::silent());
    chart.setLabelTextColor(core::Color(0x112233u), SetOptions::silent());
    chart.setTransparentLabel(false, SetOptions::silent());
    chart.setOrientation(1, SetOptions::silent());
    chart.setTitleText(core::LocalWString(u"#", u"Sales"), SetOptions::silent());
    chart.setBackColor(core::Color(0x445566u), SetOptions::silent());
    chart.setPlotAreaTransparent(true, SetOptions::silent());
    chart.setShowScale(false, SetOptions::silent());
    chart.storeAutoSeriesText(false);
    chart.setMaxSeries(2, SetOptions::silent());
    chart.setOutline(true, SetOptions::silent());
    chart.setHideBaseValue(true, SetOptions::silent());
    chart.setShowDataTable(true, SetOptions::silent());
    chart.setAlignDataTable(1, SetOptions::silent());
    chart.setRadarChartScaleType(1, SetOptions::silent());
    chart.setGaugeThickness(9, SetOptions::silent());
    chart.setSplineMode(1, SetOptions::silent());
    // Half of 255 is 127.5, so the expected 127 also fixes that the fraction is dropped.
    chart.setSemitransparencyPercent(50, SetOptions::silent());  // alpha 127
    chart.setFunnelNeckWidth(33, SetOptions::silent());
    chart.setAnimation(2, SetOptions::silent());
    chart.setBubbleSizing(2, SetOptions::silent());
    chart.setDonutChartInnerRadius(40, SetOptions::silent());
    chart.setBeginAngle(30, SetOptions::silent());
    chart.setChart3DDepth(120, SetOptions::silent());
    chart.setBarChartPointsOrder(1, SetOptions::silent());
    chart.setNonnumericValueUse(1, SetOptions::silent());
    chart.setSelectionMode(1);
    chart.setValuesEditMode(2);
    source->setChartSourceKey(tql::String("templates/sales"));
    source->setLegendAreaScrolling(true);
    source->setAreasPlaced(true);
    source->setLegendAreaPlacementNotify(3);
    source->setBaseValueNotify(core::Numeric(7));
    return source;
  }
};

struct SameCase {
  const char* name;
  // Takes the target first and the source second, the same order as in copyFrom.
  std::function<void(IChart& target, IChart& source)> expectSame;
};

// Builds a case named after the getter, with a lambda that calls it on both charts.
// SAME(getMaxSeries) becomes the name "getMaxSeries" and a check that t.getMaxSeries() ==
// s.getMaxSeries(). The values only need operator==.
#define SAME(getter)                                                               \
  SameCase {                                                                       \
#getter, [](IChart & t, IChart & s) { EXPECT_TRUE(t.getter() == s.getter()); } \
  }

TEST_F(ChartCopyTest, TheTargetAnswersLikeTheSource) {
  com::ComPtr<IChart> source = makeRichSource();
  com::ComPtr<IChart> target = createChart();
  // The target starts with more series than the source, so the copy has to shrink it from 5 to 3
  // and not merely add what is lacking.
  target->setSeriesCountNotify(5);
  target->copyFrom(source.get());

  const SameCase cases[] = {
      SAME(getStoredSeriesCount),
      SAME(getStoredPointCount),
      SAME(getNextSeriesId),
      SAME(getNextPointId),
      SAME(getCurrentSeries),
      SAME(getCurrentPoint),
      SAME(getChartType),
      SAME(getLabelType),
      SAME(getLabelDelimiter),
      SAME(getLabelValueFormat),
      SAME(getLabelTextColor),
      SAME(getTransparentLabel),
      SAME(getOrientation),
      SAME(getTitleText),
      SAME(getBackColor),
      SAME(getPlotAreaTransparent),
      SAME(getShowScale),
      SAME(getAutoSeriesText),
      SAME(getMaxSeries),
      SAME(getOutline),
      SAME(getHideBaseValue),
      SAME(getShowDataTable),
      SAME(getAlignDataTable),
      SAME(getRadarChartScaleType),
      SAME(getGaugeThickness),
      SAME(getSplineMode),
      SAME(getSemitransparencyPercent),
      SAME(getFunnelNeckWidth),
      SAME(getAnimation),
      SAME(getBubbleSizing),
      SAME(getDonutChartInnerRadius),
      SAME(getBarChartPointsOrder),
      SAME(getNonnumericValueUse),
      SAME(getSelectionMode),
      SAME(getValuesEditMode),
      SAME(getChartSourceKey),
      SAME(getLegendAreaScrolling),
      SAME(getAreasPlaced),
      SAME(getLegendAreaPlacement),
      SAME(getBaseValue),
      {"optional angles",
       [](IChart& t, IChart& s) {
         // The getter returns a pointer to an optional, so one dereference compares the optionals
         // themselves, including whether they hold a value.
         EXPECT_EQ(*t.getBeginAngle(), *s.getBeginAngle());
         EXPECT_EQ(*t.getChart3DDepth(), *s.getChart3DDepth());
         // The source never sets an end angle. The target must keep it unset and not turn it into
         // a number such as 0.
         EXPECT_FALSE(t.getEndAngle()->has_value());
       }},
      {"series records, summary included",
       [](IChart& t, IChart& s) {
         // Starts at -1 so that the summary record is compared along with series 0 to 2.
         for (int32_t i = -1; i < s.getStoredSeriesCount(); ++i) {
           SeriesData a, b;
           t.getSeriesDataAt(i, a);
           s.getSeriesDataAt(i, b);
           // Identifiers are carried over, not assigned afresh; the counters behind
           // getNextSeriesId and getNextPointId are compared above for the same reason.
           EXPECT_EQ(a.Id, b.Id) << i;
           EXPECT_TRUE(a.Text == b.Text) << i;
           EXPECT_EQ(a.TextGiven, b.TextGiven) << i;
         }
       }},
      {"point records",
       [](IChart& t, IChart& s) {
         // Points have no summary record, so this loop starts at 0.
         for (int32_t j = 0; j < s.getStoredPointCount(); ++j) {
           PointData a, b;
           t.getPointDataAt(j, a);
           s.getPointDataAt(j, b);
           EXPECT_EQ(a.Id, b.Id) << j;
           EXPECT_TRUE(a.Text == b.Text) << j;
         }
       }},
      {"value cells",
       [](IChart& t, IChart& s) {
         for (int32_t i = 0; i < s.getStoredSeriesCount(); ++i)
           for (int32_t j = 0; j < s.getStoredPointCount(); ++j) {
             const ChartValueData* a = t.getValueData(i, j);
             const ChartValueData* b = s.getValueData(i, j);
             // Guards the dereferences below. A failed ASSERT leaves only this lambda, so the
             // remaining cases still run.
             ASSERT_TRUE(a && b);
             EXPECT_TRUE(a->getValue() == b->getValue()) << i << "," << j;
             EXPECT_EQ(a->hasNumber(), b->hasNumber());
             // Only cell (2, 1) was given a tooltip, so this also checks that the other cells did
             // not receive one.
             EXPECT_EQ(a->getToolTipText(), b->getToolTipText());
           }
       }},
  };
  for (const SameCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.expectSame(*target, *source);
  }
  // Checked against the literal 42 as well, because the comparison above would also pass if source
  // and target had both lost the value.
  ASSERT_NE(target->getValueData(2, 1), nullptr);
  EXPECT_TRUE(target->getValueData(2, 1)->getValue() == core::Value(core::Numeric(42)));
}

TEST_F(ChartCopyTest, OneCopyCostsOneRefreshAndTellsTheHostItsFixedCalls) {
  struct Case {
    const char* name;
    bool equalCharts;
  };
  // Two new charts have nothing to transfer, yet the same counts are expected: the cost and the
  // host calls do not depend on how much differs.
  const Case cases[] = {{"different charts", false}, {"equal charts", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> source = c.equalCharts ? createChart() : makeRichSource();
    com::ComPtr<IChart> target = createChart();
    host::FakeChartHostExtension* extension = extensionOf(target);
    ASSERT_NE(extension, nullptr);
    // Drops the calls recorded while the target was created, so the counts below belong to the
    // copy alone.
    extension->clearCalls();
    const uint64_t before = body(target).recalculationRequests();

    target->copyFrom(source.get());

    // Many attributes change in one copy, but the requests made while updates are suspended end up
    // as a single one.
    EXPECT_EQ(body(target).recalculationRequests(), before + 1);
    EXPECT_EQ(extension->count("invalidateView"), 1) << "only the resumption repaints";
    EXPECT_EQ(extension->count("chartChanged"), 0) << "reports wait for the end of the copy";
    // Each of these calls is expected exactly once even for equal charts, so they cannot depend on
    // a value having changed.
    for (const char* call : {"chartTypeChanged", "setTransparent", "setBorderColor", "setBorder"})
      EXPECT_EQ(extension->count(call), 1) << call;
    // A suspension left behind would keep the target from refreshing after later changes.
    EXPECT_FALSE(body(target).areUpdatesSuspended());
  }
}

TEST_F(ChartCopyTest, ANullOrForeignSourceCopiesNothingButRefreshesOnce) {
  // Refuses each interface it is asked for, so it cannot be recognised as a chart. The counts are
  // fixed because the object lives on the stack and is not deleted through Release.
  struct Foreign final : IUnknown {
    HRESULT QueryInterface(const IID&, void** out) override {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    uint32_t AddRef() override { return 2; }
    uint32_t Release() override { return 1; }
  } foreign;
  IUnknown* const sources[] = {nullptr, &foreign};
  for (IUnknown* source : sources) {
    SCOPED_TRACE(source ? "foreign object" : "null");
    com::ComPtr<IChart> target = createChart();
    // A marker value: it shows below that the failed copy neither overwrote nor reset the target.
    target->setLabelTypeNotify(5);
    host::FakeChartHostExtension* extension = extensionOf(target);
    // Cleared after the label type is set, so that the setup does not count towards the single
    // repaint.
    extension->clearCalls();
    const uint64_t before = body(target).recalculationRequests();
    target->copyFrom(source);
    EXPECT_EQ(target->getLabelType(), 5);
    // The refresh comes from suspending and resuming updates, which happens even when there is
    // nothing to copy from.
    EXPECT_EQ(body(target).recalculationRequests(), before + 1);
    EXPECT_EQ(extension->count("invalidateView"), 1);
    // A real copy makes this call once, so 0 shows that the copying steps were not reached.
    EXPECT_EQ(extension->count("chartTypeChanged"), 0);
  }
}

TEST_F(ChartCopyTest, CopyingAChartOntoItselfLeavesItUnchanged) {
  com::ComPtr<IChart> chart = makeRichSource();
  host::FakeChartHostExtension* extension = extensionOf(chart);
  extension->clearCalls();
  const uint64_t before = body(chart).recalculationRequests();
  // Source and target are the same object here. A copy that first emptied its target would destroy
  // the data it is about to read.
  chart->copyFrom(chart.get());
  EXPECT_EQ(chart->getStoredSeriesCount(), 3);
  EXPECT_EQ(chart->getStoredPointCount(), 2);
  EXPECT_EQ(chart->getLabelType(), 3);
  ASSERT_NE(chart->getValueData(2, 1), nullptr);
  EXPECT_TRUE(chart->getValueData(2, 1)->getValue() == core::Value(core::Numeric(42)));
  // Unlike a null source, which costs one refresh, copying onto itself costs none and makes no
  // host call, so it has to return before updates are suspended.
  EXPECT_EQ(body(chart).recalculationRequests(), before);
  EXPECT_TRUE(extension->calls().empty());
}

TEST_F(ChartCopyTest, DerivedAndClampedValues) {
  struct Case {
    const char* name;
    // Prepares both charts before the copy. The source comes first here, while check takes the
    // target first.
    std::function<void(IChart& source, IChart& target)> arrange;
    std::function<void(IChart& target, host::FakeChartHostExtension& extension)> check;
  };
  const Case cases[] = {
      {"semitransparency 50 percent is the alpha 127",
       [](IChart& s, IChart&) { s.setSemitransparencyPercentNotify(50); },
       [](IChart& t, host::FakeChartHostExtension&) {
         // Reads the alpha from the properties used for painting, not from the percentage getter,
         // to show that the derived value follows the copied one.
         com::ComPtr<ChartPresenterSource> source = com::queryInterface<ChartPresenterSource>(&t);
         ASSERT_TRUE(source);
         EXPECT_EQ(source->paintSource().properties().SemitransparencyAlpha, 127);
       }},
      {"3 series and no points: no cells, the summary copied",
       [](IChart& s, IChart& t) {
         // The target begins with 4 points and the source has none, so the copy has to remove
         // points as well as add series.
         t.setPointCountNotify(4);
         s.setSeriesCountNotify(3);
         s.setSeriesTextAt(-1, core::LocalWString(u"#", u"Total"));
       },
       [](IChart& t, host::FakeChartHostExtension&) {
         EXPECT_EQ(t.getStoredSeriesCount(), 3);
         EXPECT_EQ(t.getStoredPointCount(), 0);
         // With 3 series and 0 points the grid is empty, so even cell (0, 0) answers null and not
         // an empty cell.
         EXPECT_EQ(t.getValueData(0, 0), nullptr);
         SeriesData summary;
         t.getSeriesDataAt(-1, summary);
         EXPECT_EQ(utf8(summary.Text.getString(u"#")), "Total");
       }},
      {"the series design switch goes through its setter",
       [](IChart& s, IChart&) { s.setSeriesDesignOp(false); },
       [](IChart& t, host::FakeChartHostExtension& e) {
         EXPECT_FALSE(t.getSeriesDesign());
         EXPECT_TRUE(t.getPointsDesign());
         // The calls were cleared after the arranging, so this one undo record was made by the
         // copy itself and shows that the setter ran.
         EXPECT_EQ(e.count("recordUndo"), 1);
       }},
      {"counts that fit the source fit the target whatever it held before",
       [](IChart& s, IChart& t) {
         // The source is 3000 by 1 and the target 1 by 3000. Raising the series count before
         // dropping the old points would pass through 3000 times 3000, or 9,000,000 cells,
         // although either chart alone needs 3000.
         s.setSeriesCountNotify(3000);
         s.setPointCountNotify(1);
         t.setSeriesCountNotify(1);
         t.setPointCountNotify(3000);
       },
       [](IChart& t, host::FakeChartHostExtension&) {
         EXPECT_EQ(t.getStoredSeriesCount(), 3000);
         EXPECT_EQ(t.getStoredPointCount(), 1);
         // The highest series index, 2999, must have its cell; checking the counts alone would not
         // show that the cells were made.
         EXPECT_NE(t.getValueData(2999, 0), nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    com::ComPtr<IChart> source = createChart();
    com::ComPtr<IChart> target = createChart();
    c.arrange(*source, *target);
    host::FakeChartHostExtension* extension = extensionOf(target);
    // Has to follow arrange, which may itself cause host calls, and precede copyFrom, whose calls
    // the checks count.
    extension->clearCalls();
    target->copyFrom(source.get());
    c.check(*target, *extension);
  }
}

TEST_F(ChartCopyTest, AFailingStepPropagatesAndUpdatesAreResumed) {
  com::ComPtr<IChart> source = makeRichSource();
  // A trend-line collection that the process can no longer make for the target stops the copy
  // at its step.
  com::ComPtr<ITrendlines> collection = makeTrendlinesObject();
  // The same 10 is used as the key in the source's trend-line map, so the collection and its entry
  // agree.
  collection->setSeries(source.get(), 10);
  collection->add();
  source->getTrendlineMap()[10] = com::ComPtr<IUnknown>(collection.get());
  // Revoked only after the source has its collection. The copy then fails when it needs a new one
  // for the target.
  ASSERT_EQ(process().revokeClass(*trendlineClassRecords()[3], chartModule()), S_OK);
  com::ComPtr<IChart> target = createChart();
  const uint64_t before = body(target).recalculationRequests();
  EXPECT_THROW(target->copyFrom(source.get()), core::Exception);
  // The exception leaves copyFrom early, so updates can only be resumed by something that runs
  // during unwinding.
  EXPECT_FALSE(target->areUpdatesSuspended());
  EXPECT_EQ(body(target).recalculationRequests(), before + 1) << "the guard's one refresh";
  // There is no rollback: label type 3 and the three series were copied before the trend-line step
  // and remain in the target.
  EXPECT_EQ(target->getLabelType(), 3) << "what was copied before the failure stays";
  EXPECT_EQ(target->getStoredSeriesCount(), 3);
  // Drops the map's reference to the collection by hand. The local pointer is then the one left,
  // and being declared after source it is released before the chart the collection was given.
  source->getTrendlineMap().clear();
}

}  // namespace
}  // namespace chart::test
