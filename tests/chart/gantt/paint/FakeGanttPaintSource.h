/*
 * Lets painter tests run without a chart: a test sets members, passes the object to a paint pass
 * and reads the result from the drawing log. The answers come from three places: members returned
 * as they are, maps keyed by id with a default for missing entries, and fixed rules for colours.
 * Members are read at the time of the call, so a change between two passes shows in the second.
 * Tracking overlays are collected instead of drawn.
 */
#pragma once
// The chart as the Gantt plot painters read it, over plain members a test sets. Colours of the
// roles are 0xFF0000rr with rr the role number, so a log names the role it drew with.
#include <map>
#include <memory>
#include <set>

#include "gantt/paint/GanttPaintSource.h"
#include "platform/grphcs/Brush.h"

namespace chart::test {

class FakeGanttPaintSource : public GanttPaintSource {
 public:
  uint32_t roleColor(GanttColorRole role) override {
    return 0xFF000000u | static_cast<uint32_t>(role);
  }
  void monochromeBrush(uint32_t color, std::unique_ptr<grphcs::BrushBase>& brush) override {
    // The low byte picks the hatch, so two colours can be told apart in monochrome: 0xFF3366CC has
    // 0xCC, which is 204, and gets hatch 3, while a role colour with a number below 128 gets hatch
    // 14.
    brush = std::make_unique<grphcs::HatchBrushSpec>((color & 0xFFu) < 128 ? 14 : 3, 0xFF000000u,
                                                     0xFFFFFFFFu);
  }
  uint32_t contrastingTextColor(uint32_t background) override {
    // Only the low byte, the blue part, counts as brightness here. A pure red background,
    // 0xFFFF0000, therefore gets white text, and the default bar 0xFF3366CC gets black.
    return (background & 0xFFu) < 128 ? 0xFFFFFFFFu : 0xFF000000u;
  }
  core::KyLine scaleLines() override { return scaleLine; }
  std::optional<uint32_t> scaleColor() override { return ownScaleColor; }
  core::KyLine linkLines() override { return linkLine; }
  double scaleFactor() override { return 1.0; }
  bool hasOutline() override { return outline; }
  int32_t intervalRepresentation() override { return representation; }
  bool wrapsTexts() override { return wraps; }
  std::optional<double> revealProgress() override { return progress; }
  bool isTimeScaleTransparent() override { return transparentScale; }
  std::optional<uint32_t> timeScaleBackColor() override { return scaleBack; }
  std::optional<uint32_t> timeScaleTextColor() override { return scaleText; }
  std::optional<GanttLevelColors> levelColors(int32_t index) override {
    // An index outside 0 to levelCount - 1 has no level at all, whereas an index inside it without
    // a map entry is a level with a plain line and no colours of its own.
    if (index < 0 || index >= levelCount) return std::nullopt;
    const auto found = levels.find(index);
    return found == levels.end() ? GanttLevelColors{core::KyLine(1, 1), {}, {}, {}} : found->second;
  }
  std::optional<GanttLabelColors> labelColors(IUnknown* label) override {
    if (!label) return std::nullopt;
    return GanttLabelColors{};
  }
  bool isDesignSelectionShown() override { return designSelection; }
  bool isCurrentLevelShaded(int32_t index) override {
    // With the default currentLevel of -1 no real level is shaded, even when the design selection
    // is on.
    return designSelection && index == currentLevel;
  }
  std::optional<GanttValueColors> valueColors(uint64_t valueId) override {
    const auto found = values.find(valueId);
    if (found != values.end()) return found->second;
    // An unknown id still counts as a value, so this never answers absent. The hatches member acts
    // only on this default; an entry in values is returned unchanged.
    return GanttValueColors{0xFF3366CCu, 0xFF993300u, {}, {}, hatches};
  }
  std::optional<GanttIntervalColors> intervalColors(uint64_t, uint64_t intervalId) override {
    const auto found = intervals.find(intervalId);
    return found == intervals.end() ? GanttIntervalColors{} : found->second;
  }
  std::optional<GanttPointColors> pointColors(uint32_t pointId, grphcs::IGraphics&) override {
    const auto found = points.find(pointId);
    return found == points.end() ? GanttPointColors{} : found->second;
  }
  std::optional<GanttPointPicture> pointPicture(uint32_t pointId) override {
    const auto found = pictures.find(pointId);
    // The explicit optional gives both branches of the conditional a common type, which nullopt
    // and a picture lack.
    return found == pictures.end() ? std::nullopt : std::optional<GanttPointPicture>(found->second);
  }
  std::optional<uint32_t> backgroundIntervalColor(IUnknown*) override { return 0xFFEEEEAAu; }
  std::optional<uint32_t> linkColor(IUnknown*) override { return std::nullopt; }
  bool isValueSelected(uint64_t valueId) override { return selectedValues.count(valueId) != 0; }
  int32_t selectionHighlightMode() override { return highlightMode; }
  uint64_t currentValueId() override { return currentValue; }
  bool showsCurrentCells() override { return currentCells; }
  uint64_t hoveredIntervalId() override { return hovered; }
  // Returns a reference to the member, so the caller sees later changes to the set and must not
  // outlive this object.
  const std::set<uint64_t>& selectedIntervalIds() override { return selectedIntervals; }
  bool showsSelection() override { return true; }
  void paintTracking(grphcs::IGraphics&, const GanttDragOverlay& overlay) override {
    // Nothing reaches the graphics, so the overlay leaves no trace in the drawing log; tests look
    // at trackingPaints.
    trackingPaints.push_back(overlay);
  }

  std::vector<GanttDragOverlay> trackingPaints;

  std::map<uint32_t, GanttPointPicture> pictures;
  core::KyLine scaleLine{1, 1};
  std::optional<uint32_t> ownScaleColor;
  core::KyLine linkLine{1, 1};
  bool outline = false;
  int32_t representation = 0;
  bool wraps = false;
  std::optional<double> progress;
  bool transparentScale = false;
  std::optional<uint32_t> scaleBack;
  std::optional<uint32_t> scaleText;
  int32_t levelCount = 3;
  std::map<int32_t, GanttLevelColors> levels;
  bool designSelection = false;
  int32_t currentLevel = -1;
  bool hatches = true;
  std::map<uint64_t, GanttValueColors> values;
  std::map<uint64_t, GanttIntervalColors> intervals;
  std::map<uint32_t, GanttPointColors> points;
  std::set<uint64_t> selectedValues;
  int32_t highlightMode = 0;
  uint64_t currentValue = 0;
  bool currentCells = false;
  uint64_t hovered = 0;
  std::set<uint64_t> selectedIntervals;
};

}  // namespace chart::test
