/*
 * Describes the platform's built-in classes in one static table and attaches them as a module
 * while static objects are initialised, so no explicit call is needed. Each table row joins a
 * class id to its creator function, and some rows add categories and script names. A second array
 * holds pointers to the rows in reverse, and the attachment object hands that array to the module
 * descriptor. Table, link order and descriptor are constant-initialised, so they are ready before
 * the attachment's constructor uses them.
 */
#include "BuiltinModule.h"

#include "HostClassCreators.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/com/ids/HostIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/com/ids/XmobIds.h"
#include "platform/core/Collections.h"
#include "platform/core/KeyValueCollection.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/PlatformEnumerations.h"
#include "platform/core/RecordValues.h"
#include "platform/core/Structure.h"
#include "platform/core/StyleObject.h"
#include "platform/core/TypeValue.h"
#include "platform/core/ValueList.h"
#include "platform/core/ValuePair.h"
#include "platform/grphcs/MarkupGraphics.h"
#include "platform/host/FakeChartHostExtension.h"

#include <array>

namespace host {

namespace {

constexpr const char* kModuleName = "platform";

// The accessors below return a bare pointer without a length, so the closing kCategoryMapEnd row
// is what marks the end of a map. A new category goes before that row.
constexpr core::CategoryMapEntry kScriptTypeMap[] = {
    {core::kCategoryImplemented, &ids::kCATID_ScriptType}, {core::kCategoryMapEnd, nullptr}};
// An enumeration's value type is listed under two categories: it is a script type as well as an
// enumeration value type.
constexpr core::CategoryMapEntry kEnumValueTypeMap[] = {
    {core::kCategoryImplemented, &ids::kCATID_ScriptType},
    {core::kCategoryImplemented, &ids::kCATID_EnumerationValueType},
    {core::kCategoryMapEnd, nullptr}};
constexpr core::CategoryMapEntry kHostExtensionMap[] = {
    {core::kCategoryImplemented, &ids::kCATID_ChartHostExtension},
    {core::kCategoryMapEnd, nullptr}};

// The class records take the address of a function rather than of a table, which is why each map
// has a small accessor.
const core::CategoryMapEntry* scriptTypeMap() { return kScriptTypeMap; }
const core::CategoryMapEntry* enumValueTypeMap() { return kEnumValueTypeMap; }
const core::CategoryMapEntry* hostExtensionMap() { return kHostExtensionMap; }

// Each list gives the English script name, then the Russian one, and ends with a null pointer. A
// further name must stand before the null.
constexpr const char16_t* kAlignmentNames[] = {u"HorizontalAlign", u"ГоризонтальноеПоложение",
                                               nullptr};
constexpr const char16_t* kPictureFormatNames[] = {u"PictureFormat", u"ФорматКартинки", nullptr};
core::ScriptNameList alignmentNames() { return kAlignmentNames; }
core::ScriptNameList pictureFormatNames() { return kPictureFormatNames; }

using core::ClassKind;
using core::makeClassRecord;

// A row holds the class id, the creator, the kind, the module name and, where needed, accessors
// for categories and script names. The rows are not const, because the link order below passes
// them on as pointers to mutable records. An enumeration takes three rows, all ClassKind::Shared:
// the value type with enumValueTypeMap and its names, the manager without a map, and the factory
// type with scriptTypeMap. A new enumeration needs all three to match the existing ones. Row order
// matters, since it sets the registration order.
constinit core::ModuleClassRecord g_records[] = {
    makeClassRecord(ids::kCLSID_PlatformEnumerator, &core::createPlatformEnumerator,
                    ClassKind::Object, kModuleName),
    makeClassRecord(ids::kCLSID_PlatformArray, &core::createPlatformArrayInstance,
                    ClassKind::Object, kModuleName),
    makeClassRecord(ids::kCLSID_Structure, &core::createStructureInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_KeyValueCollection, &core::createKeyValueCollectionInstance,
                    ClassKind::Object, kModuleName),
    makeClassRecord(ids::kCLSID_ValueList, &core::createValueListInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_ValuePair, &core::createValuePairInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_Style, &core::createStyleInstance, ClassKind::Object, kModuleName),
    makeClassRecord(ids::kCLSID_ColorValue, &core::createColorValueInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_FontValue, &core::createFontValueInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_LineValue, &core::createLineValueInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_BorderValue, &core::createBorderValueInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_PictureValue, &core::createPictureValueInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_FormattedStringValue, &core::createFormattedStringValueInstance,
                    ClassKind::Object, kModuleName),
    makeClassRecord(ids::kCLSID_LocalStringValue, &core::createLocalStringValueInstance,
                    ClassKind::Object, kModuleName),
    makeClassRecord(ids::kCLSID_TypeDescriptionValue, &core::createTypeDescriptionValueInstance,
                    ClassKind::Object, kModuleName),
    makeClassRecord(ids::kCLSID_TypeValue, &core::createTypeValueInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kTYPE_Alignment, &core::createAlignmentValueType, ClassKind::Shared,
                    kModuleName, &enumValueTypeMap, &alignmentNames),
    makeClassRecord(ids::kCLSID_AlignmentManager, &core::createAlignmentManager, ClassKind::Shared,
                    kModuleName),
    makeClassRecord(ids::kCLSID_AlignmentFactoryType, &core::createAlignmentFactoryType,
                    ClassKind::Shared, kModuleName, &scriptTypeMap),
    makeClassRecord(ids::kTYPE_PictureFormat, &core::createPictureFormatValueType,
                    ClassKind::Shared, kModuleName, &enumValueTypeMap, &pictureFormatNames),
    makeClassRecord(ids::kCLSID_PictureFormatManager, &core::createPictureFormatManager,
                    ClassKind::Shared, kModuleName),
    makeClassRecord(ids::kCLSID_PictureFormatFactoryType, &core::createPictureFormatFactoryType,
                    ClassKind::Shared, kModuleName, &scriptTypeMap),
    makeClassRecord(ids::kCLSID_GraphicsFactory, &createGraphicsFactoryInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_MarkupGraphics, &grphcs::MarkupGraphics::createInstance,
                    ClassKind::Object, kModuleName),
    makeClassRecord(ids::kCLSID_XmobFactory, &createXmobFactoryInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_XmobEnumBindingFactory, &createXmobEnumBindingFactoryInstance,
                    ClassKind::Object, kModuleName),
    makeClassRecord(ids::kCLSID_XmobValueReader, &createXmobValueReaderInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_XmobService, &createXmobErrorServiceInstance, ClassKind::Object,
                    kModuleName),
    makeClassRecord(ids::kCLSID_HostChartExtension, &FakeChartHostExtension::create,
                    ClassKind::Object, kModuleName, &hostExtensionMap),
};

// Linked last to first, so that registration runs in the order of the table above.
constexpr std::size_t kRecordCount = std::size(g_records);
// Built at compile time from the addresses of the static records. With the 29 rows above, order[0]
// points at g_records[28] and order[28] at g_records[0]. The length follows the table, so adding a
// row needs no change here.
constexpr auto kLinkOrder = [] {
  std::array<core::ModuleClassRecord*, kRecordCount> order{};
  for (std::size_t i = 0; i < kRecordCount; ++i) order[i] = &g_records[kRecordCount - 1 - i];
  return order;
}();

// Defined before g_attachment on purpose: objects in one source file are initialised in the order
// of their definitions and destroyed in reverse, so the module outlives the attachment that refers
// to it.
constinit core::MODX_Module g_module(kModuleName, "1.0");
// Constructing this object is what attaches the module; nothing else here refers to it by name,
// yet removing it would leave the classes unattached.
core::ModuleAttachment g_attachment(g_module, kLinkOrder, nullptr);

}  // namespace

// Returns the same static descriptor on each call, so callers may keep the reference but do not
// own it.
core::MODX_Module& builtinModule() { return g_module; }

}  // namespace host
