#pragma once
// The host of the chart fuzz target and of its seed writer: a test process with the component's
// classes registered as the module registers them, and the chart's binary stream in memory.
#include <cstdint>
#include <vector>

#include "engine/BinarySerializable.h"
#include "engine/IChart.h"
#include "platform/com/ComPtr.h"

namespace chartfuzz {

/// A new chart of the process, which is made on first use and kept to the end of the program.
com::ComPtr<chart::IChart> createChart();
/// The chart's binary stream in mode (0: generic values, 1: the component's value form).
std::vector<uint8_t> writeStream(chart::IChart& chart, int32_t mode);
/// Reads bytes into the chart; raises what the chart's reader raises.
void readStream(chart::IChart& chart, std::vector<uint8_t> bytes, int32_t mode);

}  // namespace chartfuzz
