#pragma once
// A header of the façade, so that <Chart.h> names a header of the tree.
#include "engine/IChart.h"
