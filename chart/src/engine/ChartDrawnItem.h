#pragma once
// The drawing attributes of a chart item that carries its own (scales, axes, label areas,
// reference lines and other value objects the chart paints).
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"

namespace chart {

/// Implemented by the items; the chart turns what they answer into fonts, packed colours and pens.
/// The automatic-colour queries write the colour that stands for an automatic colour of the item.
class ChartDrawnItem {
 public:
  virtual core::KyLine getLine() = 0;
  virtual core::Color getLineColor() = 0;
  virtual void getAutoLineColor(core::Color& out) = 0;
  virtual core::Font getFont() = 0;
  virtual core::Color getTextColor() = 0;
  virtual void getAutoTextColor(core::Color& out) = 0;
  /// The border as a line: its line kind and width are used.
  virtual core::KyLine getBorder() = 0;
  virtual core::Color getBorderColor() = 0;
  virtual void getAutoBorderColor(core::Color& out) = 0;

 protected:
  ~ChartDrawnItem() = default;
};

}  // namespace chart
