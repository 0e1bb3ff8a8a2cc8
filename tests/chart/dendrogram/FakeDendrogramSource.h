/*
 * Answers a dendrogram's questions about items, links, fonts and pens from public fields that a
 * test sets directly, so no chart is needed. addItems and addLink fill the item, text and link
 * lists; the overrides hand those out and build pens from the widths, colours and scale. Nothing
 * is cached, so a field changed between two calls shows in the next answer.
 */
#pragma once
// A dendrogram source over plain data, for the layout and painter tests.
#include <map>
#include <string>
#include <vector>

#include "dendrogram/DendrogramSource.h"
#include "paint/LinePen.h"
#include "platform/grphcs/IGraphics.h"

namespace chart::test {

struct FakeDendrogramSource final : DendrogramSource {
  DendrogramOrientation orientationValue = DendrogramOrientation::Top;
  bool verticalLabels = false;
  int32_t visibleLeaves = 0;
  std::vector<uint32_t> items;
  std::map<uint32_t, std::u16string> texts;
  std::vector<DendrogramLinkEntry> linkEntries;
  core::Rect plot{0, 0, 400, 300};
  int32_t scaleWidth = 1;
  int32_t linkWidth = 1;
  uint32_t scaleColor = 0xFF808080u;
  uint32_t linkColor = 0xFF000080u;
  uint32_t labelColor = 0xFF202020u;
  int32_t firstLeaf = 0;
  double scale = 1.0;
  double progress = 1.0;

  /// Items A, B, C, ... with ids 1, 2, 3, ... and their letters as texts.
  void addItems(const std::string& letters) {
    for (char c : letters) {
      // Ids continue from the current count, so addItems("AB") and then addItems("C") gives C the
      // id 3. They stay unique as long as items is filled only here.
      const uint32_t id = static_cast<uint32_t>(items.size() + 1);
      items.push_back(id);
      texts[id] = std::u16string(1, static_cast<char16_t>(c));
    }
  }
  void addLink(uint32_t first, uint32_t second, double distance) {
    // Link numbers also start at 1 but count apart from the item ids, and neither end is checked
    // against items.
    linkEntries.push_back({static_cast<uint32_t>(linkEntries.size() + 1), first, second, distance});
  }

  DendrogramOrientation orientation() const override { return orientationValue; }
  bool hasVerticalLabels() const override { return verticalLabels; }
  int32_t visibleLeafCount() const override { return visibleLeaves; }
  void topLevelItems(std::vector<uint32_t>& ids) const override { ids = items; }
  void links(std::vector<DendrogramLinkEntry>& out) const override { out = linkEntries; }
  tql::WString itemText(uint32_t id) const override {
    const auto found = texts.find(id);
    return found == texts.end() ? tql::WString() : tql::WString(found->second);
  }
  core::Rect plotContentRect() const override { return plot; }
  bool plotAreaFont(grphcs::IGraphics&, bool vertical, core::KyLogFont& font) const override {
    // Starts from a fresh font so that nothing the caller left in it survives. By the LOGFONT
    // convention a negative height is the character height, and angles are tenths of a degree: 900
    // turns the text by 90 degrees.
    font = core::KyLogFont();
    font.lfHeight = -12;
    font.lfEscapement = font.lfOrientation = vertical ? 900 : 0;
    return true;
  }
  int32_t scaleLineWidth() const override { return scaleWidth; }
  tql::WString formatScaleNumber(const core::Numeric& value) const override {
    return value.toString();
  }
  bool scalePen(bool monochrome, grphcs::PenSpec& pen) const override {
    // The pen is filled in even when the answer is false: a width of 0 passes style 0 and width 0.
    makeLinePen(scaleWidth > 0 ? 1 : 0, scaleWidth, monochrome ? 0xFF000000u : scaleColor, pen,
                scale);
    return scaleWidth > 0;
  }
  bool linkPen(bool monochrome, grphcs::PenSpec& pen) const override {
    makeLinePen(linkWidth > 0 ? 1 : 0, linkWidth, monochrome ? 0xFF000000u : linkColor, pen, scale);
    return linkWidth > 0;
  }
  uint32_t textColor(bool monochrome) const override {
    return monochrome ? 0xFF000000u : labelColor;
  }
  int32_t firstLeafInView() const override { return firstLeaf; }
  double scaleFactor() const override { return scale; }
  double animationProgress() const override { return progress; }
};

}  // namespace chart::test
