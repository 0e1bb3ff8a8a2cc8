// The numbers a chart carries as doubles (area coordinates, the axes' bounds and base values, the
// scale step): their script setters and the host's C++ setters refuse what a double cannot hold,
// and the axis and the scale refuse such a number in their own lists, so that whatever a setter
// took survives the chart's stream and its pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/script/ScriptValueLimitsTestSupport.h"
#include "common/PersistedBytes.h"
#include "engine/ChartTypes.h"
#include "module/ProcessServices.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Picture.h"
#include "script/ChartAxisObject.h"

namespace chart::test {
namespace {

/// A list in the axis' own form with these numbers: the setters do not take a number beyond the
/// double range, a hostile stream may carry one.
std::vector<uint8_t> axisList(const core::Numeric& base, const core::Numeric& min,
                              const core::Numeric& max) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  EXPECT_EQ(core::saveVersionedList(storage.get(), 0,
                                    [&](core::ListOutStream& stream) {
                                      stream.put(base);
                                      stream.putBeginOfList();
                                      stream.put(int32_t{0});
                                      for (const core::Numeric* bound : {&min, &max}) {
                                        stream.put(true);
                                        stream.put(*bound);
                                      }
                                      stream.putEndOfList();
                                      stream.put(int32_t{1});
                                      stream.put(int32_t{1});
                                    }),
            S_OK);
  return storage->takeBytes();
}

class ChartNumberRangeTest : public ScriptValueLimitsTest {};

struct Write {
  const char* name;
  ObjectPath object;
  std::u16string_view property;
};

const Write kDoubleCarried[] = {
    {"title area left", {u"TitleArea"}, u"Left"},
    {"title area bottom", {u"TitleArea"}, u"Bottom"},
    {"legend area top", {u"LegendArea"}, u"Top"},
    {"legend area right", {u"LegendArea"}, u"Right"},
    {"plot area left", {u"PlotArea"}, u"Left"},
    {"plot area top", {u"PlotArea"}, u"Top"},
    {"plot area right", {u"PlotArea"}, u"Right"},
    {"plot area bottom", {u"PlotArea"}, u"Bottom"},
    {"chart maximum", {}, u"MaxValue"},
    {"chart minimum", {}, u"MinValue"},
    {"chart base value", {}, u"BaseValue"},
    {"values axis maximum", {u"ValuesAxis"}, u"MaxValue"},
    {"values axis minimum", {u"ValuesAxis"}, u"MinValue"},
    {"values axis base value", {u"ValuesAxis"}, u"BaseValue"},
    {"points axis base value", {u"PointsAxis"}, u"BaseValue"},
    {"values scale step", {u"PlotArea", u"ValuesScale"}, u"ScaleStep"},
};

TEST_F(ChartNumberRangeTest, NumbersBeyondTheDoubleRangeAreRefusedAndChangeNothing) {
  for (const Write& w : kDoubleCarried) {
    for (const char* text : {"1e400", "-1e400", "1.8e308"}) {
      SCOPED_TRACE(std::string(w.name) + " = " + text);
      const core::Value chart = newChart();
      expectValueRefused(chart, objectAt(chart, w.object), w.property,
                         core::Value(core::Numeric::fromString(text)));
    }
  }
}

TEST_F(ChartNumberRangeTest, TheLargestDoublesAndTinyFractionsAreKeptAndReadBack) {
  for (const Write& w : kDoubleCarried) {
    for (const char* text : {"1.7976931348623157e308", "-1.7976931348623157e308", "1e-400"}) {
      SCOPED_TRACE(std::string(w.name) + " = " + text);
      const core::Value chart = newChart();
      const core::Numeric number = core::Numeric::fromString(text);
      driver().set(objectAt(chart, w.object), w.property, core::Value(number));
      EXPECT_NO_THROW(driver().call(chart, u"GetPicture", {core::Value(40), core::Value(30)}));
      const core::Value reread = newChart();
      ASSERT_NO_THROW(readChartBytes(chartOf(reread), writeChartBytes(chartOf(chart))));
      // What the chart kept comes back exactly: the sub-objects and the late area items keep it whole.
      EXPECT_TRUE(driver()
                      .get(objectAt(reread, w.object), w.property)
                      .equals(driver().get(objectAt(chart, w.object), w.property)));
      EXPECT_NO_THROW(driver().call(reread, u"GetPicture", {core::Value(40), core::Value(30)}));
    }
  }
}

TEST_F(ChartNumberRangeTest, CellsBeyondTheDoubleRangePaintInEveryTypeAndOnBothRoutes) {
  // A cell takes any number; its picture, that of its stream read back, in both formats.
  const core::Numeric beyond = core::Numeric::fromString("1e309");
  for (int32_t version : {kClassicVersion, 80324}) {
    setCompatibilityVersion(version);
    for (int32_t type = 0; type < kChartTypeCount; ++type) {
      for (const core::Numeric& huge : {beyond, -beyond}) {
        SCOPED_TRACE("version " + std::to_string(version) + ", type " + std::to_string(type) +
                     ", " + (huge > core::Numeric() ? "1e309" : "-1e309"));
        const core::Value chart = newChart();
        driver().set(chart, u"PointCount", core::Value(3));
        driver().set(chart, u"SeriesCount", core::Value(2));
        chartOf(chart).setChartTypeNotify(type);
        // Two at one point: a stack of them is beyond the doubles too.
        driver().call(chart, u"SetValue", {core::Value(0), core::Value(0), core::Value(huge)});
        driver().call(chart, u"SetValue", {core::Value(0), core::Value(1), core::Value(huge)});
        driver().call(chart, u"SetValue", {core::Value(1), core::Value(1), core::Value(5)});
        const core::Value reread = newChart();
        ASSERT_NO_THROW(readChartBytes(chartOf(reread), writeChartBytes(chartOf(chart))));
        for (const core::Value& painted : {chart, reread}) {
          for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
            core::KyPicture picture;
            EXPECT_NO_THROW(chartOf(painted).getPicture(picture, 64, 48, format, false, nullptr,
                                                        nullptr, nullptr))
                << "format " << format;
          }
        }
      }
    }
  }
}

TEST_F(ChartNumberRangeTest, PicturesStayAvailableAfterARefusedBaseValue) {
  const core::Value chart = newChart();
  driver().set(chart, u"PointCount", core::Value(2));
  driver().set(chart, u"SeriesCount", core::Value(2));
  EXPECT_THROW(driver().set(objectAt(chart, {u"ValuesAxis"}), u"BaseValue",
                            core::Value(core::Numeric::fromString("1e400"))),
               core::property_value_mismatch);
  for (int k = 0; k < 2; ++k)
    EXPECT_NO_THROW(driver().call(chart, u"GetPicture", {core::Value(40), core::Value(30)}));
}

TEST_F(ChartNumberRangeTest, AxisAndScaleListsWithSuchANumberAreRefused) {
  const core::Numeric huge = core::Numeric::fromString("1e400");
  auto newAxis = [] { return com::ComPtr<IUnknown>(makeChartAxisObject().as<IUnknown>()); };
  auto newScale = [] {
    com::ComPtr<IChartScale> scale = createProcessObject<IChartScale>(ids::kCLSID_ChartScale);
    scale->setScaleStep(core::Numeric(3));
    return com::ComPtr<IUnknown>(scale.as<IUnknown>());
  };
  struct Case {
    const char* name;
    std::function<com::ComPtr<IUnknown>()> make;
    std::function<std::vector<uint8_t>()> hostileList;
  };
  const Case cases[] = {
      {"axis base value", newAxis, [&] { return axisList(huge, 1, 2); }},
      {"axis maximum", newAxis, [&] { return axisList(3, 1, huge); }},
      {"axis minimum", newAxis, [&] { return axisList(3, -huge, 2); }},
      {"scale step", newScale,
       [&] {
         com::ComPtr<IChartScale> scale = createProcessObject<IChartScale>(ids::kCLSID_ChartScale);
         scale->setScaleStep(huge);
         return saveBytes(scale.get());
       }},
  };
  const com::ComPtr<IUnknown> axis = newAxis();
  ASSERT_EQ(loadBytes(axis.get(), axisList(3, 1, 2)), S_OK)
      << "the hand-written form is the axis' own";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const com::ComPtr<IUnknown> target = c.make();
    const std::vector<uint8_t> before = saveBytes(target.get());
    EXPECT_TRUE(FAILED(loadBytes(target.get(), c.hostileList())));
    EXPECT_EQ(saveBytes(target.get()), before);
  }
}

TEST_F(ChartNumberRangeTest, TheHostSettersRefuseNumbersBeyondTheDoubleRange) {
  const core::Numeric huge = core::Numeric::fromString("-1e400");
  const core::Numeric one(1);
  struct Case {
    const char* name;
    std::function<void(Chart& chart)> write;
  };
  auto axisOf = [](Chart& chart, bool values) {
    return com::queryInterface<IChartAxis>(values ? chart.getValuesAxis() : chart.getPointsAxis());
  };
  const Case cases[] = {
      {"base value", [&](Chart& c) { c.setBaseValueNotify(huge); }},
      {"maximum", [&](Chart& c) { c.setMaxValueNotify(huge); }},
      {"minimum", [&](Chart& c) { c.setMinValueNotify(huge); }},
      {"points axis base value", [&](Chart& c) { c.setPointsAxisBaseValue(huge); }},
      {"title area left", [&](Chart& c) { c.setTitleAreaCoordinates(huge, one, one, one, true); }},
      {"legend area bottom",
       [&](Chart& c) { c.setLegendAreaCoordinates(one, one, one, huge, true); }},
      {"plot area top", [&](Chart& c) { c.setPlotAreaCoordinates(one, one, huge, one, true); }},
      {"values axis base value", [&](Chart& c) { axisOf(c, true)->setBaseValue(huge); }},
      {"points axis base value, the axis itself",
       [&](Chart& c) { axisOf(c, false)->setBaseValue(huge); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Value chart = newChart();
    Chart& engine = chartOf(chart);
    const std::vector<uint8_t> bytes = writeChartBytes(chartOf(chart));
    EXPECT_THROW(c.write(engine), core::property_value_mismatch);
    EXPECT_EQ(writeChartBytes(chartOf(chart)), bytes);
  }

  // The bounds of an axis answer false, as for a value of another type.
  const core::Value chart = newChart();
  com::ComPtr<IChartAxis> axis = axisOf(chartOf(chart), true);
  const std::vector<uint8_t> bytes = writeChartBytes(chartOf(chart));
  EXPECT_FALSE(axis->setMaxValue(core::GenericValue(core::Value(huge))));
  EXPECT_FALSE(axis->setMinValue(core::GenericValue(core::Value(huge))));
  EXPECT_FALSE(chartOf(chart).setPointsAxisMaxValue(core::Value(huge)));
  EXPECT_EQ(writeChartBytes(chartOf(chart)), bytes);
}

TEST_F(ChartNumberRangeTest, PointsFarOutsideAFixedScalePaintTheirMarkersAndLabels) {
  // Beyond a scale of 0 to 1 the points lie at the ends of the int range, where a float of the
  // position rounds past them; their labels and markers stay free of overflow.
  const char* numbers[] = {"1e12", "-1e12", "1e300", "-1e300", "2147483647", "-2147483648"};
  for (const char16_t* type : {u"Line", u"Column", u"Area"}) {
    for (const char* number : numbers) {
      SCOPED_TRACE(utf8(tql::WString(type)) + ", " + number);
      setCompatibilityVersion(kVersion8_3_24);
      const core::Value chart = newChart();
      driver().set(chart, u"PointCount", core::Value(3));
      driver().set(chart, u"SeriesCount", core::Value(1));
      driver().set(chart, u"ChartType", enumValue(u"ChartType", type));
      driver().set(chart, u"LabelType", enumValue(u"ChartLabelType", u"Value"));
      driver().set(chart, u"AutoMinValue", core::Value(false));
      driver().set(chart, u"MinValue", core::Value(0));
      driver().set(chart, u"AutoMaxValue", core::Value(false));
      driver().set(chart, u"MaxValue", core::Value(1));
      for (int32_t point = 0; point < 3; ++point)
        driver().call(
            chart, u"SetValue",
            {core::Value(point), core::Value(0),
             core::Value(point == 1 ? core::Numeric::fromString(number) : core::Numeric(point))});
      for (int32_t version : kRouteVersions) {
        setCompatibilityVersion(version);
        for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
          for (int32_t width : {64, 640}) {
            core::KyPicture picture;
            EXPECT_NO_THROW(chartOf(chart).getPicture(picture, width, width * 2 / 3, format, false,
                                                      nullptr, nullptr, nullptr))
                << "version " << version << ", format " << format << ", width " << width;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace chart::test
