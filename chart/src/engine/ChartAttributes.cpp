/*
 * Copies, builds and compares whole sets of chart attributes by walking the attribute list, so a
 * new row is covered without a change here. A new set takes shape in three layers: the field
 * defaults, then the construction defaults, then the construction changes.
 */
#include "engine/ChartAttributes.h"

#include "engine/ChartChangeSteps.h"
#include "engine/CompatibilityVersions.h"
#include "platform/com/ids/ChartEngineIds.h"

namespace chart {

ChartAttributeValues::ChartAttributeValues(ChartAttributeConstRefs from) {
  // in() yields a reference to the row's value, which is why its result can be assigned to.
  forEachChartAttribute([&](auto row) { row.in(*this) = row.in(from); });
}

ChartAttributeRefs ChartAttributeValues::refs() {
// Props rows add no argument, since props is passed whole as the first one. The others follow in
// list order, which is also the field order of the references object.
#define CHART_ATTRIBUTE_VALUE_ARGUMENT_Props(Name)
#define CHART_ATTRIBUTE_VALUE_ARGUMENT_Chart(Name) , Name
#define CHART_ATTRIBUTE_VALUE_ARGUMENT_Data(Name) , Name
#define CHART_ATTRIBUTE_VALUE_ARGUMENT(Name, At, ...) CHART_ATTRIBUTE_VALUE_ARGUMENT_##At(Name)
  return ChartAttributeRefs{props CHART_ATTRIBUTES(CHART_ATTRIBUTE_VALUE_ARGUMENT)};
}

ChartAttributeConstRefs ChartAttributeValues::refs() const {
  return ChartAttributeConstRefs{props CHART_ATTRIBUTES(CHART_ATTRIBUTE_VALUE_ARGUMENT)};
#undef CHART_ATTRIBUTE_VALUE_ARGUMENT
#undef CHART_ATTRIBUTE_VALUE_ARGUMENT_Chart
#undef CHART_ATTRIBUTE_VALUE_ARGUMENT_Data
#undef CHART_ATTRIBUTE_VALUE_ARGUMENT_Props
}

ChartAttributeValues newChartAttributes(int32_t version) {
  ChartAttributeValues values;
  // The refs point into values, so this call fills it directly. The changes below run afterwards
  // and win for a row named in both lists.
  assignConstructionDefaults(values.refs(), version);
#define CHART_ATTRIBUTE_CONSTRUCTION_CHANGE(Name, Expression) \
  attribute::Name::in(values) = Expression;
  CHART_CONSTRUCTION_CHANGES(CHART_ATTRIBUTE_CONSTRUCTION_CHANGE)
#undef CHART_ATTRIBUTE_CONSTRUCTION_CHANGE
  return values;
}

void assignConstructionDefaults(ChartAttributeRefs target, [[maybe_unused]] int32_t version) {
#define CHART_ATTRIBUTE_CONSTRUCTION_DEFAULT(Name, Expression) \
  attribute::Name::in(target) = Expression;
  CHART_CONSTRUCTION_DEFAULTS(CHART_ATTRIBUTE_CONSTRUCTION_DEFAULT)
#undef CHART_ATTRIBUTE_CONSTRUCTION_DEFAULT
}

std::vector<std::string_view> differingAttributes(ChartAttributeConstRefs a,
                                                  ChartAttributeConstRefs b) {
  std::vector<std::string_view> names;
  forEachChartAttribute([&](auto row) {
    // The name views a string literal, so it stays valid after the walk.
    if (!sameSetting(row.in(a), row.in(b))) names.push_back(row.name);
  });
  return names;
}

bool equalAttributes(ChartAttributeConstRefs a, ChartAttributeConstRefs b) {
  return differingAttributes(a, b).empty();
}

}  // namespace chart
