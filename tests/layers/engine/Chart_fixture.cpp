// A member file of the chart: the façade may include every layer.
#include "painters/PlotAreaPainter.h"
