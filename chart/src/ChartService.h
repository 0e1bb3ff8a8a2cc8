#pragma once
// The component's process service: one object per host process, made by the host inside an
// object of its own and found as the service ids::kSID_ChartService. Every subsystem reaches it
// through getRuntimeEnvironment. It bundles stateless utilities (palette colours, chart-type
// groups, time units, text and language utilities, text fitting, arc text and drawing
// forwarders), a little process-wide state (the animation setting, chart reset stamps, the
// animation governor, the client flag) and entry points (presenter choice, markup rendering,
// selection XML forms).
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "interactive/ChartAnimationGovernorImpl.h"
#include "interactive/ChartsAnimationSetting.h"
#include "interactive/TextUtilities.h"
#include "module/ChartRuntime.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Color.h"
#include "platform/core/Date.h"
#include "platform/core/DateSpan.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/Pen.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}
namespace xmob {
struct IXmobFactory;
struct IXmobProperty;
struct IXmobReadContext;
struct IXmobSerializer;
struct IXmobReader;
struct IXmobWriteContext;
struct IXmobWriter;
}  // namespace xmob

namespace chart {

struct IChart;
struct IChartsViewSettings;
class ChartAnimationGovernor;
class ChartPresenter;
class ChartSelectedObjects;
struct GanttSelectionParams;

/// The service interface; its identifier is the service identifier. It extends the runtime
/// questions of module/ChartRuntime.h, its only base, which the layers below the façade use.
/// Drawing operations take the caller's target, borrowed for the call; a null target or a null
/// colour, brush or rectangle draws nothing (and measuring answers 0). Colours handed to targets
/// are ARGB 0xAARRGGBB; the colours of the pair table are Windows colour words 0x00BBGGRR. Errors
/// raise platform exceptions.
class ChartService : public ChartRuntime {
 public:
  static constexpr IID iid = ids::kSID_ChartService;

  /// The UI text "IDS_DELETEDITEMEXC": what an operation on a deleted item reports.
  virtual tql::WString deletedItemMessage() = 0;

  /// date plus count units (TimeScaleUnitType codes); *clamped (may be null) tells whether a
  /// month, quarter or year step moved the day back to the end of a shorter month. A result
  /// outside the date range raises core::Exception.
  virtual core::Date addTimeUnits(core::Date date, int32_t unit, int32_t count, bool* clamped) = 0;
  virtual core::Date beginOfUnit(core::Date date, int32_t unit) = 0;
  virtual core::Date endOfUnit(core::Date date, int32_t unit) = 0;
  virtual bool isFixedLengthUnit(int32_t unit) = 0;
  virtual core::DateSpan unitLength(int32_t unit) = 0;
  virtual core::DateSpan approxUnitLength(int32_t unit) = 0;
  virtual int32_t unitPartOrigin(int32_t unit) = 0;
  virtual int32_t unitPartOfDate(core::Date date, int32_t unit) = 0;
  /// The display name of a unit; the UI text of the empty key for a code that is not a unit.
  virtual void unitName(int32_t unit, tql::WString& name) = 0;
  /// The display name of a TimeScaleDayFormat code.
  virtual void dayFormatName(int32_t format, tql::WString& name) = 0;

  /// Appends the display forms of first (kind 2) and second (kind 3) as the flags ask.
  virtual void joinLocalStrings(bool withFirst, bool withSecond, const core::LocalWString& first,
                                const core::LocalWString& second,
                                std::vector<LocalTextEntry>& entries) = 0;
  virtual void splitAtSlash(const tql::WString& text, tql::WString& head, tql::WString& tail) = 0;
  /// A head that is not a decimal number raises core::Exception and leaves the outputs alone.
  virtual void parseUnsigned(const tql::WString& text, uint32_t& value, tql::WString& tail) = 0;
  virtual void parseInt64(const tql::WString& text, int64_t& value, tql::WString& tail) = 0;
  virtual void searchAreaName(int32_t area, tql::WString& name) = 0;

  /// Shortens text with dots until it is at most width pixels wide; the width measured last, or
  /// 0 when nothing fits.
  virtual int32_t fitTextToWidth(grphcs::IGraphics* graphics, const core::KyLogFont& font,
                                 tql::WString& text, int32_t width) = 0;
  /// Breaks text into lines that fit the rectangle and draws them (alignments 0 start, 1 centre,
  /// 2 end).
  virtual void drawWrappedText(grphcs::IGraphics* graphics, const core::KyLogFont& font,
                               const uint32_t* argb, bool isVertical, int32_t alignAcross,
                               int32_t alignAlong, const tql::WString& text, int32_t left,
                               int32_t top, int32_t right, int32_t bottom) = 0;
  /// The widest line of text broken word by word onto at most lineLimit lines.
  virtual int32_t wrappedTextWidth(grphcs::IGraphics* graphics, const core::KyLogFont& font,
                                   const tql::WString& text, int32_t lineLimit) = 0;
  /// Writes text along an arc; the angles (radians) are read and written back; null angles draw
  /// nothing.
  virtual void drawTextOnArc(grphcs::IGraphics* graphics, const core::KyLogFont& font,
                             const uint32_t* argb, int32_t cx, int32_t cy, int32_t radius,
                             double* startAngle, double* endAngle, const tql::WString& text,
                             double placement, bool isProportional) = 0;
  /// A filled triangle with its tip at (x, y); the fifth argument is ignored.
  virtual void fillTriangle(grphcs::IGraphics* graphics, int32_t direction, int32_t x, int32_t y,
                            int32_t size, int32_t unused, const grphcs::BrushSpec* brush) = 0;
  /// The chart marker as the painters draw it, without hit recording.
  virtual void drawMarker(int32_t kind, const grphcs::BrushSpec* brush, grphcs::IGraphics* graphics,
                          int32_t x, int32_t y, double size, const grphcs::PenSpec* pen,
                          double angle) = 0;
  /// The legend line sample as the painters draw it.
  virtual void drawLineSample(grphcs::IGraphics* graphics, bool isBlack, int32_t markerKind,
                              grphcs::PenSpec pen, const uint32_t* argb, const core::Rect* box) = 0;
  /// 0 line and area family, 1 pie, gauge and funnel family, 2 every other number.
  virtual int32_t chartTypeGroup(int32_t chartType) = 0;

  /// The cached user setting "ChartsAnimation" (borrowed), or null.
  virtual IChartsViewSettings* getChartsAnimation() = 0;
  virtual void reloadChartsAnimation() = 0;
  virtual void eraseStamp(IChart* chart) = 0;
  virtual com::ComPtr<ChartPresenter> renderMarkupText(IChart* chart, int32_t width, int32_t height,
                                                       double scale, tql::WString& text,
                                                       bool textFlag, bool withTagger,
                                                       const tql::WString& documentName,
                                                       int32_t documentFlag) = 0;
  virtual com::ComPtr<ChartPresenter> renderMarkup(IChart* chart, grphcs::IGraphics* graphics,
                                                   const core::Rect* rect, double scale,
                                                   bool whiteBackground, bool withTagger,
                                                   bool hideSelection) = 0;

  /// The font that replaces an automatic font for the process's compatibility version; a static
  /// value.
  virtual const core::Font& defaultFont() = 0;
  /// Points picture at the frame of chartType (0..46) in the module's strip of chart-type icons.
  virtual void chartTypePicture(int32_t chartType, core::KyPicture& picture) = 0;

  /// Writes selection as the element of property (of the caller's type) through the caller's
  /// serializer, writer and context; nothing for a null or empty set. Raises XMOBException.
  virtual void selectedObjectsToXml(ChartSelectedObjects* selection, xmob::IXmobProperty* property,
                                    xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                    xmob::IXmobWriteContext* context) = 0;
  /// A new set read from the element the reader stands on; raises XMOBException.
  virtual com::ComPtr<ChartSelectedObjects> selectedObjectsFromXml(
      xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
      xmob::IXmobReadContext* context) = 0;
  virtual void coerceToColumnType(IChart* chart) = 0;

  /// The client flag that getFlag answers.
  virtual void setFlag(bool isClient) = 0;

  /// The Gantt selections in the same way: params as the element of property, nothing without
  /// ids; reading adds to params' ids. Raise XMOBException.
  virtual void ganttValuesSelectionToXml(const GanttSelectionParams& params,
                                         xmob::IXmobProperty* property,
                                         xmob::IXmobSerializer* serializer,
                                         xmob::IXmobWriter* writer,
                                         xmob::IXmobWriteContext* context) = 0;
  virtual void ganttValuesSelectionFromXml(xmob::IXmobSerializer* serializer,
                                           xmob::IXmobReader* reader,
                                           xmob::IXmobReadContext* context,
                                           GanttSelectionParams& params) = 0;
  virtual void ganttIntervalsSelectionToXml(const GanttSelectionParams& params,
                                            xmob::IXmobProperty* property,
                                            xmob::IXmobSerializer* serializer,
                                            xmob::IXmobWriter* writer,
                                            xmob::IXmobWriteContext* context) = 0;
  virtual void ganttIntervalsSelectionFromXml(xmob::IXmobSerializer* serializer,
                                              xmob::IXmobReader* reader,
                                              xmob::IXmobReadContext* context,
                                              GanttSelectionParams& params) = 0;

 protected:
  ~ChartService() = default;
};

/// The service object: the one implementation of ChartService, made only inside an outer object
/// (com::Creator with Aggregation::Only: E_FAIL without one). The interface's IUnknown operations are the outer
/// object's; the inner IUnknown answers IUnknown and ChartService only. Operations whose
/// subsystems the component does not have yet raise an "unsupported" core::Exception.
class ChartServiceObject : public com::ObjectRoot<ChartServiceObject>, public ChartService {
 public:
  static constexpr com::InterfaceEntry<ChartServiceObject> kInterfaceMap[] = {
      com::entry<ChartServiceObject, ChartService>()};

  ChartServiceObject() = default;

  core::Color paletteColor(int32_t index) override;
  core::Color paletteColor2(int32_t index) override;
  tql::WString deletedItemMessage() override;
  core::Date addTimeUnits(core::Date date, int32_t unit, int32_t count, bool* clamped) override;
  core::Date beginOfUnit(core::Date date, int32_t unit) override;
  core::Date endOfUnit(core::Date date, int32_t unit) override;
  bool isFixedLengthUnit(int32_t unit) override;
  core::DateSpan unitLength(int32_t unit) override;
  core::DateSpan approxUnitLength(int32_t unit) override;
  int32_t unitPartOrigin(int32_t unit) override;
  int32_t unitPartOfDate(core::Date date, int32_t unit) override;
  void unitName(int32_t unit, tql::WString& name) override;
  void dayFormatName(int32_t format, tql::WString& name) override;
  void joinLocalStrings(bool withFirst, bool withSecond, const core::LocalWString& first,
                        const core::LocalWString& second,
                        std::vector<LocalTextEntry>& entries) override;
  void copyLanguageText(core::LocalWString& text, std::u16string_view targetLanguage,
                        std::u16string_view sourceLanguage) override;
  void splitAtSlash(const tql::WString& text, tql::WString& head, tql::WString& tail) override;
  void parseUnsigned(const tql::WString& text, uint32_t& value, tql::WString& tail) override;
  void parseInt64(const tql::WString& text, int64_t& value, tql::WString& tail) override;
  void searchAreaName(int32_t area, tql::WString& name) override;
  int32_t fitTextToWidth(grphcs::IGraphics* graphics, const core::KyLogFont& font,
                         tql::WString& text, int32_t width) override;
  void drawWrappedText(grphcs::IGraphics* graphics, const core::KyLogFont& font,
                       const uint32_t* argb, bool isVertical, int32_t alignAcross,
                       int32_t alignAlong, const tql::WString& text, int32_t left, int32_t top,
                       int32_t right, int32_t bottom) override;
  int32_t wrappedTextWidth(grphcs::IGraphics* graphics, const core::KyLogFont& font,
                           const tql::WString& text, int32_t lineLimit) override;
  void drawTextOnArc(grphcs::IGraphics* graphics, const core::KyLogFont& font, const uint32_t* argb,
                     int32_t cx, int32_t cy, int32_t radius, double* startAngle, double* endAngle,
                     const tql::WString& text, double placement, bool isProportional) override;
  void fillTriangle(grphcs::IGraphics* graphics, int32_t direction, int32_t x, int32_t y,
                    int32_t size, int32_t unused, const grphcs::BrushSpec* brush) override;
  void drawMarker(int32_t kind, const grphcs::BrushSpec* brush, grphcs::IGraphics* graphics,
                  int32_t x, int32_t y, double size, const grphcs::PenSpec* pen,
                  double angle) override;
  void drawLineSample(grphcs::IGraphics* graphics, bool isBlack, int32_t markerKind,
                      grphcs::PenSpec pen, const uint32_t* argb, const core::Rect* box) override;
  int32_t chartTypeGroup(int32_t chartType) override;
  IChartsViewSettings* getChartsAnimation() override;
  void reloadChartsAnimation() override;
  ChartAnimationGovernor& animationGovernor() override;
  bool isStampCurrent(IChart* chart) override;
  void storeStamp(IChart* chart) override;
  void eraseStamp(IChart* chart) override;
  com::ComPtr<ChartPresenter> renderMarkupText(IChart* chart, int32_t width, int32_t height,
                                               double scale, tql::WString& text, bool textFlag,
                                               bool withTagger, const tql::WString& documentName,
                                               int32_t documentFlag) override;
  com::ComPtr<ChartPresenter> renderMarkup(IChart* chart, grphcs::IGraphics* graphics,
                                           const core::Rect* rect, double scale,
                                           bool whiteBackground, bool withTagger,
                                           bool hideSelection) override;
  int32_t cycleCode(int32_t index) override;
  const core::Font& defaultFont() override;
  void chartTypePicture(int32_t chartType, core::KyPicture& picture) override;
  void selectedObjectsToXml(ChartSelectedObjects* selection, xmob::IXmobProperty* property,
                            xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                            xmob::IXmobWriteContext* context) override;
  com::ComPtr<ChartSelectedObjects> selectedObjectsFromXml(
      xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
      xmob::IXmobReadContext* context) override;
  bool isClassicRendering(IChart* chart) override;
  void coerceToColumnType(IChart* chart) override;
  void setFlag(bool isClient) override { m_isClient = isClient; }
  bool getFlag() override { return m_isClient; }
  void ganttValuesSelectionToXml(const GanttSelectionParams& params, xmob::IXmobProperty* property,
                                 xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                 xmob::IXmobWriteContext* context) override;
  void ganttValuesSelectionFromXml(xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                                   xmob::IXmobReadContext* context,
                                   GanttSelectionParams& params) override;
  void ganttIntervalsSelectionToXml(const GanttSelectionParams& params,
                                    xmob::IXmobProperty* property,
                                    xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
                                    xmob::IXmobWriteContext* context) override;
  void ganttIntervalsSelectionFromXml(xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
                                      xmob::IXmobReadContext* context,
                                      GanttSelectionParams& params) override;

 private:
  bool m_isClient = false;
  /// The reset stamp of each chart as its animation last saw it; a chart erases its entry when it
  /// goes, so no key outlives its chart.
  std::map<const IChart*, uint32_t> m_stamps;
  ChartAnimationGovernorImpl m_governor;
  ChartsAnimationSetting m_animationSetting;
};

/// Whether a chart of chartType, with or without a custom model, paints through its own painting
/// at the process's compatibility version rather than through the render model.
bool isClassicRenderingFor(bool hasCustomModel, int32_t chartType);

}  // namespace chart
