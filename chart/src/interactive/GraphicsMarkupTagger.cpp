#include "interactive/GraphicsMarkupTagger.h"

#include <string>

#include "engine/IChart.h"
#include "platform/grphcs/IGraphics.h"

namespace chart {

namespace {

/// A number in decimal without grouping or leading zeros.
tql::WString decimal(int64_t n) {
  const std::string digits = std::to_string(n);
  return tql::WString(std::u16string(digits.begin(), digits.end()));
}

// The legend entry kinds that name a series: a series and a value of one.
bool namesLegendSeries(int32_t kind) { return kind == ChartItemRef::Series || kind == ChartItemRef::Value; }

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

void GraphicsMarkupTagger::beginChart(const core::Rect&, const core::Point&) { open(tql::WString(u"class=chc")); }

void GraphicsMarkupTagger::beginPlotArea(const core::Rect&, const core::Point&) { open(tql::WString(u"class=chpa")); }

void GraphicsMarkupTagger::beginSeries(int32_t series) { open(tql::WString(u"class=chs_") + decimal(series)); }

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

void GraphicsMarkupTagger::beginChtGroup(int32_t first, int32_t) { open(tql::WString(u"class=cht_") + decimal(first)); }

void GraphicsMarkupTagger::endChtGroup(int32_t, int32_t) { close(); }

void GraphicsMarkupTagger::beginItem(const ChartItemRef& item) {
  if (item.kind != ChartItemRef::Series && item.kind != ChartItemRef::Value) {
    open(tql::WString());
    return;
  }
  const tql::WString series = decimal(seriesNumber(item.first));
  if (item.kind == ChartItemRef::Series) {
    open(tql::WString(u"class=\"chs_") + series + tql::WString(u"\""));
    return;
  }
  open(tql::WString(u"class=\"chv_") + series + tql::WString(u"_") + decimal(item.second) + tql::WString(u" chs_") +
       series + tql::WString(u"\""));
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
