#pragma once
// The model interfaces of a Gantt chart's time scale (the band of date labels above or below the
// rows): the scale, its levels and the events the scale fires to its listeners.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/GanttTimeScaleIds.h"
#include "platform/core/Color.h"
#include "platform/core/Date.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/tql/BasicString.h"

namespace xmob {
struct IXmobFactory;
}

namespace chart {

struct ITimeScale;
struct IntervalList;

/// One level of a time scale: a unit with a repetition, its lines, colours and date format. All
/// setters are plain stores: whoever changes a level tells its scale (ITimeScale::levelChanged).
struct ITimeScaleItem : IUnknown {
  static constexpr IID iid = ids::kIID_ITimeScaleItem;
  /// Copies every setting of other and makes the labels copies of other's; the owner and the
  /// displayed flag stay.
  virtual void assign(ITimeScaleItem* other) = 0;
  /// The scale the level belongs to, not counted; null detaches.
  virtual void setOwner(ITimeScale* owner) = 0;
  virtual ITimeScale* getOwner() = 0;
  virtual int32_t getUnit() = 0;
  virtual void setUnit(int32_t unit) = 0;
  virtual int32_t getRepetition() = 0;
  virtual void setRepetition(int32_t repetition) = 0;
  virtual bool isVisible() = 0;
  virtual void setVisible(bool visible) = 0;
  /// Whether the layout found room for the level; neither stored nor copied.
  virtual bool isDisplayed() = 0;
  virtual void setDisplayed(bool displayed) = 0;
  virtual core::KyLine getPointLines() = 0;
  virtual void setPointLines(const core::KyLine& line) = 0;
  virtual core::Color getLineColor() = 0;
  virtual core::Color defaultLineColor() = 0;
  virtual void setLineColor(const core::Color& color) = 0;
  /// Repetition times the unit's fixed length in ticks (a quarter 120 days); 0 for no unit.
  virtual int64_t nominalStepLength() = 0;
  virtual int32_t getDayFormat() = 0;
  virtual void setDayFormat(int32_t format) = 0;
  virtual core::LocalWString getFormat() = 0;
  virtual void setFormat(const core::LocalWString& format) = 0;
  /// An explicit date format is set (Format is not empty).
  virtual bool hasFormat() = 0;
  /// The level's labels (not counted); null only when the process could not make the list.
  virtual IntervalList* getLabels() = 0;
  virtual void setBackColor(const core::Color& color) = 0;
  virtual core::Color getBackColor() = 0;
  virtual void setTextColor(const core::Color& color) = 0;
  virtual core::Color getTextColor() = 0;
  virtual bool getShowPeriodicalLabels() = 0;
  virtual void setShowPeriodicalLabels(bool show) = 0;

 protected:
  ~ITimeScaleItem() = default;
};

/// A time scale: an ordered list of levels that is never empty, its location and colours. The
/// scale holds one counted reference per level; a removed level gets a null owner.
struct ITimeScale : IUnknown {
  static constexpr IID iid = ids::kIID_ITimeScale;
  /// Becomes a copy of other: its levels replaced by copies of other's, then location,
  /// transparency, colours and the current level index copied.
  virtual void assign(ITimeScale* other) = 0;
  virtual int32_t getLocation() = 0;
  /// A plain store, without check or event.
  virtual void setLocation(int32_t location) = 0;
  /// Fires layoutChanged to the listeners.
  virtual void levelChanged(ITimeScaleItem* level) = 0;
  virtual void levelsChanged() = 0;
  virtual uint32_t levelCount() = 0;
  /// The level at index (not counted); null when index is not below the count.
  virtual ITimeScaleItem* level(uint32_t index) = 0;
  /// The position of level; 0 also for a level of another scale.
  virtual int32_t indexOfLevel(ITimeScaleItem* level) = 0;
  /// A new default level appended (not counted: the list holds it); null when none can be made.
  virtual ITimeScaleItem* addLevel() = 0;
  /// A new default level at index (appended when index, compared unsigned, is not below the
  /// count); the current level index follows its level.
  virtual ITimeScaleItem* insertLevel(int32_t index) = 0;
  /// Removes level: false for the last level or one that is not in the list.
  virtual bool deleteLevel(ITimeScaleItem* level) = 0;
  /// Moves level by offset positions, held to the list; the current index follows its level.
  virtual void moveLevel(ITimeScaleItem* level, int32_t offset) = 0;
  /// The levels that are both visible and displayed.
  virtual int32_t countDisplayedLevels() = 0;
  virtual bool getTransparent() = 0;
  virtual void setTransparent(bool transparent) = 0;
  virtual core::Color getBackColor() = 0;
  virtual core::Color defaultBackColor() = 0;
  virtual void setBackColor(const core::Color& color) = 0;
  virtual core::Color getTextColor() = 0;
  virtual core::Color defaultTextColor() = 0;
  virtual void setTextColor(const core::Color& color) = 0;
  /// The smallest unit code of the visible levels (of all with all set); Month without one.
  virtual int32_t finestUnit(bool all) = 0;
  /// The largest unit code, as finestUnit.
  virtual int32_t coarsestUnit(bool all) = 0;
  /// The date pattern of level's labels in a room of room characters: its explicit Format in
  /// the scale's language, else the automatic pattern; a unit or day format without one leaves
  /// out as it was.
  virtual void autoLabelFormat(ITimeScaleItem* level, tql::WString& out, int32_t room) = 0;
  /// date written by pattern with the current thread's date format; the empty pattern gives the
  /// empty text. A malformed pattern raises core::Exception and leaves out as it was.
  virtual void formatDate(core::Date date, tql::WString& out, const tql::WString& pattern) = 0;
  /// The factory whose language multi-language texts are read in (not counted).
  virtual xmob::IXmobFactory* getXmobFactory() = 0;
  virtual void setXmobFactory(xmob::IXmobFactory* factory) = 0;
  /// Two references the owner keeps here; A is handed out counted, B borrowed.
  virtual void getOwnerReferenceA(com::ComPtr<IUnknown>& out) = 0;
  virtual void setOwnerReferenceA(IUnknown* reference) = 0;
  virtual IUnknown* getOwnerReferenceB() = 0;
  virtual void setOwnerReferenceB(IUnknown* reference) = 0;
  virtual ITimeScaleItem* currentLevel() = 0;
  virtual void setCurrentLevel(ITimeScaleItem* level) = 0;
  virtual int32_t getCurrentLevelIndex() = 0;
  virtual bool getOwnerFlag() = 0;
  virtual void setOwnerFlag(bool flag) = 0;
  /// Call the listeners' fifth and sixth operations.
  virtual void notifyListeners5() = 0;
  virtual void notifyListeners6() = 0;
  /// Hands item (borrowed) to the edit listeners (the data-host events' third operation).
  virtual void notifyEdited(IUnknown* item) = 0;
  /// When false, locations other than Top are stored as Bottom by the script layer.
  virtual void setSidePositionsAllowed(bool allowed) = 0;
  virtual bool sidePositionsAllowed() = 0;

 protected:
  ~ITimeScale() = default;
};

/// What a scale tells its listeners.
struct TimeScaleListener : IUnknown {
  static constexpr IID iid = ids::kIID_TimeScaleListener;
  /// A level, the level list or the location changed: the band needs a new layout.
  virtual void layoutChanged() = 0;
  /// Transparency or a colour changed: a repaint is enough.
  virtual void appearanceChanged() = 0;
  virtual void listenerEvent5() = 0;
  virtual void listenerEvent6() = 0;

 protected:
  ~TimeScaleListener() = default;
};

/// A reference to a level that the designer holds in place of the level itself: it answers the
/// level while the level lives, and null once the level is gone.
struct LevelBackReference : IUnknown {
  static constexpr IID iid = ids::kIID_LevelBackReference;
  /// Not counted; null once cleared.
  virtual ITimeScaleItem* getLevel() = 0;
  virtual void setLevel(ITimeScaleItem* level) = 0;
  virtual void clear() = 0;

 protected:
  ~LevelBackReference() = default;
};

/// The level's interface that hands out its back reference: made on the first request and kept.
struct LevelBackReferenceSource : IUnknown {
  static constexpr IID iid = ids::kIID_LevelBackReferenceSource;
  /// Null only when none can be made.
  virtual com::ComPtr<LevelBackReference> backReference() = 0;

 protected:
  ~LevelBackReferenceSource() = default;
};

/// What an extension that the host registers for scales answers; it is made aggregated inside
/// each new scale.
struct TimeScaleExtension : IUnknown {
  static constexpr IID iid = ids::kIID_TimeScaleExtension;
  /// Once, when the scale is made.
  virtual void attach(ITimeScale* scale) = 0;
  /// The designer ended the edit of a level.
  virtual void editEnded() = 0;
  /// The designer cancelled the edit of a level.
  virtual void editCancelled() = 0;

 protected:
  ~TimeScaleExtension() = default;
};

/// What an extension that the host registers for levels answers; made aggregated in each level.
struct TimeScaleItemExtension : IUnknown {
  static constexpr IID iid = ids::kIID_TimeScaleItemExtension;
  /// Once, when the level is made.
  virtual void attach(ITimeScaleItem* level) = 0;

 protected:
  ~TimeScaleItemExtension() = default;
};

}  // namespace chart
