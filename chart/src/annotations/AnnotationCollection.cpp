/*
 * Checks script arguments, wraps objects as script results, bounds item counts read from streams
 * and picks a language context for the annotation collections. The argument helpers all read
 * through parameterAt, so a missing parameter and a null entry both end as a type mismatch
 * carrying the parameter's index. Nothing is kept between calls.
 */
#include "annotations/AnnotationCollection.h"

#include "engine/IChart.h"
#include "platform/core/Exception.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

const core::GenericValue* parameterAt(const std::vector<core::GenericValue*>& params, int32_t p) {
  if (p < 0 || static_cast<std::size_t>(p) >= params.size()) return nullptr;
  return params[static_cast<std::size_t>(p)];
}

}  // namespace

int32_t annotationNumberArgument(const std::vector<core::GenericValue*>& params, int32_t p) {
  const core::GenericValue* value = parameterAt(params, p);
  core::Numeric number;
  if (!value || !tryNumericOf(*value, number)) throw core::parameter_type_mismatch(p);
  return number.toInt32();
}

uint32_t annotationExistingIndexArgument(const std::vector<core::GenericValue*>& params, int32_t p,
                                         uint32_t count) {
  const int32_t index = annotationNumberArgument(params, p);
  // With count 3 the indexes 0 to 2 pass and 3 raises; an empty collection rejects every index.
  if (index < 0 || static_cast<uint32_t>(index) >= count) throw core::parameter_value_mismatch(p);
  return static_cast<uint32_t>(index);
}

com::ComPtr<IUnknown> annotationObjectArgument(const std::vector<core::GenericValue*>& params,
                                               int32_t p, const IID& iid) {
  const core::GenericValue* value = parameterAt(params, p);
  core::IValue* object = value ? value->getIValue() : nullptr;
  if (!object) throw core::parameter_type_mismatch(p);
  void* raw = nullptr;
  if (FAILED(object->QueryInterface(iid, &raw)) || !raw) throw core::parameter_type_mismatch(p);
  // adopt takes over the reference that QueryInterface added. The pointer is the one answered for
  // iid, only typed as IUnknown.
  return com::ComPtr<IUnknown>::adopt(static_cast<IUnknown*>(raw));
}

void putAnnotationObjectResult(core::GenericValue* result, IUnknown* object) {
  if (!result) return;
  com::ComPtr<core::IValue> value = com::queryInterface<core::IValue>(object);
  if (value)
    result->assign(value);
  else
    result->setUndefined();
}

// With 10 remaining, 5 items pass and 6 raise. The collection's load calls this before it reserves
// space, so a damaged count cannot ask for a huge allocation.
void checkAnnotationItemCount(const core::ListInStream& stream, uint32_t count) {
  // Every item list takes at least its begin and end markers.
  if (count > kMaxAnnotationItems || static_cast<uint64_t>(count) * 2 > stream.remaining())
    core::throwPlatformError(u"the stream holds fewer annotation items than it announces");
}

com::ComPtr<xmob::IXmobFactory> annotationLanguageContext(xmob::IXmobFactory* stored,
                                                          IChart* chart) {
  if (stored) return com::ComPtr<xmob::IXmobFactory>(stored);
  if (chart) {
    com::ComPtr<xmob::IXmobFactory> context;
    chart->getLanguageContext(context);
    // A chart may leave the context null; the default then serves.
    if (context) return context;
  }
  return getXmobFactory();
}

}  // namespace chart
