#pragma once
// Platform values: the value types that allowed-type patterns name, and the platform's value
// classes with their interfaces.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr GUID kTYPE_Number = com::guid("{B0BE78F2-0EE6-4D31-A3BB-77DD32BA5BEC}");
inline constexpr GUID kTYPE_Boolean = com::guid("{5D4125AD-F6E7-4313-BE32-F71D0AB60915}");
inline constexpr GUID kTYPE_String = com::guid("{9B6ABF8B-0173-48E5-B0A0-83B21FCF63C5}");
inline constexpr GUID kTYPE_Date = com::guid("{AAE38C48-A877-411C-A6D3-FBAA1F83C4BD}");
/// The types of the Undefined and the Null value (identifiers of our own).
inline constexpr GUID kTYPE_Undefined = com::guid("{6A1F3C20-5B7E-4C9A-8D21-3E4F5A6B7C01}");
inline constexpr GUID kTYPE_Null = com::guid("{6A1F3C20-5B7E-4C9A-8D21-3E4F5A6B7C02}");
inline constexpr GUID kTYPE_Color = com::guid("{9CD510C7-ABFC-11D4-9434-004095E12FC7}");
inline constexpr GUID kTYPE_Font = com::guid("{9CD510C8-ABFC-11D4-9434-004095E12FC7}");
inline constexpr GUID kTYPE_Border = com::guid("{4D10CA00-111A-4D43-9C96-92CD773716DE}");
inline constexpr GUID kTYPE_Line = com::guid("{20DA8BA7-AAB3-445E-AE6B-6B206014ABC9}");
inline constexpr GUID kTYPE_Picture = com::guid("{E6F51714-91CB-4DCE-94FE-90AE3E3E1AD1}");
inline constexpr GUID kTYPE_Array = com::guid("{51E7A0D2-530B-11D4-B98A-008048DA3034}");
inline constexpr GUID kTYPE_PictureFormat = com::guid("{98D29F48-B189-4AA2-B5FD-ECBDB1EFFC7F}");
/// The platform's alignment enumeration: its value type and its manager class.
inline constexpr GUID kTYPE_Alignment = com::guid("{43F9C095-40E8-441A-8FAD-20A45798C71B}");
inline constexpr CLSID kCLSID_AlignmentManager =
    com::guid("{188BA277-4BB8-4B80-BE06-635BC4A68A89}");
/// The factory type of the alignment enumeration (an identifier of our own).
inline constexpr CLSID kCLSID_AlignmentFactoryType =
    com::guid("{A09E1603-B105-40B6-9302-2B6324E9FC72}");
/// The platform's picture-format enumeration: its manager class and factory type (the factory type
/// an identifier of our own).
inline constexpr CLSID kCLSID_PictureFormatManager =
    com::guid("{187CC9CC-08BD-4475-BD25-88B5DA6D96A3}");
inline constexpr CLSID kCLSID_PictureFormatFactoryType =
    com::guid("{1D328C5F-62D9-4BED-9F61-6BB4B54DFEA5}");
/// Types of the platform's other value classes (identifiers of our own).
inline constexpr GUID kTYPE_FormattedString = com::guid("{CA9C673D-57CD-48C2-A14E-7F2975B3063A}");
inline constexpr GUID kTYPE_LocalString = com::guid("{4A3C252C-61EC-48C3-89F8-FF3405B5E802}");
inline constexpr GUID kTYPE_Structure = com::guid("{61E1C34C-16AF-4A76-A9DE-E47A0DF04273}");
inline constexpr GUID kTYPE_KeyValueCollection =
    com::guid("{3EB9B782-2F65-444B-873C-2C064257250E}");
inline constexpr GUID kTYPE_Style = com::guid("{6F48773A-7252-4BCD-BB56-306599222204}");
inline constexpr CLSID kCLSID_ColorValue = com::guid("{9CD510C5-ABFC-11D4-9434-004095E12FC7}");
inline constexpr IID kIID_ColorValue = com::guid("{9CD510C3-ABFC-11D4-9434-004095E12FC7}");
inline constexpr CLSID kCLSID_FontValue = com::guid("{9CD510C6-ABFC-11D4-9434-004095E12FC7}");
inline constexpr IID kIID_FontValue = com::guid("{9CD510C4-ABFC-11D4-9434-004095E12FC7}");
inline constexpr CLSID kCLSID_LineValue = com::guid("{F8BF90F7-1C15-4761-8A50-849ADC6D2C60}");
inline constexpr IID kIID_LineValue = com::guid("{2FC4B4EC-1BA7-4C64-A1F1-0AFAEA2C0C46}");
inline constexpr CLSID kCLSID_BorderValue = com::guid("{641FE713-E640-429A-90A9-56AF40D7F41F}");
inline constexpr IID kIID_BorderValue = com::guid("{86A06996-185D-4E6C-B2D1-39EAD2C43549}");
inline constexpr CLSID kCLSID_PictureValue = com::guid("{85D76168-7B84-4321-89CC-E04A68E81047}");
inline constexpr IID kIID_PictureValue = com::guid("{A94DED2B-D473-4394-AC44-51501435CCEF}");
inline constexpr CLSID kCLSID_FormattedStringValue =
    com::guid("{FB44A283-921B-494F-9C35-4F59BBC46377}");
inline constexpr IID kIID_FormattedStringValue =
    com::guid("{0247B9F3-A2DE-45ED-8C51-24352E748AE0}");
inline constexpr CLSID kCLSID_PlatformArray = com::guid("{1BB40B60-BBFA-11D5-A3C1-0050BAE0A776}");
inline constexpr IID kIID_PlatformArray = com::guid("{B98D9CE2-D69F-4A6A-B49E-B25416CD866F}");
/// The platform's collection enumerator: made over an indexed collection, handed out as
/// kIID_CollectionEnumerator.
inline constexpr CLSID kCLSID_PlatformEnumerator =
    com::guid("{4F226CE1-B9AB-11D5-A3C1-0050BAE0A776}");
inline constexpr IID kIID_PlatformEnumerator = com::guid("{4F226CE0-B9AB-11D5-A3C1-0050BAE0A776}");
inline constexpr CLSID kCLSID_Structure = com::guid("{C6BDAE87-2280-4624-AF03-2C1B4371B2E4}");
/// The structure's own interface (an identifier of our own).
inline constexpr IID kIID_Structure = com::guid("{BB000A7C-979B-48A8-9EC1-994235F03C38}");
/// Multi-language text values: the platform's interface, and a class of our own.
inline constexpr IID kIID_LocalString = com::guid("{FD68C620-4B24-11D4-9415-008048DA11F9}");
inline constexpr CLSID kCLSID_LocalStringValue =
    com::guid("{2DCE9D40-F3AD-4449-84E7-B661A27B8A46}");
/// Type values (a value type as a script value): the platform's interface, and a class and type
/// of our own.
inline constexpr IID kIID_TypeValue = com::guid("{79874A1E-701B-4D76-9D00-17C652546266}");
inline constexpr CLSID kCLSID_TypeValue = com::guid("{5B0E7C52-3D1A-4E8B-9F27-6A4C1D83E2B9}");
inline constexpr GUID kTYPE_TypeValue = com::guid("{A3F61D0E-8C47-4B25-B1E9-2D7F5C0B9A64}");
inline constexpr CLSID kCLSID_KeyValueCollection =
    com::guid("{CA8CB955-479C-4FAE-819C-D7CD6B78D678}");
inline constexpr IID kIID_KeyValueCollection = com::guid("{4AA3CD71-8332-467A-991F-CEBF1B50F1D6}");
/// Type-description values (a set of value types as a script value): the platform's interface,
/// and a class and type of our own.
inline constexpr IID kIID_TypeDomainPatternValue =
    com::guid("{FD3A880B-FDA8-4D71-8C8A-5A8A6A9C2CAB}");
inline constexpr CLSID kCLSID_TypeDescriptionValue =
    com::guid("{8F909262-57AE-432C-B993-63E8DD01C362}");
inline constexpr GUID kTYPE_TypeDescription = com::guid("{C4A8769F-03B8-4F09-9E79-9731553E7869}");
/// The platform's style object, against which style colours, fonts and borders are resolved.
inline constexpr CLSID kCLSID_Style = com::guid("{FBCF4859-CCC5-4BE7-8AFE-A97D2ED1B194}");
inline constexpr IID kIID_Style = com::guid("{31657E84-1363-4B5A-ADD2-0A76772D4FE8}");

/// The platform's value list: its type, class and interface.
inline constexpr GUID kTYPE_ValueList = com::guid("{FBCE8B98-8A58-4AA1-BE5D-2CC283FEE0FF}");
inline constexpr CLSID kCLSID_ValueList = com::guid("{E50B6986-894F-437D-9B33-241C19246064}");
inline constexpr IID kIID_ValueList = com::guid("{965FD6ED-1CDD-4902-9ADB-5E7E25926218}");
/// The platform's pair of a key and a value, as a lookup by name answers: its class and interface.
inline constexpr CLSID kCLSID_ValuePair = com::guid("{556B08AB-8EF5-4635-9698-C19F7E52AAF3}");
inline constexpr IID kIID_ValuePair = com::guid("{4D87E4FC-64D6-463B-9DF8-51A647D5B259}");

}  // namespace ids
