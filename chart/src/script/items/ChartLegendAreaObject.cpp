#include "script/items/ChartLegendAreaObject.h"

#include "platform/com/Creator.h"
#include "platform/com/Identifiers.h"
#include "script/items/ChartAreaRows.h"
#include "script/items/ItemScriptTypeObject.h"

namespace chart {

namespace {

using namespace area_rows;
using Self = ChartLegendAreaObject;

const core::TermPair kTypeName{u"ChartLegendArea", u"ОбластьЛегендыДиаграммы"};
const core::TermPair kScrolling{u"Scrolling", u"Прокрутка"};

enum Row : int32_t { kBackColorRow = 1, kTextColorRow = 2, kBorderColorRow = 3 };

struct LegendAreaTraits {
  static constexpr const CLSID& kType = ids::kTYPE_ChartLegendArea;
  static constexpr std::string_view kPresentationKey = "IDS_TYPE_PRESENTATION_LEGENDAREA";
  static const core::TermPair& name() { return kTypeName; }
  static ScriptTables tables() { return ChartLegendAreaObject::typeTables(); }
};
using ChartLegendAreaTypeObject = ItemScriptTypeObject<ChartLegendAreaObject, LegendAreaTraits>;

}  // namespace

const PropertyRow ChartLegendAreaObject::kProperties[] = {
    row(propertyGetter<&Self::getTransparent>(), propertySetter<&Self::setTransparent>(), kTransparent, 0,
        ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getColor>(), propertySetter<&Self::setColor>(), kBackColor, 1, ids::kTYPE_Color),
    row(propertyGetter<&Self::getColor>(), propertySetter<&Self::setColor>(), kTextColor, 2, ids::kTYPE_Color),
    row(propertyGetter<&Self::getColor>(), propertySetter<&Self::setColor>(), kBorderColor, 3, ids::kTYPE_Color),
    row(propertyGetter<&Self::getFont>(), propertySetter<&Self::setFont>(), kFont, 4, ids::kTYPE_Font),
    row(propertyGetter<&Self::getBorder>(), propertySetter<&Self::setBorder>(), kBorder, 5, ids::kTYPE_Border),
    row(propertyGetter<&Self::getScrolling>(), propertySetter<&Self::setScrolling>(), kScrolling, 6,
        ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getCoordinate>(), propertySetter<&Self::setCoordinate>(), kLeft, 7, ids::kTYPE_Number),
    row(propertyGetter<&Self::getCoordinate>(), propertySetter<&Self::setCoordinate>(), kTop, 8, ids::kTYPE_Number),
    row(propertyGetter<&Self::getCoordinate>(), propertySetter<&Self::setCoordinate>(), kRight, 9, ids::kTYPE_Number),
    row(propertyGetter<&Self::getCoordinate>(), propertySetter<&Self::setCoordinate>(), kBottom, 10,
        ids::kTYPE_Number),
    row(propertyGetter<&Self::getPlacement>(), propertySetter<&Self::setPlacement>(), kPlacement, 11,
        ids::kTYPE_ChartLegendPlacement),
};

static_assert(std::size(ChartLegendAreaObject::kProperties) == ChartLegendAreaObject::kPropertyCount);

const ChartAreaOperations ChartLegendAreaObject::kOperations = {
    &Chart::getLegendAreaTransparent, &Chart::setLegendAreaTransparent, &Chart::getLegendAreaFont,
    &Chart::setLegendAreaFont,        &Chart::getLegendAreaBorder,      &Chart::setLegendAreaBorder,
    &Chart::getLegendAreaCoordinates, &Chart::setLegendAreaCoordinates, &Chart::getLegendAreaPlacement,
    &Chart::setLegendAreaPlacement,   &ids::kTYPE_ChartLegendPlacement, &ids::kCLSID_ChartLegendPlacementManager};

const ChartAreaColorRow* ChartLegendAreaObject::colorRow(int32_t row) {
  static const ChartAreaColorRow kBack{&Chart::getLegendAreaBackColor, &Chart::setLegendAreaBackColor, false};
  static const ChartAreaColorRow kText{&Chart::getLegendAreaTextColor, &Chart::setLegendAreaTextColor, false};
  static const ChartAreaColorRow kBorderLine{&Chart::getLegendAreaBorderColor, &Chart::setLegendAreaBorderColor,
                                             false};
  switch (row) {
    case kBackColorRow: return &kBack;
    case kTextColorRow: return &kText;
    case kBorderColorRow: return &kBorderLine;
    default: return nullptr;
  }
}

ScriptTables ChartLegendAreaObject::typeTables() { return ScriptTables{kProperties, {}}; }

ChartLegendAreaObject::ChartLegendAreaObject() : ChartAreaObjectBase(ids::kTYPE_ChartLegendArea, typeTables()) {}

HRESULT ChartLegendAreaObject::finalConstruct() {
  bindToTypeDefinition(*this, *this, ids::kTYPE_ChartLegendArea);
  return S_OK;
}

bool ChartLegendAreaObject::getScrolling(int32_t, core::GenericValue& value) {
  value.assign(boundChart().getLegendAreaScrolling());
  return true;
}

bool ChartLegendAreaObject::setScrolling(int32_t, const core::GenericValue& value) {
  Chart& chart = boundChart();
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
