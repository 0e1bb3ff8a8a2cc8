/*
 * Turns plain text and a chart's outline polygons into HTML markup that can be written straight
 * into a page, with the map builder passing each area's text and link through the escaper.
 */
#include "ImageMapHtml.h"

#include "interactive/HitOutline.h"
#include "platform/tql/Utf.h"

namespace chartrender {

namespace {

/// The fewest vertices of a polygon a browser maps.
constexpr std::size_t kPolygonVertices = 3;

/// U+FFFD in UTF-8.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string htmlEscaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      case '\t':
        out += c;
        break;
      default:
        // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character are
        // 0x80 and above, would compare as negative, and each would be replaced. With it, Cyrillic
        // text passes through unchanged.
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
          out += kReplacement;
        else
          out += c;
    }
  }
  return out;
}

std::string imageMapElement(const std::vector<chart::ImageMapArea>& areas, const std::string& name,
                            const std::string& href) {
  std::string html = "<map name=\"" + name + "\">\n";
  for (const chart::ImageMapArea& area : areas) {
    if (area.points.size() < kPolygonVertices) continue;
    std::string coords;
    for (const chart::OutlinePoint& p : area.points) {
      // The comma goes before every vertex but the first, so the points (1,2), (3,4) and (5,6)
      // give "1,2,3,4,5,6" with no separator left at the end.
      if (!coords.empty()) coords += ',';
      coords += std::to_string(p.x) + "," + std::to_string(p.y);
    }
    const std::string text = htmlEscaped(tql::toUtf8(area.text));
    html += "<area shape=\"poly\" coords=\"" + coords + "\" href=\"" + htmlEscaped(href) +
            "\" title=\"" + text + "\" alt=\"" + text + "\">\n";
  }
  return html + "</map>\n";
}

}  // namespace chartrender
