#pragma once
// What an area of the chart (title, legend, plot) answers the views it owns.
#include <cstdint>

#include "platform/core/Font.h"
#include "platform/tql/BasicString.h"
#include "render_model/BorderSpec.h"

namespace chart {

/// The area's style, resolved for drawing: colours packed 0xAARRGGBB (a transparent area's
/// background has alpha 0).
class AreaView {
 public:
  virtual uint32_t backgroundColor() const = 0;
  virtual uint32_t borderColor() const = 0;
  virtual BorderSpec border() const = 0;
  virtual core::Font font() const = 0;
  virtual uint32_t textColor() const = 0;

 protected:
  ~AreaView() = default;
};

/// An area with a text of its own: the title area and its chart's title.
class AreaModel : public AreaView {
 public:
  virtual tql::WString text() const = 0;

 protected:
  ~AreaModel() = default;
};

}  // namespace chart
