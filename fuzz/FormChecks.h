#pragma once
// The properties every fuzz target of a stored form checks, each on the input as its reader sees
// it: what is refused leaves the object as it was; what reads writes in each of its forms, reads
// back, and writes again to the same bytes; a chart object that reads paints. A platform exception
// is a refusal; anything else ends the run as a finding (FuzzFailure.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Guid.h"

namespace chart {
struct IChart;
}

namespace fuzzing {

/// The object of class clsid reads bytes through its persistence interface.
void checkBinaryForm(const char* target, const CLSID& clsid, std::vector<uint8_t> bytes);
/// The XML services read document, a document of any bound type.
void checkXmlForm(const char* target, const std::string& document);
/// The chart, in both of its stream modes and its XML form, as the checks above take it.
void checkChartForms(const char* target, chart::IChart& chart, int32_t mode);
/// The chart (of a chart object too) paints as PNG and as markup, at a small size and at a large
/// one, the classic way (80315) and through the render model (80324): a painting that raises or
/// gives no picture is a finding.
void checkPainting(const char* target, chart::IChart& chart);

}  // namespace fuzzing
