/*
 * Gives the axes one shared, reference-counted link to the chart and its scatter data model, and
 * passes the category question and the rebuild on to that model.
 */
#include "paint/ScatterAxisContext.h"

#include "paint/ScatterDataModel.h"

namespace chart {

ScatterAxisContext::ScatterAxisContext(const ChartSource* owner,
                                       com::ComPtr<ScatterDataModel> model)
    : m_chart(owner), m_model(std::move(model)) {}

ScatterAxisContext::~ScatterAxisContext() = default;

uint32_t ScatterAxisContext::AddRef() { return static_cast<uint32_t>(++m_count); }

uint32_t ScatterAxisContext::Release() {
  const int32_t count = --m_count;
  if (count == 0) delete this;
  return static_cast<uint32_t>(count);
}

bool ScatterAxisContext::isPointsAxisCategorical() const {
  // Without a model the axis counts as categorical, and refreshDataModel does nothing.
  if (!m_model) return true;
  return !m_model->pointsAxisIsDate() && !m_model->pointsAxisIsNumber();
}

void ScatterAxisContext::refreshDataModel() {
  if (m_chart && m_model) m_model->rebuild();
}

}  // namespace chart
