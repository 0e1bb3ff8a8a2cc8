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

/// A seeded sequence, so that a test's noise is the same on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : m_state(seed) {}
  /// The next value from 0 below range (range > 0).
  int32_t next(int32_t range) {
    m_state = m_state * 1103515245u + 12345u;
    return static_cast<int32_t>((m_state >> 16) % static_cast<uint32_t>(range));
  }

 private:
  uint32_t m_state;
};

}  // namespace gfxtest
