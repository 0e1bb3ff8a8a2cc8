// Measuring and laying out scale labels as a render does: many short single-line texts, each
// measured at a point and laid out in a box with wrapping and an ellipsis. The widths are known
// after the first round, so what is measured is the layout and the lookup around them.
#include "platform/grphcs/CairoGraphics.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace grphcs;

std::vector<tql::WString> labels(int64_t count) {
  std::vector<tql::WString> texts;
  for (int64_t i = 0; i < count; ++i) {
    const std::string digits = std::to_string(1 + 4 * i);
    texts.push_back(tql::WString(u"Point ") +
                    tql::WString(std::u16string(digits.begin(), digits.end())));
  }
  return texts;
}

core::KyLogFont labelFont() {
  core::KyLogFont font;
  font.lfHeight = -13;
  font.lfWeight = core::KyLogFont::kNormalWeight;
  font.setFaceName(tql::WString(u"DejaVu Sans"));
  return font;
}

void BM_MeasureLabelsAtPoint(benchmark::State& state) {
  const com::ComPtr<IGraphics> target =
      CairoGraphics::create(core::Size(64, 64), CairoGraphics::Options{false, false});
  const std::vector<tql::WString> texts = labels(state.range(0));
  const core::KyLogFont font = labelFont();
  for (auto _ : state) {
    int64_t total = 0;
    for (const tql::WString& text : texts) {
      core::Rect box;
      target->measureText(text.data(), static_cast<int32_t>(text.size()), 0, 0, font, 1, &box);
      total += box.width();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MeasureLabelsAtPoint)->Arg(250);

void BM_MeasureLabelsInBox(benchmark::State& state) {
  const com::ComPtr<IGraphics> target =
      CairoGraphics::create(core::Size(64, 64), CairoGraphics::Options{false, false});
  const std::vector<tql::WString> texts = labels(state.range(0));
  const core::KyLogFont font = labelFont();
  // As turned labels are drawn: right-aligned, centred across, wrapped, cut with an ellipsis.
  TextOptions options;
  options.anchorMode = 2;
  options.lineMode = 1;
  options.optionD = 3;
  const core::Rect bounds(0, 0, 90, 30);
  for (auto _ : state) {
    int64_t total = 0;
    for (const tql::WString& text : texts) {
      core::Rect box;
      target->measureTextBlock(text.data(), static_cast<int32_t>(text.size()), bounds, font,
                               options, &box);
      total += box.width();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MeasureLabelsInBox)->Arg(250);

}  // namespace

BENCHMARK_MAIN();
