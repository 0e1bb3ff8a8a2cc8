#pragma once
// The automatic style of a scale's label area: the scale's label colour and font.
#include <cstdint>

#include "engine/IChartLabelArea.h"

namespace chart {

class ScaleView;

/// Embedded in its scale view, which it answers for; counts no references (it lives as long as
/// the view). Every answer is true. Without the chart's settings the colours are black.
class ScaleLabelAreaDefaults final : public LabelAreaOwner {
 public:
  explicit ScaleLabelAreaDefaults(const ScaleView& scale) : m_scale(scale) {}
  ScaleLabelAreaDefaults(const ScaleLabelAreaDefaults&) = delete;
  ScaleLabelAreaDefaults& operator=(const ScaleLabelAreaDefaults&) = delete;
  virtual ~ScaleLabelAreaDefaults() = default;

  /// Itself for IUnknown and the owner interface; otherwise null and E_NOINTERFACE.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }

  /// The scale's label colour (its effective colour while automatic), resolved against the
  /// chart's style.
  bool defaultBackColor(core::Color& color) override;
  bool defaultBorderColor(core::Color& color) override { return defaultBackColor(color); }
  /// White on a dark label colour (luminance below 127), black otherwise.
  bool defaultTextColor(core::Color& color) override;
  /// The scale's label font, or the plot area's while it is automatic.
  bool defaultFont(core::Font& font) override;
  bool code(int32_t& code) override;
  /// The first half of the scale's key.
  bool markerIndex(int32_t& index) override;
  /// Every location becomes 1.
  bool resolveLocation(int32_t& location) override;

  /// 0xFFFFFF when the Rec. 709 luminance of the colour word 0x00BBGGRR is below 127, else 0.
  static uint32_t contrastColorRef(uint32_t colorRef);

 private:
  const ScaleView& m_scale;
};

}  // namespace chart
