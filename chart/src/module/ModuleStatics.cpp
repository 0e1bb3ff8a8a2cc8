#include "module/ModuleStatics.h"

#include "engine/CompatibilityVersions.h"
#include "platform/core/CompositeID.h"

namespace chart {

namespace {
// Constant-initialised, so that it exists before any dynamic initialiser of the module runs and
// lives until every other static has gone.
constinit core::MODX_ResourceBundle g_bundle(kModuleName);

constexpr int32_t kDefaultTextFontEntry = -31;
constexpr int32_t kGanttStyleColorEntry = -44;
}  // namespace

core::MODX_ResourceBundle& chartResourceBundle() { return g_bundle; }

// Objects with constructors are made on first use, so that a reader in another file's static
// initialiser never finds them unbuilt.

const core::Date& earliestChartDate() {
  static const core::Date date(1000, 1, 1);
  return date;
}

const core::Date& latestChartDate() {
  static const core::Date date(3000, 1, 1);
  return date;
}

const core::Font& chartStyleFont() {
  static const core::Font font(core::FontKind::Style, kDefaultTextFontEntry);
  return font;
}

const core::Font& chartAutomaticFont() {
  static const core::Font font(core::FontKind::Automatic, kDefaultTextFontEntry);
  return font;
}

const core::Font& defaultChartFont(int32_t compatibilityVersion) {
  return compatibilityVersion < kVersion8_3_10 ? chartAutomaticFont() : chartStyleFont();
}

const core::Color& emptyColor() {
  static const core::Color color;
  return color;
}

const std::array<core::Color, kGanttColorRoleCount>& ganttColorSetDefaults() {
  static const std::array<core::Color, kGanttColorRoleCount> colors = {
      core::Color(0xFFFFFFu),
      core::Color(0xA0A0A0u),
      core::Color(0xCCCCCCu),
      core::Color(0xE6E6E6u),
      core::Color(0xE6E6E6u),
      core::Color(0xF2F2F2u),
      core::Color(0x4D4D4Du),
      core::Color(core::CompositeID::predefined(kGanttStyleColorEntry)),
      core::Color(core::CompositeID::predefined(kGanttStyleColorEntry)),
      core::Color(0x000000u),
      core::Color(0x555555u),
      core::Color(0xADADADu),
      core::Color(0x7F7F7Fu)};
  return colors;
}

const core::KyLine& defaultLineStyle() {
  static const core::KyLine line;
  return line;
}

}  // namespace chart
