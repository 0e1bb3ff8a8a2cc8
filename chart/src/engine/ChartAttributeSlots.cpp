#include "engine/ChartAttributeSlots.h"

namespace chart {

namespace {

using namespace change_step;

}  // namespace

#define CHART_ATTRIBUTE_SETTER(Name, steps)                                                      \
  void ChartAttributeSlots::set##Name##Notify(AttributeSlotParam<attribute::Name::Type> value) { \
    setNotified<attribute::Name>(m_props.Name, value, steps);                                    \
  }
#define CHART_ATTRIBUTE_FULL_SETTER(Name) \
  CHART_ATTRIBUTE_SETTER(Name, kRecalculate | kMarkChanged | kRedraw)
#define CHART_ATTRIBUTE_NO_RECALC_SETTER(Name) CHART_ATTRIBUTE_SETTER(Name, kMarkChanged | kRedraw)
#define CHART_ATTRIBUTE_REDRAW_ONLY_SETTER(Name) CHART_ATTRIBUTE_SETTER(Name, kRedraw)
CHART_ATTRIBUTE_FULL_SETTERS(CHART_ATTRIBUTE_FULL_SETTER)
CHART_ATTRIBUTE_NO_RECALC_SETTERS(CHART_ATTRIBUTE_NO_RECALC_SETTER)
CHART_ATTRIBUTE_REDRAW_ONLY_SETTERS(CHART_ATTRIBUTE_REDRAW_ONLY_SETTER)
#undef CHART_ATTRIBUTE_REDRAW_ONLY_SETTER
#undef CHART_ATTRIBUTE_NO_RECALC_SETTER
#undef CHART_ATTRIBUTE_FULL_SETTER
#undef CHART_ATTRIBUTE_SETTER

}  // namespace chart
