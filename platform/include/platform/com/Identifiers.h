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
/// The factory type of the alignment enumeration (an identifier of our own).
inline constexpr CLSID kCLSID_AlignmentFactoryType = com::guid("{A09E1603-B105-40B6-9302-2B6324E9FC72}");
/// The platform's picture-format enumeration: its manager class and factory type (the factory type
/// an identifier of our own).
inline constexpr CLSID kCLSID_PictureFormatManager = com::guid("{187CC9CC-08BD-4475-BD25-88B5DA6D96A3}");
inline constexpr CLSID kCLSID_PictureFormatFactoryType = com::guid("{1D328C5F-62D9-4BED-9F61-6BB4B54DFEA5}");
/// Types of the platform's other value classes (identifiers of our own).
inline constexpr GUID kTYPE_FormattedString = com::guid("{CA9C673D-57CD-48C2-A14E-7F2975B3063A}");
inline constexpr GUID kTYPE_LocalString = com::guid("{4A3C252C-61EC-48C3-89F8-FF3405B5E802}");
inline constexpr GUID kTYPE_Structure = com::guid("{61E1C34C-16AF-4A76-A9DE-E47A0DF04273}");
inline constexpr GUID kTYPE_KeyValueCollection = com::guid("{3EB9B782-2F65-444B-873C-2C064257250E}");
inline constexpr GUID kTYPE_Style = com::guid("{6F48773A-7252-4BCD-BB56-306599222204}");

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
/// The structure's own interface (an identifier of our own).
inline constexpr IID kIID_Structure = com::guid("{BB000A7C-979B-48A8-9EC1-994235F03C38}");
/// Multi-language text values: the platform's interface, and a class of our own.
inline constexpr IID kIID_LocalString = com::guid("{FD68C620-4B24-11D4-9415-008048DA11F9}");
inline constexpr CLSID kCLSID_LocalStringValue = com::guid("{2DCE9D40-F3AD-4449-84E7-B661A27B8A46}");
inline constexpr CLSID kCLSID_KeyValueCollection = com::guid("{CA8CB955-479C-4FAE-819C-D7CD6B78D678}");
inline constexpr IID kIID_KeyValueCollection = com::guid("{4AA3CD71-8332-467A-991F-CEBF1B50F1D6}");
/// Type-description values (a set of value types as a script value): the platform's interface,
/// and a class and type of our own.
inline constexpr IID kIID_TypeDomainPatternValue = com::guid("{FD3A880B-FDA8-4D71-8C8A-5A8A6A9C2CAB}");
inline constexpr CLSID kCLSID_TypeDescriptionValue = com::guid("{8F909262-57AE-432C-B993-63E8DD01C362}");
inline constexpr GUID kTYPE_TypeDescription = com::guid("{C4A8769F-03B8-4F09-9E79-9731553E7869}");
/// The platform's style object, against which style colours, fonts and borders are resolved.
inline constexpr CLSID kCLSID_Style = com::guid("{FBCF4859-CCC5-4BE7-8AFE-A97D2ED1B194}");
inline constexpr IID kIID_Style = com::guid("{31657E84-1363-4B5A-ADD2-0A76772D4FE8}");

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
/// The application environment answers as the interface of its service identifier.
inline constexpr const IID& kIID_AppEnvironment = kSID_AppEnvironment;
inline constexpr const IID& kIID_LineStyleRegistry = kSID_LineStyleRegistry;
/// What a module hands the line-style registry: the line styles of one class.
inline constexpr IID kIID_LineStyleProvider = com::guid("{051D1622-269E-478C-AAF7-0ACAEC4B0E4C}");
inline constexpr GUID kSID_SettingsCache = com::guid("{4B00279E-5BBC-4ABB-816A-F348DE03064F}");
inline constexpr GUID kSID_SettingsStorage = com::guid("{E4B7B29D-D51C-4C3E-B05E-DA40207D062D}");
inline constexpr const IID& kIID_SettingsStorage = kSID_SettingsStorage;
inline constexpr GUID kSID_SettingsStorageProvider = com::guid("{88DCD9D2-0A0E-4715-9354-3EB9BA672645}");
inline constexpr GUID kSID_Diagnostics = com::guid("{83A56B84-99B4-4348-8E58-DE370C221E61}");
inline constexpr const IID& kIID_Diagnostics = kSID_Diagnostics;

// Module technology and events (identifiers of our own).

/// Raised by the host when the process ends.
inline constexpr GUID kEVENT_ProcessDeath = com::guid("{4843AB4C-BC43-4B71-A7CB-2F8AF2246053}");
/// The host's maker of animation timelines and the timelines it makes.
inline constexpr IID kIID_ElementFactory = com::guid("{0B9A4B45-52A8-4E7A-A43E-337B40E2D4FD}");
inline constexpr IID kIID_Timeline = com::guid("{884A7EC9-20BE-4330-940D-E9BD1861F944}");

// Drawing.

inline constexpr CLSID kCLSID_GraphicsFactory = com::guid("{6D22CAD8-950A-4568-AB53-9B7EEE3B5D7E}");
inline constexpr IID kIID_GraphicsFactory = com::guid("{FD876888-3155-4C7B-A33D-5367376A8082}");
inline constexpr IID kIID_IGraphics = com::guid("{1077B207-6183-4557-922E-58FEBB67FD95}");
inline constexpr IID kIID_GraphicsPath = com::guid("{258AA918-4E2B-4713-9046-FFC813781163}");
/// Tells whether a target draws for an offscreen composition.
inline constexpr IID kIID_GraphicsOffscreenFlag = com::guid("{7540E293-1819-497F-87D2-7E4226A3002C}");
inline constexpr IID kIID_GraphicsRenderVersion = com::guid("{2160E531-9055-4B72-888A-FEF9191B20B1}");
/// The platform's own access to what a target drew, for replay and export between its targets.
inline constexpr IID kIID_GraphicsContentSource = com::guid("{24959294-9C7E-47E7-85FB-1CAD78455FCF}");
/// The platform's own access to the geometry of its path objects.
inline constexpr IID kIID_GraphicsPathData = com::guid("{51C4C101-0B29-4022-8520-562CA7D1A2DA}");
/// The markup drawing target: its class, its interface and the process service that answers it.
inline constexpr CLSID kCLSID_MarkupGraphics = com::guid("{3D8FFC2B-86E1-4166-815F-60E2420461A8}");
inline constexpr IID kIID_MarkupGraphics = com::guid("{F7063545-237B-464B-ADBE-4A6AFAE41231}");
inline constexpr GUID kSID_MarkupGraphics = com::guid("{0AEB444F-30C9-48E9-9AA6-C4F4065B923A}");
/// Held by a markup render for the length of a document; the markup target answers it with its
/// own interface.
inline constexpr IID kIID_MarkupDocumentHold = com::guid("{FCE082B9-663C-4164-8411-38F7EBEB2F83}");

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
inline constexpr IID kIID_DirectoryResolverSetup = com::guid("{BA7DE7F2-9B6F-4F3C-944E-319898A376E8}");
/// The host's side of the XMOB write and read context (target version, extensions).
inline constexpr IID kIID_XmobContextSetup = com::guid("{B7DD2168-308B-44EB-BA23-88191F723065}");
/// Details of a parser error, carried inside the XML layer's exceptions.
inline constexpr IID kIID_XmlErrorInfo = com::guid("{7AFD482C-B01C-4728-A8D3-0CBF1D5E91F9}");
/// The process service under which the host offers its resource resolver.
inline constexpr const GUID& kSID_ResourceResolver = kIID_ResourceResolver;

// Host interfaces and extension points.

/// The host's extension that every chart aggregates; also the category its classes are listed under.
inline constexpr IID kIID_ChartHostExtension = com::guid("{2500256C-B31F-4F0A-B079-47363F738A1A}");
inline constexpr const GUID& kCATID_ChartHostExtension = kIID_ChartHostExtension;
/// The test host's class of chart extensions (identifier of our own).
inline constexpr CLSID kCLSID_HostChartExtension = com::guid("{E850DB61-1FD4-413B-A355-5C3F20EBC061}");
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
/// What a host hands a chart to bind: the source of its data object, the data object's rows
/// (identifier of our own), its columns, value details and title and refresh, and the host's
/// binder of data sources (identifier of our own).
inline constexpr IID kIID_DataHostSource = com::guid("{5AB059CA-6523-4C6D-8EDB-20503D4DA26B}");
inline constexpr IID kIID_DataHostRows = com::guid("{E499C507-7449-4C2D-9ACC-FDC148786C32}");
inline constexpr IID kIID_DataHostColumns = com::guid("{537EDCA2-E9ED-4595-AB03-A677AE55578D}");
inline constexpr IID kIID_DataHostDetails = com::guid("{EF7987FF-4FBA-4198-9DEF-533B60E3DF4A}");
inline constexpr IID kIID_ChartDataHost = com::guid("{489943A9-EFBE-4F5F-B9B0-063EBA70B6B5}");
inline constexpr IID kIID_ChartDataSourceBinder = com::guid("{7A8EF6B4-5583-4940-9642-4A17650068EB}");
inline constexpr IID kIID_IPivotSource = com::guid("{A6D97CC4-EADD-4FC9-8AE1-3B4A570FD34F}");
inline constexpr IID kIID_IPivotSourceLayout = com::guid("{BD374D95-2EB4-4946-80CA-18B569ED6B40}");
inline constexpr IID kIID_IPivotSourceEvents = com::guid("{19B885A0-BA9D-442E-B90F-3C0597B84DD6}");
/// Modules list their types for the platform's pickers through it; also its class category.
inline constexpr IID kIID_TypeInfoProvider = com::guid("{56898F54-FF42-4894-9232-C001C82A5581}");
inline constexpr const GUID& kCATID_TypeInfoProvider = kIID_TypeInfoProvider;
/// Source of type pictures injected into a type-information provider.
inline constexpr IID kIID_PictureSource = com::guid("{AE1F3C81-5999-466D-8F35-05AF4CB879A3}");

// The chart component: its classes, script types and the interfaces of its own objects.

/// The chart engine object behind every chart.
inline constexpr CLSID kCLSID_Chart = com::guid("{A8B97779-1A4B-4059-B09C-807F86D2A461}");
/// The chart's main interface, answered under two identifiers.
inline constexpr IID kIID_IChart = com::guid("{D8134D95-129D-4D13-8915-0F3E2C7816DB}");
inline constexpr IID kIID_IChartSecondary = com::guid("{DBE7FEC0-9714-473A-99E5-2F00CD92E2DA}");
/// Secondary interfaces of the chart.
inline constexpr IID kIID_ChartHostBinding = com::guid("{510B6EEE-A49F-4419-83EC-DBE2BA4EF806}");
inline constexpr IID kIID_ChartScriptBinding = com::guid("{A879A7E6-7DCC-43E6-8588-D8D186FA7F2F}");
inline constexpr IID kIID_ChartChangeTransfer = com::guid("{24B8D664-0BEC-472B-AC70-D20363F8B705}");
inline constexpr IID kIID_ChartContextAttach = com::guid("{62090866-97E5-4D84-A79D-14AE6391020B}");
/// What a context handed to ChartContextAttach may answer: a source of template charts, a source
/// of the change listener, and the switch that keeps the change delta in the XML form.
inline constexpr IID kIID_TemplateChartSource = com::guid("{F27EABD8-A3D7-40EF-B318-BCD127FBD13F}");
inline constexpr IID kIID_ChangeListenerSource = com::guid("{91F5D606-D6DD-459E-BB40-98B53B54D0EF}");
inline constexpr IID kIID_XmlFormSwitch = com::guid("{14597403-631A-43C4-8149-BD41409B73F5}");
/// What a host object riding on a drawing target may answer about the paints made on it
/// (identifier of our own).
inline constexpr IID kIID_AttachedPaintSite = com::guid("{AEF15AC0-1261-4F66-9E60-D8C5B47C82C1}");
/// The host's model that draws a chart's content itself (identifier of our own).
inline constexpr IID kIID_ChartCustomModel = com::guid("{7B1E4C52-93A8-4F0D-8E6A-2C5D1F9B0A37}");
/// The tagger that brackets what a chart draws for marked-up text with markup groups (identifier
/// of our own).
inline constexpr IID kIID_ChartMarkupTagger = com::guid("{FCB41D4D-8F1C-4E9D-94B1-BF13592D1C2F}");
/// The hierarchical item store that supplies a chart's legend entries (identifier of our own).
inline constexpr IID kIID_SeriesTitleProvider = com::guid("{FA97F848-A0C7-4576-A8CB-E019F3306587}");
/// Which parts of a chart type this build of the component draws (identifier of our own).
inline constexpr IID kIID_ChartPainterCoverage = com::guid("{1FA72B66-142B-4754-8FDC-1CBD44F4D43F}");
/// The component's chart presenter facade and its interface.
inline constexpr CLSID kCLSID_ChartPresenter = com::guid("{86703C56-1EA7-4004-A860-CB4B332DEEA9}");
inline constexpr IID kIID_ChartPresenter = com::guid("{5A345BED-0623-492B-90B1-AE11C88DCCEC}");
/// A custom model may also answer the tracking site, the interface of Gantt tracking events.
inline constexpr const IID& kIID_ChartTrackingSite = kIID_GanttChartHostEvents;
/// The component's answer to the platform's type pickers (class category kCATID_TypeInfoProvider).
inline constexpr CLSID kCLSID_ChartTypeInfoProvider = com::guid("{CC70A2AC-CDD9-4F87-BEA1-E1E1E63EA24F}");
/// The component's own process service: its class and the identifier it is offered under.
inline constexpr CLSID kCLSID_ChartService = com::guid("{A446FFA1-85D4-4A09-853A-E505816E7BE8}");
inline constexpr GUID kSID_ChartService = com::guid("{04780AE5-5CAA-469F-B80C-097156A7E6EA}");
/// The class of the chart's own line styles, and the line kinds' enumeration value type
/// (kTYPE_ChartLineType below) that describes them.
inline constexpr GUID kCLSID_ChartLineStyleClass = com::guid("{E5CABE59-D992-4D31-8086-3116931AFF81}");
/// What the type-information provider hands out for a type: the type object's column identifiers.
inline constexpr IID kIID_ColumnIdSource = com::guid("{174FD971-DF4E-4B5E-9EC6-A05527338A45}");
/// Script types of the general chart (the CLSIDs of their type classes).
inline constexpr GUID kTYPE_Chart = com::guid("{3543EF08-3316-4F7E-9447-0CD0A1CBF1D5}");
inline constexpr GUID kTYPE_ChartTitleArea = com::guid("{8812221C-5985-4991-8803-E879F80ABD49}");
inline constexpr GUID kTYPE_ChartLegendArea = com::guid("{F0C46547-752D-4A17-B48B-82F906098B25}");
inline constexpr GUID kTYPE_ChartPlotArea = com::guid("{2F329321-654B-4FB8-AF0F-50812A892224}");
inline constexpr GUID kTYPE_ChartPoint = com::guid("{55EE0CFB-F72D-4C95-AA98-6AF595C12296}");
inline constexpr GUID kTYPE_ChartSeries = com::guid("{598B75C7-9798-4B06-9B3D-3302831CBABE}");
inline constexpr GUID kTYPE_ChartValue = com::guid("{C6128B1C-2756-4937-B96F-3B28ABDAC38A}");
inline constexpr GUID kTYPE_ChartPoints = com::guid("{CEC04421-B954-47FA-823F-66C5C726EB8E}");
inline constexpr GUID kTYPE_ChartSeriesCollection = com::guid("{09942B0C-E225-4A7B-9EC7-DD6BA615D326}");
/// The value classes of the general chart's item script types (areas, points, series, value
/// cells and the two collections), made by CLSID and then bound to their chart.
inline constexpr CLSID kCLSID_ChartTitleArea = com::guid("{4E269639-3C9D-41FC-8D43-72D3363E3A1D}");
inline constexpr CLSID kCLSID_ChartLegendArea = com::guid("{5220739E-23DA-49CA-B268-E0E7713983E9}");
inline constexpr CLSID kCLSID_ChartPlotArea = com::guid("{EB46B2B6-0755-4D6B-999B-D350138DB492}");
inline constexpr CLSID kCLSID_ChartPoint = com::guid("{509ACEDC-B1AA-4974-B37B-C9B1315137C5}");
inline constexpr CLSID kCLSID_ChartSeries = com::guid("{39480418-8F31-4648-B9F5-391FF9F368EB}");
inline constexpr CLSID kCLSID_ChartValue = com::guid("{BF222837-E4E1-48D9-B04E-96C40DCEF5AD}");
inline constexpr CLSID kCLSID_ChartPoints = com::guid("{1DC3BC98-FCAA-407C-A726-C7D1815DE215}");
inline constexpr CLSID kCLSID_ChartSeriesCollection = com::guid("{A28AF9E4-8B0A-44E7-B1D9-DC7A997E0263}");
/// The script object "Chart": its value class, the interface through which a host reaches the
/// chart engine object behind it, and the internal binding through which a chart engine object
/// hands itself to the script object it made (identifier of our own).
inline constexpr CLSID kCLSID_ChartObject = com::guid("{0A318B7C-0032-476B-8C92-9BD4B8AC9698}");
inline constexpr IID kIID_ChartModelAccess = com::guid("{CAF9CFA7-803F-4497-BB73-A53941B70CE1}");
inline constexpr IID kIID_ChartObjectModel = com::guid("{5C0E2B7A-9D41-4F6B-A3E8-71D2C4F0B915}");
/// What parameters of the "Chart" methods take: any value, and a ValueAppearance value with the
/// interface its objects answer.
inline constexpr GUID kTYPE_AnyValue = com::guid("{AF40A278-63BC-478E-91A8-19E0D16B10B5}");
inline constexpr GUID kTYPE_ValueAppearance = com::guid("{C602B26F-CD9B-47BA-A01B-340827A21240}");
inline constexpr IID kIID_ValueAppearanceValue = com::guid("{2C3DBE72-98BA-4FD8-B95E-3155D3FDD6A1}");
/// Script types whose type objects the type-information provider hands out.
inline constexpr GUID kTYPE_GaugeChartQualityBands = com::guid("{13C2D22C-8FBE-40A2-88B1-94E32BA39D2D}");
inline constexpr GUID kTYPE_ChartTrendlines = com::guid("{B86D19B0-7487-4C72-A1B1-201A754BDFC8}");
inline constexpr GUID kTYPE_ChartReferenceBands = com::guid("{1D9571D3-45A4-4999-9E61-73F5210CC5B9}");
inline constexpr GUID kTYPE_ChartReferenceLines = com::guid("{C017F4DD-92DB-4F54-BBD4-46218A9BFD40}");
inline constexpr GUID kTYPE_GanttChart = com::guid("{3A6E63BF-16AA-42EB-B48C-2FFF9670AD2F}");
/// Through these the chart gives its script wrapper objects their chart engine object and takes
/// it away again: areas, items (with the point and series extensions), value cells, collections.
inline constexpr IID kIID_ChartAreaBinding = com::guid("{9D4FA20F-B424-4CA3-8C22-77A605B8C4E6}");
inline constexpr IID kIID_ChartItemBinding = com::guid("{C6A606E4-FB94-473E-99EB-ABD0D0EB554E}");
inline constexpr IID kIID_ChartPointBinding = com::guid("{E5BFA5CB-AF35-4A75-8A4A-F698917DF94A}");
inline constexpr IID kIID_ChartSeriesBinding = com::guid("{76FA5402-21DC-49BF-8610-EADEB7444497}");
inline constexpr IID kIID_ChartValueBinding = com::guid("{DD0861CD-B2DC-47D4-BB67-852C7A29F27F}");
inline constexpr IID kIID_ChartSeriesCollectionBinding = com::guid("{0FFBC02D-EEF0-4F8F-9810-0ACA1D0CB44D}");
inline constexpr IID kIID_ChartPointsBinding = com::guid("{F658DAD6-D40E-43B1-94E8-0AA2618711D9}");
/// The value types of the general chart: per type its script type (kTYPE_), its value class
/// (kCLSID_) and the typed interface of its values (kIID_).
inline constexpr GUID kTYPE_ChartAxis = com::guid("{6EC53EC0-DBE5-4D44-82EC-77C4D6E932DD}");
inline constexpr CLSID kCLSID_ChartAxis = com::guid("{A948BB9C-0897-4A62-9E4E-BFEA9ED82F7B}");
inline constexpr IID kIID_IChartAxis = com::guid("{D8F8A1AC-D1CF-4033-AC9F-41353AAEEF64}");
inline constexpr GUID kTYPE_ChartLabelArea = com::guid("{70E70274-73EC-4A0B-9390-D088BE8AB033}");
inline constexpr CLSID kCLSID_ChartLabelArea = com::guid("{DAA6642B-FE8F-4ABC-AAF3-7E019F786051}");
inline constexpr IID kIID_IChartLabelArea = com::guid("{8CB5292A-F085-4EF0-98A4-A3FBC8203F17}");
inline constexpr GUID kTYPE_ChartScale = com::guid("{6F5439F8-4DCF-44DE-BEEC-0F57AA4230F3}");
inline constexpr CLSID kCLSID_ChartScale = com::guid("{CCC53E60-7EB3-4302-83EF-3FAC5B7E2149}");
inline constexpr IID kIID_IChartScale = com::guid("{54680660-D120-4D6A-9BFA-6745B335F4F3}");
inline constexpr GUID kTYPE_ChartColorPaletteDescription = com::guid("{95F1EFE7-448A-4E6B-A118-A425D7883088}");
inline constexpr CLSID kCLSID_ChartColorPaletteDescription = com::guid("{A4D4846D-DA1F-4E36-A2CA-E395D686DBC2}");
inline constexpr IID kIID_IChartColorPaletteDescription = com::guid("{F284E69C-C8F7-4D44-8E04-91D363698297}");
inline constexpr GUID kTYPE_ChartsViewSettings = com::guid("{7A7EE506-4A20-48B2-8010-C0B84F5B0B04}");
inline constexpr CLSID kCLSID_ChartsViewSettings = com::guid("{F1943F8D-694A-4097-BFFC-549253E51BDF}");
inline constexpr IID kIID_IChartsViewSettings = com::guid("{5E76A6DC-668D-45AB-995F-CC75914E1A73}");
/// Persisted sub-objects of a chart that are no script types.
inline constexpr CLSID kCLSID_ChartToolTipSettings = com::guid("{ED9A5E70-4987-409C-93AA-DD9AFF3477E2}");
inline constexpr IID kIID_IChartToolTipSettings = com::guid("{3CDB2E8D-4199-4C46-8D89-3387F6487974}");
inline constexpr CLSID kCLSID_ChartIdValueMap = com::guid("{DFAF3DFF-9DD8-4B34-96CA-F3520FE6CA36}");
inline constexpr IID kIID_IChartIdValueMap = com::guid("{32AE7838-82D5-420C-9BA4-61689EB0316A}");
/// The set of series, points and value cells selected in a chart: its class and its interface.
inline constexpr CLSID kCLSID_ChartSelectedObjects = com::guid("{2EFC1538-CCF4-4809-AF53-CAF9019A7BF6}");
inline constexpr IID kIID_ChartSelectedObjects = com::guid("{E9ABC8BE-2DE6-4843-A52D-685F1BAF13EC}");
/// Gauge quality bands: the band class, its script type and model interface, the source of its
/// row handle; the band collection class, its model interface and its extension category (also
/// the interface asked of the extension). kTYPE_GaugeChartQualityBands is above.
inline constexpr CLSID kCLSID_GaugeQualityBand = com::guid("{6F44ED3E-94CA-4D36-B35A-CDB53982B5E2}");
inline constexpr GUID kTYPE_GaugeChartQualityBand = com::guid("{F22A1EA4-6BDF-4EF2-A532-F19825C99315}");
inline constexpr IID kIID_IGaugeQualityBand = com::guid("{89C66D75-8FC2-45FA-9949-820B4D91FF6F}");
inline constexpr IID kIID_ItemHandleSource = com::guid("{2A55C894-40BE-4DAB-8B24-F2C09A2A884C}");
/// A band's item handle (kIID_ItemHandle below) reaches its band through this.
inline constexpr IID kIID_ItemHandleTarget = com::guid("{D16B458C-EC37-470E-9A41-DAA827CBA6AA}");
inline constexpr CLSID kCLSID_GaugeQualityBandCollection = com::guid("{D99715BE-4CF1-4C93-8568-DCBA6C143AA2}");
inline constexpr IID kIID_IGaugeQualityBandCollection = com::guid("{C80A5E22-A77F-4DCF-BC5A-B88DE032F0A0}");
inline constexpr GUID kCATID_GaugeQualityBandCollectionExtension = com::guid("{DCB23EF0-36E3-402E-A377-A4E9043C4B81}");
inline constexpr const IID& kIID_GaugeQualityBandCollectionExtension = kCATID_GaugeQualityBandCollectionExtension;
/// The change events of the band collection: changed and two notifications for its owner.
inline constexpr IID kIID_CollectionChangeEvents = com::guid("{113C5641-052F-412F-933C-9B53756E4FF4}");
/// The string type that a scale reports for its TitleText (a second identifier of strings).
inline constexpr GUID kTYPE_ScaleTitleString = com::guid("{87024738-FC2A-4436-ADA1-DF79D395C424}");
/// The host's comparer of style settings that value equality tests may be given.
inline constexpr IID kIID_StyleComparer = com::guid("{2D218F6F-0017-4DFF-B3B7-474FB0E54215}");
/// Extension points of the value types: the classes a host registers for them are made
/// aggregated inside each new object; the category is also the interface they answer.
inline constexpr GUID kCATID_ChartAxisExtension = com::guid("{16A95C4C-0F3B-42C3-BD3F-73D09A81CAAD}");
inline constexpr const IID& kIID_ChartAxisExtension = kCATID_ChartAxisExtension;
inline constexpr const IID& kIID_ScaleExtension = kCATID_ScaleExtension;
inline constexpr const IID& kIID_PaletteDescriptionExtension = kCATID_PaletteDescriptionExtension;
/// The component's XML serializer bindings (IXmobTypeBinding), one class per bound script type.
inline constexpr CLSID kCLSID_GaugeChartQualityBandXmobBinding = com::guid("{8A6BCC40-CDA6-4069-BB0C-350EA7BEFA1F}");
inline constexpr CLSID kCLSID_GaugeChartQualityBandsXmobBinding = com::guid("{9EE1CD34-9EC7-4FC4-83ED-054BBB34B638}");
inline constexpr CLSID kCLSID_ChartXmobBinding = com::guid("{7F3CBC96-6046-4FC1-9031-74B1247CDF9A}");
inline constexpr CLSID kCLSID_GanttChartXmobBinding = com::guid("{9F4EBBD3-DEA0-4B9B-835B-8E4F304DBAFE}");
inline constexpr CLSID kCLSID_DendrogramXmobBinding = com::guid("{11A27168-1406-4E6C-86EE-2CD16C0F5583}");
inline constexpr CLSID kCLSID_PivotChartXmobBinding = com::guid("{E714AF88-5F35-4DB4-AE4B-4EC0721A37DE}");
inline constexpr CLSID kCLSID_ChartsViewSettingsXmobBinding = com::guid("{4EC52B6E-3EDF-418A-8AE5-E01793741518}");
inline constexpr CLSID kCLSID_ChartLabelAreaXmobBinding = com::guid("{BE368126-5BF0-42B9-AEA4-22B408ECD7BA}");
inline constexpr CLSID kCLSID_ChartTrendlinesXmobBinding = com::guid("{1773EF01-514D-4F39-A3CD-DC19990E30B1}");
inline constexpr CLSID kCLSID_ChartTrendlineXmobBinding = com::guid("{AB4F8162-7AF5-48DB-ADEB-DFD639CD0AAA}");
inline constexpr CLSID kCLSID_ChartAxisXmobBinding = com::guid("{E77CF643-C6BA-4DDA-998B-4BB757A3483F}");
inline constexpr CLSID kCLSID_ChartScaleXmobBinding = com::guid("{352A7647-8C6A-448C-97EB-26195FDCF98E}");
inline constexpr CLSID kCLSID_ChartColorPaletteDescriptionXmobBinding = com::guid("{E038CB7B-E976-4A38-ADF0-72BA0631B88B}");
inline constexpr CLSID kCLSID_ChartReferenceLinesXmobBinding = com::guid("{84563989-32B6-4A7A-8309-4F71E6CC3791}");
inline constexpr CLSID kCLSID_ChartReferenceLineXmobBinding = com::guid("{6FE6332E-8E98-4D69-8596-21DED409F3E8}");
inline constexpr CLSID kCLSID_ChartReferenceBandsXmobBinding = com::guid("{9C4E006F-39F6-4E5C-AA76-8CEAE597F57D}");
inline constexpr CLSID kCLSID_ChartReferenceBandXmobBinding = com::guid("{D8834215-5A5B-48D9-9D0A-A2207FA343AE}");
inline constexpr CLSID kCLSID_GanttChartValueIDXmobBinding = com::guid("{0D9440C4-B0B1-4101-9861-44C71EC7BF9A}");
inline constexpr CLSID kCLSID_GanttChartIntervalIDXmobBinding = com::guid("{A6159B6A-D2AD-41F3-AB90-A160BACF88EE}");
inline constexpr CLSID kCLSID_TimeScaleXmobBinding = com::guid("{CADD20CA-DFF7-4991-A368-29530FE320D5}");
/// What the annotation collections and their items share: the handle that names an item without
/// keeping it alive, the listener told which item changed (the data host's event interface id),
/// and what a label area asks of its owner and reports its changes to.
inline constexpr IID kIID_ItemHandle = com::guid("{379295BF-7FC0-4B26-9B8B-B14505719EDC}");
inline constexpr const IID& kIID_ItemChangeListener = kIID_DataHostEvents;
inline constexpr IID kIID_LabelAreaOwner = com::guid("{ACF8A12C-4E06-42C1-90AE-F9AE1CD311EF}");
inline constexpr IID kIID_PartChangeSink = com::guid("{984FE119-4F81-49D6-A8B7-820DED6B6874}");
/// Trend lines: the line's value class, script type and interfaces, and the collection of one
/// series with its script type (kTYPE_ChartTrendlines above), change events and extension category.
inline constexpr CLSID kCLSID_ChartTrendline = com::guid("{66ACDABC-9184-4CE2-8A45-618D304128D2}");
inline constexpr GUID kTYPE_ChartTrendline = com::guid("{CA7FFE18-87C2-4A0A-95E8-F20BB7729255}");
inline constexpr IID kIID_ITrendline = com::guid("{639FE076-6DF9-4E99-8FCA-6D56C52D948E}");
inline constexpr IID kIID_TrendlineHandleSource = com::guid("{96F2D9A5-6371-4AE8-B872-B6AA80C3DC73}");
inline constexpr IID kIID_TrendlineHandleTarget = com::guid("{AC55414D-1A37-419F-8C9E-26FCE8908FA3}");
inline constexpr CLSID kCLSID_ChartTrendlines = com::guid("{8C237D21-3235-4EED-A135-B29B5F86BEEA}");
inline constexpr IID kIID_ITrendlines = com::guid("{C71A2748-6332-4684-B646-2D7D4BE24066}");
inline constexpr IID kIID_TrendlinesChangeEvents = com::guid("{77CAEFBA-4232-473F-8246-2F0353B5FD2C}");
inline constexpr GUID kCATID_TrendlinesExtension = com::guid("{4242D288-690C-4ABA-A4DA-F69C003B5D58}");
inline constexpr const IID& kIID_TrendlinesExtension = kCATID_TrendlinesExtension;
/// Reference lines and bands: the item classes, their script types, interfaces and extension
/// categories (also the interface asked of the extension); the two collection classes with their
/// main interface, change events, extension categories and extension interface
/// (kTYPE_ChartReferenceLines and kTYPE_ChartReferenceBands are above); the item handle's target.
inline constexpr CLSID kCLSID_ReferenceLine = com::guid("{3093EC24-4D93-4EF1-842F-75194509E215}");
inline constexpr CLSID kCLSID_ReferenceBand = com::guid("{238A6D59-3E60-4FE1-90C8-67C94347C3D0}");
inline constexpr GUID kTYPE_ChartReferenceLine = com::guid("{FBA7056D-FCD6-47AA-802F-166AF881FFD8}");
inline constexpr GUID kTYPE_ChartReferenceBand = com::guid("{B54199D9-DEA5-43A4-A93A-92875BC3E758}");
inline constexpr IID kIID_IReferenceItem = com::guid("{EC3C1B70-8022-47B0-8998-54BCD4A11373}");
inline constexpr IID kIID_IReferenceLine = com::guid("{417EF0B7-A970-4EC8-A177-E88D9634242A}");
inline constexpr IID kIID_IReferenceBand = com::guid("{997590EF-99DC-4994-A6BB-2D59230FE0F2}");
inline constexpr GUID kCATID_ReferenceLineExtension = com::guid("{06538E98-8A4C-429C-88D5-ACDBEA6B840A}");
inline constexpr const IID& kIID_ReferenceLineExtension = kCATID_ReferenceLineExtension;
inline constexpr GUID kCATID_ReferenceBandExtension = com::guid("{22FD11BC-ADFD-4A0F-811F-D11B1EB43F13}");
inline constexpr const IID& kIID_ReferenceBandExtension = kCATID_ReferenceBandExtension;
inline constexpr CLSID kCLSID_ReferenceLineCollection = com::guid("{02664890-454E-49D1-B145-9D2402153ECF}");
inline constexpr CLSID kCLSID_ReferenceBandCollection = com::guid("{4B79103E-8591-4A80-A0E3-6845ED510B5F}");
inline constexpr IID kIID_IReferenceItemCollection = com::guid("{29E7B926-9921-43AA-A5BC-08DF86FE871A}");
inline constexpr IID kIID_ReferenceCollectionEvents = com::guid("{7CFFDBF0-9F45-44EB-8283-477179A725BC}");
inline constexpr GUID kCATID_ReferenceLineCollectionExtension = com::guid("{325BF605-EE1B-4F4B-B602-D7924F7C5AA4}");
inline constexpr GUID kCATID_ReferenceBandCollectionExtension = com::guid("{5AFC9656-336E-45AD-AFD0-AE6452573D8D}");
inline constexpr IID kIID_ReferenceCollectionExtension = com::guid("{26D63E77-88FC-4201-AB60-076EE78A3205}");
inline constexpr IID kIID_ReferenceItemHandleTarget = com::guid("{BF047DD9-91A7-42BB-9B22-4EB6814A25C0}");
/// The designer's table over an annotation collection: its rows and cells (the collection-editing
/// interface), its positions (the tree metrics) and the column descriptions of its type.
inline constexpr const IID& kIID_ListEditSource = kIID_IDesignCollection;
inline constexpr const IID& kIID_ListPosition = kIID_IDataTreeMetrics;
inline constexpr IID kIID_ColumnDescriptions = com::guid("{30E159AE-09D0-45B2-9D9A-192D59C5A87E}");
/// A further platform value type that a reference line's value and a band's ends accept.
inline constexpr GUID kTYPE_ReferenceExtraValue = com::guid("{913E8016-6E90-47A0-B2A0-4513F4EDAD61}");

// System enumerations of the chart component, in the order of the global enumerations context.
// Each has a value type (kTYPE_<Name>: the type of its items' values, which property patterns
// name), a manager (kCLSID_<Name>Manager: the enumeration as a whole) and the manager's type
// (kTYPE_<Name>Factory).

inline constexpr GUID kTYPE_ChartType = com::guid("{5878E725-50DE-4998-B589-3C56EA63E735}");
inline constexpr CLSID kCLSID_ChartTypeManager = com::guid("{DB491960-E978-4F3D-985A-2885A9582402}");
inline constexpr GUID kTYPE_ChartTypeFactory = com::guid("{8300EA5A-21DF-4E20-901C-B221227BCCAA}");
inline constexpr GUID kTYPE_ChartLabelType = com::guid("{214B651C-315E-4F32-A567-D40E0AC7E85B}");
inline constexpr CLSID kCLSID_ChartLabelTypeManager = com::guid("{1B28089E-1336-4D9B-AEB8-C5AAC653A305}");
inline constexpr GUID kTYPE_ChartLabelTypeFactory = com::guid("{5F882339-25FA-4591-85B2-C32CBE761F81}");
inline constexpr GUID kTYPE_ChartLabelLocation = com::guid("{7EEF3D46-550E-49F7-9FFE-D7F9362FA8C6}");
inline constexpr CLSID kCLSID_ChartLabelLocationManager = com::guid("{3C07FB0E-9521-4E80-A36B-0F097D52AEAB}");
inline constexpr GUID kTYPE_ChartLabelLocationFactory = com::guid("{3EF3038B-7FC3-416A-9116-2BFD40EA818E}");
inline constexpr GUID kTYPE_ChartOrientation = com::guid("{1F4E5511-15D8-46C8-BABB-644A2A684A3A}");
inline constexpr CLSID kCLSID_ChartOrientationManager = com::guid("{9E416E30-D20E-4D71-987E-C3E79004D59F}");
inline constexpr GUID kTYPE_ChartOrientationFactory = com::guid("{BB2D78E4-2E3C-4C5A-AA63-BBD10D188DA8}");
inline constexpr GUID kTYPE_MaxSeries = com::guid("{8BF2E9C3-9450-4A62-94EE-CF46834CC4F6}");
inline constexpr CLSID kCLSID_MaxSeriesManager = com::guid("{D4169E6A-96E9-4E82-8804-B89EB52919B9}");
inline constexpr GUID kTYPE_MaxSeriesFactory = com::guid("{7B19D6AC-0EEE-4B6A-8E59-787453D5A3BD}");
inline constexpr GUID kTYPE_ChartSpaceMode = com::guid("{FC55290C-DF20-4C88-BE54-7212A5C8F685}");
inline constexpr CLSID kCLSID_ChartSpaceModeManager = com::guid("{F2991CB1-5EEA-41EC-8BBA-92A66E3AB866}");
inline constexpr GUID kTYPE_ChartSpaceModeFactory = com::guid("{6188E6E2-9B9E-404B-A594-2F2548AC919F}");
inline constexpr GUID kTYPE_ChartMarkerType = com::guid("{D5819A92-A9CD-4075-90BC-6179CBB1CAA6}");
inline constexpr CLSID kCLSID_ChartMarkerTypeManager = com::guid("{95B3C2B8-4D6A-460A-8F54-64F41372F601}");
inline constexpr GUID kTYPE_ChartMarkerTypeFactory = com::guid("{1572FB1E-0651-40BE-8D98-2DAED6500591}");
inline constexpr GUID kTYPE_AutoSeriesSeparation = com::guid("{DEF9480A-6191-4D87-87DB-05525158C3AD}");
inline constexpr CLSID kCLSID_AutoSeriesSeparationManager = com::guid("{EB501ED6-C98D-4AED-965A-EA2FCE4B1208}");
inline constexpr GUID kTYPE_AutoSeriesSeparationFactory = com::guid("{A3186891-060E-415C-8167-9D2732F4BD87}");
inline constexpr GUID kTYPE_ChartLineType = com::guid("{FC86D767-22C2-4FA4-AD7D-7317295383F8}");
inline constexpr CLSID kCLSID_ChartLineTypeManager = com::guid("{3C9388CF-11BD-408A-9AF9-55506CE0EDC0}");
inline constexpr GUID kTYPE_ChartLineTypeFactory = com::guid("{E48CEE88-BA8C-4C95-B674-F984BCA02029}");
inline constexpr GUID kTYPE_RadarChartScaleType = com::guid("{5CDAA773-D36B-4D8B-82F1-7022C509A6E0}");
inline constexpr CLSID kCLSID_RadarChartScaleTypeManager = com::guid("{BE5CB4F9-F12E-4B85-BED5-6227465013F1}");
inline constexpr GUID kTYPE_RadarChartScaleTypeFactory = com::guid("{FA5F69C1-5795-42AE-BDC6-B2DDCCD12175}");
inline constexpr GUID kTYPE_GaugeChartValueRepresentation = com::guid("{00FD5A7E-6A3B-410F-BE93-7244B54D64AF}");
inline constexpr CLSID kCLSID_GaugeChartValueRepresentationManager = com::guid("{0B057AC1-A7AD-4EA9-8A05-93E2A10FF5D7}");
inline constexpr GUID kTYPE_GaugeChartValueRepresentationFactory = com::guid("{B9F83FED-DFC9-459C-8BAE-484855145EF8}");
inline constexpr GUID kTYPE_GaugeChartValuesScaleLabelsLocation = com::guid("{DC5600F5-CF7E-4FF7-A274-508250C61AF0}");
inline constexpr CLSID kCLSID_GaugeChartValuesScaleLabelsLocationManager = com::guid("{BAC409E7-1E15-4159-941C-9542566A6588}");
inline constexpr GUID kTYPE_GaugeChartValuesScaleLabelsLocationFactory = com::guid("{313EA1D1-8F3A-481C-B531-8CA97F33AF04}");
inline constexpr GUID kTYPE_TimeScaleUnitType = com::guid("{F603A8FD-EB29-4B3A-8926-00DBA3A72BAA}");
inline constexpr CLSID kCLSID_TimeScaleUnitTypeManager = com::guid("{6001B6A4-5E3F-4556-A3EB-FADDCBFA9099}");
inline constexpr GUID kTYPE_TimeScaleUnitTypeFactory = com::guid("{CA8AF4E2-3D15-4A08-BA38-DE2CEED3C997}");
inline constexpr GUID kTYPE_TimeScalePosition = com::guid("{19A130B5-FB3B-440B-9AF7-619B76A674B3}");
inline constexpr CLSID kCLSID_TimeScalePositionManager = com::guid("{02A8154B-E6A6-417C-BEB9-11EF752B7947}");
inline constexpr GUID kTYPE_TimeScalePositionFactory = com::guid("{6449FDE7-70A0-46C5-A62C-657C231D75DA}");
inline constexpr GUID kTYPE_GanttChartScaleKeeping = com::guid("{F8BA7BCD-9B0D-42CF-A129-7586EE2C9A1F}");
inline constexpr CLSID kCLSID_GanttChartScaleKeepingManager = com::guid("{2AB6270E-A0F4-47EF-B2BA-3B4DD89F807E}");
inline constexpr GUID kTYPE_GanttChartScaleKeepingFactory = com::guid("{95FE1E9D-9FE4-4744-8BC8-C8125B8A53D7}");
inline constexpr GUID kTYPE_TimeScaleDayFormat = com::guid("{230EA4BD-C4F5-46FB-A665-7ABBAB9C9D3F}");
inline constexpr CLSID kCLSID_TimeScaleDayFormatManager = com::guid("{AF1C978A-7BC8-43F9-B85A-30196F740D06}");
inline constexpr GUID kTYPE_TimeScaleDayFormatFactory = com::guid("{BBA17F04-80B9-4230-BB04-E3295976B716}");
inline constexpr GUID kTYPE_GanttChartIntervalRepresentation = com::guid("{44CE89AA-91CF-4FD9-9639-C599E3DDD130}");
inline constexpr CLSID kCLSID_GanttChartIntervalRepresentationManager = com::guid("{0DEA7976-9487-472A-9AFF-1AF50CB8CA30}");
inline constexpr GUID kTYPE_GanttChartIntervalRepresentationFactory = com::guid("{A92BF98B-E909-42A2-A563-FFC1EF0061C0}");
inline constexpr GUID kTYPE_GanttChartVerticalStretch = com::guid("{0F75CFC3-A764-4FE5-8217-CCB8A8843396}");
inline constexpr CLSID kCLSID_GanttChartVerticalStretchManager = com::guid("{5C5E092E-F0F3-4549-A1F2-73C957E2BDA3}");
inline constexpr GUID kTYPE_GanttChartVerticalStretchFactory = com::guid("{F41C9719-E825-460A-94BE-D2E3ECAF9578}");
inline constexpr GUID kTYPE_GanttChartValueTextRepresentation = com::guid("{ECEAC06C-2427-4C48-905C-0ED63EFB6C98}");
inline constexpr CLSID kCLSID_GanttChartValueTextRepresentationManager = com::guid("{2B6E4D85-2786-49D6-A77A-F9B9BA3890D6}");
inline constexpr GUID kTYPE_GanttChartValueTextRepresentationFactory = com::guid("{530F52FF-C835-473E-9338-F98ED4DDB15A}");
inline constexpr GUID kTYPE_GanttChartLinkType = com::guid("{8A8342D7-8FEA-4AB8-8CA6-E02E857A6DFD}");
inline constexpr CLSID kCLSID_GanttChartLinkTypeManager = com::guid("{42FD0DD1-71D0-4333-BE96-D9FEC7822A2B}");
inline constexpr GUID kTYPE_GanttChartLinkTypeFactory = com::guid("{30C52C9F-704E-4D27-BB18-1EE3DC8AB5CE}");
inline constexpr GUID kTYPE_PivotChartValuesShowMode = com::guid("{E1EB7024-E782-4212-A176-1CB415727A2A}");
inline constexpr CLSID kCLSID_PivotChartValuesShowModeManager = com::guid("{6ED33BB0-6C6A-4A2D-A69F-83E1C92002DF}");
inline constexpr GUID kTYPE_PivotChartValuesShowModeFactory = com::guid("{51424F39-035E-4938-B86A-51233D79019A}");
inline constexpr GUID kTYPE_PivotChartScaleKeeping = com::guid("{A7E33104-AD1C-4648-B142-56107D8D2F38}");
inline constexpr CLSID kCLSID_PivotChartScaleKeepingManager = com::guid("{CA986E8F-D1A2-4E8B-8F10-9C978A29FE3F}");
inline constexpr GUID kTYPE_PivotChartScaleKeepingFactory = com::guid("{5EBBC9E8-94E9-4CE0-8414-1AB4A1F6D134}");
inline constexpr GUID kTYPE_PivotChartType = com::guid("{4D5A8344-6831-466C-9B90-0982241B03E1}");
inline constexpr CLSID kCLSID_PivotChartTypeManager = com::guid("{D7DE5474-7ABB-4E94-9D5B-539C56A98334}");
inline constexpr GUID kTYPE_PivotChartTypeFactory = com::guid("{F450B723-9221-40C9-8A9C-39627F60D02E}");
inline constexpr GUID kTYPE_PivotChartLabelsOrientation = com::guid("{2718A8B3-4893-428B-A21A-60135961F7AE}");
inline constexpr CLSID kCLSID_PivotChartLabelsOrientationManager = com::guid("{16C12A16-3AC8-46F6-9456-B492F488A083}");
inline constexpr GUID kTYPE_PivotChartLabelsOrientationFactory = com::guid("{0781F3D6-2A61-4A35-85CC-E1001BBC3BE1}");
inline constexpr GUID kTYPE_DendrogramOrientation = com::guid("{B0B4F3A1-27F3-474F-BF59-ADA9FCDC787E}");
inline constexpr CLSID kCLSID_DendrogramOrientationManager = com::guid("{20F09DA3-38CD-4967-A0DA-323512433A44}");
inline constexpr GUID kTYPE_DendrogramOrientationFactory = com::guid("{8458ADC2-9E60-437D-93D7-B7B33DD517D1}");
inline constexpr GUID kTYPE_DendrogramScaleKeeping = com::guid("{1FEA578C-2897-4A9A-9155-B9B01B608715}");
inline constexpr CLSID kCLSID_DendrogramScaleKeepingManager = com::guid("{91FB3E1B-60C7-46AD-A720-65A8B38463CE}");
inline constexpr GUID kTYPE_DendrogramScaleKeepingFactory = com::guid("{93C5ABAB-D1A7-44AA-87B0-C00C74FF2457}");
inline constexpr GUID kTYPE_ChartLabelsOrientation = com::guid("{20D29EE0-00A7-48DA-B4AC-2708D4C05DFD}");
inline constexpr CLSID kCLSID_ChartLabelsOrientationManager = com::guid("{9B768134-8F5F-48BA-A5E9-34285D8E6274}");
inline constexpr GUID kTYPE_ChartLabelsOrientationFactory = com::guid("{8A409C68-6A32-4199-AF9B-8E93CE36B64D}");
inline constexpr GUID kTYPE_ChartSplineMode = com::guid("{0BE8A6EA-8D17-4923-8834-D801D6865613}");
inline constexpr CLSID kCLSID_ChartSplineModeManager = com::guid("{347E8081-A302-4532-9DB6-BEEAEADD4971}");
inline constexpr GUID kTYPE_ChartSplineModeFactory = com::guid("{755225DB-5193-4C4B-AEB4-49476135D3F9}");
inline constexpr GUID kTYPE_ChartSemitransparencyMode = com::guid("{14CD88CE-225A-4CF3-979F-48E598E39004}");
inline constexpr CLSID kCLSID_ChartSemitransparencyModeManager = com::guid("{0B04C9FC-1495-47F7-9899-A5589416AF96}");
inline constexpr GUID kTYPE_ChartSemitransparencyModeFactory = com::guid("{74EFCB39-5147-4A69-95F5-02319AA763C4}");
inline constexpr GUID kTYPE_ChartValuesBySeriesConnectionType = com::guid("{A417C3E8-DE1A-4892-893B-3F825296BCB0}");
inline constexpr CLSID kCLSID_ChartValuesBySeriesConnectionTypeManager = com::guid("{749B77E6-F022-4487-AF0C-F76DBB658474}");
inline constexpr GUID kTYPE_ChartValuesBySeriesConnectionTypeFactory = com::guid("{DBB55924-EDA8-4D69-A5E9-B12DE1258032}");
inline constexpr GUID kTYPE_ChartColorPalette = com::guid("{A0897A7A-5261-45B3-B5EC-96AC21A7592E}");
inline constexpr CLSID kCLSID_ChartColorPaletteManager = com::guid("{A118E180-8EDE-479A-AAE7-048022C70B94}");
inline constexpr GUID kTYPE_ChartColorPaletteFactory = com::guid("{4872ECF5-06B0-4D7F-9DB0-5051D1B02B91}");
inline constexpr GUID kTYPE_ChartAnimation = com::guid("{5BC100F4-4329-4BD5-B3E1-098CC9BEF1A3}");
inline constexpr CLSID kCLSID_ChartAnimationManager = com::guid("{C8822C62-E6DC-46A1-80C6-14410F610022}");
inline constexpr GUID kTYPE_ChartAnimationFactory = com::guid("{EFA40332-017C-413E-B703-FD6343D0773A}");
inline constexpr GUID kTYPE_ChartTrendlineApproximationType = com::guid("{5F5E7CD7-4328-4A0D-B9DB-FB8DE3570DFD}");
inline constexpr CLSID kCLSID_ChartTrendlineApproximationTypeManager = com::guid("{1F437ABD-E77C-45A8-BC52-E6EEC5BCD5F4}");
inline constexpr GUID kTYPE_ChartTrendlineApproximationTypeFactory = com::guid("{399D0E9C-D4C5-4FAB-86C1-CB4043996701}");
inline constexpr GUID kTYPE_ChartTrendlineFactor = com::guid("{F916CB28-BD38-48E2-96A3-5CEE7D21AC0A}");
inline constexpr CLSID kCLSID_ChartTrendlineFactorManager = com::guid("{91BB3D89-12FF-479F-BB82-300310029C19}");
inline constexpr GUID kTYPE_ChartTrendlineFactorFactory = com::guid("{3D938818-B78E-498C-9659-0DA763A6C55B}");
inline constexpr GUID kTYPE_StockChartUsedPointValue = com::guid("{BF49ECEB-9A3D-45D2-99D9-A7EB05F9CA9E}");
inline constexpr CLSID kCLSID_StockChartUsedPointValueManager = com::guid("{A98E32E2-5205-4C20-820D-A231C1DAACFA}");
inline constexpr GUID kTYPE_StockChartUsedPointValueFactory = com::guid("{D079B3C1-F860-4615-AD7E-5829BEF75B63}");
inline constexpr GUID kTYPE_ShowInChartLegend = com::guid("{E87E647B-0FC3-4D3D-853F-E5806504ADC2}");
inline constexpr CLSID kCLSID_ShowInChartLegendManager = com::guid("{CA5982FB-00EC-488C-BF07-991EEE4DD800}");
inline constexpr GUID kTYPE_ShowInChartLegendFactory = com::guid("{EF28AE76-C801-442F-BC87-2C8810152C1A}");
inline constexpr GUID kTYPE_ShowInChart = com::guid("{B8A28DE2-5717-47F3-BF0F-3A38A7400468}");
inline constexpr CLSID kCLSID_ShowInChartManager = com::guid("{58DE6D97-66B4-477D-A487-5E6DCA54E0C9}");
inline constexpr GUID kTYPE_ShowInChartFactory = com::guid("{5EBE1140-7E3B-41DC-A46F-F7929880763D}");
inline constexpr GUID kTYPE_ChartSeriesOrderInLegend = com::guid("{9F6C059D-504E-4C5F-877C-5C8B768E6C54}");
inline constexpr CLSID kCLSID_ChartSeriesOrderInLegendManager = com::guid("{36133F1A-D61B-4659-BAC5-2C106CCA0476}");
inline constexpr GUID kTYPE_ChartSeriesOrderInLegendFactory = com::guid("{9473F558-5138-4929-AB93-71E51EC5CC68}");
inline constexpr GUID kTYPE_ChartPointsAxisValuesSource = com::guid("{ECC604AE-741D-445E-B75F-A731EB9C6D97}");
inline constexpr CLSID kCLSID_ChartPointsAxisValuesSourceManager = com::guid("{91509AB7-D711-4BDE-B366-DEF8A1C9DD7B}");
inline constexpr GUID kTYPE_ChartPointsAxisValuesSourceFactory = com::guid("{344E17AD-ECC6-4F0E-81BF-01D89E3C8867}");
inline constexpr GUID kTYPE_ChartBubbleSizeValueSource = com::guid("{B07F88E3-3539-42BC-B75E-1F2C811D6124}");
inline constexpr CLSID kCLSID_ChartBubbleSizeValueSourceManager = com::guid("{AA57580A-A25D-4344-9A26-0D816391C6A6}");
inline constexpr GUID kTYPE_ChartBubbleSizeValueSourceFactory = com::guid("{A2FFA7BC-60D2-41D6-9F8D-212BD7019777}");
inline constexpr GUID kTYPE_ChartBubbleSizing = com::guid("{2EE66DD8-1316-4900-B974-541D7AE73A11}");
inline constexpr CLSID kCLSID_ChartBubbleSizingManager = com::guid("{F66AF644-B08A-4C10-A7F7-985C13E7507B}");
inline constexpr GUID kTYPE_ChartBubbleSizingFactory = com::guid("{01FEC751-8247-4981-AD06-3159B35FA27D}");
inline constexpr GUID kTYPE_BubbleChartNegativeValuesShowMode = com::guid("{B3D3536F-0D89-486F-BD69-AAA490A8127D}");
inline constexpr CLSID kCLSID_BubbleChartNegativeValuesShowModeManager = com::guid("{1D0B7189-BE36-4D8E-A847-673D7CF9B71A}");
inline constexpr GUID kTYPE_BubbleChartNegativeValuesShowModeFactory = com::guid("{42F77985-9108-49E9-B264-BBEFBDA06473}");
inline constexpr GUID kTYPE_ChartPointsConnectionType = com::guid("{90BFA76D-9150-4EF3-8361-98032C5945DC}");
inline constexpr CLSID kCLSID_ChartPointsConnectionTypeManager = com::guid("{E38DF06C-71B1-4A15-BE3E-CCB133A5156A}");
inline constexpr GUID kTYPE_ChartPointsConnectionTypeFactory = com::guid("{082435D0-F068-4BBD-A42B-B0DFA6054F54}");
inline constexpr GUID kTYPE_ChartBoundaryDetectionMethod = com::guid("{6A1CD0E4-971E-43A8-8ADD-F67140C19C12}");
inline constexpr CLSID kCLSID_ChartBoundaryDetectionMethodManager = com::guid("{3B346EE7-2A12-48A0-AB95-E6835CD60A3C}");
inline constexpr GUID kTYPE_ChartBoundaryDetectionMethodFactory = com::guid("{958C961A-0F34-4649-ABF3-608D661B25DF}");
inline constexpr GUID kTYPE_ChartScaleTitleTextSource = com::guid("{C20F9690-E05C-431B-82B5-2472074CB487}");
inline constexpr CLSID kCLSID_ChartScaleTitleTextSourceManager = com::guid("{ECB8552D-5246-4D2C-9BEE-0072B4B746BC}");
inline constexpr GUID kTYPE_ChartScaleTitleTextSourceFactory = com::guid("{534D7ECD-2504-45E4-B248-E120CE52BD3E}");
inline constexpr GUID kTYPE_ShowChartScaleTitle = com::guid("{F611202A-72D3-401B-A980-146D03EA7074}");
inline constexpr CLSID kCLSID_ShowChartScaleTitleManager = com::guid("{D434657F-DC58-465A-9ACA-C4BCA825C122}");
inline constexpr GUID kTYPE_ShowChartScaleTitleFactory = com::guid("{95E03D13-12D2-4302-85CD-5A7EB261D5A6}");
inline constexpr GUID kTYPE_ChartScaleTitlePlacement = com::guid("{C3196EA7-F91D-445F-A4F7-A5A4BE610F16}");
inline constexpr CLSID kCLSID_ChartScaleTitlePlacementManager = com::guid("{90A5501B-5410-476B-9779-1FF3E6D99769}");
inline constexpr GUID kTYPE_ChartScaleTitlePlacementFactory = com::guid("{87FEA42C-920F-45DD-AF14-63BEC4DDE548}");
inline constexpr GUID kTYPE_BarChartPointsOrder = com::guid("{F1DFE102-0E70-4561-820A-A636F886BAB6}");
inline constexpr CLSID kCLSID_BarChartPointsOrderManager = com::guid("{A7B0DCBE-6D83-4C5B-B5B7-62C0D72BB71F}");
inline constexpr GUID kTYPE_BarChartPointsOrderFactory = com::guid("{3158F961-0CCD-4958-B6CB-A83AAED524E2}");
inline constexpr GUID kTYPE_ChartGridLinesShowMode = com::guid("{0059EB1E-518E-4453-986C-FAD9968FFFE4}");
inline constexpr CLSID kCLSID_ChartGridLinesShowModeManager = com::guid("{748D8A23-0A7A-405F-868A-A3AFCFD99114}");
inline constexpr GUID kTYPE_ChartGridLinesShowModeFactory = com::guid("{783087A3-FD79-49FE-81D2-6402D0357475}");
inline constexpr GUID kTYPE_ChartScaleLabelLocation = com::guid("{287A930D-A39B-4F73-8591-6F930D0D1DCE}");
inline constexpr CLSID kCLSID_ChartScaleLabelLocationManager = com::guid("{D9B9107E-A428-4FCF-B803-786F06FC5D07}");
inline constexpr GUID kTYPE_ChartScaleLabelLocationFactory = com::guid("{23BD70B9-BAAB-46F9-AB03-7EF3443F776A}");
inline constexpr GUID kTYPE_ChartScaleLocation = com::guid("{43A12F3F-40DF-4263-B849-F1C62864DE93}");
inline constexpr CLSID kCLSID_ChartScaleLocationManager = com::guid("{F8EA3D71-5213-4F8B-BDBF-0A46CFFAF393}");
inline constexpr GUID kTYPE_ChartScaleLocationFactory = com::guid("{0A058303-3766-40F7-B6EE-C64C3EF93B82}");
inline constexpr GUID kTYPE_ChartScaleMarkLocation = com::guid("{FBF5AB82-CFBD-48C5-82CB-3E6F4B1E0392}");
inline constexpr CLSID kCLSID_ChartScaleMarkLocationManager = com::guid("{7B2D0694-F495-4FAA-8F4E-933FD2E10887}");
inline constexpr GUID kTYPE_ChartScaleMarkLocationFactory = com::guid("{2DFB1E06-0425-46B4-9D12-3C2D3A8BF710}");
inline constexpr GUID kTYPE_ChartLegendPlacement = com::guid("{C54DD1ED-3D28-4319-A555-92B1AB50200A}");
inline constexpr CLSID kCLSID_ChartLegendPlacementManager = com::guid("{A12C577D-E036-4425-BBC7-99F090CBD8BD}");
inline constexpr GUID kTYPE_ChartLegendPlacementFactory = com::guid("{321B5497-C8D6-4AAE-BDFF-855BA3846FCF}");
inline constexpr GUID kTYPE_ChartTitleAreaPlacement = com::guid("{0DE8BE55-46F9-4B1B-BA4A-FA473256D6D0}");
inline constexpr CLSID kCLSID_ChartTitleAreaPlacementManager = com::guid("{2B419912-3CA6-427E-B1F0-5FF24C301F5E}");
inline constexpr GUID kTYPE_ChartTitleAreaPlacementFactory = com::guid("{84FC75A9-00E1-49C6-A0ED-CF3666E364BC}");
inline constexpr GUID kTYPE_ChartPlotAreaPlacement = com::guid("{70B5D308-4F70-42A1-B415-9DEE1F12B2E8}");
inline constexpr CLSID kCLSID_ChartPlotAreaPlacementManager = com::guid("{5660A96F-2090-444A-9387-6ACBA11029BF}");
inline constexpr GUID kTYPE_ChartPlotAreaPlacementFactory = com::guid("{31E7B6A3-D8D3-45E5-BCD3-832D955EE0BF}");
inline constexpr GUID kTYPE_ChartReferenceLinePosition = com::guid("{537C2576-AEEC-4751-A501-F78A0159B62F}");
inline constexpr CLSID kCLSID_ChartReferenceLinePositionManager = com::guid("{EC6C0AD3-6333-44F4-B814-746DD0845700}");
inline constexpr GUID kTYPE_ChartReferenceLinePositionFactory = com::guid("{BFD55B20-5EBD-477E-9FE5-B1C26E1A55A7}");
inline constexpr GUID kTYPE_ChartReferenceBandBorderPosition = com::guid("{85F5C967-BE48-4AEA-9A7F-8F278167488D}");
inline constexpr CLSID kCLSID_ChartReferenceBandBorderPositionManager = com::guid("{4462373C-E3F9-4C60-A988-542EB9D2A04B}");
inline constexpr GUID kTYPE_ChartReferenceBandBorderPositionFactory = com::guid("{CC3B9C62-BD54-47B1-BE51-21F29E853772}");
inline constexpr GUID kTYPE_NonnumericChartValueUse = com::guid("{0B4EB299-3699-4225-96E3-108699098E2C}");
inline constexpr CLSID kCLSID_NonnumericChartValueUseManager = com::guid("{38AA2B1C-E0B6-40E9-B8AC-4B6643E083CE}");
inline constexpr GUID kTYPE_NonnumericChartValueUseFactory = com::guid("{B98D3A68-24FA-4AFF-90F7-EDA8C58970A5}");
inline constexpr GUID kTYPE_PointsConnectionAcrossSkippedChartValuesType = com::guid("{AA30DE05-0B58-4798-8CB0-7A0C663366C6}");
inline constexpr CLSID kCLSID_PointsConnectionAcrossSkippedChartValuesTypeManager = com::guid("{66C28AF7-9208-46BD-92B6-55DD62F39C8A}");
inline constexpr GUID kTYPE_PointsConnectionAcrossSkippedChartValuesTypeFactory = com::guid("{3CB829CF-BF04-4D14-9E0A-28BD1E1FC98F}");
inline constexpr GUID kTYPE_ChartValuesToolTipShowMode = com::guid("{E7075F49-A5B0-4012-8ED0-541CF779BE3C}");
inline constexpr CLSID kCLSID_ChartValuesToolTipShowModeManager = com::guid("{402EDBE0-0D51-4A66-8728-03A5D4D11B62}");
inline constexpr GUID kTYPE_ChartValuesToolTipShowModeFactory = com::guid("{167F916D-5A00-456F-922B-ABF7FE0ED89B}");
inline constexpr GUID kTYPE_ChartValuesToolTipFillType = com::guid("{0BDCDD78-4A80-498C-BB1C-680A2DA4DDA3}");
inline constexpr CLSID kCLSID_ChartValuesToolTipFillTypeManager = com::guid("{935152E2-7E81-41B8-886C-F7D9DFD9B284}");
inline constexpr GUID kTYPE_ChartValuesToolTipFillTypeFactory = com::guid("{4C6B2402-04B6-4397-9CA6-BBF0B5B7115F}");
inline constexpr GUID kTYPE_ChartSelectionMode = com::guid("{BA54F0EE-C4BB-4E1B-815F-0458A4511379}");
inline constexpr CLSID kCLSID_ChartSelectionModeManager = com::guid("{68845EB7-FF05-4680-A82F-9101ECE200CE}");
inline constexpr GUID kTYPE_ChartSelectionModeFactory = com::guid("{C51CE24C-5F61-4BF1-B854-3B5003AF9BF9}");
inline constexpr GUID kTYPE_ShowChartPopupReferenceLine = com::guid("{BAEF728A-2AE2-47E0-BD00-ABE055D5D98B}");
inline constexpr CLSID kCLSID_ShowChartPopupReferenceLineManager = com::guid("{B62FCC3F-9DE5-4C7C-9097-DC5E62F9D7C6}");
inline constexpr GUID kTYPE_ShowChartPopupReferenceLineFactory = com::guid("{23248E9F-C507-431E-B7CE-6C4F2C55F645}");
inline constexpr GUID kTYPE_ChartSeriesStackType = com::guid("{5CE26F86-9A7B-4E7F-9EE3-211EFF586240}");
inline constexpr CLSID kCLSID_ChartSeriesStackTypeManager = com::guid("{EA1652F6-CA20-446B-951C-9DA6EA888557}");
inline constexpr GUID kTYPE_ChartSeriesStackTypeFactory = com::guid("{B633B162-CA03-450D-BEC0-0D252E9DB9D1}");
inline constexpr GUID kTYPE_ChartSeriesGraphicalRepresentationType = com::guid("{8BDCFC5D-0116-45AF-BF72-24AFE3896F26}");
inline constexpr CLSID kCLSID_ChartSeriesGraphicalRepresentationTypeManager = com::guid("{2495CB44-FB42-45DA-A1D8-2DFFDC881BA8}");
inline constexpr GUID kTYPE_ChartSeriesGraphicalRepresentationTypeFactory = com::guid("{AAB9B939-E411-47DD-8D16-DFF3F7CF2B3F}");
inline constexpr GUID kTYPE_UsedChartValuesAxis = com::guid("{83EE9294-CEBD-4CF1-A469-DFB0F1E36729}");
inline constexpr CLSID kCLSID_UsedChartValuesAxisManager = com::guid("{AF930B42-E3F2-475C-A757-A55CA1863797}");
inline constexpr GUID kTYPE_UsedChartValuesAxisFactory = com::guid("{517839F5-8F77-4115-854E-7A40317C13D3}");
inline constexpr GUID kTYPE_ChartValuesEditMode = com::guid("{825C1353-8E2D-4B05-BC2C-35AACC6DE15E}");
inline constexpr CLSID kCLSID_ChartValuesEditModeManager = com::guid("{3D2EADDA-469C-4E96-977B-2C23020786DC}");
inline constexpr GUID kTYPE_ChartValuesEditModeFactory = com::guid("{711F757F-7056-4F21-B654-5809EE98AE5C}");
inline constexpr GUID kTYPE_ChartValueEditState = com::guid("{F46D3EBB-E41D-49D5-A9FF-07878BF18F3A}");
inline constexpr CLSID kCLSID_ChartValueEditStateManager = com::guid("{A70AC3F9-3B8A-47C9-B049-5BB7EACB0A55}");
inline constexpr GUID kTYPE_ChartValueEditStateFactory = com::guid("{0CC1F558-A51C-4996-BFD7-14F293193E59}");
inline constexpr GUID kTYPE_ShowInGanttChart = com::guid("{FC359CCA-2CE8-4787-B525-E854F9B23E48}");
inline constexpr CLSID kCLSID_ShowInGanttChartManager = com::guid("{566E257C-019B-4EDB-AD4B-39842286178C}");
inline constexpr GUID kTYPE_ShowInGanttChartFactory = com::guid("{3B50CE85-5C33-4DEC-8EE8-889D4D31BDFE}");
inline constexpr GUID kTYPE_GanttChartTextPlacementType = com::guid("{1EA9F706-74CC-4224-84D5-26778645AE87}");
inline constexpr CLSID kCLSID_GanttChartTextPlacementTypeManager = com::guid("{15E7B5F4-14E3-455C-A0C4-AE70BF51A9FD}");
inline constexpr GUID kTYPE_GanttChartTextPlacementTypeFactory = com::guid("{4B92D398-9C42-4F90-BEB9-801B0B19D615}");
inline constexpr GUID kTYPE_GanttChartIntervalTextRepresentation = com::guid("{C98B2BDC-E5FC-4336-8EB3-06AA062F606B}");
inline constexpr CLSID kCLSID_GanttChartIntervalTextRepresentationManager = com::guid("{4278D67E-2A55-4189-94B2-994FC00111CE}");
inline constexpr GUID kTYPE_GanttChartIntervalTextRepresentationFactory = com::guid("{3C3BDCC1-6237-433D-8BEA-D745A7AD24DD}");

// The global enumerations context: the object scripts read the enumerations from, and its type.
// Both declare class categories and answer marker interfaces without operations; a category
// that is also a marker has one definition under the marker's name.

inline constexpr CLSID kCLSID_EnumerationsContext = com::guid("{9D5A8092-A139-4C90-8DE2-234C5DA2DB94}");
inline constexpr CLSID kCLSID_EnumerationsContextType = com::guid("{AEAE09F0-C1A3-491C-B826-009CA35464D4}");
inline constexpr IID kIID_EnumerationsContextMarker = com::guid("{151C4C40-37A4-48EA-990C-14B584EF8A6C}");
inline constexpr const GUID& kCATID_EnumerationsContext = kIID_EnumerationsContextMarker;
inline constexpr IID kIID_EnumerationsContextSecondMarker = com::guid("{063E0766-1B05-4629-B1FB-277CA88CDDAF}");
/// The markers of the context's type object, in the order of its interface map.
inline constexpr IID kIID_EnumerationsContextTypeMarker1 = com::guid("{D751C9CA-B011-4E2C-8D8D-39652A5A6BCE}");
inline constexpr IID kIID_EnumerationsContextTypeMarker2 = com::guid("{02925092-1A85-4EB7-BF64-D8C280728D7E}");
inline constexpr IID kIID_EnumerationsContextTypeMarker3 = com::guid("{A913953E-B2A7-40F7-BEDC-80800755F73D}");
inline constexpr IID kIID_EnumerationsContextTypeMarker4 = com::guid("{873082C2-FDB8-4D95-A676-00D36692CB68}");
inline constexpr IID kIID_EnumerationsContextTypeMarker5 = com::guid("{C98659E8-58D8-4C5A-8768-39025CABF144}");
inline constexpr IID kIID_EnumerationsContextTypeMarker6 = com::guid("{F5BF31C0-994B-499E-A678-5CD79683033B}");
inline constexpr IID kIID_EnumerationsContextTypeMarker7 = com::guid("{DFFE2823-6D01-4821-B901-59D302101AD6}");
inline constexpr IID kIID_EnumerationsContextTypeMarker8 = com::guid("{238ADC27-1B64-40FD-BAA9-A734AE127E1D}");
/// The categories the type object's class declares.
inline constexpr const GUID& kCATID_EnumerationsContextType1 = kIID_EnumerationsContextTypeMarker1;
inline constexpr const GUID& kCATID_EnumerationsContextType2 = kIID_EnumerationsContextTypeMarker5;
inline constexpr const GUID& kCATID_EnumerationsContextType3 = kIID_EnumerationsContextTypeMarker8;

}  // namespace ids
