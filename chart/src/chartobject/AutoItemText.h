#pragma once
// The automatic text of a store's item ("Point 12", "<Point 12>" for sample data), and the form
// such texts share while a store's language and sample setting stay, so that an item can hold
// its automatic text as a form and a number until the text is first looked at.
#include <atomic>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/core/LocalWString.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct IChartItemStore;

/// The automatic text of number: word, a blank and the number in decimal, between "<" and ">"
/// when sample is set, as the one entry of language code (the code's text shared, not copied).
core::LocalWString autoItemText(const tql::WString& code, std::u16string_view word, bool sample,
                                uint32_t number);

/// What the automatic texts of a store share: the language code, the word and the sample mark.
/// Never changed once made; held by count, from any thread.
class AutoItemTextForm {
 public:
  AutoItemTextForm(tql::WString code, tql::WString word, bool sample)
      : m_code(std::move(code)), m_word(std::move(word)), m_sample(sample) {}
  AutoItemTextForm(const AutoItemTextForm&) = delete;
  AutoItemTextForm& operator=(const AutoItemTextForm&) = delete;

  core::LocalWString textOf(uint32_t number) const {
    return autoItemText(m_code, m_word.view(), m_sample, number);
  }
  /// Whether the form gives the same texts as one of that code (the very same text of it, since
  /// a text shares the code's), word and mark.
  bool gives(const tql::WString& code, const tql::WString& word, bool sample) const {
    return code.c_str() == m_code.c_str() && word == m_word && sample == m_sample;
  }

  // Counted as the component's COM objects are, so that com::ComPtr holds it.
  uint32_t AddRef() { return m_refs.fetch_add(1, std::memory_order_relaxed) + 1; }
  uint32_t Release() {
    const uint32_t left = m_refs.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
  }

 private:
  ~AutoItemTextForm() = default;

  std::atomic<uint32_t> m_refs{1};
  tql::WString m_code;
  tql::WString m_word;
  bool m_sample;
};

/// One reference to a form, or none.
using AutoItemTextFormRef = com::ComPtr<AutoItemTextForm>;

/// A store's current form for the texts of key: made again when the store's language code,
/// the UI text of key or the sample setting is no longer the form's.
class AutoItemTextForms {
 public:
  /// The form of the store's automatic texts now; none without a language context (the text is
  /// empty then).
  const AutoItemTextFormRef& current(IChartItemStore& store, std::string_view key);

 private:
  AutoItemTextFormRef m_current;
};

}  // namespace chart
