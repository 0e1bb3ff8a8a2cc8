// The XML reader of the object-binding services, over the types of the services' test package (a
// Toy, and a Sample that holds values of every kind the codecs read). A document that reads must
// write, and what it writes must read back and write again to the same text; a refused document
// must leave the value as it was. A platform exception is a refusal; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFailure.h"
#include "XmobTestSupport.h"
#include "platform/core/Exception.h"

namespace {

constexpr const char* kTarget = "fuzz_xml_reader";

xmob::IXmobTypeRegistry* registry() {
  // Never released: the fuzzer ends the program from wherever it is.
  static xmob::IXmobTypeRegistry* const instance = xmob::test::makeTestRegistry().detach();
  return instance;
}

std::string writeOrFail(const core::Value& value, const char* what) {
  try {
    return xmob::test::writeDocument(registry(), value, false);
  } catch (const core::Exception& error) {
    fuzzing::fail(kTarget, std::string(what) + ": " + error.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  core::Value value;
  try {
    xmob::test::readDocument(registry(), std::string(reinterpret_cast<const char*>(data), size),
                             value);
  } catch (const core::Exception&) {
    if (!value.isUndefined()) fuzzing::fail(kTarget, "a refused document changed the value");
    return 0;
  }
  const std::string first = writeOrFail(value, "a value read from a document does not write");
  core::Value again;
  try {
    xmob::test::readDocument(registry(), first, again);
  } catch (const core::Exception& error) {
    fuzzing::fail(kTarget,
                  std::string("the writer's document does not read back: ") + error.what());
  }
  const std::string second =
      writeOrFail(again, "a value read from the writer's document does not write");
  if (first != second)
    fuzzing::fail(kTarget, "the writer's document, read and written again, differs from byte " +
                               std::to_string(fuzzing::firstDifference(first, second)));
  return 0;
}
