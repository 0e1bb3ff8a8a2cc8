#pragma once
// The XML errors of the component's writers and readers. Every one is an xmob::XMOBException whose
// text the process's XML error service composes; all of them are built here, so one breakpoint
// catches them all.
#include "platform/core/Exception.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"
#include "platform/xmob/XMOBException.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

/// Code 6: binding's writer was given value, which is not of its type. detail, when not empty,
/// follows the error service's description.
xmob::XMOBException makeXmobWriteTypeError(xmob::IXmobTypeBinding* binding,
                                           const core::Value& value,
                                           const tql::WString& detail = {});
/// Code 6: binding's reader met a value it does not take. where is the start of the element that
/// held the value (the reader has usually moved past it by then).
xmob::XMOBException makeXmobReadTypeError(xmob::IXmobTypeBinding* binding,
                                          xmob::IXmobReader* reader, xml2::Position where,
                                          const tql::WString& detail = {});
/// Code 11: the document does not have the shape the reader expects at the reader's node (or at
/// where, when it is known).
xmob::XMOBException makeXmobReadError(xmob::IXmobReader* reader, xml2::Position where = {},
                                      const tql::WString& detail = {});
/// Code 11 wrapping a platform exception caught while reading: its inner object travels on, its
/// message becomes the argument.
xmob::XMOBException wrapExceptionAsXmobError(const core::Exception& caught);

}  // namespace chart
