#include "script/items/ChartTitleAreaObject.h"

#include "platform/com/Creator.h"
#include "platform/com/Identifiers.h"
#include "script/items/ChartAreaRows.h"
#include "script/items/ItemScriptTypeObject.h"

namespace chart {

namespace {

using namespace area_rows;
using Self = ChartTitleAreaObject;

const core::TermPair kTypeName{u"ChartTitleArea", u"ОбластьЗаголовкаДиаграммы"};
const core::TermPair kText{u"Text", u"Текст"};

enum Row : int32_t { kTextRow = 0, kBackColorRow = 2, kTextColorRow = 3, kBorderColorRow = 4 };

struct TitleAreaTraits {
  static constexpr const CLSID& kType = ids::kTYPE_ChartTitleArea;
  static constexpr std::string_view kPresentationKey = "IDS_TYPE_PRESENTATION_TITLEAREA";
  static const core::TermPair& name() { return kTypeName; }
  static ScriptTables tables() { return ChartTitleAreaObject::typeTables(); }
};
using ChartTitleAreaTypeObject = ItemScriptTypeObject<ChartTitleAreaObject, TitleAreaTraits>;

}  // namespace

const PropertyRow ChartTitleAreaObject::kProperties[] = {
    row(propertyGetter<&Self::getText>(), propertySetter<&Self::setText>(), kText, 0, ids::kTYPE_String),
    row(propertyGetter<&Self::getTransparent>(), propertySetter<&Self::setTransparent>(), kTransparent, 1,
        ids::kTYPE_Boolean),
    row(propertyGetter<&Self::getColor>(), propertySetter<&Self::setColor>(), kBackColor, 2, ids::kTYPE_Color),
    row(propertyGetter<&Self::getColor>(), propertySetter<&Self::setColor>(), kTextColor, 3, ids::kTYPE_Color),
    row(propertyGetter<&Self::getColor>(), propertySetter<&Self::setColor>(), kBorderColor, 4, ids::kTYPE_Color),
    row(propertyGetter<&Self::getFont>(), propertySetter<&Self::setFont>(), kFont, 5, ids::kTYPE_Font),
    row(propertyGetter<&Self::getBorder>(), propertySetter<&Self::setBorder>(), kBorder, 6, ids::kTYPE_Border),
    row(propertyGetter<&Self::getCoordinate>(), propertySetter<&Self::setCoordinate>(), kLeft, 7, ids::kTYPE_Number),
    row(propertyGetter<&Self::getCoordinate>(), propertySetter<&Self::setCoordinate>(), kTop, 8, ids::kTYPE_Number),
    row(propertyGetter<&Self::getCoordinate>(), propertySetter<&Self::setCoordinate>(), kRight, 9, ids::kTYPE_Number),
    row(propertyGetter<&Self::getCoordinate>(), propertySetter<&Self::setCoordinate>(), kBottom, 10,
        ids::kTYPE_Number),
    row(propertyGetter<&Self::getPlacement>(), propertySetter<&Self::setPlacement>(), kPlacement, 11,
        ids::kTYPE_ChartTitleAreaPlacement),
};

static_assert(std::size(ChartTitleAreaObject::kProperties) == ChartTitleAreaObject::kPropertyCount);

const ChartAreaOperations ChartTitleAreaObject::kOperations = {
    &Chart::getTitleAreaTransparent, &Chart::setTitleAreaTransparent,  &Chart::getTitleAreaFont,
    &Chart::setTitleAreaFont,        &Chart::getTitleAreaBorder,       &Chart::setTitleAreaBorder,
    &Chart::getTitleAreaCoordinates, &Chart::setTitleAreaCoordinates,  &Chart::getTitleAreaPlacement,
    &Chart::setTitleAreaPlacement,   &ids::kTYPE_ChartTitleAreaPlacement, &ids::kCLSID_ChartTitleAreaPlacementManager};

const ChartAreaColorRow* ChartTitleAreaObject::colorRow(int32_t row) {
  static const ChartAreaColorRow kBack{&Chart::getTitleAreaBackColor, &Chart::setTitleAreaBackColor, false};
  static const ChartAreaColorRow kText{&Chart::getTitleAreaTextColor, &Chart::setTitleAreaTextColor, false};
  static const ChartAreaColorRow kBorderLine{&Chart::getTitleAreaBorderColor, &Chart::setTitleAreaBorderColor, false};
  switch (row) {
    case kBackColorRow: return &kBack;
    case kTextColorRow: return &kText;
    case kBorderColorRow: return &kBorderLine;
    default: return nullptr;
  }
}

ScriptTables ChartTitleAreaObject::typeTables() { return ScriptTables{kProperties, {}}; }

ChartTitleAreaObject::ChartTitleAreaObject() : ChartAreaObjectBase(ids::kTYPE_ChartTitleArea, typeTables()) {}

HRESULT ChartTitleAreaObject::finalConstruct() {
  bindToTypeDefinition(*this, *this, ids::kTYPE_ChartTitleArea);
  return S_OK;
}

bool ChartTitleAreaObject::getText(int32_t, core::GenericValue& value) {
  value.assign(boundChart().getTitleText());
  return true;
}

bool ChartTitleAreaObject::setText(int32_t, const core::GenericValue& value) {
  Chart& chart = boundChart();
  tql::WString text = stringOf(value);
  // The title keeps only the current language's text afterwards.
  chart.setTitleText(core::LocalWString(chart.currentLanguage().view(), text), true, nullptr, false);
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
