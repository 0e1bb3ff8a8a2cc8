#include "platform/core/PlatformEnumerations.h"

#include "platform/core/EnumClasses.h"

namespace core {

namespace {

constexpr TermPair kAuto{u"Auto", u"Авто"};
constexpr TermPair kLeft{u"Left", u"Лево"};
constexpr TermPair kCenter{u"Center", u"Центр"};
constexpr TermPair kRight{u"Right", u"Право"};

struct Alignment {
  static constexpr TermPair kName{u"HorizontalAlign", u"ГоризонтальноеПоложение"};
  static constexpr const TermPair* kAlias = nullptr;
  static constexpr CLSID kValueType = ids::kTYPE_Alignment;
  static constexpr CLSID kManager = ids::kCLSID_AlignmentManager;
  static constexpr CLSID kFactoryType = ids::kCLSID_AlignmentFactoryType;
  static constexpr EnumValItem kItems[] = {{kAlignmentAuto, &kAuto},
                                           {kAlignmentLeft, &kLeft},
                                           {kAlignmentCenter, &kCenter},
                                           {kAlignmentRight, &kRight}};
  // Presented by their names: the platform has no text bundle of its own.
  static constexpr EnumPresentationKey kKeys[] = {{0, nullptr}};
  static constexpr std::string_view kBundle = "";
};

constexpr TermPair kPng{u"PNG", u"PNG"};
constexpr TermPair kSvg{u"SVG", u"SVG"};

struct PictureFormat {
  static constexpr TermPair kName{u"PictureFormat", u"ФорматКартинки"};
  static constexpr const TermPair* kAlias = nullptr;
  static constexpr CLSID kValueType = ids::kTYPE_PictureFormat;
  static constexpr CLSID kManager = ids::kCLSID_PictureFormatManager;
  static constexpr CLSID kFactoryType = ids::kCLSID_PictureFormatFactoryType;
  static constexpr EnumValItem kItems[] = {{kPictureFormatPng, &kPng},
                                           {kPictureFormatMarkup, &kSvg}};
  static constexpr EnumPresentationKey kKeys[] = {{0, nullptr}};
  static constexpr std::string_view kBundle = "";
};

}  // namespace

HRESULT createAlignmentValueType(IUnknown* outer, const IID& iid, void** out) {
  return Enumeration<Alignment>::createValueType(outer, iid, out);
}
HRESULT createAlignmentManager(IUnknown* outer, const IID& iid, void** out) {
  return Enumeration<Alignment>::createManager(outer, iid, out);
}
HRESULT createAlignmentFactoryType(IUnknown* outer, const IID& iid, void** out) {
  return Enumeration<Alignment>::createFactoryType(outer, iid, out);
}

HRESULT createPictureFormatValueType(IUnknown* outer, const IID& iid, void** out) {
  return Enumeration<PictureFormat>::createValueType(outer, iid, out);
}
HRESULT createPictureFormatManager(IUnknown* outer, const IID& iid, void** out) {
  return Enumeration<PictureFormat>::createManager(outer, iid, out);
}
HRESULT createPictureFormatFactoryType(IUnknown* outer, const IID& iid, void** out) {
  return Enumeration<PictureFormat>::createFactoryType(outer, iid, out);
}

}  // namespace core
