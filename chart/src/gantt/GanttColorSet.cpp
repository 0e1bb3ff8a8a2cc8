/*
 * Implements the parts of the colour set that are not inline: resetting, automatic colours, and
 * the shared access to the role array. Every packed form goes through one helper, which resolves
 * the colour for the given style.
 */
#include "gantt/GanttColorSet.h"

#include "module/ColorShading.h"
#include "platform/com/Creator.h"
#include "platform/core/CompositeID.h"

namespace chart {

namespace {

core::Color paletteColor(uint32_t index) {
  // The palette repeats: with n entries, index n gives the first colour again.
  return core::Color(kDefaultGanttPalette[index % kDefaultGanttPalette.size()]);
}

uint32_t packed(const core::Color& color, IUnknown* style) {
  uint32_t argb = 0;
  return resolveStyleColor(argb, color, style, core::kInvalidKyStyleEntryId);
}

}  // namespace

HRESULT GanttColorSet::resetAll() {
  m_roles = ganttColorSetDefaults();
  return S_OK;
}

uint32_t GanttColorSet::getAutoColorArgb(uint32_t index, IUnknown* style) {
  return packed(getAutoColor(index), style);
}

core::Color GanttColorSet::getAutoColor(uint32_t index) { return paletteColor(index); }

uint32_t GanttColorSet::getAutoSecondColorArgb(uint32_t index, IUnknown* style) {
  return packed(getAutoSecondColor(index), style);
}

// The second colour of one index is the first colour of the next. An overflowing index wraps to 0.
core::Color GanttColorSet::getAutoSecondColor(uint32_t index) { return paletteColor(index + 1u); }

uint32_t GanttColorSet::roleArgb(std::size_t role, IUnknown* style) const {
  return packed(m_roles[role], style);
}

void GanttColorSet::setRole(std::size_t role, const core::Color& color) {
  // The default itself is stored, so the getter afterwards returns that colour and not the
  // automatic one.
  m_roles[role] = color.isAutomatic() ? ganttColorSetDefaults()[role] : color;
}

HRESULT createGanttColorSetInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttColorSet, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
