#pragma once
// XML object binding: the XMOB factory, registries, bindings, writer and reader, and the host's
// resource resolver.
#include "platform/com/Guid.h"
#include "platform/com/ids/ScriptObjectIds.h"

namespace ids {

inline constexpr CLSID kCLSID_XmobFactory = com::guid("{2E59719E-D8ED-453C-AD13-7B4DB178375B}");
inline constexpr IID kIID_XmobFactory = com::guid("{3B095890-1DDE-47E8-A225-FD77D7B31310}");
/// The XMOB factory also tells the current language of multi-language texts.
inline constexpr const IID& kIID_LanguageContext = kIID_XmobFactory;
inline constexpr CLSID kCLSID_XmobEnumBindingFactory =
    com::guid("{3C478738-1165-4BE6-8F79-E15A3C32BB35}");
inline constexpr IID kIID_XmobEnumBindingFactory =
    com::guid("{51D9BB35-5176-4E59-ADD0-D8CDBFEA05AD}");
inline constexpr IID kIID_XmobTypeBinding = com::guid("{52EDF531-CFCC-4568-9D17-C571103B79F9}");
inline constexpr CLSID kCLSID_XmobService = com::guid("{7C138DD4-F437-4217-94C8-AD31D5F5DD24}");
inline constexpr IID kIID_XmobService = com::guid("{AFB37C0D-157B-4A88-8A65-C2D4F917613A}");
/// The error service composes the texts of XMOBException; it is the "XMOB service" of the process.
inline constexpr const CLSID& kCLSID_XmobErrorService = kCLSID_XmobService;
inline constexpr const IID& kIID_XmobErrorService = kIID_XmobService;
/// A binding also answers as the serializer of its type, under a second id.
inline constexpr IID kIID_XmobSerializerBinding =
    com::guid("{B6C62424-8FFB-4E93-BB45-050EE20A77BE}");
/// The lifetime interface of bindings, which count no references.
inline constexpr const IID& kIID_XmobDisposable = kIID_TypeObjectLifetime;
inline constexpr CLSID kCLSID_XmobValueReader = com::guid("{E90357F5-7F5E-43C2-B1BB-813E01ADAF02}");
inline constexpr IID kIID_XmobValueReader = com::guid("{39AF1859-E550-4B09-992C-1035B2F7465A}");
inline constexpr IID kIID_XmobTypeRegistry = com::guid("{0332E2B3-3D3A-48E7-B7AE-EE7514AD044A}");
inline constexpr IID kIID_XmobSchemaRegistry = com::guid("{46A5EE2C-ECEB-4206-ACC6-F9C229F2C4D1}");
inline constexpr IID kIID_XmobSerializer = com::guid("{AB4BA7A5-9FA1-41F9-B961-6A34F1EA8FCA}");
inline constexpr IID kIID_XmobTypeRef = com::guid("{77C7EE1F-A741-4C7B-A421-17AF441302E6}");
inline constexpr IID kIID_XmobType = com::guid("{741E3FEE-9355-4C38-92DB-7D757F44ED27}");
inline constexpr IID kIID_XmobObjectType = com::guid("{3A3F0870-1A4A-41B7-A669-FE5FA1EA3974}");
inline constexpr IID kIID_XmobProperty = com::guid("{10094190-848E-43CC-B65A-24DECA15F02F}");
inline constexpr IID kIID_XmobWriter = com::guid("{816753CC-D57F-4215-95BC-1B64D0C0B5E6}");
inline constexpr IID kIID_XmobReader = com::guid("{2A7F9908-115E-4DC0-8283-1180324261C1}");
inline constexpr IID kIID_XmobWriteContext = com::guid("{F7860A8C-ABF7-4B24-813C-BB11E0F07382}");
inline constexpr IID kIID_XmobReadContext = com::guid("{0E406544-B290-4768-965C-294677AEDCA9}");
/// A write context's extension that says how the document carries values to its reader.
inline constexpr IID kIID_XmobTransferExtension =
    com::guid("{E5374AC1-011F-4236-93E6-BDD18E222D0A}");
/// Answered by enumeration bindings: the item names of the enumeration in XML.
inline constexpr IID kIID_XmobEnumBinding = com::guid("{5E247316-EFF1-4C63-91BB-5CC19D6BE0D8}");
/// The host's reader of resources ("kyres:<module>/<file>").
inline constexpr IID kIID_ResourceResolver = com::guid("{845F2249-9896-433F-B8B8-4E66F8BA4530}");
inline constexpr IID kIID_DirectoryResolverSetup =
    com::guid("{BA7DE7F2-9B6F-4F3C-944E-319898A376E8}");
/// The host's side of the XMOB write and read context (target version, extensions).
inline constexpr IID kIID_XmobContextSetup = com::guid("{B7DD2168-308B-44EB-BA23-88191F723065}");
/// Details of a parser error, carried inside the XML layer's exceptions.
inline constexpr IID kIID_XmlErrorInfo = com::guid("{7AFD482C-B01C-4728-A8D3-0CBF1D5E91F9}");
/// The process service under which the host offers its resource resolver.
inline constexpr const GUID& kSID_ResourceResolver = kIID_ResourceResolver;

}  // namespace ids
