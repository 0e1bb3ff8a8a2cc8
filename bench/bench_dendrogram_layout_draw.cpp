// A dendrogram of 10,000 leaves joined pairwise, level by level, into one tree (9,999 links):
// the layout's measure and arrange and the draw into a recording target of 1600 x 900, with all
// leaves in view and with a page of 200 leaves. Figure: milliseconds per layout and draw.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "dendrogram/DendrogramDrawnRegions.h"
#include "dendrogram/DendrogramLayoutModel.h"
#include "dendrogram/DendrogramPainter.h"
#include "dendrogram/DendrogramSource.h"
#include "paint/LinePen.h"
#include "platform/com/ComPtr.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace {

// Measures laying out and drawing a large tree with no chart behind it. BalancedTree answers the
// source interface from data built once in its constructor, and the timed loop only reads it. Each
// pass runs in a fixed order: measure takes the tree, arrange adds the target, and the painter
// draws from the tree and the arranged layout together, filling the drawn regions.
constexpr uint32_t kLeaves = 10000;

/// The tree as plain data; each level joins neighbouring clusters one unit higher.
class BalancedTree final : public chart::DendrogramSource {
 public:
  // A cluster goes by the id of its first leaf. Five leaves would give links 1-2 and 3-4 at
  // distance 1, then 1-3 at 2, then 1-5 at 3. Every link leaves one cluster fewer, so n leaves end
  // in n - 1 links; 10,000 leaves take 14 levels.
  explicit BalancedTree(int32_t visible) : m_visible(visible) {
    for (uint32_t id = 1; id <= kLeaves; ++id) m_items.push_back(id);
    std::vector<uint32_t> clusters = m_items;
    double distance = 1.0;
    while (clusters.size() > 1) {
      std::vector<uint32_t> next;
      for (std::size_t i = 0; i + 1 < clusters.size(); i += 2) {
        m_links.push_back(
            {static_cast<uint32_t>(m_links.size() + 1), clusters[i], clusters[i + 1], distance});
        next.push_back(clusters[i]);
      }
      // An odd cluster moves up unjoined, or its leaves would drop out of the tree: 625 clusters
      // give 312 links and 313 clusters.
      if (clusters.size() % 2 == 1) next.push_back(clusters.back());
      clusters = std::move(next);
      distance += 1.0;
    }
  }
  std::size_t linkCount() const { return m_links.size(); }

  chart::DendrogramOrientation orientation() const override {
    return chart::DendrogramOrientation::Top;
  }
  bool hasVerticalLabels() const override { return true; }
  int32_t visibleLeafCount() const override { return m_visible; }
  void topLevelItems(std::vector<uint32_t>& ids) const override { ids = m_items; }
  void links(std::vector<chart::DendrogramLinkEntry>& out) const override { out = m_links; }
  tql::WString itemText(uint32_t id) const override {
    // Only the last digit of the id is used, which keeps it a single character; items 10 and 20
    // both read "Item 0".
    return tql::WString(std::u16string(u"Item ") + char16_t(u'0' + id % 10));
  }
  core::Rect plotContentRect() const override { return {0, 0, 1600, 900}; }
  bool plotAreaFont(grphcs::IGraphics&, bool vertical, core::KyLogFont& font) const override {
    font.lfHeight = -12;
    // Angles are in tenths of a degree, as in a Windows LOGFONT, so 900 turns the text by 90
    // degrees.
    font.lfEscapement = font.lfOrientation = vertical ? 900 : 0;
    return true;
  }
  int32_t scaleLineWidth() const override { return 1; }
  tql::WString formatScaleNumber(const core::Numeric& value) const override {
    return value.toString();
  }
  bool scalePen(bool, grphcs::PenSpec& pen) const override {
    chart::makeLinePen(1, 1, 0xFF808080u, pen, 1.0);
    return true;
  }
  bool linkPen(bool, grphcs::PenSpec& pen) const override {
    chart::makeLinePen(1, 1, 0xFF000080u, pen, 1.0);
    return true;
  }
  uint32_t textColor(bool) const override { return 0xFF000000u; }
  int32_t firstLeafInView() const override { return 0; }
  double scaleFactor() const override { return 1.0; }
  double animationProgress() const override { return 1.0; }

 private:
  int32_t m_visible;
  std::vector<uint32_t> m_items;
  std::vector<chart::DendrogramLinkEntry> m_links;
};

void layOutAndDraw(benchmark::State& state) {
  const BalancedTree tree(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    // Target, layout and regions are made anew in each pass, so nothing carries over from the one
    // before; making and freeing them is part of the measured time.
    com::ComPtr<grphcs::IGraphics> target =
        grphcs::RecordingGraphics::create(core::Size(1600, 900));
    chart::DendrogramLayoutModel layout;
    layout.measure(tree);
    layout.arrange(tree, *target);
    chart::DendrogramDrawnRegions regions;
    chart::DendrogramPainter(tree, layout).draw(*target, false, tree.plotContentRect(), &regions);
    benchmark::DoNotOptimize(regions.links.data());
  }
  state.counters["links"] = static_cast<double>(tree.linkCount());
}

}  // namespace

// The argument changes only the visible leaf count; the tree has 10,000 leaves in both runs, so
// the links counter is the same.
BENCHMARK(layOutAndDraw)->Arg(kLeaves)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
