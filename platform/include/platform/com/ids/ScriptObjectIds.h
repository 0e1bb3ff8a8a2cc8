#pragma once
// Script objects: type objects, contexts, values, their copy, comparison and persistence, and
// the events they receive.
#include "platform/com/Guid.h"

namespace ids {

inline constexpr IID kIID_IType = com::guid("{FD7B6CC0-DC8E-11D2-B8D0-008048DA0335}");
/// Category declared by every script type class: the type interface's own id.
inline constexpr const GUID& kCATID_ScriptType = kIID_IType;
inline constexpr IID kIID_IContextDef = com::guid("{FD7B6CC1-DC8E-11D2-B8D0-008048DA0335}");
inline constexpr IID kIID_IContext = com::guid("{FD7B6CC2-DC8E-11D2-B8D0-008048DA0335}");
/// The extended context answers under the context's id: one interface pointer, two names.
inline constexpr const IID& kIID_IContextExt = kIID_IContext;
inline constexpr IID kIID_IValue = com::guid("{FD7B6CC3-DC8E-11D2-B8D0-008048DA0335}");
inline constexpr IID kIID_IContextDefExt = com::guid("{D74E91C1-6F7C-4D4F-A8C8-6C109BDAA941}");
inline constexpr const IID& kIID_ScriptObjectExtension = kIID_IContextDefExt;
inline constexpr IID kIID_IEnumValFactory = com::guid("{A89A27EA-9190-4F45-BA27-B6A3287E26A8}");
inline constexpr IID kIID_CollectionEnumerable =
    com::guid("{487A8C70-62D4-11D4-941D-008048DA11F9}");
inline constexpr IID kIID_CollectionEnumerator =
    com::guid("{A4DE49F0-62BE-11D4-941D-008048DA11F9}");
inline constexpr IID kIID_IndexedCollectionAccess =
    com::guid("{920E4923-2CAF-4E62-9618-C80B9C3D75EC}");
inline constexpr IID kIID_NamedCollectionAccess =
    com::guid("{5A92A1F0-3320-48EC-8F1C-A9EF9DCBE8A3}");
inline constexpr IID kIID_ValueCopy = com::guid("{099EDA64-C2A5-11D4-9438-004095E12FC7}");
inline constexpr IID kIID_ValueEquality = com::guid("{7BAD40D3-C47F-41A2-B08C-0452AB1752CC}");
inline constexpr const IID& kIID_ValueComparison = kIID_ValueEquality;
inline constexpr IID kIID_ValueSerializer = com::guid("{2EEB0B49-B2E0-4525-BB46-993E6267AAF2}");
inline constexpr IID kIID_ValueDeserializer = com::guid("{DDC6DDF5-4996-4922-BB27-DB01305608D0}");
inline constexpr IID kIID_DefaultValueQuery = com::guid("{64CDAF0B-FCCD-4B65-94BA-9CC91DB87421}");
/// Category declared by enumeration value types only: the default-value query's id.
inline constexpr const GUID& kCATID_EnumerationValueType = kIID_DefaultValueQuery;
inline constexpr IID kIID_EnumValTypeLink = com::guid("{53E74331-6764-4F49-A1FC-A007732F6F6E}");
inline constexpr IID kIID_EnumFactoryTypeMarker =
    com::guid("{58580C88-EF79-4764-86FD-2015839C9F96}");
inline constexpr IID kIID_TypeObjectLifetime = com::guid("{2A407BA6-EE87-47BF-8896-BDE7F3109BE1}");
inline constexpr IID kIID_PersistentObject = com::guid("{45B81B41-9540-11D4-9427-008048DA11F9}");
inline constexpr IID kIID_BinarySerializable = com::guid("{7D4F0FEB-1AC4-44B4-8C48-A36E71ECB1A5}");
/// The storages that persistent objects write to and read from; each hands out its list stream.
inline constexpr IID kIID_IOutPersistenceStorage =
    com::guid("{80D89C1A-70B0-4123-8F84-2D5A36DD710B}");
inline constexpr IID kIID_IInPersistenceStorage =
    com::guid("{E9C19FEF-53E3-4DFB-AF19-FCE35247C220}");
inline constexpr IID kIID_LanguageStrings = com::guid("{31AD29DB-4915-433E-BEED-28CDE7A40F9D}");
inline constexpr IID kIID_ServiceInjection = com::guid("{3D66048F-819E-4BD0-B50B-F963E0F0B668}");
inline constexpr IID kIID_EventRecipient = com::guid("{D15F2BB0-BD08-11D3-B950-008048DA0334}");

}  // namespace ids
