// charthost: a small command-line host that loads a module the way the platform does.
//
//   charthost classes [MODULE]   the classes MODULE registers (default: the project's libchart.so)
//   charthost enums [MODULE]     the system enumerations MODULE supplies
//   charthost enum NAME [MODULE] the items of the enumeration NAME (English or Russian)
//   charthost chart-info FILE [MODULE]  what the chart stream in FILE holds
//   charthost hit FILE X Y [SIZE [VERSION [MODULE]]]  what lies at (X, Y) of the stored chart drawn
//                                                     at SIZE (WIDTHxHEIGHT, default 400x300)
//   charthost imagemap FILE [SIZE [VERSION [MODULE]]] the clickable areas of the stored chart
#include <filesystem>
#include <iostream>
#include <string>

#include "ChartInfoCommand.h"
#include "ClassesCommand.h"
#include "EnumCommands.h"
#include "HitCommands.h"
#include "platform/core/Exception.h"
#include "platform/host/ModuleLoader.h"
#include "platform/tql/Utf.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int usage() {
  std::cerr
      << "usage: charthost classes [MODULE] | enums [MODULE] | enum NAME [MODULE] | chart-info FILE [MODULE]\n"
         "       | hit FILE X Y [SIZE [VERSION [MODULE]]] | imagemap FILE [SIZE [VERSION [MODULE]]]\n"
         "  classes   list the classes that MODULE registers (default: the project's libchart.so)\n"
         "  enums     list the system enumerations, read through the global enumerations context\n"
         "  enum      list the items of the enumeration NAME (its English or Russian name)\n"
         "  chart-info  read the chart binary stream in FILE and print its type, series and points\n"
         "  hit       draw the chart stored in FILE at SIZE (WIDTHxHEIGHT, default 400x300) for a host\n"
         "            of compatibility VERSION (default 80324; it chooses the render model or the\n"
         "            chart's own painting) and print what the presenter finds at (X, Y)\n"
         "  imagemap  draw the chart stored in FILE likewise and print its clickable areas\n";
  return kExitUsage;
}

/// The module to load: the one named at argument position, else the component of this build tree.
std::string modulePath(int argc, char** argv, int position = 2) {
  if (argc > position) return argv[position];
  std::string path = host::ModuleLoader::componentLibraryPath();
  if (!std::filesystem::exists(path))
    core::throwPlatformError(
        u"The component library is not built yet: build the target \"chart\" first, or name "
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
    if (command == "hit" && argc >= 5 && argc <= 8) {
      charthost::HitDrawing drawing;
      if (argc > 5) charthost::parseDrawingSize(argv[5], drawing);
      if (argc > 6) drawing.version = charthost::parseInteger(argv[6], u"The version");
      const int32_t x = charthost::parseInteger(argv[3], u"The coordinate");
      const int32_t y = charthost::parseInteger(argv[4], u"The coordinate");
      charthost::printHit(argv[2], x, y, drawing, modulePath(argc, argv, 7), std::cout);
      return 0;
    }
    if (command == "imagemap" && argc >= 3 && argc <= 6) {
      charthost::HitDrawing drawing;
      if (argc > 3) charthost::parseDrawingSize(argv[3], drawing);
      if (argc > 4) drawing.version = charthost::parseInteger(argv[4], u"The version");
      charthost::printImageMap(argv[2], drawing, modulePath(argc, argv, 5), std::cout);
      return 0;
    }
    if (command == "enum" && argc >= 3 && argc <= 4) {
      charthost::listEnumerationItems(modulePath(argc, argv, 3), tql::fromUtf8(argv[2]).view(),
                                      std::cout);
      return 0;
    }
  } catch (const core::Exception& error) {
    std::cerr << "charthost: " << error.what() << "\n";
    return kExitFailure;
  }
  return usage();
}
