/*
 * Implements a scriptable widget value and the type object that describes and creates it. Both
 * work from one table, kProperties: the type takes names, count and writability from it, and the
 * value dispatches reads and writes through its member pointers, so a property index means the
 * same on both sides. createIValue links each new value to the type object that made it. Setters
 * and the method check their input before storing anything, so a refused change leaves the widget
 * as it was.
 */
#include "ToyWidget.h"

#include <iterator>

#include "ToyIds.h"
#include "platform/com/Creator.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ContextDefCached.h"
#include "platform/core/ContextDefExtBase.h"
#include "platform/core/EnumBases.h"
#include "platform/core/MODX_Process.h"
#include "platform/core/MODX_ResourceBundle.h"
#include "platform/core/UncountedObject.h"

namespace toy {

namespace {

constexpr core::TermPair kTypeName{u"ToyWidget", u"ИгрушечныйВиджет"};
constexpr core::TermPair kCaption{u"Caption", u"Заголовок"};
constexpr core::TermPair kSize{u"Size", u"Размер"};
constexpr core::TermPair kShape{u"Shape", u"Форма"};
constexpr core::TermPair kDescription{u"Description", u"Описание"};
constexpr core::TermPair kGrow{u"Grow", u"Увеличить"};

// setSize checks both limits and call() checks the upper one. The error text in call() spells out
// 1..100 by hand, so it has to change together with these.
constexpr int32_t kMinSize = 1;
constexpr int32_t kMaxSize = 100;

// Declared early because PropertyRow holds pointers to members of this class, while the class in
// turn declares the table of rows.
class WidgetValue;

// A null setter marks a read-only property: setPropVal then answers false and isPropWritable
// reports false. The getter is called without a null check, so every row needs one.
struct PropertyRow {
  bool (WidgetValue::*getter)(core::GenericValue& value);
  bool (WidgetValue::*setter)(const core::GenericValue& value);
  const core::TermPair* name;
};

/// A widget: a caption, a size of 1 to 100, a shape, and a description from the module's texts.
class WidgetValue : public com::ObjectRoot<WidgetValue>,
                    public core::ObjectValueCore,
                    public core::IContextExtImplBase {
 public:
  // The first entry answers a query for the IContext identifier with the IContextExt base of the
  // object.
  static constexpr com::InterfaceEntry<WidgetValue> kInterfaceMap[] = {
      com::entryAs<WidgetValue, core::IContextExt>(core::IContext::iid),
      com::entry<WidgetValue, core::IValue>()};
  static const PropertyRow kProperties[];

  bool getPropVal(int32_t prop, core::GenericValue& value) override {
    // The 4 is the number of rows in kProperties, whose size is not yet known at this point
    // because the array is declared without a bound. A new row needs the new count here and in
    // setPropVal; getNProps adjusts by itself.
    return prop >= 0 && prop < 4 && (this->*kProperties[prop].getter)(value);
  }
  bool setPropVal(int32_t prop, const core::GenericValue& value) override {
    return prop >= 0 && prop < 4 && kProperties[prop].setter &&
           (this->*kProperties[prop].setter)(value);
  }
  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override {
    // Grow is the only method and has index 0. An absent or undefined argument means a step of 1,
    // and an argument that is not numeric raises a type mismatch for parameter 0.
    if (method != 0) return false;
    int32_t step = 1;
    if (!params.empty() && !params[0]->isUndefined()) {
      if (!params[0]->isNumeric()) throw core::parameter_type_mismatch(0);
      step = params[0]->getNumeric().toInt32();
    }
    // Comparing with the room that is left avoids adding first, which could overflow int32_t. At
    // size 10 the largest accepted step is 90, and 2147483647 is simply refused. A step of 0
    // passes and negative ones do not, so this method never shrinks a widget.
    if (step < 0 || step > kMaxSize - m_size)
      throw core::parameter_value_mismatch(0, u"the size would leave 1..100");
    m_size += step;
    if (result) result->assign(m_size);
    return true;
  }
  CLSID getTypeCLSID() override { return kWidgetType; }

  bool getCaption(core::GenericValue& value) {
    value.assign(m_caption);
    return true;
  }
  bool setCaption(const core::GenericValue& value) {
    if (!value.isString()) throw core::property_type_mismatch();
    m_caption = value.getString();
    return true;
  }
  bool getSize(core::GenericValue& value) {
    value.assign(m_size);
    return true;
  }
  bool setSize(const core::GenericValue& value) {
    if (!value.isNumeric()) throw core::property_type_mismatch();
    // The range is tested on the Numeric itself, so a number too big for int32_t is refused before
    // the conversion.
    core::Numeric size = value.getNumeric();
    if (size < core::Numeric(kMinSize) || size > core::Numeric(kMaxSize))
      throw core::property_value_mismatch();
    m_size = size.toInt32();
    return true;
  }
  bool getShape(core::GenericValue& value) {
    core::MODX_Process* process = core::current_process();
    // The enumeration value is fetched from the process on each read, as the widget holds just the
    // item number. Without a current process or a shape manager the answer is false and value
    // stays untouched.
    com::ComPtr<core::IEnumValFactory> shapes =
        process ? process->createObjectAs<core::IEnumValFactory>(kShapeManager) : nullptr;
    if (!shapes) return false;
    value.assign(shapes->getValue(m_shape));
    return true;
  }
  bool setShape(const core::GenericValue& value) {
    core::IValue* object = value.getIValue();
    // This check must come before the cast below: the data pointer may be read as an int32_t item
    // number only when the object is a value of the shape enumeration.
    if (!object || object->getTypeCLSID() != kShapeValueType) throw core::property_type_mismatch();
    m_shape = *static_cast<const int32_t*>(object->getDataPtr());
    return true;
  }
  bool getDescription(core::GenericValue& value) {
    value.assign(core::load_wstring(moduleBundle(), "IDS_TOY_DESCRIPTION", false));
    return true;
  }

 private:
  tql::WString m_caption;
  int32_t m_size = 10;
  int32_t m_shape = 0;
};

// Row order is the property numbering: 0 Caption, 1 Size, 2 Shape, 3 Description. Moving a row
// renumbers the properties for callers that keep an index.
const PropertyRow WidgetValue::kProperties[] = {
    {&WidgetValue::getCaption, &WidgetValue::setCaption, &kCaption},
    {&WidgetValue::getSize, &WidgetValue::setSize, &kSize},
    {&WidgetValue::getShape, &WidgetValue::setShape, &kShape},
    {&WidgetValue::getDescription, nullptr, &kDescription},
};

/// The type object: counts no references, names the properties and the method, makes values.
class WidgetType : public com::ObjectRoot<WidgetType>,
                   public core::ObjectTypeCore,
                   public core::ContextDefCore,
                   public core::ContextDefExtBase,
                   public core::TypeObjectLifetime {
 public:
  static constexpr com::InterfaceEntry<WidgetType> kInterfaceMap[] = {
      com::entry<WidgetType, core::IType>(), com::entry<WidgetType, core::IContextDef>(),
      com::entry<WidgetType, core::IContextDefExt>()};

  // When this body runs, m_names is already constructed and virtual calls through this reach the
  // overrides below. The name and count overrides answer from static tables and do not need the
  // caches being filled.
  WidgetType() {
    m_names.initPropsCache(this);
    m_names.initMethodsCache(this);
  }

  CLSID getCLSID() override { return kWidgetType; }
  const char16_t* getTypeString(int32_t language) override {
    // The type name accepts languages 0 to 3, whereas property and method names accept just 0 and
    // 1.
    return language >= 0 && language <= 3 ? core::term_string(kTypeName, language) : nullptr;
  }
  com::ComPtr<core::IValue> createIValue() override {
    com::ComPtr<core::IValue> value = com::makeObject<WidgetValue, core::IValue>();
    // makeObject hands back an IValue pointer. The downcast is valid because the object was
    // created as a WidgetValue one line earlier, and it gives access to the two setters.
    auto* widget = static_cast<WidgetValue*>(value.get());
    widget->setIType(this);
    widget->setIContextDef(this);
    return value;
  }

  int32_t getNProps() override { return static_cast<int32_t>(std::size(WidgetValue::kProperties)); }
  const char16_t* getPropName(int32_t prop, int32_t language) override {
    if (prop < 0 || prop >= getNProps() || language < 0 || language > 1) return nullptr;
    return core::term_string(*WidgetValue::kProperties[prop].name, language);
  }
  bool isPropWritable(int32_t prop) override {
    return prop >= 0 && prop < getNProps() && WidgetValue::kProperties[prop].setter != nullptr;
  }
  int32_t findProp(std::u16string_view name) override { return m_names.findProp(this, name); }
  int32_t getNMethods() override { return 1; }
  const char16_t* getMethodName(int32_t method, int32_t language) override {
    return method == 0 && (language == 0 || language == 1) ? core::term_string(kGrow, language)
                                                           : nullptr;
  }
  int32_t getNParams(int32_t method) override { return method == 0 ? 1 : 0; }
  bool getParamDefValue(int32_t method, int32_t param, core::GenericValue* value) override {
    if (method != 0 || param != 0) return false;
    // The same default that call() gives its step, so a change has to be made in both places.
    if (value) value->assign(1);
    return true;
  }
  bool hasRetVal(int32_t method) override { return method == 0; }
  int32_t findMethod(std::u16string_view name) override { return m_names.findMethod(this, name); }

 protected:
  core::IContextDef* contextDefinition() override { return this; }

 private:
  core::ContextDefCached m_names;
};

}  // namespace

HRESULT createWidgetType(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<WidgetType>(outer, iid, out);
}

HRESULT createWidgetValue(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<WidgetValue, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace toy
