/*
 * Gives BrushBase its defaulted destructor, defined here out of line.
 */
#include "platform/grphcs/Brush.h"

namespace grphcs {

BrushBase::~BrushBase() = default;

}  // namespace grphcs
