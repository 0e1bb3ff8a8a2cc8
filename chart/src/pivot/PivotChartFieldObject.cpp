/*
 * Exposes one pivot field, attribute or resource to scripts through seven properties and one
 * method. The tables built here go to the script base class, which dispatches to readProperty,
 * writeProperty and levelCount; the overrides in front of it first reject an unbound object. The
 * object's kind decides which handle is used with the data model or with the host source behind
 * it. OpenLevelCount is the one writable property, and its value goes straight to the model.
 */
#include "pivot/PivotChartFieldObject.h"

#include "gantt/GanttEntryTypeObject.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "module/ScriptTypeNames.h"
#include "pivot/IPivotChartDataModel.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/RecordValues.h"
#include "platform/core/UncountedObject.h"
#include "platform/core/ValueList.h"
#include "platform/host/PivotSource.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

const core::TermPair kTypeName{u"PivotChartField", u"ПолеСводнойДиаграммы"};
const core::TermPair kDimensionName{u"Dimension", u"Измерение"};
const core::TermPair kNameName{u"Name", u"Имя"};
const core::TermPair kOpenLevelCountName{u"OpenLevelCount", u"КоличествоОткрытыхУровней"};
const core::TermPair kAttributeName{u"Attribute", u"Реквизит"};
const core::TermPair kAttributesName{u"Attributes", u"Реквизиты"};
const core::TermPair kResourceName{u"Resource", u"Ресурс"};
const core::TermPair kValueTypeName{u"ValueType", u"ТипЗначения"};
const core::TermPair kLevelCountName{u"LevelCount", u"КоличествоУровней"};

// These numbers equal the positions of the rows in properties(). Keep the two in step, since
// readProperty and writeProperty choose their case by them.
constexpr int32_t kDimension = 0;
constexpr int32_t kName = 1;
constexpr int32_t kOpenLevelCount = 2;
constexpr int32_t kAttribute = 3;
constexpr int32_t kAttributes = 4;
constexpr int32_t kResource = 5;
constexpr int32_t kValueType = 6;

// The platform's type description, as the property reports it.
constexpr GUID kTypeDescriptionType = com::guid("{F5C65050-3BBB-11D5-B988-0050BAE0A95D}");

// The rows share one getter and one setter, which tell the properties apart by number. A row that
// is not writable gets no setter at all.
PropertyRow row(const core::TermPair& name, int32_t id, const GUID& type, bool writable = false) {
  return PropertyRow{propertyGetter<&PivotChartFieldObject::readProperty>(),
                     writable ? propertySetter<&PivotChartFieldObject::writeProperty>() : nullptr,
                     &name,
                     nullptr,
                     true,
                     writable,
                     id,
                     core::TypeDomainPattern(type)};
}

const std::vector<PropertyRow>& properties() {
  static const std::vector<PropertyRow> rows = {
      row(kDimensionName, kDimension, ids::kTYPE_Boolean),
      row(kNameName, kName, ids::kTYPE_String),
      row(kOpenLevelCountName, kOpenLevelCount, ids::kTYPE_Number, true),
      row(kAttributeName, kAttribute, ids::kTYPE_Boolean),
      row(kAttributesName, kAttributes, ids::kTYPE_ValueList),
      row(kResourceName, kResource, ids::kTYPE_Boolean),
      row(kValueTypeName, kValueType, kTypeDescriptionType),
  };
  return rows;
}

// With a single method, levelCount can ignore the method number it is given.
const std::vector<MethodRow>& methods() {
  static const std::vector<MethodRow> rows = {{methodFunction<&PivotChartFieldObject::levelCount>(),
                                               &kLevelCountName,
                                               0,
                                               true,
                                               {},
                                               0,
                                               core::TypeDomainPattern(ids::kTYPE_Number)}};
  return rows;
}

com::ComPtr<core::IValue> newValue() {
  return com::makeObject<PivotChartFieldObject, core::IValue>();
}

// The two empty entries and the null pointers at the end show the difference from the collection
// type: a field has no element type, no described parameters and no index cache.
const GanttEntryTypeDescription& fieldType() {
  static const GanttEntryTypeDescription description{&ids::kTYPE_PivotChartField,
                                                     &kTypeName,
                                                     ScriptTables{properties(), methods()},
                                                     "IDS_TYPE_PRESENTATION_PIVOTCHARTFIELDTYPE",
                                                     &newValue,
                                                     nullptr,
                                                     {},
                                                     nullptr};
  return description;
}

core::GenericValue booleanValue(bool value) { return core::GenericValue(core::Value(value)); }

}  // namespace

PivotChartFieldObject::PivotChartFieldObject()
    : ScriptObjectBase(ScriptTables{properties(), methods()}) {}

void PivotChartFieldObject::requireBound() {
  if (!m_bound) throwChartError("IDS_DELETEDITEMEXC");
}

// The check stands before the base class so that properties that need no model, such as Name, also
// raise once the object is unbound.
bool PivotChartFieldObject::getPropVal(int32_t prop, core::GenericValue& value) {
  requireBound();
  return ScriptObjectBase::getPropVal(prop, value);
}

bool PivotChartFieldObject::setPropVal(int32_t prop, const core::GenericValue& value) {
  requireBound();
  return ScriptObjectBase::setPropVal(prop, value);
}

bool PivotChartFieldObject::call(int32_t method, core::GenericValue* result,
                                 const std::vector<core::GenericValue*>& params) {
  requireBound();
  return ScriptObjectBase::call(method, result, params);
}

bool PivotChartFieldObject::readProperty(int32_t row, core::GenericValue& value) {
  const auto kind = static_cast<PivotFieldObjectKind>(m_kind);
  switch (row) {
    case kDimension:
      value = booleanValue(kind == PivotFieldObjectKind::Field);
      return true;
    case kAttribute:
      value = booleanValue(kind == PivotFieldObjectKind::Attribute);
      return true;
    case kResource:
      value = booleanValue(kind == PivotFieldObjectKind::Resource);
      return true;
    case kName:
      value = core::GenericValue(core::Value(m_name));
      return true;
    // An attribute has no count of its own and reports that of its field. A resource has no
    // levels, so being placed in the chart counts as 1 and not being placed as 0. Without a model
    // the answer is 0, not a failure.
    case kOpenLevelCount: {
      uint32_t count = 0;
      if (m_model &&
          (kind == PivotFieldObjectKind::Field || kind == PivotFieldObjectKind::Attribute))
        count = m_model->getOpenLevelCount(m_fieldHandle);
      else if (m_model && kind == PivotFieldObjectKind::Resource)
        count = m_model->isResourcePlaced(m_resourceHandle) ? 1 : 0;
      value = core::GenericValue(core::Value(core::Numeric(static_cast<int64_t>(count))));
      return true;
    }
    case kAttributes:
      return readAttributes(value);
    // The type comes from the host source, not from the model. A resource is asked for directly by
    // its handle, while an attribute is reached through its field, so both handles must be set for
    // it. With no source, no such field or another kind the read fails with false.
    case kValueType: {
      host::IPivotSource* source = m_model ? m_model->getSource() : nullptr;
      if (!source) return false;
      host::PivotItemInfo info;
      if (kind == PivotFieldObjectKind::Resource) {
        source->getResourceInfo(m_resourceHandle, info);
      } else {
        com::ComPtr<host::IPivotField> field;
        source->getField(field, m_fieldHandle);
        if (!field) return false;
        if (kind == PivotFieldObjectKind::Field)
          field->getInfo(info);
        else if (kind == PivotFieldObjectKind::Attribute)
          field->getAttributeInfo(m_attributeHandle, info);
        else
          return false;
      }
      value = core::GenericValue(core::Value(core::create_type_domain_val(info.type)));
      return true;
    }
    default:
      return false;
  }
}

// Builds a new list on each read, so a script that changes the list does not change the field. A
// resource, or an object without a source, gives an empty list; false means that the process could
// not create the list.
bool PivotChartFieldObject::readAttributes(core::GenericValue& value) {
  com::ComPtr<core::IValueList> list = createProcessObject<core::IValueList>(ids::kCLSID_ValueList);
  if (!list) return false;
  const auto kind = static_cast<PivotFieldObjectKind>(m_kind);
  host::IPivotSource* source = m_model ? m_model->getSource() : nullptr;
  if (source && (kind == PivotFieldObjectKind::Field || kind == PivotFieldObjectKind::Attribute)) {
    com::ComPtr<host::IPivotField> field;
    source->getField(field, m_fieldHandle);
    if (field) {
      // A field lists the top of its attribute tree, an attribute its own children.
      const uint32_t parent =
          kind == PivotFieldObjectKind::Field ? host::kPivotNoHandle : m_attributeHandle;
      const uint32_t count = field->getAttributeCount(parent);
      for (uint32_t i = 0; i < count; ++i) {
        // Children are numbered from 0 under their parent, but the model and the source know them
        // by handle, so the position is turned into a handle first.
        const uint32_t child = field->getAttribute(parent, i);
        com::ComPtr<core::IContext> object;
        m_model->getAttributeObject(object, m_fieldHandle, child);
        host::PivotItemInfo info;
        field->getAttributeInfo(child, info);
        com::ComPtr<core::IValue> item = com::queryInterface<core::IValue>(object.get());
        // A child for which no script value can be obtained still gets its entry, with name and
        // title and an empty value, so the list keeps the source's count and order.
        list->add(info.name, info.title, item ? core::Value(item) : core::Value(),
                  core::kNULLFieldId);
      }
    }
  }
  value = core::GenericValue(core::Value(list.as<core::IValue>()));
  return true;
}

bool PivotChartFieldObject::writeProperty(int32_t row, const core::GenericValue& value) {
  if (row != kOpenLevelCount) return false;
  core::Numeric number;
  // The type is checked before the model, so a value that is not numeric raises even when there is
  // nothing to write to.
  if (!tryNumericOf(value, number)) throw core::property_type_mismatch();
  // Negative numbers become 0 before the conversion to unsigned below; -1 would otherwise turn
  // into 4294967295. No upper limit is applied here.
  const int32_t count = std::max(0, number.toInt32());
  const auto kind = static_cast<PivotFieldObjectKind>(m_kind);
  // Without a model the write is accepted and has no effect.
  if (!m_model) return true;
  // Mirrors the read: an attribute sets the level count of its field, and a resource is placed by
  // a nonzero number and removed by 0. Writing 5 to a resource therefore reads back as 1 once the
  // model has placed it.
  if (kind == PivotFieldObjectKind::Field || kind == PivotFieldObjectKind::Attribute)
    m_model->setOpenLevelCount(m_fieldHandle, static_cast<uint32_t>(count));
  else if (kind == PivotFieldObjectKind::Resource)
    m_model->setResourcePlaced(m_resourceHandle, count != 0);
  return true;
}

bool PivotChartFieldObject::levelCount(int32_t, core::GenericValue* result,
                                       const std::vector<core::GenericValue*>&) {
  const auto kind = static_cast<PivotFieldObjectKind>(m_kind);
  int64_t count = 0;
  // A resource has one level even without a model. For the other kinds the model is asked through
  // the field handle, and a negative answer is reported as 0.
  if (kind == PivotFieldObjectKind::Resource)
    count = 1;
  else if (m_model &&
           (kind == PivotFieldObjectKind::Field || kind == PivotFieldObjectKind::Attribute))
    count = std::max(0, m_model->getFieldLevelCount(m_fieldHandle));
  if (result) *result = core::GenericValue(core::Value(core::Numeric(count)));
  return true;
}

HRESULT createPivotChartFieldTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<GanttEntryTypeObject>(outer, iid, out, fieldType());
}

HRESULT createPivotChartFieldObjectInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<PivotChartFieldObject, com::Aggregation::Supported>::create(outer, iid, out);
}

core::ScriptNameList pivotChartFieldTypeNames() { return namesOf<kTypeName>(); }

}  // namespace chart
