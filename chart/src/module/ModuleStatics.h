#pragma once
// Module-wide constants and shared objects that many subsystems read.
#include <array>
#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Date.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"
#include "platform/core/MODX_ResourceBundle.h"
#include "platform/core/Version.h"

namespace chart {

/// The module's name: the one in its descriptor, its class records and its resource bundle.
inline constexpr const char* kModuleName = "chart";
inline constexpr const char* kModuleVersion = "8.3.24.1342";

/// A peer supports the "ChartChanges" delta when its version is above this one.
inline constexpr core::Version kChangeTransferVersion{8, 3, 14, 435};

/// The default Gantt palette: 16 Windows colour words 0x00BBGGRR, in palette order.
inline constexpr std::array<uint32_t, 16> kDefaultGanttPalette = {
    0xEF9257, 0x528DF9, 0x66BF59, 0xA07A96, 0x7777EA, 0x2689BC, 0xA9883D, 0xBC4F62,
    0xCD88FB, 0x5C0099, 0x73ED9C, 0x377700, 0xD9F177, 0x9B6300, 0xA0A0A0, 0x505050};

/// Number of roles of a Gantt colour set.
inline constexpr std::size_t kGanttColorRoleCount = 13;

/// The module's UI texts ("strings.<language>" of the module's resources). It exists before any
/// other static of the module and is stored in the module descriptor at attach.
core::MODX_ResourceBundle& chartResourceBundle();

/// The earliest and latest dates of Gantt charts: 1000-01-01 and 3000-01-01.
const core::Date& earliestChartDate();
const core::Date& latestChartDate();

/// The default text font of the style (style font -31), and the automatic font naming the same
/// entry.
const core::Font& chartStyleFont();
const core::Font& chartAutomaticFont();
/// The font that replaces an automatic font: the automatic one for hosts configured below
/// compatibility version 8.3.10, the style font from 8.3.10 on.
const core::Font& defaultChartFont(int32_t compatibilityVersion);

/// The automatic colour, for "no colour set".
const core::Color& emptyColor();
/// The default colour of each Gantt colour-set role, in role order.
const std::array<core::Color, kGanttColorRoleCount>& ganttColorSetDefaults();
/// The default line style (a solid line of width 1).
const core::KyLine& defaultLineStyle();

}  // namespace chart
