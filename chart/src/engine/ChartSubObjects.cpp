/*
 * Stores the chart's sub-objects and hands back whatever a new one displaces. The replace methods
 * share one helper that swaps a slot with its argument, so the caller receives the former object
 * and can unbind it. The selection and the point marks are stored differently: the selection also
 * caches a queried interface, and the marks pile up until they are cleared.
 */
#include "engine/ChartSubObjects.h"

#include <utility>

#include "engine/ChartSelectedObjects.h"

namespace chart {

namespace {

template <class T>
com::ComPtr<T> exchange(com::ComPtr<T>& slot, com::ComPtr<T> value) {
  // After the swap, value holds the former object, so returning it passes that reference on to the
  // caller instead of releasing it here.
  slot.swap(value);
  return value;
}

}  // namespace

com::ComPtr<IChartScale> ChartSubObjects::replaceScale(std::size_t index,
                                                       com::ComPtr<IChartScale> scale) {
  // An index of 4 or more stores nothing and returns the caller's own scale, not a former one.
  if (index >= kScaleCount) return scale;
  return exchange(m_scales[index], std::move(scale));
}

com::ComPtr<IChartAxis> ChartSubObjects::replaceAxis(SubObjectAxis which,
                                                     com::ComPtr<IChartAxis> axis) {
  return exchange(m_axes[static_cast<std::size_t>(which)], std::move(axis));
}

com::ComPtr<IChartColorPaletteDescription> ChartSubObjects::replacePalette(
    bool referenceBands, com::ComPtr<IChartColorPaletteDescription> palette) {
  return exchange(referenceBands ? m_referenceBandsPalette : m_palette, std::move(palette));
}

com::ComPtr<IUnknown> ChartSubObjects::replaceReferences(SubObjectReferences which,
                                                         com::ComPtr<IUnknown> collection) {
  return exchange(m_references[static_cast<std::size_t>(which)], std::move(collection));
}

com::ComPtr<IUnknown> ChartSubObjects::replaceGaugeQualityBands(com::ComPtr<IUnknown> bands) {
  return exchange(m_gaugeQualityBands, std::move(bands));
}

com::ComPtr<IUnknown> ChartSubObjects::replaceCommonSettings(com::ComPtr<IUnknown> settings) {
  return exchange(m_commonSettings, std::move(settings));
}

void ChartSubObjects::setSelectedObjects(com::ComPtr<IUnknown> selection) {
  m_selectedObjects = std::move(selection);
  // The queried reference ends with this statement and only the raw pointer stays, so the member
  // above must already hold the object.
  m_selectedObjectsSet = com::queryInterface<ChartSelectedObjects>(m_selectedObjects.get()).get();
}

void ChartSubObjects::markPointBand(uint32_t point, IUnknown* band) {
  // The map allows equal keys: marking point 3 twice leaves two entries for it, even for the same
  // band.
  if (band) m_markedPointBands.emplace(point, com::ComPtr<IUnknown>(band));
}

void ChartSubObjects::markPointLine(uint32_t point, IUnknown* line) {
  if (line) m_markedPointLines.emplace(point, com::ComPtr<IUnknown>(line));
}

void ChartSubObjects::clearPointMarks() {
  m_markedPointBands.clear();
  m_markedPointLines.clear();
}

}  // namespace chart
