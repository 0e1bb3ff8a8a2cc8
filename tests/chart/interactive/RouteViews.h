#pragma once
// One chart of a type and an option set drawn at a compatibility version, and what a host sees of
// it there: the texts of its markup picture, its image map and legend outlines, the items its
// presenter answers over the image map, and how much of its plot drawing at a size and the picture
// paint.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/ChartTypes.h"
#include "platform/core/Geometry.h"

namespace chart::test {

class ChartModuleProcess;

/// The charts that the route comparison draws of every type.
enum class OptionSet : int32_t {
  /// Three series of four points, titled, with details on series, points and cells.
  Plain,
  /// A values-axis reference line and band, each with a label.
  ReferenceItems,
  /// A linear trend line on the first series that shows its equation.
  TrendLine,
  DataTable,
  /// Every value labelled with its value.
  PointLabels,
  /// Values on both sides of zero.
  NegativeValues,
  /// One series of one point.
  OnePoint,
  /// Values of 1e300 and -1e300.
  ExtremeValues,
};
inline constexpr int32_t kOptionSetCount = 8;

const char* optionSetName(OptionSet options);

/// What one route shows of one chart; the sets are sorted texts, so that two routes compare as
/// sets whatever order each draws in.
struct RouteView {
  /// The texts of the markup picture (a laid-out line each) that are not numbers: titles,
  /// legend entries, categories, labels of reference items, equations, headings.
  std::set<std::string> words;
  /// Its numbers that are texts of cell values, where the options show the values (point labels,
  /// data table).
  std::set<std::string> valueTexts;
  /// Its other numbers: the scales' labels.
  std::set<std::string> scaleTexts;
  /// Each image-map area as its text and its details ("text | details").
  std::set<std::string> mapItems;
  /// The item numbers of the legend outlines.
  std::multiset<int32_t> legendItems;
  /// Each image-map area but the points' labels with the item the presenter answers at its
  /// centre ("area -> item").
  std::set<std::string> hits;
  /// The same of the areas of the points' labels (on the point scale or heading the data table).
  std::set<std::string> pointLabelHits;
  /// The plot rectangle the presenter reports, and the share of its pixels that drawing at the
  /// picture's size and the PNG picture paint (not white), each in 0..1.
  core::Rect plot;
  double drawnShare = 0.0;
  double pictureShare = 0.0;
};

/// The picture size of every drawing.
inline constexpr int32_t kViewWidth = 400;
inline constexpr int32_t kViewHeight = 300;

/// The chart of type and options made in process at version (which stays set), drawn and probed
/// as a host would; animation is off and the defaults that a new chart takes from the version are
/// set alike, so that both routes draw one chart.
RouteView viewAt(ChartModuleProcess& process, ChartType type, OptionSet options, int32_t version);

}  // namespace chart::test
