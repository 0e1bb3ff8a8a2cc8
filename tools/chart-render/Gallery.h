#pragma once
// The gallery of the main job: every chart type drawn over its sample data as PNG and SVG, with
// an index.html that shows them in a grid with their names, the version they were drawn at and
// the chart's image map over each picture.
#include <ostream>
#include <string>

#include "ChartRenderer.h"

namespace chartrender {

/// Writes the pictures and index.html into directory (made when missing) and reports each file
/// on out. Raises core::Exception when a file cannot be written or a chart fails to render.
void writeGallery(ChartRenderer& renderer, const std::string& directory,
                  const RenderRequest& request, std::ostream& out);

}  // namespace chartrender
