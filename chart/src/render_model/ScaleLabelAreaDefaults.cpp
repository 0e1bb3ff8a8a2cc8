/*
 * Answers a label area's questions about its automatic look from the scale view it was built with.
 * Colours build on one another: the border repeats the background, and the text colour is computed
 * from the background just resolved. The object keeps no state beyond the scale reference, so each
 * answer follows the current settings.
 */
#include "render_model/ScaleLabelAreaDefaults.h"

#include "engine/IChartScale.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "render_model/ScaleView.h"
#include "render_model/ViewContext.h"

namespace chart {

// Hands out the pointer without AddRef, as the count is a constant 1.
HRESULT ScaleLabelAreaDefaults::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  if (iid == IUnknown::iid || iid == ids::kIID_LabelAreaOwner) {
    *out = static_cast<LabelAreaOwner*>(this);
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

bool ScaleLabelAreaDefaults::defaultBackColor(core::Color& color) {
  IChartScale* scale = m_scale.chartScale();
  ViewContext* presenter = m_scale.owner() ? m_scale.owner()->presenter() : nullptr;
  uint32_t argb = 0xFF000000u;
  if (scale && presenter) {
    core::Color label = scale->getLabelColor();
    if (label.isAutomatic()) scale->getDefaultLabelColor(label);
    // An answer of 0xFF112233 becomes the colour word 0x00332211 below.
    argb = presenter->styleColorArgb(label);
  }
  // 0xFFRRGGBB back into the colour word 0x00BBGGRR.
  color = core::Color(((argb & 0xFFu) << 16) | (argb & 0xFF00u) | ((argb >> 16) & 0xFFu));
  return true;
}

// Pure red, 0x0000FF, has luminance 54.2 and gets white; pure green, 0x00FF00, has 182.4 and gets
// black.
uint32_t ScaleLabelAreaDefaults::contrastColorRef(uint32_t colorRef) {
  const float red = static_cast<float>(colorRef & 0xFFu);
  const float green = static_cast<float>((colorRef >> 8) & 0xFFu);
  const float blue = static_cast<float>((colorRef >> 16) & 0xFFu);
  const float luminance = 0.2126f * red + 0.7152f * green + 0.0722f * blue;
  return luminance < 127.0f ? 0xFFFFFFu : 0u;
}

bool ScaleLabelAreaDefaults::defaultTextColor(core::Color& color) {
  core::Color background;
  defaultBackColor(background);
  color = core::Color(contrastColorRef(background.colorRef()));
  return true;
}

// With neither a font of its own nor an owner, the caller's font stays as passed in.
bool ScaleLabelAreaDefaults::defaultFont(core::Font& font) {
  IChartScale* scale = m_scale.chartScale();
  if (scale && !scale->getLabelFont().isAutomatic()) {
    font = scale->getLabelFont();
  } else if (m_scale.owner()) {
    font = m_scale.owner()->font();
  }
  return true;
}

bool ScaleLabelAreaDefaults::code(int32_t& code) {
  code = 0;
  return true;
}

bool ScaleLabelAreaDefaults::markerIndex(int32_t& index) {
  index = m_scale.scaleKey().first;
  return true;
}

bool ScaleLabelAreaDefaults::resolveLocation(int32_t& location) {
  location = 1;
  return true;
}

}  // namespace chart
