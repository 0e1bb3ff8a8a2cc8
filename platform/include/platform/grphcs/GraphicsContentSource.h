#pragma once
// How the platform's targets reach each other's content: drawPicture, picture export and the
// markup target's text metrics. Not an interface for the component.
#include "platform/com/Unknown.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/core/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace grphcs {

class Recording;
class TextMeasurer;

struct GraphicsContentSource : IUnknown {
  static constexpr IID iid = ids::kIID_GraphicsContentSource;

  /// The target's size in pixels.
  virtual core::Size contentSize() = 0;
  /// What was drawn, as calls; null when the target keeps no complete recording.
  virtual const Recording* contentRecording() = 0;
  /// The pixels, as a Cairo image surface owned by the target; null for targets without pixels.
  virtual cairo_surface_t* contentSurface() = 0;
  /// "recording", "cairo" or "markup".
  virtual const char* contentKind() = 0;
  /// The text metrics the target lays text out with; owned by the target.
  virtual const TextMeasurer& textMeasurer() = 0;

 protected:
  ~GraphicsContentSource() = default;
};

}  // namespace grphcs
