#pragma once
// What the general chart's item script objects (areas, series, points, value cells and the two
// collections) share: reaching the chart engine object they are bound to, their type's
// definition, the design-flag rule and the change-log entries they leave.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/com/Guid.h"
#include "platform/core/ContextBases.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct ChartItemRecords;
struct ChartItemSite;
struct IChart;

/// The chart engine object behind a bound chart pointer as the item objects reach it: its item
/// site and the records of its own data (borrowed, like the bound pointer itself).
struct ItemChart {
  ChartItemSite& site;
  ChartItemRecords& records;
};

/// Empty for no chart; another implementation of the main interface has no item site and counts
/// as no chart.
std::optional<ItemChart> itemChart(IChart* chart);
/// Whether chart is bound to the same chart engine object as other.
bool isSameChart(IChart* chart, const ItemChart& other);

/// Gives a value object made by its value class (not by its type object) the type and definition
/// of its script type, the process's shared type object of typeClsid, so that it answers names
/// like a value the type made. Nothing when the process has no such type.
void bindToTypeDefinition(core::ValueImplBase& value, core::IContextExtImplBase& context,
                          const CLSID& typeClsid);

/// Raises the component's error key when the design flag is off and the compatibility version
/// asks for the check.
void checkDesignFlag(bool designOn, std::string_view key);

/// The Numeric made from the nearest double of value (the older versions' coordinate form).
core::Numeric throughDouble(const core::Numeric& value);

/// A whole number from a script argument, saturated to 32 bits; core::parameter_type_mismatch for
/// position when the argument is missing or no number.
int32_t wholeArgument(const core::GenericValue* argument, int position);
/// The same for a 64-bit offset (an offset added to an index must not wrap).
int64_t wholeArgument64(const core::GenericValue* argument, int position);

}  // namespace chart
