// charthost: a small command-line host that loads a module the way the platform does.
//
//   charthost classes [MODULE]   the classes MODULE registers (default: the project's libchart.so)
//   charthost enums [MODULE]     the system enumerations MODULE supplies
//   charthost enum NAME [MODULE] the items of the enumeration NAME (English or Russian)
//   charthost chart-info FILE [MODULE]  what the chart stream in FILE holds
#include <filesystem>
#include <iostream>
#include <string>

#include "ChartInfoCommand.h"
#include "ClassesCommand.h"
#include "EnumCommands.h"
#include "platform/core/Exception.h"
#include "platform/host/ModuleLoader.h"
#include "platform/tql/Utf.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int usage() {
  std::cerr << "usage: charthost classes [MODULE] | enums [MODULE] | enum NAME [MODULE] | chart-info FILE [MODULE]\n"
               "  classes   list the classes that MODULE registers (default: the project's libchart.so)\n"
               "  enums     list the system enumerations, read through the global enumerations context\n"
               "  enum      list the items of the enumeration NAME (its English or Russian name)\n"
               "  chart-info  read the chart binary stream in FILE and print its type, series and points\n";
  return kExitUsage;
}

/// The module to load: the one named at argument position, else the component of this build tree.
std::string modulePath(int argc, char** argv, int position = 2) {
  if (argc > position) return argv[position];
  std::string path = host::ModuleLoader::componentLibraryPath();
  if (!std::filesystem::exists(path))
    core::throwPlatformError(u"The component library is not built yet: build the target \"chart\" first, or name "
                             u"a module");
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string command = argv[1];
  try {
    if (command == "classes" && argc <= 3) {
      charthost::listClasses(modulePath(argc, argv), std::cout);
      return 0;
    }
    if (command == "enums" && argc <= 3) {
      charthost::listEnumerations(modulePath(argc, argv), std::cout);
      return 0;
    }
    if (command == "chart-info" && argc >= 3 && argc <= 4) {
      charthost::printChartInfo(argv[2], modulePath(argc, argv, 3), std::cout);
      return 0;
    }
    if (command == "enum" && argc >= 3 && argc <= 4) {
      charthost::listEnumerationItems(modulePath(argc, argv, 3), tql::fromUtf8(argv[2]).view(), std::cout);
      return 0;
    }
  } catch (const core::Exception& error) {
    std::cerr << "charthost: " << error.what() << "\n";
    return kExitFailure;
  }
  return usage();
}
