#pragma once
// A module's UI texts by key. The texts are a resource of the module: the file
// "kyres:<module>/strings.<language>" that the host reads, in UTF-8, one text per line:
//
//   # a comment
//   IDS_CHART_BADSERIES = The series does not belong to this chart
//   IDS_MULTILINE = First line\nsecond line
//
// A key is ASCII letters, digits, '_' and '.'; white space around the key and the text is
// dropped; in the text "\n", "\t" and "\\" stand for a line break, a tab and a backslash. Lines
// without '=', with a malformed key, and repeats of a key already read are ignored, so that a
// damaged file loses only its damaged lines.
#include <cstdint>
#include <mutex>
#include <string_view>

#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace core {

struct MODX_Process;

/// The texts of one module. Constant-initialisable, so a module may keep its bundle as a static
/// that exists before any other static initialiser runs. Texts are read on the first lookup for
/// the process's UI language (falling back to "en" when that language has no file) and again
/// after cleanup or when the language changes. Lookups may come from any thread.
class PLATFORM_API MODX_ResourceBundle {
 public:
  /// moduleName must live as long as the bundle (a literal).
  constexpr explicit MODX_ResourceBundle(const char* moduleName) : m_moduleName(moduleName) {}
  ~MODX_ResourceBundle();
  MODX_ResourceBundle(const MODX_ResourceBundle&) = delete;
  MODX_ResourceBundle& operator=(const MODX_ResourceBundle&) = delete;

  const char* moduleName() const { return m_moduleName; }

  /// The text of key; false (text untouched) when the bundle has no text for it, including a
  /// key whose text is empty, and when there is no current process to read the texts from.
  bool findText(std::string_view key, tql::WString& text);
  /// Forgets the texts read; the next lookup reads them again.
  void cleanup();

 private:
  struct Table;
  /// The texts of language read through process; raises what parsing raises.
  Table* readTable(MODX_Process& process, const tql::WString& language) const;

  const char* m_moduleName;
  std::mutex m_mutex;
  Table* m_table = nullptr;
};

/// The UI text of key from bundle. Without a text: with required false, the key itself (as
/// UTF-16); with required true, core::Exception naming the key and the module.
PLATFORM_API tql::WString load_wstring(MODX_ResourceBundle& bundle, std::string_view key,
                                       bool required);

}  // namespace core
