#pragma once
// What the dendrogram tests share: the plot content a dendrogram draws into its chart.
#include <string>
#include <vector>

#include "dendrogram/Dendrogram.h"
#include "engine/IChart.h"
#include "interactive/OwnedChart.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/host/ScriptDriver.h"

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
  for (const std::string& line : grphcs::RecordingGraphics::from(target.get())->log())
    log += line + "\n";
  return log;
}

/// The dendrogram of the script-built golden log, made through the script driver: four leaves
/// "North", "South", "East" and "West" joined at 2, 1 and 3, seen from the bottom.
inline core::Value scriptBuiltDendrogram(host::ScriptDriver& driver) {
  const core::Value dendrogram = driver.create(u"Дендрограмма");
  driver.set(dendrogram, u"AutoItemText", core::Value(false));
  driver.set(dendrogram, u"ScaleKeeping", driver.enumValue(u"DendrogramScaleKeeping", u"AllItems"));
  driver.set(dendrogram, u"Orientation", driver.enumValue(u"DendrogramOrientation", u"Bottom"));
  const core::Value items = driver.get(dendrogram, u"Items");
  const core::Value links = driver.get(dendrogram, u"Связи");
  std::vector<core::Value> leaves;
  for (const char16_t* text : {u"North", u"South", u"East", u"West"}) {
    leaves.push_back(driver.call(items, u"Add"));
    driver.set(leaves.back(), u"Text", core::Value(tql::WString(text)));
  }
  const struct {
    int first, second;
    double distance;
  } joins[] = {{0, 1, 2.0}, {2, 3, 1.0}, {0, 2, 3.0}};
  for (const auto& join : joins) {
    const core::Value link = driver.call(links, u"Add");
    driver.set(link, u"FirstItem", leaves[join.first]);
    driver.set(link, u"SecondItem", leaves[join.second]);
    driver.set(link, u"Distance", core::Value(core::Numeric(join.distance)));
  }
  return dendrogram;
}

}  // namespace chart::test
