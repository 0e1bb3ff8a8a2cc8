#pragma once
// The application environment: the process service that tells modules the platform version the
// application was configured for and resolves the colours and borders of the application's style.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/CompositeID.h"

namespace host {

/// Process service ids::kSID_AppEnvironment. A style object may be null: the application's
/// default style applies.
struct AppEnvironment : IUnknown {
  static constexpr IID iid = ids::kIID_AppEnvironment;
  /// The platform version of the application as major * 10000 + minor * 100 + release (80309 for
  /// 8.3.9).
  virtual int32_t compatibilityVersion() = 0;
  /// The Windows colour word 0x00BBGGRR that the style gives: for a valid entry the entry's
  /// colour, else the colour of color itself (its style entry, its RGB value; the automatic
  /// colour is the style's default text colour).
  virtual uint32_t styleColor(const core::Color& color, IUnknown* style,
                              const core::CompositeID& entry) = 0;
  /// The drawn border that the style gives for border into resolved.
  virtual void styleBorder(const core::KyBorder& border, IUnknown* style,
                           core::KyBorderDescription& resolved) = 0;
  /// The mode number of the application's interface; callers tell 1, 2, 4 and 8 apart.
  virtual int32_t interfaceMode() = 0;
  /// The application's default style object, borrowed; null when it has none.
  virtual IUnknown* defaultStyle() = 0;

  /// The interface mode under the name the layout code uses.
  int32_t getHostMode() { return interfaceMode(); }

 protected:
  ~AppEnvironment() = default;
};

}  // namespace host
