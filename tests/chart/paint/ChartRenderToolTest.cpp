// chart-render: a picture of a chart type, of a stored chart and of a chart's XML document, and the
// clear one-line errors of an unknown type, a damaged file, a bad size and a format the file name
// contradicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "chart/engine/ChartStreamTestSupport.h"
#include "chart/engine/ToolTestSupport.h"
#include "platform/host/ModuleLoader.h"

namespace chart::test {
namespace {

// Appends the component library's path to every command, so callers pass only the options under
// test. The arguments go into the command line as they are; file names must therefore come quoted,
// as path() gives them. The status in the result is the raw wait status, not the exit code:
// compare it with 0 or take it apart with the WIFEXITED and WEXITSTATUS macros.
ToolRun runChartRender(const std::string& arguments) {
  return runTool(std::string(CHART_BINARY_DIR "/tools/chart-render ") + arguments + " --module '" +
                 host::ModuleLoader::componentLibraryPath() + "'");
}

// Counts line ends, not lines of text: an output without a final line break has its last line left
// out. A count of 1 thus asks for a message that is ended by its line break.
std::size_t lineCount(const std::string& text) {
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

class ChartRenderToolTest : public ToolTest {
 protected:
  // For command lines only: the single quotes keep a directory with spaces in one argument. Code
  // that opens the file itself uses m_dir / name, where the quotes would become part of the name.
  std::string path(const char* name) const { return "'" + (m_dir / name).string() + "'"; }
};

TEST_F(ChartRenderToolTest, WritesThePictureOfAChartTypeAndOfAStoredChart) {
  ToolRun run = runChartRender("--type Pie --width 200 --height 150 --out " + path("pie.png"));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream png(m_dir / "pie.png", std::ios::binary);
  // Zeroed first, so that a missing or too short file leaves bytes that fail the comparison. The
  // first byte of a PNG is 0x89, which is why the letters are taken from the second on.
  char signature[4] = {};
  png.read(signature, 4);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");

  com::ComPtr<IChart> chart = createChart();
  fillRichChart(body(chart));
  const std::vector<uint8_t> bytes = writeChartBytes(body(chart));
  // The stream is a temporary that closes at the end of the statement, so the bytes are on file
  // before the tool is started. A named stream would still be open then and could hold them in its
  // buffer.
  std::ofstream(m_dir / "chart.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  run =
      runChartRender("--stream " + path("chart.bin") + " --format svg --out " + path("chart.svg"));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream svg(m_dir / "chart.svg");
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function named text.
  const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
}

/// A chart document as another program would write it: only what differs from a new chart.
constexpr const char* kChartDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<chm:Chart xmlns:chm=\"http://corvant.invalid/8.2/data/chart\" xmlns:core=\"urn:platform:xmob:core\">"
    "<chm:SeriesCount>2</chm:SeriesCount><chm:PointCount>3</chm:PointCount>"
    "<chm:ChartType>Pie</chm:ChartType>"
    "<chm:TitleText><core:Item lang=\"en\">Quarterly sales</core:Item></chm:TitleText>"
    "<chm:ShowTitle>true</chm:ShowTitle>"
    "</chm:Chart>\n";

TEST_F(ChartRenderToolTest, WritesThePictureOfAChartsXmlDocument) {
  std::ofstream(m_dir / "chart.xml") << kChartDocument;
  const ToolRun run =
      runChartRender("--xml " + path("chart.xml") + " --format svg --out " + path("chart.svg"));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream svg(m_dir / "chart.svg");
  const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("Quarterly sales"), std::string::npos) << "the document's title is drawn";
}

TEST_F(ChartRenderToolTest, WritesThePictureOfAPivotChartOverItsSample) {
  // No size is given here, so the tool's own default size applies.
  const ToolRun run = runChartRender("--type PivotChart --format svg --out " + path("pivot.svg"));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream svg(m_dir / "pivot.svg");
  const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Pivot chart"), std::string::npos) << "the title is drawn";
  // Point names carry angle brackets, which the SVG text holds in escaped form; a search for the
  // plain brackets would find nothing.
  EXPECT_NE(text.find("&lt;Element 6&gt;"), std::string::npos)
      << "the last sample point is labelled";
  // First and last occurrence at the same place means exactly one. The check above has to go with
  // it, as two failed searches would be equal as well.
  EXPECT_EQ(text.find("&lt;Element 6&gt;"), text.rfind("&lt;Element 6&gt;"))
      << "the band labels the point; the chart's own points axis does not label it again";
  EXPECT_NE(text.find("Drop point fields here"), std::string::npos)
      << "the empty points field area is shown";
  EXPECT_NE(text.find("Drop series fields here"), std::string::npos)
      << "the empty series field area is shown";
}

TEST_F(ChartRenderToolTest, WritesThePictureOfAPivotChartsXmlDocumentWithItsFieldAreas) {
  // The chart read from the document stays the pivot chart's own, so the tool finds the pivot
  // chart behind it and draws the band and the field areas around it.
  std::ofstream(m_dir / "pivot.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<chm:PivotChart xmlns:chm=\"http://corvant.invalid/8.2/data/chart\" "
         "xmlns:core=\"urn:platform:xmob:core\">"
         "<chm:Chart><chm:SeriesCount>2</chm:SeriesCount><chm:PointCount>3</chm:PointCount>"
         "<chm:TitleText><core:Item lang=\"en\">Saved pivot</core:Item></chm:TitleText>"
         "<chm:ShowTitle>true</chm:ShowTitle></chm:Chart>"
         "<chm:ShowFields>true</chm:ShowFields>"
         "</chm:PivotChart>\n";
  const ToolRun run =
      runChartRender("--xml " + path("pivot.xml") + " --format svg --out " + path("pivot.svg"));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream svg(m_dir / "pivot.svg");
  const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Saved pivot"), std::string::npos) << "the document's title is drawn";
  EXPECT_NE(text.find("Drop point fields here"), std::string::npos)
      << "the points field area is shown";
  EXPECT_NE(text.find("Drop series fields here"), std::string::npos)
      << "the series field area is shown";
}

TEST_F(ChartRenderToolTest, WritesThePictureOfAGanttChartWithItsRowsAndScale) {
  const ToolRun run = runChartRender("--type GanttChart --format svg --out " + path("gantt.svg"));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream svg(m_dir / "gantt.svg");
  const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Gantt chart"), std::string::npos) << "the title is drawn";
  EXPECT_NE(text.find("Point 3"), std::string::npos) << "the last row's caption is drawn";
  EXPECT_NE(text.find("May 2024"), std::string::npos) << "the month level is labelled";
  EXPECT_NE(text.find("Owner"), std::string::npos) << "the data column's header is drawn";
  // The surrounding brackets make the search match a whole text element, not a longer word that
  // begins with the same letters.
  EXPECT_NE(text.find(">Eve<"), std::string::npos) << "the last row's data cell is drawn";
  EXPECT_NE(text.find("<image"), std::string::npos) << "the points' pictures are drawn";
}

TEST_F(ChartRenderToolTest, ErrorsAreOneClearLineAndAFailingExit) {
  // Three ways for an input to be wrong, each with its own message: bytes that are no chart
  // stream, a document that breaks off inside an element name, and a well-formed document whose
  // root is another type than a chart.
  std::ofstream(m_dir / "damaged.bin", std::ios::binary) << "not a chart stream at all";
  std::ofstream(m_dir / "damaged.xml")
      << "<chm:Chart xmlns:chm=\"http://corvant.invalid/8.2/data/chart\"><chm:Wid";
  std::ofstream(m_dir / "scale.xml")
      << "<chm:ChartScale xmlns:chm=\"http://corvant.invalid/8.2/data/chart\"></chm:ChartScale>";
  struct Case {
    const char* name;
    std::string arguments;
    const char* message;
  };
  // 47 is one past 46, the number of Donut3D in the gallery, so it tests the upper edge of the
  // type numbers. The size message names both sides though only the width was given: the 420 is
  // the default height.
  const Case cases[] = {
      {"unknown type", "--type Sunburst --out " + path("x.png"), "Unknown chart type \"Sunburst\""},
      {"type number out of range", "--type 47 --out " + path("x.png"), "Unknown chart type \"47\""},
      {"damaged stream", "--stream " + path("damaged.bin") + " --out " + path("x.png"),
       "is damaged"},
      {"missing stream", "--stream " + path("none.bin") + " --out " + path("x.png"),
       "Cannot open the file"},
      {"damaged document", "--xml " + path("damaged.xml") + " --out " + path("x.png"),
       "is no chart document"},
      {"a document of another type", "--xml " + path("scale.xml") + " --out " + path("x.png"),
       "holds no chart"},
      {"missing document", "--xml " + path("none.xml") + " --out " + path("x.png"),
       "Cannot open the file"},
      {"bad size", "--type Line --width 0 --out " + path("x.png"), "bad size 0 x 420"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun run = runChartRender(c.arguments);
    // Only a failing status is asked for here, not a particular exit code. The output must be a
    // single line that starts with the tool's name, so a stack of follow-up messages fails the
    // test even if the right text is among them.
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_EQ(lineCount(run.output), 1u) << run.output;
    EXPECT_EQ(run.output.rfind("chart-render: ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // The cases share one output name, so a file left behind by one of them would also fail those
    // after it.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "x.png"));
  }
}

TEST_F(ChartRenderToolTest, ThePictureFormatFollowsTheFileNameAndAContradictionIsRefused) {
  auto read = [this](const char* name) {
    std::ifstream in(m_dir / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  struct Written {
    const char* file;
    const char* format;
    bool isSvg;
  };
  // The ending decides regardless of case, so c.SVG is an SVG. With a matching ending --format is
  // allowed but adds nothing, and markup means the same as svg. A name without an ending takes the
  // format given, or PNG when there is none, as with the file bare.
  for (const Written& c : {Written{"a.svg", "", true}, Written{"b.png", "", false},
                           Written{"c.SVG", "", true}, Written{"d.svg", "markup", true},
                           Written{"e.svg", "svg", true}, Written{"f.png", "png", false},
                           Written{"plain", "svg", true}, Written{"bare", "", false}}) {
    SCOPED_TRACE(c.file);
    // An empty format string leaves the option out altogether, which is not the same as passing it
    // with an empty value.
    const std::string format = *c.format ? std::string(" --format ") + c.format : std::string();
    const ToolRun run =
        runChartRender("--type Pie --width 120 --height 90" + format + " --out " + path(c.file));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string bytes = read(c.file);
    EXPECT_EQ(bytes.find("<svg") != std::string::npos, c.isSvg);
    // Checked along with the search above, so that a file that is neither SVG nor PNG fails. The
    // hex escape ends before the P, which is no hex digit, so the literal is the four bytes that
    // open a PNG.
    EXPECT_EQ(bytes.rfind("\x89PNG", 0) == 0, !c.isSvg);
  }
  struct Refused {
    const char* options;
    const char* file;
    const char* message;
  };
  // An ending and a format that disagree are refused in both directions, as are an unknown ending
  // and an unknown format; the last case shows that gif is reported as unknown and not as a
  // contradiction of .png.
  for (const Refused& c :
       {Refused{"--format png", "x.svg", "--format png contradicts"},
        Refused{"--format markup", "x.png", "--format markup contradicts"},
        Refused{"--format svg", "x.png", "--format svg contradicts"},
        Refused{"", "x.jpg", "cannot write \".jpg\" files: it writes .png and .svg"},
        Refused{"--format gif", "x.png", "unknown format \"gif\""}}) {
    SCOPED_TRACE(std::string(c.options) + " " + c.file);
    const ToolRun run =
        runChartRender(std::string("--type Pie ") + c.options + " --out " + path(c.file));
    // WEXITSTATUS has a meaning only for a process that ended by itself, hence the check before
    // it. The exit code 2 cannot be compared with run.status directly, since the wait status keeps
    // it in its upper byte.
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 2) << run.output;
    EXPECT_EQ(lineCount(run.output), 1u) << run.output;
    EXPECT_EQ(run.output.rfind("chart-render: ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(m_dir / c.file));
  }
}

TEST_F(ChartRenderToolTest, GalleryShowsTheTypesOfTwoRoutesAlsoAsTheClassicPaintingDrawsThem) {
  // One run makes the whole gallery, and all checks below read its files.
  const ToolRun run = runChartRender("--gallery " + path("gallery") + " --width 160 --height 120");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::filesystem::path gallery = m_dir / "gallery";
  struct Case {
    const char* stem;
    bool classicToo;
  };
  // The render model presents the axis types but stock, and pies and donuts, at the default version.
  for (const Case& c : {Case{"04-Column", true}, Case{"00-Line", true}, Case{"12-Pie", true},
                        Case{"46-Donut3D", true}, Case{"14-Stock", false}, Case{"38-Gauge", false},
                        Case{"43-Scatter", false}}) {
    SCOPED_TRACE(c.stem);
    EXPECT_TRUE(std::filesystem::exists(gallery / (std::string(c.stem) + ".png")));
    // Compares in both directions: types drawn by two routes must have the second picture, and
    // Stock, Gauge and Scatter must not have one.
    EXPECT_EQ(std::filesystem::exists(gallery / (std::string(c.stem) + "-80315.png")),
              c.classicToo);
  }
  std::ifstream index(gallery / "index.html");
  const std::string html((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
  EXPECT_NE(html.find("version 8.3.24 (80324)"), std::string::npos);
  EXPECT_NE(html.find("src=\"04-Column-80315.png\""), std::string::npos);
  // Every picture is shown at its own size with the chart's image map over it: the classic
  // paintings at both versions outline their items, titled with the items' texts.
  auto count = [&html](const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = html.find(part); at != std::string::npos; at = html.find(part, at + 1))
      ++found;
    return found;
  };
  // Equal counts say that no picture lacks a map. The usemap attribute does not add to the count,
  // because the search text begins with the tag itself.
  EXPECT_EQ(count("<map name=\""), count("<img "));
  // Gives the text of one picture's map, or an empty string if there is none, in which later
  // searches fail. The closing quote in the start text matters: without it 04-Column would also
  // match 04-Column-80315.
  auto mapOf = [&html](const std::string& stem) {
    const std::string start = "<map name=\"map-" + stem + "\">\n";
    const std::size_t from = html.find(start);
    if (from == std::string::npos) return std::string();
    return html.substr(from, html.find("</map>", from) - from);
  };
  for (const char* stem : {"04-Column", "04-Column-80315", "43-Scatter", "gantt"}) {
    SCOPED_TRACE(stem);
    EXPECT_NE(html.find("<img src=\"" + std::string(stem) + ".png\" width=\"160\" height=\"120\""),
              std::string::npos);
    // The two tags are searched as one text, so the map has to follow its own picture directly.
    EXPECT_NE(html.find("usemap=\"#map-" + std::string(stem) + "\">\n<map name=\"map-" + stem),
              std::string::npos);
  }
  EXPECT_NE(mapOf("04-Column-80315").find("<area shape=\"poly\" coords=\""), std::string::npos);
  EXPECT_NE(mapOf("04-Column-80315").find("title=\"&lt;Series 1&gt;\""), std::string::npos)
      << "the legend entry of the sample's first series";
  EXPECT_NE(mapOf("43-Scatter").find("<area shape=\"poly\" coords=\""), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(gallery / "dendrogram.png"));
  EXPECT_TRUE(std::filesystem::exists(gallery / "pivotchart.png"));
  EXPECT_TRUE(std::filesystem::exists(gallery / "gantt.png"));
  EXPECT_TRUE(std::filesystem::exists(gallery / "gantt.svg"));
  auto read = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // A picture of the gallery is the one drawn alone by a fresh process, whose generator starts
  // from its first seed: both pictures of a pair show the same sample numbers, however many charts
  // drew theirs before. The pivot chart shows its designer sample, whatever mode the samples made
  // before it left the host in.
  struct Alone {
    const char* file;
    const char* arguments;
  };
  // The size repeats that of the gallery run, since another size would give another layout. SVG is
  // compared because the documents must agree to the last character, sample numbers included.
  for (const Alone& c :
       {Alone{"04-Column.svg", "--type Column"},
        Alone{"04-Column-80315.svg", "--type Column --version 80315"},
        Alone{"45-Donut.svg", "--type Donut"}, Alone{"pivotchart.svg", "--type PivotChart"}}) {
    SCOPED_TRACE(c.file);
    const ToolRun alone =
        runChartRender(std::string(c.arguments) + " --format svg --width 160 --height 120 --out " +
                       path("alone.svg"));
    // Stops the test on failure: alone.svg is written anew in each round, and after a failed run
    // the file of the round before would be compared.
    ASSERT_EQ(alone.status, 0) << alone.output;
    EXPECT_EQ(read(gallery / c.file), read(m_dir / "alone.svg"));
  }
  EXPECT_TRUE(std::filesystem::exists(gallery / "38-Gauge-annotated.png"));
}

TEST_F(ChartRenderToolTest, TheExchangeTypesShowAWeekOfConsistentPricesAtBothVersions) {
  // Each day is one group of four points (open, high, low, close); its image-map area outlines
  // what is drawn of it: the high-low line between the open and close ticks (Stock), or the wick
  // with the open-close body inside it (OpenHighLowClose).
  for (const char* version : {"80324", "80315"}) {
    SCOPED_TRACE(version);
    // Each version writes to its own directory, so the second round cannot read the index of the
    // first.
    const std::string dir = std::string("gallery-") + version;
    const ToolRun run = runChartRender("--gallery " + path(dir.c_str()) + " --version " + version +
                                       " --width 320 --height 240");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream index(m_dir / dir / "index.html");
    const std::string html((std::istreambuf_iterator<char>(index)),
                           std::istreambuf_iterator<char>());
    for (const char* stem : {"14-Stock", "15-OpenHighLowClose"}) {
      SCOPED_TRACE(stem);
      const bool stock = std::string(stem) == "14-Stock";
      const std::size_t from = html.find("<map name=\"map-" + std::string(stem) + "\">");
      ASSERT_NE(from, std::string::npos);
      const std::string map = html.substr(from, html.find("</map>", from) - from);
      std::vector<std::string> days;
      // Group 1 takes the coordinates and group 2 the day, from a title such as Share price Mon
      // 12.5. The literal needs its own delimiter because the pattern itself contains a closing
      // parenthesis followed by a quote, which would end a plain raw string.
      static const std::regex area(
          R"re(<area shape="poly" coords="([-0-9,]+)" [^>]*title="Share price (\w+) [0-9.]+")re");
      for (std::sregex_iterator it(map.begin(), map.end(), area), end; it != end; ++it) {
        days.push_back((*it)[2]);
        std::vector<int32_t> xy;
        std::stringstream coords((*it)[1]);
        for (std::string number; std::getline(coords, number, ',');)
          xy.push_back(std::stoi(number));
        // Rectangles of four corners each: their top and bottom.
        ASSERT_EQ(xy.size(), stock ? 24u : 16u) << days.back();
        // Gives the smallest and largest y of one rectangle, whatever corner the outline starts
        // from. The y values are every second number from rect * 8 + 1 on: for rect 1 those at 9,
        // 11, 13 and 15.
        auto span = [&xy](int32_t rect) {
          const int32_t* y = &xy[static_cast<std::size_t>(rect) * 8 + 1];
          return std::pair(std::min({y[0], y[2], y[4], y[6]}), std::max({y[0], y[2], y[4], y[6]}));
        };
        if (stock) {
          const auto line = span(1);
          for (int32_t tick : {0, 2}) {
            const auto [top, bottom] = span(tick);
            // The middle of the tick is compared, not its edges, because a tick has thickness. If
            // the day opens at its high, a line from 40 to 90 may have a tick from 39 to 41: its
            // top lies outside, its middle 40 does not.
            EXPECT_GE((top + bottom) / 2, line.first) << days.back();
            EXPECT_LE((top + bottom) / 2, line.second) << days.back();
          }
        } else {
          const auto wick = span(0);
          const auto body = span(1);
          // Pixel rows grow downwards, so first is the upper end and the higher price. The body
          // may touch the ends of the wick, but must have a height of its own: open and close may
          // not fall on the same row.
          EXPECT_LE(wick.first, body.first) << days.back();
          EXPECT_LT(body.first, body.second) << days.back();
          EXPECT_LE(body.second, wick.second) << days.back();
        }
      }
      // Comparing the full list checks number and order of the days at once. It also fails when
      // the pattern matched nothing, in which case none of the checks in the loop has run.
      EXPECT_EQ(days, (std::vector<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri"}));
    }
  }
}

TEST_F(ChartRenderToolTest, HelpSaysHowToUseIt) {
  const ToolRun run = runChartRender("--help");
  // Asking for help counts as success, unlike the refused options above, which end with 2.
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("usage: chart-render"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--gallery DIR"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace chart::test
