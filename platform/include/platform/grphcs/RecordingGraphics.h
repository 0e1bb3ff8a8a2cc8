#pragma once
// A drawing target that records and logs every call instead of drawing.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/com/ObjectRoot.h"
#include "platform/grphcs/GraphicsContentSource.h"
#include "platform/grphcs/GraphicsDispatch.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/Recording.h"

namespace grphcs {

/// Records every successful drawing call (replayable onto any target) and logs every call of
/// IGraphics, GraphicsOffscreenFlag and GraphicsRenderVersion, one line each, in the text form of
/// formatOperation. Queries are logged with their answer after " -> ", a failed call as its name
/// followed by " -> failed 0x" and the HRESULT in hex. Text is measured with FixedTextMeasurer's
/// metrics, so logs do not depend on fonts. It checks arguments and state exactly as the drawing
/// targets do (unbalanced restores and group ends, non-invertible transformations are refused).
/// getPicture replays the recording onto a Cairo target of the recording's size; once a call could
/// not be kept it answers kErrorTooManyDrawingCalls.
class PLATFORM_API RecordingGraphics : public com::ObjectRoot<RecordingGraphics>,
                                       public GraphicsDispatch<RecordingGraphics>,
                                       public GraphicsOffscreenFlag,
                                       public GraphicsRenderVersion,
                                       public GraphicsContentSource {
 public:
  static constexpr com::InterfaceEntry<RecordingGraphics> kInterfaceMap[] = {
      com::entry<RecordingGraphics, IGraphics>(),
      com::entry<RecordingGraphics, GraphicsOffscreenFlag>(),
      com::entry<RecordingGraphics, GraphicsRenderVersion>(),
      com::entry<RecordingGraphics, GraphicsContentSource>()};

  /// A recording target of the size (used by getPicture); raises core::Exception for a size
  /// below 1 x 1 or beyond the graphics factory's limits.
  static com::ComPtr<IGraphics> create(core::Size size = core::Size(1, 1),
                                       bool isOffscreen = false);
  /// The same reporting through an HRESULT: E_POINTER, E_INVALIDARG for a size below 1 x 1,
  /// E_OUTOFMEMORY for a size beyond the limits.
  static HRESULT create(core::Size size, bool isOffscreen, IGraphics** target) noexcept;
  /// The recording target behind an interface, or null.
  static RecordingGraphics* from(IGraphics* graphics);

  RecordingGraphics(core::Size size, bool isOffscreen);
  ~RecordingGraphics();

  const Recording& recording() const { return m_recording; }
  /// The log lines. A drawing call's line is written here, when the log is read, from the call
  /// the recording keeps: the target holds no text per drawing call while it draws.
  const std::vector<std::string>& log() const;
  /// The log, each line ending in a line feed.
  std::string logText() const;
  void clearLog();
  /// False when a line could not be kept (the log is limited like the recording, and a failed
  /// allocation drops a line rather than the call).
  bool isLogComplete() const { return m_isLogComplete; }
  /// Keeps at most limit drawing calls (and log lines) from now on, fewer than
  /// Recording::kMaxOperations; 0 restores that limit.
  void setOperationLimit(std::size_t limit) { m_recording.setLimit(limit); }
  /// Lets the store allocate at most blocks more blocks of calls before it fails as an
  /// exhausted heap would (Recording::setBlockBudget): a call it then cannot keep fails with
  /// E_OUTOFMEMORY and the picture is refused as a full recording's is.
  void setBlockBudget(std::size_t blocks) { m_recording.setBlockBudget(blocks); }

  // IGraphics queries.
  HRESULT getPicture(core::KyPicture* picture, int32_t format) override;
  HRESULT createLogicalFont(const core::Font& font, core::KyLogFont* logFont, int32_t dpi,
                            IUnknown* style, const core::CompositeID& styleEntry,
                            int32_t zoomPercent, double angle, int32_t flag) override;
  HRESULT getFontHeight(const core::KyLogFont& font, int32_t* height) override;
  int32_t getDrawingMode() override;
  int32_t getTextRenderingMode() override;
  HRESULT drawTextEx(const char16_t* text, int32_t length, core::Rect* box,
                     const core::KyLogFont& font, const BrushBase* brush,
                     const TextOptions& options, int32_t mode) override;
  HRESULT measureTextBlock(const char16_t* text, int32_t length, const core::Rect& bounds,
                           const core::KyLogFont& font, const TextOptions& options,
                           core::Rect* box) override;
  HRESULT measureTextEx(const char16_t* text, int32_t length, int32_t x, int32_t y,
                        const core::KyLogFont& font, const TextOptions& options, core::Rect* box,
                        int32_t mode) override;
  HRESULT measureText(const char16_t* text, int32_t length, int32_t x, int32_t y,
                      const core::KyLogFont& font, int32_t flag, core::Rect* box) override;
  HRESULT measureTextCell(const char16_t* characters, int32_t count, int32_t x, int32_t y,
                          const core::KyLogFont& font, int32_t flag, core::Rect* box) override;
  HRESULT attachObject(IUnknown* object) override;
  IUnknown* attachedObject() override;
  HRESULT createPath(GraphicsPath** path) override;
  HRESULT getTransform(Matrix* matrix) override;

  // GraphicsOffscreenFlag, GraphicsRenderVersion.
  bool isOffscreen() override;
  HRESULT setRenderVersion(int32_t version) override;
  int32_t renderVersion() override;

  // GraphicsContentSource.
  core::Size contentSize() override { return m_size; }
  const Recording* contentRecording() override {
    return m_recording.isTruncated() ? nullptr : &m_recording;
  }
  cairo_surface_t* contentSurface() override { return nullptr; }
  const char* contentKind() override { return "recording"; }
  const TextMeasurer& textMeasurer() override;

  /// The drawing operations, from GraphicsDispatch.
  template <class Call>
  HRESULT execute(Call& call);
  void onCallFailed(const char* name, HRESULT hr);

 private:
  // State checks made before a call is kept, and the state change made after.
  template <class Call>
  void check(const Call&) {}
  void check(const ops::RestoreState&);
  void check(const ops::SaveState&);
  void check(const ops::SetTransform& call);
  void check(const ops::MultiplyTransform& call);
  void check(const ops::BeginGroup&);
  void check(const ops::BeginRectGroup&);
  void check(const ops::EndGroup&);
  void check(const ops::DrawPicture& call);
  template <class Call>
  void apply(const Call&) {}
  void apply(const ops::SetDrawingMode& call) { m_drawingMode = call.mode; }
  void apply(const ops::SetTextRenderingMode& call) { m_textRenderingMode = call.mode; }
  void apply(const ops::SaveState&);
  void apply(const ops::RestoreState&);
  void apply(const ops::SetTransform& call);
  void apply(const ops::MultiplyTransform& call);
  void apply(const ops::BeginGroup&) { ++m_groupDepth; }
  void apply(const ops::BeginRectGroup&) { ++m_groupDepth; }
  void apply(const ops::EndGroup&) { --m_groupDepth; }

  void logLine(std::string&& line) noexcept;
  /// Logs the recording's last call, whose line log() writes when it is read.
  void logLastOperation() noexcept;
  bool logIsFull() noexcept;
  HRESULT logged(const char* name, std::string arguments, HRESULT hr, const std::string& answer);
  /// Runs log, which may fail for want of memory, without letting that fail the call.
  template <class F>
  HRESULT guardedLog(HRESULT hr, F&& log) noexcept {
    try {
      log();
    } catch (const std::bad_alloc&) {
      m_isLogComplete = false;
    }
    return hr;
  }

  core::Size m_size;
  bool m_isOffscreen;
  int32_t m_renderVersion = 0;
  int32_t m_drawingMode = kDrawingModeDefault;
  int32_t m_textRenderingMode = 0;
  Matrix m_transform;
  std::vector<Matrix> m_savedTransforms;
  int32_t m_groupDepth = 0;
  com::ComPtr<IUnknown> m_attached;
  std::unique_ptr<TextMeasurer> m_measurer;
  Recording m_recording;
  /// The lines written so far; the pending lines follow them.
  mutable std::vector<std::string> m_log;
  /// The pending lines in order: the index of a recorded call, or kQueryLine for the next of
  /// m_queryLines (lines that are not a recorded call's, written when the call was made).
  static constexpr uint32_t kQueryLine = UINT32_MAX;
  static_assert(Recording::kMaxOperations < kQueryLine);
  mutable std::vector<uint32_t> m_pendingLines;
  mutable std::vector<std::string> m_queryLines;
  bool m_isLogComplete = true;
};

template <class Call>
HRESULT RecordingGraphics::execute(Call& call) {
  check(call);
  // A paint far past the limit makes millions of calls: each is refused with the code append
  // raises, but not through an exception, whose unwinding would take most of the paint's time.
  if (const HRESULT full = m_recording.refuseWhenFull(); FAILED(full)) return full;
  DrawOp op(std::move(call));
  // The drawn target's size may change later: a picture's line is written at the call. Memory
  // failing for the line drops the line, not the call.
  std::string pictureLine;
  bool hasPictureLine = false;
  if constexpr (std::is_same_v<Call, ops::DrawPicture>) {
    guardedLog(S_OK, [&] {
      pictureLine = formatOperation(op);
      hasPictureLine = true;
    });
  }
  // A call that cannot be stored marks the recording truncated (and fails).
  m_recording.append(std::move(op));
  apply(std::get<Call>(m_recording.operations().back()));
  if constexpr (std::is_same_v<Call, ops::DrawPicture>) {
    if (hasPictureLine) logLine(std::move(pictureLine));
  } else {
    logLastOperation();
  }
  return S_OK;
}

}  // namespace grphcs
