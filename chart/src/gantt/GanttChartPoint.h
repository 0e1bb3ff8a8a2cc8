#pragma once
// A point of a Gantt chart: a row of the chart, with a background and text colour, a font and a
// picture for its row header.
#include <array>
#include <memory>
#include <span>

#include "gantt/GanttChartItem.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/Font.h"
#include "platform/core/Picture.h"

namespace chart {

/// What a point adds to the chart item. The colours live in the store's colour table (see
/// GanttChartItem); Font and Picture are the point's own and work without a store.
struct IGanttChartPointAttributes : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttChartPointAttributes;
  virtual core::Color getTextColor() = 0;
  virtual void setTextColor(const core::Color& color) = 0;
  virtual core::Color getBackColor() = 0;
  virtual void setBackColor(const core::Color& color) = 0;
  virtual core::Font getFont() = 0;
  virtual void setFont(const core::Font& font) = 0;
  virtual core::KyPicture getPicture() = 0;
  virtual void setPicture(const core::KyPicture& picture) = 0;

 protected:
  ~IGanttChartPointAttributes() = default;
};

/// Whether a point's Font is its own, made by the chart engine for its rows: any font but the
/// automatic one without further settings (which leaves the rows the plot-area font).
inline bool isOwnPointFont(const core::Font& font) { return !(font == core::Font()); }

/// A chart item of script type "GanttChartPoint" / "ТочкаДиаграммыГанта". Its properties are the
/// eight shared ones, then 8 "BackColor", 9 "TextColor", 10 "Font", 11 "Picture"; its method
/// "Level". A write of the wrong type raises core::property_type_mismatch and changes nothing.
///
/// List form, version 2: {2, the item list, Picture, Font}; versions 0 and 1 stop after the item
/// list and after the Picture. A damaged list raises core::Exception and leaves the point as it
/// was.
class GanttChartPoint : public com::ObjectRoot<GanttChartPoint>,
                        public GanttChartItem<GanttChartPoint, GanttItemColors>,
                        public IGanttChartPointAttributes {
 public:
  static constexpr auto kInterfaceMap =
      chartItemInterfaceMap<GanttChartPoint, IGanttChartPointAttributes>();
  static constexpr int32_t kBackColorProperty = 8;
  static constexpr int32_t kTextColorProperty = 9;
  static constexpr int32_t kFontProperty = 10;
  static constexpr int32_t kPictureProperty = 11;
  static constexpr int32_t kFormatVersion = 2;

  /// Color and SecondColor default, BackColor and TextColor automatic.
  static GanttItemColors freshColorRecord() { return GanttItemColors(); }

  /// Copies the chart item's fields, Picture and Font from another point; from anything else
  /// nothing at all.
  void assign(IChartItem* source) override;

  // IGanttChartPointAttributes
  core::Color getTextColor() override { return colorRecord().textColor; }
  void setTextColor(const core::Color& color) override {
    setRecordColor(&GanttItemColors::textColor, color);
  }
  core::Color getBackColor() override { return colorRecord().backColor; }
  void setBackColor(const core::Color& color) override {
    setRecordColor(&GanttItemColors::backColor, color);
  }
  core::Font getFont() override { return m_look ? m_look->font : core::Font(); }
  void setFont(const core::Font& font) override {
    if (m_look || !(font == defaults().font)) look().font = font;
  }
  core::KyPicture getPicture() override { return m_look ? m_look->picture : core::KyPicture(); }
  void setPicture(const core::KyPicture& picture) override {
    if (m_look || !(picture == defaults().picture)) look().picture = picture;
  }

  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartPoint; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;

  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

 protected:
  CLSID persistenceClassId() override { return ids::kCLSID_GanttChartPoint; }
  /// BackColor and TextColor (converted with the automatic colour as default), then the Font
  /// (automatic default); the Picture, with or without a store (empty default).
  void visitOwnStyleEntries(core::IStyleEntryVisitor& visitor) override;
  void convertOwnStyleEntries(core::IStyleEntryVisitor& visitor) override;
  void visitOwnPictures(core::IPictureVisitor& visitor) override;
  void convertOwnPictures(core::IPictureVisitor& visitor) override;

 private:
  // Few rows have a Picture or a Font of their own: both live in a block made on the first
  // write of anything but the default, so that a point stays a few cache lines. A chart of many
  // rows walks and frees its points through cold memory, a line at a time.
  struct Look {
    core::KyPicture picture;
    core::Font font;
  };
  /// The defaults, only ever compared with (never copied, so no thread shares its texts).
  static const Look& defaults();
  Look& look() {
    if (!m_look) m_look = std::make_unique<Look>();
    return *m_look;
  }
  /// Takes read as the point's Picture and Font, making no block for the defaults.
  void keepLook(Look&& read);

  std::unique_ptr<Look> m_look;
};

}  // namespace chart
