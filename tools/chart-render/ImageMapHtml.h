#pragma once
// A gallery picture's clickable areas as an HTML image map, so that a reader who points at an item
// of the picture sees the text the chart's image map gives it.
#include <string>
#include <vector>

namespace chart {
struct ImageMapArea;
}

namespace chartrender {

/// text (UTF-8) fit for element content and for quoted attribute values: the characters that HTML
/// gives a meaning (& < > " ') and line breaks as character references; the other control
/// characters, which HTML does not allow, as U+FFFD.
std::string htmlEscaped(const std::string& text);

/// A map element of the given name with one polygon area per area of at least three vertices, in
/// the order of areas (a browser answers the first area under the pointer, as the chart's image
/// map means): the vertices as coords, the text, escaped, as title and alt, each area a link to
/// href. name is used as it is: the caller gives one without spaces or quotes.
std::string imageMapElement(const std::vector<chart::ImageMapArea>& areas, const std::string& name,
                            const std::string& href);

}  // namespace chartrender
