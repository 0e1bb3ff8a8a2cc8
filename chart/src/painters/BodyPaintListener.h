#pragma once
// What hears that the chart's body is about to be painted, handed to the painting link by the
// link that owns it when it is made.

namespace chart {

/// Settles what the body shows per frame (the emphasis of the hovered item) before the series
/// are drawn, so that one frame shows one colour per item.
class BodyPaintListener {
 public:
  virtual void bodyPaintStarting() = 0;

 protected:
  ~BodyPaintListener() = default;
};

}  // namespace chart
