#pragma once
// Small value records of the drawing target: float points and rectangles, the six-float affine
// matrix and the text layout options, with the numbers that the target's mode words take.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Exception.h"

namespace grphcs {

/// A double as a float, saturating at the float range (a double beyond it has no float value);
/// NaN stays NaN.
inline float saturatedFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return std::numeric_limits<float>::lowest();
  return static_cast<float>(value);
}

struct PointF {
  float x = 0.0f;
  float y = 0.0f;

  constexpr PointF() = default;
  constexpr PointF(float px, float py) : x(px), y(py) {}

  friend constexpr bool operator==(const PointF& a, const PointF& b) = default;
};

/// A float rectangle by its top-left corner and its size.
struct RectF {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  friend constexpr bool operator==(const RectF& a, const RectF& b) = default;
};

/// An affine map of six floats: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
struct PLATFORM_API Matrix {
  float m11 = 1.0f;
  float m12 = 0.0f;
  float m21 = 0.0f;
  float m22 = 1.0f;
  float dx = 0.0f;
  float dy = 0.0f;

  static constexpr Matrix translation(float x, float y) {
    return Matrix{1.0f, 0.0f, 0.0f, 1.0f, x, y};
  }

  /// The map that applies first, then this one (the order in which a target's multiplyTransform
  /// composes).
  Matrix prepended(const Matrix& first) const;
  /// True when all six values are finite, the determinant is not (nearly) zero and the inverse
  /// is representable in floats.
  bool isInvertible() const;
  /// The inverse; raises core::Exception when the matrix is not invertible.
  Matrix inverted() const;
  PointF map(const PointF& p) const;
  bool isIdentity() const { return *this == Matrix{}; }

  friend constexpr bool operator==(const Matrix& a, const Matrix& b) = default;
};

/// How text is laid out in its box. The target reads the fields as follows:
///   anchorMode  horizontal alignment of each line: 0 left, 1 centred, 2 right (drawn at a point:
///               the point is the left edge, the centre or the right edge of the text);
///   lineMode    vertical alignment of the block: 0 top, 1 middle, 2 bottom;
///   wordWrap    lines wider than a bounded box break at spaces (inside a word only when the word
///               alone is too wide);
///   optionA     drawing is clipped to the box;
///   optionB     only whole lines: lines that would reach below a bounded box are left out (the
///               first line always stays);
///   optionC     kept for callers; it does not change the layout;
///   optionD     trimming of what does not fit: 0, 1 and 2 trim nothing (the clip of optionA may cut
///               it), 3 and 4 end the last shown line with an ellipsis when text was left out or
///               the line is wider than the box.
/// Values outside these ranges make text calls fail with E_INVALIDARG.
struct TextOptions {
  int32_t anchorMode = 0;
  int32_t lineMode = 0;
  bool wordWrap = true;
  bool optionA = true;
  bool optionB = false;
  int32_t optionC = 0;
  int32_t optionD = 1;

  friend constexpr bool operator==(const TextOptions& a, const TextOptions& b) = default;
};

/// Fill rules of polygons, paths and path clips.
constexpr int32_t kFillModeAlternate = 0;
constexpr int32_t kFillModeWinding = 1;

/// How setClipPath combines the path with the current clip.
constexpr int32_t kClipReplace = 0;
constexpr int32_t kClipIntersect = 1;

/// Drawing modes: anti-aliased shapes, aliased shapes, and the best anti-aliasing (what picture
/// and offscreen targets are set to).
constexpr int32_t kDrawingModeDefault = 0;
constexpr int32_t kDrawingModeAliased = 1;
constexpr int32_t kDrawingModePicture = 2;

/// Text rendering modes 0 to 5; 1 and 2 draw glyphs without anti-aliasing, the others with it.
/// The mode never changes how text is measured.
constexpr int32_t kTextRenderingModeCount = 6;

/// Directions of fillRectangleFramed's shading.
constexpr int32_t kShadeAcrossY = 0;
constexpr int32_t kShadeAcrossX = 1;

/// drawTextEx modes: draw and report the box the text needs, or only report it.
constexpr int32_t kDrawTextExDraw = 0;
constexpr int32_t kDrawTextExMeasureOnly = 1;

}  // namespace grphcs
