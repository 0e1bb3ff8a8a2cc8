#pragma once
// The drawing target's companion interfaces: its offscreen flag and render version, the graphics
// factory and the markup target.
#include <cstdint>
#include <string>

#include "platform/grphcs/IGraphics.h"

namespace grphcs {

/// Answered by targets that know whether they draw for an offscreen composition: targets made by
/// the graphics factory report the flag they were made with.
struct GraphicsOffscreenFlag : IUnknown {
  static constexpr IID iid = ids::kIID_GraphicsOffscreenFlag;
  virtual bool isOffscreen() = 0;

 protected:
  ~GraphicsOffscreenFlag() = default;
};

/// What the host object attached to a target (IGraphics::attachObject) may answer: told before a
/// chart paints on the target and after, with whether the paint was one of the whole chart.
struct AttachedPaintSite : IUnknown {
  static constexpr IID iid = ids::kIID_AttachedPaintSite;
  virtual void paintStarting() = 0;
  virtual void paintFinished(bool wholeChart) = 0;

 protected:
  ~AttachedPaintSite() = default;
};

/// The host version that a painter works for, told to the target before a paint; the target
/// keeps it for the host and draws the same whatever it is.
struct GraphicsRenderVersion : IUnknown {
  static constexpr IID iid = ids::kIID_GraphicsRenderVersion;
  virtual HRESULT setRenderVersion(int32_t version) = 0;
  virtual int32_t renderVersion() = 0;

 protected:
  ~GraphicsRenderVersion() = default;
};

/// Kinds of target that a graphics factory makes; the host chooses one per factory class.
enum class GraphicsTargetKind : int32_t {
  Cairo = 0,
  Recording = 1,
};

/// createTarget flag bit: the target is only rasterised, so a Cairo target need not keep the
/// recording of what it draws (a recording target is one and ignores the bit).
constexpr int32_t kGraphicsTargetPixelsOnly = 2;

/// What getPicture answers on a target that keeps every drawing call (the recording target) when
/// the picture took more calls than it keeps: the picture would lack what it drew last.
constexpr HRESULT kErrorTooManyDrawingCalls = static_cast<HRESULT>(0x80040A01u);

/// Makes offscreen drawing targets.
struct IGraphicsFactory : IUnknown {
  static constexpr IID iid = ids::kIID_GraphicsFactory;
  static constexpr int32_t kMaxDimension = 16384;
  static constexpr int64_t kMaxPixels = int64_t{1} << 26;

  /// The GraphicsTargetKind of the targets made, as an int.
  virtual HRESULT getTargetKind(int32_t* kind) = 0;
  /// A target of width x height pixels, transparent, holding the offscreen flag (bit 1); with
  /// kGraphicsTargetPixelsOnly a Cairo target keeps no recording (it exports PNG only).
  /// Widths or heights below 1 give E_INVALIDARG, sizes beyond kMaxDimension or kMaxPixels give
  /// E_OUTOFMEMORY before anything is allocated; *target is then null.
  virtual HRESULT createTarget(IGraphics** target, int32_t width, int32_t height, int32_t flag) = 0;

 protected:
  ~IGraphicsFactory() = default;
};

/// Markup option bits: write the markup groups into the document (without it they are checked
/// for balance and left out).
constexpr int32_t kMarkupWriteGroups = 1;
/// Document flag bits: paint the document's rectangle white first.
constexpr int32_t kMarkupDocumentWhiteBackground = 1;
/// takeDocumentText flag bits: start the text with the XML declaration.
constexpr int32_t kMarkupTextWithDeclaration = 1;

/// The markup target: records what is drawn into a marked-up document (an SVG document whose
/// groups carry the markup attributes). Text is laid out with the measuring target's metrics, so
/// the document matches what the painters measured.
struct IMarkupGraphics : IGraphics {
  static constexpr IID iid = ids::kIID_MarkupGraphics;

  /// Option bits (kMarkupWriteGroups); unknown bits give E_INVALIDARG.
  virtual HRESULT setMarkupOption(int32_t option) = 0;
  /// Starts a new document over rect (device pixels; empty gives E_INVALIDARG), dropping any
  /// earlier one. The measuring target (null: the platform's own text metrics) measures text;
  /// a non-empty name becomes the document's title.
  virtual HRESULT beginDocument(IGraphics* measuringTarget, const tql::WString& name,
                                const core::Rect& rect, int32_t flag) = 0;
  /// Hands the finished document over and ends it. Without a document, or with groups or saved
  /// states still open, answers E_UNEXPECTED and keeps the document; reserved must be 0.
  virtual HRESULT takeDocumentText(tql::WString* text, int32_t flag, int32_t reserved) = 0;
  /// As takeDocumentText, with the document in UTF-8 as it was written: a picture export takes
  /// it without a round trip through UTF-16.
  virtual HRESULT takeDocumentUtf8(std::string* text, int32_t flag, int32_t reserved) = 0;

 protected:
  ~IMarkupGraphics() = default;
};

}  // namespace grphcs
