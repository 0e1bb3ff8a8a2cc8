#pragma once
// The platform's style object: the colours, fonts and borders of style entries.
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/CompositeID.h"
#include "platform/core/Font.h"

namespace core {

/// Entries by id. A new style has no entries: every lookup answers false, and whoever resolves
/// style settings (the application environment) falls back to its own defaults. Setting an entry
/// under the invalid id raises core::Exception.
struct IStyle : IUnknown {
  static constexpr IID iid = ids::kIID_Style;
  virtual bool findColor(const CompositeID& entry, Color& color) = 0;
  virtual bool findFont(const CompositeID& entry, Font& font) = 0;
  virtual bool findBorder(const CompositeID& entry, KyBorder& border) = 0;
  virtual void setColor(const CompositeID& entry, const Color& color) = 0;
  virtual void setFont(const CompositeID& entry, const Font& font) = 0;
  virtual void setBorder(const CompositeID& entry, const KyBorder& border) = 0;

 protected:
  ~IStyle() = default;
};

/// Creator of the class ids::kCLSID_Style for the host's class table (no aggregation).
PLATFORM_API HRESULT createStyleInstance(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API com::ComPtr<IStyle> makeStyle();

}  // namespace core
