/*
 * Creates the three objects of an enumeration, each bound to its catalogue row, and hands out the
 * null-ended list of a row's type names. The creators leave the failure cases to
 * core::createUncounted, and the name lists share one table, filled for all rows on the first
 * valid request.
 */
#include "enums/EnumClasses.h"

#include <array>

#include "enums/EnumFactoryType.h"
#include "enums/EnumManager.h"
#include "enums/EnumValueType.h"
#include "platform/core/UncountedObject.h"

namespace chart {

namespace {
// The names of the four name languages, then null.
constexpr std::size_t kNameLanguages = 4;
constexpr std::size_t kTypeNameListLength = kNameLanguages + 1;
using TypeNameLists =
    std::array<std::array<const char16_t*, kTypeNameListLength>, kEnumerationCount>;

TypeNameLists buildTypeNameLists() {
  TypeNameLists lists{};
  for (int32_t index = 0; index < kEnumerationCount; ++index) {
    auto& list = lists[static_cast<std::size_t>(index)];
    for (std::size_t language = 0; language < kNameLanguages; ++language)
      list[language] = kEnumerations[index].typeName(static_cast<int32_t>(language));
    // Callers receive a bare pointer, so this fifth entry is their only sign of the end.
    list[kNameLanguages] = nullptr;
  }
  return lists;
}
}  // namespace

HRESULT createEnumValueTypeObject(const EnumerationDescriptor& enumeration, IUnknown* outer,
                                  const IID& iid, void** out) {
  return core::createUncounted<EnumValueType>(outer, iid, out, enumeration);
}

HRESULT createEnumManagerObject(const EnumerationDescriptor& enumeration, IUnknown* outer,
                                const IID& iid, void** out) {
  return core::createUncounted<EnumManager>(outer, iid, out, enumeration);
}

HRESULT createEnumFactoryTypeObject(const EnumerationDescriptor& enumeration, IUnknown* outer,
                                    const IID& iid, void** out) {
  return core::createUncounted<EnumFactoryType>(outer, iid, out, enumeration);
}

const char16_t* const* enumerationTypeNameList(int32_t index) {
  // Tested before the cast, which would turn a negative index into a huge one; 70 is the last
  // valid row.
  if (index < 0 || index >= kEnumerationCount) return nullptr;
  // Static storage keeps the returned pointers valid for the life of the process.
  static const TypeNameLists lists = buildTypeNameLists();
  return lists[static_cast<std::size_t>(index)].data();
}

}  // namespace chart
