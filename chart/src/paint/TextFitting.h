#pragma once
// Plain text laid out for painters that draw outside the label machinery: shortening a text with
// dots until it fits a width, breaking a text into lines that fit a rectangle and drawing them
// (horizontally or turned by 90 degrees), and the width a text needs on a given number of lines.
// Everything is measured on the caller's drawing target with the caller's font, so results are
// in that target's pixels.
#include <cstdint>

#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/tql/BasicString.h"

namespace grphcs {
struct IGraphics;
}

namespace chart {

/// Alignment codes of drawWrappedText; any other value acts as Start.
enum class TextAlignment : int32_t {
  Start = 0,
  Center = 1,
  End = 2,
};

/// Stateless text layout over a drawing target. A measurement that the target refuses counts as
/// too wide, so a text is never drawn past its room.
class TextFitting {
 public:
  TextFitting() = delete;

  /// Shortens text in place to the longest of its shortened forms that is at most width pixels
  /// wide (Hello: Hell..., Hel..., He..., H..., H.., H., H, the empty text), found by halving;
  /// answers that form's width, or 0 when not even the empty text fits.
  static int32_t fitTextToWidth(grphcs::IGraphics& graphics, const core::KyLogFont& font,
                                tql::WString& text, int32_t width);
  /// Breaks text into the lines that fit the rectangle (at line breaks, between words, inside a
  /// word only when it alone is too wide) and draws them in the ARGB colour. alignAcross moves
  /// the block of lines across them, alignAlong each line along it. Vertical text runs along the
  /// rectangle's height. The last line that fits is shortened with dots; a rectangle lower than
  /// one line draws nothing.
  static void drawWrappedText(grphcs::IGraphics& graphics, const core::KyLogFont& font,
                              uint32_t argb, bool isVertical, int32_t alignAcross,
                              int32_t alignAlong, const tql::WString& text, int32_t left,
                              int32_t top, int32_t right, int32_t bottom);
  /// The box to hand drawText for one line turned a quarter turn counterclockwise (drawText turns
  /// about the box's centre): the turned line covers x from left to left + height and reads
  /// upward from y = start over length pixels.
  static core::Rect upwardTextBox(int64_t left, int64_t start, int64_t length, int64_t height);
  /// upwardTextBox of a box given in the frame of the turned text: its left-top corner is the
  /// bottom-left corner of the text's cell on the screen, its width runs upward and its height to
  /// the right, so that the turned text covers x from left to left + height and y from
  /// top - width to top.
  static core::Rect turnedFrameTextBox(const core::Rect& frameBox);
  /// The widest line when every word takes a line of its own except the last of lineLimit lines,
  /// which takes the rest of the text up to the next line break; 0 for an empty text or a limit
  /// below 1.
  static int32_t wrappedTextWidth(grphcs::IGraphics& graphics, const core::KyLogFont& font,
                                  const tql::WString& text, int32_t lineLimit);
};

}  // namespace chart
