// The numbers a chart carries as doubles (area coordinates, the axes' bounds and base values, the
// scale step): their script setters refuse what a double cannot hold, and the axis and the scale
// refuse such a number in their own lists, so that whatever a setter took survives the chart's
// stream and its pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/script/ScriptValueLimitsTestSupport.h"
#include "engine/ChartTypes.h"
#include "module/ProcessServices.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Picture.h"
#include "script/ChartAxisObject.h"

namespace chart::test {
namespace {

std::vector<uint8_t> saveBytes(IUnknown* object) {
  com::ComPtr<core::PersistentObject> persistent = com::queryInterface<core::PersistentObject>(object);
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  EXPECT_TRUE(persistent && SUCCEEDED(persistent->save(storage.get())));
  return storage->takeBytes();
}

HRESULT loadBytes(IUnknown* object, std::vector<uint8_t> bytes) {
  com::ComPtr<core::PersistentObject> persistent = com::queryInterface<core::PersistentObject>(object);
  if (!persistent) return E_NOINTERFACE;
  return persistent->load(core::MemoryInStorage::create(std::move(bytes)).get());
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
      expectValueRefused(chart, objectAt(chart, w.object), w.property, core::Value(core::Numeric::fromString(text)));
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
      EXPECT_TRUE(driver().get(objectAt(reread, w.object), w.property).equals(driver().get(objectAt(chart, w.object), w.property)));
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
        SCOPED_TRACE("version " + std::to_string(version) + ", type " + std::to_string(type) + ", " +
                     (huge > core::Numeric() ? "1e309" : "-1e309"));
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
            EXPECT_NO_THROW(chartOf(painted).getPicture(picture, 64, 48, format, false, nullptr, nullptr, nullptr))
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
  EXPECT_THROW(driver().set(objectAt(chart, {u"ValuesAxis"}), u"BaseValue", core::Value(core::Numeric::fromString("1e400"))),
               core::property_value_mismatch);
  for (int k = 0; k < 2; ++k) EXPECT_NO_THROW(driver().call(chart, u"GetPicture", {core::Value(40), core::Value(30)}));
}

TEST_F(ChartNumberRangeTest, AxisAndScaleListsWithSuchANumberAreRefused) {
  const core::Numeric huge = core::Numeric::fromString("1e400");
  struct Case {
    const char* name;
    std::function<com::ComPtr<IUnknown>(bool)> make;
  };
  const Case cases[] = {
      {"axis base value",
       [&](bool hostile) {
         com::ComPtr<IChartAxis> axis = makeChartAxisObject();
         axis->setBaseValue(hostile ? huge : core::Numeric(3));
         return com::ComPtr<IUnknown>(axis.as<IUnknown>());
       }},
      {"axis maximum",
       [&](bool hostile) {
         com::ComPtr<IChartAxis> axis = makeChartAxisObject();
         axis->setMaxValue(core::GenericValue(core::Value(hostile ? huge : core::Numeric(3))));
         return com::ComPtr<IUnknown>(axis.as<IUnknown>());
       }},
      {"axis minimum",
       [&](bool hostile) {
         com::ComPtr<IChartAxis> axis = makeChartAxisObject();
         axis->setMinValue(core::GenericValue(core::Value(hostile ? -huge : core::Numeric(3))));
         return com::ComPtr<IUnknown>(axis.as<IUnknown>());
       }},
      {"scale step",
       [&](bool hostile) {
         com::ComPtr<IChartScale> scale = createProcessObject<IChartScale>(ids::kCLSID_ChartScale);
         scale->setScaleStep(hostile ? huge : core::Numeric(3));
         return com::ComPtr<IUnknown>(scale.as<IUnknown>());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const com::ComPtr<IUnknown> target = c.make(false);
    const std::vector<uint8_t> before = saveBytes(target.get());
    EXPECT_TRUE(FAILED(loadBytes(target.get(), saveBytes(c.make(true).get()))));
    EXPECT_EQ(saveBytes(target.get()), before);
  }
}

}  // namespace
}  // namespace chart::test
