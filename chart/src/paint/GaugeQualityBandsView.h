#pragma once
// A read-only handle on a gauge's quality bands, which is what the gauge's layout and its painter
// get from the chart's source: they walk the bands and read their values, colours and texts, they
// never change them.
#include <cstddef>
#include <cstdint>

#include "engine/GaugeQualityBandInterfaces.h"
#include "paint/GaugeBandTexts.h"

namespace chart {

/// One band, borrowed for as long as its collection holds it; a null view stands for no band and
/// must not be read (test it first, as a pointer).
class GaugeQualityBandView {
 public:
  GaugeQualityBandView() = default;
  GaugeQualityBandView(std::nullptr_t) {}
  /// Reading through a view is what a holder of the band itself may always do.
  GaugeQualityBandView(IGaugeQualityBand* band) : m_band(band) {}

  explicit operator bool() const { return m_band != nullptr; }
  /// Lets a view read as the pointer it replaces: band->begin().
  const GaugeQualityBandView* operator->() const { return this; }

  const core::Numeric& begin() const { return m_band->begin(); }
  const core::Numeric& end() const { return m_band->end(); }
  core::Color backColor() const { return m_band->backColor(); }
  /// The band's text and tool tip as shown in language (shownBandText, shownBandToolTip).
  tql::WString shownText(const tql::WString& language) const {
    return shownBandText(*m_band, language);
  }
  tql::WString shownToolTip(const tql::WString& language) const {
    return shownBandToolTip(*m_band, language);
  }

 private:
  IGaugeQualityBand* m_band = nullptr;
};

/// The collection, borrowed for as long as the chart keeps it; a null view stands for a chart
/// without one and must not be read (test it first, as a pointer).
class GaugeQualityBandsView {
 public:
  GaugeQualityBandsView() = default;
  GaugeQualityBandsView(std::nullptr_t) {}
  /// Reading through a view is what a holder of the collection itself may always do.
  GaugeQualityBandsView(IGaugeQualityBandCollection* bands) : m_bands(bands) {}

  explicit operator bool() const { return m_bands != nullptr; }
  const GaugeQualityBandsView* operator->() const { return this; }
  bool shows(const IGaugeQualityBandCollection* bands) const { return m_bands == bands; }

  uint32_t count() const { return m_bands->count(); }
  /// The band at index; a null view when index, taken unsigned, is not below count.
  GaugeQualityBandView item(int32_t index) const { return m_bands->item(index); }

 private:
  IGaugeQualityBandCollection* m_bands = nullptr;
};

}  // namespace chart
