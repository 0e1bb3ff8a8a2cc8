#pragma once
// The reporting of a setter called by a form that has no use for the invalid rectangle: the main
// interface's forms of the setters, and the script collections.
#include "engine/SetOptions.h"
#include "platform/core/Geometry.h"

namespace chart {

/// SetOptions::notifying and SetOptions::undoable whose invalid rectangle goes into a scratch
/// rectangle of the call: it lives to the end of the full expression the call stands in, and
/// nobody reads it.
inline SetOptions notifyingIntoScratch(core::Rect&& scratch = core::Rect()) {
  return SetOptions::notifying(&scratch);
}
inline SetOptions undoableIntoScratch(core::Rect&& scratch = core::Rect()) {
  return SetOptions::undoable(&scratch);
}

}  // namespace chart
