/*
 * Turns the painters' begin and end calls into nested groups on the drawing target, each carrying
 * a class name built from a short prefix and the item's numbers. Every begin call that opens a
 * group goes through open and needs its matching end call, since close simply ends the innermost
 * group. The plain calls receive series numbers, while those taking a ChartItemRef receive series
 * ids, which are first looked up in the chart.
 */
#include "interactive/GraphicsMarkupTagger.h"

#include <charconv>
#include <string>

#include "engine/IChart.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

/// A class name written in place: a dense series opens a group for every value it draws.
class ClassName {
 public:
  explicit ClassName(std::string_view prefix) { append(prefix); }
  ClassName& append(std::string_view piece) {
    // Nothing is measured here: the pieces of one name must fit m_text together. The longest name
    // takes 4 + 11 + 1 + 11 + 5 + 11 = 43 characters, counting a 32-bit number with its minus sign
    // as 11.
    for (char c : piece) m_text[m_length++] = c;
    return *this;
  }
  /// In decimal without grouping or leading zeros.
  ClassName& append(int64_t n) {
    // to_chars returns the position after the last digit, so its distance from the start of the
    // buffer is the new length. A minus sign is kept: -2 after "chs_" gives "chs_-2".
    m_length = static_cast<std::size_t>(
        std::to_chars(m_text + m_length, m_text + sizeof m_text, n).ptr - m_text);
    return *this;
  }
  // Points into this object and has no terminating zero. A temporary ClassName in a call to open
  // lives until that call has returned, so the view holds long enough.
  std::string_view view() const { return {m_text, m_length}; }

 private:
  // The longest: "chv_", two 32-bit numbers, "_", " chs_" and the first again.
  char m_text[64];
  std::size_t m_length = 0;
};

// The legend entry kinds that name a series: a series and a value of one.
bool namesLegendSeries(int32_t kind) {
  return kind == ChartItemRef::Series || kind == ChartItemRef::Value;
}

}  // namespace

// The target is asked for its group writer once, here; without one m_groups stays null and open
// writes the attribute as text.
GraphicsMarkupTagger::GraphicsMarkupTagger(IChart* chart, grphcs::IGraphics* graphics)
    : m_chart(chart),
      m_graphics(graphics),
      m_groups(com::queryInterface<grphcs::MarkupGroupWriter>(graphics)) {}

HRESULT GraphicsMarkupTagger::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  // IUnknown is answered with the same base each time, so the object has one identity pointer. No
  // reference is added, as the count is fixed.
  if (iid == ChartMarkupTagger::iid || iid == IUnknown::iid) {
    *out = static_cast<ChartMarkupTagger*>(this);
    return S_OK;
  }
  if (iid == ChartMarkupValueRuns::iid) {
    *out = static_cast<ChartMarkupValueRuns*>(this);
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

void GraphicsMarkupTagger::open(std::string_view className, bool quoted) {
  // The writer takes the bare class name, so quoted matters only for the text form below.
  if (m_groups) {
    if (className.empty())
      m_groups->beginAttributedGroup({});
    else
      m_groups->beginClassGroup(className);
    return;
  }
  if (!m_graphics) return;
  tql::WString text;
  if (!className.empty()) {
    text = quoted ? tql::WString(u"class=\"") : tql::WString(u"class=");
    // Widening char by char is right for ASCII only. The text becomes class=chs_3, or
    // class="chs_3" when quoted; a name holding a space needs the quotes, or the value would end
    // at the space.
    for (char c : className) text.push_back(static_cast<char16_t>(c));
    if (quoted) text.push_back(u'"');
  }
  m_graphics->beginGroup(text);
}

void GraphicsMarkupTagger::close() {
  // Ends the group on the target itself, whether it was opened by the writer or as text.
  if (m_graphics) m_graphics->endGroup();
}

int32_t GraphicsMarkupTagger::seriesNumber(int64_t seriesId) {
  // The flag tells an id of 0 that was looked up from the initial 0.
  if (m_hasLastSeries && seriesId == m_lastSeriesId) return m_lastSeriesNumber;
  int32_t index = -2;
  // The index is set back to -2 after a failed lookup, whatever the call left in it. The failure
  // is remembered as well, so an unknown id is not searched for again at each value.
  if (m_chart && !m_chart->findSeriesIndexById(seriesId, index)) index = -2;
  m_lastSeriesId = seriesId;
  m_lastSeriesNumber = index;
  m_hasLastSeries = true;
  return index;
}

// Chart, plot area and label groups have no end call of their own; endGroup closes them.
void GraphicsMarkupTagger::beginChart(const core::Rect&, const core::Point&) { open("chc"); }

void GraphicsMarkupTagger::beginPlotArea(const core::Rect&, const core::Point&) { open("chpa"); }

void GraphicsMarkupTagger::beginSeries(int32_t series) {
  open(ClassName("chs_").append(series).view());
}

void GraphicsMarkupTagger::endSeries(int32_t) { close(); }

void GraphicsMarkupTagger::beginValue(int32_t series, int32_t point) {
  open(ClassName("chv_").append(series).append("_").append(point).view());
}

void GraphicsMarkupTagger::endValue(int32_t, int32_t) { close(); }

void GraphicsMarkupTagger::emptyValues(int32_t series, std::span<const int32_t> points) {
  // For series 3 the shared prefix is "chv_3_", handed over with all the points in one call. A
  // refusal must leave nothing written, because the loop below then starts from the first point.
  if (m_groups && SUCCEEDED(m_groups->writeEmptyClassGroups(
                      ClassName("chv_").append(series).append("_").view(), points)))
    return;
  // Where the target takes no run, or refuses it, each value as it comes.
  for (const int32_t point : points) {
    beginValue(series, point);
    endValue(series, point);
  }
}

void GraphicsMarkupTagger::beginLegendItem(int32_t kind, int32_t first, int32_t) {
  if (namesLegendSeries(kind)) open(ClassName("chl_").append(first).view());
}

void GraphicsMarkupTagger::endLegendItem(int32_t kind, int32_t, int32_t) {
  // Must test the same kinds as beginLegendItem: closing for a kind that opened nothing would end
  // an enclosing group.
  if (namesLegendSeries(kind)) close();
}

void GraphicsMarkupTagger::beginChtGroup(int32_t first, int32_t) {
  open(ClassName("cht_").append(first).view());
}

void GraphicsMarkupTagger::endChtGroup(int32_t, int32_t) { close(); }

void GraphicsMarkupTagger::beginItem(const ChartItemRef& item) {
  if (item.kind != ChartItemRef::Series && item.kind != ChartItemRef::Value) {
    // Other kinds still get a group, without a class, because endItem closes one whatever the kind
    // was.
    open({});
    return;
  }
  const int32_t series = seriesNumber(item.first);
  if (item.kind == ChartItemRef::Series) {
    open(ClassName("chs_").append(series).view(), true);
    return;
  }
  // A value also carries its series' class: series 3, point 5 gives "chv_3_5 chs_3", so a rule for
  // the series reaches its values too.
  open(ClassName("chv_")
           .append(series)
           .append("_")
           .append(item.second)
           .append(" chs_")
           .append(series)
           .view(),
       true);
}

void GraphicsMarkupTagger::beginLegendItemQuoted(const ChartItemRef& item) {
  // Here a series is named by the kinds Series and SeriesItem, not by Value as in beginLegendItem.
  // The rest open a plain group for endLegendItemQuoted to close.
  if (item.kind != ChartItemRef::Series && item.kind != ChartItemRef::SeriesItem) {
    open({});
    return;
  }
  open(ClassName("chl_").append(seriesNumber(item.first)).view(), true);
}

void GraphicsMarkupTagger::beginLabel() { open("chlbl"); }

}  // namespace chart
