#pragma once
// The process's picture service: turns a picture value into a target that another target's
// drawPicture draws.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/core/Exception.h"
#include "platform/core/Geometry.h"
#include "platform/core/Picture.h"

namespace grphcs {

struct IGraphics;

/// What a host registers under ids::kSID_PictureService.
struct IPictureService : IUnknown {
  static constexpr IID iid = ids::kIID_PictureService;

  /// A new target holding the picture's image at percent of its pixel size (100: pixel for
  /// pixel), its top-left corner at the target's origin, and that size. The empty picture answers
  /// S_FALSE without an image. A percent outside 1..10000 or a null out pointer answers
  /// E_INVALIDARG; a picture the service cannot read (a resource, a format other than PNG)
  /// E_NOTIMPL; damaged bytes, or an image wider or taller than kMaxPictureSide, E_FAIL. The
  /// outputs are set only on success. context is the caller's preparation context; this platform
  /// needs none.
  virtual HRESULT prepareImage(const core::KyPicture& picture, IUnknown* context, int32_t percent,
                               IGraphics** image, core::Size* size) = 0;

  static constexpr int32_t kMaxPictureSide = 4096;

 protected:
  ~IPictureService() = default;
};

/// The platform's picture service: images are Cairo targets.
PLATFORM_API com::ComPtr<IPictureService> createPictureService();

}  // namespace grphcs
