#include "pivot/PivotSourceTranslatorException.h"

#include "module/ChartException.h"
#include "module/ChartStrings.h"
#include "platform/com/Creator.h"

namespace chart {

PivotSourceTranslatorException::PivotSourceTranslatorException(int32_t kind, com::ComPtr<IUnknown> inner)
    : core::Exception(ids::kPivotSourceTranslatorErrorKind, {}, std::move(inner)), m_kind(kind) {
  if (kind == kDataSourceError) setMessage(loadChartString("IDS_PIVOTSOURCETRANSLATOR_ERROR_DATASOURCEERROR"));
}

void PivotSourceTranslatorExceptionObject::assign(const core::Exception& exception) {
  static_cast<core::Exception&>(m_held) = exception;
  if (const auto* ours = dynamic_cast<const PivotSourceTranslatorException*>(&exception)) m_held = *ours;
}

void PivotSourceTranslatorExceptionObject::setInnerException(IUnknown* inner) {
  const bool fromServer = m_held.isOnClientFromServer();
  static_cast<core::Exception&>(m_held) =
      core::Exception(m_held.kind(), m_held.message(), com::ComPtr<IUnknown>(inner), m_held.source(),
                      m_held.categories(), m_held.extraText());
  if (fromServer) m_held.setOnClientFromServer();
}

}  // namespace chart

namespace chart {

void throwAsScriptError(const PivotSourceTranslatorException& error) {
  com::ComPtr<core::IExceptionObject> object =
      com::makeObject<PivotSourceTranslatorExceptionObject, core::IExceptionObject>(error);
  throw makeChartExceptionFromObject(object.get());
}

}  // namespace chart
