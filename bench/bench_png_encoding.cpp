// PNG encoding of chart pictures by compression level, row filters and deflate strategy: the
// time of one encoding and the size it gives, for pictures like the charts' (a line chart of
// long series, a column chart, a pie) at 640 x 420 and 1600 x 900. The settings of pictures
// (PngSettings::forPictures) are chosen from these figures; 6 with all filters and the default
// strategy is what libpng does unless told otherwise, and so what other Cairo programs write.
#include "platform/grphcs/CairoGraphics.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Font.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/Pen.h"
#include "platform/grphcs/PngEncoder.h"

namespace {

using namespace grphcs;

// Ten opaque colours. The legend and the lines index it directly with s from 0 to 9, so it must
// keep at least ten entries; columns and pie slices wrap round with % 10.
constexpr uint32_t kPalette[] = {0xFF4FC3F7u, 0xFFFF8A65u, 0xFFFFC107u, 0xFF66BB6Au, 0xFF9575CDu,
                                 0xFFE57373u, 0xFF4DB6ACu, 0xFFA1887Fu, 0xFF90A4AEu, 0xFFF06292u};

double noise(double i, double s) {
  const double v = std::sin(i * 12.9898 + s * 78.233) * 43758.5453;
  return v - std::floor(v) - 0.5;
}

enum class Picture { Line, Column, Pie };

/// A chart-like picture: white ground, grid, a title and a legend, and the series of the kind.
com::ComPtr<IGraphics> drawPicture(Picture kind, int32_t width, int32_t height) {
  com::ComPtr<IGraphics> target =
      CairoGraphics::create(core::Size(width, height), CairoGraphics::Options{false, false});
  const BrushSpec white(0xFFFFFFFFu);
  target->fillRectangle(&white, core::Rect(0, 0, width, height), nullptr);
  // Integer shares of the picture: 640 x 420 gives left 40, top 42, right 520 and bottom 378. The
  // title goes into the band above, the legend into the strip to the right.
  const core::Rect plot(width / 16, height / 10, width * 13 / 16, height * 9 / 10);
  const PenSpec grid(0xFFDDDDDDu, 1);
  for (int32_t k = 0; k <= 10; ++k) {
    const int32_t y = plot.top + (plot.bottom - plot.top) * k / 10;
    target->drawLineXY(&grid, plot.left, y, plot.right, y);
  }
  core::KyLogFont font;
  target->createLogicalFont(core::Font(), &font, 96, nullptr, core::kInvalidKyStyleEntryId, 100,
                            0.0, 1);
  const BrushSpec ink(0xFF333333u);
  const TextOptions options{1, 1, false, true, false, 0, 1};
  target->drawText(u"A chart of the benchmark", -1, core::Rect(0, 0, width, plot.top), font, &ink,
                   options);
  // Legend rows are 20 pixels apart at either picture size. The label appends a single character
  // to the name, which yields a digit only while s is below 10.
  for (int32_t s = 0; s < 10; ++s) {
    const BrushSpec sample(kPalette[s]);
    const int32_t y = plot.top + 20 * s;
    target->fillRectangle(&sample, core::Rect(plot.right + 10, y, plot.right + 22, y + 12),
                          nullptr);
    std::u16string label = u"Series ";
    label.push_back(static_cast<char16_t>(u'0' + s));
    target->drawText(label.c_str(), -1, core::Rect(plot.right + 26, y - 2, width, y + 16), font,
                     &ink, options);
  }
  const double w = plot.right - plot.left;
  const double h = plot.bottom - plot.top;
  switch (kind) {
    case Picture::Line:
      for (int32_t s = 0; s < 10; ++s) {
        std::vector<core::Point> points;
        for (int32_t i = 0; i < 2000; ++i) {
          // Series s swings about a tenth of the height times s, by 0.05 for the wave and 0.01 for
          // the noise. At 640 x 420 the 2000 points share 480 pixel columns, about four to each,
          // which gives dense, jagged strokes.
          const double y = 0.1 * s + 0.05 * std::sin(i * 0.01 + s) + 0.02 * noise(i, s);
          points.emplace_back(plot.left + static_cast<int32_t>(w * i / 2000),
                              plot.bottom - static_cast<int32_t>(h * y));
        }
        const PenSpec pen(kPalette[s], 2);
        target->drawPolyline(&pen, points.data(), static_cast<int32_t>(points.size()));
      }
      break;
    case Picture::Column:
      for (int32_t c = 0; c < 50; ++c)
        for (int32_t s = 0; s < 20; ++s) {
          // Each of the 50 groups leaves a tenth of its slot free on both sides. The right edge of
          // column s is computed just as the left edge of column s + 1, so neighbours meet without
          // gap or overlap after the cut to whole pixels.
          const double slot = w / 50;
          const int32_t left =
              plot.left + static_cast<int32_t>(slot * c + slot * 0.1 + slot * 0.8 * s / 20);
          const int32_t right =
              plot.left + static_cast<int32_t>(slot * c + slot * 0.1 + slot * 0.8 * (s + 1) / 20);
          // noise + 0.5 runs from 0 to 1, so a column takes between 0.2 and 1.0 of the plot height
          // and stays inside the plot.
          const int32_t top =
              plot.bottom - static_cast<int32_t>(h * (0.2 + 0.8 * (noise(c, s) + 0.5)));
          const BrushSpec fill(kPalette[s % 10]);
          target->fillRectangle(&fill, core::Rect(left, top, right, plot.bottom), nullptr);
        }
      break;
    case Picture::Pie: {
      const int32_t r = static_cast<int32_t>(std::min(w, h) * 0.45);
      const core::Point c((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2);
      double angle = 0.0;
      const PenSpec edge(0xFFFFFFFFu, 2);
      for (int32_t k = 0; k < 12; ++k) {
        // A slice spans 30 * (noise + 1), thus 15 to 45 degrees. Counting from k + 1 avoids
        // noise(0, 0), which is exactly -0.5 and would pin the first slice to the minimum.
        const double sweep = 360.0 / 12 * (0.5 + noise(k + 1, 0) + 0.5);
        const BrushSpec fill(kPalette[k % 10]);
        target->fillPie(&fill, core::Rect(c.x - r, c.y - r, c.x + r, c.y + r), angle, sweep, &edge);
        angle += sweep;
      }
      break;
    }
  }
  return target;
}

// name is a borrowed pointer; its characters must outlive the Setting.
struct Setting {
  const char* name;
  PngSettings settings;
};

std::vector<Setting> settingsToMeasure() {
  std::vector<Setting> out;
  // Sub and Paeth alone were slower and larger than Up for every picture when first measured.
  const std::pair<const char*, uint32_t> filters[] = {
      {"none", kPngFilterNone}, {"up", kPngFilterUp}, {"all", kPngFiltersAll}};
  const std::pair<const char*, PngStrategy> strategies[] = {{"default", PngStrategy::Default},
                                                            {"rle", PngStrategy::Rle}};
  // Static, because the returned settings point into these strings. The reserve must cover all 24
  // names: if the vector grew, its strings would move, and a short one such as "level1/up/rle" may
  // hold its characters inside the string object, leaving its pointer dangling. A second call
  // would append beyond the reserve, so call this once.
  static std::vector<std::string> names;
  names.reserve(4 * 3 * 2);
  for (int32_t level : {1, 3, 6, 9})
    for (const auto& [filterName, filter] : filters)
      for (const auto& [strategyName, strategy] : strategies) {
        names.push_back("level" + std::to_string(level) + "/" + filterName + "/" + strategyName);
        out.push_back({names.back().c_str(), PngSettings{level, filter, strategy}});
      }
  return out;
}

// Draws the picture once before the loop, so only the encoding and the freeing of its result are
// timed. The byte count is that of the last pass, which stands for all of them since picture and
// settings don't change.
void encode(benchmark::State& state, Picture kind, int32_t width, int32_t height,
            PngSettings settings) {
  com::ComPtr<IGraphics> target = drawPicture(kind, width, height);
  CairoGraphics* cairo = CairoGraphics::from(target.get());
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> png = cairo->encodePng(settings);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}

// The initialiser runs before main, so the benchmarks are registered by the time the library looks
// for them. It adds 24 settings x 3 pictures x 2 sizes = 144 entries, then 6 for the chosen
// settings.
const bool registered = [] {
  const std::pair<const char*, Picture> pictures[] = {
      {"line", Picture::Line}, {"column", Picture::Column}, {"pie", Picture::Pie}};
  const std::pair<int32_t, int32_t> sizes[] = {{640, 420}, {1600, 900}};
  for (const Setting& setting : settingsToMeasure())
    for (const auto& [pictureName, picture] : pictures)
      for (const auto& [width, height] : sizes) {
        // Gives names such as BM_Png/line/640x420/level6/all/default, whose parts can be picked
        // out with the library's benchmark filter.
        const std::string name = std::string("BM_Png/") + pictureName + "/" +
                                 std::to_string(width) + "x" + std::to_string(height) + "/" +
                                 setting.name;
        benchmark::RegisterBenchmark(name.c_str(), encode, picture, width, height, setting.settings)
            ->Unit(benchmark::kMillisecond);
      }
  // Measured under a name of its own, so the entry follows whatever forPictures returns and can be
  // read against the grid above.
  const PngSettings chosen = PngSettings::forPictures();
  for (const auto& [pictureName, picture] : pictures)
    for (const auto& [width, height] : sizes)
      benchmark::RegisterBenchmark(
          (std::string("BM_Png/") + pictureName + "/" + std::to_string(width) + "x" +
           std::to_string(height) + "/pictures")
              .c_str(),
          encode, picture, width, height, chosen)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
