#pragma once
// The typed interface of a "ChartLabelArea" value, and the two interfaces through which it meets
// the object that owns it and the object that wants its change notices.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/core/Border.h"
#include "platform/core/Color.h"
#include "platform/core/Font.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct IChartLabelArea;

/// Items of the enumeration ChartLabelLocation.
enum class LabelLocation : int32_t {
  Edge = 0,
  Center = 1,
  EdgeInside = 2,
  EdgeAuto = 3,
  Auto = 4,
  LeftTop = 5,
  LeftBottom = 6,
  RightTop = 7,
  RightBottom = 8,
  LeftAndTopSpecified = 9,
  EmptySpace = 10,
};

/// The object that owns a label area supplies its automatic values. Each operation answers true
/// when the owner filled its out value; false leaves the label area's own fallback.
struct LabelAreaOwner : IUnknown {
  virtual bool defaultBackColor(core::Color& color) = 0;
  virtual bool defaultBorderColor(core::Color& color) = 0;
  virtual bool defaultTextColor(core::Color& color) = 0;
  virtual bool defaultFont(core::Font& font) = 0;
  virtual bool code(int32_t& code) = 0;
  virtual bool markerIndex(int32_t& index) = 0;
  /// May replace an automatic location by the owner's own choice.
  virtual bool resolveLocation(int32_t& location) = 0;

 protected:
  ~LabelAreaOwner() = default;
};

/// Told when a script changes a label area's property.
struct LabelAreaListener : IUnknown {
  virtual void labelAreaChanged(IChartLabelArea* area) = 0;

 protected:
  ~LabelAreaListener() = default;
};

/// Where and how a block of label text is placed and drawn. Owner and listener are borrowed: the
/// objects that set themselves there must stay alive while they are set (an owner holds its label
/// area, so it outlives nothing it is not part of). Setters store without notice; only script
/// writes notify the listener.
struct IChartLabelArea : IUnknown {
  static constexpr IID iid = ids::kIID_IChartLabelArea;
  virtual void setOwner(LabelAreaOwner* owner) = 0;
  virtual LabelAreaOwner* getOwner() = 0;
  virtual void setListener(LabelAreaListener* listener) = 0;
  virtual LabelAreaListener* getListener() = 0;
  /// Copies the twelve properties of other through this area's setters (so Left and Top are
  /// clamped); owner and listener stay; nobody is told. Nothing for a null other.
  virtual void assign(IChartLabelArea* other) = 0;
  virtual int32_t getLocation() = 0;
  virtual void setLocation(int32_t location) = 0;
  /// The owner may resolve location; otherwise Auto becomes EmptySpace and other values stay.
  virtual void resolveLocation(int32_t& location) = 0;
  virtual const core::Numeric& getLeft() = 0;
  /// Clamped to 0..1.
  virtual void setLeft(const core::Numeric& left) = 0;
  virtual const core::Numeric& getTop() = 0;
  /// Clamped to 0..1.
  virtual void setTop(const core::Numeric& top) = 0;
  virtual const core::Font& getFont() = 0;
  virtual void setFont(const core::Font& font) = 0;
  virtual const core::Color& getTextColor() = 0;
  virtual void setTextColor(const core::Color& color) = 0;
  virtual const core::Color& getBackColor() = 0;
  virtual void setBackColor(const core::Color& color) = 0;
  virtual bool getTransparent() = 0;
  virtual void setTransparent(bool transparent) = 0;
  virtual const core::KyBorder& getBorder() = 0;
  virtual void setBorder(const core::KyBorder& border) = 0;
  virtual const core::Color& getBorderColor() = 0;
  virtual void setBorderColor(const core::Color& color) = 0;
  virtual int32_t getMarker() = 0;
  virtual void setMarker(int32_t marker) = 0;
  virtual int32_t getOrientation() = 0;
  virtual void setOrientation(int32_t orientation) = 0;
  virtual const core::Numeric& getAngle() = 0;
  /// Not clamped.
  virtual void setAngle(const core::Numeric& angle) = 0;
  virtual tql::WString getPresentation() = 0;
  /// The owner's colour, else the automatic colour.
  virtual core::Color defaultBackColor() = 0;
  virtual core::Color defaultBorderColor() = 0;
  virtual core::Color defaultTextColor() = 0;
  /// The owner's font, else the chart service's default font.
  virtual core::Font defaultFont() = 0;
  /// The owner's code, else 1.
  virtual int32_t ownerCode() = 0;
  /// The marker cycled from the owner's marker index, else 1 (Rect).
  virtual int32_t autoMarkerType() = 0;
  /// Tells the listener, when there is one.
  virtual void notifyChanged() = 0;

 protected:
  ~IChartLabelArea() = default;
};

}  // namespace chart
