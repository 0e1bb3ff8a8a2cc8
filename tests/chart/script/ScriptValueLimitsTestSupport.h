#pragma once
// The fixture of the tests that write extreme values through scripts: the "Chart" fixture on the
// compatibility version whose pictures the classic painters draw, the objects reached from a chart
// by property names, and the check of a refused write.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "chart/script/ChartObjectTestSupport.h"

namespace chart::test {

/// A path of property names from a chart to one of its objects (empty: the chart itself).
using ObjectPath = std::vector<std::u16string_view>;

class ScriptValueLimitsTest : public ChartObjectFixture {
 protected:
  void SetUp() override {
    ChartObjectFixture::SetUp();
    setCompatibilityVersion(kClassicVersion);
  }

  core::Value objectAt(const core::Value& chart, const ObjectPath& path) {
    core::Value object = chart;
    for (std::u16string_view name : path) object = driver().get(object, name);
    return object;
  }

  /// Expects writing value to raise core::property_value_mismatch and to leave the property, and
  /// the whole stream of chart, as they were.
  void expectValueRefused(const core::Value& chart, const core::Value& object,
                          std::u16string_view property, const core::Value& value) {
    const core::Value before = driver().get(object, property);
    const std::vector<uint8_t> bytes = writeChartBytes(chartOf(chart));
    EXPECT_THROW(driver().set(object, property, value), core::property_value_mismatch);
    EXPECT_TRUE(sameValue(driver().get(object, property), before));
    EXPECT_EQ(writeChartBytes(chartOf(chart)), bytes);
  }
};

}  // namespace chart::test
