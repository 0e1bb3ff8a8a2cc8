#pragma once
// The host of the chart fuzz targets and of their seed writer: a test process with the component's
// classes and XML bindings registered as the module registers them, and the objects' binary forms,
// XML documents and change deltas in memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/IChart.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Value.h"
#include "platform/core/Version.h"

namespace host {
class TestProcess;
}

namespace chartfuzz {

/// The process of the targets, made on first use and kept to the end of the program.
host::TestProcess& process();

/// The version documents and deltas are written and read for.
inline constexpr core::Version kXmlVersion{8, 3, 24, 1};

/// A new chart of the process, which is made on first use and kept to the end of the program.
com::ComPtr<chart::IChart> createChart();
/// The chart's binary stream in mode (0: generic values, 1: the component's value form).
std::vector<uint8_t> writeStream(chart::IChart& chart, int32_t mode);
/// Reads bytes into the chart; raises what the chart's reader raises.
void readStream(chart::IChart& chart, std::vector<uint8_t> bytes, int32_t mode);

/// Reads the input of a chart stream target into the chart: bit 0 of the first byte is the mode
/// (set into mode), the rest is the stream. False for an empty input and when the chart refuses
/// the stream (a platform exception).
bool readStreamInput(const uint8_t* data, std::size_t size, chart::IChart& chart, int32_t& mode);

/// A new object of the class (a Gantt chart, a dendrogram, a pivot chart, ...) made by the process.
com::ComPtr<IUnknown> createObject(const CLSID& clsid);
/// The object's binary form through its persistence interface; raises core::Exception on failure.
std::vector<uint8_t> saveObject(IUnknown* object);
/// Reads bytes into the object through its persistence interface; false when the object refuses.
bool loadObject(IUnknown* object, std::vector<uint8_t> bytes);

/// value written as an XML document (its root named after its type); raises what the writer raises.
std::string writeXml(const core::Value& value, const core::Version& version = kXmlVersion);
/// The value a document reads as; raises what the reading raises.
core::Value readXml(const std::string& document, const core::Version& version = kXmlVersion);

/// The chart's recorded changes as a "ChartChanges" delta; raises core::Exception when the chart
/// answers that it cannot write one.
std::string writeChanges(chart::IChart& chart, const core::Version& version = kXmlVersion);
/// Applies a "ChartChanges" delta to the chart; false when the chart refuses it.
bool readChanges(chart::IChart& chart, const std::string& delta);

/// The host's compatibility version (80315 paints the classic way, 80324 through the render model).
void setCompatibilityVersion(int32_t version);
/// The picture of chart in format (core::kPictureFormatPng or core::kPictureFormatMarkup) at width
/// x height; raises what the chart raises.
std::vector<uint8_t> paint(chart::IChart& chart, int32_t format, int32_t width, int32_t height);

}  // namespace chartfuzz
