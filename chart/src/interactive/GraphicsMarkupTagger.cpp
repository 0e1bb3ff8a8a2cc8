#include "interactive/GraphicsMarkupTagger.h"

#include <charconv>
#include <string>

#include "engine/IChart.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

/// Appends a number in decimal without grouping or leading zeros.
void appendDecimal(tql::WString& text, int64_t n) {
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
  for (const char* c = digits; c != end; ++c) text.push_back(static_cast<char16_t>(*c));
}

tql::WString decimal(int64_t n) {
  tql::WString text;
  appendDecimal(text, n);
  return text;
}

// The legend entry kinds that name a series: a series and a value of one.
bool namesLegendSeries(int32_t kind) {
  return kind == ChartItemRef::Series || kind == ChartItemRef::Value;
}

}  // namespace

HRESULT GraphicsMarkupTagger::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == ChartMarkupTagger::iid || iid == IUnknown::iid) {
    *out = static_cast<ChartMarkupTagger*>(this);
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

void GraphicsMarkupTagger::open(const tql::WString& attributes) {
  if (m_graphics) m_graphics->beginGroup(attributes);
}

void GraphicsMarkupTagger::close() {
  if (m_graphics) m_graphics->endGroup();
}

int32_t GraphicsMarkupTagger::seriesNumber(int64_t seriesId) const {
  int32_t index = -2;
  if (m_chart && !m_chart->findSeriesIndexById(seriesId, index)) index = -2;
  return index;
}

void GraphicsMarkupTagger::beginChart(const core::Rect&, const core::Point&) {
  open(tql::WString(u"class=chc"));
}

void GraphicsMarkupTagger::beginPlotArea(const core::Rect&, const core::Point&) {
  open(tql::WString(u"class=chpa"));
}

void GraphicsMarkupTagger::beginSeries(int32_t series) {
  open(tql::WString(u"class=chs_") + decimal(series));
}

void GraphicsMarkupTagger::endSeries(int32_t) { close(); }

void GraphicsMarkupTagger::beginValue(int32_t series, int32_t point) {
  open(tql::WString(u"class=chv_") + decimal(series) + tql::WString(u"_") + decimal(point));
}

void GraphicsMarkupTagger::endValue(int32_t, int32_t) { close(); }

void GraphicsMarkupTagger::beginLegendItem(int32_t kind, int32_t first, int32_t) {
  if (namesLegendSeries(kind)) open(tql::WString(u"class=chl_") + decimal(first));
}

void GraphicsMarkupTagger::endLegendItem(int32_t kind, int32_t, int32_t) {
  if (namesLegendSeries(kind)) close();
}

void GraphicsMarkupTagger::beginChtGroup(int32_t first, int32_t) {
  open(tql::WString(u"class=cht_") + decimal(first));
}

void GraphicsMarkupTagger::endChtGroup(int32_t, int32_t) { close(); }

void GraphicsMarkupTagger::beginItem(const ChartItemRef& item) {
  if (item.kind != ChartItemRef::Series && item.kind != ChartItemRef::Value) {
    open(tql::WString());
    return;
  }
  // One text built in place: a dense series opens a group for every value it draws.
  const int32_t series = seriesNumber(item.first);
  tql::WString text;
  text.reserve(48);
  if (item.kind == ChartItemRef::Series) {
    text += u"class=\"chs_";
  } else {
    text += u"class=\"chv_";
    appendDecimal(text, series);
    text += u'_';
    appendDecimal(text, item.second);
    text += u" chs_";
  }
  appendDecimal(text, series);
  text += u'"';
  open(text);
}

void GraphicsMarkupTagger::beginLegendItemQuoted(const ChartItemRef& item) {
  if (item.kind != ChartItemRef::Series && item.kind != ChartItemRef::SeriesItem) {
    open(tql::WString());
    return;
  }
  open(tql::WString(u"class=\"chl_") + decimal(seriesNumber(item.first)) + tql::WString(u"\""));
}

void GraphicsMarkupTagger::beginLabel() { open(tql::WString(u"class=chlbl")); }

}  // namespace chart
