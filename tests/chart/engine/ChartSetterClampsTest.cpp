// What the setters store for values they convert or limit, and what reads back.
#include <functional>
#include <limits>
#include <optional>

#include "ChartSetterTestSupport.h"
#include "engine/ChartChangeSteps.h"
#include "engine/IChartAxis.h"

namespace chart::test {
namespace {

// Pins down how the chart's setters convert, limit or refuse what they are given, and which form a
// later read returns. The largest table writes through the engine, looks at the stored property
// and reads back through the getter, since the two can differ: an alpha is stored where a
// percentage is read. Elsewhere the fixture's tally tells whether a write counted as a change. The
// cases of a table run in order on one chart, so each starts from what the one before it left
// behind.
class ChartSetterClampsTest : public ChartSetterTest {};

// The order of the cases matters for the ignored percentages: 101 and 4294967295 expect alpha 0
// and percent 100 because the case for 100 ran just before them. Moving or dropping that case
// changes what they must expect.
TEST_F(ChartSetterClampsTest, ConvertedAndLimitedValues) {
  struct Case {
    const char* name;
    std::function<void(Chart&)> write;
    // Reads the property itself, before any conversion back. The expected alpha is 255 * (100 -
    // percent) / 100 with the fraction cut off: 1 gives 252.45 and stores 252, 50 gives 127.5 and
    // stores 127.
    std::function<double(const ChartProperties&)> stored;
    double expectedStored;
    // Goes through the getter. Funnel sizes are stored as fractions and read as percentages, so 25
    // is held as 0.25, and they have no upper limit: 4294967295 comes back whole. The stamp keeps
    // its last seven digits, 3456789 of 123456789; its case checks only this side and returns a
    // constant 0 for the stored one.
    std::function<double(Chart&)> readBack;
    double expectedReadBack;
  };
  auto alpha = [](const ChartProperties& p) { return double(p.SemitransparencyAlpha); };
  auto percent = [](Chart& c) { return double(c.getSemitransparencyPercent()); };
  auto donut = [](const ChartProperties& p) { return double(p.DonutChartInnerRadius); };
  auto donutRead = [](Chart& c) { return double(c.getDonutChartInnerRadius()); };
  // Takes a pointer so that one helper serves both the address of a property and the pointer a
  // getter returns. A null pointer or an empty optional becomes -9999, which lies outside the
  // limits of -360 to 360 for angles and 0 to 200 for the depth, so an unset value cannot be
  // mistaken for a set one.
  auto angle = [](const std::optional<int32_t>* value) {
    return value && *value ? double(**value) : -9999.0;
  };
  core::Rect r;
  // The current series is limited from above only: without series the highest index is -1, so 7
  // becomes -1, while -5 is kept as given.
  const Case cases[] = {
      {"SemitransparencyPercent 0",
       [&](Chart& c) { c.setSemitransparencyPercent(0, SetOptions::undoable(&r)); }, alpha, 255,
       percent, 0},
      {"SemitransparencyPercent 1",
       [&](Chart& c) { c.setSemitransparencyPercent(1, SetOptions::undoable(&r)); }, alpha, 252,
       percent, 1},
      {"SemitransparencyPercent 50",
       [&](Chart& c) { c.setSemitransparencyPercent(50, SetOptions::undoable(&r)); }, alpha, 127,
       percent, 50},
      {"SemitransparencyPercent 100",
       [&](Chart& c) { c.setSemitransparencyPercent(100, SetOptions::undoable(&r)); }, alpha, 0,
       percent, 100},
      {"SemitransparencyPercent 101 is ignored",
       [&](Chart& c) { c.setSemitransparencyPercent(101, SetOptions::undoable(&r)); }, alpha, 0,
       percent, 100},
      {"SemitransparencyPercent 4294967295 is ignored",
       [](Chart& c) { c.setSemitransparencyPercentNotify(~0u); }, alpha, 0, percent, 100},
      {"FunnelNeckHeight 25",
       [&](Chart& c) { c.setFunnelNeckHeight(25, SetOptions::undoable(&r)); },
       [](const ChartProperties& p) { return p.FunnelNeckHeight; }, 0.25,
       [](Chart& c) { return double(c.getFunnelNeckHeight()); }, 25},
      {"FunnelNeckWidth 33", [](Chart& c) { c.setFunnelNeckWidthNotify(33); },
       [](const ChartProperties& p) { return p.FunnelNeckWidth; }, 0.33,
       [](Chart& c) { return double(c.getFunnelNeckWidth()); }, 33},
      {"FunnelSpace 4294967295", [](Chart& c) { c.setFunnelSpaceNotify(~0u); },
       [](const ChartProperties& p) { return p.FunnelSpace; }, 42949672.95,
       [](Chart& c) { return double(c.getFunnelSpace()); }, 4294967295.0},
      {"DonutChartInnerRadius -5",
       [&](Chart& c) { c.setDonutChartInnerRadius(-5, SetOptions::undoable(&r)); }, donut, 0,
       donutRead, 0},
      {"DonutChartInnerRadius 150", [](Chart& c) { c.setDonutChartInnerRadius(150); }, donut, 100,
       donutRead, 100},
      {"DonutChartInnerRadius 45", [](Chart& c) { c.setDonutChartInnerRadius(45); }, donut, 45,
       donutRead, 45},
      {"BeginAngle 500", [&](Chart& c) { c.setBeginAngle(500, SetOptions::undoable(&r)); },
       [&](const ChartProperties& p) { return angle(&p.BeginAngle); }, 360,
       [&](Chart& c) { return angle(c.getBeginAngle()); }, 360},
      {"BeginAngle -400", [](Chart& c) { c.setBeginAngleOp(-400); },
       [&](const ChartProperties& p) { return angle(&p.BeginAngle); }, -360,
       [&](Chart& c) { return angle(c.getBeginAngle()); }, -360},
      {"BeginAngle unset", [](Chart& c) { c.setBeginAngleOp(std::nullopt); },
       [&](const ChartProperties& p) { return angle(&p.BeginAngle); }, -9999,
       [&](Chart& c) { return angle(c.getBeginAngle()); }, -9999},
      {"EndAngle 361", [](Chart& c) { c.setEndAngleOp(361); },
       [&](const ChartProperties& p) { return angle(&p.EndAngle); }, 360,
       [&](Chart& c) { return angle(c.getEndAngle()); }, 360},
      {"Chart3DDepth -10", [&](Chart& c) { c.setChart3DDepth(-10, SetOptions::undoable(&r)); },
       [&](const ChartProperties& p) { return angle(&p.Chart3DDepth); }, 0,
       [&](Chart& c) { return angle(c.getChart3DDepth()); }, 0},
      {"Chart3DDepth 250", [](Chart& c) { c.setChart3DDepthOp(250); },
       [&](const ChartProperties& p) { return angle(&p.Chart3DDepth); }, 200,
       [&](Chart& c) { return angle(c.getChart3DDepth()); }, 200},
      {"CurrentSeries 7 without series",
       [&](Chart& c) { c.setCurrentSeries(7, SetOptions::undoable(&r)); },
       [](const ChartProperties& p) { return double(p.CurrentSeries); }, -1,
       [](Chart& c) { return double(c.getCurrentSeries()); }, -1},
      {"CurrentSeries -5 stays", [](Chart& c) { c.setCurrentSeriesNotify(-5); },
       [](const ChartProperties& p) { return double(p.CurrentSeries); }, -5,
       [](Chart& c) { return double(c.getCurrentSeries()); }, -5},
      {"ResetStamp 123456789", [](Chart& c) { c.setResetStamp(123456789u); },
       [](const ChartProperties&) { return 0.0; }, 0,
       [](Chart& c) { return double(c.getResetStamp()); }, 3456789},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.write(engine());
    EXPECT_DOUBLE_EQ(c.stored(props()), c.expectedStored);
    EXPECT_DOUBLE_EQ(c.readBack(engine()), c.expectedReadBack);
  }
}

// The limited setters compare the raw argument with the value they hold and limit it only when
// storing. A second 150 differs from the stored 100 and is reported, although 100 is stored again;
// writing 100 is equal and reports nothing. A percentage is not compared raw with the alpha: 50
// over a stored 127 is no change.
TEST_F(ChartSetterClampsTest, LimitsApplyAfterTheComparison) {
  struct Case {
    const char* name;
    std::function<void(Chart&, core::Rect*)> first;
    std::function<void(Chart&, core::Rect*)> again;
    int32_t reportsOfTheSecondWrite;
  };
  const Case cases[] = {
      {"donut 150 over a stored 100 is a change",
       [](Chart& c, core::Rect* r) { c.setDonutChartInnerRadius(150, SetOptions::undoable(r)); },
       [](Chart& c, core::Rect* r) { c.setDonutChartInnerRadius(150, SetOptions::undoable(r)); },
       1},
      {"donut 100 over a stored 100 is not",
       [](Chart& c, core::Rect* r) { c.setDonutChartInnerRadius(150, SetOptions::undoable(r)); },
       [](Chart& c, core::Rect* r) { c.setDonutChartInnerRadius(100, SetOptions::undoable(r)); },
       0},
      {"angle 400 over a stored 360 is a change",
       [](Chart& c, core::Rect* r) { c.setBeginAngle(400, SetOptions::undoable(r)); },
       [](Chart& c, core::Rect* r) { c.setBeginAngle(400, SetOptions::undoable(r)); }, 1},
      {"set and unset optionals differ",
       [](Chart& c, core::Rect* r) { c.setChart3DDepth(0, SetOptions::undoable(r)); },
       [](Chart& c, core::Rect* r) { c.setChart3DDepth(std::nullopt, SetOptions::undoable(r)); },
       1},
      {"percent 50 twice",
       [](Chart& c, core::Rect* r) { c.setSemitransparencyPercent(50, SetOptions::undoable(r)); },
       [](Chart& c, core::Rect* r) { c.setSemitransparencyPercent(50, SetOptions::undoable(r)); },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::Rect invalid;
    c.first(engine(), &invalid);
    // Taken after the first write, because whether that one reports depends on what the previous
    // case stored.
    Tally before = tally();
    c.again(engine(), &invalid);
    EXPECT_EQ((tally() - before).chartChanged, c.reportsOfTheSecondWrite);
  }
}

TEST(ChartSetterComparisonTest, AStoredFractionThatIsNotANumberEqualsNothing) {
  // No setter stores such a fraction, but a comparison that called it equal to a new value would
  // keep it for good: the setter stores over it and reports a change.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double stored = nan;
  EXPECT_TRUE(storeIfChanged(stored, 0.1));
  EXPECT_EQ(stored, 0.1);
  stored = nan;
  // NaN over NaN is a change as well, because NaN compares unequal even to itself.
  EXPECT_TRUE(storeIfChanged(stored, nan));
  // The assignment runs before the call and yields stored itself, so the function compares 0.1
  // with 0.1 and not with the NaN left by the line above.
  EXPECT_FALSE(storeIfChanged(stored = 0.1, 0.1));
}

// The getters answer twice, by return value and by the out flag, and the two part for method 2:
// the call returns true but sets the flag to false.
TEST_F(ChartSetterClampsTest, AutomaticBoundsAnswerByDetectionMethod) {
  struct Case {
    const char* name;
    int32_t method;
    bool answer;
    bool out;
  };
  const Case cases[] = {
      {"AutoDetect", 0, true, true},
      {"UseValue", 1, false, false},
      {"UseValueWithLimitations", 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chart().setMaxValueDetectionMethod(c.method);
    chart().setMinValueDetectionMethod(c.method);
    // Starts as the opposite of the expected flag, so a getter that left it untouched would fail
    // the check.
    bool out = !c.out;
    EXPECT_EQ(engine().getAutoMaxValue(&out), c.answer);
    EXPECT_EQ(out, c.out);
    out = !c.out;
    EXPECT_EQ(engine().getAutoMinValue(&out), c.answer);
    EXPECT_EQ(out, c.out);
  }
  // Switching the automatic minimum off ends at method 2, where the last case also left it, and
  // not at method 1.
  chart().setAutoMinValue(false);
  EXPECT_EQ(chart().getMinValueDetectionMethod(), 2);
}

TEST_F(ChartSetterClampsTest, PointsAxisBoundsTakeNumbersAndDatesOnly) {
  // Serves both comparisons below: the refused text adds nothing to the counts, so the second
  // difference holds the effects of the date alone.
  Tally before = tally();
  EXPECT_FALSE(chart().setPointsAxisMaxValue(core::Value(u"high")));
  EXPECT_EQ(tally() - before, Tally{}) << "a refused value changes nothing";
  EXPECT_TRUE(chart().setPointsAxisMaxValue(core::Value(core::Date(2024, 5, 17))));
  EXPECT_EQ(tally() - before, (Tally{0, 1, 1, 0, 1})) << "accepted: no undo record, but a repaint";
  EXPECT_TRUE(chart().setPointsAxisMinValue(core::Value(core::Numeric(-3))));
  core::GenericValue minimum;
  chart().getPointsAxisMinValue(minimum);
  EXPECT_TRUE(minimum == core::Value(core::Numeric(-3)));
}

TEST_F(ChartSetterClampsTest, AxesCopyOnlyFromAxes) {
  com::ComPtr<IChartAxis> other = com::queryInterface<IChartAxis>(chart().getValuesAxis());
  ASSERT_TRUE(other);
  other->setBaseValue(core::Numeric(7));
  EXPECT_TRUE(chart().setPointsAxis(other.get()));
  EXPECT_EQ(chart().getPointsAxisBaseValue(), core::Numeric(7));
  EXPECT_FALSE(chart().setAdditionalValuesAxis(nullptr));
  // The parameter accepts pointers to other kinds of object too, so the kind is checked at run
  // time and a refusal shows only in the result.
  EXPECT_FALSE(chart().setAdditionalValuesAxis(chart().getPointsScale())) << "a scale is no axis";
}

}  // namespace
}  // namespace chart::test
