// Every UI text the component shows has a text in its resource bundle, not just a key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "chart/interactive/ChartServiceTestSupport.h"
#include "enums/EnumItems.h"
#include "module/ChartStrings.h"

namespace chart {
namespace {

using ChartStrings = test::ServiceProcessTest;

tql::WString keyText(const std::string& key) { return tql::fromUtf8(key); }

/// The "IDS_" literals of the component's sources: the keys the code can hand to the bundle.
std::set<std::string> keysTheSourcesUse() {
  std::set<std::string> keys;
  const std::regex literal("\"(IDS_[A-Z0-9_]+)\"");
  const std::filesystem::path root = std::filesystem::path(CHART_SOURCE_DIR) / "chart" / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream file(entry.path());
    std::stringstream content;
    content << file.rdbuf();
    const std::string text = content.str();
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
      keys.insert((*it)[1].str());
    }
  }
  return keys;
}

TEST_F(ChartStrings, EveryKeyTheSourcesUseHasAText) {
  const std::set<std::string> keys = keysTheSourcesUse();
  // The enumerations alone name a few hundred keys: a scan that finds few read the wrong folder.
  ASSERT_GT(keys.size(), 400u);
  for (const std::string& key : keys) {
    const tql::WString text = loadChartString(key);
    EXPECT_NE(text, keyText(key)) << key << " has no text in strings.en";
    EXPECT_FALSE(text.empty()) << key;
  }
}

TEST_F(ChartStrings, EveryEnumerationItemHasAPresentation) {
  for (const EnumItemTable& table : kEnumItemTables) {
    for (const core::EnumPresentationKey& row : table.keys) {
      if (!row.key) break;
      SCOPED_TRACE(row.key);
      EXPECT_NE(loadChartString(row.key), keyText(row.key));
    }
  }
}

TEST_F(ChartStrings, TextsTheUserReads) {
  struct Case {
    const char* key;
    const char16_t* text;
  };
  // Time units and day formats of the Gantt scale, stock tooltip lines, chart types, the pivot
  // chart's resource button: the tables' English names, or a plain text where only a key is given.
  const Case cases[] = {
      {"IDS_TSMSECOND", u"Second"},
      {"IDS_TSMQUART", u"Quarter"},
      {"IDS_DFRMONTH", u"MonthDay"},
      {"IDS_DFRWEEKMONTH", u"WeekDayMonthDay"},
      {"IDS_CHARTTOOLTIP_STOCK_OPEN", u"Open"},
      {"IDS_CHARTTOOLTIP_STOCK_CLOSE", u"Close"},
      {"IDS_CHARTTYPE_0", u"Line"},
      {"IDS_CHARTTYPE_28", u"NormalizedColumn"},
      {"IDS_DATA", u"Data"},
      {"IDS_FNR_SERIES", u"Series"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(loadChartString(c.key), tql::WString(c.text));
  }
}

}  // namespace
}  // namespace chart
