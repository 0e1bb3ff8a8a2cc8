/*
 * Forwards script access for one area to the matching area object of the chart, translating row
 * indexes on the way. The constructor takes the visible index lists from the type object; attach
 * then looks up the chart's area, and only after that can reads, writes and calls reach it. After
 * detach, which finalRelease also runs, they raise again.
 */
#include "chartobject/AreaScriptObject.h"

#include "module/ChartException.h"
#include "module/ProcessServices.h"

namespace chart {

AreaScriptObject::AreaScriptObject(const CLSID& typeClsid, int32_t chartAreaProperty)
    : m_typeClsid(typeClsid), m_chartAreaProperty(chartAreaProperty) {
  // Without a type object both lists stay empty, and every non-negative property index then counts
  // as an own row.
  if (com::ComPtr<ScriptTypeInfo> type = createProcessObject<ScriptTypeInfo>(typeClsid)) {
    type->fillChartPropertyIndexes(m_visibleProperties);
    type->fillChartMethodIndexes(m_visibleMethods);
  }
}

AreaScriptObject::~AreaScriptObject() = default;

void AreaScriptObject::attach(IChartObject* object) {
  m_chartObject = object;
  com::ComPtr<core::IContext> area;
  core::GenericValue value;
  if (object && object->queryChartProperty(m_chartAreaProperty, value))
    area = com::queryInterface<core::IContext>(value.getIValue());
  // When the query fails, area is null and replaces any earlier one, so access raises as if
  // detached.
  m_areaContext = std::move(area);
}

void AreaScriptObject::detach() {
  m_chartObject = nullptr;
  m_areaContext = nullptr;
}

core::IContext& AreaScriptObject::requireAttached() {
  if (!m_areaContext) throwChartError("IDS_DELETEDITEMEXC");
  return *m_areaContext;
}

bool AreaScriptObject::getPropVal(int32_t prop, core::GenericValue& value) {
  core::IContext& area = requireAttached();
  if (prop < 0) return false;
  const std::size_t index = static_cast<std::size_t>(prop);
  // With visible rows {0, 2, 5}, prop 1 reads the chart's index 2 and prop 3 becomes own row 0.
  if (index < m_visibleProperties.size()) return area.getPropVal(m_visibleProperties[index], value);
  return getOwnProperty(static_cast<int32_t>(index - m_visibleProperties.size()), value);
}

bool AreaScriptObject::setPropVal(int32_t prop, const core::GenericValue& value) {
  core::IContext& area = requireAttached();
  if (prop < 0) return false;
  const std::size_t index = static_cast<std::size_t>(prop);
  if (index < m_visibleProperties.size()) return area.setPropVal(m_visibleProperties[index], value);
  return setOwnProperty(static_cast<int32_t>(index - m_visibleProperties.size()), value);
}

bool AreaScriptObject::call(int32_t method, core::GenericValue* result,
                            const std::vector<core::GenericValue*>& params) {
  core::IContext& area = requireAttached();
  // Methods have no own rows, so an index past the visible list is refused.
  if (method < 0 || static_cast<std::size_t>(method) >= m_visibleMethods.size()) return false;
  return area.call(m_visibleMethods[static_cast<std::size_t>(method)], result, params);
}

}  // namespace chart
