#pragma once
// What the dendrogram tests share: the plot content a dendrogram draws into its chart.
#include <string>

#include "Chart.h"
#include "dendrogram/Dendrogram.h"
#include "platform/grphcs/RecordingGraphics.h"

namespace chart::test {

/// The log of the plot content as the dendrogram draws it into its chart laid out at 400 x 300.
inline std::string plotLogOf(Dendrogram& object) {
  object.getChart()->setBounds(core::Rect(0, 0, 400, 300));
  object.chartEngine()->ensureLaidOut();
  core::Rect content;
  object.chartEngine()->getPlotContentRect(content);
  com::ComPtr<grphcs::IGraphics> target = grphcs::RecordingGraphics::create(core::Size(400, 300));
  object.draw(target.get(), 0, 1, content, object.getLayoutEngine());
  std::string log;
  for (const std::string& line : grphcs::RecordingGraphics::from(target.get())->log()) log += line + "\n";
  return log;
}

}  // namespace chart::test
