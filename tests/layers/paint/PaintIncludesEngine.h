#pragma once
// A header of paint that includes the engine, the layer below it: allowed.
#include "engine/IChart.h"
