// The toy module: its descriptor, class records and entry point, with the small classes that
// need no file of their own (the enumeration, the service, the plugins).
#include <atomic>
#include <iterator>

#include "ToyIds.h"
#include "ToyWidget.h"
#include "platform/com/Creator.h"
#include "platform/core/EnumClasses.h"
#include "platform/core/MODX_Module.h"
#include "platform/core/MODX_ResourceBundle.h"

namespace toy {

namespace {

// Used for the module, the resource bundle and every class record. Shape::kBundle spells the same
// text a second time as a string_view, so a rename has to change both.
constexpr const char* kModuleName = "toy";

struct Shape {
  static constexpr core::TermPair kName{u"ToyShape", u"ФормаИгрушки"};
  static constexpr const core::TermPair* kAlias = nullptr;
  static constexpr CLSID kValueType = toy::kShapeValueType;
  static constexpr CLSID kManager = toy::kShapeManager;
  static constexpr CLSID kFactoryType = toy::kShapeFactoryType;
  static constexpr core::TermPair kCircle{u"Circle", u"Круг"};
  static constexpr core::TermPair kSquare{u"Square", u"Квадрат"};
  // Pairs each item number with its name. A widget stores just the number and starts with 0, so a
  // new widget is a Circle.
  static constexpr core::EnumValItem kItems[] = {{0, &kCircle}, {1, &kSquare}};
  // The row with the null key closes the list. Its 0 is filler and not another entry for Circle,
  // so new rows go in front of it.
  static constexpr core::EnumPresentationKey kKeys[] = {
      {0, "IDS_TOY_CIRCLE"}, {1, "IDS_TOY_SQUARE"}, {0, nullptr}};
  static constexpr std::string_view kBundle = "toy";
};
using ShapeEnumeration = core::Enumeration<Shape>;

// Lives outside Counter because it spans objects: the constructor adds one and the destructor
// takes one away, whereas m_count starts again from 0 in each new Counter.
std::atomic<int32_t> g_liveServices{0};

/// The process-wide counter; made by the process, aggregated inside its outer object.
class Counter : public com::ObjectRoot<Counter>, public CounterService {
 public:
  static constexpr com::InterfaceEntry<Counter> kInterfaceMap[] = {
      com::entry<Counter, CounterService>()};
  Counter() { ++g_liveServices; }
  ~Counter() { --g_liveServices; }
  // The atomic pre-increment returns the value that this very call produced, so the first call on
  // an object answers 1 and two threads calling together get different numbers.
  int32_t next() override { return ++m_count; }
  int32_t liveServices() override { return g_liveServices.load(); }

 private:
  std::atomic<int32_t> m_count{0};
};

// The number is a template argument, so the two plugins are distinct classes without data of their
// own, and each has its own create function to put in a class record.
template <int32_t kNumber>
class NumberedPlugin : public com::ObjectRoot<NumberedPlugin<kNumber>>, public Plugin {
 public:
  static constexpr com::InterfaceEntry<NumberedPlugin> kInterfaceMap[] = {
      com::entry<NumberedPlugin, Plugin>()};
  int32_t number() override { return kNumber; }
};

constexpr core::CategoryMapEntry kScriptTypeMap[] = {
    {core::kCategoryImplemented, &ids::kCATID_ScriptType}, {core::kCategoryMapEnd, nullptr}};
// The enumeration's value type is listed under two categories, while the widget type and the
// factory type share the map above with the script type category alone.
constexpr core::CategoryMapEntry kEnumValueTypeMap[] = {
    {core::kCategoryImplemented, &ids::kCATID_ScriptType},
    {core::kCategoryImplemented, &ids::kCATID_EnumerationValueType},
    {core::kCategoryMapEnd, nullptr}};
constexpr core::CategoryMapEntry kPluginMap[] = {{core::kCategoryImplemented, &kPluginCategory},
                                                 {core::kCategoryMapEnd, nullptr}};
const core::CategoryMapEntry* scriptTypeMap() { return kScriptTypeMap; }
const core::CategoryMapEntry* enumValueTypeMap() { return kEnumValueTypeMap; }
const core::CategoryMapEntry* pluginMap() { return kPluginMap; }

constexpr const char16_t* kWidgetNames[] = {u"ToyWidget", u"ИгрушечныйВиджет", nullptr};
constexpr const char16_t* kShapeNames[] = {u"ToyShape", u"ФормаИгрушки", nullptr};
core::ScriptNameList widgetNames() { return kWidgetNames; }
core::ScriptNameList shapeNames() { return kShapeNames; }

using com::Aggregation;
using com::Creator;
using core::ClassKind;
using core::makeClassRecord;

// constinit makes the compiler reject a record that would need code at load time, so the records
// are complete before any constructor of a global object runs.
constinit core::ModuleClassRecord g_widgetType = makeClassRecord(
    kWidgetType, &createWidgetType, ClassKind::Shared, kModuleName, &scriptTypeMap, &widgetNames);
constinit core::ModuleClassRecord g_widgetValue =
    makeClassRecord(kWidgetValue, &createWidgetValue, ClassKind::Object, kModuleName);
constinit core::ModuleClassRecord g_shapeValueType =
    makeClassRecord(kShapeValueType, &ShapeEnumeration::createValueType, ClassKind::Shared,
                    kModuleName, &enumValueTypeMap, &shapeNames);
constinit core::ModuleClassRecord g_shapeManager = makeClassRecord(
    kShapeManager, &ShapeEnumeration::createManager, ClassKind::Shared, kModuleName);
constinit core::ModuleClassRecord g_shapeFactoryType =
    makeClassRecord(kShapeFactoryType, &ShapeEnumeration::createFactoryType, ClassKind::Shared,
                    kModuleName, &scriptTypeMap);
// The two null arguments leave out the category map and the script names. The last argument is the
// identifier the service is found under, the same GUID as CounterService::iid. Aggregation::Only
// fits a class that is made inside an outer object.
constinit core::ModuleClassRecord g_counter =
    makeClassRecord(kCounterService, &Creator<Counter, Aggregation::Only>::create,
                    ClassKind::Service, kModuleName, nullptr, nullptr, &kCounterServiceId);
constinit core::ModuleClassRecord g_firstPlugin =
    makeClassRecord(kFirstPlugin, &Creator<NumberedPlugin<1>, Aggregation::None>::create,
                    ClassKind::Object, kModuleName, &pluginMap);
constinit core::ModuleClassRecord g_secondPlugin =
    makeClassRecord(kSecondPlugin, &Creator<NumberedPlugin<2>, Aggregation::None>::create,
                    ClassKind::Object, kModuleName, &pluginMap);

// Linked in this order, so registered (and listed) from the last to the first: the second plugin
// is linked before the first one and so comes after it.
core::ModuleClassRecord* const kRecords[] = {
    &g_secondPlugin, &g_firstPlugin,    &g_counter,     &g_shapeFactoryType,
    &g_shapeManager, &g_shapeValueType, &g_widgetValue, &g_widgetType};

constinit core::MODX_Module g_module(kModuleName, "1.0.0.1");
constinit core::MODX_ResourceBundle g_bundle(kModuleName);
// The one object of this group without constinit. The module, the records and the bundle it is
// given are all constant-initialised, so its constructor cannot meet them half built.
core::ModuleAttachment g_attachment(g_module, kRecords, &g_bundle);

}  // namespace

// The unnamed namespace hides g_bundle from other source files; ToyWidget.cpp reaches it through
// this function to load the description text.
core::MODX_ResourceBundle& moduleBundle() { return g_bundle; }

}  // namespace toy

// Mode 0 registers the records and mode 1 revokes them. Any other mode does nothing, and as the
// function returns void the caller is not told.
MODX_EXPORT void MODX_Main(core::MODX_Process* process, core::MODX_ClassRegistrar* registrar,
                           int32_t mode) {
  if (mode == 0)
    toy::g_module.registerAll(process, registrar);
  else if (mode == 1)
    toy::g_module.revokeAll(process, registrar);
}
