#pragma once
// Shared helpers of the drawing-target tests: log comparison, golden files, fonts, a small XML
// well-formedness check.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Font.h"

typedef struct _cairo_surface cairo_surface_t;

namespace gfxtest {

/// Compares two multi-line texts; on a difference the failure names the first differing line.
::testing::AssertionResult sameLines(const std::string& expected, const std::string& actual);

/// Compares text with the golden file tests/golden/gfx/<name>; with CHART_UPDATE_GOLDEN=1 in the
/// environment the file is rewritten instead (and the test reports that it did).
::testing::AssertionResult matchesGolden(const std::string& name, const std::string& actual);

/// A logical font in pixels: DejaVu Sans, character height `height`.
core::KyLogFont font(int32_t height, const char16_t* face = u"DejaVu Sans");

/// Checks that text is one well-formed XML element (declaration allowed): tags nest, attributes
/// are quoted and not repeated, references are &amp; &lt; &gt; &quot; &apos; or numeric.
::testing::AssertionResult isWellFormedXml(const std::string& text);

std::string readFile(const std::string& path);

/// A PNG decoded to unpremultiplied RGBA bytes, with the colour type its header names.
struct Decoded {
  std::vector<uint8_t> rgba;
  int colorType = -1;
  bool ok = false;
};
Decoded decode(const std::vector<uint8_t>& png);

/// How many pixels of two image surfaces of one size differ.
int64_t differingPixels(cairo_surface_t* a, cairo_surface_t* b);

}  // namespace gfxtest
