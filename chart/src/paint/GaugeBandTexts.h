#pragma once
// The texts a gauge quality band shows: its plain string when it holds one, otherwise its
// multi-language text in the given language. The painter, the tooltips and the image map share
// them, so that a band reads the same wherever it appears.
#include "engine/GaugeQualityBandInterfaces.h"
#include "platform/tql/BasicString.h"

namespace chart {

inline tql::WString shownBandText(IGaugeQualityBand& band, const tql::WString& language) {
  return band.isTextPlain() ? band.plainText() : band.text().getString(language.view());
}

inline tql::WString shownBandToolTip(IGaugeQualityBand& band, const tql::WString& language) {
  return band.isToolTipPlain() ? band.plainToolTip() : band.toolTip().getString(language.view());
}

}  // namespace chart
