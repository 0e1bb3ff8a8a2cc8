// The text forms of the platform's value objects.
#include "ValueCodecs.h"
#include "XmobErrors.h"

namespace xmob {

void writePlatformValue(DocumentWriter&, BuiltinKind, const core::Value&) {
  throwXmob(ErrorCode::NotImplemented, u"platform value objects are not written yet");
}

core::Value readPlatformValue(DocumentReader& reader, BuiltinKind) {
  reader.fail(ErrorCode::NotImplemented, u"platform value objects are not read yet");
}

}  // namespace xmob
