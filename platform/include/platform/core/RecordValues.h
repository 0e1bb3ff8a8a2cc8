#pragma once
// The platform's value objects that hold one record: colour, font, line, border, picture,
// formatted string, multi-language string and type description. Each is a COM class (a creator for the host's class
// table) and a script value: it reports its type identifier, compares by its record, copies into
// a new object and saves its record through PersistentObject.
#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/FormattedString.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Picture.h"
#include "platform/core/TypeDomainPattern.h"
#include "platform/core/ValueInterfaces.h"

namespace core {

/// A value object holding one record of type T: the first operation stores a copy of the record,
/// the second copies it out.
template <class T, const IID& kIid>
struct IRecordValue : IUnknown {
  static constexpr IID iid = kIid;
  virtual void set(const T& record) = 0;
  virtual void get(T& record) = 0;

 protected:
  ~IRecordValue() = default;
};

using IColorValue = IRecordValue<Color, ids::kIID_ColorValue>;
using IFontValue = IRecordValue<Font, ids::kIID_FontValue>;
using ILineValue = IRecordValue<KyLine, ids::kIID_LineValue>;
using IBorderValue = IRecordValue<KyBorder, ids::kIID_BorderValue>;
using IPictureValue = IRecordValue<KyPicture, ids::kIID_PictureValue>;
using IFormattedStringValue = IRecordValue<FormattedString, ids::kIID_FormattedStringValue>;
using ILocalString = IRecordValue<LocalWString, ids::kIID_LocalString>;

/// A type description: the set of value types a column or a parameter takes, as a script value.
/// Its first operation copies the set out, its second stores one.
struct ITypeDomainPatternValue : IUnknown {
  static constexpr IID iid = ids::kIID_TypeDomainPatternValue;
  virtual void get(TypeDomainPattern& pattern) = 0;
  virtual void set(const TypeDomainPattern& pattern) = 0;

 protected:
  ~ITypeDomainPatternValue() = default;
};

// Class creators for the host's class table (outer, iid, out): none can be aggregated; a new
// object holds the record's default. Classes: ids::kCLSID_ColorValue, _FontValue, _LineValue,
// _BorderValue, _PictureValue, _FormattedStringValue, _LocalStringValue and _TypeDescriptionValue;
// value types ids::kTYPE_Color, _Font, _Line, _Border, _Picture, _FormattedString, _LocalString
// and _TypeDescription.
PLATFORM_API HRESULT createColorValueInstance(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API HRESULT createFontValueInstance(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API HRESULT createLineValueInstance(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API HRESULT createBorderValueInstance(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API HRESULT createPictureValueInstance(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API HRESULT createFormattedStringValueInstance(IUnknown* outer, const IID& iid,
                                                        void** out);
PLATFORM_API HRESULT createLocalStringValueInstance(IUnknown* outer, const IID& iid, void** out);
PLATFORM_API HRESULT createTypeDescriptionValueInstance(IUnknown* outer, const IID& iid,
                                                        void** out);

// The same objects made directly, holding the given record; std::bad_alloc when out of memory.
PLATFORM_API com::ComPtr<IColorValue> makeColorValue(const Color& color);
PLATFORM_API com::ComPtr<IFontValue> makeFontValue(const Font& font);
PLATFORM_API com::ComPtr<ILineValue> makeLineValue(const KyLine& line);
PLATFORM_API com::ComPtr<IBorderValue> makeBorderValue(const KyBorder& border);
PLATFORM_API com::ComPtr<IPictureValue> makePictureValue(const KyPicture& picture);
PLATFORM_API com::ComPtr<IFormattedStringValue> makeFormattedStringValue(
    const FormattedString& text);
PLATFORM_API com::ComPtr<ILocalString> makeLocalStringValue(const LocalWString& text);
PLATFORM_API com::ComPtr<ITypeDomainPatternValue> makeTypeDescriptionValue(
    const TypeDomainPattern& pattern);
/// The type-description value of pattern, as scripts receive it.
PLATFORM_API com::ComPtr<IValue> create_type_domain_val(const TypeDomainPattern& pattern);

}  // namespace core
