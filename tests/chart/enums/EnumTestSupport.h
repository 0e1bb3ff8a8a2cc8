#pragma once
// Small helpers of the enumeration tests: readable texts and the end of objects that count no
// references.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/core/ScriptInterfaces.h"
#include "platform/core/ValueInterfaces.h"
#include "platform/tql/Utf.h"

namespace chart::test {

/// A name as UTF-8 for comparisons with readable failures; "<null>" for a null name.
inline std::string utf8(const char16_t* text) {
  return text ? tql::toUtf8(std::u16string_view(text)) : "<null>";
}

/// Holds one interface of an object that counts no references and ends the object through
/// TypeObjectLifetime when it goes.
template <class I>
class TypeObjectHandle {
 public:
  TypeObjectHandle() = default;
  /// Adopts the interface a creator stored in raw (null holds nothing).
  explicit TypeObjectHandle(void* raw) : m_object(static_cast<I*>(raw)) {}
  TypeObjectHandle(TypeObjectHandle&& other) noexcept
      : m_object(std::exchange(other.m_object, nullptr)) {}
  TypeObjectHandle& operator=(TypeObjectHandle&& other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  ~TypeObjectHandle() { reset(); }

  void reset() {
    if (!m_object) return;
    // The lifetime interface comes without a reference, so nothing is released after destroy.
    void* lifetime = nullptr;
    HRESULT hr = m_object->QueryInterface(core::TypeObjectLifetime::iid, &lifetime);
    m_object = nullptr;
    if (SUCCEEDED(hr) && lifetime) static_cast<core::TypeObjectLifetime*>(lifetime)->destroy();
  }
  I* get() const { return m_object; }
  I* operator->() const { return m_object; }
  explicit operator bool() const { return m_object != nullptr; }

 private:
  I* m_object = nullptr;
};

/// A controlling object for aggregation, on the stack of a test: it answers IUnknown only and
/// counts the references the aggregate's interfaces pass to it.
class OuterObject : public IUnknown {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = iid == IUnknown::iid ? static_cast<IUnknown*>(this) : nullptr;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(++m_count); }
  uint32_t Release() override { return static_cast<uint32_t>(--m_count); }
  int32_t count() const { return m_count; }

 private:
  int32_t m_count = 1;
};

/// Makes an object of a class-record creator as interface I; empty when the creator fails.
template <class I, class Creator>
TypeObjectHandle<I> makeTypeObject(Creator creator) {
  void* raw = nullptr;
  if (FAILED(creator(nullptr, I::iid, &raw))) return {};
  return TypeObjectHandle<I>(raw);
}

/// The item number an enumeration value carries as its data; -1000 for anything else.
inline int32_t itemNumber(core::IValue* value) {
  const void* data = value ? value->getDataPtr() : nullptr;
  return data ? *static_cast<const int32_t*>(data) : -1000;
}

/// The names of the global enumerations context, as its type object and the context a script
/// gets both answer them: main and alias words, the ends of the list and what lies past them.
inline void expectGlobalContextNames(core::IContextDef& context) {
  struct NameCase {
    int32_t prop;
    int32_t language;
    const char16_t* name;
  };
  const NameCase kCases[] = {
      {0, 0, u"ChartType"},
      {0, 1, u"ТипДиаграммы"},
      {26, 0, u"ChartLabelsOrientation"},
      {26, 1, u"ОриентацияПодписейДиаграммы"},
      {26, 2, u"ChartLabelsOrientation"},
      {26, 3, u"ОриентацияМетокДиаграммы"},
      {29, 1, u"ТипСоединенияЗначенийПоСериямДиаграммы"},
      {70, 0, u"GanttChartIntervalTextRepresentation"},
      {70, 1, u"ОтображениеТекстаИнтервалаДиаграммыГанта"},
      {71, 0, nullptr},
      {-1, 1, nullptr},
  };
  for (const NameCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "property " << c.prop << " language " << c.language);
    EXPECT_EQ(utf8(context.getPropName(c.prop, c.language)), utf8(c.name));
    if (c.name) {
      EXPECT_EQ(context.findProp(c.name), c.prop);
      EXPECT_FALSE(context.isPropWritable(c.prop));
    }
  }
}

}  // namespace chart::test
