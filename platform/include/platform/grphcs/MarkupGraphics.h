#pragma once
// The markup target: writes what is drawn as an SVG document whose groups carry markup.
#include <memory>
#include <string>

#include "platform/com/ObjectRoot.h"
#include "platform/grphcs/GraphicsContentSource.h"
#include "platform/grphcs/GraphicsDispatch.h"
#include "platform/grphcs/GraphicsInterfaces.h"
#include "platform/grphcs/MarkupDocumentBytes.h"
#include "platform/grphcs/MarkupGroupWriter.h"
#include "platform/grphcs/Recording.h"

namespace grphcs {

struct MarkupDocument;

/// Writes every drawing call into an SVG 1.1 document in device pixels: shapes as paths, text as
/// text elements (laid out with the measuring target's metrics, escaped), hatches as patterns,
/// gradients as gradients, clips as clip paths, pictures of other targets replayed as vectors
/// (or embedded as PNG when they keep no recording), and markup groups as <g> elements with the
/// attributes of their attribute text (a rectangle group adds data-rect="left top right bottom").
/// Drawing without a document answers E_UNEXPECTED. Strokes get the same half-pixel placement
/// as on the Cairo target, so the document shows what a PNG of the same calls shows.
class PLATFORM_API MarkupGraphics : public com::ObjectRoot<MarkupGraphics>,
                                    public GraphicsDispatch<MarkupGraphics, IMarkupGraphics>,
                                    public GraphicsContentSource,
                                    public MarkupDocumentBytes,
                                    public MarkupGroupWriter {
 public:
  static constexpr com::InterfaceEntry<MarkupGraphics> kInterfaceMap[] = {
      com::entry<MarkupGraphics, IMarkupGraphics>(),
      com::entryAs<MarkupGraphics, IMarkupGraphics>(IGraphics::iid),
      com::entryAs<MarkupGraphics, IMarkupGraphics>(ids::kIID_MarkupDocumentHold),
      com::entry<MarkupGraphics, GraphicsContentSource>(),
      com::entry<MarkupGraphics, MarkupDocumentBytes>(),
      com::entry<MarkupGraphics, MarkupGroupWriter>()};

  /// A new markup target without a document; raises std::bad_alloc when out of memory.
  static com::ComPtr<IMarkupGraphics> create();
  /// The creator under which the host registers the class (no aggregation).
  static HRESULT createInstance(IUnknown* outer, const IID& iid, void** out);
  /// The SVG document (UTF-8, with the XML declaration) of a recording replayed onto a document of
  /// the size, text measured by measuringTarget (null: the platform's own metrics); open groups
  /// and saved states of the recording are closed at the end. Raises core::Exception on failure.
  static std::vector<uint8_t> renderSvg(const Recording& recording, core::Size size,
                                        IGraphics* measuringTarget);

  MarkupGraphics();
  ~MarkupGraphics();

  /// Closes what is still open and hands over the document, as takeDocumentText would.
  std::string finishDocument(bool withDeclaration);
  /// The same in bytes, as written.
  std::vector<uint8_t> finishDocumentBytes(bool withDeclaration);

  // IMarkupGraphics.
  HRESULT setMarkupOption(int32_t option) override;
  HRESULT beginDocument(IGraphics* measuringTarget, const tql::WString& name,
                        const core::Rect& rect, int32_t flag) override;
  HRESULT takeDocumentText(tql::WString* text, int32_t flag, int32_t reserved) override;
  HRESULT takeDocumentUtf8(std::string* text, int32_t flag, int32_t reserved) override;

  // MarkupDocumentBytes.
  HRESULT takeDocumentBytes(std::vector<uint8_t>* bytes, int32_t flag, int32_t reserved) override;
  void expectDocumentSize(std::size_t bytes) override { m_lastDocumentSize = bytes; }

  // MarkupGroupWriter.
  HRESULT beginAttributedGroup(std::span<const MarkupGroupAttribute> attributes) override;
  HRESULT beginClassGroup(std::string_view className) override;
  HRESULT writeEmptyClassGroups(std::string_view prefix, std::span<const int32_t> numbers) override;

  // IGraphics queries.
  HRESULT getPicture(core::KyPicture* picture, int32_t format) override;
  HRESULT createLogicalFont(const core::Font& font, core::KyLogFont* logFont, int32_t dpi,
                            IUnknown* style, const core::CompositeID& styleEntry,
                            int32_t zoomPercent, double angle, int32_t flag) override;
  HRESULT getFontHeight(const core::KyLogFont& font, int32_t* height) override;
  int32_t getDrawingMode() override { return m_drawingMode; }
  int32_t getTextRenderingMode() override { return m_textRenderingMode; }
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
  IUnknown* attachedObject() override { return m_attached.get(); }
  HRESULT createPath(GraphicsPath** path) override;
  HRESULT getTransform(Matrix* matrix) override;

  // GraphicsContentSource.
  core::Size contentSize() override;
  const Recording* contentRecording() override { return nullptr; }
  cairo_surface_t* contentSurface() override { return nullptr; }
  const char* contentKind() override { return "markup"; }
  const TextMeasurer& textMeasurer() override;

  /// An outline without a frame is written straight from the caller's points: markers come by
  /// the hundred thousand, and a copy of their points for each call was a part of their time.
  HRESULT fillPolygon(const BrushBase* brush, const core::Point* points, int32_t pointsCount,
                      int32_t fillMode, const PenSpec* framePen) override;

  /// The attribute text is parsed once, where the call is taken, and not kept.
  HRESULT beginGroup(const tql::WString& attributes) override;

  template <class Call>
  HRESULT execute(Call& call) {
    if (!m_document) return E_UNEXPECTED;
    return run(call);
  }
  void onCallFailed(const char*, HRESULT) {}

 private:
#define GRPHCS_DECLARE_RUN(Type, ...) HRESULT run(const ops::Type& call);
  GRPHCS_DRAW_OPERATIONS(GRPHCS_DECLARE_RUN)
#undef GRPHCS_DECLARE_RUN
  /// A group with the checked attributes, or none when groups are not written.
  HRESULT openGroup(std::span<const MarkupGroupAttribute> attributes);
  /// The same for a checked class name, written as it is.
  HRESULT openClassGroup(std::string_view className);
  HRESULT fillUnframedPolygon(std::span<const core::Point> points, const ops::BrushValue& brush,
                              int32_t fillRule);

  int32_t m_option = 0;
  int32_t m_drawingMode = kDrawingModeDefault;
  int32_t m_textRenderingMode = 0;
  com::ComPtr<IUnknown> m_attached;
  std::unique_ptr<MarkupDocument> m_document;
  /// The length of the last document handed over. The next one, mostly a picture of the same
  /// chart, starts with that much room instead of growing by doubling: each doubling copied the
  /// text so far into fresh pages.
  std::size_t m_lastDocumentSize = 0;
};

}  // namespace grphcs
