/*
 * Converts between the chart's fields and script values, and makes the extension object a host may
 * register. Colours, fonts, borders and pictures go through two templates: putRecord fills a new
 * platform object and recordOf reads one back. Enumeration items go through their manager in both
 * directions. Most readers raise a mismatch error for a wrong value, while lineOf and tryNumericOf
 * answer false, for callers that accept several kinds of value. Nothing here keeps state between
 * calls.
 */
#include "script/ValueTypeSupport.h"

#include <limits>
#include <vector>

#include "engine/ChartCollectionLimits.h"
#include "module/ProcessServices.h"
#include "paint/PaintObjects.h"
#include "platform/core/EnumBases.h"
#include "platform/core/MODX_Process.h"
#include "platform/core/RecordValues.h"

namespace chart {

namespace {

// Typed getters of the platform raise its own exception for a value of another kind; a
// property reports that as a type mismatch.
template <class Read>
auto readOrMismatch(Read&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const core::Exception&) {
    // Only core::Exception is replaced; an exception outside that hierarchy, such as
    // std::bad_alloc, passes through unchanged.
    throw core::property_type_mismatch();
  }
}

template <class Record, class Interface>
Record recordOf(const core::GenericValue& value) {
  // The interface query is the kind check: a value that does not offer Interface fails it, so no
  // separate type comparison is needed.
  com::ComPtr<Interface> object = value.queryObject<Interface>();
  if (!object) throw core::property_type_mismatch();
  Record record;
  object->get(record);
  return record;
}

template <class Interface, class Record>
void putRecord(core::GenericValue& value, com::ComPtr<Interface> object, const Record& record) {
  if (!object) {
    value.setUndefined();
    return;
  }
  // The record is set before the object goes into value, so value is not given an object that is
  // still unfilled.
  object->set(record);
  value.assign(object.get());
}

}  // namespace

void putEnumValue(core::GenericValue& value, const CLSID& manager, int32_t item) {
  com::ComPtr<core::IEnumValFactory> factory = createEnumManager(manager);
  if (!factory) {
    value.setUndefined();
    return;
  }
  value.assign(factory->getValue(item));
}

void putColorValue(core::GenericValue& value, const core::Color& color) {
  putRecord(value, createColorValue(), color);
}

void putFontValue(core::GenericValue& value, const core::Font& font) {
  putRecord(value, createFontValue(), font);
}

void putBorderValue(core::GenericValue& value, const core::KyBorder& border) {
  putRecord(value, createBorderValue(), border);
}

void putPictureValue(core::GenericValue& value, const core::KyPicture& picture) {
  putRecord(value, createPictureValue(), picture);
}

int32_t enumItemOf(const core::GenericValue& value, const CLSID& enumerationType) {
  // This check must stay ahead of the data read below: the pointer is taken as an int32_t only
  // because the type is known to be enumerationType.
  if (!value.isObject() || value.type().getCLSID() != enumerationType)
    throw core::property_type_mismatch();
  const void* data = value.getIValue()->getDataPtr();
  if (!data) throw core::property_type_mismatch();
  const int32_t item = *static_cast<const int32_t*>(data);
  // A value made outside the enumeration's manager (a host of another version) may carry a
  // number that the enumeration does not have: stored, it would give a stream and a document
  // that no reader takes back.
  com::ComPtr<core::EnumValTypeLink> link =
      com::queryInterface<core::EnumValTypeLink>(value.getIValue()->getIType());
  // A type without the link, or a link without a factory, leaves nothing to check against, and the
  // number is then accepted as it stands.
  core::IEnumValFactory* manager = link ? link->enumValFactory() : nullptr;
  if (manager && manager->getValue(item).isUndefined()) throw core::property_value_mismatch();
  return item;
}

core::Numeric numericOf(const core::GenericValue& value) {
  return readOrMismatch([&] { return value.getNumeric(); });
}

int32_t integerOf(const core::Numeric& number) {
  const core::Numeric whole = number.truncate(0);
  if (whole < core::Numeric(std::numeric_limits<int32_t>::min()) ||
      whole > core::Numeric(std::numeric_limits<int32_t>::max()))
    throw core::property_value_mismatch();
  return whole.toInt32();
}

bool booleanOf(const core::GenericValue& value) {
  return readOrMismatch([&] { return value.getBoolean(); });
}

tql::WString stringOf(const core::GenericValue& value) {
  tql::WString text = readOrMismatch([&] { return value.getString(); });
  // Done outside readOrMismatch, so the error for an overlong text keeps its own kind instead of
  // becoming a type mismatch.
  checkTextLength(text.size());
  return text;
}

core::Color colorOf(const core::GenericValue& value) {
  return recordOf<core::Color, core::IColorValue>(value);
}

core::Font fontOf(const core::GenericValue& value) {
  return recordOf<core::Font, core::IFontValue>(value);
}

core::KyBorder borderOf(const core::GenericValue& value) {
  return recordOf<core::KyBorder, core::IBorderValue>(value);
}

core::KyPicture pictureOf(const core::GenericValue& value) {
  return recordOf<core::KyPicture, core::IPictureValue>(value);
}

bool lineOf(const core::Value& value, core::KyLine& line) {
  com::ComPtr<core::ILineValue> object = value.queryObject<core::ILineValue>();
  // On false, line keeps what the caller had in it.
  if (!object) return false;
  object->get(line);
  return true;
}

core::Value newLineValue(const core::KyLine& line) {
  com::ComPtr<core::ILineValue> object = createLineValue();
  if (!object) return core::Value();
  object->set(line);
  com::ComPtr<core::IValue> asValue = object.as<core::IValue>();
  return asValue ? core::Value(asValue) : core::Value();
}

bool tryNumericOf(const core::GenericValue& value, core::Numeric& number) {
  try {
    // A failed conversion throws before the assignment, so number is unchanged when the answer is
    // false.
    number = value.getNumeric();
    return true;
  } catch (const core::Exception&) {
    return false;
  }
}

com::ComPtr<IUnknown> makeExtension(const GUID& category, IUnknown* outer) {
  core::MODX_Process* process = core::current_process();
  if (!process || !outer) return nullptr;
  std::vector<CLSID> classes;
  process->findClassesImplementing(classes, category);
  // front() needs a non-empty list. When several classes are listed, only the first is tried, even
  // if making it fails.
  if (classes.empty()) return nullptr;
  IUnknown* inner = nullptr;
  if (!process->createAggregated(classes.front(), outer, &inner)) return nullptr;
  // adopt takes over the reference that createAggregated handed out, so no further one is added.
  return com::ComPtr<IUnknown>::adopt(inner);
}

}  // namespace chart
