#pragma once
// The host's visitors of the style entries and pictures an object uses, and the interface by
// which such an object lets them visit and convert what it holds.
#include "platform/com/Unknown.h"
#include "platform/com/ids/HostIds.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Picture.h"

namespace core {

/// Told about the colours and fonts an object uses; converting replaces one in place (the
/// default is what the object would use without a setting of its own).
struct IStyleEntryVisitor : IUnknown {
  static constexpr IID iid = ids::kIID_StyleEntryVisitor;
  virtual void visitColor(const Color& color) = 0;
  virtual void visitFont(const Font& font) = 0;
  virtual void convertColor(Color& color, const Color& defaultColor) = 0;
  virtual void convertFont(Font& font, const Font& defaultFont) = 0;

 protected:
  ~IStyleEntryVisitor() = default;
};

/// The same for pictures.
struct IPictureVisitor : IUnknown {
  static constexpr IID iid = ids::kIID_PictureVisitor;
  virtual void visitPicture(const KyPicture& picture) = 0;
  virtual void convertPicture(KyPicture& picture, const KyPicture& defaultPicture) = 0;

 protected:
  ~IPictureVisitor() = default;
};

/// An object that reports (enumerate) and lets a visitor replace (replace) the style entries or
/// pictures it uses. kind is the interface the visitor is asked for (ids::kIID_StyleEntryVisitor
/// or ids::kIID_PictureVisitor); any other kind, or a visitor without that interface, is ignored.
struct IStyleResourceHolder : IUnknown {
  static constexpr IID iid = ids::kIID_StyleResourceHolder;
  virtual void enumerateResources(IUnknown* visitor, const IID& kind) = 0;
  virtual void replaceResources(IUnknown* visitor, const IID& kind) = 0;

 protected:
  ~IStyleResourceHolder() = default;
};

}  // namespace core
