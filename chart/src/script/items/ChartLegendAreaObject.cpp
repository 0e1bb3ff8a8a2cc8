/*
 * Connects the script properties of a chart's legend area to the getters and setters of the bound
 * chart. The property table gives accessors for its rows; rows built by the shared area helpers
 * rely on the operations table for the chart methods they need, while the scrolling flag has its
 * own two methods here. A write fetches the chart, converts the script value, calls the chart's
 * setter and ends in finishWrite. The creators at the end make the value object and its type
 * object, both described by the same table.
 */
#include "script/items/ChartLegendAreaObject.h"

#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "script/items/ChartAreaRows.h"
#include "script/items/ItemScriptTypeObject.h"

namespace chart {

namespace {

using namespace area_rows;
using Self = ChartLegendAreaObject;

const core::TermPair kTypeName{u"ChartLegendArea", u"ОбластьЛегендыДиаграммы"};
const core::TermPair kScrolling{u"Scrolling", u"Прокрутка"};

struct LegendAreaTraits {
  static constexpr const CLSID& kType = ids::kTYPE_ChartLegendArea;
  static constexpr std::string_view kPresentationKey = "IDS_TYPE_PRESENTATION_LEGENDAREA";
  static const core::TermPair& name() { return kTypeName; }
  static ScriptTables tables() { return ChartLegendAreaObject::typeTables(); }
};
using ChartLegendAreaTypeObject = ItemScriptTypeObject<ChartLegendAreaObject, LegendAreaTraits>;

}  // namespace

// The number passed to a row equals its position in the array, and the header's kFirstColorRow and
// kFirstCoordinateRow repeat two of these positions. For example kRight is row 9, two after
// kFirstCoordinateRow (7), so inserting a row in front of it means changing these numbers too.
const PropertyRow ChartLegendAreaObject::kProperties[] = {
    transparentRow<Self>(0),
    colorPropertyRow<Self>(kBackColor, 1),
    colorPropertyRow<Self>(kTextColor, 2),
    colorPropertyRow<Self>(kBorderColor, 3),
    fontRow<Self>(4),
    borderRow<Self>(5),
    row(propertyGetter<&Self::getScrolling>(), propertySetter<&Self::setScrolling>(), kScrolling, 6,
        ids::kTYPE_Boolean),
    coordinateRow<Self>(kLeft, 7),
    coordinateRow<Self>(kTop, 8),
    coordinateRow<Self>(kRight, 9),
    coordinateRow<Self>(kBottom, 10),
    placementRow<Self>(11, ids::kTYPE_ChartLegendPlacement),
};

// Catches a row added without raising the count in the header; it doesn't check the row numbers or
// their order.
static_assert(std::size(ChartLegendAreaObject::kProperties) ==
              ChartLegendAreaObject::kPropertyCount);

// Filled by position, so the order of entries has to follow the members of ChartAreaOperations.
// The colour pairs stand in the order of rows 1 to 3: back, text, border.
const ChartAreaOperations ChartLegendAreaObject::kOperations = {
    &ChartScriptSlots::getLegendAreaTransparent,
    &ChartScriptSlots::setLegendAreaTransparent,
    &ChartScriptSlots::getLegendAreaFont,
    &ChartScriptSlots::setLegendAreaFont,
    &ChartScriptSlots::getLegendAreaBorder,
    &ChartScriptSlots::setLegendAreaBorder,
    &ChartScriptSlots::getLegendAreaCoordinates,
    &ChartScriptSlots::setLegendAreaCoordinates,
    &ChartScriptSlots::getLegendAreaPlacement,
    &ChartScriptSlots::setLegendAreaPlacement,
    &ids::kTYPE_ChartLegendPlacement,
    &ids::kCLSID_ChartLegendPlacementManager,
    {{&ChartScriptSlots::getLegendAreaBackColor, &ChartScriptSlots::setLegendAreaBackColor, false},
     {&ChartScriptSlots::getLegendAreaTextColor, &ChartScriptSlots::setLegendAreaTextColor, false},
     {&ChartScriptSlots::getLegendAreaBorderColor, &ChartScriptSlots::setLegendAreaBorderColor,
      false}}};

ScriptTables ChartLegendAreaObject::typeTables() { return ScriptTables{kProperties, {}}; }

ChartLegendAreaObject::ChartLegendAreaObject()
    : ChartAreaObjectBase(ids::kTYPE_ChartLegendArea, typeTables()) {}

HRESULT ChartLegendAreaObject::finalConstruct() {
  bindToTypeDefinition(*this, *this, ids::kTYPE_ChartLegendArea);
  return S_OK;
}

bool ChartLegendAreaObject::getScrolling(int32_t, core::GenericValue& value) {
  value.assign(boundChart().getLegendAreaScrolling());
  return true;
}

// The setter gets the bare flag without any SetOptions, so neither notification nor undo is asked
// for here.
bool ChartLegendAreaObject::setScrolling(int32_t, const core::GenericValue& value) {
  ChartScriptSlots& chart = boundChart();
  chart.setLegendAreaScrolling(booleanOf(value));
  return finishWrite(chart);
}

HRESULT createChartLegendAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartLegendAreaObject, com::Aggregation::Supported>::create(outer, iid, out);
}

HRESULT createChartLegendAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return ChartLegendAreaTypeObject::createCounted(outer, iid, out);
}

core::ScriptNameList chartLegendAreaTypeNames() { return ChartLegendAreaTypeObject::scriptNames(); }

}  // namespace chart
