#pragma once
// The fading effects that the classic presenter draws over hovered items: a lightened pie slice,
// a lightened thin column and a growing marker.
#include <cstdint>

#include "interactive/HoverEffect.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Geometry.h"
#include "platform/host/ElementFactory.h"

namespace chart {

/// The clock-driven fade shared by the effects: a clock of the host's element factory runs 0.5 s
/// from the start, and again from fadeOut. Without a factory the effect is drawn at full strength
/// and ends at the first step after fadeOut.
class PresenterHandlerBase : public HoverEffect {
 public:
  PresenterHandlerBase(host::ElementFactory* factory, host::TimelineListener* callback);
  ~PresenterHandlerBase() override;
  bool step(grphcs::IGraphics* target) override;
  void fadeOut() override;

  /// The opacity (0..1) that the clock's progress gives: eased in while appearing, out while fading.
  double opacity() const;

 protected:
  /// Draws the effect at the opacity.
  virtual void draw(grphcs::IGraphics& target, double opacity) = 0;

 private:
  double progress() const;

  com::ComPtr<host::Timeline> m_clock;
  bool m_isFading = false;
};

/// The slice of a pie drawn lighter with a translucent outline.
class PieHighlightEffect final : public PresenterHandlerBase {
 public:
  /// Angles in radians as the drawing target takes them (counterclockwise from +x).
  PieHighlightEffect(host::ElementFactory* factory, host::TimelineListener* callback, const core::Rect& pie,
                     double startAngle, double endAngle, uint32_t fill, uint32_t outline);

 private:
  void draw(grphcs::IGraphics& target, double opacity) override;
  core::Rect m_pie;
  double m_startAngle;
  double m_endAngle;
  uint32_t m_fill;
  uint32_t m_outline;
};

/// A thin column drawn lighter over itself.
class ColumnHighlightEffect final : public PresenterHandlerBase {
 public:
  ColumnHighlightEffect(host::ElementFactory* factory, host::TimelineListener* callback, const core::Rect& column,
                        uint32_t fill);

 private:
  void draw(grphcs::IGraphics& target, double opacity) override;
  core::Rect m_column;
  uint32_t m_fill;
};

/// A marker that grows from its start size to its target size while it appears.
class MarkerHighlightEffect final : public PresenterHandlerBase {
 public:
  MarkerHighlightEffect(host::ElementFactory* factory, host::TimelineListener* callback, int32_t kind,
                        const core::Point& centre, uint32_t color, float startSize, float targetSize);

  float currentSize() const;

 private:
  void draw(grphcs::IGraphics& target, double opacity) override;
  int32_t m_kind;
  core::Point m_centre;
  uint32_t m_color;
  float m_startSize;
  float m_targetSize;
};

/// The colour lightened as a hover shows it: each channel c x 0.6 + 255 x 0.4, alpha kept.
uint32_t lightenedHoverColor(uint32_t argb);

}  // namespace chart
