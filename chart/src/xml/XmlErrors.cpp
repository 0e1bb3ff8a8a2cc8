/*
 * Composes the component's XML exceptions in two steps: the error service first describes the
 * failure as an argument, then turns code and argument into the final text. The service is fetched
 * anew for each error, and when there is none the caller's detail or the caught message becomes
 * the whole text. The functions return the exception, so the caller has to throw it.
 */
#include "xml/XmlErrors.h"

#include "module/ProcessServices.h"

namespace chart {

namespace {

constexpr int32_t kTypeMismatch = xmob::toInt(xmob::ErrorCode::TypeMismatch);
constexpr int32_t kReadError = xmob::toInt(xmob::ErrorCode::ReadError);

com::ComPtr<xmob::IXmobErrorService> errorService() {
  return createProcessObject<xmob::IXmobErrorService>(ids::kCLSID_XmobErrorService);
}

// Without the error service the argument stands alone: the code still tells what went wrong.
xmob::XMOBException makeError(xmob::IXmobErrorService* service, int32_t code,
                              const tql::WString& argument, com::ComPtr<IUnknown> inner,
                              xml2::Position where) {
  // The code travels in the exception separately from the text, so it survives even when the text
  // is empty.
  tql::WString text = service ? service->errorText(code, argument) : argument;
  return xmob::XMOBException(code, std::move(text), std::move(inner), where);
}

// A known position wins, because the reader may already stand past the faulty element. Otherwise
// the reader's current position is used, and without a reader the position stays unknown.
xml2::Position positionOf(xmob::IXmobReader* reader, xml2::Position where) {
  if (where.isKnown() || !reader) return where;
  return reader->position();
}

}  // namespace

xmob::XMOBException makeXmobWriteTypeError(xmob::IXmobTypeBinding* binding,
                                           const core::Value& value, const tql::WString& detail) {
  com::ComPtr<xmob::IXmobErrorService> service = errorService();
  // With no service and no detail, the argument, and so the message, is empty.
  tql::WString argument =
      service ? service->describeWriteTypeError(binding, value, detail) : detail;
  return makeError(service.get(), kTypeMismatch, argument, nullptr, {});
}

xmob::XMOBException makeXmobReadTypeError(xmob::IXmobTypeBinding* binding,
                                          xmob::IXmobReader* reader, xml2::Position where,
                                          const tql::WString& detail) {
  com::ComPtr<xmob::IXmobErrorService> service = errorService();
  tql::WString argument =
      service ? service->describeReadTypeError(binding, reader, detail) : detail;
  return makeError(service.get(), kTypeMismatch, argument, nullptr, positionOf(reader, where));
}

xmob::XMOBException makeXmobReadError(xmob::IXmobReader* reader, xml2::Position where,
                                      const tql::WString& detail) {
  com::ComPtr<xmob::IXmobErrorService> service = errorService();
  tql::WString argument = service ? service->describeReadError(reader, detail) : detail;
  return makeError(service.get(), kReadError, argument, nullptr, positionOf(reader, where));
}

// No reader is at hand here, so the exception carries an unknown position.
xmob::XMOBException wrapExceptionAsXmobError(const core::Exception& caught) {
  com::ComPtr<xmob::IXmobErrorService> service = errorService();
  return makeError(service.get(), kReadError, caught.message(),
                   com::ComPtr<IUnknown>(caught.object()), {});
}

}  // namespace chart
