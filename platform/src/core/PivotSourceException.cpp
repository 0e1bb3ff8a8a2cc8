#include "platform/core/PivotSourceException.h"

namespace core {

PivotSourceException::PivotSourceException(tql::WString message, com::ComPtr<IUnknown> inner)
    : Exception(ids::kPivotSourceErrorKind, std::move(message), std::move(inner)) {}

PivotSourceException::~PivotSourceException() = default;

}  // namespace core
