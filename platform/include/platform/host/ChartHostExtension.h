#pragma once
// The host's extension of a chart: an object of the host that every chart aggregates when it is
// made (the first class listed in the category ids::kCATID_ChartHostExtension) and tells of its
// changes, undo steps and scroll bars, and asks about the host's view.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/HostIds.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/host/ElementFactory.h"

namespace grphcs {
struct IGraphics;
}

namespace host {

/// Scroll-bar kinds of the chart's view.
constexpr int32_t kScrollBarHorizontal = 0;
constexpr int32_t kScrollBarVertical = 1;
constexpr int32_t kScrollBarLegend = 2;

/// The legend measured for the width being dragged while it is resized, so that the host can
/// show whether its items will fit or scroll: the widest item text, the legend's line height and
/// the tallest item text wrapped to the dragged width (less the legend's borders, the line height
/// and 4 pixels). measured is false, and the rest 0, when the legend has no items to measure.
struct LegendResizeMeasure {
  bool measured = false;
  int32_t maxTextWidth = 0;
  int32_t lineHeight = 0;
  int32_t maxItemHeight = 0;
};

/// ids::kIID_ChartHostExtension. Calls come from the chart on the host's thread; none raises
/// exceptions except the stream operations (core::Exception for a damaged stream).
struct ChartHostExtension : IUnknown {
  static constexpr IID iid = ids::kIID_ChartHostExtension;

  /// Once, right after the chart aggregated the extension; chart is the chart's IUnknown (not
  /// counted: the chart owns the extension).
  virtual void attach(IUnknown* chart) = 0;
  virtual void customModelChanged() = 0;
  virtual bool supportsScrollBars() = 0;
  virtual bool isScrollBarShown(int32_t kind) = 0;
  virtual void refreshScrollBar(int32_t kind) = 0;
  virtual void hideScrollBar(int32_t kind) = 0;
  virtual void showScrollBar(int32_t kind, const core::Rect& rect) = 0;
  virtual void moveScrollBar(int32_t kind, const core::Rect& rect) = 0;
  virtual bool isRuntimeMode() = 0;
  virtual bool isSampleDataShown() = 0;
  virtual bool isDataSetChoiceStale() = 0;
  virtual bool isSampleDataPreferred() = 0;
  virtual bool keepAreaSelection() = 0;
  /// The chart is about to change: the host records an undo step.
  virtual void recordUndo() = 0;
  /// The chart changed.
  virtual void chartChanged() = 0;
  /// The host's binder of data sources, with one reference, in *binder (null when none).
  virtual void getDataSourceBinder(IUnknown** binder) = 0;
  virtual void chartTypeChanged() = 0;
  virtual void dataHostDetached() = 0;
  virtual int32_t getHorizontalScrollBarHeight() = 0;
  virtual int32_t getVerticalScrollBarWidth() = 0;
  virtual bool getBooleanOption() = 0;
  /// The chart must be painted again.
  virtual void invalidateView() = 0;
  virtual void dataHostDetaching() = 0;
  virtual void setTransparent(bool transparent) = 0;
  virtual void setLegacyHeaderFlag(bool flag) = 0;
  virtual void setBorderColor(const core::Color& color) = 0;
  virtual void setBorder(const core::KyBorder& border) = 0;
  /// True when the extension keeps data of its own in the chart's stream.
  virtual bool hasStreamData() = 0;
  /// Appends exactly one list to the storage's stream.
  virtual void writeStreamData(core::IOutPersistenceStorage& storage) = 0;
  /// Reads the list writeStreamData wrote.
  virtual void readStreamData(core::IInPersistenceStorage& storage) = 0;
  /// Dots per inch of the host's view.
  virtual int32_t getDpi() = 0;
  /// An object for the chart's drawing target to attach, with one reference, in *resource
  /// (null when none).
  virtual void getDrawingResource(IUnknown** resource) = 0;
  virtual void notify() = 0;
  /// The host's maker of animation timelines; empty when the host animates nothing.
  virtual com::ComPtr<ElementFactory> getElementFactory() = 0;

  /// True while the host shows the chart's selection.
  virtual bool isSelectionShown() = 0;
  /// The chart scrolled (1: vertically).
  virtual void scrollNotice(int32_t direction) = 0;
  virtual bool keepsAllScaleLevels() = 0;
  /// An area of the chart was selected (its number).
  virtual void areaSelected(int32_t area) = 0;
  /// True when the chart's areas must not be moved or resized.
  virtual bool areasLocked() = 0;
  virtual bool showsAreaSelection() = 0;
  virtual bool allowsFieldAreasWithoutSource() = 0;
  /// The chart is about to release the data object it is bound to.
  virtual void bindingReleasing() = 0;
  /// True while the host has binding work of its own to finish before the chart rebinds.
  virtual bool hasPendingBindingWork() = 0;
  virtual void completePendingBindingWork() = 0;
  /// An area drag is about to change the areas: the host opens its undo step, which recordUndo
  /// closes.
  virtual void beginAreaUndo() = 0;
  /// The host's pointer-tracking loop of an area drag: beginTracking, then runTracking, which
  /// hands every pointer move to the chart (IChart::dragAreaTo) until the button is released and
  /// answers 1 when the drag is to be applied (another value drops it), then endTracking.
  virtual void beginTracking() = 0;
  virtual int32_t runTracking() = 0;
  virtual void endTracking() = 0;
  /// Draws the frame of the selected area with its eight handles on target. handles is the
  /// chart's area layout, which the host hands back to the chart's handle setters
  /// (IChart::setLayoutRect0 .. 7) for the handle rectangles it drew.
  virtual void drawAreaSelectionFrame(grphcs::IGraphics* target, const core::Rect& frame,
                                      int32_t reserved, void* handles) = 0;
  /// Draws the outline of the rectangle being dragged; legendResize tells a resize of the legend,
  /// whose measure at the dragged width legendMeasure gives (null for any other drag; borrowed for
  /// the call) and whose outer and content rectangles follow.
  virtual void drawAreaDragOutline(grphcs::IGraphics* target, const core::Rect& dragRect,
                                   bool legendResize, const LegendResizeMeasure* legendMeasure,
                                   int32_t mode, const core::Rect& legendOuter,
                                   const core::Rect& legendContent) = 0;

 protected:
  ~ChartHostExtension() = default;
};

}  // namespace host
