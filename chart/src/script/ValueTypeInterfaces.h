#pragma once
// Host interfaces that the chart's value types answer or call beside the script interfaces:
// equality with a caller's style rules, the host's comparer of style settings, and the copy of a
// language's texts into another language.
#include <string_view>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Line.h"
#include "platform/core/LocaleKeySet.h"

namespace chart {

/// Equality of two value objects. comparer (may be null) is asked for StyleComparer, which then
/// decides style settings; keys name the languages of multi-language texts to compare (empty:
/// every language). Another object of the wrong kind is simply not equal.
struct ValueComparison : IUnknown {
  static constexpr IID iid = ids::kIID_ValueComparison;
  virtual bool isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) = 0;

 protected:
  ~ValueComparison() = default;
};

/// The host's rules for comparing style settings. Each comparison takes this object's value
/// first and the other's second. The even operations belong to the host's own editors; the
/// component never calls them.
struct StyleComparer : IUnknown {
  static constexpr IID iid = ids::kIID_StyleComparer;
  virtual void hostOperation1() = 0;
  virtual void hostOperation2() = 0;
  virtual bool equalColors(const core::Color& first, const core::Color& second) = 0;
  virtual void hostOperation4() = 0;
  virtual bool equalFonts(const core::Font& first, const core::Font& second) = 0;
  virtual void hostOperation6() = 0;
  virtual bool equalBorders(const core::KyBorder& first, const core::KyBorder& second) = 0;
  virtual void hostOperation8() = 0;
  virtual bool equalLines(const core::KyLine& first, const core::KyLine& second) = 0;

 protected:
  ~StyleComparer() = default;
};

/// Copies, in every multi-language text of an object, the entry of sourceCode into the entry of
/// targetCode. An object without such texts does nothing.
struct LanguageStrings : IUnknown {
  static constexpr IID iid = ids::kIID_LanguageStrings;
  virtual void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) = 0;

 protected:
  ~LanguageStrings() = default;
};

}  // namespace chart
