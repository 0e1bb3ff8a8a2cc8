// Format texts that the platform refuses, in every format a chart keeps: the chart and the chart
// read from its stream paint on both routes and in both formats, the numbers in their plain text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "chart/script/ScriptValueLimitsTestSupport.h"
#include "platform/core/Picture.h"

namespace chart::test {
namespace {

// Each of five malformed format texts is paired with each of five chart types. The text goes into
// the chart's, the plot area's, the scales' and the first series' format properties, and the chart
// is then copied through its byte stream. Original and copy are painted for each route version in
// PNG and in markup. An exception from the painter counts as a failure labelled with the
// combination that caused it.
class ChartFormatTextTest : public ScriptValueLimitsTest {};

TEST_F(ChartFormatTextTest, MalformedFormatTextsPaintOnBothRoutesAndInBothFormats) {
  // An unknown key, a value out of range, a key given twice, an open quote and an item without "=".
  const char16_t* formats[] = {u"Q=1", u"NFD=101", u"ND=5;ND=6", u"DF='dd", u"ND"};
  const char16_t* types[] = {u"Line", u"Column", u"Pie", u"Scatter", u"Gauge"};
  struct Place {
    ObjectPath path;
    const char16_t* property;
  };
  // An empty path stands for the chart itself. The longer paths are walked from the chart by
  // objectAt, so one loop can write the same text to objects at different depths.
  const Place places[] = {{{}, u"LabelValueFormat"},
                          {{}, u"LabelPercentFormat"},
                          {{u"PlotArea"}, u"ValueScaleFormat"},
                          {{u"PlotArea"}, u"DataTableFormat"},
                          {{u"PlotArea", u"ValuesScale"}, u"LabelFormat"},
                          {{u"PlotArea", u"PointsScale"}, u"LabelFormat"}};
  for (const char16_t* format : formats) {
    for (const char16_t* type : types) {
      SCOPED_TRACE(utf8(tql::WString(format)) + ", " + utf8(tql::WString(type)));
      // The painting loops below leave the last route version in force, so the version is set
      // again here. Without this, charts after the first would be built under a different version.
      setCompatibilityVersion(kVersion8_3_24);
      const core::Value chart = newChart();
      driver().set(chart, u"PointCount", core::Value(3));
      driver().set(chart, u"SeriesCount", core::Value(2));
      driver().set(chart, u"ChartType", enumValue(u"ChartType", type));
      driver().set(chart, u"LabelType", enumValue(u"ChartLabelType", u"ValuePercent"));
      driver().set(driver().get(chart, u"PlotArea"), u"ShowDataTable", core::Value(true));
      for (const Place& place : places)
        driver().set(objectAt(chart, place.path), place.property,
                     core::Value(tql::WString(format)));
      const core::Value series = driver().call(driver().get(chart, u"Series"), u"Get", {0});
      for (const char16_t* property :
           {u"LabelValueFormat", u"LabelPercentFormat", u"DataTableFormat"})
        driver().set(series, property, core::Value(tql::WString(format)));
      // The copy is taken before anything is painted, so it carries the formats exactly as the
      // setters left them.
      const core::Value read = newChart();
      readChartBytes(chartOf(read), writeChartBytes(chartOf(chart)));
      for (const core::Value* painted : {&chart, &read}) {
        for (int32_t version : kRouteVersions) {
          setCompatibilityVersion(version);
          for (int32_t pictureFormat : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
            SCOPED_TRACE(std::string(painted == &chart ? "as set" : "as read") + ", version " +
                         std::to_string(version) + ", format " + std::to_string(pictureFormat));
            core::KyPicture picture;
            // Catching here keeps the loops going, so one run reports each combination that fails
            // instead of stopping at the first.
            try {
              chartOf(*painted).getPicture(picture, 320, 200, pictureFormat, false, nullptr,
                                           nullptr, nullptr);
            } catch (const core::Exception& error) {
              ADD_FAILURE() << "did not paint: " << utf8(error.message());
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace chart::test
