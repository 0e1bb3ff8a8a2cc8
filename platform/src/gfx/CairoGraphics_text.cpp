// Text of the Cairo target: the shared layout over Pango's metrics, drawn line by line.
#include "platform/grphcs/CairoGraphics.h"

#include "CairoTargetDetail.h"
#include "LogicalFont.h"
#include "PangoText.h"
#include "TextQueries.h"

namespace grphcs {

namespace {

// Modes 1 and 2 turn antialiasing off; every other value, negative or unknown ones included, keeps
// it on.
bool isAntialiasedTextMode(int32_t mode) { return mode != 1 && mode != 2; }

// Draws text turned by the font's escapement about (pivotX, pivotY), clipped to clipBox when one
// is given: layOut makes its block once the window where lines can show is known, so that it may
// leave out the lines that cannot.
template <class LayOut>
void drawBlock(cairo_t* cr, CairoTargetDetail& detail, LayOut layOut, const core::KyLogFont& font,
               const ops::BrushValue& brush, double pivotX, double pivotY,
               const core::Rect* clipBox, bool isAntialiased) {
  // Returns before layOut is called, so a null brush costs no layout and leaves the context
  // untouched.
  if (brush.isNull()) return;
  const Matrix& transform = detail.state.transform();
  cairo_save(cr);
  // Cairo ties a source to the matrix in force when it is set. The brush is therefore set under
  // the identity, with the transform handed over separately, and the escapement's rotation below
  // does not turn it.
  cairo_identity_matrix(cr);
  // Without a usable source nothing is drawn, and the restore balances the save above. The callers
  // learn of it only if the context's status has changed.
  if (!cairopaint::setBrush(cr, detail, brush, transform)) {
    cairo_restore(cr);
    return;
  }
  cairo_matrix_t user = cairopaint::toCairo(transform);
  cairo_set_matrix(cr, &user);
  double angle = escapementRadians(font);
  // Moving the pivot to the origin and back keeps it in place while the rest turns. Cairo's
  // positive angles run clockwise where y grows downwards, hence the minus: at a quarter turn, a
  // point 10 to the right of the pivot lands 10 above it.
  if (angle != 0.0) {
    cairo_translate(cr, pivotX, pivotY);
    cairo_rotate(cr, -angle);
    cairo_translate(cr, -pivotX, -pivotY);
  }
  // Set after the rotation, so the clip box turns with the text. Widening to double before
  // subtracting keeps the extent from overflowing when the edges lie far apart.
  if (clipBox) {
    cairo_rectangle(cr, clipBox->left, clipBox->top, double(clipBox->right) - clipBox->left,
                    double(clipBox->bottom) - clipBox->top);
    cairo_clip(cr);
  }
  // The surface and every clip, in the coordinates of the lines.
  TextWindow window;
  // Has to follow the matrix and clip calls, since Cairo answers in the current user space. Under
  // a rotation this is the upright bounds of a turned area, so it can admit lines that do not
  // show.
  cairo_clip_extents(cr, &window.left, &window.top, &window.right, &window.bottom);
  const TextBlock block = layOut(window);
  const PangoTextMeasurer& measurer = PangoTextMeasurer::instance();
  // Tested here as well because not every layOut uses the window it is given.
  for (const LaidLine& line : block.lines)
    if (lineCanShow(line, block.metrics, window))
      measurer.drawLine(cr, line.text.view(), font, line.x, line.top, isAntialiased);
  // Cairo's save and restore leave the current path alone, so anything left in it would join the
  // next shape drawn.
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace

const TextMeasurer& CairoGraphics::textMeasurer() { return PangoTextMeasurer::instance(); }

// Every layout of a text without characters is a block without lines, which draws nothing.
HRESULT CairoGraphics::run(const ops::DrawText& c) {
  // An empty box never clips, even with optionA set; otherwise it would hide all the text.
  bool clips = c.options.optionA && !c.box.isEmpty();
  // The pivot is the centre of the box, halves kept: edges 10 and 21 give 15.5.
  if (!c.text.empty())
    drawBlock(
        m_cr, *m_detail,
        [&](const TextWindow& window) {
          return layoutInBox(PangoTextMeasurer::instance(), c.text.view(), c.font, c.box, c.options,
                             window);
        },
        c.font, c.brush, (double(c.box.left) + c.box.right) / 2.0,
        (double(c.box.top) + c.box.bottom) / 2.0, clips ? &c.box : nullptr,
        isAntialiasedTextMode(m_textRenderingMode));
  // A Cairo context keeps its first error, so a failure in an earlier drawing is also reported
  // here, even for an empty text.
  return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS ? S_OK : E_FAIL;
}

// The text turns about its own point and gets no clip box; only the clips already on the context
// apply.
HRESULT CairoGraphics::run(const ops::DrawTextAt& c) {
  if (!c.text.empty())
    drawBlock(
        m_cr, *m_detail,
        [&](const TextWindow&) {
          return layoutAtPoint(PangoTextMeasurer::instance(), c.text.view(), c.font, c.x, c.y,
                               c.options);
        },
        c.font, c.brush, c.x, c.y, nullptr, isAntialiasedTextMode(m_textRenderingMode));
  return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS ? S_OK : E_FAIL;
}

HRESULT CairoGraphics::run(const ops::DrawTextAtN& c) {
  if (!c.text.empty())
    drawBlock(
        m_cr, *m_detail,
        [&](const TextWindow&) {
          return layoutRun(PangoTextMeasurer::instance(), c.text.view(), c.font, c.x, c.y);
        },
        c.font, c.brush, c.x, c.y, nullptr, isAntialiasedTextMode(m_textRenderingMode));
  return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS ? S_OK : E_FAIL;
}

// The caller's box is both input and output. The result waits in needed, so drawing still sees the
// original box, and a failed draw leaves it unchanged.
HRESULT CairoGraphics::drawTextEx(const char16_t* text, int32_t length, core::Rect* box,
                                  const core::KyLogFont& font, const BrushBase* brush,
                                  const TextOptions& options, int32_t mode) {
  return com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    textquery::drawTextExMode(mode);
    core::Rect needed =
        textquery::measureBlock(PangoTextMeasurer::instance(), text, length, *box, font, options);
    // Every other mode that gets this far only measures.
    if (mode == kDrawTextExDraw) {
      HRESULT drawn = this->drawText(text, length, *box, font, brush, options);
      if (FAILED(drawn)) return drawn;
    }
    *box = needed;
    return S_OK;
  });
}

HRESULT CairoGraphics::measureTextBlock(const char16_t* text, int32_t length,
                                        const core::Rect& bounds, const core::KyLogFont& font,
                                        const TextOptions& options, core::Rect* box) {
  return com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    *box =
        textquery::measureBlock(PangoTextMeasurer::instance(), text, length, bounds, font, options);
    return S_OK;
  });
}

HRESULT CairoGraphics::measureTextEx(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                     const core::KyLogFont& font, const TextOptions& options,
                                     core::Rect* box, int32_t mode) {
  return com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    *box = textquery::measureAtPoint(PangoTextMeasurer::instance(), text, length, x, y, font,
                                     options, mode);
    return S_OK;
  });
}

HRESULT CairoGraphics::measureText(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                   const core::KyLogFont& font, int32_t flag, core::Rect* box) {
  return com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    *box = textquery::measureText(PangoTextMeasurer::instance(), text, length, x, y, font, flag);
    return S_OK;
  });
}

HRESULT CairoGraphics::measureTextCell(const char16_t* characters, int32_t count, int32_t x,
                                       int32_t y, const core::KyLogFont& font, int32_t flag,
                                       core::Rect* box) {
  return com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    *box =
        textquery::measureCell(PangoTextMeasurer::instance(), characters, count, x, y, font, flag);
    return S_OK;
  });
}

HRESULT CairoGraphics::getFontHeight(const core::KyLogFont& font, int32_t* height) {
  return com::hresultOf([&]() -> HRESULT {
    if (!height) return E_POINTER;
    *height = textquery::fontHeight(PangoTextMeasurer::instance(), font);
    return S_OK;
  });
}

// The unnamed IUnknown and CompositeID arguments have no influence on the result.
HRESULT CairoGraphics::createLogicalFont(const core::Font& font, core::KyLogFont* logFont,
                                         int32_t dpi, IUnknown*, const core::CompositeID&,
                                         int32_t zoomPercent, double angle, int32_t flag) {
  return com::hresultOf([&]() -> HRESULT {
    if (!logFont) return E_POINTER;
    // The flag goes only to this call, ahead of the write to logFont; makeLogicalFont does not
    // receive it.
    ops::captureRange(flag, 0, 1);
    *logFont = makeLogicalFont(font, dpi, zoomPercent, angle);
    return S_OK;
  });
}

}  // namespace grphcs
