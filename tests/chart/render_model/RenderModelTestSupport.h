#pragma once
// Fixtures of the render model tests: an area whose style the test sets, and a recording target.
#include <string>
#include <vector>

#include "platform/grphcs/IGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "render_model/AreaView.h"
#include "render_model/RenderTransform.h"

namespace chart::test {

/// An area that answers what the test stored.
class FakeArea final : public AreaModel {
 public:
  uint32_t backgroundColor() const override { return background; }
  uint32_t borderColor() const override { return borderColour; }
  BorderSpec border() const override { return borderSpec; }
  core::Font font() const override { return areaFont; }
  uint32_t textColor() const override { return textColour; }
  tql::WString text() const override { return areaText; }

  uint32_t background = 0xFFFFFFFFu;
  uint32_t borderColour = 0xFF000000u;
  BorderSpec borderSpec;
  core::Font areaFont = core::Font(core::FontKind::Style, -31);
  uint32_t textColour = 0xFF202020u;
  tql::WString areaText;
};

/// A recording target and the render context that paints on it.
struct RecordingContext {
  explicit RecordingContext(core::Size size = core::Size(400, 300))
      : target(grphcs::RecordingGraphics::create(size)) {
    context.target = target.get();
  }
  grphcs::RecordingGraphics& recording() const {
    return *grphcs::RecordingGraphics::from(target.get());
  }
  /// The log since the last call, without the path creations.
  std::vector<std::string> takeLog() const {
    std::vector<std::string> lines;
    for (const std::string& line : recording().log())
      if (line != "createPath") lines.push_back(line);
    recording().clearLog();
    return lines;
  }

  com::ComPtr<grphcs::IGraphics> target;
  RenderTransform context;
};

}  // namespace chart::test
