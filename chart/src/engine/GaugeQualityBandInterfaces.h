#pragma once
// The model interfaces of gauge quality bands and of their collection, and the events the
// collection fires.
#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/core/Color.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

struct IGaugeQualityBandCollection;

/// One coloured stretch of a gauge's value scale. The owner is a plain back pointer: the
/// collection holds the band, never the reverse. None of the setters notifies anybody.
struct IGaugeQualityBand : IUnknown {
  static constexpr IID iid = ids::kIID_IGaugeQualityBand;
  /// Copies every setting of other but its owner; null copies nothing.
  virtual void assignFrom(IGaugeQualityBand* other) = 0;
  virtual void setOwner(IGaugeQualityBandCollection* owner) = 0;
  virtual IGaugeQualityBandCollection* owner() = 0;
  virtual void setBegin(const core::Numeric& value) = 0;
  virtual const core::Numeric& begin() = 0;
  virtual void setEnd(const core::Numeric& value) = 0;
  virtual const core::Numeric& end() = 0;
  virtual void setBackColor(const core::Color& color) = 0;
  virtual core::Color backColor() = 0;
  /// The absolute colour 0x32CD32 a new band has.
  virtual core::Color defaultBackColor() = 0;
  virtual const core::LocalWString& text() = 0;
  /// Also makes the multi-language text the one that counts.
  virtual void setText(const core::LocalWString& text) = 0;
  virtual const tql::WString& plainText() = 0;
  /// Also makes the plain text the one that counts.
  virtual void setPlainText(const tql::WString& text) = 0;
  virtual bool isTextPlain() = 0;
  virtual void setTextPlain(bool plain) = 0;
  virtual const core::LocalWString& toolTip() = 0;
  virtual void setToolTip(const core::LocalWString& toolTip) = 0;
  virtual const tql::WString& plainToolTip() = 0;
  virtual void setPlainToolTip(const tql::WString& toolTip) = 0;
  virtual bool isToolTipPlain() = 0;
  virtual void setToolTipPlain(bool plain) = 0;
  /// "0" for zero, otherwise the platform's default presentation of the number.
  virtual tql::WString formatNumber(const core::Numeric& value) = 0;

 protected:
  ~IGaugeQualityBand() = default;
};

/// Hands out the band's item handle: made on the first call and kept by the band, which clears
/// it when it goes. The pointer carries no reference of its own.
struct GaugeQualityBandHandleSource : IUnknown {
  static constexpr IID iid = ids::kIID_ItemHandleSource;
  virtual IUnknown* itemHandle() = 0;

 protected:
  ~GaugeQualityBandHandleSource() = default;
};

/// What a band's item handle points at; target is null once the band is gone.
struct GaugeQualityBandHandleTarget : IUnknown {
  static constexpr IID iid = ids::kIID_ItemHandleTarget;
  virtual IGaugeQualityBand* target() = 0;
  virtual void setTarget(IGaugeQualityBand* band) = 0;
  virtual void clearTarget() = 0;

 protected:
  ~GaugeQualityBandHandleTarget() = default;
};

/// The change events of a band collection: changed, then two notifications the collection
/// fires on request only (its owner gives them their meaning).
struct CollectionChangeEvents : IUnknown {
  static constexpr IID iid = ids::kIID_CollectionChangeEvents;
  virtual void changed() = 0;
  virtual void event4() = 0;
  virtual void event5() = 0;

 protected:
  ~CollectionChangeEvents() = default;
};

/// The ordered bands of a chart. Every band it holds has it as owner; a band leaves only after
/// its owner was cleared. Model operations do not raise.
struct IGaugeQualityBandCollection : IUnknown {
  static constexpr IID iid = ids::kIID_IGaugeQualityBandCollection;
  /// Replaces the bands by copies of other's and takes its two text flags; null: nothing. No
  /// event.
  virtual void copyFrom(IGaugeQualityBandCollection* other) = 0;
  /// Fires changed.
  virtual void itemChanged(IGaugeQualityBand* band) = 0;
  virtual void changed() = 0;
  virtual uint32_t count() = 0;
  /// The band at index (not counted); null when index, taken unsigned, is not below count.
  virtual IGaugeQualityBand* item(int32_t index) = 0;
  /// -1 for a band this collection does not hold.
  virtual int32_t indexOf(IGaugeQualityBand* band) = 0;
  /// A new band made through the process, owned and appended (null when it cannot be made).
  virtual IGaugeQualityBand* add() = 0;
  /// As add, inserted at index; an index, taken unsigned, not below count appends.
  virtual IGaugeQualityBand* insert(int32_t index) = 0;
  /// Clears the band's owner and lets it go; false for a band not held. No event.
  virtual bool remove(IGaugeQualityBand* band) = 0;
  /// Moves a held band by offset places, clamped to the ends; a foreign band: nothing. No event.
  virtual void move(IGaugeQualityBand* band, int32_t offset) = 0;
  virtual bool ownerFlag() = 0;
  virtual void setOwnerFlag(bool flag) = 0;
  virtual void raiseEvent4() = 0;
  virtual void raiseEvent5() = 0;
  /// Keeps the object's language context (null clears it).
  virtual void setLanguageContext(IUnknown* context) = 0;
  /// The kept language context; without one, a default one is made and kept.
  virtual com::ComPtr<xmob::IXmobFactory> languageContext() = 0;
  /// Whether a band with a text reaches into the open pixel range (lowPixel, highPixel) on a
  /// scale that maps valueFrom to pixelTo and valueTo to pixelFrom.
  virtual bool anyTextedBandOverlaps(int32_t pixelFrom, int32_t pixelTo, double valueFrom,
                                     double valueTo, int32_t lowPixel, int32_t highPixel) = 0;
  /// Tells every item-change listener argument.
  virtual void notifyItemListeners(IUnknown* argument) = 0;
  virtual bool textsArePlain() = 0;
  /// Stores the flag and passes it to every band; the same value does nothing.
  virtual void setTextsArePlain(bool plain) = 0;
  virtual bool toolTipsArePlain() = 0;
  virtual void setToolTipsArePlain(bool plain) = 0;
  /// Makes itself the owner of band (built elsewhere, by the XML reader) and appends it with a
  /// reference of its own; the band keeps its text flags. Null: nothing. No event.
  virtual void append(IGaugeQualityBand* band) = 0;

 protected:
  ~IGaugeQualityBandCollection() = default;
};

}  // namespace chart
