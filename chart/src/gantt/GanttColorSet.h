/*
 * Declares the colour set's interface and the class that implements it over one array of role
 * colours. Each role has a fixed index, and its three methods are thin wrappers that pass this
 * index to the array or to the two private helpers. The automatic colours bypass the array and are
 * computed from an index into the palette, so neither setters nor a reset affect them. Creation
 * fills the array with the defaults before the object is handed out.
 */
#pragma once
// The colours with which the Gantt plot paints what has no colour of its own, and the automatic
// colours of new Gantt points and series.
#include <array>
#include <cstdint>

#include "module/ModuleStatics.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/Color.h"

namespace chart {

/// Thirteen role colours (each with its packed form for a style, its value and its setter; the
/// automatic colour restores the role's default) and the automatic colours from the default
/// Gantt palette. The getters never fail.
struct IGanttColorSet : IUnknown {
  // The identifier under which the interface map below offers this interface.
  static constexpr IID iid = ids::kIID_IGanttColorSet;

  // The declaration order fixes the layout of the virtual table that callers use. Inserting,
  // removing or moving a method changes the slots of those after it, so all users must then be
  // rebuilt together.
  virtual uint32_t getOutboundWholeIntervalColorArgb(IUnknown* style) = 0;
  virtual core::Color getOutboundWholeIntervalColor() = 0;
  // Passing the automatic colour is the way to reset a single role; resetAll on the class does it
  // for all of them and is not part of this interface.
  virtual void setOutboundWholeIntervalColor(const core::Color& color) = 0;
  virtual uint32_t getLegendSeparatorLineColorArgb(IUnknown* style) = 0;
  virtual core::Color getLegendSeparatorLineColor() = 0;
  virtual void setLegendSeparatorLineColor(const core::Color& color) = 0;
  virtual uint32_t getHeaderLinesColorArgb(IUnknown* style) = 0;
  virtual core::Color getHeaderLinesColor() = 0;
  virtual void setHeaderLinesColor(const core::Color& color) = 0;
  virtual uint32_t getGridLinesColorArgb(IUnknown* style) = 0;
  virtual core::Color getGridLinesColor() = 0;
  virtual void setGridLinesColor(const core::Color& color) = 0;
  virtual uint32_t getTimeScaleLinesColorArgb(IUnknown* style) = 0;
  virtual core::Color getTimeScaleLinesColor() = 0;
  virtual void setTimeScaleLinesColor(const core::Color& color) = 0;
  virtual uint32_t getHeaderBackColorArgb(IUnknown* style) = 0;
  virtual core::Color getHeaderBackColor() = 0;
  virtual void setHeaderBackColor(const core::Color& color) = 0;
  virtual uint32_t getPlotTextColorArgb(IUnknown* style) = 0;
  virtual core::Color getPlotTextColor() = 0;
  virtual void setPlotTextColor(const core::Color& color) = 0;
  // Takes any index, as the palette repeats. There is no setter for these colours, since they do
  // not depend on the object's state.
  virtual uint32_t getAutoColorArgb(uint32_t index, IUnknown* style) = 0;
  virtual core::Color getAutoColor(uint32_t index) = 0;
  // Follows the first colour by one palette step, so an item's second colour equals the first
  // colour of the item after it.
  virtual uint32_t getAutoSecondColorArgb(uint32_t index, IUnknown* style) = 0;
  virtual core::Color getAutoSecondColor(uint32_t index) = 0;
  virtual uint32_t getSelectedValuesColorArgb(IUnknown* style) = 0;
  virtual core::Color getSelectedValuesColor() = 0;
  virtual void setSelectedValuesColor(const core::Color& color) = 0;
  virtual uint32_t getCurrentValueColorArgb(IUnknown* style) = 0;
  virtual core::Color getCurrentValueColor() = 0;
  virtual void setCurrentValueColor(const core::Color& color) = 0;
  virtual uint32_t getIntervalOutlineColorArgb(IUnknown* style) = 0;
  virtual core::Color getIntervalOutlineColor() = 0;
  virtual void setIntervalOutlineColor(const core::Color& color) = 0;
  virtual uint32_t getLinkLinesColorArgb(IUnknown* style) = 0;
  virtual core::Color getLinkLinesColor() = 0;
  virtual void setLinkLinesColor(const core::Color& color) = 0;
  virtual uint32_t getExpandMarkerLineColorArgb(IUnknown* style) = 0;
  virtual core::Color getExpandMarkerLineColor() = 0;
  virtual void setExpandMarkerLineColor(const core::Color& color) = 0;
  virtual uint32_t getExpandMarkerSignColorArgb(IUnknown* style) = 0;
  virtual core::Color getExpandMarkerSignColor() = 0;
  virtual void setExpandMarkerSignColor(const core::Color& color) = 0;

 protected:
  // Protected and not virtual: an object cannot be deleted through this interface, and its
  // lifetime is governed by reference counting with AddRef and Release.
  ~IGanttColorSet() = default;
};

/// The Gantt chart's colour set; every role holds its default after creation. Argb forms resolve
/// the colour for the caller's style (null: the application's) through the application
/// environment as opaque 0xFFRRGGBB.
class GanttColorSet : public com::ObjectRoot<GanttColorSet>, public IGanttColorSet {
 public:
  // Lists the interface that a query on the object can reach besides IUnknown; a further interface
  // would need its own entry here as well as a base class.
  static constexpr com::InterfaceEntry<GanttColorSet> kInterfaceMap[] = {
      com::entry<GanttColorSet, IGanttColorSet>()};

  // Runs as part of creation. The array's colours are only default-constructed until then, so the
  // roles get their defaults here; resetAll returns S_OK, so this step does not make creation
  // fail.
  HRESULT finalConstruct() { return resetAll(); }
  /// Every role back to its default; returns 0.
  HRESULT resetAll();

  // The number is the role's place in m_roles and in the defaults. Getter, setter and packed form
  // of one role must use the same number, or a colour set through one would not show in the
  // others.
  uint32_t getOutboundWholeIntervalColorArgb(IUnknown* style) override {
    return roleArgb(0, style);
  }
  // Returns the colour as stored, without regard to a style; only the packed form resolves it.
  core::Color getOutboundWholeIntervalColor() override { return m_roles[0]; }
  void setOutboundWholeIntervalColor(const core::Color& color) override { setRole(0, color); }
  uint32_t getLegendSeparatorLineColorArgb(IUnknown* style) override { return roleArgb(1, style); }
  core::Color getLegendSeparatorLineColor() override { return m_roles[1]; }
  void setLegendSeparatorLineColor(const core::Color& color) override { setRole(1, color); }
  uint32_t getHeaderLinesColorArgb(IUnknown* style) override { return roleArgb(2, style); }
  core::Color getHeaderLinesColor() override { return m_roles[2]; }
  void setHeaderLinesColor(const core::Color& color) override { setRole(2, color); }
  uint32_t getGridLinesColorArgb(IUnknown* style) override { return roleArgb(3, style); }
  core::Color getGridLinesColor() override { return m_roles[3]; }
  void setGridLinesColor(const core::Color& color) override { setRole(3, color); }
  uint32_t getTimeScaleLinesColorArgb(IUnknown* style) override { return roleArgb(4, style); }
  core::Color getTimeScaleLinesColor() override { return m_roles[4]; }
  void setTimeScaleLinesColor(const core::Color& color) override { setRole(4, color); }
  uint32_t getHeaderBackColorArgb(IUnknown* style) override { return roleArgb(5, style); }
  core::Color getHeaderBackColor() override { return m_roles[5]; }
  void setHeaderBackColor(const core::Color& color) override { setRole(5, color); }
  uint32_t getPlotTextColorArgb(IUnknown* style) override { return roleArgb(6, style); }
  core::Color getPlotTextColor() override { return m_roles[6]; }
  void setPlotTextColor(const core::Color& color) override { setRole(6, color); }
  uint32_t getAutoColorArgb(uint32_t index, IUnknown* style) override;
  core::Color getAutoColor(uint32_t index) override;
  uint32_t getAutoSecondColorArgb(uint32_t index, IUnknown* style) override;
  core::Color getAutoSecondColor(uint32_t index) override;
  // The numbering goes on from 6 to 7 across the automatic colours, which take no place in the
  // array.
  uint32_t getSelectedValuesColorArgb(IUnknown* style) override { return roleArgb(7, style); }
  core::Color getSelectedValuesColor() override { return m_roles[7]; }
  void setSelectedValuesColor(const core::Color& color) override { setRole(7, color); }
  uint32_t getCurrentValueColorArgb(IUnknown* style) override { return roleArgb(8, style); }
  core::Color getCurrentValueColor() override { return m_roles[8]; }
  void setCurrentValueColor(const core::Color& color) override { setRole(8, color); }
  uint32_t getIntervalOutlineColorArgb(IUnknown* style) override { return roleArgb(9, style); }
  core::Color getIntervalOutlineColor() override { return m_roles[9]; }
  void setIntervalOutlineColor(const core::Color& color) override { setRole(9, color); }
  uint32_t getLinkLinesColorArgb(IUnknown* style) override { return roleArgb(10, style); }
  core::Color getLinkLinesColor() override { return m_roles[10]; }
  void setLinkLinesColor(const core::Color& color) override { setRole(10, color); }
  uint32_t getExpandMarkerLineColorArgb(IUnknown* style) override { return roleArgb(11, style); }
  core::Color getExpandMarkerLineColor() override { return m_roles[11]; }
  void setExpandMarkerLineColor(const core::Color& color) override { setRole(11, color); }
  // Index 12 is the highest in use, so the array must hold at least 13 colours.
  uint32_t getExpandMarkerSignColorArgb(IUnknown* style) override { return roleArgb(12, style); }
  core::Color getExpandMarkerSignColor() override { return m_roles[12]; }
  void setExpandMarkerSignColor(const core::Color& color) override { setRole(12, color); }

 private:
  // Resolves a role for a style at each call and keeps no result, so a changed colour shows in the
  // next call. The index is not checked against the array's size; the wrappers above pass
  // constants.
  uint32_t roleArgb(std::size_t role, IUnknown* style) const;
  // Stores the colour, or the role's default for the automatic colour. It sends no notification,
  // so a caller that wants a repaint has to see to it.
  void setRole(std::size_t role, const core::Color& color);

  // The only state of the object. A new role needs a raised count, a default at the same index and
  // its own three methods; reordering means changing the defaults and the wrappers together.
  std::array<core::Color, kGanttColorRoleCount> m_roles;
};

/// The creator of the colour-set class (plain or aggregated; a null out-pointer gives E_POINTER).
HRESULT createGanttColorSetInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
