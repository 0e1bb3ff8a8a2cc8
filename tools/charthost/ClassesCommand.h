#pragma once
// charthost classes [MODULE]: the classes a module registers, one line each, in registration
// order, and a count line.
#include <ostream>
#include <string>

namespace charthost {

/// Loads modulePath into a new test process and writes its classes to out. Raises
/// core::Exception when the module cannot be loaded.
void listClasses(const std::string& modulePath, std::ostream& out);

}  // namespace charthost
