#pragma once
// charthost hit and imagemap: what a stored chart answers to the interactive control, drawn at a
// size as the control draws it.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/host/FakeAppEnvironment.h"

namespace charthost {

/// Where and how the stored chart is drawn: the drawing size and the host's compatibility version
/// (the platform's default by default), which chooses the route the chart is presented by.
struct HitDrawing {
  int32_t width = 400;
  int32_t height = 300;
  int32_t version = host::FakeAppEnvironment::kDefaultCompatibilityVersion;
};

/// Parses "WIDTHxHEIGHT" (each 1 to 10000); raises core::Exception naming the text otherwise.
void parseDrawingSize(const std::string& text, HitDrawing& drawing);
/// Parses an integer argument (a coordinate, a version); raises core::Exception naming what and
/// the text when it is no integer.
int32_t parseInteger(const std::string& text, std::u16string_view what);

/// Shows the chart stored in file through a chart presenter, as the interactive control does, and
/// prints what the presenter's hit test finds at (x, y): the tooltip's placement and anchor, then
/// one line per tooltip row. Raises core::Exception for a file that cannot be read or is damaged,
/// and for a point outside the drawing.
void printHit(const std::string& file, int32_t x, int32_t y, const HitDrawing& drawing,
              const std::string& modulePath, std::ostream& out);

/// Prints the clickable areas of the chart stored in file drawn at the size: one line per area
/// with its text and its polygon. Raises core::Exception as printHit does.
void printImageMap(const std::string& file, const HitDrawing& drawing,
                   const std::string& modulePath, std::ostream& out);

}  // namespace charthost
