/*
 * Draws into an SVG document instead of pixels. beginDocument creates a MarkupDocument that holds
 * the writer, the clip and transform state and the text measurer; each drawing call builds an
 * outline or a text block, opens the current clip and has the writer put it out under the current
 * transform. Groups nest on a stack that must be empty, like the saved states, before
 * takeDocumentText, takeDocumentUtf8 or takeDocumentBytes hands the document over and ends it.
 * Recorded pictures are replayed through the same methods, and renderSvg does this for a whole
 * recording.
 */
#include "platform/grphcs/MarkupGraphics.h"

#include "LogicalFont.h"
#include "MarkupAttributes.h"
#include "PaintStyles.h"
#include "PangoText.h"
#include "PathObject.h"
#include "StateTracker.h"
#include "SvgWriter.h"
#include "TextQueries.h"
#include "platform/com/Creator.h"
#include "platform/com/HResultException.h"
#include "platform/tql/Utf.h"

#include <algorithm>
#include <cairo.h>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace grphcs {

namespace {

// Metrics of a measuring target of another implementation, through its own queries.
class TargetTextMeasurer final : public TextMeasurer {
 public:
  // Holds a plain pointer: the owner has to keep the target alive, as MarkupDocument does with its
  // measuringTarget.
  explicit TargetTextMeasurer(IGraphics* target) : m_target(target) {}

  FontMetrics metrics(const core::KyLogFont& font) const override {
    int32_t height = 0;
    if (FAILED(m_target->getFontHeight(font, &height)) || height < 0) height = 0;
    // Only the total height can be asked for, so four fifths of it, rounded, count as ascent: a
    // height of 16 gives (64 + 2) / 5 = 13 and a descent of 3. The 64-bit product cannot overflow
    // for a large height.
    int32_t ascent = static_cast<int32_t>((int64_t{height} * 4 + 2) / 5);
    return FontMetrics{ascent, height - ascent};
  }
  double advance(std::u16string_view run, const core::KyLogFont& font) const override {
    core::Rect box;
    // A run too long to pass on, like one the target fails to measure, counts as having no width
    // rather than stopping the layout.
    if (run.size() > static_cast<std::size_t>(ops::kMaxTextLength)) return 0.0;
    if (FAILED(m_target->measureTextCell(run.data(), static_cast<int32_t>(run.size()), 0, 0, font,
                                         1, &box)))
      return 0.0;
    return double(box.right) - box.left;
  }
  double characterHeight(const core::KyLogFont& font) const override {
    // A negative lfHeight is already the character height, by the convention of logical fonts, so
    // -13 gives 13; otherwise the estimated ascent stands in.
    return font.lfHeight < 0 ? -double(font.lfHeight) : metrics(font).ascent;
  }

 private:
  IGraphics* m_target;
};

// cairo calls this from C code, which a C++ exception must not unwind through, so running out of
// memory is returned as a status.
cairo_status_t appendToVector(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  try {
    bytes->insert(bytes->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

// Counts the pictures being drawn on this thread across all markup targets, so that pictures that
// contain each other through several targets still reach the limit.
thread_local int32_t t_pictureNesting = 0;

// Counts down in the destructor, so each way out of drawing a picture, an exception included,
// gives its level back.
struct PictureNesting {
  PictureNesting() { ++t_pictureNesting; }
  ~PictureNesting() { --t_pictureNesting; }
  PictureNesting(const PictureNesting&) = delete;
  PictureNesting& operator=(const PictureNesting&) = delete;
};

// The user-space turn of text by its font's escapement about a point.
Matrix turnAbout(double angle, double x, double y) {
  double c = std::cos(-angle), s = std::sin(-angle);
  Matrix r{static_cast<float>(c),
           static_cast<float>(s),
           static_cast<float>(-s),
           static_cast<float>(c),
           0.0f,
           0.0f};
  // The matrix has no shift yet, so this shows where the rotation alone takes the point; the
  // difference becomes the shift, which leaves the point where it was.
  PointF moved = r.map(PointF(static_cast<float>(x), static_cast<float>(y)));
  r.dx = saturatedFloat(x - moved.x);
  r.dy = saturatedFloat(y - moved.y);
  return r;
}

// Taken in double because the difference of two int32 edges may not fit an int32: from -2000000000
// to 2000000000 is 4000000000.
double rectWidth(const core::Rect& r) { return double(r.right) - r.left; }
double rectHeight(const core::Rect& r) { return double(r.bottom) - r.top; }

// A Move while a subpath is still open, or an end of the path without Close, makes the outline
// open. Move, Line, Line, Close is closed; Move, Line, Move, Line, Close is not. A path without
// verbs counts as closed.
bool isClosedOutline(const PathData& path) {
  bool open = false;
  for (PathVerb verb : path.verbs()) {
    if (verb == PathVerb::Move) {
      if (open) return false;
      open = true;
    } else if (verb == PathVerb::Close) {
      open = false;
    }
  }
  return !open;
}

}  // namespace

// Everything that belongs to one document, from beginDocument until its bytes are taken. Keeping
// it in one object means that ending a document, or replacing it by a new one, drops the state,
// the groups and the measurer together.
struct MarkupDocument {
  core::Rect area;
  // Keeps the measuring target alive while measurer or adapter points at it. It is declared before
  // adapter so that it is destroyed after it.
  com::ComPtr<IGraphics> measuringTarget;
  std::unique_ptr<TextMeasurer> adapter;
  // Does not own what it points at: the shared Pango measurer, the one lent by the measuring
  // target, or adapter. beginDocument sets it before the document can be reached.
  const TextMeasurer* measurer = nullptr;
  StateTracker state;
  SvgWriter svg;
  /// Whether each open group wrote an element.
  std::vector<bool> groups;
  /// The outline of the shape being drawn, built in place: markers come by the hundred thousand,
  /// and a fresh path for each was a large part of their time.
  PathData outline;
  // One entry for each recorded picture being replayed: how many groups were open when it began.
  // EndGroup may not go below the last entry, so a picture cannot close the groups of what
  // surrounds it.
  std::vector<std::size_t> groupFloors;

  const Matrix& transform() const { return state.transform(); }

  // The clip is opened only once it is certain that something will be written; a missing pen, an
  // empty path or a pen without a stroke style leaves the document as it is.
  void stroke(const PathData& path, const std::optional<PenSpec>& pen, bool isClosedShape) {
    if (!pen || path.isEmpty()) return;
    std::optional<StrokeStyle> style = strokeStyleOf(*pen);
    if (!style) return;
    svg.useClip(state.state().clips);
    svg.stroke(path, *style, transform(), isClosedShape);
  }
  /// Whether a fill of the outline is left out, before its clip is opened: it paints nothing.
  template <class... Outline>
  bool isLeftOut(const Outline&... outline) const {
    return !svg.isWrittenInFull() && SvgWriter::fillsNothing(outline...);
  }
  // For outlines that may enclose nothing, such as a flat ellipse or a path from the caller.
  // Callers that know better use fillWithArea and save the question.
  void fill(const PathData& path, const ops::BrushValue& brush, int32_t fillRule) {
    if (!isLeftOut(path)) fillWithArea(path, brush, fillRule);
  }
  /// fill for an outline known to fill something (a rectangle that is not empty), or found to
  /// from the points it was made from.
  void fillWithArea(const PathData& path, const ops::BrushValue& brush, int32_t fillRule) {
    if (path.isEmpty() || brush.isNull()) return;
    svg.useClip(state.state().clips);
    svg.fill(path, brush, fillRule, transform());
  }
  void fillRectangle(const core::Rect& rect, const ops::BrushValue& brush) {
    if (brush.isNull()) return;
    svg.useClip(state.state().clips);
    svg.fillRectangle(rect, brush, transform());
  }
  // The points live on the stack and go straight to the writer, so the shared outline is neither
  // used nor changed here.
  void fillEllipse(double x, double y, double width, double height, const ops::BrushValue& brush) {
    if (brush.isNull()) return;
    PointF points[shapes::kEllipsePoints];
    shapes::ellipsePoints(x, y, width, height, points);
    svg.useClip(state.state().clips);
    svg.fillEllipse(points, brush, transform());
  }
  void fillPolygon(std::span<const core::Point> points, const ops::BrushValue& brush,
                   int32_t fillRule) {
    if (points.empty() || brush.isNull()) return;
    svg.useClip(state.state().clips);
    svg.fillPolygon(points.data(), points.size(), brush, fillRule, transform());
  }
  /// layOut makes the text's block once the window where its lines can show is known, so that
  /// it may leave out the lines that cannot.
  template <class LayOut>
  void text(LayOut layOut, const core::KyLogFont& font, const ops::BrushValue& brush, double pivotX,
            double pivotY, const core::Rect* clipBox) {
    // The turn is prepended, so it applies to the text's own coordinates before the current
    // transform does. Without an escapement the transform is used untouched, with no rounding from
    // a needless rotation.
    double angle = escapementRadians(font);
    Matrix placed =
        angle == 0.0 ? transform() : transform().prepended(turnAbout(angle, pivotX, pivotY));
    const TextWindow window = visibleWindow(placed, clipBox);
    const TextBlock block = layOut(window);
    if (block.lineCount == 0 || brush.isNull()) return;
    svg.useClip(state.state().clips);
    svg.text(block, font, measurer->characterHeight(font), brush, placed, clipBox, window);
  }
  /// The document's area, and the clip box when there is one, in the coordinates that placed
  /// maps to the document: where text can show. Everything when placed cannot be inverted.
  TextWindow visibleWindow(const Matrix& placed, const core::Rect* clipBox) const {
    constexpr double kEverywhere = std::numeric_limits<double>::max();
    TextWindow window{-kEverywhere, -kEverywhere, kEverywhere, kEverywhere};
    // Zero when the transform flattens the plane, and then no inverse exists; the window stays
    // unbounded so that no line is left out by mistake.
    const double det = double(placed.m11) * placed.m22 - double(placed.m12) * placed.m21;
    if (det != 0.0 && std::isfinite(det)) {
      // Starts turned inside out, so that the first corner sets all four edges and the others can
      // only widen them.
      window = TextWindow{kEverywhere, kEverywhere, -kEverywhere, -kEverywhere};
      for (double X : {double(area.left), double(area.right)}) {
        for (double Y : {double(area.top), double(area.bottom)}) {
          // The inverse of placed, applied to each corner of the area. With a scale of 2 and a dx
          // of 10 the determinant is 4, and X = 110 gives 2 * 100 / 4 = 50. Under a rotation the
          // box around the four corners is larger than the area itself, so it still covers
          // everything that can show.
          const double x =
              (double(placed.m22) * (X - placed.dx) - double(placed.m21) * (Y - placed.dy)) / det;
          const double y =
              (double(placed.m11) * (Y - placed.dy) - double(placed.m12) * (X - placed.dx)) / det;
          window.left = std::min(window.left, x);
          window.right = std::max(window.right, x);
          window.top = std::min(window.top, y);
          window.bottom = std::max(window.bottom, y);
        }
      }
    }
    // Narrows the window and never widens it. An area of 0 to 100 with a clip box of 200 to 300
    // gives left 200 and right 100, a window in which nothing can show.
    if (clipBox) {
      window.left = std::max(window.left, double(clipBox->left));
      window.top = std::max(window.top, double(clipBox->top));
      window.right = std::min(window.right, double(clipBox->right));
      window.bottom = std::min(window.bottom, double(clipBox->bottom));
    }
    return window;
  }
  // At least one group must be open, which callers check first. Only a group that wrote an element
  // closes one, so the elements stay balanced whatever the option says by now.
  void endGroup() {
    if (groups.back()) svg.closeGroup();
    groups.pop_back();
  }
};

com::ComPtr<IMarkupGraphics> MarkupGraphics::create() {
  return com::makeObject<MarkupGraphics, IMarkupGraphics>();
}

HRESULT MarkupGraphics::createInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<MarkupGraphics, com::Aggregation::None>::create(outer, iid, out);
}

// Runs a recording through a target of its own, with groups written, and returns the bytes with
// the declaration. An empty size or a failing start is raised as an exception. The bytes come from
// finishDocumentBytes directly, so a recording that leaves groups or saved states open is not
// refused as takeDocumentBytes would refuse it.
std::vector<uint8_t> MarkupGraphics::renderSvg(const Recording& recording, core::Size size,
                                               IGraphics* measuringTarget) {
  com::ComPtr<IMarkupGraphics> target = create();
  auto* markup = static_cast<MarkupGraphics*>(target.get());
  com::throwIfFailed(markup->beginDocument(measuringTarget, tql::WString(),
                                           core::Rect(0, 0, size.width, size.height), 0));
  com::throwIfFailed(markup->setMarkupOption(kMarkupWriteGroups));
  // A call that failed on the recorded target was not recorded; one that fails here leaves its
  // element out and the rest of the document stands.
  replay(recording, *markup);
  return markup->finishDocumentBytes(true);
}

MarkupGraphics::MarkupGraphics() = default;
MarkupGraphics::~MarkupGraphics() = default;

std::string MarkupGraphics::finishDocument(bool withDeclaration) {
  const std::vector<uint8_t> bytes = finishDocumentBytes(withDeclaration);
  return std::string(bytes.begin(), bytes.end());
}

// Ends the document: once the bytes are made it is destroyed, and a second call raises
// E_UNEXPECTED until beginDocument has run again.
std::vector<uint8_t> MarkupGraphics::finishDocumentBytes(bool withDeclaration) {
  if (!m_document) throw com::HResultException(E_UNEXPECTED, u"No markup document has begun");
  std::vector<uint8_t> bytes = m_document->svg.finishBytes(withDeclaration);
  m_document.reset();
  // Outlives the document on purpose: the next beginDocument passes it to the writer.
  m_lastDocumentSize = bytes.size();
  return bytes;
}

// Belongs to the target, not to the document, so it holds for later documents too. It may change
// while groups are open: pushGroup reads it as each group opens and notes the answer in the
// document's groups for endGroup.
HRESULT MarkupGraphics::setMarkupOption(int32_t option) {
  if (option & ~kMarkupWriteGroups) return E_INVALIDARG;
  m_option = option;
  return S_OK;
}

// Builds the new document aside and installs it as the last step: a failure leaves an earlier
// document in place, while success discards an earlier one that was never taken.
HRESULT MarkupGraphics::beginDocument(IGraphics* measuringTarget, const tql::WString& name,
                                      const core::Rect& rect, int32_t flag) {
  return com::hresultOf([&]() -> HRESULT {
    if (rect.isEmpty() || (flag & ~kMarkupDocumentWhiteBackground)) return E_INVALIDARG;
    if (name.size() > 4096) return E_INVALIDARG;
    auto document = std::make_unique<MarkupDocument>();
    document->area = rect;
    document->measuringTarget = com::ComPtr<IGraphics>(measuringTarget);
    // Chooses how text is measured for the whole document: Pango without a measuring target, the
    // target's own measurer if it offers one, else an adapter that asks it through its ordinary
    // queries.
    if (!measuringTarget) {
      document->measurer = &PangoTextMeasurer::instance();
    } else if (com::ComPtr<GraphicsContentSource> source =
                   com::queryInterface<GraphicsContentSource>(measuringTarget)) {
      // The measurer is borrowed and source is let go here; the reference in measuringTarget is
      // what keeps it valid.
      document->measurer = &source->textMeasurer();
    } else {
      document->adapter = std::make_unique<TargetTextMeasurer>(measuringTarget);
      document->measurer = document->adapter.get();
    }
    document->svg.begin(rect, tql::toUtf8(name), (flag & kMarkupDocumentWhiteBackground) != 0,
                        m_lastDocumentSize);
    m_document = std::move(document);
    return S_OK;
  });
}

namespace {

/// Hands the document's bytes to append a piece at a time, each page of them given back once
/// handed: the text made of a large document is not held beside the whole of its bytes (a
/// document's UTF-16 text peaked at five times its length). A piece ends before the start of a
/// character, where the pieces convert as the whole does.
template <class Append>
void handOverInPieces(std::vector<uint8_t>& bytes, Append append) {
  // 2 MiB. The step is a target, not a bound: a piece grows by the few continuation bytes needed
  // to finish its last character.
  constexpr std::size_t kPiece = 2u << 20;
  const uint8_t* const data = bytes.data();
  PagesBehind handed(data);
  for (std::size_t at = 0; at < bytes.size();) {
    // Bytes of the form 10xxxxxx continue a character, so the loop below moves the end past them.
    // If a three-byte character starts on the last byte of a piece, the piece becomes two bytes
    // longer.
    std::size_t end = std::min(bytes.size(), at + kPiece);
    while (end < bytes.size() && (data[end] & 0xC0) == 0x80) ++end;
    append(std::string_view(reinterpret_cast<const char*>(data + at), end - at));
    at = end;
    // Only after append has copied the piece may its pages go; nothing reads before at again.
    handed.pass(data + at);
  }
  // The swap with a temporary frees the storage, which clear alone would keep.
  std::vector<uint8_t>().swap(bytes);
}

}  // namespace

// The document ends when its bytes are taken, so a failing conversion does not bring it back. The
// caller's string is assigned only once the whole text is made and is unchanged on any failure.
HRESULT MarkupGraphics::takeDocumentText(tql::WString* text, int32_t flag, int32_t reserved) {
  if (!text) return E_POINTER;
  std::vector<uint8_t> utf8;
  const HRESULT taken = takeDocumentBytes(&utf8, flag, reserved);
  if (SUCCEEDED(taken)) {
    const HRESULT converted = com::hresultOf([&]() -> HRESULT {
      tql::WString converting;
      // A UTF-8 byte makes at most one UTF-16 unit.
      converting.reserve(utf8.size());
      handOverInPieces(utf8, [&](std::string_view piece) { converting += tql::fromUtf8(piece); });
      *text = std::move(converting);
      return S_OK;
    });
    if (FAILED(converted)) return converted;
  }
  return taken;
}

// The same path as takeDocumentText without the conversion: the bytes are already UTF-8 and are
// copied piece by piece.
HRESULT MarkupGraphics::takeDocumentUtf8(std::string* text, int32_t flag, int32_t reserved) {
  if (!text) return E_POINTER;
  std::vector<uint8_t> bytes;
  const HRESULT taken = takeDocumentBytes(&bytes, flag, reserved);
  if (SUCCEEDED(taken)) {
    const HRESULT converted = com::hresultOf([&]() -> HRESULT {
      std::string copying;
      copying.reserve(bytes.size());
      handOverInPieces(bytes, [&](std::string_view piece) { copying += piece; });
      *text = std::move(copying);
      return S_OK;
    });
    if (FAILED(converted)) return converted;
  }
  return taken;
}

// The one way to the bytes for all three take methods. Arguments are checked before the document's
// state, and a refused call leaves the document open, so it can be repeated after the missing
// endings.
HRESULT MarkupGraphics::takeDocumentBytes(std::vector<uint8_t>* bytes, int32_t flag,
                                          int32_t reserved) {
  return com::hresultOf([&]() -> HRESULT {
    if (!bytes) return E_POINTER;
    if (reserved != 0 || (flag & ~kMarkupTextWithDeclaration)) return E_INVALIDARG;
    // An open group or an unrestored save means that the drawing is not finished.
    if (!m_document || !m_document->groups.empty() || m_document->state.saveDepth() > 0)
      return E_UNEXPECTED;
    *bytes = finishDocumentBytes((flag & kMarkupTextWithDeclaration) != 0);
    return S_OK;
  });
}

core::Size MarkupGraphics::contentSize() {
  return m_document ? m_document->area.size() : core::Size();
}

// Queries work without a document too, with Pango's metrics. The same query may therefore answer
// differently once a document with a measuring target has begun.
const TextMeasurer& MarkupGraphics::textMeasurer() {
  return m_document ? *m_document->measurer : PangoTextMeasurer::instance();
}

// ---- queries ---------------------------------------------------------------------------------

HRESULT MarkupGraphics::getPicture(core::KyPicture* picture, int32_t) {
  if (!picture) return E_POINTER;
  // Cleared even though the call fails, so the caller does not go on with an old picture.
  picture->clear();
  // The markup target's output is its document, handed over by takeDocumentText.
  return E_NOTIMPL;
}

HRESULT MarkupGraphics::createLogicalFont(const core::Font& font, core::KyLogFont* logFont,
                                          int32_t dpi, IUnknown*, const core::CompositeID&,
                                          int32_t zoomPercent, double angle, int32_t flag) {
  // hresultOf turns what makeLogicalFont and the range check raise into a result; the flag is
  // checked but has no influence on the font.
  return com::hresultOf([&]() -> HRESULT {
    if (!logFont) return E_POINTER;
    ops::captureRange(flag, 0, 1);
    *logFont = makeLogicalFont(font, dpi, zoomPercent, angle);
    return S_OK;
  });
}

HRESULT MarkupGraphics::getFontHeight(const core::KyLogFont& font, int32_t* height) {
  return com::hresultOf([&]() -> HRESULT {
    if (!height) return E_POINTER;
    *height = textquery::fontHeight(textMeasurer(), font);
    return S_OK;
  });
}

HRESULT MarkupGraphics::drawTextEx(const char16_t* text, int32_t length, core::Rect* box,
                                   const core::KyLogFont& font, const BrushBase* brush,
                                   const TextOptions& options, int32_t mode) {
  return com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    textquery::drawTextExMode(mode);
    // Measured before drawing, while the box still holds the caller's bounds. The box receives the
    // result as the last step, so the drawing uses the original bounds and a failed drawing leaves
    // them unchanged.
    core::Rect needed = textquery::measureBlock(textMeasurer(), text, length, *box, font, options);
    if (mode == kDrawTextExDraw) {
      HRESULT drawn = this->drawText(text, length, *box, font, brush, options);
      if (FAILED(drawn)) return drawn;
    }
    *box = needed;
    return S_OK;
  });
}

// Uses the measurer that run lays text out with while a document is open, so what is measured and
// what is drawn agree.
HRESULT MarkupGraphics::measureTextBlock(const char16_t* text, int32_t length,
                                         const core::Rect& bounds, const core::KyLogFont& font,
                                         const TextOptions& options, core::Rect* box) {
  return com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    *box = textquery::measureBlock(textMeasurer(), text, length, bounds, font, options);
    return S_OK;
  });
}

HRESULT MarkupGraphics::measureTextEx(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                      const core::KyLogFont& font, const TextOptions& options,
                                      core::Rect* box, int32_t mode) {
  return com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    *box = textquery::measureAtPoint(textMeasurer(), text, length, x, y, font, options, mode);
    return S_OK;
  });
}

HRESULT MarkupGraphics::measureText(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                    const core::KyLogFont& font, int32_t flag, core::Rect* box) {
  return com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    *box = textquery::measureText(textMeasurer(), text, length, x, y, font, flag);
    return S_OK;
  });
}

HRESULT MarkupGraphics::measureTextCell(const char16_t* characters, int32_t count, int32_t x,
                                        int32_t y, const core::KyLogFont& font, int32_t flag,
                                        core::Rect* box) {
  return com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    *box = textquery::measureCell(textMeasurer(), characters, count, x, y, font, flag);
    return S_OK;
  });
}

// Holds a reference to the object until the next call replaces it.
HRESULT MarkupGraphics::attachObject(IUnknown* object) {
  m_attached = com::ComPtr<IUnknown>(object);
  return S_OK;
}

// detach hands the reference over: the caller has to release the path.
HRESULT MarkupGraphics::createPath(GraphicsPath** path) {
  return com::hresultOf([&]() -> HRESULT {
    if (!path) return E_POINTER;
    // A document keeps no record of its calls: its paths are written from their geometry.
    *path = PathObject::createGeometryOnly().detach();
    return S_OK;
  });
}

// Gives the user transform from the state tracker, not the transform() that outlines are written
// under, and a default Matrix when there is no document.
HRESULT MarkupGraphics::getTransform(Matrix* matrix) {
  return com::hresultOf([&]() -> HRESULT {
    if (!matrix) return E_POINTER;
    *matrix = m_document ? m_document->state.userTransform() : Matrix{};
    return S_OK;
  });
}

// ---- drawing ---------------------------------------------------------------------------------

HRESULT MarkupGraphics::run(const ops::SetDrawingMode& c) {
  // Kept by the target rather than the document, so a new document does not reset it; the same
  // goes for the text rendering mode.
  m_drawingMode = c.mode;
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::SetTextRenderingMode& c) {
  m_textRenderingMode = c.mode;
  return S_OK;
}

// Like the other run methods that draw, this needs an open document. The line is built in the
// shared outline, which is valid only until the next shape is built.
HRESULT MarkupGraphics::run(const ops::DrawLineXY& c) {
  shapes::line(m_document->outline, float(c.x1), float(c.y1), float(c.x2), float(c.y2));
  m_document->stroke(m_document->outline, c.pen, false);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::DrawLine& c) {
  shapes::line(m_document->outline, float(c.from.x), float(c.from.y), float(c.to.x), float(c.to.y));
  m_document->stroke(m_document->outline, c.pen, false);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::DrawArc& c) {
  // S_FALSE still counts as success: there was nothing to draw, but the caller made no error. A
  // width or height of 0 goes on to be stroked.
  if (c.width < 0 || c.height < 0) return S_FALSE;
  m_document->stroke(shapes::arc(c.x, c.y, c.width, c.height, c.startAngle, c.sweepAngle), c.pen,
                     false);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::DrawPolyline& c) {
  if (c.points.size() < 2) return S_FALSE;
  shapes::polygon(m_document->outline, c.points, false);
  m_document->stroke(m_document->outline, c.pen, false);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::DrawPolygon& c) {
  // Two points are enough here: they make a line there and back that is stroked as a closed shape.
  if (c.points.size() < 2) return S_FALSE;
  shapes::polygon(m_document->outline, c.points, true);
  m_document->stroke(m_document->outline, c.pen, true);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::DrawRectangle& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  shapes::rectangle(m_document->outline, c.rect);
  m_document->stroke(m_document->outline, c.pen, true);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::DrawEllipse& c) {
  // Zero sizes pass, unlike in DrawEllipseRect, where an empty rectangle ends the call.
  if (c.width < 0 || c.height < 0) return S_FALSE;
  shapes::ellipse(m_document->outline, c.x, c.y, c.width, c.height);
  m_document->stroke(m_document->outline, c.pen, true);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::DrawEllipseRect& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  shapes::ellipse(m_document->outline, c.rect.left, c.rect.top, rectWidth(c.rect),
                  rectHeight(c.rect));
  m_document->stroke(m_document->outline, c.pen, true);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::FillRectangle& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  // Without a frame the outline is written straight from the rectangle (markers by the
  // hundred thousand).
  if (!c.framePen) {
    m_document->fillRectangle(c.rect, c.brush);
    return S_OK;
  }
  // One outline serves both steps, and the fill comes first: SVG paints in document order, so the
  // frame ends up on top.
  PathData& outline = m_document->outline;
  shapes::rectangle(outline, c.rect);
  m_document->fillWithArea(outline, c.brush, kFillModeWinding);
  m_document->stroke(outline, c.framePen, true);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::FillRectangleFramed& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  PathData& outline = m_document->outline;
  shapes::rectangle(outline, c.rect);
  // The top byte of the color is its alpha. With 0 there the shading would be invisible and is not
  // written, but the frame still is.
  if ((c.color.value >> 24) != 0) {
    m_document->svg.useClip(m_document->state.state().clips);
    m_document->svg.fillGradient(outline, framedShading(c.color.value, c.direction), Matrix{},
                                 m_document->transform());
  }
  m_document->stroke(outline, c.framePen, true);
  return S_OK;
}

// Takes unframed polygons around the dispatch, without building an ops::FillPolygon; framed ones
// go the usual way through the base class. The detour has to repeat what that way does: the
// argument checks, the question for a document and the report of a failure.
HRESULT MarkupGraphics::fillPolygon(const BrushBase* brush, const core::Point* points,
                                    int32_t pointsCount, int32_t fillMode,
                                    const PenSpec* framePen) {
  if (framePen)
    return GraphicsDispatch::fillPolygon(brush, points, pointsCount, fillMode, framePen);
  const HRESULT hr = com::hresultOf([&]() -> HRESULT {
    // The checks of the captured call, in its order.
    const ops::BrushValue checkedBrush = ops::captureBrush(brush);
    const std::span<const core::Point> checked = ops::checkedPoints(points, pointsCount);
    const int32_t fillRule = ops::captureRange(fillMode, 0, 1);
    if (!m_document) return E_UNEXPECTED;
    return fillUnframedPolygon(checked, checkedBrush, fillRule);
  });
  if (FAILED(hr)) onCallFailed(ops::FillPolygon::kName, hr);
  return hr;
}

HRESULT MarkupGraphics::fillUnframedPolygon(std::span<const core::Point> points,
                                            const ops::BrushValue& brush, int32_t fillRule) {
  // Both routes for unframed polygons end here, so they answer alike: S_FALSE below two points,
  // and S_OK with nothing painted for exactly two, which enclose no area.
  if (points.size() < 2) return S_FALSE;
  if (points.size() >= 3) m_document->fillPolygon(points, brush, fillRule);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::FillPolygon& c) {
  if (!c.framePen) return fillUnframedPolygon(c.points, c.brush, c.fillMode);
  if (c.points.size() < 2) return S_FALSE;
  PathData& outline = m_document->outline;
  shapes::polygon(outline, c.points, true);
  // Asked of the points, quicker than of the outline.
  if (c.points.size() >= 3 && !m_document->isLeftOut(c.points.data(), c.points.size()))
    m_document->fillWithArea(outline, c.brush, c.fillMode);
  m_document->stroke(outline, c.framePen, true);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::FillEllipse& c) {
  if (c.width < 0 || c.height < 0) return S_FALSE;
  // Without a frame the outline is written straight from its points (markers by the thousand).
  if (!c.framePen) {
    m_document->fillEllipse(c.x, c.y, c.width, c.height, c.brush);
    return S_OK;
  }
  PathData& outline = m_document->outline;
  shapes::ellipse(outline, c.x, c.y, c.width, c.height);
  // Goes through fill, not fillWithArea, because a width or height of 0 gets this far and encloses
  // nothing.
  m_document->fill(outline, c.brush, kFillModeWinding);
  m_document->stroke(outline, c.framePen, true);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::FillEllipseRect& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  PathData& outline = m_document->outline;
  shapes::ellipse(outline, c.rect.left, c.rect.top, rectWidth(c.rect), rectHeight(c.rect));
  // The rectangle is not empty, so the ellipse has an area and the question asked by fill can be
  // skipped.
  m_document->fillWithArea(outline, c.brush, kFillModeWinding);
  m_document->stroke(outline, c.framePen, true);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::FillPie& c) {
  if (c.rect.isEmpty()) return S_FALSE;
  PathData outline = shapes::pie(c.rect.left, c.rect.top, rectWidth(c.rect), rectHeight(c.rect),
                                 c.startAngle, c.sweepAngle);
  // A rectangle with an area does not make sure that the pie has one, as with a sweep of 0, so
  // fill asks.
  m_document->fill(outline, c.brush, kFillModeWinding);
  m_document->stroke(outline, c.framePen, true);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::DrawText& c) {
  // The text is clipped to its box only if optionA is set and the box is not empty; an empty box
  // as clip would hide everything.
  bool clips = c.options.optionA && !c.box.isEmpty();
  m_document->text(
      [&](const TextWindow& window) {
        return layoutInBox(*m_document->measurer, c.text.view(), c.font, c.box, c.options, window);
      },
      c.font, c.brush, (double(c.box.left) + c.box.right) / 2.0,
      (double(c.box.top) + c.box.bottom) / 2.0, clips ? &c.box : nullptr);
  return S_OK;
}

// Turns about the given point and ignores the window, so all lines are laid out even if some
// cannot show.
HRESULT MarkupGraphics::run(const ops::DrawTextAt& c) {
  m_document->text(
      [&](const TextWindow&) {
        return layoutAtPoint(*m_document->measurer, c.text.view(), c.font, c.x, c.y, c.options);
      },
      c.font, c.brush, c.x, c.y, nullptr);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::DrawTextAtN& c) {
  m_document->text(
      [&](const TextWindow&) {
        return layoutRun(*m_document->measurer, c.text.view(), c.font, c.x, c.y);
      },
      c.font, c.brush, c.x, c.y, nullptr);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::DrawPath& c) {
  m_document->stroke(*c.path.data, c.pen, isClosedOutline(*c.path.data));
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::FillPath& c) {
  // The path brings its own fill rule, while rectangles, ellipses and pies use the winding rule.
  const PathData& path = *c.path.data;
  m_document->fill(path, c.brush, path.fillMode());
  m_document->stroke(path, c.framePen, isClosedOutline(path));
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::FillPathGradient& c) {
  m_document->svg.useClip(m_document->state.state().clips);
  m_document->svg.fillGradient(*c.path.data, c.gradient, c.matrix, m_document->transform());
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::SetClip& c) {
  // An empty rectangle still sets a clip, one with an empty outline; it does not take the clip
  // away.
  PathData outline = c.rect.isEmpty() ? PathData() : shapes::rectangle(c.rect);
  m_document->state.replaceClip(m_document->state.clipShape(outline, kFillModeWinding));
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::SetClipPath& c) {
  ClipShape shape = m_document->state.clipShape(*c.path.data, c.path.data->fillMode());
  // Any mode other than intersect replaces the clip.
  if (c.combineMode == kClipIntersect)
    m_document->state.intersectClip(std::move(shape));
  else
    m_document->state.replaceClip(std::move(shape));
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::SetTransform& c) {
  m_document->state.setTransform(c.matrix);
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::MultiplyTransform& c) {
  m_document->state.multiplyTransform(c.matrix);
  return S_OK;
}

// Draws the content of another target. Recorded content is replayed into this document and stays
// vector markup; otherwise the pixels are embedded as a PNG image.
HRESULT MarkupGraphics::run(const ops::DrawPicture& c) {
  com::ComPtr<GraphicsContentSource> source =
      com::queryInterface<GraphicsContentSource>(c.picture.graphics.get());
  // A picture of the target itself is refused, as its content is the document being written.
  if (!source || source.get() == static_cast<GraphicsContentSource*>(this)) return E_INVALIDARG;
  // Recordings may hold pictures that lead back here through replay, so the depth is limited; the
  // level is counted only after this check has passed.
  if (t_pictureNesting >= kMaxPictureNesting) return E_FAIL;
  PictureNesting nesting;
  MarkupDocument& document = *m_document;
  if (const Recording* recording = source->contentRecording()) {
    // The frame and the group floor separate the picture's state and groups from those around it.
    // Both are undone after the replay, even when it returns a failure.
    document.state.beginFrame();
    document.groupFloors.push_back(document.groups.size());
    // Groups the recording left open are closed next, down to the floor. The floor itself goes
    // only afterwards, since the loop reads it.
    HRESULT hr = replay(*recording, *this);
    while (document.groups.size() > document.groupFloors.back()) document.endGroup();
    document.groupFloors.pop_back();
    document.state.endFrame();
    return hr;
  }
  cairo_surface_t* pixels = source->contentSurface();
  if (!pixels) return E_INVALIDARG;
  std::vector<uint8_t> png;
  // cairo wants pending drawing finished before the pixels of a surface are read.
  cairo_surface_flush(pixels);
  if (cairo_surface_write_to_png_stream(pixels, appendToVector, &png) != CAIRO_STATUS_SUCCESS)
    return E_FAIL;
  document.svg.useClip(document.state.state().clips);
  document.svg.image(png, source->contentSize(), document.transform());
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::SaveState&) {
  // Each save needs its restore before the document can be taken: takeDocumentBytes refuses while
  // the save depth is above 0.
  m_document->state.save();
  return S_OK;
}

HRESULT MarkupGraphics::run(const ops::RestoreState&) {
  m_document->state.restore();
  return S_OK;
}

namespace {

/// Views of parsed attributes, for the writer.
std::vector<MarkupGroupAttribute> viewsOf(const std::vector<MarkupAttribute>& attributes) {
  // The views point into the strings of attributes, which must stay alive and unchanged for as
  // long as the views are used.
  std::vector<MarkupGroupAttribute> views;
  views.reserve(attributes.size() + 1);
  for (const MarkupAttribute& a : attributes) views.push_back({a.first, a.second});
  return views;
}

}  // namespace

namespace {

/// Opens a group of the document (E_FAIL past the deepest), written by write when the option
/// writes groups.
template <class Write>
HRESULT pushGroup(MarkupDocument& document, int32_t option, Write write) {
  if (document.groups.size() >= static_cast<std::size_t>(IGraphics::kMaxGroupDepth)) return E_FAIL;
  const bool writes = (option & kMarkupWriteGroups) != 0;
  // Written before it is pushed: if writing raises an exception, no group is counted that has no
  // element.
  if (writes) write(document.svg);
  // Pushed even when nothing is written, so that each EndGroup finds its group and the depth limit
  // does not depend on the option.
  document.groups.push_back(writes);
  return S_OK;
}

}  // namespace

HRESULT MarkupGraphics::openGroup(std::span<const MarkupGroupAttribute> attributes) {
  return pushGroup(*m_document, m_option, [&](SvgWriter& svg) { svg.openGroup(attributes); });
}

HRESULT MarkupGraphics::openClassGroup(std::string_view className) {
  return pushGroup(*m_document, m_option, [&](SvgWriter& svg) { svg.openClassGroup(className); });
}

HRESULT MarkupGraphics::beginClassGroup(std::string_view className) {
  return com::hresultOf([&]() -> HRESULT {
    // Checked before the document is looked for, as attributes are.
    checkMarkupClassName(className);
    if (!m_document) return E_UNEXPECTED;
    return openClassGroup(className);
  });
}

HRESULT MarkupGraphics::writeEmptyClassGroups(std::string_view prefix,
                                              std::span<const int32_t> numbers) {
  return com::hresultOf([&]() -> HRESULT {
    // The longest number, INT32_MIN, has 11 chars: the prefix is checked with room for it, as
    // beginClassGroup checks "class" and its name in the attribute text.
    constexpr std::size_t kNumberRoom = 11;
    constexpr std::size_t kClassRoom = std::string_view("class=\"\"").size();
    // The room for class="" is 8, so the prefix may have up to 4096 - 8 - 11 = 4077 chars. The
    // same bound keeps prefix and number within the name buffer below.
    if (kClassRoom + prefix.size() + kNumberRoom > kMaxMarkupAttributeText) return E_INVALIDARG;
    // Digits and the minus sign are allowed in class names, so checking the prefix once covers
    // every name made from it.
    checkMarkupClassName(prefix);
    if (!m_document) return E_UNEXPECTED;
    char name[kMaxMarkupAttributeText];
    MarkupDocument& document = *m_document;
    // Asked once for all numbers: each group closes before the next opens, so they never nest and
    // are not pushed on the stack.
    if (document.groups.size() >= static_cast<std::size_t>(IGraphics::kMaxGroupDepth))
      return E_FAIL;
    if ((m_option & kMarkupWriteGroups) == 0 || numbers.empty()) return S_OK;
    std::memcpy(name, prefix.data(), prefix.size());
    for (const int32_t number : numbers) {
      // The prefix stays in place and each number overwrites the one before. to_chars writes no
      // terminating zero, so the length comes from the end it returns: prefix "p" and -12 make
      // "p-12", of length 4.
      char* const digits = name + prefix.size();
      const std::size_t length =
          static_cast<std::size_t>(std::to_chars(digits, digits + kNumberRoom, number).ptr - name);
      document.svg.openClassGroup(std::string_view(name, length));
      document.svg.closeGroup();
    }
    return S_OK;
  });
}

HRESULT MarkupGraphics::beginAttributedGroup(std::span<const MarkupGroupAttribute> attributes) {
  return com::hresultOf([&]() -> HRESULT {
    // The checks of a captured call, in its order.
    checkMarkupAttributes(attributes);
    if (!m_document) return E_UNEXPECTED;
    return openGroup(attributes);
  });
}

HRESULT MarkupGraphics::beginGroup(const tql::WString& attributes) {
  return com::hresultOf([&]() -> HRESULT {
    // Parsed before the document is looked for, so bad text is reported as such even without one.
    // The named vector keeps the strings alive for the views passed on.
    const std::vector<MarkupAttribute> parsed = parseMarkupAttributes(attributes.view());
    if (!m_document) return E_UNEXPECTED;
    return openGroup(viewsOf(parsed));
  });
}

HRESULT MarkupGraphics::run(const ops::BeginGroup& c) {
  // The parsed vector is a temporary that lives until the end of this statement, long enough for
  // the group to be written from its views.
  return openGroup(viewsOf(parseMarkupAttributes(c.attributes.view())));
}

HRESULT MarkupGraphics::run(const ops::BeginRectGroup& c) {
  std::vector<MarkupAttribute> attributes = parseMarkupAttributes(c.attributes.view());
  bool named = false;
  // A data-rect given by the caller wins. Otherwise the rectangle is added after the other
  // attributes as left, top, right and bottom, such as "0 0 100 50".
  for (const MarkupAttribute& a : attributes) named = named || a.first == "data-rect";
  if (!named)
    attributes.emplace_back("data-rect",
                            std::to_string(c.rect.left) + ' ' + std::to_string(c.rect.top) + ' ' +
                                std::to_string(c.rect.right) + ' ' + std::to_string(c.rect.bottom));
  return openGroup(viewsOf(attributes));
}

HRESULT MarkupGraphics::run(const ops::EndGroup&) {
  // Outside a picture the floor is 0. Inside one, an EndGroup too many fails with E_UNEXPECTED
  // instead of closing a group opened before the picture.
  std::size_t floor = m_document->groupFloors.empty() ? 0 : m_document->groupFloors.back();
  if (m_document->groups.size() <= floor) return E_UNEXPECTED;
  m_document->endGroup();
  return S_OK;
}

}  // namespace grphcs
