#include "engine/LabelAreaMaker.h"

namespace chart {

namespace {
// Constant-initialised, so that it is null before any static initialiser registers a maker.
constinit LabelAreaMaker g_maker = nullptr;
}  // namespace

void registerLabelAreaMaker(LabelAreaMaker maker) { g_maker = maker; }

com::ComPtr<IChartLabelArea> makeLabelArea() { return g_maker ? g_maker() : nullptr; }

}  // namespace chart
