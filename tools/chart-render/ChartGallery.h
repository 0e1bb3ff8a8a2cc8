#pragma once
// The charts that chart-render draws: each built through the chart's main interface.
#include <functional>
#include <string>
#include <vector>

namespace chart {
struct IChart;
}

namespace chartrender {

/// One chart of the gallery: the file name it is written under and how it is built.
struct GalleryChart {
  std::string name;
  std::function<void(chart::IChart&)> build;
};

/// The charts of the demo, in the order they are written.
std::vector<GalleryChart> galleryCharts();

}  // namespace chartrender
