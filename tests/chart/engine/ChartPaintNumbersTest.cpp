// The numbers the painters read from the value cells: what a paint refreshes and what every
// write of a cell keeps.
#include <gtest/gtest.h>

#include "chart/engine/ChartEngineTestSupport.h"
#include "engine/ChartProperties.h"
#include "engine/ChartTypes.h"
#include "engine/SampleRandom.h"
#include "paint/ChartCalculator.h"
#include "paint/ValuePixelMapping.h"
#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Exception.h"
#include "platform/core/ValueInterfaces.h"

namespace chart::test {
namespace {

constexpr CLSID kGaugeType = com::guid("{5E1A7C20-3B44-4D8E-9A61-2F0C8B7D1E01}");

/// An object value whose number its owner turns between paints; a negative reading means it
/// answers no number at all.
class Gauge : public com::ObjectRoot<Gauge>, public core::IValue {
 public:
  static constexpr com::InterfaceEntry<Gauge> kInterfaceMap[] = {com::entry<Gauge, core::IValue>()};

  static com::ComPtr<core::IValue> make(int32_t reading) {
    com::ComPtr<core::IValue> value = com::makeObject<Gauge, core::IValue>();
    static_cast<Gauge*>(value.get())->reading = reading;
    return value;
  }
  static Gauge& of(const com::ComPtr<core::IValue>& value) {
    return *static_cast<Gauge*>(value.get());
  }

  core::IType* getIType() override { return nullptr; }
  const void* getDataPtr() override { return &reading; }
  bool getBoolean() override { core::throwPlatformError(u"no"); }
  core::Numeric getNumeric() override {
    if (reading < 0) core::throwPlatformError(u"not a number now");
    return core::Numeric(reading);
  }
  tql::WString getString() override { return tql::WString(u"gauge"); }
  core::Date getDate() override { core::throwPlatformError(u"no"); }
  bool isEqual(core::IValue* other) override { return other == this; }
  uint32_t hashCode() override { return 0; }
  CLSID getTypeCLSID() override { return kGaugeType; }

  int32_t reading = 0;
};

using ChartPaintNumbersTest = ChartEngineTest;

TEST_F(ChartPaintNumbersTest, APaintAsksAnObjectValueAgainAndKeepsWhatWritesSet) {
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  test::ChartBuilder(engine).data(1, 4);
  const com::ComPtr<core::IValue> gauge = Gauge::make(7);
  struct Case {
    const char* name;
    int32_t point;
    core::Value value;
    int32_t readingAfterWrite;  // the gauge's reading before the paint
    bool hasNumber;
    double number;
  };
  const Case cases[] = {
      {"a decimal", 0, core::Value(core::Numeric::fromString(u"2.5")), 7, true, 2.5},
      {"a text", 1, core::Value(tql::WString(u"12")), 7, false, 0.0},
      {"an object that turned", 2, core::Value(gauge), 11, true, 11.0},
      {"an object that stopped answering a number", 3, core::Value(gauge), -1, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gauge::of(gauge).reading = 7;
    ChartValueData* cell = chart->getValueData(0, c.point);
    ASSERT_NE(cell, nullptr);
    cell->setValue(c.value);
    Gauge::of(gauge).reading = c.readingAfterWrite;
    engine.prepareDataForPaint();
    EXPECT_EQ(cell->hasNumber(), c.hasNumber);
    EXPECT_EQ(cell->NumberCache, c.number);
    // A second paint with nothing changed reads the same.
    engine.prepareDataForPaint();
    EXPECT_EQ(cell->hasNumber(), c.hasNumber);
    EXPECT_EQ(cell->NumberCache, c.number);
  }
}

TEST_F(ChartPaintNumbersTest, APaintAfterTheCalculatorsScanStillAsksObjectValues) {
  // While the calculator's scan of a series is remembered, the paint passes over a series it found
  // without object values; one that holds an object value is still asked again.
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  test::ChartBuilder(engine).data(2, 3);
  const com::ComPtr<core::IValue> gauge = Gauge::make(4);
  for (int32_t p = 0; p < 3; ++p)
    chart->getValueData(0, p)->setValue(core::Value(core::Numeric(p + 1)));
  chart->getValueData(1, 2)->setValue(core::Value(gauge));
  ChartCalculator& calculator = engine.currentCalculator();
  {
    const ChartCalculator::ScannedExtremesScope scope(calculator);
    calculator.preparePointData();
    EXPECT_TRUE(calculator.scannedWithoutObjectValues(0, engine.seriesInUse()[0]));
    EXPECT_FALSE(calculator.scannedWithoutObjectValues(1, engine.seriesInUse()[1]));
    Gauge::of(gauge).reading = 9;
    engine.prepareDataForPaint();
    EXPECT_EQ(chart->getValueData(1, 2)->NumberCache, 9.0);
    for (int32_t p = 0; p < 3; ++p) EXPECT_EQ(chart->getValueData(0, p)->NumberCache, p + 1.0);
  }
  // Once the scope ends, nothing scanned is trusted.
  EXPECT_FALSE(calculator.scannedWithoutObjectValues(0, engine.seriesInUse()[0]));
  Gauge::of(gauge).reading = 5;
  engine.prepareDataForPaint();
  EXPECT_EQ(chart->getValueData(1, 2)->NumberCache, 5.0);
}

TEST_F(ChartPaintNumbersTest, APaintMapsTheNumberAnObjectValueGivesItNotTheScannedOne) {
  // The paint maps whole series from the numbers the calculator's scan copied out of the cells,
  // except for a series whose object values the paint has just asked again.
  setCompatibilityVersion(80315);
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  test::ChartBuilder(engine).data(2, 3);
  engine.setChartType(chartTypeNumber(ChartType::Line), SetOptions::silent());
  engine.areasLayout().chartRectHolder().outerRect = core::Rect(0, 0, 400, 300);
  const com::ComPtr<core::IValue> gauge = Gauge::make(4);
  for (int32_t i = 0; i < 2; ++i)
    for (int32_t p = 0; p < 3; ++p)
      chart->getValueData(i, p)->setValue(core::Value(core::Numeric(2 * p + i)));
  chart->getValueData(1, 2)->setValue(core::Value(gauge));
  ChartCalculator& calculator = engine.currentCalculator();
  const ChartCalculator::ScannedExtremesScope scope(calculator);
  calculator.recalculate(nullptr);
  Gauge::of(gauge).reading = 9;
  engine.prepareDataForPaint();
  const ValuePixelMapping mapping(engine.paintContext(nullptr, false));
  for (int32_t series = 0; series < 2; ++series) {
    SCOPED_TRACE(series);
    EXPECT_EQ(calculator.scannedWithoutObjectValues(series, engine.seriesInUse()[series]),
              series == 0);
    const std::vector<MappedValue> values = mapping.mapSeries(series, 3);
    ASSERT_EQ(values.size(), 3u);
    for (int32_t p = 0; p < 3; ++p) {
      const double number = series == 1 && p == 2 ? 9.0 : 2 * p + series;
      EXPECT_TRUE(values[static_cast<std::size_t>(p)].present);
      EXPECT_EQ(values[static_cast<std::size_t>(p)].offset, mapping.offsetOf(1.0, number))
          << "point " << p;
    }
  }
}

TEST_F(ChartPaintNumbersTest, TheSampleNumbersAreTheDecimalsTheCellsHold) {
  // A paint no longer converts a stored decimal again, so the cache the sample data writes must
  // be that conversion itself.
  com::ComPtr<IChart> chart = createChart();
  Chart& engine = body(chart);
  test::ChartBuilder(engine).data(1, 1);
  ChartValueData* cell = chart->getValueData(0, 0);
  ASSERT_NE(cell, nullptr);
  struct EveryDraw final : SampleRandom {
    int32_t next() override { return drawn++; }
    int32_t drawn = 0;
  } random;
  for (int32_t draw = 0; draw <= SampleRandom::kMax; ++draw) {
    cell->setSampleValue(random);
    ChartValueData converted;
    converted.setValue(cell->getValue());
    ASSERT_TRUE(cell->hasNumber());
    ASSERT_EQ(cell->NumberCache, converted.NumberCache) << "draw " << draw;
  }
}

}  // namespace
}  // namespace chart::test
