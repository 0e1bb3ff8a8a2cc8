#include "platform/xmob/TypePackage.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/tql/Utf.h"
#include "platform/xmob/Namespaces.h"
#include "platform/xmob/XMOBException.h"

namespace xmob {
namespace {

constexpr std::string_view kMagic = "xmob-package";
constexpr std::string_view kFormatVersion = "1";

bool isNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool isNameChar(unsigned char c) {
  return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

/// An XML name without colon; non-ASCII characters are accepted as they stand.
bool isNcName(std::string_view s) {
  if (s.empty() || !isNameStart(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!isNameChar(static_cast<unsigned char>(c))) return false;
  return true;
}

class Parser {
 public:
  Parser(std::string_view text, std::u16string_view sourceName)
      : m_text(text), m_source(sourceName) {
    m_prefixes.emplace("xs", tql::WString(kXmlSchemaNamespace));
    m_prefixes.emplace("core", tql::WString(kCoreNamespace));
  }

  std::vector<PackageType> run() {
    if (m_text.size() > TypePackage::kMaxPackageBytes)
      fail("the package is larger than the loader accepts");
    bool seenHeader = false;
    std::size_t pos = 0;
    while (pos < m_text.size() || (pos == m_text.size() && !m_atEnd)) {
      std::size_t end = m_text.find('\n', pos);
      if (end == std::string_view::npos) {
        end = m_text.size();
        m_atEnd = true;
      }
      ++m_line;
      std::string_view line = m_text.substr(pos, end - pos);
      pos = end + 1;
      if (line.size() > TypePackage::kMaxLineLength) fail("line too long");
      if (std::size_t hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
      tokenize(line);
      if (m_tokens.empty()) continue;
      if (!seenHeader) {
        if (m_tokens.size() != 2 || m_tokens[0] != kMagic)
          fail("the first statement must be \"xmob-package 1\"");
        if (m_tokens[1] != kFormatVersion) fail("unsupported package format version");
        seenHeader = true;
        continue;
      }
      statement();
    }
    if (!seenHeader) fail("empty package");
    if (m_open) {
      m_line = m_types.back().line;
      fail("type without \"end\"");
    }
    return std::move(m_types);
  }

 private:
  [[noreturn]] void fail(std::string_view what) {
    tql::WString text(u"Type package ");
    text += m_source;
    text += u": ";
    text += tql::fromUtf8(what);
    throw XMOBException(ErrorCode::BadPackage, std::move(text), nullptr, xml2::Position{m_line, 0});
  }

  void tokenize(std::string_view line) {
    m_tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
      std::size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      if (i > start) m_tokens.push_back(line.substr(start, i - start));
    }
  }

  QualifiedName resolve(std::string_view qname) {
    std::size_t colon = qname.find(':');
    if (colon == std::string_view::npos) fail("a type name needs a prefix (prefix:Name)");
    std::string_view prefix = qname.substr(0, colon);
    std::string_view local = qname.substr(colon + 1);
    if (!isNcName(prefix) || !isNcName(local)) fail("malformed type name");
    auto it = m_prefixes.find(std::string(prefix));
    if (it == m_prefixes.end()) fail("undeclared prefix");
    return QualifiedName{it->second, tql::fromUtf8(local)};
  }

  static bool parseNumber(std::string_view s, int32_t& out) {
    if (s.empty() || s.size() > 5) return false;
    int32_t v = 0;
    for (char c : s) {
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    if (v > TypePackage::kMaxPropertyNumber) return false;
    out = v;
    return true;
  }

  void statement() {
    std::string_view head = m_tokens[0];
    if (head == "namespace") {
      if (m_open) fail("\"namespace\" inside a type");
      if (m_tokens.size() != 3) fail("expected: namespace <prefix> <uri>");
      if (!isNcName(m_tokens[1])) fail("malformed prefix");
      m_prefixes[std::string(m_tokens[1])] = tql::fromUtf8(m_tokens[2]);
      return;
    }
    if (head == "type") {
      if (m_open) fail("\"type\" inside a type");
      if (m_tokens.size() != 2) fail("expected: type <prefix>:<Name>");
      if (m_types.size() >= TypePackage::kMaxTypes) fail("too many types");
      PackageType type;
      type.name = resolve(m_tokens[1]);
      type.line = m_line;
      std::u16string key = std::u16string(type.name.namespaceUri.view()) + u' ' +
                           std::u16string(type.name.name.view());
      if (!m_typeNames.insert(key).second) fail("type defined twice");
      m_types.push_back(std::move(type));
      m_open = true;
      m_numbers.clear();
      m_elementNames.clear();
      return;
    }
    if (head == "end") {
      if (!m_open) fail("\"end\" without \"type\"");
      if (m_tokens.size() != 1) fail("unexpected text after \"end\"");
      m_open = false;
      return;
    }
    int32_t number = 0;
    if (!parseNumber(head, number)) fail("unknown statement or bad property number");
    if (!m_open) fail("property outside a type");
    if (m_tokens.size() != 3) fail("expected: <number> <ElementName> <value-type>");
    PackageType& type = m_types.back();
    if (type.properties.size() >= TypePackage::kMaxProperties) fail("too many properties");
    if (!isNcName(m_tokens[1])) fail("malformed element name");
    if (!m_numbers.insert(number).second) fail("property number used twice in the type");
    if (!m_elementNames.insert(std::string(m_tokens[1])).second)
      fail("element name used twice in the type");
    PackageProperty property;
    property.number = number;
    property.elementName = tql::fromUtf8(m_tokens[1]);
    if (m_tokens[2] == "any") {
      property.isAny = true;
    } else {
      property.valueType = resolve(m_tokens[2]);
    }
    type.properties.push_back(std::move(property));
  }

  std::string_view m_text;
  std::u16string_view m_source;
  int32_t m_line = 0;
  bool m_atEnd = false;
  bool m_open = false;
  std::vector<std::string_view> m_tokens;
  std::unordered_map<std::string, tql::WString> m_prefixes;
  std::unordered_set<std::u16string> m_typeNames;
  std::unordered_set<int32_t> m_numbers;
  std::unordered_set<std::string> m_elementNames;
  std::vector<PackageType> m_types;
};

}  // namespace

TypePackage TypePackage::parse(std::string_view text, std::u16string_view sourceName) {
  TypePackage package;
  package.m_types = Parser(text, sourceName).run();
  return package;
}

}  // namespace xmob
