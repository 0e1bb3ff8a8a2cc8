#include "platform/core/MODX_ResourceBundle.h"

#include <string>
#include <unordered_map>

#include "platform/core/MODX_Process.h"
#include "platform/memx/Memx.h"
#include "platform/tql/Utf.h"

namespace core {

struct MODX_ResourceBundle::Table {
  tql::WString language;
  std::unordered_map<std::string, tql::WString> texts;
};

namespace {

bool isKeyCharacter(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
         ch == '_' || ch == '.';
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string unescape(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\\' && i + 1 < text.size()) {
      char code = text[i + 1];
      if (code == 'n' || code == 't' || code == '\\') {
        result += code == 'n' ? '\n' : code == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    result += ch;
  }
  return result;
}

void parseStrings(std::string_view content, std::unordered_map<std::string, tql::WString>& texts) {
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  while (!content.empty()) {
    std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    line = trimBlanks(line);
    if (line.empty() || line.front() == '#') continue;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view key = trimBlanks(line.substr(0, equals));
    if (key.empty()) continue;
    bool isKey = true;
    for (char ch : key) isKey = isKey && isKeyCharacter(ch);
    if (!isKey) continue;
    // The first text of a key wins: a repeated key is a slip in the file, not an override.
    texts.emplace(std::string(key), tql::fromUtf8(unescape(trimBlanks(line.substr(equals + 1)))));
  }
}

bool readStrings(MODX_Process& process, const char* module, std::u16string_view language,
                 std::string& content) {
  tql::WString path = tql::fromUtf8(module);
  path += u"/strings.";
  path += language;
  try {
    return SUCCEEDED(process.readResource(URL(URL::kResourceScheme, path.view(), false), content));
  } catch (const Exception&) {
    // A module or language name that cannot form a resource URL names no resource.
    return false;
  }
}

}  // namespace

MODX_ResourceBundle::~MODX_ResourceBundle() { cleanup(); }

MODX_ResourceBundle::Table* MODX_ResourceBundle::readTable(MODX_Process& process,
                                                           const tql::WString& language) const {
  Table* table = memx_new<Table>();
  table->language = language;
  std::string content;
  bool found = readStrings(process, m_moduleName, language.view(), content);
  if (!found && language.view() != u"en")
    found = readStrings(process, m_moduleName, u"en", content);
  try {
    if (found) parseStrings(content, table->texts);
  } catch (...) {
    memx_delete_size(table);
    throw;
  }
  return table;
}

bool MODX_ResourceBundle::findText(std::string_view key, tql::WString& text) {
  MODX_Process* process = current_process();
  // Without a process nothing is cached, so that the texts appear once a host is there.
  if (!process) return false;
  // The process is asked without the bundle's lock: a thread that holds a lock of the process
  // (making an object whose construction looks up a text) may be waiting for this one.
  tql::WString language = process->getUILanguage();
  if (language.empty()) language = tql::WString(u"en");
  auto lookUp = [&] {
    auto found = m_table->texts.find(std::string(key));
    if (found == m_table->texts.end() || found->second.empty()) return false;
    text = found->second;
    return true;
  };
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_table && m_table->language == language) return lookUp();
  }
  Table* table = readTable(*process, language);
  std::lock_guard<std::mutex> lock(m_mutex);
  // Another thread may have read the same texts meanwhile; either table serves.
  if (m_table) memx_delete_size(m_table);
  m_table = table;
  return lookUp();
}

void MODX_ResourceBundle::cleanup() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_table) memx_delete_size(m_table);
  m_table = nullptr;
}

tql::WString load_wstring(MODX_ResourceBundle& bundle, std::string_view key, bool required) {
  tql::WString text;
  if (bundle.findText(key, text)) return text;
  if (required) {
    tql::WString message(u"The module \"");
    message += tql::fromUtf8(bundle.moduleName());
    message += u"\" has no text for the key \"";
    message += tql::fromUtf8(key);
    message += u"\"";
    throwPlatformError(message);
  }
  return tql::fromUtf8(key);
}

}  // namespace core
