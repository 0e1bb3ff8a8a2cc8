/*
 * Holds the settings of a chart's label area in one struct and opens them to scripts through a
 * property table whose rows share a getter and setter per kind of value. Script writes convert the
 * value, store it and, with two exceptions, call notifyChanged; the plain setters, assign and load
 * store without a notice. Questions the settings leave open, such as a default colour or the place
 * of an automatic label, go to the owner, with fallbacks when there is none. Saving, loading,
 * copying and comparing list the settings by hand, so a new setting must be considered in each.
 */
#include "script/ChartLabelAreaObject.h"

#include <array>
#include <string_view>

#include "engine/ChartAttributeEnumerations.h"
#include "engine/LabelAreaMaker.h"
#include "module/ChartStrings.h"
#include "module/ModuleStatics.h"
#include "module/ProcessServices.h"
#include "paint/ChartServiceTables.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

const core::TermPair kLocationName{u"Location", u"Положение"};
const core::TermPair kLeftName{u"Left", u"Лево"};
const core::TermPair kTopName{u"Top", u"Верх"};
const core::TermPair kFontName{u"Font", u"Шрифт"};
const core::TermPair kTextColorName{u"TextColor", u"ЦветТекста"};
const core::TermPair kBackColorName{u"BackColor", u"ЦветФона"};
const core::TermPair kTransparentName{u"Transparent", u"ПрозрачныйФон"};
const core::TermPair kBorderName{u"Border", u"Рамка"};
const core::TermPair kBorderColorName{u"BorderColor", u"ЦветРамки"};
const core::TermPair kMarkerName{u"Marker", u"Маркер"};
const core::TermPair kOrientationName{u"Orientation", u"Ориентация"};
const core::TermPair kAngleName{u"Angle", u"УголНаклона"};

// Each number equals the position of its row in kProperties and the accessors switch on it, so the
// enum, the table and the cases must change together.
enum Row : int32_t {
  kLocationRow = 0,
  kLeftRow = 1,
  kTopRow = 2,
  kFontRow = 3,
  kTextColorRow = 4,
  kBackColorRow = 5,
  kTransparentRow = 6,
  kBorderRow = 7,
  kBorderColorRow = 8,
  kMarkerRow = 9,
  kOrientationRow = 10,
  kAngleRow = 11,
};

// The presentation keys of the locations, by item number.
constexpr std::array<std::string_view, 11> kLocationKeys = {
    "IDS_CHARTLABELSLOCATION_0",
    "IDS_CHARTLABELSLOCATION_1",
    "IDS_CHARTLABELSLOCATION_2",
    "IDS_CHARTLABELSLOCATION_3",
    "IDS_CHARTLABELPLACEMENTTYPE_AUTO",
    "IDS_CHARTLABELPLACEMENTTYPE_TOPLEFT",
    "IDS_CHARTLABELPLACEMENTTYPE_BOTTOMLEFT",
    "IDS_CHARTLABELPLACEMENTTYPE_TOPRIGHT",
    "IDS_CHARTLABELPLACEMENTTYPE_BOTTOMRIGHT",
    "IDS_CHARTLABELPLACEMENTTYPE_COORDS",
    "IDS_CHARTLABELPLACEMENTTYPE_FREEPLACE",
};

// Both ends are allowed: 0 and 1 pass unchanged, -0.2 becomes 0 and 1.7 becomes 1. setLeft and
// setTop use it; loading does not.
core::Numeric clampToUnit(const core::Numeric& value) {
  if (value < core::Numeric(0)) return core::Numeric(0);
  if (value > core::Numeric(1)) return core::Numeric(1);
  return value;
}

// Builds a row from the parts that differ between properties. The name is stored by address, so it
// must be one of the constants above and not a temporary.
PropertyRow row(PropertyGetter getter, PropertySetter setter, const core::TermPair& name,
                int32_t id, const CLSID& type) {
  return PropertyRow{getter, setter, &name, nullptr, true, true, id, core::TypeDomainPattern(type),
                     false};
}

}  // namespace

const PropertyRow ChartLabelAreaObject::kProperties[] = {
    row(propertyGetter<&ChartLabelAreaObject::getEnumProperty>(),
        propertySetter<&ChartLabelAreaObject::setEnumProperty>(), kLocationName, kLocationRow,
        ids::kTYPE_ChartLabelLocation),
    row(propertyGetter<&ChartLabelAreaObject::getNumberProperty>(),
        propertySetter<&ChartLabelAreaObject::setNumberProperty>(), kLeftName, kLeftRow,
        ids::kTYPE_Number),
    row(propertyGetter<&ChartLabelAreaObject::getNumberProperty>(),
        propertySetter<&ChartLabelAreaObject::setNumberProperty>(), kTopName, kTopRow,
        ids::kTYPE_Number),
    row(propertyGetter<&ChartLabelAreaObject::getFontProperty>(),
        propertySetter<&ChartLabelAreaObject::setFontProperty>(), kFontName, kFontRow,
        ids::kTYPE_Font),
    row(propertyGetter<&ChartLabelAreaObject::getColorProperty>(),
        propertySetter<&ChartLabelAreaObject::setColorProperty>(), kTextColorName, kTextColorRow,
        ids::kTYPE_Color),
    row(propertyGetter<&ChartLabelAreaObject::getColorProperty>(),
        propertySetter<&ChartLabelAreaObject::setColorProperty>(), kBackColorName, kBackColorRow,
        ids::kTYPE_Color),
    row(propertyGetter<&ChartLabelAreaObject::getTransparentProperty>(),
        propertySetter<&ChartLabelAreaObject::setTransparentProperty>(), kTransparentName,
        kTransparentRow, ids::kTYPE_Boolean),
    row(propertyGetter<&ChartLabelAreaObject::getBorderProperty>(),
        propertySetter<&ChartLabelAreaObject::setBorderProperty>(), kBorderName, kBorderRow,
        ids::kTYPE_Border),
    row(propertyGetter<&ChartLabelAreaObject::getColorProperty>(),
        propertySetter<&ChartLabelAreaObject::setColorProperty>(), kBorderColorName,
        kBorderColorRow, ids::kTYPE_Color),
    row(propertyGetter<&ChartLabelAreaObject::getEnumProperty>(),
        propertySetter<&ChartLabelAreaObject::setEnumProperty>(), kMarkerName, kMarkerRow,
        ids::kTYPE_ChartMarkerType),
    row(propertyGetter<&ChartLabelAreaObject::getEnumProperty>(),
        propertySetter<&ChartLabelAreaObject::setEnumProperty>(), kOrientationName, kOrientationRow,
        ids::kTYPE_ChartLabelsOrientation),
    row(propertyGetter<&ChartLabelAreaObject::getNumberProperty>(),
        propertySetter<&ChartLabelAreaObject::setNumberProperty>(), kAngleName, kAngleRow,
        ids::kTYPE_Number),
};

// Stops the build when a row is added or dropped without changing kPropertyCount. It checks the
// count only; a row in the wrong place goes unnoticed here.
static_assert(std::size(ChartLabelAreaObject::kProperties) == ChartLabelAreaObject::kPropertyCount);

ScriptTables ChartLabelAreaObject::typeTables() { return ScriptTables{kProperties, {}}; }

ChartLabelAreaObject::ChartLabelAreaObject() : ScriptObjectBase(typeTables()) {}

ChartLabelAreaObject::~ChartLabelAreaObject() = default;

// The order of the items is the stored format, and readList must take them in the same order. A
// further item belongs after angle, with a higher version: a reader skips what follows the items
// it knows, but would misread one put in the middle.
void ChartLabelAreaObject::writeList(core::ListOutStream& stream,
                                     const LabelAreaSettings& settings) {
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  stream.put(settings.location);
  stream.put(settings.left);
  stream.put(settings.top);
  core::to_stream(stream, settings.font);
  core::to_stream(stream, settings.textColor);
  core::to_stream(stream, settings.backColor);
  stream.put(settings.transparent);
  core::to_stream(stream, settings.border);
  core::to_stream(stream, settings.borderColor);
  stream.put(settings.marker);
  stream.put(settings.orientation);
  stream.put(settings.angle);
  stream.putEndOfList();
}

// The enumeration check comes last, when the fields are already overwritten, which is why load
// passes staged settings and not m_settings.
void ChartLabelAreaObject::readList(core::ListInStream& stream, LabelAreaSettings& settings) {
  stream.getBeginOfList();
  const int32_t version = stream.getInt();
  stream.get(settings.location);
  stream.get(settings.left);
  stream.get(settings.top);
  core::from_stream(stream, settings.font);
  core::from_stream(stream, settings.textColor);
  core::from_stream(stream, settings.backColor);
  stream.get(settings.transparent);
  core::from_stream(stream, settings.border);
  core::from_stream(stream, settings.borderColor);
  stream.get(settings.marker);
  // A version 0 list ends after marker. Orientation and angle then keep what settings held on
  // entry, and the check below still covers that orientation.
  if (version >= 1) {
    stream.get(settings.orientation);
    stream.get(settings.angle);
  }
  // Moves past items that a later version put after angle; without it getEndOfList would meet an
  // item instead of the end.
  stream.skipListContent();
  stream.getEndOfList();
  // Only an item of its enumeration (or the value the forms leave out) can be written back.
  const LabelAreaSettings fresh{};
  // The fresh defaults are let through beside the real items, so a list saved from an untouched
  // area loads again. A value that is neither raises an exception.
  if (!holdsEnumerationItems(
          {{ids::kTYPE_ChartLabelLocation, settings.location, fresh.location},
           {ids::kTYPE_ChartMarkerType, settings.marker, fresh.marker},
           {ids::kTYPE_ChartLabelsOrientation, settings.orientation, fresh.orientation}}))
    core::throwPlatformError(u"A setting of the label area is no item of its enumeration");
}

// Null and self do nothing. Going through the setters puts Left and Top through the clamp, so a
// loaded 1.5 arrives as 1. This area keeps its own owner and listener, and no notice is sent; a
// caller that needs one must call notifyChanged.
void ChartLabelAreaObject::assign(IChartLabelArea* other) {
  if (!other || other == static_cast<IChartLabelArea*>(this)) return;
  setLocation(other->getLocation());
  setLeft(other->getLeft());
  setTop(other->getTop());
  setFont(other->getFont());
  setTextColor(other->getTextColor());
  setBackColor(other->getBackColor());
  setTransparent(other->getTransparent());
  setBorder(other->getBorder());
  setBorderColor(other->getBorderColor());
  setMarker(other->getMarker());
  setOrientation(other->getOrientation());
  setAngle(other->getAngle());
}

// Works on the caller's variable and leaves the stored location alone. The owner's answer is final
// when it returns true; otherwise Auto becomes EmptySpace and other values stay as they are.
void ChartLabelAreaObject::resolveLocation(int32_t& location) {
  if (m_owner && m_owner->resolveLocation(location)) return;
  if (location == static_cast<int32_t>(LabelLocation::Auto))
    location = static_cast<int32_t>(LabelLocation::EmptySpace);
}

void ChartLabelAreaObject::setLeft(const core::Numeric& left) {
  m_settings.left = clampToUnit(left);
}

void ChartLabelAreaObject::setTop(const core::Numeric& top) { m_settings.top = clampToUnit(top); }

tql::WString ChartLabelAreaObject::getPresentation() {
  tql::WString text = loadChartString("IDS_CHARTLABELPLACEMENT");
  text.append(u":");
  const int32_t location = m_settings.location;
  // The sign is tested before the cast, since -1 would turn into a huge index. setLocation and
  // replaceSettings take any number, so a location without a key can occur; its name is then left
  // out and the text goes on.
  if (location >= 0 && static_cast<std::size_t>(location) < kLocationKeys.size())
    text.append(loadChartString(kLocationKeys[static_cast<std::size_t>(location)]));
  text.append(u", ");
  text.append(loadChartString("IDS_CHARTLABELBACKGROUND"));
  text.append(u":");
  // The colour's own presentation; without a colour value from the process the text ends here.
  if (com::ComPtr<core::IColorValue> color = createColorValue()) {
    color->set(m_settings.backColor);
    if (com::ComPtr<core::IValue> value = color.as<core::IValue>()) text.append(value->getString());
  }
  return text;
}

// Whatever the owner leaves in color is returned, with no check of an answer as for the text
// colour; without an owner it is a default-constructed colour.
core::Color ChartLabelAreaObject::defaultBackColor() {
  core::Color color;
  if (m_owner) m_owner->defaultBackColor(color);
  return color;
}

core::Color ChartLabelAreaObject::defaultBorderColor() {
  core::Color color;
  if (m_owner) m_owner->defaultBorderColor(color);
  return color;
}

// When the owner declines, a new colour is returned instead of the local one, so anything written
// to that before declining is dropped.
core::Color ChartLabelAreaObject::defaultTextColor() {
  core::Color color;
  if (m_owner && m_owner->defaultTextColor(color)) return color;
  return core::Color();
}

core::Font ChartLabelAreaObject::defaultFont() {
  core::Font font;
  if (m_owner && m_owner->defaultFont(font)) return font;
  return defaultChartFont(compatibilityVersion());
}

// 1 is the answer without an owner as well as when the owner gives no code, so a caller cannot
// tell these cases from an owner whose code is 1.
int32_t ChartLabelAreaObject::ownerCode() {
  int32_t code = 0;
  if (m_owner && m_owner->code(code)) return code;
  return 1;
}

// Turns the owner's marker index into a code through ChartServiceTables, or gives 1 when there is
// no index. The stored marker is not consulted, so the caller must find out for itself whether it
// is automatic.
int32_t ChartLabelAreaObject::autoMarkerType() {
  int32_t index = 0;
  if (m_owner && m_owner->markerIndex(index)) return ChartServiceTables::cycleCode(index);
  return 1;
}

// Script setters call this after storing, so a listener that reads the area sees the new value.
// m_listener is a plain pointer that holds no reference: it must be cleared with
// setListener(nullptr) before the listener goes away.
void ChartLabelAreaObject::notifyChanged() {
  if (m_listener) m_listener->labelAreaChanged(this);
}

HRESULT ChartLabelAreaObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_ChartLabelArea);
}

HRESULT ChartLabelAreaObject::save(core::IOutPersistenceStorage* storage) {
  return saveToStorage(storage,
                       [&](core::ListOutStream& stream) { writeList(stream, m_settings); });
}

HRESULT ChartLabelAreaObject::load(core::IInPersistenceStorage* storage) {
  return loadFromStorage(storage, [&](core::ListInStream& stream) {
    core::readStaged(m_settings, [&](LabelAreaSettings& staged) { readList(stream, staged); });
  });
}

// The settings travel through assign, so a new setting reaches copies only if assign passes it on.
com::ComPtr<IUnknown> ChartLabelAreaObject::copy() {
  com::ComPtr<IChartLabelArea> area = createLabelAreaObject();
  area->assign(this);
  return com::ComPtr<IUnknown>(area.get());
}

// An object that is no label area is unequal. When comparer offers StyleComparer, colours, fonts
// and borders are compared by its rules, otherwise by their own ==. The other settings compared
// here do not depend on it.
bool ChartLabelAreaObject::isEqualTo(IUnknown* other, IUnknown* comparer,
                                     const core::LocaleKeySet&) {
  com::ComPtr<IChartLabelArea> area = com::queryInterface<IChartLabelArea>(other);
  if (!area) return false;
  com::ComPtr<StyleComparer> styles = com::queryInterface<StyleComparer>(comparer);
  if (m_settings.location != area->getLocation()) return false;
  if (core::Numeric::compare(m_settings.left, area->getLeft()) != 0) return false;
  if (core::Numeric::compare(m_settings.top, area->getTop()) != 0) return false;
  if (m_settings.transparent != area->getTransparent()) return false;
  if (m_settings.marker != area->getMarker()) return false;
  auto sameColor = [&](const core::Color& mine, const core::Color& theirs) {
    return styles ? styles->equalColors(mine, theirs) : mine == theirs;
  };
  if (!sameColor(m_settings.textColor, area->getTextColor())) return false;
  if (!sameColor(m_settings.backColor, area->getBackColor())) return false;
  if (!sameColor(m_settings.borderColor, area->getBorderColor())) return false;
  if (!(styles ? styles->equalFonts(m_settings.font, area->getFont())
               : m_settings.font == area->getFont()))
    return false;
  return styles ? styles->equalBorders(m_settings.border, area->getBorder())
                : m_settings.border == area->getBorder();
}

bool ChartLabelAreaObject::getEnumProperty(int32_t row, core::GenericValue& value) {
  switch (row) {
    case kLocationRow:
      putEnumValue(value, ids::kCLSID_ChartLabelLocationManager, m_settings.location);
      return true;
    case kMarkerRow:
      putEnumValue(value, ids::kCLSID_ChartMarkerTypeManager, m_settings.marker);
      return true;
    case kOrientationRow:
      putEnumValue(value, ids::kCLSID_ChartLabelsOrientationManager, m_settings.orientation);
      return true;
    default:
      return false;
  }
}

// The type id given to enumItemOf must be the one in the same property's row of kProperties; the
// two are written out separately.
bool ChartLabelAreaObject::setEnumProperty(int32_t row, const core::GenericValue& value) {
  switch (row) {
    case kLocationRow:
      m_settings.location = enumItemOf(value, ids::kTYPE_ChartLabelLocation);
      notifyChanged();
      return true;
    case kMarkerRow:
      m_settings.marker = enumItemOf(value, ids::kTYPE_ChartMarkerType);
      notifyChanged();
      return true;
    case kOrientationRow:
      // Orientation came with the second version of the type and never told the listener.
      m_settings.orientation = enumItemOf(value, ids::kTYPE_ChartLabelsOrientation);
      return true;
    default:
      return false;
  }
}

bool ChartLabelAreaObject::getNumberProperty(int32_t row, core::GenericValue& value) {
  switch (row) {
    case kLeftRow:
      value.assign(m_settings.left);
      return true;
    case kTopRow:
      value.assign(m_settings.top);
      return true;
    case kAngleRow:
      value.assign(m_settings.angle);
      return true;
    default:
      return false;
  }
}

// Left and Top pass through the clamping setters, so a script that writes 1.5 reads back 1; Angle
// is stored without a range check.
bool ChartLabelAreaObject::setNumberProperty(int32_t row, const core::GenericValue& value) {
  switch (row) {
    case kLeftRow:
      setLeft(numericOf(value));
      notifyChanged();
      return true;
    case kTopRow:
      setTop(numericOf(value));
      notifyChanged();
      return true;
    case kAngleRow: {
      // Angle takes what converts to a number and quietly keeps its value for anything else.
      core::Numeric angle;
      if (tryNumericOf(value, angle)) setAngle(angle);
      return true;
    }
    default:
      return false;
  }
}

bool ChartLabelAreaObject::getFontProperty(int32_t, core::GenericValue& value) {
  putFontValue(value, m_settings.font);
  return true;
}

bool ChartLabelAreaObject::setFontProperty(int32_t, const core::GenericValue& value) {
  m_settings.font = fontOf(value);
  notifyChanged();
  return true;
}

// Returns a reference, so the getter reads and the setter writes through it. The default case
// stands for BorderColor: a colour row added to the table without a case here would share the
// border colour's field.
core::Color& ChartLabelAreaObject::colorField(int32_t row) {
  switch (row) {
    case kTextColorRow:
      return m_settings.textColor;
    case kBackColorRow:
      return m_settings.backColor;
    default:
      return m_settings.borderColor;
  }
}

bool ChartLabelAreaObject::getColorProperty(int32_t row, core::GenericValue& value) {
  putColorValue(value, colorField(row));
  return true;
}

bool ChartLabelAreaObject::setColorProperty(int32_t row, const core::GenericValue& value) {
  colorField(row) = colorOf(value);
  notifyChanged();
  return true;
}

bool ChartLabelAreaObject::getTransparentProperty(int32_t, core::GenericValue& value) {
  value.assign(m_settings.transparent);
  return true;
}

// setTransparent itself stays silent, so the listener hears of the write once.
bool ChartLabelAreaObject::setTransparentProperty(int32_t, const core::GenericValue& value) {
  setTransparent(booleanOf(value));
  notifyChanged();
  return true;
}

bool ChartLabelAreaObject::getBorderProperty(int32_t, core::GenericValue& value) {
  putBorderValue(value, m_settings.border);
  return true;
}

bool ChartLabelAreaObject::setBorderProperty(int32_t, const core::GenericValue& value) {
  m_settings.border = borderOf(value);
  notifyChanged();
  return true;
}

// Also handed to the engine by the initializer at the end of the file, so its signature must stay
// one that registerLabelAreaMaker accepts. That registration runs during static initialization;
// initializers in other source files cannot count on it having happened.
com::ComPtr<IChartLabelArea> createLabelAreaObject() {
  return com::makeObject<ChartLabelAreaObject, IChartLabelArea>();
}

HRESULT createChartLabelAreaInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartLabelAreaObject, com::Aggregation::Supported>::create(outer, iid, out);
}

namespace {
// The render model, below the script types, makes its label areas through the engine's maker.
[[maybe_unused]] const bool g_makerRegistered =
    (registerLabelAreaMaker(&createLabelAreaObject), true);
}  // namespace

}  // namespace chart
