#pragma once
// The platform versions at which the XML forms change. A writer compares them with the target
// version of its write context (targetVersionOf); each gate names the first version that gets
// the newer form.
#include "platform/core/Version.h"

namespace chart {

/// A value cell's tool tip is written with its markup and a formatted flag.
inline constexpr core::Version kXmlFormattedToolTipVersion{8, 3, 14, 378};
/// A chart writes its tool tip settings, selection mode, popup reference lines and selected
/// objects.
inline constexpr core::Version kXmlSelectionSettingsVersion{8, 3, 14, 378};
/// A chart may be written in its compact form: its binary stream as Base64 text.
inline constexpr core::Version kXmlCompactChartVersion{8, 3, 14, 1070};
/// A chart writes its donut chart's inner radius.
inline constexpr core::Version kXmlDonutRadiusVersion{8, 3, 15, 457};
/// A scale writes its ShowInChart setting.
inline constexpr core::Version kXmlScaleShowInChartVersion{8, 3, 16, 204};
/// A series writes its representation, stacking, value axis and label formats.
inline constexpr core::Version kXmlSeriesStackingVersion{8, 3, 16, 204};
/// A chart writes its additional values scale and axis.
inline constexpr core::Version kXmlAdditionalValuesAxisVersion{8, 3, 16, 204};
/// A chart writes its values edit mode.
inline constexpr core::Version kXmlChartEditModeVersion{8, 3, 16, 385};
/// A value cell (and a series) writes its edit mode (for targets later than 8.3.16.385).
inline constexpr core::Version kXmlValueEditModeVersion{8, 3, 16, 386};
/// A chart writes its begin and end angles and its 3-D depth.
inline constexpr core::Version kXmlAnglesVersion{8, 3, 24, 234};
/// A Gantt chart writes its data columns, its values' data cells and flag, and its two
/// ShowInGanttChart settings.
inline constexpr core::Version kXmlGanttDataTableVersion{8, 3, 21, 576};
/// A Gantt chart writes its text placement and interval text representation.
inline constexpr core::Version kXmlGanttTextPlacementVersion{8, 3, 22, 202};

}  // namespace chart
