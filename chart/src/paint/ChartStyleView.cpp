/*
 * Resolves colours and borders against the borrowed style pointer, which is passed on even when
 * null.
 */
#include "paint/ChartStyleView.h"

#include "module/ColorShading.h"
#include "module/ProcessServices.h"
#include "platform/core/CompositeID.h"
#include "platform/host/AppEnvironment.h"

namespace chart {

uint32_t ChartStyleView::resolveColor(uint32_t& out, const core::Color& color) const {
  return resolveStyleColor(out, color, m_style, core::kInvalidKyStyleEntryId);
}

void ChartStyleView::resolveBorder(const core::KyBorder& border,
                                   core::KyBorderDescription& resolved) const {
  // Without an environment nothing is written, so the caller must initialise resolved before the
  // call if it reads it afterwards.
  if (host::AppEnvironment* environment = getAppEnvironment())
    environment->styleBorder(border, m_style, resolved);
}

}  // namespace chart
