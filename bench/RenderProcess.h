#pragma once
// The process the picture benchmarks draw in, and how they write a picture.
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/ChartModuleProcess.h"
#include "platform/core/Picture.h"
#include "platform/grphcs/GraphicsInterfaces.h"

namespace bench {

/// A process with the module's classes and no host chart extension, so that the figures are the
/// chart's own work and not the test host's call log, drawing onto Cairo targets at version.
class RenderProcess : public chart::test::ChartModuleProcess {
 public:
  explicit RenderProcess(int32_t version)
      : ChartModuleProcess(
            Options().withoutHostExtension().withCompatibilityVersion(version).withTargetKind(
                grphcs::GraphicsTargetKind::Cairo)) {}
};

/// Writes the picture's bytes to a new file; false when it cannot. A new file rather than the old
/// one cut to nothing: ext4 starts writing back a file that was truncated and rewritten as it is
/// closed, and that would be timed as rendering. Plain stdio: a file stream brings in the C++
/// library's locale and facet pages, which nothing else in the process needs.
inline bool writePictureFile(const core::KyPicture& picture, const std::string& file) {
  std::remove(file.c_str());
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const auto& bytes = picture.data();
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace bench
