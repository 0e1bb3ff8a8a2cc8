#include "gantt/TimeScaleItem.h"

#include "gantt/TimeScaleLevelRules.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEngineIds.h"

namespace chart {

namespace {

constexpr uint32_t kDefaultLineColor = 0xC0C0C0;
constexpr int32_t kDottedLine = 2;

}  // namespace

TimeScaleItem::TimeScaleItem()
    : m_pointLines(kDottedLine, 1, ids::kCLSID_ChartLineStyleClass), m_lineColor(kDefaultLineColor) {}

void TimeScaleItem::assign(ITimeScaleItem* other) {
  if (!other || other == this) return;
  m_unit = other->getUnit();
  m_repetition = other->getRepetition();
  m_isVisible = other->isVisible();
  m_pointLines = other->getPointLines();
  m_lineColor = other->getLineColor();
  m_dayFormat = other->getDayFormat();
  m_format = other->getFormat();
  m_backColor = other->getBackColor();
  m_textColor = other->getTextColor();
  m_showPeriodicalLabels = other->getShowPeriodicalLabels();
}

core::Color TimeScaleItem::defaultLineColor() { return core::Color(kDefaultLineColor); }

int64_t TimeScaleItem::nominalStepLength() { return chart::nominalStepLength(m_unit, m_repetition); }

HRESULT createTimeScaleItemInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<TimeScaleItem, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
