#pragma once
// The rows of the attribute list (engine/ChartAttributeList.h) as types: one description per
// attribute, a walk over all of them, the chart's attributes as one object of references or of
// values, and the comparison that walks the list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ChartAttributeList.h"
#include "engine/ChartProperties.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// The rows in list order.
enum class ChartAttributeId : uint16_t {
#define CHART_ATTRIBUTE_ID(Name, ...) Name,
  CHART_ATTRIBUTES(CHART_ATTRIBUTE_ID)
#undef CHART_ATTRIBUTE_ID
};

inline constexpr std::size_t kChartAttributeCount = 0
#define CHART_ATTRIBUTE_COUNT(Name, ...) +1
    CHART_ATTRIBUTES(CHART_ATTRIBUTE_COUNT)
#undef CHART_ATTRIBUTE_COUNT
    ;
inline constexpr ChartAttributeId kLastChartAttribute =
    static_cast<ChartAttributeId>(kChartAttributeCount - 1);

/// The column Read of the list.
enum class AttributeReadStep { Set, Call, Store, StoreMark, StoreRecalcMark, AssignMark };
/// The column Copy of the list.
enum class AttributeCopyStep { Set, Call, Hook, Explicit };
/// The column Stream of the list.
enum class AttributeStreamItem {
  Int,
  Word,
  Bool,
  Color,
  Font,
  Border,
  Line,
  Local,
  Text,
  Narrow,
  Double,
  OptionalInt,
  Explicit
};

/// The column Range of the list: the values a setter holds the attribute to, when bounded.
struct AttributeRange {
  bool bounded = false;
  int32_t low = 0;
  int32_t high = 0;
};

namespace attribute {

inline constexpr AttributeRange unbounded{};
constexpr AttributeRange between(int32_t low, int32_t high) {
  return AttributeRange{true, low, high};
}

/// One type per row: its name, stored type, initial value, range, steps, stream item and
/// version, and in(object), the row's value inside an object with the field props and one field
/// per Chart row.
#define CHART_ATTRIBUTE_ROW(Name_, At, Type_, Default, Range, Getter, Setter, Read_, Copy_, \
                            Stream_, Since)                                                 \
  struct Name_ {                                                                            \
    using Type = Type_;                                                                     \
    static constexpr ChartAttributeId id = ChartAttributeId::Name_;                         \
    static constexpr std::string_view name = #Name_;                                        \
    static constexpr AttributeRange range = Range;                                          \
    static constexpr AttributeReadStep read = AttributeReadStep::Read_;                     \
    static constexpr AttributeCopyStep copy = AttributeCopyStep::Copy_;                     \
    static constexpr AttributeStreamItem stream = AttributeStreamItem::Stream_;             \
    static constexpr int32_t since = Since;                                                 \
    static Type initialValue() { return Default; }                                          \
    template <class Object>                                                                 \
    static constexpr decltype(auto) in(Object&& object) {                                   \
      return (CHART_ATTRIBUTE_IN_##At(object, Name_));                                      \
    }                                                                                       \
  };
CHART_ATTRIBUTES(CHART_ATTRIBUTE_ROW)
#undef CHART_ATTRIBUTE_ROW

}  // namespace attribute

/// value held to the range of Row, when the row has one: the one rule the setters and the stream
/// reader hold such a setting to.
template <class Row, class T>
T heldToRange(T value) {
  constexpr AttributeRange range = Row::range;
  if constexpr (range.bounded) {
    if constexpr (std::is_same_v<T, std::optional<int32_t>>) {
      if (value) *value = std::clamp(*value, range.low, range.high);
    } else {
      value = std::clamp(value, range.low, range.high);
    }
  }
  return value;
}

/// Calls visitor(row) with the description of every row, in list order; with an object of
/// values or references, row.in(object) is the row's value there. A writer of a named form walks
/// the attributes as
///   forEachChartAttribute([&](auto row) { write(row.name, row.in(chart.storedAttributes())); });
template <class Visitor>
constexpr void forEachChartAttribute(Visitor&& visitor) {
#define CHART_ATTRIBUTE_VISIT(Name, ...) visitor(attribute::Name{});
  CHART_ATTRIBUTES(CHART_ATTRIBUTE_VISIT)
#undef CHART_ATTRIBUTE_VISIT
}

/// A getter's answer as a value: getters that answer with a pointer give the empty value for null.
template <class T>
const T& attributeValueOf(const T& value) {
  return value;
}
template <class T>
T attributeValueOf(const T* value) {
  return value ? *value : T();
}

/// The chart's stored attributes as references: its properties and the members of the Chart rows.
template <bool kConst>
struct BasicChartAttributeRefs {
  template <class T>
  using Ref = std::conditional_t<kConst, const T&, T&>;
  Ref<ChartProperties> props;
#define CHART_ATTRIBUTE_REF_Props(Type, Name)
#define CHART_ATTRIBUTE_REF_Chart(Type, Name) Ref<Type> Name;
#define CHART_ATTRIBUTE_REF_Data(Type, Name) Ref<Type> Name;
#define CHART_ATTRIBUTE_REF(Name, At, Type, ...) CHART_ATTRIBUTE_REF_##At(Type, Name)
  CHART_ATTRIBUTES(CHART_ATTRIBUTE_REF)
#undef CHART_ATTRIBUTE_REF
#undef CHART_ATTRIBUTE_REF_Chart
#undef CHART_ATTRIBUTE_REF_Data
#undef CHART_ATTRIBUTE_REF_Props
};
using ChartAttributeRefs = BasicChartAttributeRefs<false>;
using ChartAttributeConstRefs = BasicChartAttributeRefs<true>;

/// The stored member m_Name of a Chart row, for the walks over every row (the stream, the copy,
/// the XML form): the link that owns the member keeps it private and names it here.
#define CHART_ATTRIBUTE_STORED_MEMBER(Name) \
  auto& stored##Name() { return m_##Name; } \
  const auto& stored##Name() const { return m_##Name; }

/// The arguments after props that make a ChartAttributeRefs of the chart's own members, for the
/// chart's code: ChartAttributeRefs{editProps() CHART_ATTRIBUTES(CHART_ATTRIBUTE_MEMBER_ARGUMENT)}.
#define CHART_ATTRIBUTE_MEMBER_ARGUMENT_Props(Name)
#define CHART_ATTRIBUTE_MEMBER_ARGUMENT_Chart(Name) , stored##Name()
#define CHART_ATTRIBUTE_MEMBER_ARGUMENT_Data(Name) , editDataSets().editOwn().Name
#define CHART_ATTRIBUTE_MEMBER_ARGUMENT(Name, At, ...) CHART_ATTRIBUTE_MEMBER_ARGUMENT_##At(Name)
/// The same for a ChartAttributeConstRefs: ChartAttributeConstRefs{props()
/// CHART_ATTRIBUTES(CHART_ATTRIBUTE_MEMBER_CONST_ARGUMENT)}.
#define CHART_ATTRIBUTE_MEMBER_CONST_ARGUMENT_Props(Name)
#define CHART_ATTRIBUTE_MEMBER_CONST_ARGUMENT_Chart(Name) , stored##Name()
#define CHART_ATTRIBUTE_MEMBER_CONST_ARGUMENT_Data(Name) , dataSets().own().Name
#define CHART_ATTRIBUTE_MEMBER_CONST_ARGUMENT(Name, At, ...) \
  CHART_ATTRIBUTE_MEMBER_CONST_ARGUMENT_##At(Name)

/// The chart's stored attributes as values: a staged or an expected state, or a state to write.
struct ChartAttributeValues {
  ChartProperties props;
#define CHART_ATTRIBUTE_FIELD_Props(Type, Name, Default)
#define CHART_ATTRIBUTE_FIELD_Chart(Type, Name, Default) Type Name = Default;
#define CHART_ATTRIBUTE_FIELD_Data(Type, Name, Default) Type Name = Default;
#define CHART_ATTRIBUTE_FIELD(Name, At, Type, Default, ...) \
  CHART_ATTRIBUTE_FIELD_##At(Type, Name, Default)
  CHART_ATTRIBUTES(CHART_ATTRIBUTE_FIELD)
#undef CHART_ATTRIBUTE_FIELD
#undef CHART_ATTRIBUTE_FIELD_Chart
#undef CHART_ATTRIBUTE_FIELD_Data
#undef CHART_ATTRIBUTE_FIELD_Props

  ChartAttributeValues() = default;
  /// A copy of every row's value.
  explicit ChartAttributeValues(ChartAttributeConstRefs from);
  ChartAttributeRefs refs();
  ChartAttributeConstRefs refs() const;
};

/// The attributes of a chart newly made for the compatibility version: every row's Default, then
/// the construction defaults and changes of the list.
ChartAttributeValues newChartAttributes(int32_t version);
/// Assigns the rows of CHART_CONSTRUCTION_DEFAULTS their values for the version.
void assignConstructionDefaults(ChartAttributeRefs target, int32_t version);

/// The names of the rows whose values differ (by the setters' equality), in list order.
std::vector<std::string_view> differingAttributes(ChartAttributeConstRefs a,
                                                  ChartAttributeConstRefs b);
bool equalAttributes(ChartAttributeConstRefs a, ChartAttributeConstRefs b);

}  // namespace chart
