#pragma once
// The inner object of xml2::XMLException: the details of one parser error.
#include "platform/com/ComPtr.h"
#include "platform/xmob/XMLException.h"

namespace xmob {

/// A new error-info object answering xml2::IXmlErrorInfo, as IUnknown.
com::ComPtr<IUnknown> makeXmlErrorInfo(xml2::ParseFailure failure, xml2::Position position,
                                       int32_t parserCode, const tql::WString& text);

}  // namespace xmob
