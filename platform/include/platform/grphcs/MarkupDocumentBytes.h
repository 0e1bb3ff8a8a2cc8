#pragma once
// The markup target's document handed over as the bytes of a picture. Not an interface for the
// component.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"

namespace grphcs {

/// A picture's bytes are a vector of bytes, the document's text a string: making one from the
/// other copies the document, which for a large chart is megabytes. The markup target writes
/// into bytes and hands them over as they are.
struct MarkupDocumentBytes : IUnknown {
  static constexpr IID iid = com::guid("{966D54F7-79B3-4E3E-8F88-D6940B6B1292}");

  /// As IMarkupGraphics::takeDocumentUtf8 (the same checks and answers), into bytes.
  virtual HRESULT takeDocumentBytes(std::vector<uint8_t>* bytes, int32_t flag,
                                    int32_t reserved) = 0;
  /// The next document that begins is about this long: its text starts with that much room.
  /// A document of a large chart doubled its room a dozen times, each a copy into fresh pages.
  virtual void expectDocumentSize(std::size_t bytes) = 0;

 protected:
  ~MarkupDocumentBytes() = default;
};

}  // namespace grphcs
