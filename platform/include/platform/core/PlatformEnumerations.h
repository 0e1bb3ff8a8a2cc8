#pragma once
// The platform's own enumerations that components name in their properties and parameters:
// horizontal alignment and picture format. Each is three classes for the host's class table
// (value type, manager, factory type; none can be aggregated).
#include <cstdint>

#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "platform/core/Exception.h"
#include "platform/core/Picture.h"

namespace core {

/// Items of "HorizontalAlign" ("ГоризонтальноеПоложение"): value type ids::kTYPE_Alignment,
/// manager ids::kCLSID_AlignmentManager, factory type ids::kCLSID_AlignmentFactoryType.
constexpr int32_t kAlignmentAuto = 0;
constexpr int32_t kAlignmentLeft = 1;
constexpr int32_t kAlignmentCenter = 2;
constexpr int32_t kAlignmentRight = 3;

PLATFORM_API HRESULT createAlignmentValueType(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API HRESULT createAlignmentManager(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API HRESULT createAlignmentFactoryType(IUnknown* outer, const IID& iid, void** out);

/// Items of "PictureFormat" ("ФорматКартинки"), the formats pictures are rendered in:
/// kPictureFormatPng ("PNG", the default) and kPictureFormatMarkup ("SVG"). Value type
/// ids::kTYPE_PictureFormat, manager ids::kCLSID_PictureFormatManager, factory type
/// ids::kCLSID_PictureFormatFactoryType.
PLATFORM_API HRESULT createPictureFormatValueType(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API HRESULT createPictureFormatManager(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API HRESULT createPictureFormatFactoryType(IUnknown* outer, const IID& iid, void** out);

}  // namespace core
