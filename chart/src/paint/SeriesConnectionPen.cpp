/*
 * Chooses the line and the colour separately, each from the chart-wide setting unless that defers
 * to the series record, and hands both to makeLinePen.
 */
#include "paint/SeriesConnectionPen.h"

#include "engine/SeriesData.h"
#include "paint/LinePen.h"

namespace chart {

namespace {
constexpr uint32_t kOpaqueBlack = 0xFF000000u;
}  // namespace

bool makeSeriesConnectionPen(const SeriesConnectionSettings& settings, const SeriesData* series,
                             int32_t previousSeries, bool black, grphcs::PenSpec& pen) {
  if (settings.mode == 0 || previousSeries < 0) return false;
  const core::KyLine* line = &settings.line;
  // A null series is accepted when the chart-wide line is set and the colour is either black or
  // set chart-wide too.
  if (line->isNone()) {
    if (!series) return false;
    line = &series->Line;
  }
  uint32_t color = kOpaqueBlack;
  if (!black) {
    const core::Color* source = &settings.color;
    if (source->isAutomatic()) {
      if (!series) return false;
      source = &series->Color;
    }
    settings.style.resolveColor(color, *source);
  }
  makeLinePen(line->kind(), line->width(), color, pen, settings.scaleFactor);
  return true;
}

}  // namespace chart
