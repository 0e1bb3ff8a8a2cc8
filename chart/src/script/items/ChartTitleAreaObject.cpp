/*
 * Connects the title area's script properties to the chart's ChartScriptSlots functions. Reading
 * or writing Text fetches the bound chart and works on its title directly, so no copy of the text
 * is kept here. The other rows are built by the area_rows helpers, and kOperations lists the slot
 * functions for the title area's transparency, font, border, coordinates, placement and colours.
 * The value object and its type object draw on the same table through typeTables().
 */
#include "script/items/ChartTitleAreaObject.h"

#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "script/items/ChartAreaRows.h"
#include "script/items/ItemScriptTypeObject.h"

namespace chart {

namespace {

using namespace area_rows;
using Self = ChartTitleAreaObject;

const core::TermPair kTypeName{u"ChartTitleArea", u"ОбластьЗаголовкаДиаграммы"};
const core::TermPair kText{u"Text", u"Текст"};

struct TitleAreaTraits {
  static constexpr const CLSID& kType = ids::kTYPE_ChartTitleArea;
  static constexpr std::string_view kPresentationKey = "IDS_TYPE_PRESENTATION_TITLEAREA";
  static const core::TermPair& name() { return kTypeName; }
  static ScriptTables tables() { return ChartTitleAreaObject::typeTables(); }
};
using ChartTitleAreaTypeObject = ItemScriptTypeObject<ChartTitleAreaObject, TitleAreaTraits>;

}  // namespace

// The number given to a row equals its position. Colours fill 2 to 4 and coordinates 7 to 10,
// matching kFirstColorRow and kFirstCoordinateRow, so moving a row means changing those constants
// too.
const PropertyRow ChartTitleAreaObject::kProperties[] = {
    row(propertyGetter<&Self::getText>(), propertySetter<&Self::setText>(), kText, 0,
        ids::kTYPE_String),
    transparentRow<Self>(1),
    colorPropertyRow<Self>(kBackColor, 2),
    colorPropertyRow<Self>(kTextColor, 3),
    colorPropertyRow<Self>(kBorderColor, 4),
    fontRow<Self>(5),
    borderRow<Self>(6),
    coordinateRow<Self>(kLeft, 7),
    coordinateRow<Self>(kTop, 8),
    coordinateRow<Self>(kRight, 9),
    coordinateRow<Self>(kBottom, 10),
    placementRow<Self>(11, ids::kTYPE_ChartTitleAreaPlacement),
};

// Catches an added or dropped row, but not two rows in the wrong order.
static_assert(std::size(ChartTitleAreaObject::kProperties) == ChartTitleAreaObject::kPropertyCount);

// Filled by position. The colour pairs keep the order of their rows: row 3 less kFirstColorRow (2)
// gives 1, the text colour pair. The pairs share one type, so a swap would still compile.
const ChartAreaOperations ChartTitleAreaObject::kOperations = {
    &ChartScriptSlots::getTitleAreaTransparent,
    &ChartScriptSlots::setTitleAreaTransparent,
    &ChartScriptSlots::getTitleAreaFont,
    &ChartScriptSlots::setTitleAreaFont,
    &ChartScriptSlots::getTitleAreaBorder,
    &ChartScriptSlots::setTitleAreaBorder,
    &ChartScriptSlots::getTitleAreaCoordinates,
    &ChartScriptSlots::setTitleAreaCoordinates,
    &ChartScriptSlots::getTitleAreaPlacement,
    &ChartScriptSlots::setTitleAreaPlacement,
    &ids::kTYPE_ChartTitleAreaPlacement,
    &ids::kCLSID_ChartTitleAreaPlacementManager,
    {{&ChartScriptSlots::getTitleAreaBackColor, &ChartScriptSlots::setTitleAreaBackColor, false},
     {&ChartScriptSlots::getTitleAreaTextColor, &ChartScriptSlots::setTitleAreaTextColor, false},
     {&ChartScriptSlots::getTitleAreaBorderColor, &ChartScriptSlots::setTitleAreaBorderColor,
      false}}};

ScriptTables ChartTitleAreaObject::typeTables() { return ScriptTables{kProperties, {}}; }

ChartTitleAreaObject::ChartTitleAreaObject()
    : ChartAreaObjectBase(ids::kTYPE_ChartTitleArea, typeTables()) {}

HRESULT ChartTitleAreaObject::finalConstruct() {
  bindToTypeDefinition(*this, *this, ids::kTYPE_ChartTitleArea);
  return S_OK;
}

bool ChartTitleAreaObject::getText(int32_t, core::GenericValue& value) {
  value.assign(boundChart().getTitleText());
  return true;
}

bool ChartTitleAreaObject::setText(int32_t, const core::GenericValue& value) {
  // The chart is fetched and the value converted before setTitleText() runs, so an exception from
  // either step leaves the title as it was.
  ChartScriptSlots& chart = boundChart();
  tql::WString text = stringOf(value);
  // The title keeps only the current language's text afterwards.
  chart.setTitleText(core::LocalWString(chart.currentLanguage().view(), text),
                     SetOptions::notifying(nullptr));
  return finishWrite(chart);
}

HRESULT createChartTitleAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartTitleAreaObject, com::Aggregation::Supported>::create(outer, iid, out);
}

HRESULT createChartTitleAreaTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return ChartTitleAreaTypeObject::createCounted(outer, iid, out);
}

core::ScriptNameList chartTitleAreaTypeNames() { return ChartTitleAreaTypeObject::scriptNames(); }

}  // namespace chart
