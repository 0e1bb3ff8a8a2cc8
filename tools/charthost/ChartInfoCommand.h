#pragma once
// charthost chart-info FILE [MODULE]: what a chart's binary stream holds, read by the module's
// chart engine as a host reads a stored chart.
#include <ostream>
#include <string>

namespace charthost {

/// Reads the chart stream in file with a chart made by MODULE and prints its type, counts, titles
/// and the text and identifier of every series and point. Raises core::Exception when the file
/// cannot be read, the module has no chart engine, or the stream is damaged.
void printChartInfo(const std::string& file, const std::string& modulePath, std::ostream& out);

}  // namespace charthost
