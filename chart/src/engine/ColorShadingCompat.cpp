#include "engine/ColorShadingCompat.h"

#include "module/ColorShading.h"
#include "module/ProcessServices.h"

namespace chart {

namespace {
// Up to this version shades apply to black-and-white output as well.
constexpr int32_t kLastVersionShadingMonochrome = 80311;

bool keepsColor(bool monochrome) { return monochrome && compatibilityVersion() > kLastVersionShadingMonochrome; }
}  // namespace

void lightenColorCompat(uint32_t& argb, int32_t percent, bool monochrome) {
  if (!keepsColor(monochrome)) shadeColorLighter(argb, percent);
}

void darkenColorCompat(uint32_t& argb, int32_t percent, bool monochrome) {
  if (!keepsColor(monochrome)) shadeColorDarker(argb, percent);
}

}  // namespace chart
