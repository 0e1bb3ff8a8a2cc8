#pragma once
// The value object of the script type "ChartLabelArea" / "ОбластьПодписиДиаграммы": where and how
// a block of label text of a chart is placed and drawn.
#include <cstdint>

#include "engine/IChartLabelArea.h"
#include "module/ScriptObjectBase.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/ValueInterfaces.h"
#include "script/ValueTypeInterfaces.h"

namespace chart {

/// The twelve properties of a label area, as stored, copied and compared.
struct LabelAreaSettings {
  int32_t location = static_cast<int32_t>(LabelLocation::Auto);
  core::Numeric left = core::Numeric::fromString("0.5");
  core::Numeric top = core::Numeric::fromString("0.5");
  core::Font font;  ///< automatic
  core::Color textColor;
  core::Color backColor;
  bool transparent = true;
  core::KyBorder border;
  core::Color borderColor;
  int32_t marker = 4;       ///< ChartMarkerType Auto
  int32_t orientation = 2;  ///< ChartLabelsOrientation Auto
  core::Numeric angle;
};

/// Scripts see twelve read-write properties and no methods; a script write (except Orientation
/// and Angle) tells the listener. Its list form: version 1, Location, Left, Top, Font,
/// TextColor, BackColor, Transparent, Border, BorderColor, Marker, Orientation, Angle; a version-0
/// list lacks the last two, and items a newer writer appended are skipped. Loading stores what it
/// reads (no clamping) and tells nobody; a damaged stream leaves the area as it was.
class ChartLabelAreaObject : public com::ObjectRoot<ChartLabelAreaObject>,
                             public IChartLabelArea,
                             public ScriptObjectBase,
                             public core::PersistentObject,
                             public core::ValueCopy,
                             public ValueComparison {
 public:
  static constexpr com::InterfaceEntry<ChartLabelAreaObject> kInterfaceMap[] = {
      com::entry<ChartLabelAreaObject, IChartLabelArea>(),
      com::entry<ChartLabelAreaObject, core::IValue>(),
      com::entry<ChartLabelAreaObject, core::IContext>(),
      com::entry<ChartLabelAreaObject, core::IContextDefExt>(),
      com::entry<ChartLabelAreaObject, core::PersistentObject>(),
      com::entry<ChartLabelAreaObject, core::ValueCopy>(),
      com::entry<ChartLabelAreaObject, ValueComparison>()};

  static const PropertyRow kProperties[];
  static constexpr int32_t kPropertyCount = 12;
  static constexpr int32_t kFormatVersion = 1;
  static ScriptTables typeTables();

  ChartLabelAreaObject();
  ~ChartLabelAreaObject();

  const LabelAreaSettings& settings() const { return m_settings; }
  /// Replaces every property at once, as stored (no clamping, no notice).
  void replaceSettings(const LabelAreaSettings& settings) { m_settings = settings; }

  /// The list form of settings (see the class comment).
  static void writeList(core::ListOutStream& stream, const LabelAreaSettings& settings);
  /// Reads the list form into settings; fields the stored version lacks keep their values. A
  /// damaged stream raises core::Exception with settings half read: read into a copy.
  static void readList(core::ListInStream& stream, LabelAreaSettings& settings);

  // IChartLabelArea
  void setOwner(LabelAreaOwner* owner) override { m_owner = owner; }
  LabelAreaOwner* getOwner() override { return m_owner; }
  void setListener(LabelAreaListener* listener) override { m_listener = listener; }
  LabelAreaListener* getListener() override { return m_listener; }
  void assign(IChartLabelArea* other) override;
  int32_t getLocation() override { return m_settings.location; }
  void setLocation(int32_t location) override { m_settings.location = location; }
  void resolveLocation(int32_t& location) override;
  const core::Numeric& getLeft() override { return m_settings.left; }
  void setLeft(const core::Numeric& left) override;
  const core::Numeric& getTop() override { return m_settings.top; }
  void setTop(const core::Numeric& top) override;
  const core::Font& getFont() override { return m_settings.font; }
  void setFont(const core::Font& font) override { m_settings.font = font; }
  const core::Color& getTextColor() override { return m_settings.textColor; }
  void setTextColor(const core::Color& color) override { m_settings.textColor = color; }
  const core::Color& getBackColor() override { return m_settings.backColor; }
  void setBackColor(const core::Color& color) override { m_settings.backColor = color; }
  bool getTransparent() override { return m_settings.transparent; }
  void setTransparent(bool transparent) override { m_settings.transparent = transparent; }
  const core::KyBorder& getBorder() override { return m_settings.border; }
  void setBorder(const core::KyBorder& border) override { m_settings.border = border; }
  const core::Color& getBorderColor() override { return m_settings.borderColor; }
  void setBorderColor(const core::Color& color) override { m_settings.borderColor = color; }
  int32_t getMarker() override { return m_settings.marker; }
  void setMarker(int32_t marker) override { m_settings.marker = marker; }
  int32_t getOrientation() override { return m_settings.orientation; }
  void setOrientation(int32_t orientation) override { m_settings.orientation = orientation; }
  const core::Numeric& getAngle() override { return m_settings.angle; }
  void setAngle(const core::Numeric& angle) override { m_settings.angle = angle; }
  tql::WString getPresentation() override;
  core::Color defaultBackColor() override;
  core::Color defaultBorderColor() override;
  core::Color defaultTextColor() override;
  core::Font defaultFont() override;
  int32_t ownerCode() override;
  int32_t autoMarkerType() override;
  void notifyChanged() override;

  // core::IValue and core::IContextExt
  CLSID getTypeCLSID() override { return ids::kTYPE_ChartLabelArea; }
  tql::WString getString() override { return getPresentation(); }

  // core::PersistentObject
  HRESULT getClassID(CLSID* out) override;
  HRESULT save(core::IOutPersistenceStorage* storage) override;
  HRESULT load(core::IInPersistenceStorage* storage) override;

  // core::ValueCopy: a new label area with equal properties, without owner or listener.
  com::ComPtr<IUnknown> copy() override;

  // ValueComparison: Location, Left, Top, Transparent, Marker, the three colours, Font and
  // Border; Orientation and Angle do not take part. The locale keys are not used.
  bool isEqualTo(IUnknown* other, IUnknown* comparer, const core::LocaleKeySet& keys) override;

  // Script accessors (rows of kProperties), one pair per kind of property.
  bool getEnumProperty(int32_t row, core::GenericValue& value);
  bool setEnumProperty(int32_t row, const core::GenericValue& value);
  bool getNumberProperty(int32_t row, core::GenericValue& value);
  bool setNumberProperty(int32_t row, const core::GenericValue& value);
  bool getFontProperty(int32_t row, core::GenericValue& value);
  bool setFontProperty(int32_t row, const core::GenericValue& value);
  bool getColorProperty(int32_t row, core::GenericValue& value);
  bool setColorProperty(int32_t row, const core::GenericValue& value);
  bool getTransparentProperty(int32_t row, core::GenericValue& value);
  bool setTransparentProperty(int32_t row, const core::GenericValue& value);
  bool getBorderProperty(int32_t row, core::GenericValue& value);
  bool setBorderProperty(int32_t row, const core::GenericValue& value);

 private:
  core::Color& colorField(int32_t row);

  LabelAreaSettings m_settings;
  LabelAreaOwner* m_owner = nullptr;
  LabelAreaListener* m_listener = nullptr;
};

/// A new label area without owner or listener, with one reference; raises std::bad_alloc when
/// out of memory. Owners make their label areas this way and then set themselves as owner.
com::ComPtr<IChartLabelArea> createLabelAreaObject();

/// The creator of the label area value class (plain or aggregated).
HRESULT createChartLabelAreaInstance(IUnknown* outer, const IID& iid, void** out);

}  // namespace chart
