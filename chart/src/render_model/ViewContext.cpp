/*
 * Ties shape elements to animation timelines and resolves colours, borders and fonts against the
 * chart's style. Both bind methods ask animationFactory for a timeline maker and leave the choice
 * between dropping, retiming and creating an animator to bindAnimator. The style methods share the
 * style object and DPI stored by setStyleSource, so that call has to come before them for the
 * chart's style to count.
 */
#include "render_model/ViewContext.h"

#include "module/ColorShading.h"
#include "module/ModuleStatics.h"
#include "module/ProcessServices.h"
#include "paint/PixelRounding.h"
#include "platform/grphcs/IGraphics.h"
#include "platform/host/AppEnvironment.h"
#include "render_model/ElementAnimator.h"
#include "render_model/ShapeElement.h"
#include "render_model/StyleAnimator.h"

namespace chart {

namespace {

/// The binding of one animator: drop it without a factory; retime it when it exists; else make it
/// with the timing and a timeline that steps it.
template <class Current, class Make, class Drop>
void bindAnimator(host::ElementFactory* factory, const AnimationTiming& timing, Current current,
                  Make make, Drop drop) {
  // Without a factory nothing could step an animator, so an existing one goes too.
  if (!factory) {
    drop();
    return;
  }
  // An existing animator keeps its timeline and takes only the new timing.
  if (ElementAnimator* animator = current()) {
    animator->setTiming(timing);
    return;
  }
  ElementAnimator& animator = make();
  animator.setTiming(timing);
  animator.setTimeline(factory->createTimeline(&animator));
}

}  // namespace

// Replacing the host also resets both default timings, so timings meant to last must be set after
// this call.
void ViewContext::setHost(com::ComPtr<host::ChartHostExtension> host) {
  m_host = std::move(host);
  m_geometryTiming = kDefaultViewTiming;
  m_styleTiming = kDefaultViewTiming;
}

// Switched-off animations outrank both sources, and a lent timeline factory outranks the host.
com::ComPtr<host::ElementFactory> ViewContext::animationFactory() const {
  if (m_animationsOff) return nullptr;
  if (m_timelineFactory) return m_timelineFactory;
  if (!m_host) return nullptr;
  return m_host->getElementFactory();
}

// The local pointer keeps the factory alive while bindAnimator works with the bare one.
void ViewContext::bindGeometryAnimator(ShapeElement& element, const AnimationTiming* timing) const {
  com::ComPtr<host::ElementFactory> factory = animationFactory();
  bindAnimator(
      factory.get(), timing ? *timing : m_geometryTiming,
      [&] { return element.currentGeometryAnimator(); },
      [&]() -> ElementAnimator& { return element.geometryAnimator(); },
      [&] { element.dropGeometryAnimator(); });
}

void ViewContext::bindStyleAnimator(ShapeElement& element, const AnimationTiming* timing) const {
  com::ComPtr<host::ElementFactory> factory = animationFactory();
  bindAnimator(
      factory.get(), timing ? *timing : m_styleTiming,
      [&]() -> ElementAnimator* { return element.currentStyleAnimator(); },
      [&]() -> ElementAnimator& { return element.styleAnimator(); },
      [&] { element.dropStyleAnimator(); });
}

void ViewContext::setStyleSource(com::ComPtr<IUnknown> style, int32_t hostDpi) {
  m_style = std::move(style);
  m_hostDpi = hostDpi;
}

uint32_t ViewContext::styleColorArgb(const core::Color& color) const {
  uint32_t argb = 0;
  return resolveStyleColor(argb, color, m_style.get(), core::kInvalidKyStyleEntryId);
}

BorderSpec ViewContext::styleBorder(const core::KyBorder& border) const {
  // Style and width start at zero so that the result is defined even when no environment fills it
  // in.
  core::KyBorderDescription resolved;
  resolved.style = 0;
  resolved.width = 0;
  if (host::AppEnvironment* environment = getAppEnvironment())
    environment->styleBorder(border, m_style.get(), resolved);
  return BorderSpec{resolved.style, resolved.width, core::kInvalidKyStyleEntryId};
}

void ViewContext::makeElementLogicalFont(const RenderTransform& context, const core::Font& font,
                                         core::KyLogFont& out) const {
  if (!context.target) return;
  const core::Font& resolved = font.kind() == core::FontKind::Automatic ? chartStyleFont() : font;
  // The font scale travels as a whole percentage: 1.25 becomes 125.
  const int32_t percent = roundPixel(context.fontScale * 100.0);
  context.target->createLogicalFont(resolved, &out, m_hostDpi, m_style.get(),
                                    core::kInvalidKyStyleEntryId, percent, 0.0, 1);
}

// A set handler takes the request alone; the host is then not asked as well.
void ViewContext::invalidateHostView() const {
  if (m_repaint) {
    m_repaint();
    return;
  }
  if (m_host) m_host->invalidateView();
}

}  // namespace chart
