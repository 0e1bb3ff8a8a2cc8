#include "ClassesCommand.h"

#include "platform/host/ModuleLoader.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace charthost {

namespace {
/// One class: "{CLSID} kind=K" then the English and Russian script names in quotes when it has
/// them, then "categories=N".
void writeClass(const host::ClassInfo& info, std::ostream& out) {
  out << com::toString(info.clsid) << " kind=" << static_cast<int32_t>(info.kind);
  for (std::size_t language = 0; language < info.scriptNames.size() && language < 2; ++language)
    out << " \"" << tql::toUtf8(info.scriptNames[language]) << "\"";
  out << " categories=" << info.categories.size() << "\n";
}
}  // namespace

void listClasses(const std::string& modulePath, std::ostream& out) {
  host::TestProcess process;
  host::ModuleLoader loader(process, modulePath);
  std::vector<host::ClassInfo> classes = process.classes(loader.module());
  for (const host::ClassInfo& info : classes) writeClass(info, out);
  out << classes.size() << (classes.size() == 1 ? " class" : " classes") << "\n";
}

}  // namespace charthost
