#pragma once
// The gallery of the main job: every chart type drawn over its sample data as PNG and SVG, with
// an index.html that shows them in a grid with their names and the version they were drawn at.
#include <ostream>
#include <string>

#include "ChartRenderer.h"

namespace chartrender {

/// Writes the pictures and index.html into directory (made when missing) and reports each file
/// on out. A type whose series the component does not draw yet is listed as not drawn; its
/// picture without the series is written under a name that says so ("...-no-series.png") and
/// linked from the index as such, never shown as the type's picture. Raises core::Exception when
/// a file cannot be written or a chart fails to render.
void writeGallery(ChartRenderer& renderer, const std::string& directory, const RenderRequest& request,
                  std::ostream& out);

}  // namespace chartrender
