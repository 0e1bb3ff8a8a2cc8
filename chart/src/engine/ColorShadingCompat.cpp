/*
 * Gates the plain shading functions: only monochrome output at version 80312 or later keeps its
 * colour, so 80311 still shades black-and-white output and colour output is shaded at every
 * version.
 */
#include "engine/ColorShadingCompat.h"

#include "engine/CompatibilityVersions.h"
#include "module/ColorShading.h"
#include "module/ProcessServices.h"

namespace chart {

namespace {
// Before 8.3.12 shades apply to black-and-white output as well.
bool keepsColor(bool monochrome) { return monochrome && compatibilityVersion() >= kVersion8_3_12; }
}  // namespace

void lightenColorCompat(uint32_t& argb, int32_t percent, bool monochrome) {
  if (!keepsColor(monochrome)) shadeColorLighter(argb, percent);
}

void darkenColorCompat(uint32_t& argb, int32_t percent, bool monochrome) {
  if (!keepsColor(monochrome)) shadeColorDarker(argb, percent);
}

}  // namespace chart
