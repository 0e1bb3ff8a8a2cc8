#pragma once
// The fading effects that the presenters draw over highlighted items (a tinted rectangle, a slice
// with a band round its rim, a growing marker), and the two drawing callables of their hit
// regions (a point marker at a scale, a kept path stroked at a width).
#include <cstdint>

#include "interactive/HoverEffect.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/grphcs/Brush.h"
#include "platform/grphcs/GraphicsPath.h"
#include "platform/grphcs/Pen.h"
#include "platform/host/ElementFactory.h"

namespace chart {

/// The fade shared by the effects: a timeline of the host's animation service runs 0.5 s from the
/// start and again from fadeOut, eased by easeOutExponential. Without a service (or when it makes
/// no timeline) the progress counts as 1: the effect is drawn at its end state and is over at the
/// first step after fadeOut.
class PresenterHandlerBase : public HoverEffect {
 public:
  PresenterHandlerBase(host::ElementFactory* service, host::TimelineListener* listener);
  /// Finishes the timeline, so that it calls the listener no more.
  ~PresenterHandlerBase() override;
  PresenterHandlerBase(const PresenterHandlerBase&) = delete;
  PresenterHandlerBase& operator=(const PresenterHandlerBase&) = delete;

  /// Draws one frame (nothing without a target); false once the fade-out is over, true for ever
  /// before fadeOut.
  bool step(grphcs::IGraphics* target) override;
  /// Turns the effect round (reverse) and fades it out; a second call does nothing.
  void fadeOut() override;

 protected:
  bool isFadingOut() const { return m_fadingOut; }
  /// Draws the frame at the eased progress (0..1).
  virtual void draw(grphcs::IGraphics& target, float eased) = 0;
  /// Re-aims the from and to values for the fade-out.
  virtual void reverse() = 0;

 private:
  com::ComPtr<host::Timeline> m_timeline;
  bool m_fadingOut = false;
};

/// A rectangle tinted in the colour's red, green and blue, its alpha fading between from and to
/// (0..1; values outside are clamped when drawn).
class RectHighlightEffect final : public PresenterHandlerBase {
 public:
  RectHighlightEffect(host::ElementFactory* service, host::TimelineListener* listener,
                      const core::Rect& rect, uint32_t colour, float fromAlpha, float toAlpha);

  float currentAlpha() const { return m_currentAlpha; }

 private:
  void draw(grphcs::IGraphics& target, float eased) override;
  /// The fade-out runs the same alphas backwards.
  void reverse() override;

  core::Rect m_rect;
  uint32_t m_colour;
  float m_fromAlpha;
  float m_currentAlpha;
  float m_toAlpha;
};

/// A marker growing from one size to another under a translucent halo; as a ring (bubbles) only
/// an outline of the base size is drawn over the halo. The white outline shows only while the
/// effect fades in.
class MarkerHighlightEffect final : public PresenterHandlerBase {
 public:
  /// kind: a kind of draw_marker.
  MarkerHighlightEffect(host::ElementFactory* service, host::TimelineListener* listener,
                        int32_t kind, const core::Point& centre, uint32_t colour, float fromSize,
                        float toSize, float baseSize, bool ring);

  float currentSize() const { return m_currentSize; }

 private:
  void draw(grphcs::IGraphics& target, float eased) override;
  /// The fade-out shrinks from where the marker stands back to its start size.
  void reverse() override;

  int32_t m_kind;
  core::Point m_centre;
  uint32_t m_colour;
  float m_fromSize;
  float m_currentSize;
  float m_toSize;
  float m_baseSize;
  bool m_ring;
};

/// A pie slice tinted in the fill colour's red, green and blue, with a band of the band colour
/// between its rim and the rim grown by a fraction of the ellipse's width and height.
class SliceHighlightEffect final : public PresenterHandlerBase {
 public:
  /// ellipse: the bounds of the full ellipse; angles in radians, counterclockwise from +x.
  SliceHighlightEffect(host::ElementFactory* service, host::TimelineListener* listener,
                       const core::Rect& ellipse, double startAngle, double endAngle, uint32_t fill,
                       uint32_t band, float fromAlpha, float toAlpha, float fromGrowth,
                       float toGrowth);

  float currentAlpha() const { return m_currentAlpha; }
  float currentGrowth() const { return m_currentGrowth; }

 private:
  void draw(grphcs::IGraphics& target, float eased) override;
  void reverse() override;

  core::Rect m_ellipse;
  double m_startAngle;
  double m_endAngle;
  uint32_t m_fill;
  uint32_t m_band;
  float m_fromAlpha;
  float m_currentAlpha;
  float m_toAlpha;
  float m_fromGrowth;
  float m_currentGrowth;
  float m_toGrowth;
};

/// The classic presenter's names of the same effects.
using PieHighlightEffect = SliceHighlightEffect;
using ColumnHighlightEffect = RectHighlightEffect;

/// Draws one point marker at a scale: kind 0 a plain circle without outline, any other kind of
/// draw_marker with a black outline as wide as the scale.
class MarkerStamp {
 public:
  MarkerStamp(const core::Point& centre, double size, int32_t kind, const grphcs::BrushSpec& fill)
      : m_centre(centre), m_size(size), m_kind(kind), m_fill(fill) {}
  virtual ~MarkerStamp() = default;

  /// The marker of size x scale; the stamp itself does not change.
  virtual void call(grphcs::IGraphics& target, double scale);

 private:
  core::Point m_centre;
  double m_size;
  int32_t m_kind;
  grphcs::BrushSpec m_fill;
};

/// Strokes a kept path in black at the width it is called with.
class PathStroker {
 public:
  /// A null path strokes nothing.
  explicit PathStroker(com::ComPtr<grphcs::GraphicsPath> path);
  virtual ~PathStroker() = default;

  /// The width is kept in the pen for the calls that follow.
  virtual void call(grphcs::IGraphics& target, double width);

 private:
  com::ComPtr<grphcs::GraphicsPath> m_path;
  grphcs::PenSpec m_pen;
};

/// The colour lightened as a hover shows it: 40 % of the way to white (blend_color), alpha kept.
uint32_t lightenedHoverColor(uint32_t argb);

}  // namespace chart
