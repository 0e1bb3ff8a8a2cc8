#pragma once
// Includes in angle brackets: the system's and a library's pass; the component's count like
// quoted ones, so the façade's and a painter's are refused and one of the engine's passes.
#include <Chart.h>
#include <boost/container/map.hpp>
#include <engine/IChart.h>
#include <painters/PlotAreaPainter.h>
#include <vector>
