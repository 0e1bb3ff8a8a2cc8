/*
 * Copies one code unit at a time, so "a<b" comes out as "a<<b".
 */
#include "render_model/FormattedTextEscape.h"

namespace chart {

tql::WString escapeFormattedText(const tql::WString& text) {
  tql::WString out;
  for (const char16_t c : text) {
    out += c;
    if (c == u'<' || c == u'>') out += c;
  }
  return out;
}

}  // namespace chart
