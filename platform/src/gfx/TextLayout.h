#pragma once
// Text layout shared by every target: line breaking, alignment, line limits and ellipses are
// decided here from the run widths that a TextMeasurer gives, so that measuring and drawing (and
// the Cairo, recording and markup targets) agree.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/GraphicsTypes.h"
#include "platform/tql/BasicString.h"

namespace grphcs {

/// Line metrics in whole pixels: lines stand lineHeight apart, the baseline ascent below a
/// line's top.
struct FontMetrics {
  int32_t ascent = 0;
  int32_t descent = 0;
  int32_t lineHeight() const { return ascent + descent; }
};

/// Widths and heights of text in one font.
class TextMeasurer {
 public:
  virtual ~TextMeasurer();
  virtual FontMetrics metrics(const core::KyLogFont& font) const = 0;
  /// The advance of a run of characters on one line, in pixels.
  virtual double advance(std::u16string_view run, const core::KyLogFont& font) const = 0;
  /// The size of the face's em square in pixels, which text is drawn at.
  virtual double characterHeight(const core::KyLogFont& font) const = 0;

  struct LineExtent {
    double width = 0.0;
    FontMetrics metrics;
  };
  /// The advance of a run and the line metrics of its font, in one query: measuring one line asks
  /// for both, and a measurer may find the font once for them.
  virtual LineExtent lineExtent(std::u16string_view run, const core::KyLogFont& font) const;
};

/// Metrics without font files: the character height em is -lfHeight (negative heights), 4/5 of
/// lfHeight (positive heights, at least 1) or 13 (height 0); every code point advances
/// (3 em + 2) / 5 pixels, one more when bold; the ascent is em and the descent (em + 3) / 4.
class FixedTextMeasurer final : public TextMeasurer {
 public:
  static constexpr int32_t kDefaultCharacterHeight = 13;

  FontMetrics metrics(const core::KyLogFont& font) const override;
  double advance(std::u16string_view run, const core::KyLogFont& font) const override;
  double characterHeight(const core::KyLogFont& font) const override {
    return fixedCharacterHeight(font);
  }
  static int32_t fixedCharacterHeight(const core::KyLogFont& font);
};

struct LaidLine {
  tql::WString text;
  /// Left edge and top of the line's box.
  double x = 0.0;
  double top = 0.0;
  double width = 0.0;
};

/// The part of a target that text can show in, in the coordinates its block was laid out in.
struct TextWindow {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

/// Laid-out text: its lines and the box that holds them.
struct TextBlock {
  std::vector<LaidLine> lines;
  /// The lines laid out, those left out of lines included (see layoutInBox with a window).
  std::size_t lineCount = 0;
  FontMetrics metrics;
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;

  /// The box rounded outwards to whole pixels; the empty box at the origin of the layout for
  /// text without lines.
  core::Rect pixelBox() const;
  void offset(double dx, double dy);
};

/// Lays text out in box (a width or height of 0 or less leaves that direction unbounded) by the
/// options, see TextOptions. Line breaks ("\n", "\r\n", "\r") always start a new line.
TextBlock layoutInBox(const TextMeasurer& measurer, std::u16string_view text,
                      const core::KyLogFont& font, const core::Rect& box,
                      const TextOptions& options);
/// As layoutInBox, but lines that cannot show in window (in the block's coordinates, see
/// lineCanShow) may be left out of the block's lines; its box and lineCount stay those of the whole
/// text. A long text wrapped in a small picture is then kept only where it shows.
TextBlock layoutInBox(const TextMeasurer& measurer, std::u16string_view text,
                      const core::KyLogFont& font, const core::Rect& box,
                      const TextOptions& options, const TextWindow& window);
/// Lays text out unbounded and places it at (x, y) by the options' alignment: anchorMode puts
/// x at the block's left edge, centre or right edge, lineMode y at its top, middle or bottom.
TextBlock layoutAtPoint(const TextMeasurer& measurer, std::u16string_view text,
                        const core::KyLogFont& font, int32_t x, int32_t y,
                        const TextOptions& options);
/// The pixel boxes of the blocks that layoutInBox and layoutAtPoint make, without copying the
/// lines' texts: what measuring asks for.
core::Rect measureLayoutInBox(const TextMeasurer& measurer, std::u16string_view text,
                              const core::KyLogFont& font, const core::Rect& box,
                              const TextOptions& options);
core::Rect measureLayoutAtPoint(const TextMeasurer& measurer, std::u16string_view text,
                                const core::KyLogFont& font, int32_t x, int32_t y,
                                const TextOptions& options);
/// One line holding the whole run, top-left at (x, y).
TextBlock layoutRun(const TextMeasurer& measurer, std::u16string_view run,
                    const core::KyLogFont& font, int32_t x, int32_t y);

/// Whether a line of a block laid out with metrics can leave ink inside window: false when the
/// line's box, widened by a line height on every side (overhanging glyphs, italics and accents
/// stay within that), lies wholly outside it. The targets draw only the lines that can: a long
/// text wrapped in a small picture costs its visible lines, and no pixel changes.
bool lineCanShow(const LaidLine& line, const FontMetrics& metrics, const TextWindow& window);

/// The escapement of a font in radians, counterclockwise.
double escapementRadians(const core::KyLogFont& font);

}  // namespace grphcs
