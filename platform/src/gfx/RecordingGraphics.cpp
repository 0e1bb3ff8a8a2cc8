/*
 * A drawing target that keeps its calls in a Recording and draws nothing until getPicture replays
 * them on Cairo or renders them as markup. Text queries are answered by a measurer of its own, and
 * state such as the transformation is followed by the apply overloads, which rely on the matching
 * check having passed. Calls also go to a log that is formatted late: m_pendingLines holds, in
 * call order, either the index of a recorded operation or kQueryLine for the next text in
 * m_queryLines, and log() merges them.
 */
#include "platform/grphcs/RecordingGraphics.h"

#include "LogicalFont.h"
#include "PathObject.h"
#include "TextLayout.h"
#include "TextQueries.h"
#include "platform/com/Creator.h"
#include "platform/com/HResultException.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/MarkupGraphics.h"

#include <cstdio>

namespace grphcs {

namespace {

std::string hresultText(HRESULT hr) {
  char buffer[16];
  // Unsigned, so a failure prints as eight digits: E_FAIL gives 0x80004005. With the prefix and
  // the end mark that takes 11 of the 16 bytes.
  std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<uint32_t>(hr));
  return buffer;
}

std::string rectText(const core::Rect& r) {
  std::string out;
  format::appendRect(out, r);
  return out;
}

std::string textArg(const char16_t* text, int32_t length) {
  std::string out;
  format::appendText(out, ops::checkedText(text, length));
  return out;
}

std::string fontArg(const core::KyLogFont& font) {
  std::string out;
  format::appendFont(out, font);
  return out;
}

std::string intArg(int64_t value) { return std::to_string(value); }

std::string coreFontArg(const core::Font& font) {
  std::string out = "corefont(kind=" + intArg(static_cast<int32_t>(font.kind())) +
                    " scale=" + intArg(font.scale());
  if (font.kind() == core::FontKind::Logical) {
    out += ' ';
    format::appendFont(out, font.logFont());
  } else {
    // A predefined entry is logged by its number, as in " entry=5"; any other only as the word
    // guid, without its value.
    out += font.entry().isPredefined ? " entry=" + intArg(font.entry().number)
                                     : std::string(" entry=guid");
  }
  return out + ')';
}

}  // namespace

com::ComPtr<IGraphics> RecordingGraphics::create(core::Size size, bool isOffscreen) {
  com::ComPtr<IGraphics> target;
  HRESULT hr = create(size, isOffscreen, target.put());
  // Only a bad size has a message of its own; each other failure is reported as a target too
  // large.
  if (hr == E_INVALIDARG)
    core::throwPlatformError(u"A drawing target needs a size of at least 1 x 1");
  if (FAILED(hr)) core::throwPlatformError(u"The drawing target is too large");
  return target;
}

HRESULT RecordingGraphics::create(core::Size size, bool isOffscreen, IGraphics** target) noexcept {
  if (!target) return E_POINTER;
  *target = nullptr;
  // The size is held to Cairo's bounds from the start, because getPicture later needs a Cairo
  // target of the same size.
  HRESULT hr = CairoGraphics::checkSize(size);
  if (FAILED(hr)) return hr;
  return com::createPlain<RecordingGraphics>(IGraphics::iid, reinterpret_cast<void**>(target), size,
                                             isOffscreen);
}

// Null for null and for a target of another class. The pointer carries no reference of its own, so
// the caller must keep the target alive.
RecordingGraphics* RecordingGraphics::from(IGraphics* graphics) {
  return dynamic_cast<RecordingGraphics*>(graphics);
}

RecordingGraphics::RecordingGraphics(core::Size size, bool isOffscreen)
    : m_size(size), m_isOffscreen(isOffscreen), m_measurer(std::make_unique<FixedTextMeasurer>()) {}

RecordingGraphics::~RecordingGraphics() = default;

// Writes out the lines still pending and returns the whole log. With pending entries 0,
// kQueryLine, 1 and one query text, it adds operation 0, the query, then operation 1. The
// operations are read from the recording only now, so they must still be there at their index.
const std::vector<std::string>& RecordingGraphics::log() const {
  std::size_t done = 0;
  std::size_t queriesDone = 0;
  try {
    // With the room reserved first, a query text cannot be moved out of its list and then lost to
    // a failed allocation of the log.
    m_log.reserve(m_log.size() + m_pendingLines.size());
    for (; done < m_pendingLines.size(); ++done) {
      const uint32_t entry = m_pendingLines[done];
      if (entry == kQueryLine)
        m_log.push_back(std::move(m_queryLines[queriesDone++]));
      else
        m_log.push_back(formatOperation(m_recording.operations()[entry]));
    }
  } catch (...) {
    // What was written stays written; the rest stays pending for the next read.
    m_pendingLines.erase(m_pendingLines.begin(),
                         m_pendingLines.begin() + static_cast<std::ptrdiff_t>(done));
    // Both lists drop exactly what was written, so the next read starts with the matching text for
    // each remaining marker.
    m_queryLines.erase(m_queryLines.begin(),
                       m_queryLines.begin() + static_cast<std::ptrdiff_t>(queriesDone));
    throw;
  }
  m_pendingLines.clear();
  m_queryLines.clear();
  return m_log;
}

std::string RecordingGraphics::logText() const {
  std::string out;
  for (const std::string& line : log()) {
    out += line;
    out += '\n';
  }
  return out;
}

// Empties the pending lists with the log, or the next read would bring the old lines back. The
// recording is not touched.
void RecordingGraphics::clearLog() {
  m_log.clear();
  m_pendingLines.clear();
  m_queryLines.clear();
}

const TextMeasurer& RecordingGraphics::textMeasurer() { return *m_measurer; }

bool RecordingGraphics::logIsFull() noexcept {
  // The log grows with the recording's limit, not beyond.
  if (m_log.size() + m_pendingLines.size() < m_recording.limit()) return false;
  // Written and pending lines count together. A line refused here is not made up for later, so the
  // log is marked as incomplete.
  m_isLogComplete = false;
  return true;
}

void RecordingGraphics::logLine(std::string&& line) noexcept {
  if (logIsFull()) return;
  try {
    m_queryLines.push_back(std::move(line));
    try {
      m_pendingLines.push_back(kQueryLine);
    } catch (const std::bad_alloc&) {
      // The text and its marker go in together or not at all: a text without a marker would be
      // taken for the next query's line, and all later ones would shift.
      m_queryLines.pop_back();
      throw;
    }
  } catch (const std::bad_alloc&) {
    // The call itself was made; only its line is missing, which the log then says.
    m_isLogComplete = false;
  }
}

// To be called right after an operation was recorded: it takes the last index, and an empty
// recording has none. Only the number is stored, so drawing does not pay for formatting.
void RecordingGraphics::logLastOperation() noexcept {
  if (logIsFull()) return;
  try {
    m_pendingLines.push_back(static_cast<uint32_t>(m_recording.size() - 1));
  } catch (const std::bad_alloc&) {
    m_isLogComplete = false;
  }
}

// Builds one line as name, arguments, result: "getDrawingMode -> 1", or "createPath -> failed
// 0x80004003" for a null pointer. A failure takes the place of the answer. Returns hr unchanged.
HRESULT RecordingGraphics::logged(const char* name, std::string arguments, HRESULT hr,
                                  const std::string& answer) {
  std::string line = name;
  if (!arguments.empty()) line += ' ' + arguments;
  if (FAILED(hr))
    line += " -> failed " + hresultText(hr);
  else if (!answer.empty())
    line += " -> " + answer;
  logLine(std::move(line));
  return hr;
}

void RecordingGraphics::onCallFailed(const char* name, HRESULT hr) {
  guardedLog(hr, [&] { logged(name, {}, hr, {}); });
}

// ---- state checks ----------------------------------------------------------------------------

void RecordingGraphics::check(const ops::SaveState&) {
  // Bounds the stack of saved transformations: at kMaxStateDepth entries the next save is refused.
  if (m_savedTransforms.size() >= static_cast<std::size_t>(kMaxStateDepth))
    throw com::HResultException(E_FAIL, u"Too many saved states");
}

void RecordingGraphics::check(const ops::RestoreState&) {
  // Ensures that the apply overload finds an entry to take back.
  if (m_savedTransforms.empty())
    throw com::HResultException(E_UNEXPECTED, u"restoreState without saveState");
}

void RecordingGraphics::check(const ops::SetTransform&) {}

void RecordingGraphics::check(const ops::MultiplyTransform& call) {
  // Tests the product, not the new matrix alone, and does so before apply stores it. Scaling one
  // axis by 0 is refused here.
  if (!m_transform.prepended(call.matrix).isInvertible())
    throw com::HResultException(E_INVALIDARG, u"The transformation cannot be inverted");
}

void RecordingGraphics::check(const ops::BeginGroup&) {
  if (m_groupDepth >= kMaxGroupDepth)
    throw com::HResultException(E_FAIL, u"Groups nest too deeply");
}

void RecordingGraphics::check(const ops::BeginRectGroup&) {
  if (m_groupDepth >= kMaxGroupDepth)
    throw com::HResultException(E_FAIL, u"Groups nest too deeply");
}

void RecordingGraphics::check(const ops::EndGroup&) {
  // Keeps the depth from being taken below zero by an end without a beginning.
  if (m_groupDepth == 0)
    throw com::HResultException(E_UNEXPECTED, u"endGroup without an open group");
}

void RecordingGraphics::check(const ops::DrawPicture& call) {
  // Compared as IGraphics pointers on both sides, because the object's own address may differ from
  // that of its IGraphics base.
  if (call.picture.graphics.get() == static_cast<IGraphics*>(this))
    throw com::HResultException(E_INVALIDARG, u"A target cannot draw itself");
}

void RecordingGraphics::apply(const ops::SaveState&) { m_savedTransforms.push_back(m_transform); }

void RecordingGraphics::apply(const ops::RestoreState&) {
  // Needs a non-empty stack, which check(RestoreState) establishes.
  m_transform = m_savedTransforms.back();
  m_savedTransforms.pop_back();
}

void RecordingGraphics::apply(const ops::SetTransform& call) { m_transform = call.matrix; }

void RecordingGraphics::apply(const ops::MultiplyTransform& call) {
  // The same product that check has tested, so what is stored here is known to be invertible.
  m_transform = m_transform.prepended(call.matrix);
}

// ---- queries ---------------------------------------------------------------------------------

HRESULT RecordingGraphics::getPicture(core::KyPicture* picture, int32_t format) {
  HRESULT hr = com::hresultOf([&]() -> HRESULT {
    if (!picture) return E_POINTER;
    // Emptied before the other tests, so that a refused call leaves no earlier picture behind.
    picture->clear();
    if (format != core::kPictureFormatPng && format != core::kPictureFormatMarkup) return E_NOTIMPL;
    // A recording that lost a call would give an incomplete drawing that looks whole, so neither
    // format is produced from it.
    if (m_recording.isTruncated()) return kErrorTooManyDrawingCalls;
    if (format == core::kPictureFormatMarkup) {
      // The document lays text out with the metrics the recording was measured with.
      picture->setData(MarkupGraphics::renderSvg(m_recording, m_size, this),
                       core::kPictureFormatMarkup);
      return S_OK;
    }
    // A new canvas for each request, so that asking twice does not draw over the first result.
    com::ComPtr<IGraphics> canvas =
        CairoGraphics::create(m_size, CairoGraphics::Options{false, m_isOffscreen});
    HRESULT replayed = replay(m_recording, *canvas);
    // replay has made all the calls by now, but a single failure among them still refuses the
    // picture.
    if (FAILED(replayed)) return replayed;
    return canvas->getPicture(picture, format);
  });
  return guardedLog(hr, [&] {
    // Also reached when picture is null, hence the test before it is asked for its content.
    logged("getPicture", intArg(format), hr, picture && !picture->isEmpty() ? "data" : "empty");
  });
}

HRESULT RecordingGraphics::createLogicalFont(const core::Font& font, core::KyLogFont* logFont,
                                             int32_t dpi, IUnknown* style, const core::CompositeID&,
                                             int32_t zoomPercent, double angle, int32_t flag) {
  // Filled inside the guarded part and logged outside it, so that a failed call gets its line too.
  std::string answer;
  HRESULT hr = com::hresultOf([&]() -> HRESULT {
    if (!logFont) return E_POINTER;
    // Called for its check alone: the result is dropped, and flag has no part in making the font.
    ops::captureRange(flag, 0, 1);
    *logFont = makeLogicalFont(font, dpi, zoomPercent, angle);
    answer = fontArg(*logFont);
    return S_OK;
  });
  return guardedLog(hr, [&] {
    std::string angleText;
    format::appendDouble(angleText, angle);
    // The style is logged only as present or absent, and neither it nor the composite ID affects
    // the font made here.
    logged("createLogicalFont",
           coreFontArg(font) + " dpi=" + intArg(dpi) + (style ? " style" : " nostyle") +
               " zoom=" + intArg(zoomPercent) + " angle=" + angleText + " flag=" + intArg(flag),
           hr, answer);
  });
}

HRESULT RecordingGraphics::getFontHeight(const core::KyLogFont& font, int32_t* height) {
  // A copy for the log, which must not read through height: it may be null.
  int32_t value = 0;
  HRESULT hr = com::hresultOf([&]() -> HRESULT {
    if (!height) return E_POINTER;
    *height = value = textquery::fontHeight(*m_measurer, font);
    return S_OK;
  });
  return guardedLog(hr, [&] { logged("getFontHeight", fontArg(font), hr, intArg(value)); });
}

int32_t RecordingGraphics::getDrawingMode() {
  // The outcome of logging is ignored, so the mode is returned whether or not the line could be
  // kept.
  guardedLog(S_OK, [&] { logged("getDrawingMode", {}, S_OK, intArg(m_drawingMode)); });
  return m_drawingMode;
}

int32_t RecordingGraphics::getTextRenderingMode() {
  guardedLog(S_OK, [&] { logged("getTextRenderingMode", {}, S_OK, intArg(m_textRenderingMode)); });
  return m_textRenderingMode;
}

// The box is both input and output: the text is laid out in the rectangle passed in, which is then
// replaced by the one it needs. Only kDrawTextExDraw also draws; the other accepted modes just
// measure.
HRESULT RecordingGraphics::drawTextEx(const char16_t* text, int32_t length, core::Rect* box,
                                      const core::KyLogFont& font, const BrushBase* brush,
                                      const TextOptions& options, int32_t mode) {
  std::string arguments, answer;
  HRESULT hr = com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    textquery::drawTextExMode(mode);
    arguments = textArg(text, length) + ' ' + rectText(*box) + ' ' + fontArg(font) + ' ';
    format::appendBrush(arguments, ops::captureBrush(brush).get());
    arguments += ' ';
    format::appendOptions(arguments, ops::captureOptions(options));
    arguments += ' ' + intArg(mode);
    core::Rect needed = textquery::measureBlock(*m_measurer, text, length, *box, font, options);
    // The drawing gets the caller's rectangle, not the measured one.
    core::Rect drawnBox = *box;
    answer = rectText(needed);
    logged("drawTextEx", arguments, S_OK, answer);
    // These arguments are in the log by now. If the drawing fails, the second line has only the
    // name and the error.
    arguments.clear();
    if (mode == kDrawTextExDraw) {
      // Goes through the target's own drawText, so the drawing is handled like a direct call and
      // not specially here.
      HRESULT drawn = this->drawText(text, length, drawnBox, font, brush, options);
      if (FAILED(drawn)) return drawn;
    }
    *box = needed;
    return S_OK;
  });
  // A success was logged before the drawing call, so that the log reads in call order.
  if (FAILED(hr)) guardedLog(hr, [&] { logged("drawTextEx", arguments, hr, {}); });
  return hr;
}

HRESULT RecordingGraphics::measureTextBlock(const char16_t* text, int32_t length,
                                            const core::Rect& bounds, const core::KyLogFont& font,
                                            const TextOptions& options, core::Rect* box) {
  std::string arguments, answer;
  HRESULT hr = com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    // Put together before measuring, so a failure there is logged with its arguments. A null box
    // returns earlier and is logged with none.
    arguments = textArg(text, length) + ' ' + rectText(bounds) + ' ' + fontArg(font) + ' ';
    format::appendOptions(arguments, ops::captureOptions(options));
    *box = textquery::measureBlock(*m_measurer, text, length, bounds, font, options);
    answer = rectText(*box);
    return S_OK;
  });
  return guardedLog(hr, [&] { logged("measureTextBlock", arguments, hr, answer); });
}

HRESULT RecordingGraphics::measureTextEx(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                         const core::KyLogFont& font, const TextOptions& options,
                                         core::Rect* box, int32_t mode) {
  std::string arguments, answer;
  HRESULT hr = com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    // Logs the starting point where measureTextBlock logs its bounds, since this query lays the
    // text out from a point.
    arguments =
        textArg(text, length) + ' ' + intArg(x) + ' ' + intArg(y) + ' ' + fontArg(font) + ' ';
    format::appendOptions(arguments, ops::captureOptions(options));
    arguments += ' ' + intArg(mode);
    *box = textquery::measureAtPoint(*m_measurer, text, length, x, y, font, options, mode);
    answer = rectText(*box);
    return S_OK;
  });
  return guardedLog(hr, [&] { logged("measureTextEx", arguments, hr, answer); });
}

HRESULT RecordingGraphics::measureText(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                       const core::KyLogFont& font, int32_t flag, core::Rect* box) {
  std::string arguments, answer;
  HRESULT hr = com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    // Has a flag and no options, so the flag ends the line. Like the other measuring queries it
    // adds nothing to the recording.
    arguments = textArg(text, length) + ' ' + intArg(x) + ' ' + intArg(y) + ' ' + fontArg(font) +
                ' ' + intArg(flag);
    *box = textquery::measureText(*m_measurer, text, length, x, y, font, flag);
    answer = rectText(*box);
    return S_OK;
  });
  return guardedLog(hr, [&] { logged("measureText", arguments, hr, answer); });
}

HRESULT RecordingGraphics::measureTextCell(const char16_t* characters, int32_t count, int32_t x,
                                           int32_t y, const core::KyLogFont& font, int32_t flag,
                                           core::Rect* box) {
  std::string arguments, answer;
  HRESULT hr = com::hresultOf([&]() -> HRESULT {
    if (!box) return E_POINTER;
    // The count is passed and logged as the text's length, so the line reads like that of
    // measureText.
    arguments = textArg(characters, count) + ' ' + intArg(x) + ' ' + intArg(y) + ' ' +
                fontArg(font) + ' ' + intArg(flag);
    *box = textquery::measureCell(*m_measurer, characters, count, x, y, font, flag);
    answer = rectText(*box);
    return S_OK;
  });
  return guardedLog(hr, [&] { logged("measureTextCell", arguments, hr, answer); });
}

HRESULT RecordingGraphics::attachObject(IUnknown* object) {
  // Holds a reference until the next call or the end of the target. Passing null releases the
  // object and leaves none attached.
  m_attached = com::ComPtr<IUnknown>(object);
  return guardedLog(S_OK, [&] { logged("attachObject", object ? "object" : "null", S_OK, {}); });
}

// The pointer is borrowed: no reference is added, so it holds only until another object is
// attached or the target goes, unless the caller takes a reference.
IUnknown* RecordingGraphics::attachedObject() {
  guardedLog(S_OK, [&] { logged("attachedObject", {}, S_OK, m_attached ? "object" : "null"); });
  return m_attached.get();
}

// The caller receives the reference that detach gives up. The path comes from PathObject::create,
// so it keeps the calls that built it and not just its geometry.
HRESULT RecordingGraphics::createPath(GraphicsPath** path) {
  HRESULT hr = com::hresultOf([&]() -> HRESULT {
    if (!path) return E_POINTER;
    *path = PathObject::create().detach();
    return S_OK;
  });
  return guardedLog(hr, [&] { logged("createPath", {}, hr, {}); });
}

HRESULT RecordingGraphics::getTransform(Matrix* matrix) {
  // Copied outside com::hresultOf, with null handled by hand. The transformation is the one the
  // apply overloads keep, not one asked of Cairo.
  if (matrix) *matrix = m_transform;
  HRESULT hr = matrix ? S_OK : E_POINTER;
  return guardedLog(hr, [&] {
    std::string answer;
    if (matrix) format::appendMatrix(answer, m_transform);
    logged("getTransform", {}, hr, answer);
  });
}

bool RecordingGraphics::isOffscreen() {
  guardedLog(S_OK, [&] { logged("isOffscreen", {}, S_OK, m_isOffscreen ? "1" : "0"); });
  return m_isOffscreen;
}

HRESULT RecordingGraphics::setRenderVersion(int32_t version) {
  // Stored as given, with no range test, and returned by renderVersion.
  m_renderVersion = version;
  return guardedLog(S_OK, [&] { logged("setRenderVersion", intArg(version), S_OK, {}); });
}

int32_t RecordingGraphics::renderVersion() {
  guardedLog(S_OK, [&] { logged("renderVersion", {}, S_OK, intArg(m_renderVersion)); });
  return m_renderVersion;
}

}  // namespace grphcs
