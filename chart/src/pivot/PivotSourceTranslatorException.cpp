/*
 * Builds the component's pivot source error, keeps it in an exception object that can be saved and
 * loaded, and throws it to scripts in that object. The kind lives beside the exception part, so
 * code that replaces only the exception part goes through a base-class assignment.
 */
#include "pivot/PivotSourceTranslatorException.h"

#include "module/ChartException.h"
#include "module/ChartStrings.h"
#include "platform/com/Creator.h"
#include "platform/com/HResultOf.h"
#include "platform/core/ExceptionPersistence.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

PivotSourceTranslatorException::PivotSourceTranslatorException(int32_t kind,
                                                               com::ComPtr<IUnknown> inner)
    : core::Exception(ids::kPivotSourceTranslatorErrorKind, {}, std::move(inner)), m_kind(kind) {
  if (kind == kDataSourceError)
    setMessage(loadChartString("IDS_PIVOTSOURCETRANSLATOR_ERROR_DATASOURCEERROR"));
}

void PivotSourceTranslatorExceptionObject::assign(const core::Exception& exception) {
  // Assigns the base part only, so an exception of another class leaves the kind as it was.
  static_cast<core::Exception&>(m_held) = exception;
  if (const auto* ours = dynamic_cast<const PivotSourceTranslatorException*>(&exception))
    m_held = *ours;
}

void PivotSourceTranslatorExceptionObject::setInnerException(IUnknown* inner) {
  // Read first, because the rebuilt exception doesn't take the flag from its constructor
  // arguments.
  const bool fromServer = m_held.isOnClientFromServer();
  static_cast<core::Exception&>(m_held) =
      core::Exception(m_held.kind(), m_held.message(), com::ComPtr<IUnknown>(inner),
                      m_held.source(), m_held.categories(), m_held.extraText());
  if (fromServer) m_held.setOnClientFromServer();
}

}  // namespace chart

namespace chart {

HRESULT PivotSourceTranslatorExceptionObject::getClassID(CLSID* out) {
  if (!out) return E_POINTER;
  *out = ids::kCLSID_PivotSourceTranslatorException;
  return S_OK;
}

HRESULT PivotSourceTranslatorExceptionObject::save(core::IOutPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] {
    core::ListOutStream& stream = *storage->getListStream();
    stream.putBeginOfList();
    // load reads in this same order: exception part, then kind.
    core::serializeException(*storage, m_held);
    stream.put(m_held.errorKind());
    stream.putEndOfList();
  });
}

HRESULT PivotSourceTranslatorExceptionObject::load(core::IInPersistenceStorage* storage) {
  if (!storage) return E_POINTER;
  return com::hresultOf([&] {
    core::ListInStream& stream = *storage->getListStream();
    stream.getBeginOfList();
    // Everything is read into locals and m_held is assigned last, so a read that throws midway
    // changes nothing.
    core::Exception part;
    core::deserializeException(*storage, part);
    const int32_t kind = stream.getInt();
    // Passes over whatever follows the kind, so a longer list still loads.
    stream.skipListContent();
    stream.getEndOfList();
    PivotSourceTranslatorException read(kind);
    // For kind 1 the constructor has just set the UI text; the stored exception part replaces it,
    // and the kind stays.
    static_cast<core::Exception&>(read) = part;
    m_held = std::move(read);
  });
}

HRESULT createPivotSourceTranslatorExceptionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<PivotSourceTranslatorExceptionObject, com::Aggregation::None>::create(
      outer, iid, out);
}

void throwAsScriptError(const PivotSourceTranslatorException& error) {
  // The object gets its own copy, so it doesn't depend on the lifetime of error.
  com::ComPtr<core::IExceptionObject> object =
      com::makeObject<PivotSourceTranslatorExceptionObject, core::IExceptionObject>(error);
  throw makeChartExceptionFromObject(object.get());
}

}  // namespace chart
