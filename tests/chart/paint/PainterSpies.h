/*
 * Stands in for the drawing side of the chart in tests: painter slots that log their names instead
 * of drawing, and a tagger that turns each callback into one line of text. PainterSpies fills its
 * table in the constructor; a test hands painters() to the paint code and then compares the logged
 * names with the order it expects. The painter log is static and outlives any spy, while
 * RecordingTagger keeps its lines in its own vector. The two records are separate, so they do not
 * show whether a painter ran before or after a group was opened.
 */
#pragma once
// A table of painters that only record which of them a paint called, and a markup tagger that
// records its groups: the spies of the pipeline tests.
#include <string>
#include <vector>

#include "paint/ChartMarkupTagger.h"
#include "paint/ChartPainters.h"
#include "paint/PaintContext.h"
#include "painters/FunnelRenderers.h"

namespace chart::test {

// The last two numbers are the right and bottom edges, not a width and height: with integer
// coordinates, edges 10, 20, 110, 70 give "rect(10,20,110,70)".
inline std::string rectText(const core::Rect& r) {
  return "rect(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

/// Every slot of the table writes its name into one log (painters are plain functions, so the
/// log is shared; one PainterSpies lives at a time). Tests read the series painters' calls with
/// calls() and every call with allCalls().
class PainterSpies {
 public:
  PainterSpies() {
    // Entries left by an earlier spy are still in the static log and would show up in this test's
    // results. For the same reason, a second spy made while the first is in use wipes the first
    // one's entries.
    log().clear();
    // The lambdas capture nothing, which lets them convert to plain function pointers; they reach
    // the log through the static helpers, not through this object.
    m_painters.lineAreaColumn = [](const PaintContext&) { series("lineAreaColumn"); };
    m_painters.bars = [](const PaintContext&) { series("bars"); };
    m_painters.pie = [](const PaintContext&, double, double) { series("pie"); };
    m_painters.stock = [](const PaintContext&) { series("stock"); };
    m_painters.isometric = [](const PaintContext&) { series("isometric"); };
    m_painters.wireframeSurface = [](const PaintContext&) { series("wireframeSurface"); };
    m_painters.surface = [](const PaintContext&) { series("surface"); };
    m_painters.radar = [](const PaintContext&) { series("radar"); };
    m_painters.gauge = [](const PaintContext&) { series("gauge"); };
    m_painters.donut = [](const PaintContext&) { series("donut"); };
    // The renderer's type number goes into the entry, so a test can tell which renderer was
    // passed: type 7 is logged as "funnel 7".
    m_painters.funnel = [](const PaintContext&, const FunnelRenderer& renderer) {
      series("funnel " + std::to_string(renderer.getChartType()));
    };
    m_painters.scatterPlot = [](const PaintContext&) { series("scatterPlot"); };
    // From here on the slots log through other(), so their names appear in allCalls() but are left
    // out of calls().
    m_painters.scatterAxisBackground = [](const PaintContext&) { other("scatterAxisBackground"); };
    m_painters.scatterScaleMarks = [](const PaintContext&) { other("scatterScaleMarks"); };
    m_painters.scatterAxisLines = [](const PaintContext&) { other("scatterAxisLines"); };
    m_painters.scales = [](const PaintContext&) { other("scales"); };
    m_painters.pointScaleLabels = [](const PaintContext&) { other("pointScaleLabels"); };
    m_painters.dataTable = [](const PaintContext&) { other("dataTable"); };
    m_painters.pointOverlays = [](const PaintContext&, const core::Rect&) {
      other("pointOverlays");
    };
    using Refs = ReferenceCollectionView;
    // The collections passed in are not recorded; the log shows that a reference painter ran and
    // when, not what it was given.
    m_painters.referenceBands = [](const PaintContext&, Refs, Refs) { other("referenceBands"); };
    m_painters.referenceLines = [](const PaintContext&, Refs, Refs, Refs, Refs) {
      other("referenceLines");
    };
    m_painters.referenceLabels = [](const PaintContext&, const core::Rect&, Refs, Refs, Refs,
                                    Refs) { other("referenceLabels"); };
  }

  // The reference points into this spy, so the spy must outlive its use.
  const ChartPainters& painters() const { return m_painters; }
  /// The series painters called since the last clear, in order.
  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    for (const Entry& entry : log())
      if (entry.series) out.push_back(entry.name);
    return out;
  }
  /// Every painter called since the last clear, in order.
  std::vector<std::string> allCalls() const {
    std::vector<std::string> out;
    for (const Entry& entry : log()) out.push_back(entry.name);
    return out;
  }
  void clear() { log().clear(); }

 private:
  struct Entry {
    std::string name;
    bool series;
  };
  // Created on first use and shared by every source file that includes this header. Nothing locks
  // it, so painters must not be called from several threads at once.
  static std::vector<Entry>& log() {
    static std::vector<Entry> entries;
    return entries;
  }
  static void series(const std::string& name) { log().push_back(Entry{name, true}); }
  static void other(const std::string& name) { log().push_back(Entry{name, false}); }

  ChartPainters m_painters;
};

/// Records every group the chart opens and closes. Not counted: tests keep it on the stack and
/// remove it from the chart before it goes.
class RecordingTagger final : public ChartMarkupTagger {
 public:
  // Both accepted ids yield the same pointer, and no reference is added because none are counted.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (iid != IUnknown::iid && iid != ChartMarkupTagger::iid) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<ChartMarkupTagger*>(this);
    return S_OK;
  }
  uint32_t AddRef() override { return 2; }
  // Never reports zero and never deletes, so extra or missing releases cannot destroy a tagger
  // that lives on the stack.
  uint32_t Release() override { return 1; }
  void beginChart(const core::Rect& rect, const core::Point& origin) override {
    calls.push_back("beginChart " + rectText(rect) + " " + point(origin));
  }
  void beginPlotArea(const core::Rect& rect, const core::Point& origin) override {
    calls.push_back("beginPlotArea " + rectText(rect) + " " + point(origin));
  }
  void beginSeries(int32_t series) override {
    calls.push_back("beginSeries " + std::to_string(series));
  }
  void endSeries(int32_t series) override {
    calls.push_back("endSeries " + std::to_string(series));
  }
  void beginValue(int32_t series, int32_t p) override {
    calls.push_back("beginValue " + std::to_string(series) + " " + std::to_string(p));
  }
  void endValue(int32_t series, int32_t p) override {
    calls.push_back("endValue " + std::to_string(series) + " " + std::to_string(p));
  }
  void beginLegendItem(int32_t kind, int32_t first, int32_t second) override {
    calls.push_back("beginLegendItem " + std::to_string(kind) + " " + std::to_string(first) + " " +
                    std::to_string(second));
  }
  void endLegendItem(int32_t kind, int32_t first, int32_t second) override {
    calls.push_back("endLegendItem " + std::to_string(kind) + " " + std::to_string(first) + " " +
                    std::to_string(second));
  }
  void beginChtGroup(int32_t first, int32_t second) override {
    calls.push_back("beginChtGroup " + std::to_string(first) + " " + std::to_string(second));
  }
  void endChtGroup(int32_t first, int32_t second) override {
    calls.push_back("endChtGroup " + std::to_string(first) + " " + std::to_string(second));
  }
  void beginLabel() override { calls.push_back("beginLabel"); }
  // The line carries no arguments, so which group was closed has to be read from its place among
  // the other lines.
  void endGroup() override { calls.push_back("endGroup"); }
  void beginItem(const ChartItemRef& item) override {
    calls.push_back("beginItem " + std::to_string(item.kind) + " " + std::to_string(item.first) +
                    " " + std::to_string(item.second));
  }
  void endItem() override { calls.push_back("endItem"); }
  // Leaves out item.second, unlike beginItem: items 3, 1, 0 and 3, 1, 2 both give
  // "beginLegendItemQuoted 3 1".
  void beginLegendItemQuoted(const ChartItemRef& item) override {
    calls.push_back("beginLegendItemQuoted " + std::to_string(item.kind) + " " +
                    std::to_string(item.first));
  }
  void endLegendItemQuoted() override { calls.push_back("endLegendItemQuoted"); }

  // Lines stay in callback order and the class never clears them; a test that paints twice sees
  // both runs unless it empties the vector itself.
  std::vector<std::string> calls;

 private:
  static std::string point(const core::Point& p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  }
};

}  // namespace chart::test
