#pragma once
// The host's compatibility versions at which the chart's behaviour changed, named by release: a
// version is major * 10000 + minor * 100 + release, and kVersion8_3_16 is release 8.3.16. Each gate
// compares the compatibility version of the application with the release that brought the change,
// so `version >= kVersion8_3_16` selects the new behaviour and `version < kVersion8_3_16` the old.
#include <cstdint>

namespace chart {

/// 8.2.15: semitransparency in its automatic mode applies.
inline constexpr int32_t kVersion8_2_15 = 80215;

/// 8.3.5: charts animate.
inline constexpr int32_t kVersion8_3_5 = 80305;

/// 8.3.10: switching the series (points) design off gives every own record its default instead of
/// only storing the flag, and script writes are checked against the design flags; new series and
/// point records leave colour and marker automatic; the legend draws line and marker samples for
/// the line types and for indicator series of column and bar charts, and reverses its order for
/// stacked types; line types offer points connection, and bar points run top to bottom by
/// default; an automatic scale title needs a text to take an area of its own; gauge quality bands
/// keep fractional bounds; a new palette description starts as Auto; areas of a new chart use the
/// automatic font, and the automatic font stands for the style font; a stream read applies the
/// palette colours to own series and points, and turns palette 1 of streams before version 58
/// into Auto.
inline constexpr int32_t kVersion8_3_10 = 80310;

/// 8.3.11: the scale colour of a new chart is automatic, and a stream before version 61 that
/// stored it explicitly reads back automatic; the area holders reset to their defaults once a
/// chart is built; the areas are arranged on every new chart rectangle, with their coordinates as
/// exact decimals rather than through double, and a scale's open answers are Undefined rather
/// than true; the value scale loses its old headroom; stock charts apply the axis limits; the
/// Auto palette is SoftAdaptive (30 colours) instead of Palette32 (32).
inline constexpr int32_t kVersion8_3_11 = 80311;

/// 8.3.12: the title and the legend are placed automatically rather than by coordinates; stacked
/// series stack relative to the base value; shading leaves black-and-white output as it is, and
/// monochrome colours that fall on a pattern already handed out take the next one of a cycle.
inline constexpr int32_t kVersion8_3_12 = 80312;

/// 8.3.13: line and outline pens carry their stroke style (flat caps, round joins); values that no
/// segment reaches get a dot of their own.
inline constexpr int32_t kVersion8_3_13 = 80313;

/// 8.3.14: a pie chart without value labels insets its plot.
inline constexpr int32_t kVersion8_3_14 = 80314;

/// 8.3.15: series and points loaded from a data host get new identifiers; pies skip zero values;
/// a value label with an empty format shows zero as "0" and the rest through the platform format.
inline constexpr int32_t kVersion8_3_15 = 80315;

/// 8.3.16: a new chart is Column instead of Column3D and loses its outline; the extended line,
/// column and axis type sets (flat axes, semitransparency) apply; label values with an empty
/// format are no longer rounded to two places; the render model presents the line, area, column
/// and bar families.
inline constexpr int32_t kVersion8_3_16 = 80316;

/// 8.3.18: a client process cannot bind a data source.
inline constexpr int32_t kVersion8_3_18 = 80318;

/// 8.3.20: the chart objects' script types hide the chart's newer rows (axes, scales, palettes,
/// reference items) that they do not serve.
inline constexpr int32_t kVersion8_3_20 = 80320;

/// 8.3.23: pies and donuts count among the column-like types.
inline constexpr int32_t kVersion8_3_23 = 80323;

/// 8.3.24: value labels of a new chart take location 4; the render model presents pies and donuts.
/// The version this module was built for.
inline constexpr int32_t kVersion8_3_24 = 80324;

}  // namespace chart
