// Extreme numbers written to every numeric script property of a chart and of its area, axis,
// scale and palette objects: each value is either refused with the mismatch error, leaving the
// chart as it was, or kept in a form that the chart paints, copies and reads back from its own
// binary stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/script/ScriptValueLimitsTestSupport.h"

namespace chart::test {
namespace {

/// The objects whose numeric properties are written.
const std::vector<ObjectPath> kObjectPaths = {
    {},
    {u"TitleArea"},
    {u"LegendArea"},
    {u"PlotArea"},
    {u"ValuesAxis"},
    {u"PointsAxis"},
    {u"AdditionalValuesAxis"},
    {u"PlotArea", u"PointsScale"},
    {u"PlotArea", u"ValuesScale"},
    {u"PlotArea", u"SeriesScale"},
    {u"PlotArea", u"AdditionalValuesScale"},
    {u"ColorPaletteDescription"},
    {u"ReferenceBandsColorPaletteDescription"},
};

class ChartExtremeValuesTest : public ScriptValueLimitsTest {
 protected:
  /// A line chart with three points and two series, every cell 0 (so that the base value and
  /// the bounds decide the values scale), whose title, legend and plot areas are placed by their
  /// coordinates.
  core::Value chartWithData() {
    core::Value chart = newChart();
    driver().set(driver().get(chart, u"TitleArea"), u"Text", core::Value(u"Title"));
    driver().set(driver().get(chart, u"TitleArea"), u"Placement",
                 enumValue(u"ChartTitleAreaPlacement", u"UseCoordinates"));
    driver().set(driver().get(chart, u"LegendArea"), u"Placement",
                 enumValue(u"ChartLegendPlacement", u"UseCoordinates"));
    driver().set(driver().get(chart, u"PlotArea"), u"Placement",
                 enumValue(u"ChartPlotAreaPlacement", u"UseCoordinates"));
    driver().set(chart, u"PointCount", core::Value(3));
    driver().set(chart, u"SeriesCount", core::Value(2));
    for (int32_t point = 0; point < 3; ++point)
      for (int32_t series = 0; series < 2; ++series)
        driver().call(chart, u"SetValue",
                      {core::Value(point), core::Value(series), core::Value(0)});
    return chart;
  }

  /// The writable properties of object that take a number: those typed as numbers, and on the
  /// chart's sub-objects those that take any value (the axes' bounds take numbers and dates).
  static std::vector<tql::WString> numericProperties(const core::Value& object, bool ofChart) {
    std::vector<tql::WString> names;
    for (const WritableProperty& property : writableProperties(object))
      if (property.number || (!ofChart && property.anyValue)) names.push_back(property.name);
    return names;
  }

  enum class Outcome { Refused, Accepted, Failed };

  /// Writes number to the property, then checks that a refusal left the chart as it was, or that
  /// the chart paints the value and that reader, reading its stream, and copy, copying it, end
  /// with the same stream. A version-74 stream carries the whole chart, so the two targets serve
  /// every case.
  Outcome writeAndCheck(const ObjectPath& path, const tql::WString& property,
                        const core::Numeric& number, Chart& reader, Chart& copy) {
    const core::Value chart = chartWithData();
    Chart& body = chartOf(chart);
    const core::Value object = objectAt(chart, path);
    const std::vector<uint8_t> before = writeChartBytes(body);
    try {
      driver().set(object, property.view(), core::Value(number));
    } catch (const core::property_value_mismatch&) {
      EXPECT_EQ(writeChartBytes(body), before) << "a refused value changed the chart";
      return Outcome::Refused;
    } catch (const core::Exception& error) {
      ADD_FAILURE() << "refused with another error: " << utf8(error.message());
      return Outcome::Failed;
    }
    EXPECT_NO_THROW(driver().call(chart, u"GetPicture", {core::Value(48), core::Value(32)}));
    const std::vector<uint8_t> written = writeChartBytes(body);
    try {
      readChartBytes(reader, written);
    } catch (const core::Exception& error) {
      ADD_FAILURE() << "the chart cannot read its own stream: " << utf8(error.message());
      return Outcome::Failed;
    }
    // The stream's area insets are computed in the chart's rectangle, which the host gives and
    // the stream does not carry: the charts compared are given the same one.
    reader.setBounds(*body.getBounds());
    EXPECT_EQ(writeChartBytes(reader), written) << "the stream did not keep the value";
    copy.copyFrom(static_cast<IChart*>(&body));
    copy.setBounds(*body.getBounds());
    EXPECT_EQ(writeChartBytes(copy), written) << "the copy did not keep the value";
    return Outcome::Accepted;
  }
};

TEST_F(ChartExtremeValuesTest, EveryNumberIsRefusedOrSurvivesPictureCopyAndStream) {
  int32_t accepted = 0;
  int32_t refused = 0;
  const core::Value reader = newChart();
  const core::Value copy = newChart();
  for (const ObjectPath& path : kObjectPaths) {
    const std::vector<tql::WString> properties =
        numericProperties(objectAt(chartWithData(), path), path.empty());
    ASSERT_FALSE(properties.empty());
    for (const tql::WString& property : properties) {
      for (const char* text : kExtremeNumbers) {
        std::string where;
        for (std::u16string_view name : path) where += utf8(tql::WString(name)) + ".";
        SCOPED_TRACE(where + utf8(property) + " = " + text);
        const Outcome outcome = writeAndCheck(path, property, core::Numeric::fromString(text),
                                              chartOf(reader), chartOf(copy));
        if (outcome == Outcome::Accepted) ++accepted;
        if (outcome == Outcome::Refused) ++refused;
      }
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace chart::test
