// Named like a member file of the chart, but its folder makes it the engine's: refused.
#include "painters/PlotAreaPainter.h"
