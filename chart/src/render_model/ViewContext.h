#pragma once
// What the model presenter lends the views it builds: the animation of their elements on host
// timelines and the style services that reach the chart (colours, fonts).
#include <cstdint>
#include <functional>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/host/ChartHostExtension.h"
#include "render_model/AnimationTiming.h"
#include "render_model/BorderSpec.h"
#include "render_model/RenderTransform.h"

namespace chart {

class FreeSpaceLabelSet;
class ShapeElement;

/// Views keep a borrowed pointer to it and copy its default timings when they are made.
class ViewContext {
 public:
  ViewContext() = default;
  ViewContext(const ViewContext&) = delete;
  ViewContext& operator=(const ViewContext&) = delete;

  /// The host's extension, whose element factory makes the timelines (null: no host). Both default
  /// timings become kDefaultViewTiming.
  void setHost(com::ComPtr<host::ChartHostExtension> host);
  /// The maker of the timelines that step the elements' animators, in place of the host's
  /// element factory (the presenter's site lends its timeline this way); null: the host's.
  void setTimelineFactory(com::ComPtr<host::ElementFactory> factory) {
    m_timelineFactory = std::move(factory);
  }
  /// The timings views copy when they are made, for geometry and for style alike.
  void setDefaultTimings(const AnimationTiming& timing) {
    m_geometryTiming = timing;
    m_styleTiming = timing;
  }
  /// With animations off, binding drops the elements' animators.
  void setAnimationsOff(bool off) { m_animationsOff = off; }
  bool animationsOff() const { return m_animationsOff; }
  /// Whether animators bound now would run: a factory of the host's and animations on.
  bool animates() const { return animationFactory() != nullptr; }
  const AnimationTiming& geometryTiming() const { return m_geometryTiming; }
  const AnimationTiming& styleTiming() const { return m_styleTiming; }

  /// Without a host, without an element factory of the host, or with animations off, drops the
  /// element's geometry animator, so that geometry changes apply at once. Otherwise gives the
  /// existing animator the timing (null: the default geometry timing), or makes one with the
  /// timing and a new timeline of the host's that steps it.
  void bindGeometryAnimator(ShapeElement& element, const AnimationTiming* timing) const;
  /// The same for the style animator, with the default style timing.
  void bindStyleAnimator(ShapeElement& element, const AnimationTiming* timing) const;

  /// The chart's style object (against which colours and fonts resolve) and the host's DPI.
  void setStyleSource(com::ComPtr<IUnknown> style, int32_t hostDpi);
  /// The colour resolved against the chart's style, opaque 0xFFRRGGBB.
  uint32_t styleColorArgb(const core::Color& color) const;
  /// The border resolved by the application environment against the chart's style; the empty
  /// border without an environment.
  BorderSpec styleBorder(const core::KyBorder& border) const;
  /// Fills out with the logical font of font for the context's font scale (percent = fontScale x
  /// 100, rounded); an automatic font stands for the module's default text font. Without a target
  /// out stays as it was, as it does when the target refuses the font.
  void makeElementLogicalFont(const RenderTransform& context, const core::Font& font,
                              core::KyLogFont& out) const;

  /// The labels that wait to be placed in the free space of the painted scene (borrowed; null:
  /// such labels are not placed).
  void setFreeSpaceLabels(FreeSpaceLabelSet* labels) { m_freeSpaceLabels = labels; }
  FreeSpaceLabelSet* freeSpaceLabels() const { return m_freeSpaceLabels; }

  /// Asks the host to paint the whole control again; nothing without a host.
  void invalidateHostView() const;
  /// Who is asked for that repaint in place of the host's extension (the presenter's site); an
  /// empty handler gives the request back to the extension.
  void setRepaintHandler(std::function<void()> handler) { m_repaint = std::move(handler); }

 private:
  /// The host's element factory; empty without a host, without one of the host's, or with
  /// animations off.
  com::ComPtr<host::ElementFactory> animationFactory() const;

  com::ComPtr<host::ChartHostExtension> m_host;
  com::ComPtr<host::ElementFactory> m_timelineFactory;
  std::function<void()> m_repaint;
  bool m_animationsOff = false;
  AnimationTiming m_geometryTiming = kDefaultViewTiming;
  AnimationTiming m_styleTiming = kDefaultViewTiming;
  com::ComPtr<IUnknown> m_style;
  int32_t m_hostDpi = 96;
  FreeSpaceLabelSet* m_freeSpaceLabels = nullptr;
};

}  // namespace chart
