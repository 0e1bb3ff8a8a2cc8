#pragma once
// Markup groups handed to the markup target as attributes, not as attribute text. Not an
// interface for the component.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"

namespace grphcs {

/// An attribute of a markup group: an XML name and its value in UTF-8, both borrowed for the call.
struct MarkupGroupAttribute {
  std::string_view name;
  std::string_view value;
};

/// A chart opens a group for every value it draws: building the text of its attributes for
/// each, for the target to parse it back, was most of the time of a markup picture.
struct MarkupGroupWriter : IUnknown {
  static constexpr IID iid = com::guid("{48F0B0C5-C993-474E-A292-3762E6C59749}");

  /// As IGraphics::beginGroup with the text that names these attributes (the same answers and
  /// the same document). E_INVALIDARG for a name that the text may not hold, a name given twice,
  /// a value that is not UTF-8 or attributes longer than the text may be.
  virtual HRESULT beginAttributedGroup(std::span<const MarkupGroupAttribute> attributes) = 0;
  /// As beginAttributedGroup with the one attribute class, of a value of ASCII letters, digits,
  /// "_", "-" and blanks (the names of a chart's items), which is written as it is: E_INVALIDARG
  /// for any other char or a value longer than the text may hold. A chart names a value this
  /// way a million times in a picture, and checking it as any attribute, then escaping it, was
  /// a tenth of the picture's time.
  virtual HRESULT beginClassGroup(std::string_view className) = 0;
  /// For each number in turn, as beginClassGroup with prefix followed by the number in decimal,
  /// then IGraphics::endGroup: a run of groups that hold nothing. prefix is checked once, as
  /// beginClassGroup checks a name, with room for the longest number; E_FAIL, and nothing
  /// written, where no group may open. A dense series names every value its other markers
  /// cover this way, and a group opened and closed through the target for each was a third of
  /// such a picture's time.
  virtual HRESULT writeEmptyClassGroups(std::string_view prefix,
                                        std::span<const int32_t> numbers) = 0;

 protected:
  ~MarkupGroupWriter() = default;
};

}  // namespace grphcs
