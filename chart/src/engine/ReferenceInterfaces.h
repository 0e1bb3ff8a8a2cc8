#pragma once
// The interfaces of reference lines and bands and of their collections: what the chart, the
// painters, the presenter and the script layer use of them.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Geometry.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Numeric.h"
#include "platform/core/TypeDomainPattern.h"
#include "platform/core/Value.h"
#include "platform/core/ValueList.h"
#include "platform/tql/BasicString.h"

namespace xmob {
struct IXmobFactory;
}

namespace chart {

/// A host's formatter of the object values of free reference items: the text of a value that
/// answers ids::kIID_FormattableReferenceValue. The collections keep it for their items; no
/// formatter is set by default.
struct ReferenceValueFormatter : IUnknown {
  virtual tql::WString formatValue(const core::Value& value) = 0;

 protected:
  ~ReferenceValueFormatter() = default;
};

struct IChart;
struct IChartLabelArea;
struct IReferenceItemCollection;

/// Axis kinds of a reference collection and of its items.
inline constexpr int32_t kReferenceValuesAxis = 0;
inline constexpr int32_t kReferencePointsAxis = 1;
inline constexpr int32_t kReferenceNoAxis = 4;

/// What a reference line and a reference band share, and what their collection uses of them. The
/// owner is borrowed: the collection detaches its items before it lets them go.
struct IReferenceItem : IUnknown {
  static constexpr IID iid = ids::kIID_IReferenceItem;
  /// setOwner(owner), then setAxisKind(axisKind).
  virtual void attach(IReferenceItemCollection* owner, int32_t axisKind) = 0;
  virtual int32_t axisKind() = 0;
  /// Copies every script-visible setting of another item of the same kind; nothing for null or
  /// an item of the other kind.
  virtual void copyFrom(IUnknown* other) = 0;
  /// setOwner(null), then setAxisKind(4).
  virtual void detach() = 0;
  virtual IReferenceItemCollection* owner() = 0;
  /// The item's handle (made on the first call and kept by the item; not counted for the caller).
  virtual IUnknown* itemHandle() = 0;
  /// The label text for the language languageProvider (an IXmobFactory) names, or for the
  /// owner's language when it is null.
  virtual tql::WString labelTextIn(IUnknown* languageProvider) = 0;
  /// Line: its value text; band: begin and end texts joined by " - ".
  virtual tql::WString valueText() = 0;
  /// Equal to a newly made item of its kind.
  virtual bool isDefault() = 0;
  /// The text of a value of this item on its axis (see the models' header).
  virtual tql::WString formatValueText(const core::Value& value, bool isPoint) = 0;
  virtual void setOwner(IReferenceItemCollection* owner) = 0;
  virtual void setAxisKind(int32_t kind) = 0;
  /// The drag code the interactive code uses for this item, from the code it passes in.
  virtual int32_t dragCode(int32_t code) = 0;

 protected:
  ~IReferenceItem() = default;
};

/// The label location of a reference line from the location its area asks for: the automatic
/// ones (0, 2, 3 and 4) sit on the left top of a level line and on the right top of an upright
/// one; the others stay. Whether the line stands upright is known where it was drawn.
inline int32_t referenceLineLabelLocation(int32_t location, bool upright) {
  if (location == 0 || location == 2 || location == 3) location = 4;
  if (location != 4) return location;
  return upright ? 7 : 5;
}

/// A reference line: one value on an axis. Getters return the stored fields; setters assign and
/// tell nobody (the script layer notifies the owner).
struct IReferenceLine : IUnknown {
  static constexpr IID iid = ids::kIID_IReferenceLine;
  virtual const core::Value& value() = 0;
  virtual void setValue(const core::GenericValue& value) = 0;
  virtual bool valueIsPoint() = 0;
  virtual void setValueIsPoint(bool isPoint) = 0;
  virtual tql::WString valueText() = 0;
  /// Item of "ChartReferenceLinePosition".
  virtual int32_t position() = 0;
  virtual void setPosition(int32_t position) = 0;
  virtual const core::LocalWString& labelText() = 0;
  virtual void setLabelText(const core::LocalWString& text) = 0;
  virtual tql::WString labelTextInLanguage() = 0;
  virtual void setLabelTextInLanguage(const tql::WString& text) = 0;
  virtual const core::LocalWString& toolTip() = 0;
  virtual void setToolTip(const core::LocalWString& text) = 0;
  virtual tql::WString toolTipInLanguage() = 0;
  virtual void setToolTipInLanguage(const tql::WString& text) = 0;
  /// The owned label area (no reference added).
  virtual IChartLabelArea* labelArea() = 0;
  /// Copies area's settings into the owned label area, which stays the same object.
  virtual void setLabelArea(IChartLabelArea* area) = 0;
  virtual const core::KyLine& line() = 0;
  virtual void setLine(const core::KyLine& line) = 0;
  virtual const core::Color& color() = 0;
  virtual void setColor(const core::Color& color) = 0;
  /// The stored colour, or the default colour when it is automatic.
  virtual core::Color effectiveColor() = 0;
  /// The stored percentage, or 70 when it is not a number.
  virtual double semitransparencyPercent() = 0;
  virtual const core::Value& semitransparency() = 0;
  virtual void setSemitransparency(const core::Value& value) = 0;
  virtual const core::Value& details() = 0;
  virtual void setDetails(const core::Value& value) = 0;
  /// The tool tip in the owner's language, or the label text when the tool tip is empty.
  virtual tql::WString toolTipText() = 0;
  virtual void setMarkText(const tql::WString& text) = 0;
  virtual const tql::WString& markText() = 0;
  virtual void setLanguageContext(xmob::IXmobFactory* context) = 0;
  /// The stored context, else the owner's, else a new default one.
  virtual com::ComPtr<xmob::IXmobFactory> languageContext() = 0;

 protected:
  ~IReferenceLine() = default;
};

/// A reference band: the stretch between two values of an axis, filled. As for the line.
struct IReferenceBand : IUnknown {
  static constexpr IID iid = ids::kIID_IReferenceBand;
  virtual const core::Value& begin() = 0;
  virtual void setBegin(const core::GenericValue& value) = 0;
  virtual bool beginIsPoint() = 0;
  virtual void setBeginIsPoint(bool isPoint) = 0;
  virtual tql::WString beginText() = 0;
  virtual const core::Value& end() = 0;
  virtual void setEnd(const core::GenericValue& value) = 0;
  virtual bool endIsPoint() = 0;
  virtual void setEndIsPoint(bool isPoint) = 0;
  virtual tql::WString endText() = 0;
  /// Item of "ChartReferenceBandBorderPosition".
  virtual int32_t position() = 0;
  virtual void setPosition(int32_t position) = 0;
  virtual const core::Numeric& displayAreaBegin() = 0;
  /// Clamped into 0..1.
  virtual void setDisplayAreaBegin(const core::Numeric& value) = 0;
  virtual const core::Numeric& displayAreaEnd() = 0;
  /// Clamped into 0..1.
  virtual void setDisplayAreaEnd(const core::Numeric& value) = 0;
  virtual const core::LocalWString& labelText() = 0;
  virtual void setLabelText(const core::LocalWString& text) = 0;
  virtual tql::WString labelTextInLanguage() = 0;
  virtual void setLabelTextInLanguage(const tql::WString& text) = 0;
  virtual const core::LocalWString& toolTip() = 0;
  virtual void setToolTip(const core::LocalWString& text) = 0;
  virtual tql::WString toolTipInLanguage() = 0;
  virtual void setToolTipInLanguage(const tql::WString& text) = 0;
  virtual IChartLabelArea* labelArea() = 0;
  virtual void setLabelArea(IChartLabelArea* area) = 0;
  virtual const core::Color& color() = 0;
  virtual void setColor(const core::Color& color) = 0;
  /// The stored colour; when automatic, the colour the owner assigns to the band, else the stored.
  virtual core::Color effectiveColor() = 0;
  virtual double semitransparencyPercent() = 0;
  virtual const core::Value& semitransparency() = 0;
  virtual void setSemitransparency(const core::Value& value) = 0;
  virtual const core::KyLine& border() = 0;
  virtual void setBorder(const core::KyLine& line) = 0;
  virtual const core::Color& borderColor() = 0;
  virtual void setBorderColor(const core::Color& color) = 0;
  /// The stored border colour, or the default colour when it is automatic.
  virtual core::Color effectiveBorderColor() = 0;
  /// A number: out = it, true; Undefined: out = 70, false; anything else false, out untouched.
  virtual bool borderSemitransparencyPercent(double& out) = 0;
  virtual const core::Value& borderSemitransparency() = 0;
  virtual void setBorderSemitransparency(const core::Value& value) = 0;
  virtual const core::Value& details() = 0;
  virtual void setDetails(const core::Value& value) = 0;
  virtual tql::WString toolTipText() = 0;
  virtual void setMarkText(const tql::WString& text) = 0;
  virtual const tql::WString& markText() = 0;
  virtual void setLanguageContext(xmob::IXmobFactory* context) = 0;
  virtual com::ComPtr<xmob::IXmobFactory> languageContext() = 0;

 protected:
  ~IReferenceBand() = default;
};

/// What a reference item's handle points at; target is null once the item is gone.
struct ReferenceItemHandleTarget : IUnknown {
  static constexpr IID iid = ids::kIID_ReferenceItemHandleTarget;
  virtual IReferenceItem* target() = 0;
  virtual void setTarget(IReferenceItem* item) = 0;
  virtual void clearTarget() = 0;

 protected:
  ~ReferenceItemHandleTarget() = default;
};

/// The change event of a reference collection.
struct ReferenceCollectionEvents : IUnknown {
  static constexpr IID iid = ids::kIID_ReferenceCollectionEvents;
  virtual void changed() = 0;

 protected:
  ~ReferenceCollectionEvents() = default;
};

/// What a host extension of a reference collection is told: the collection it is bound to, and
/// the end and cancellation of a designer row edit.
struct ReferenceCollectionExtension : IUnknown {
  static constexpr IID iid = ids::kIID_ReferenceCollectionExtension;
  virtual void bind(IReferenceItemCollection* collection) = 0;
  virtual void rowEditEnded() = 0;
  virtual void rowEditCancelled() = 0;

 protected:
  ~ReferenceCollectionExtension() = default;
};

/// A chart's ordered reference lines or bands on one axis. The chart is borrowed: it unbinds its
/// collections when it goes. Operations without a chart skip the chart's part.
struct IReferenceItemCollection : IUnknown {
  static constexpr IID iid = ids::kIID_IReferenceItemCollection;
  /// fireChanged, then with a chart its recalculation and refresh. Also the change sink of the
  /// items' label areas; part is not used.
  virtual void changed(IUnknown* part) = 0;
  /// Replaces the items by copies of other's items (nothing for null), then re-binds to the own
  /// chart with other's axis kind.
  virtual void copyFrom(IUnknown* other) = 0;
  virtual void setChart(IChart* chart) = 0;
  virtual IChart* chart() = 0;
  /// setChart, then setAxisKind.
  virtual void bindToChart(IChart* chart, int32_t axisKind) = 0;
  /// Stores the kind and re-attaches every item with it.
  virtual void setAxisKind(int32_t kind) = 0;
  virtual int32_t axisKind() = 0;
  /// The item's handle to the item listeners; then with a chart, its properties-changed mark and
  /// its change notice. Items call it after every script property write.
  virtual void itemChanged(IReferenceItem* item) = 0;
  /// fireChanged.
  virtual void notifyChanged() = 0;
  virtual uint32_t count() = 0;
  /// The item at index (taken unsigned), not counted; null past the end.
  virtual IReferenceItem* item(int32_t index) = 0;
  virtual int32_t indexOf(IReferenceItem* item) = 0;
  /// Attaches item and appends it with a reference of its own.
  virtual void append(IReferenceItem* item) = 0;
  /// A new item of the collection's item class, attached and appended; null when none can be made.
  virtual IReferenceItem* add() = 0;
  /// For each item of other, in order: add, then copy it; the own items stay.
  virtual void appendCopiesOf(IUnknown* other) = 0;
  /// index (unsigned) not below count: add; otherwise a new item at index.
  virtual IReferenceItem* insert(int32_t index) = 0;
  virtual bool remove(IReferenceItem* item) = 0;
  /// Moves item by offset places, clamped into the list; false when it is not held.
  virtual bool move(IReferenceItem* item, int32_t offset) = 0;
  /// Detaches and releases every item; true.
  virtual bool clear() = 0;
  /// With a chart, its host extension's collection-change notice.
  virtual void notifyChartHostChange() = 0;
  /// With a chart, an undo record through its host extension and its change notice.
  virtual void recordChartHostChange() = 0;
  virtual void setLanguageContext(xmob::IXmobFactory* context) = 0;
  /// The kept context, else the chart's, else a new default one (not kept).
  virtual com::ComPtr<xmob::IXmobFactory> languageContext() = 0;
  virtual void setTextsArePlain(bool plain) = 0;
  virtual bool textsArePlain() = 0;
  /// fireItemListeners.
  virtual void notifyItemListeners(IUnknown* handle) = 0;
  /// The kind of values the items hold: 1 numbers, 2 dates, 0 categories (point indexes), 3 other.
  virtual int32_t pointsAxisValueKind() = 0;
  /// Resets list and adds one choice per point of the chart: the point's index and its text (or
  /// "Point n" for a point without text); false without a chart.
  virtual bool fillPointChoiceList(core::IValueList* list) = 0;
  /// Every item's value text followed by "; ", or the empty text when there are none.
  virtual tql::WString presentation() = 0;
  /// The automatic fill colour of band: its place in the chart's reference-band palette.
  virtual bool bandColor(IReferenceItem* band, core::Color& out) = 0;
  virtual void setValueTypes(const core::TypeDomainPattern& types) = 0;
  virtual const core::TypeDomainPattern& valueTypes() = 0;
  /// Keeps formatter (counted; null drops it) for the value texts of the items.
  virtual void setValueFormatter(ReferenceValueFormatter* formatter) = 0;
  virtual ReferenceValueFormatter* valueFormatter() = 0;
  virtual bool callMethod(int32_t method, core::GenericValue* result,
                          const std::vector<core::GenericValue*>& params) = 0;
  /// ItemChangeListener::itemChanged(handle) on every listener.
  virtual void fireItemListeners(IUnknown* handle) = 0;
  /// The change event on every listener; then with a chart its change notice.
  virtual void fireChanged() = 0;
  virtual CLSID itemClassId() = 0;
  virtual tql::WString emptyPresentation() = 0;

 protected:
  ~IReferenceItemCollection() = default;
};

}  // namespace chart
