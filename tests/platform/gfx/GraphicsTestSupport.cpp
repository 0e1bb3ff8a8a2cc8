/*
 * Implements the helpers that the drawing tests share. Text and golden file comparison is passed
 * on to the common golden helpers, with this directory's name filled in. The XML check is a single
 * forward scan that keeps a stack of open elements and stops at the first problem, while PNG
 * decoding goes through libpng's simplified API. Pixel comparison reads the memory of two cairo
 * image surfaces directly. The helpers keep no state that changes between calls.
 */
#include "GraphicsTestSupport.h"

#include "common/GoldenFile.h"

#include <cairo.h>
#include <png.h>

#include <cstring>
#include <set>

namespace gfxtest {

namespace {

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':' || c == '-' || c == '.';
}

// Serves both text between tags and attribute values. In "a &amp; b" the ampersand at 2 finds its
// semicolon at 6, the name "amp" is known, and the scan goes on after the semicolon.
bool validReferences(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') return false;
    if (text[i] != '&') continue;
    std::size_t end = text.find(';', i);
    if (end == std::string::npos) return false;
    std::string name = text.substr(i + 1, end - i - 1);
    static const std::set<std::string> kNamed = {"amp", "lt", "gt", "quot", "apos"};
    if (!kNamed.count(name) && !(name.size() > 1 && name[0] == '#')) return false;
    i = end;
  }
  return true;
}

}  // namespace

::testing::AssertionResult sameLines(const std::string& expected, const std::string& actual) {
  return golden::sameLines(expected, actual);
}

std::string readFile(const std::string& path) { return golden::readFile(path); }

::testing::AssertionResult matchesGolden(const std::string& name, const std::string& actual) {
  return golden::matchesGolden("gfx", name, actual);
}

core::KyLogFont font(int32_t height, const char16_t* face) {
  core::KyLogFont f;
  // In the LOGFONT convention a negative height asks for the character height, a positive one for
  // the cell height.
  f.lfHeight = -height;
  f.lfWeight = core::KyLogFont::kNormalWeight;
  f.setFaceName(tql::WString(face));
  return f;
}

::testing::AssertionResult isWellFormedXml(const std::string& text) {
  std::vector<std::string> open;
  std::size_t i = 0;
  bool sawRoot = false;
  // rfind with position 0 tests only the start of the text, so it works as a prefix check.
  if (text.rfind("<?xml", 0) == 0) {
    i = text.find("?>");
    if (i == std::string::npos) return ::testing::AssertionFailure() << "unterminated declaration";
    i += 2;
  }
  while (i < text.size()) {
    // The text up to the next tag is examined before the loop can end, so that stray characters
    // after the root element are noticed as well.
    std::size_t lt = text.find('<', i);
    std::string content = text.substr(i, lt == std::string::npos ? std::string::npos : lt - i);
    if (!validReferences(content))
      return ::testing::AssertionFailure() << "bad character data: " << content;
    if (open.empty() && content.find_first_not_of(" \t\r\n") != std::string::npos)
      return ::testing::AssertionFailure() << "text outside the root element";
    if (lt == std::string::npos) break;
    std::size_t gt = text.find('>', lt);
    if (gt == std::string::npos) return ::testing::AssertionFailure() << "unterminated tag";
    std::string tag = text.substr(lt + 1, gt - lt - 1);
    i = gt + 1;
    if (!tag.empty() && tag[0] == '/') {
      // The whole rest of the tag is compared with the innermost open name, so even a space before
      // the closing bracket counts as a mismatch.
      if (open.empty() || open.back() != tag.substr(1))
        return ::testing::AssertionFailure() << "mismatched end tag </" << tag.substr(1) << ">";
      open.pop_back();
      continue;
    }
    bool selfClosing = !tag.empty() && tag.back() == '/';
    // The slash is removed here because the attribute loop below would take it for a malformed
    // attribute.
    if (selfClosing) tag.pop_back();
    std::size_t p = 0;
    while (p < tag.size() && isNameChar(tag[p])) ++p;
    std::string name = tag.substr(0, p);
    // Comments, CDATA sections and document types start with an exclamation mark, which is no name
    // character, so they are refused here.
    if (name.empty()) return ::testing::AssertionFailure() << "tag without a name: <" << tag << ">";
    if (open.empty() && sawRoot) return ::testing::AssertionFailure() << "a second root element";
    std::set<std::string> attributes;
    while (p < tag.size()) {
      while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\n' || tag[p] == '\t')) ++p;
      if (p == tag.size()) break;
      std::size_t nameStart = p;
      while (p < tag.size() && isNameChar(tag[p])) ++p;
      std::string attribute = tag.substr(nameStart, p - nameStart);
      if (attribute.empty() || p + 1 >= tag.size() || tag[p] != '=' || tag[p + 1] != '"')
        return ::testing::AssertionFailure() << "bad attribute in <" << tag << ">";
      if (!attributes.insert(attribute).second)
        return ::testing::AssertionFailure() << "repeated attribute " << attribute;
      // p stands on the equals sign, so the value starts two further on. For x="1" p is 1, the
      // value is at 3, the closing quote at 4, and the scan resumes at 5.
      std::size_t close = tag.find('"', p + 2);
      if (close == std::string::npos)
        return ::testing::AssertionFailure() << "unterminated attribute value";
      if (!validReferences(tag.substr(p + 2, close - p - 2)))
        return ::testing::AssertionFailure() << "bad attribute value in <" << tag << ">";
      p = close + 1;
    }
    sawRoot = true;
    if (!selfClosing) open.push_back(name);
  }
  if (!open.empty())
    return ::testing::AssertionFailure() << "unclosed element <" << open.back() << ">";
  if (!sawRoot) return ::testing::AssertionFailure() << "no root element";
  return ::testing::AssertionSuccess();
}

Decoded decode(const std::vector<uint8_t>& png) {
  Decoded out;
  // The colour type sits at offset 25 of a PNG: 8 signature bytes, 8 for the chunk's length and
  // type, 8 for width and height, 1 for the bit depth. It is read from the file because the
  // decoded format below is RGBA whatever the source was.
  if (png.size() > 25) out.colorType = png[25];
  png_image image;
  // libpng requires the structure to be zeroed and its version set before reading begins.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // On failure the result keeps ok false and no pixels, though colorType may already be set.
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return out;
  // The format has to be chosen before the size is computed, since PNG_IMAGE_SIZE depends on it.
  image.format = PNG_FORMAT_RGBA;
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  out.ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
  return out;
}

// The size is taken from the first surface alone, so the second must be at least as large, and
// both need 32-bit pixels. Flushing completes pending drawing before the memory is read.
int64_t differingPixels(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const int width = cairo_image_surface_get_width(a), height = cairo_image_surface_get_height(a);
  int64_t differing = 0;
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes, so the row offset is added to the byte pointer before the cast to
    // pixels.
    const auto* rowA = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) +
                                                         y * cairo_image_surface_get_stride(a));
    const auto* rowB = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) +
                                                         y * cairo_image_surface_get_stride(b));
    for (int x = 0; x < width; ++x) differing += rowA[x] != rowB[x];
  }
  return differing;
}

}  // namespace gfxtest

// Fontconfig keeps its caches in mapped files and reaches them through offsets, which the leak
// checker cannot follow; what it reports there is fontconfig's own process-long state.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
