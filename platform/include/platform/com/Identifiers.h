#pragma once
// Every identifier of the system, each once under one canonical name: interface ids (kIID_),
// class ids (kCLSID_), class categories (kCATID_), process service ids (kSID_) and value type
// ids (kTYPE_). An identifier known by several names has one definition and aliases below it.
// Subsystems add their identifiers here as they are built and refer to them by these names.
#include "platform/com/Guid.h"

namespace ids {

// Object model.

inline constexpr IID kIID_IUnknown = com::guid("{00000000-0000-0000-C000-000000000046}");
inline constexpr IID kIID_IClassFactory = com::guid("{00000001-0000-0000-C000-000000000046}");
inline constexpr IID kIID_IConnectionPointContainer = com::guid("{B196B284-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID kIID_IEnumConnectionPoints = com::guid("{B196B285-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID kIID_IConnectionPoint = com::guid("{B196B286-BAB4-101A-B69C-00AA00341D07}");
inline constexpr IID kIID_IEnumConnections = com::guid("{B196B287-BAB4-101A-B69C-00AA00341D07}");

// Script objects: types, contexts, values.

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
inline constexpr IID kIID_CollectionEnumerable = com::guid("{487A8C70-62D4-11D4-941D-008048DA11F9}");
inline constexpr IID kIID_CollectionEnumerator = com::guid("{A4DE49F0-62BE-11D4-941D-008048DA11F9}");
inline constexpr IID kIID_IndexedCollectionAccess = com::guid("{920E4923-2CAF-4E62-9618-C80B9C3D75EC}");
inline constexpr IID kIID_ValueCopy = com::guid("{099EDA64-C2A5-11D4-9438-004095E12FC7}");
inline constexpr IID kIID_ValueEquality = com::guid("{7BAD40D3-C47F-41A2-B08C-0452AB1752CC}");
inline constexpr const IID& kIID_ValueComparison = kIID_ValueEquality;
inline constexpr IID kIID_ValueSerializer = com::guid("{2EEB0B49-B2E0-4525-BB46-993E6267AAF2}");
inline constexpr IID kIID_ValueDeserializer = com::guid("{DDC6DDF5-4996-4922-BB27-DB01305608D0}");
inline constexpr IID kIID_DefaultValueQuery = com::guid("{64CDAF0B-FCCD-4B65-94BA-9CC91DB87421}");
/// Category declared by enumeration value types only: the default-value query's id.
inline constexpr const GUID& kCATID_EnumerationValueType = kIID_DefaultValueQuery;
inline constexpr IID kIID_EnumValTypeLink = com::guid("{53E74331-6764-4F49-A1FC-A007732F6F6E}");
inline constexpr IID kIID_EnumFactoryTypeMarker = com::guid("{58580C88-EF79-4764-86FD-2015839C9F96}");
inline constexpr IID kIID_TypeObjectLifetime = com::guid("{2A407BA6-EE87-47BF-8896-BDE7F3109BE1}");
inline constexpr IID kIID_PersistentObject = com::guid("{45B81B41-9540-11D4-9427-008048DA11F9}");
inline constexpr IID kIID_BinarySerializable = com::guid("{7D4F0FEB-1AC4-44B4-8C48-A36E71ECB1A5}");
/// The storages that persistent objects write to and read from; each hands out its list stream.
inline constexpr IID kIID_IOutPersistenceStorage = com::guid("{80D89C1A-70B0-4123-8F84-2D5A36DD710B}");
inline constexpr IID kIID_IInPersistenceStorage = com::guid("{E9C19FEF-53E3-4DFB-AF19-FCE35247C220}");
inline constexpr IID kIID_LanguageStrings = com::guid("{31AD29DB-4915-433E-BEED-28CDE7A40F9D}");
inline constexpr IID kIID_ServiceInjection = com::guid("{3D66048F-819E-4BD0-B50B-F963E0F0B668}");
inline constexpr IID kIID_EventRecipient = com::guid("{D15F2BB0-BD08-11D3-B950-008048DA0334}");

// Value types of allowed-type patterns.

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
inline constexpr CLSID kCLSID_AlignmentManager = com::guid("{188BA277-4BB8-4B80-BE06-635BC4A68A89}");

// Platform value classes and their interfaces.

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
inline constexpr CLSID kCLSID_FormattedStringValue = com::guid("{FB44A283-921B-494F-9C35-4F59BBC46377}");
inline constexpr IID kIID_FormattedStringValue = com::guid("{0247B9F3-A2DE-45ED-8C51-24352E748AE0}");
inline constexpr CLSID kCLSID_PlatformArray = com::guid("{1BB40B60-BBFA-11D5-A3C1-0050BAE0A776}");
inline constexpr IID kIID_PlatformArray = com::guid("{B98D9CE2-D69F-4A6A-B49E-B25416CD866F}");
/// The platform's collection enumerator: made over an indexed collection, handed out as
/// kIID_CollectionEnumerator.
inline constexpr CLSID kCLSID_PlatformEnumerator = com::guid("{4F226CE1-B9AB-11D5-A3C1-0050BAE0A776}");
inline constexpr IID kIID_PlatformEnumerator = com::guid("{4F226CE0-B9AB-11D5-A3C1-0050BAE0A776}");
inline constexpr CLSID kCLSID_Structure = com::guid("{C6BDAE87-2280-4624-AF03-2C1B4371B2E4}");

// Value persistence: the kinds that hold other values, and their makers.

/// A reference to an application object (type id and reference id).
inline constexpr IID kIID_StoredReferenceValue = com::guid("{CF67D808-462D-4871-BCEF-864451611BD3}");
/// A number with one inner value.
inline constexpr IID kIID_StoredNumberedValue = com::guid("{214B0E4D-D8DD-4CD5-8286-B8880FA9E670}");
/// A container of a first value, a second value and a list of elements.
inline constexpr IID kIID_StoredCompositeValue = com::guid("{2D0C4D38-A3FF-46B2-B1DB-5B1BF4BAF115}");
/// A container of one optional value and a number.
inline constexpr IID kIID_StoredWrappedValue = com::guid("{87CEE304-15AA-4B6D-A7AB-72AA9FC2A96B}");
/// A container of a list of elements.
inline constexpr IID kIID_StoredValueList = com::guid("{B1438CE8-0F77-4A82-92AC-63B1DEC5C001}");
/// Type object that makes a referenced value from its stored id; also the interface under
/// which container classes are created when read back.
inline constexpr IID kIID_StoredReferenceMaker = com::guid("{CB2D05CE-BFE8-452C-9EFA-704E9BE6C73B}");
inline constexpr IID kIID_StoredNumberedValueMaker = com::guid("{D4BBF434-ED86-4A11-9B27-41B1849E283B}");
inline constexpr IID kIID_StoredWrappedValueBuilder = com::guid("{86DD455C-57C1-4C77-B1E0-54C6CC5B5F4B}");
inline constexpr IID kIID_StoredCompositeValueBuilder = com::guid("{C1937301-CEB9-4D76-BE11-DCD9D5D2A9E0}");
inline constexpr IID kIID_StoredValueListBuilder = com::guid("{0119F06E-5207-4193-86A5-169687F85CAF}");

// Process services.

inline constexpr GUID kSID_AppEnvironment = com::guid("{C09E12F6-7FC0-4840-8B69-B16DDE91E2EC}");
inline constexpr GUID kSID_LineStyleRegistry = com::guid("{4CD40C05-627A-4C45-92A6-5BE0F2E3DC9F}");
inline constexpr GUID kSID_XmobTypeRegistry = com::guid("{A832A3C3-2E96-4EFD-B14A-C57476DE4490}");
inline constexpr GUID kSID_XmobSchemaRegistry = com::guid("{ED56E973-66F1-4698-BD2D-22BB769F46D2}");
inline constexpr GUID kSID_PictureService = com::guid("{BF3FA556-B7B3-48CB-8408-53B9B9ACD045}");

// Drawing.

inline constexpr CLSID kCLSID_GraphicsFactory = com::guid("{6D22CAD8-950A-4568-AB53-9B7EEE3B5D7E}");
inline constexpr IID kIID_GraphicsFactory = com::guid("{FD876888-3155-4C7B-A33D-5367376A8082}");

// XML object binding.

inline constexpr CLSID kCLSID_XmobFactory = com::guid("{2E59719E-D8ED-453C-AD13-7B4DB178375B}");
inline constexpr IID kIID_XmobFactory = com::guid("{3B095890-1DDE-47E8-A225-FD77D7B31310}");
/// The XMOB factory also tells the current language of multi-language texts.
inline constexpr const IID& kIID_LanguageContext = kIID_XmobFactory;
inline constexpr CLSID kCLSID_XmobEnumBindingFactory = com::guid("{3C478738-1165-4BE6-8F79-E15A3C32BB35}");
inline constexpr IID kIID_XmobEnumBindingFactory = com::guid("{51D9BB35-5176-4E59-ADD0-D8CDBFEA05AD}");
inline constexpr IID kIID_XmobTypeBinding = com::guid("{52EDF531-CFCC-4568-9D17-C571103B79F9}");
inline constexpr CLSID kCLSID_XmobService = com::guid("{7C138DD4-F437-4217-94C8-AD31D5F5DD24}");
inline constexpr IID kIID_XmobService = com::guid("{AFB37C0D-157B-4A88-8A65-C2D4F917613A}");
/// The error service composes the texts of XMOBException; it is the "XMOB service" of the process.
inline constexpr const CLSID& kCLSID_XmobErrorService = kCLSID_XmobService;
inline constexpr const IID& kIID_XmobErrorService = kIID_XmobService;
/// A binding also answers as the serializer of its type, under a second id.
inline constexpr IID kIID_XmobSerializerBinding = com::guid("{B6C62424-8FFB-4E93-BB45-050EE20A77BE}");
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
/// Answered by enumeration bindings: the item names of the enumeration in XML.
inline constexpr IID kIID_XmobEnumBinding = com::guid("{5E247316-EFF1-4C63-91BB-5CC19D6BE0D8}");
/// The host's reader of resources ("kyres:<module>/<file>").
inline constexpr IID kIID_ResourceResolver = com::guid("{845F2249-9896-433F-B8B8-4E66F8BA4530}");

// Host interfaces and extension points.

/// The host's extension that every chart aggregates; also the category its classes are listed under.
inline constexpr IID kIID_ChartHostExtension = com::guid("{2500256C-B31F-4F0A-B079-47363F738A1A}");
inline constexpr const GUID& kCATID_ChartHostExtension = kIID_ChartHostExtension;
/// Listeners of chart-like objects implement it and subscribe through a connection point.
inline constexpr IID kIID_ChartChangeListener = com::guid("{2BE72336-2A69-460C-9969-02FA982C8249}");
inline constexpr IID kIID_IChartObjectSite = com::guid("{1DC48D62-7803-45E5-BF74-1C82C0FFAB32}");
inline constexpr IID kIID_DendrogramExtension = com::guid("{4C8B02C1-EEAF-41A9-9061-0F459E7DEEAA}");
/// The Gantt chart's host extension; the same interface runs interval drags on the chart site.
inline constexpr IID kIID_GanttChartHostEvents = com::guid("{546F48D1-2377-4839-AC72-CB94E568A821}");
inline constexpr const IID& kIID_GanttTrackingSink = kIID_GanttChartHostEvents;
inline constexpr IID kIID_IPivotChartHost = com::guid("{C1C0BE10-124A-4529-B98A-0013739383D5}");
inline constexpr IID kIID_BackgroundIntervalsExtension = com::guid("{E9E63C79-0C5F-459E-9032-E89C6259712E}");
inline constexpr GUID kCATID_PresenterExtension = com::guid("{EDA61359-0925-4EB7-9309-6A7BFC0D9B5F}");
inline constexpr GUID kCATID_ScaleExtension = com::guid("{CE071571-149C-49A7-BB6B-CD70E08F508F}");
inline constexpr GUID kCATID_PaletteDescriptionExtension = com::guid("{11D8EBB6-6AAB-4CB7-9E09-29412C3D4975}");
inline constexpr IID kIID_StyleEntryVisitor = com::guid("{AC946F52-8B2A-11D5-B99C-0050BAE0A95D}");
inline constexpr IID kIID_PictureVisitor = com::guid("{AC946F56-8B2A-11D5-B99C-0050BAE0A95D}");
/// The host's collection-editing interface; tree sources answer the same interface.
inline constexpr IID kIID_IDesignCollection = com::guid("{8E7D2FE9-E045-4032-8CF3-3AAC9071AD01}");
inline constexpr const IID& kIID_ITreeSource = kIID_IDesignCollection;
/// A second id under which the collection-editing interface is also answered.
inline constexpr IID kIID_IDesignCollectionSecondary = com::guid("{798E8DDE-2ECC-451A-8EF3-33F22CE4E868}");
inline constexpr IID kIID_IDataTreeRange = com::guid("{458929A9-BEDD-48DB-98D3-7AE6A0A21DCE}");
inline constexpr IID kIID_IDataTreeMetrics = com::guid("{8DEA7B8B-8C64-4E2C-8F79-EBA4E478C40C}");
inline constexpr const IID& kIID_ITreeSourceCounts = kIID_IDataTreeMetrics;
/// Events of a host data object, delivered through its connection point.
inline constexpr IID kIID_DataHostEvents = com::guid("{DCBE4F34-AB08-4F40-B9F4-D4C4192A36EC}");
inline constexpr IID kIID_IPivotSource = com::guid("{A6D97CC4-EADD-4FC9-8AE1-3B4A570FD34F}");
inline constexpr IID kIID_IPivotSourceLayout = com::guid("{BD374D95-2EB4-4946-80CA-18B569ED6B40}");
inline constexpr IID kIID_IPivotSourceEvents = com::guid("{19B885A0-BA9D-442E-B90F-3C0597B84DD6}");
/// Modules list their types for the platform's pickers through it; also its class category.
inline constexpr IID kIID_TypeInfoProvider = com::guid("{56898F54-FF42-4894-9232-C001C82A5581}");
inline constexpr const GUID& kCATID_TypeInfoProvider = kIID_TypeInfoProvider;
/// Source of type pictures injected into a type-information provider.
inline constexpr IID kIID_PictureSource = com::guid("{AE1F3C81-5999-466D-8F35-05AF4CB879A3}");

}  // namespace ids
