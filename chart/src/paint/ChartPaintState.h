#pragma once
// What a chart keeps between and during its paints: the flags of the paint protocol, the zoom and
// the scale factor that follows it, the layer table, the renderers of the chart types without a
// painter of their own, the painters, the monochrome brushes of a pass and the objects a host installs around a paint (deadline, markup tagger).
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/ChartSelectedObjects.h"
#include "paint/ChartPainters.h"
#include "paint/MonochromeBrushCache.h"
#include "paint/PaintContext.h"
#include "paint/PaintLayers.h"
#include "paint/PaintRecords.h"
#include "paint/TypeRenderer.h"
#include "platform/com/ComPtr.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// What a picture of the render model's route was painted for, beside the chart's own state: a
/// picture of another size, format, host version, DPI, style source, language or colour mode is
/// laid out anew.
struct PictureSceneKey {
  int32_t width = 0;
  int32_t height = 0;
  int32_t format = 0;
  int32_t version = 0;
  int32_t dpi = 0;
  const void* style = nullptr;
  tql::WString language;
  bool monochrome = false;
  bool scrollBars = false;
  /// The chart's areas as the picture's presenter placed them.
  std::array<core::Rect, 8> areas{};
  /// The selection drawn: the host's presenters change it without a change report.
  SelectedIdSet selectedPoints;
  SelectedIdSet selectedSeries;
  SelectedValueSet selectedValues;
  bool operator==(const PictureSceneKey& other) const = default;
};

/// The presenter of the chart's last picture on the render model's route, with its laid-out scene:
/// the next picture of the same key paints from it. Every change of the chart drops it, so a kept
/// scene never outlives the state it was built from; a picture that is painting holds its own
/// reference, so a drop while it paints frees nothing under it.
class KeptPictureScene {
 public:
  /// The kept presenter when it was painted for key; null otherwise.
  IUnknown* presenterFor(const PictureSceneKey& key) const {
    return m_presenter && m_key == key ? m_presenter.get() : nullptr;
  }
  void keep(com::ComPtr<IUnknown> presenter, PictureSceneKey key) {
    m_presenter = std::move(presenter);
    m_key = std::move(key);
  }
  void drop() { m_presenter = nullptr; }

 private:
  com::ComPtr<IUnknown> m_presenter;
  PictureSceneKey m_key;
};

/// The chart owns one as a member. The plain flags are public state that the chart's accessors
/// read and write; the parts with rules of their own are reached through the operations below.
class ChartPaintState {
 public:
  ChartPaintState();
  ~ChartPaintState();
  ChartPaintState(const ChartPaintState&) = delete;
  ChartPaintState& operator=(const ChartPaintState&) = delete;

  /// A layout pass runs before the next paint (the custom model, an owner's plot).
  bool layoutPassPending = false;
  /// The legend's regions are still to be recorded by a legend paint.
  bool legendLayoutPending = false;
  /// The paint records hit regions, drawn points and the frame origin.
  bool interactive = false;
  /// The paint records the secondary regions: the texts of the scales and the data table.
  bool collectSecondaryRegions = false;
  bool paintOptionA = false;
  bool layoutScrolling = false;
  /// Black-and-white output of the single-pass paints and of the draws into a foreign target.
  bool monochrome = false;
  int32_t zoom = 100;
  /// What pens and pixel sizes are multiplied by; follows the zoom and the host's DPI.
  double scaleFactor = 1.0;
  bool hostFlag = false;
  /// The custom model's context for the calculation, handed back to the model when it paints
  /// (not owned).
  void* calculatorModelContext = nullptr;
  /// True while the chart draws into a foreign target (no legend regions are recorded).
  bool foreignTarget = false;
  /// True while a draw into a foreign target works on a temporary layout and calculation.
  bool temporaryLayout = false;
  /// True while getPicture renders with the scroll-bar report requested.
  bool pictureScrollBars = false;
  /// The length of the last markup picture: the next one, mostly of the same chart, is written
  /// into room of that length from the start instead of growing to it.
  std::size_t markupPictureSize = 0;
  /// True while getPicture renders: nothing reads what painters record there (the picture's
  /// recalculation clears it, and the next screen paint records anew), so painters get no records.
  bool renderingPicture = false;
  /// The zoom of the last draw into a foreign target.
  int32_t drawingZoom = 100;
  /// An animation was in progress at the last paint.
  bool animationRunning = false;
  int32_t paintMode = 0;
  /// The bands over the selected points while the plot background paints (painters/PlotAreaPainter.h).
  com::ComPtr<IUnknown> selectedPointBands;
  /// The cached layers of the picture; a change drops them.
  std::array<std::shared_ptr<PaintLayer>, kPaintLayerCount> layers;
  /// The scene of the last picture on the render model's route; a change drops it with the layers.
  KeptPictureScene keptScene;

  /// zoom x dpi / 96 / 100, with a negative zoom read as the unsigned number it was stored as.
  void refreshScaleFactor(double hostDpi);

  /// Keeps renderer for type, replacing the one it had; false (nothing kept) for a null renderer
  /// or one that does not accept the type.
  bool registerTypeRenderer(int32_t type, TypeRendererRef renderer);
  /// The renderer kept for type when it still accepts the type; empty otherwise.
  TypeRendererRef typeRendererFor(int32_t type) const;

  /// The painters of the chart's parts (borrowed; they outlive the chart); null restores the
  /// built-in ones.
  void setPainters(const ChartPainters* painters) {
    m_painters = painters ? painters : &builtInPainters();
  }
  const ChartPainters& painters() const { return *m_painters; }

  MonochromeBrushCache& monochromeBrushes() { return m_monochromeBrushes; }

  /// Held while installed; null removes it.
  void setPaintDeadline(IUnknown* deadline);
  bool hasPaintDeadline() const { return m_paintDeadline != nullptr; }
  /// False without a deadline or when the installed object is no paint deadline.
  bool isPaintDeadlineExpired() const;
  /// Held while installed; null removes it. An object without the markup interface is held but
  /// tags nothing.
  void setMarkupTagger(IUnknown* tagger);
  IUnknown* markupTagger() const { return m_markupTagger.get(); }

  /// What one painter call reads, with source, calculation and records borrowed for it: the
  /// monochrome brushes, painters and tagger of this state, and records unless a picture is
  /// rendering or the render model draws the chart. The corner label flow is the caller's to add.
  PaintContext context(grphcs::IGraphics* target, bool monochrome, const ChartSource* source,
                       const ChartCalculator* calculation, PaintRecords* records,
                       ReferenceDrawnGeometry* referenceGeometry = nullptr);

 private:
  std::map<int32_t, TypeRendererRef> m_typeRenderers;
  const ChartPainters* m_painters = &builtInPainters();
  MonochromeBrushCache m_monochromeBrushes;
  com::ComPtr<IUnknown> m_paintDeadline;
  com::ComPtr<IUnknown> m_markupTagger;
  /// The installed tagger's markup interface, which painters call through their context.
  com::ComPtr<ChartMarkupTagger> m_tagger;
};

}  // namespace chart
