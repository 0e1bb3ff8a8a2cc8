#pragma once
// The one place where the services build their errors: a breakpoint in throwXmob catches them all.
#include "platform/tql/BasicString.h"
#include "platform/xmob/XMOBException.h"

namespace xmob {

/// Raises XMOBException of code with the error service's text for it and argument.
[[noreturn]] void throwXmob(ErrorCode code, const tql::WString& argument,
                            xml2::Position position = {});
[[noreturn]] inline void throwXmob(ErrorCode code, const char16_t* argument,
                                   xml2::Position position = {}) {
  throwXmob(code, tql::WString(argument), position);
}

/// The message of code with argument, as the error service composes it.
tql::WString composeErrorText(int32_t code, const tql::WString& argument);

}  // namespace xmob
