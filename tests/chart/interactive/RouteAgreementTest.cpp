// Every chart type under every option set drawn at the last classic version and at the default
// version, compared as a host sees them: the texts of the markup picture, the image map, the
// legend outlines, the items answered over the image map, and the plot that drawing at a size
// paints against the picture's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RouteViews.h"
#include "common/ChartModuleProcess.h"
#include "engine/CompatibilityVersions.h"

namespace chart::test {
namespace {

/// What the test compares; a rule names several at once by their bits.
enum Comparison : uint32_t {
  /// The texts of the markup picture that are not numbers.
  kWords = 1u << 0,
  /// Its numbers that are cell values, where the option set shows values.
  kValueTexts = 1u << 1,
  /// Its other numbers, the scales' labels.
  kScaleTexts = 1u << 2,
  /// The image map's areas by their texts and details.
  kImageMap = 1u << 3,
  kLegendOutlines = 1u << 4,
  /// The item answered at the centre of each image-map area.
  kHitItems = 1u << 5,
  /// Drawing at the picture's size paints the plot as the picture does (on each route alone).
  kDrawToSize = 1u << 6,
  /// The item answered at the centre of each image-map area of a point's label.
  kPointLabelHitItems = 1u << 7,
};

const char* comparisonName(uint32_t comparison) {
  switch (comparison) {
    case kWords:
      return "markup words";
    case kValueTexts:
      return "markup value texts";
    case kScaleTexts:
      return "markup scale numbers";
    case kImageMap:
      return "image map";
    case kLegendOutlines:
      return "legend outlines";
    case kHitItems:
      return "items under the image map";
    case kDrawToSize:
      return "drawing at a size";
    case kPointLabelHitItems:
      return "items under the points' labels";
    default:
      return "?";
  }
}

/// A set of chart types.
class Types {
 public:
  constexpr Types(std::initializer_list<ChartType> types) {
    for (ChartType type : types) m_bits |= uint64_t{1} << chartTypeNumber(type);
  }
  static constexpr Types range(ChartType first, ChartType last) {
    Types set{};
    for (int32_t t = chartTypeNumber(first); t <= chartTypeNumber(last); ++t)
      set.m_bits |= uint64_t{1} << t;
    return set;
  }
  constexpr Types operator|(Types other) const {
    Types set{};
    set.m_bits = m_bits | other.m_bits;
    return set;
  }
  constexpr bool contains(ChartType type) const {
    return (m_bits >> chartTypeNumber(type) & 1u) != 0;
  }

 private:
  uint64_t m_bits = 0;
};

/// A set of option sets.
constexpr uint32_t options(std::initializer_list<OptionSet> sets) {
  uint32_t bits = 0;
  for (OptionSet set : sets) bits |= 1u << static_cast<int32_t>(set);
  return bits;
}
constexpr uint32_t kEveryOptionSet = (1u << kOptionSetCount) - 1;

/// A rule over cells of the table (types x option sets) and comparisons in them.
struct CellRule {
  Types types;
  uint32_t optionSets;
  uint32_t comparisons;
  /// Why the routes differ there (allowed) or which fix the difference awaits (known failure).
  const char* reason;

  bool covers(ChartType type, OptionSet set, uint32_t comparison) const {
    return types.contains(type) && (optionSets >> static_cast<int32_t>(set) & 1u) &&
           (comparisons & comparison);
  }
};

// The types that the render model draws at the default version.
constexpr Types kModelAxisTypes = Types::range(ChartType::Line, ChartType::StackedBar3D) |
                                  Types::range(ChartType::StackedLine, ChartType::NormalizedBar3D);
constexpr Types kModelPieTypes = {ChartType::Pie, ChartType::Pie3D, ChartType::Donut,
                                  ChartType::Donut3D};
constexpr Types kModelTypes = kModelAxisTypes | kModelPieTypes;
constexpr Types kNormalizedAxisTypes =
    Types::range(ChartType::NormalizedArea, ChartType::NormalizedBar3D);
constexpr Types kAreaTypes = {ChartType::Area, ChartType::StackedArea, ChartType::NormalizedArea};
constexpr Types kLineAndAreaTypes = Types::range(ChartType::Line, ChartType::StackedArea) |
                                    Types{ChartType::StackedLine, ChartType::NormalizedArea};
constexpr Types kColumnAndBarTypes = Types::range(ChartType::Column, ChartType::StackedBar3D);
constexpr Types kNormalizedColumnAndBarTypes =
    Types::range(ChartType::NormalizedColumn, ChartType::NormalizedBar3D);
constexpr Types kBarTypes = Types::range(ChartType::Bar, ChartType::StackedBar3D) |
                            Types{ChartType::NormalizedBar, ChartType::NormalizedBar3D};

constexpr const char* kPointLabelsCarryNoItem =
    "over the point scale's labels the chart's own hit test answers the values of the category "
    "(where a value is drawn near them); the render model's labels carry no item, and its hit "
    "test asks the point scale only when the host asks for a category's values";

/// Differences that the versions are meant to show: from 8.3.16 the render model draws the line,
/// area, column and bar families (pies and donuts from 8.3.24), by rules of its own where the
/// chart's own painters have others. The first rule that covers a difference takes it.
constexpr CellRule kAllowedDifferences[] = {
    {kNormalizedAxisTypes, options({OptionSet::NegativeValues, OptionSet::ExtremeValues}),
     kScaleTexts,
     "the render model stacks the negative shares of a normalized chart below zero, so its scale "
     "runs from -100 % to 100 %; the chart's own painters stack the shares of the magnitudes from "
     "0 to 100 %"},
    {kModelAxisTypes, kEveryOptionSet, kScaleTexts,
     "the render model's value scale takes a sixth of the span, rounded to 1, 2 or 5 times a "
     "power of ten, as its automatic step, where the chart's own scale steps by a rule of its "
     "own; labels too long for their room are shortened to the room each route gives them"},
    {Types{ChartType::StackedBar3D} | kNormalizedAxisTypes, options({OptionSet::TrendLine}),
     kWords | kImageMap | kHitItems,
     "the chart's own painters draw no trend lines on the normalized types nor on StackedBar3D; "
     "the render model draws a series' trend lines on every axis type"},
    {kAreaTypes, options({OptionSet::PointLabels}), kValueTexts,
     "the chart's own area painters draw no value labels; the render model labels every point of "
     "an area"},
    {kBarTypes, options({OptionSet::PointLabels}), kValueTexts,
     "the chart's own bar painter labels plain bars only, and only bars thicker than a label; the "
     "render model labels every bar"},
    {Types{ChartType::StackedColumn, ChartType::StackedColumn3D}, options({OptionSet::PointLabels}),
     kValueTexts,
     "the chart's own column painter centres a stacked segment's label in it and leaves out one "
     "that would reach past the axis; the render model moves such a label back into the plot"},
    {Types{ChartType::StackedLine}, options({OptionSet::PointLabels}), kValueTexts,
     "the chart's own stacked-line painter labels each point with the running sum it is drawn "
     "at; the render model labels the point's own value"},
    {Types{ChartType::Step, ChartType::StackedArea, ChartType::NormalizedArea},
     options({OptionSet::OnePoint}), kImageMap,
     "the chart's own step and stacked-area painters record a value only on the steps and bands "
     "between two points (a stacked area of one point is not drawn at all), so a single point "
     "has no area; the render model gives every point of a line, step or area series a marker "
     "that stands for its value, drawn or not"},
    {Types::range(ChartType::Line, ChartType::StackedArea) |
         Types{ChartType::StackedLine, ChartType::NormalizedArea},
     options({OptionSet::DataTable}), kValueTexts,
     "the chart's own layout gives a data table to the column, bar, 3-D graph and surface types "
     "only; the render model's plot gives one to every chart with a point scale, so the line and "
     "area types show their values in a table from 8.3.16 on (at 8.3.15 only the scale labels "
     "that equal a value are seen)"},
    {kLineAndAreaTypes,
     options({OptionSet::Plain, OptionSet::ReferenceItems, OptionSet::TrendLine,
              OptionSet::DataTable, OptionSet::PointLabels, OptionSet::NegativeValues}),
     kPointLabelHitItems, kPointLabelsCarryNoItem},
    {kColumnAndBarTypes | Types{ChartType::NormalizedArea},
     options({OptionSet::NegativeValues, OptionSet::ExtremeValues}), kPointLabelHitItems,
     kPointLabelsCarryNoItem},
    {kColumnAndBarTypes | kNormalizedColumnAndBarTypes, options({OptionSet::ReferenceItems}),
     kHitItems,
     "the chart's own hit test answers a reference line or band only when the item has a tool tip "
     "text (these have none): over a line it answers nothing, over a band the value under it; "
     "the render model answers the reference item's element under the cursor, topmost first"},
    {kColumnAndBarTypes | kNormalizedColumnAndBarTypes, options({OptionSet::DataTable}), kHitItems,
     "over the data table's series names the chart's own hit test answers the series; the render "
     "model's hit test gives rows only for values, trend lines and reference items, so over a "
     "name (which carries its series) it answers nothing"},
    {Types{ChartType::Column, ChartType::Column3D, ChartType::StackedColumn,
           ChartType::StackedColumn3D, ChartType::Bar, ChartType::StackedBar, ChartType::Bar3D},
     options({OptionSet::TrendLine}), kHitItems,
     "the chart's own hit test answers a trend line within 10 pixels of its curve and meets it "
     "before the values; the render model's curve, drawn over the columns, answers within 5 "
     "pixels: where a column's centre lies between the two, the routes answer the line and the "
     "column; the curve's own area differs by its text as the image maps do"},
    {Types{ChartType::Donut, ChartType::Donut3D}, options({OptionSet::PointLabels}), kHitItems,
     "the chart's own pie painter records a point's label as a region of its value, drawn after "
     "the slices, so where a label lies over another slice the label's value answers; the render "
     "model's labels carry no item, and the slice under them answers"},
    {kLineAndAreaTypes, kEveryOptionSet, kHitItems,
     "on line and area charts the chart's own hit test answers the values of the category drawn "
     "nearest the cursor; the render model answers the shape under the cursor, topmost first, "
     "and only where there is none the nearest point of a line"},
};

/// Differences that are faults, each awaiting the fix that its reason names ("none under way":
/// the lead decides). They come before the allowed ones. A rule that no longer meets a
/// difference under one of its option sets fails the test, so that the table shrinks as the
/// fixes come in.
constexpr std::array<CellRule, 0> kAwaitingFixes{};

template <class Set>
std::string setDifference(const Set& classic, const Set& current) {
  std::vector<typename Set::value_type> onlyClassic, onlyCurrent;
  std::set_difference(classic.begin(), classic.end(), current.begin(), current.end(),
                      std::back_inserter(onlyClassic));
  std::set_difference(current.begin(), current.end(), classic.begin(), classic.end(),
                      std::back_inserter(onlyCurrent));
  std::ostringstream out;
  auto list = [&](const char* label, const auto& items) {
    if (items.empty()) return;
    out << label << " (" << items.size() << "):";
    std::size_t shown = 0;
    for (const auto& item : items) {
      if (++shown > 6) {
        out << " ...";
        break;
      }
      out << " [" << item << "]";
    }
    out << "; ";
  };
  list("only at 80315", onlyClassic);
  list("only at 80324", onlyCurrent);
  return out.str();
}

/// Drawing at a size paints the plot as the picture does: the shares of painted pixels agree
/// within a few percent of the plot (antialiasing and text placement differ slightly).
bool sharesAgree(const RouteView& view) {
  return std::fabs(view.drawnShare - view.pictureShare) <= 0.02 + 0.1 * view.pictureShare;
}

/// The differences of one cell, by comparison; empty where the routes agree.
std::vector<std::pair<uint32_t, std::string>> differences(const RouteView& classic,
                                                          const RouteView& current) {
  std::vector<std::pair<uint32_t, std::string>> out;
  if (classic.words != current.words)
    out.emplace_back(kWords, setDifference(classic.words, current.words));
  if (classic.valueTexts != current.valueTexts)
    out.emplace_back(kValueTexts, setDifference(classic.valueTexts, current.valueTexts));
  if (classic.scaleTexts != current.scaleTexts)
    out.emplace_back(kScaleTexts, setDifference(classic.scaleTexts, current.scaleTexts));
  if (classic.mapItems != current.mapItems)
    out.emplace_back(kImageMap, setDifference(classic.mapItems, current.mapItems));
  if (classic.legendItems != current.legendItems) {
    std::ostringstream text;
    text << classic.legendItems.size() << " outlines at 80315, " << current.legendItems.size()
         << " at 80324";
    out.emplace_back(kLegendOutlines, text.str());
  }
  if (classic.hits != current.hits)
    out.emplace_back(kHitItems, setDifference(classic.hits, current.hits));
  if (classic.pointLabelHits != current.pointLabelHits)
    out.emplace_back(kPointLabelHitItems,
                     setDifference(classic.pointLabelHits, current.pointLabelHits));
  if (!sharesAgree(classic) || !sharesAgree(current)) {
    std::ostringstream text;
    text << "plot painted at a size / in the picture: " << classic.drawnShare << " / "
         << classic.pictureShare << " at 80315, " << current.drawnShare << " / "
         << current.pictureShare << " at 80324";
    out.emplace_back(kDrawToSize, text.str());
  }
  return out;
}

const CellRule* ruleFor(std::span<const CellRule> rules, ChartType type, OptionSet set,
                        uint32_t comparison) {
  for (const CellRule& rule : rules)
    if (rule.covers(type, set, comparison)) return &rule;
  return nullptr;
}

/// Reports the rules that cover the option set but met no difference under it.
void expectEveryRuleMet(std::span<const CellRule> rules, const std::set<const CellRule*>& met,
                        OptionSet set, const char* table) {
  for (const CellRule& rule : rules)
    if ((rule.optionSets >> static_cast<int32_t>(set) & 1u) && !met.count(&rule))
      ADD_FAILURE() << table << ": the routes no longer differ where this rule says under "
                    << optionSetName(set) << ": remove the option set from it or the rule ("
                    << rule.reason << ")";
}

class RouteAgreementTest : public ::testing::TestWithParam<OptionSet> {
 protected:
  // One process for the suite: the module's classes are registered once.
  static void SetUpTestSuite() { s_process = std::make_unique<ChartModuleProcess>(); }
  static void TearDownTestSuite() { s_process.reset(); }

  static std::unique_ptr<ChartModuleProcess> s_process;
};

std::unique_ptr<ChartModuleProcess> RouteAgreementTest::s_process;

// 47 types x 8 option sets: 376 cells, each drawn and probed at both versions.
static_assert(kChartTypeCount * kOptionSetCount == 376);

TEST_P(RouteAgreementTest, BothRoutesShowTheSameChart) {
  const OptionSet set = GetParam();
  int32_t cells = 0, allowed = 0, awaiting = 0;
  std::set<const CellRule*> met;
  for (int32_t number = 0; number < kChartTypeCount; ++number) {
    const ChartType type = chartTypeOf(number);
    SCOPED_TRACE("type " + std::to_string(number) + ", " + optionSetName(set));
    const RouteView classic = viewAt(*s_process, type, set, kVersion8_3_15);
    const RouteView current = viewAt(*s_process, type, set, kVersion8_3_24);
    ++cells;
    for (const auto& [comparison, what] : differences(classic, current)) {
      if (const CellRule* rule = ruleFor(kAwaitingFixes, type, set, comparison)) {
        met.insert(rule);
        ++awaiting;
      } else if (const CellRule* rule = ruleFor(kAllowedDifferences, type, set, comparison)) {
        met.insert(rule);
        ++allowed;
      } else {
        ADD_FAILURE() << comparisonName(comparison) << " differ: " << what;
      }
    }
  }
  expectEveryRuleMet(kAllowedDifferences, met, set, "kAllowedDifferences");
  expectEveryRuleMet(kAwaitingFixes, met, set, "kAwaitingFixes");
  std::printf("%s: %d type x option cells compared; %d differences allowed, %d awaiting fixes\n",
              optionSetName(set), cells, allowed, awaiting);
}

INSTANTIATE_TEST_SUITE_P(Plain, RouteAgreementTest, ::testing::Values(OptionSet::Plain));
INSTANTIATE_TEST_SUITE_P(ReferenceItems, RouteAgreementTest,
                         ::testing::Values(OptionSet::ReferenceItems));
INSTANTIATE_TEST_SUITE_P(TrendLine, RouteAgreementTest, ::testing::Values(OptionSet::TrendLine));
INSTANTIATE_TEST_SUITE_P(DataTable, RouteAgreementTest, ::testing::Values(OptionSet::DataTable));
INSTANTIATE_TEST_SUITE_P(PointLabels, RouteAgreementTest,
                         ::testing::Values(OptionSet::PointLabels));
INSTANTIATE_TEST_SUITE_P(NegativeValues, RouteAgreementTest,
                         ::testing::Values(OptionSet::NegativeValues));
INSTANTIATE_TEST_SUITE_P(OnePoint, RouteAgreementTest, ::testing::Values(OptionSet::OnePoint));
INSTANTIATE_TEST_SUITE_P(ExtremeValues, RouteAgreementTest,
                         ::testing::Values(OptionSet::ExtremeValues));

}  // namespace
}  // namespace chart::test
