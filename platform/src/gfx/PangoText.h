#pragma once
// Text metrics and glyph drawing through Pango on Cairo, shared by every Cairo target.
#include <string_view>

#include "TextLayout.h"

typedef struct _cairo cairo_t;

namespace grphcs {

/// The process's Pango text engine: one font map and context, with hinting off and unrounded
/// glyph positions so that widths do not depend on the device. Calls into Pango are serialised
/// by a lock, since Pango's font map is not safe to share between threads; each thread keeps the
/// fonts, line metrics and widths it has looked up, so that repeated measuring takes no lock.
class PangoTextMeasurer final : public TextMeasurer {
 public:
  static const PangoTextMeasurer& instance();

  FontMetrics metrics(const core::KyLogFont& font) const override;
  double advance(std::u16string_view run, const core::KyLogFont& font) const override;
  double characterHeight(const core::KyLogFont& font) const override;
  LineExtent lineExtent(std::u16string_view run, const core::KyLogFont& font) const override;
  /// Draws one line of text in the current source of cr, the line's box top-left at (x, top) in
  /// cr's user space and its baseline metrics(font).ascent below the top.
  void drawLine(cairo_t* cr, std::u16string_view text, const core::KyLogFont& font, double x,
                double top, bool isAntialiased) const;

 private:
  PangoTextMeasurer();
  ~PangoTextMeasurer() override;
  struct Engine;
  Engine* m_engine;
};

}  // namespace grphcs
