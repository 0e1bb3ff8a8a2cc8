#pragma once
// A header of the engine that includes a painter: the layer check must refuse it.
#include "painters/PlotAreaPainter.h"
