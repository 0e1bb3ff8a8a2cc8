// The gallery's image maps: a picture's clickable areas written as an HTML map, one polygon per
// area of the chart's image map at the picture's size, every text escaped.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ImageMapHtml.h"
#include "chart/paint/ChartPaintTestSupport.h"
#include "engine/ChartTypes.h"
#include "engine/CompatibilityVersions.h"
#include "interactive/HitOutline.h"

namespace chart::test {
namespace {

using chartrender::imageMapElement;

ImageMapArea area(std::vector<OutlinePoint> points, const char16_t* text) {
  ImageMapArea made;
  made.points = std::move(points);
  made.text = tql::WString(text);
  return made;
}

// Writes x and y of the points in turn with commas between, the form of the coords attribute: (10,
// 20), (30, 20) becomes "10,20,30,20".
std::string coordsOf(const ImageMapArea& area) {
  std::ostringstream coords;
  for (std::size_t i = 0; i < area.points.size(); ++i)
    coords << (i ? "," : "") << area.points[i].x << "," << area.points[i].y;
  return coords.str();
}

// std::getline gives no extra empty line after a final line break, so a map of n areas yields n +
// 2 lines: the opening tag, the areas and the closing tag.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ImageMapHtmlTest, EachAreaIsAPolygonLinkTitledWithItsEscapedText) {
  // The area of two points is left out of the map, while the one with an empty text stays, with
  // empty attributes.
  const std::vector<ImageMapArea> areas = {
      area({{10, 20}, {30, 20}, {30, 40}}, u"<b>\"Q&A\"</b> it's\nnext"),
      area({{1, 1}, {2, 2}}, u"a line encloses nothing"),
      area({{-3, 5}, {7, 5}, {7, 9}, {-3, 9}}, u"Zürich\x01\tend"),
      area({{0, 0}, {4, 0}, {4, 4}}, u"")};
  // The link is escaped like the text. A line break becomes &#10; so that it survives in the
  // attribute, the control character U+0001 becomes U+FFFD (the bytes EF BF BD), and a tab stays
  // as it is.
  EXPECT_EQ(
      imageMapElement(areas, "map-04-Column", "a&b.svg"),
      "<map name=\"map-04-Column\">\n"
      "<area shape=\"poly\" coords=\"10,20,30,20,30,40\" href=\"a&amp;b.svg\" "
      "title=\"&lt;b&gt;&quot;Q&amp;A&quot;&lt;/b&gt; it&#39;s&#10;next\" "
      "alt=\"&lt;b&gt;&quot;Q&amp;A&quot;&lt;/b&gt; it&#39;s&#10;next\">\n"
      "<area shape=\"poly\" coords=\"-3,5,7,5,7,9,-3,9\" href=\"a&amp;b.svg\" "
      "title=\"Zürich\xEF\xBF\xBD\tend\" alt=\"Zürich\xEF\xBF\xBD\tend\">\n"
      "<area shape=\"poly\" coords=\"0,0,4,0,4,4\" href=\"a&amp;b.svg\" title=\"\" alt=\"\">\n"
      "</map>\n");
  EXPECT_EQ(imageMapElement({}, "map-empty", "e.svg"), "<map name=\"map-empty\">\n</map>\n");
}

class ImageMapHtmlChartTest : public ChartPaintTest {};

TEST_F(ImageMapHtmlChartTest, TheMapOfAChartOutlinesItsItemsAtThePicturesSize) {
  // At 8.3.15 a Column chart is painted the classic way, at 8.3.24 through the render model; a
  // Scatter chart is painted the classic way at 8.3.24 too.
  struct Case {
    int32_t version;
    ChartType type;
  };
  const core::Rect picture(0, 0, 400, 300);
  for (const Case& c :
       {Case{kVersion8_3_15, ChartType::Column}, Case{kVersion8_3_24, ChartType::Column},
        Case{kVersion8_3_24, ChartType::Scatter}}) {
    SCOPED_TRACE(c.version);
    setCompatibilityVersion(c.version);
    com::ComPtr<IChart> chart = makeChart(3, 2, picture);
    Chart& engine = body(chart);
    // The six values run from 2 to 13 and are all different and positive.
    ChartBuilder(engine).values(3, 2, [](int32_t s, int32_t p) { return 2 + 3 * s + 5 * p; });
    // Each title holds all five characters that HTML needs escaped.
    const char16_t* titles[] = {u"S1 <&>\"'", u"S2 <&>\"'", u"S3 <&>\"'"};
    for (int32_t s = 0; s < 3; ++s)
      editSeries(engine, s, [&](SeriesData& record) { record.Text = englishText(titles[s]); });
    chart->setChartTypeNotify(chartTypeNumber(c.type));
    std::vector<ImageMapArea> areas;
    chart->buildImageMap(areas, picture);
    // An empty map would let the loop below pass without checking anything.
    ASSERT_FALSE(areas.empty());

    const std::string html = imageMapElement(areas, "map-chart", "chart.svg");
    // One line per area, in the map's order, with the area's own vertices.
    const std::vector<std::string> lines = linesOf(html);
    ASSERT_EQ(lines.size(), areas.size() + 2) << html;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      const ImageMapArea& a = areas[i];
      SCOPED_TRACE(lines[i + 1]);
      // Areas with fewer points get no line, which would shift the pairing of areas[i] with
      // lines[i + 1].
      ASSERT_GE(a.points.size(), 3u);
      // rfind with position 0 tests for a prefix. The closing quote in it makes sure that no
      // further vertices follow.
      EXPECT_EQ(lines[i + 1].rfind("<area shape=\"poly\" coords=\"" + coordsOf(a) + "\" ", 0), 0u);
      for (const OutlinePoint& p : a.points) {
        // The right and bottom edges count as inside, so x may be 400 and y may be 300.
        EXPECT_TRUE(p.x >= 0 && p.x <= picture.right && p.y >= 0 && p.y <= picture.bottom)
            << p.x << "," << p.y << " lies outside the picture";
      }
    }
    // The closing quote of the title is not part of the search, so more text may follow the series
    // title.
    EXPECT_NE(html.find("title=\"S2 &lt;&amp;&gt;&quot;&#39;"), std::string::npos) << html;
    EXPECT_EQ(html.find("<&>"), std::string::npos) << "no series title is written as it is";
  }
}

}  // namespace
}  // namespace chart::test
