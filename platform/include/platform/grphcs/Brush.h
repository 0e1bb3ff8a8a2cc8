#pragma once
// Fill descriptions handed to the drawing target: a brush reports its kind and the target reads
// the matching record.
#include <cstdint>

#include "platform/core/Exception.h"

namespace grphcs {

constexpr uint32_t kBrushSolid = 0;
constexpr uint32_t kBrushHatch = 1;

/// The abstract brush. Targets accept the kinds above and refuse others with E_INVALIDARG.
class PLATFORM_API BrushBase {
 public:
  virtual uint32_t kind() const = 0;
  virtual ~BrushBase();

 protected:
  BrushBase() = default;
  BrushBase(const BrushBase&) = default;
  BrushBase& operator=(const BrushBase&) = default;
};

/// One colour, packed 0xAARRGGBB; alpha 0 fills nothing.
class PLATFORM_API BrushSpec final : public BrushBase {
 public:
  BrushSpec() = default;
  explicit BrushSpec(uint32_t argb) : color(argb) {}
  uint32_t kind() const override { return kBrushSolid; }

  uint32_t color = 0xFF000000u;

  friend bool operator==(const BrushSpec& a, const BrushSpec& b) { return a.color == b.color; }
};

/// An 8 x 8 pixel pattern repeated in device pixels: the pattern's set pixels take the second
/// colour, the others the first. Patterns 3 to 14 are ordered screens of rising density (3 the
/// lightest); 15 to 31 are lines, grids, checks and other motifs. A pattern outside
/// kFirstHatchPattern..kLastHatchPattern is refused.
class PLATFORM_API HatchBrushSpec final : public BrushBase {
 public:
  static constexpr int32_t kFirstHatchPattern = 3;
  static constexpr int32_t kLastHatchPattern = 31;

  HatchBrushSpec() = default;
  HatchBrushSpec(int32_t hatchPattern, uint32_t first, uint32_t second)
      : pattern(hatchPattern), firstColor(first), secondColor(second) {}
  uint32_t kind() const override { return kBrushHatch; }

  int32_t pattern = kFirstHatchPattern;
  uint32_t firstColor = 0xFFFFFFFFu;
  uint32_t secondColor = 0xFF000000u;

  friend bool operator==(const HatchBrushSpec& a, const HatchBrushSpec& b) {
    return a.pattern == b.pattern && a.firstColor == b.firstColor && a.secondColor == b.secondColor;
  }
};

}  // namespace grphcs
