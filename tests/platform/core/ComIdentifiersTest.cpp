/*
 * Scans the identifier headers for GUID values defined under more than one name. Definitions and
 * unreadable literals from all headers collect in one Scan, which is then grouped by value. One
 * test feeds the scanner short sample texts with known counts. The other reads the real directory,
 * checks that the umbrella header includes each file, and compares some scanned values with the
 * compiled constants, so a scan that finds nothing cannot pass.
 */
#include "platform/com/Identifiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The identifier headers are read as text: one GUID defined under two names compiles, and every
// lookup by either name works, so only the sources show the duplicate.

namespace {

namespace fs = std::filesystem;

// The GUID is kept parsed and not as text, so upper and lower case spellings of one value compare
// equal.
struct Definition {
  std::string file;
  std::string name;
  GUID value;
};

// Has to be shared by all headers of a run, since a duplicate in two files shows only when both
// sets of definitions are in one list.
struct Scan {
  std::vector<Definition> definitions;
  /// Text the scan could not read as a definition; it would escape the duplicate check.
  std::vector<std::string> problems;
};

/// Collects every `kName = com::guid("{...}")` of one header. Aliases (`= kOther;`) define nothing.
void scanHeader(const std::string& file, const std::string& text, Scan& scan) {
  // Group 1 is the name and group 2 the text between the quotes. The \s* parts also match line
  // breaks, so a definition wrapped after the equals sign is found. The re delimiter is needed
  // because the pattern itself contains a closing parenthesis followed by a quote. Being static,
  // the expression is built only once.
  static const std::regex kDefinition(R"re(\b(k\w+)\s*=\s*com::guid\(\s*"([^"]*)"\s*\))re");
  std::size_t literals = 0;
  // Counts every guid( in the text whatever surrounds it, as a measure of what the expression
  // below ought to find.
  for (std::size_t at = text.find("guid("); at != std::string::npos;
       at = text.find("guid(", at + 1))
    ++literals;
  std::size_t found = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), kDefinition), end; it != end; ++it) {
    // Counted before the value is parsed, so a definition with a bad GUID is reported once and not
    // a second time as a literal outside the form.
    ++found;
    GUID value;
    if (!com::tryParseGuid((*it)[2].str(), value)) {
      scan.problems.push_back(file + ": " + (*it)[1].str() + " has no valid GUID");
      continue;
    }
    scan.definitions.push_back({file, (*it)[1].str(), value});
  }
  // Each match contains one guid( of its own, so found cannot exceed literals and the subtraction
  // does not wrap. Two literals with one match are reported as 1.
  if (found != literals)
    scan.problems.push_back(file + ": " + std::to_string(literals - found) +
                            " guid literal(s) outside the form kName = com::guid(\"{...}\")");
}

/// One line per GUID defined more than once, naming every definition of it.
std::vector<std::string> duplicates(const Scan& scan) {
  // The map stores pointers into scan.definitions, which stays unchanged while they are used. Its
  // ordering also puts the result lines in order of GUID value.
  std::map<GUID, std::vector<const Definition*>> byValue;
  for (const Definition& d : scan.definitions) byValue[d.value].push_back(&d);
  std::vector<std::string> result;
  for (const auto& [value, defs] : byValue) {
    if (defs.size() < 2) continue;
    std::string line = com::toString(value) + " defined as";
    for (const Definition* d : defs) line += " " + d->name + " (" + d->file + ")";
    result.push_back(line);
  }
  return result;
}

// A file that cannot be opened gives an empty string and no error here. For an identifier header
// this shows up later as a file that defines no identifier.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path kIdentifierHeaders =
    fs::path(CHART_SOURCE_DIR) / "platform/include/platform/com/ids";

std::vector<fs::path> identifierHeaders() {
  std::vector<fs::path> result;
  for (const auto& entry : fs::directory_iterator(kIdentifierHeaders))
    if (entry.path().extension() == ".h") result.push_back(entry.path());
  // Directory iteration has no specified order, so sorting keeps the order of scanned definitions
  // and messages the same from run to run.
  std::sort(result.begin(), result.end());
  return result;
}

TEST(ComIdentifiers, TheScanFindsDuplicatesAndWhatItCannotRead) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::size_t definitions;
    std::size_t duplicates;
    std::size_t problems;
  };
  // In the last row the first literal has the right form but is cut short, so it fails to parse.
  // The second uses braces in place of an equals sign, so two literals are counted but one is
  // matched. Each gives one problem, which makes 2 problems and no definitions.
  const Case cases[] = {
      {"one value in two headers, spelt in different case",
       {{"A.h",
         R"(inline constexpr IID kIID_A = com::guid("{0AEB444F-30C9-48E9-9AA6-C4F4065B923A}");)"},
        {"B.h",
         R"(inline constexpr CLSID kCLSID_B = com::guid("{0aeb444f-30c9-48e9-9aa6-c4f4065b923a}");)"}},
       2,
       1,
       0},
      {"an alias is no second definition",
       {{"A.h",
         "inline constexpr IID kIID_A = com::guid(\"{0AEB444F-30C9-48E9-9AA6-C4F4065B923A}\");\n"
         "inline constexpr const IID& kIID_AlsoA = kIID_A;"}},
       1,
       0,
       0},
      {"a definition wrapped onto two lines",
       {{"A.h",
         "inline constexpr IID kIID_A = com::guid(\"{0AEB444F-30C9-48E9-9AA6-C4F4065B923A}\");\n"
         "inline constexpr IID kIID_B =\n    com::guid(\"{0AEB444F-30C9-48E9-9AA6-C4F4065B923A}\");"}},
       2,
       1,
       0},
      {"a literal outside the definition form, and a value that does not parse",
       {{"A.h",
         "inline constexpr IID kIID_A = com::guid(\"{0AEB444F-30C9-48E9-9AA6-C4F4065B923\");\n"
         "inline constexpr IID kIID_B{com::guid(\"{0AEB444F-30C9-48E9-9AA6-C4F4065B923A}\")};"}},
       0,
       0,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scan scan;
    for (const auto& [file, text] : c.files) scanHeader(file, text, scan);
    EXPECT_EQ(scan.definitions.size(), c.definitions);
    EXPECT_EQ(duplicates(scan).size(), c.duplicates);
    EXPECT_EQ(scan.problems.size(), c.problems);
  }
}

TEST(ComIdentifiers, NoGuidIsDefinedTwiceAcrossTheIdentifierHeaders) {
  Scan scan;
  const std::string umbrella = readFile(kIdentifierHeaders.parent_path() / "Identifiers.h");
  for (const fs::path& header : identifierHeaders()) {
    const std::string file = header.filename().string();
    // The scan accumulates, so only growth over this count shows that the current header
    // contributed something.
    const std::size_t before = scan.definitions.size();
    scanHeader(file, readFile(header), scan);
    EXPECT_GT(scan.definitions.size(), before) << file << " defines no identifier";
    // Looks for the exact include line, so a header added to the directory but not to the umbrella
    // header is reported.
    EXPECT_NE(umbrella.find("#include \"platform/com/ids/" + file + "\""), std::string::npos)
        << "Identifiers.h does not include " << file;
  }
  // Compared with an empty list and not by size, so a failure prints the messages themselves.
  EXPECT_EQ(scan.problems, std::vector<std::string>{});
  EXPECT_EQ(duplicates(scan), std::vector<std::string>{});

  // The scan reads the headers the code compiles: one identifier of each area, by its value.
  struct Known {
    const char* name;
    GUID value;
  };
  const Known known[] = {
      {"kIID_IUnknown", ids::kIID_IUnknown},
      {"kIID_IType", ids::kIID_IType},
      {"kTYPE_Number", ids::kTYPE_Number},
      {"kIID_StoredValueList", ids::kIID_StoredValueList},
      {"kSID_AppEnvironment", ids::kSID_AppEnvironment},
      {"kIID_IGraphics", ids::kIID_IGraphics},
      {"kIID_XmobFactory", ids::kIID_XmobFactory},
      {"kIID_ChartHostExtension", ids::kIID_ChartHostExtension},
      {"kIID_IChart", ids::kIID_IChart},
      {"kTYPE_Chart", ids::kTYPE_Chart},
      {"kIID_ITrendline", ids::kIID_ITrendline},
      {"kCLSID_ChartXmobBinding", ids::kCLSID_ChartXmobBinding},
      {"kTYPE_ChartType", ids::kTYPE_ChartType},
  };
  // This also fails if the directory held no headers, a case in which the loop above would check
  // nothing.
  for (const Known& k : known) {
    SCOPED_TRACE(k.name);
    const auto it = std::find_if(scan.definitions.begin(), scan.definitions.end(),
                                 [&](const Definition& d) { return d.name == k.name; });
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(it, scan.definitions.end());
    EXPECT_EQ(it->value, k.value);
  }
}

}  // namespace
