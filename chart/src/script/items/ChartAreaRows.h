/*
 * Builds the property rows from which the area script objects put their tables together. Each
 * template binds an accessor pair of Self to a name, an id and a value type, and row() fills in
 * the rest.
 */
#pragma once
// The names and row builder that the area script objects' tables share.
#include "module/ScriptRows.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Terms.h"

namespace chart::area_rows {

inline const core::TermPair kTransparent{u"Transparent", u"ПрозрачныйФон"};
inline const core::TermPair kBackColor{u"BackColor", u"ЦветФона"};
inline const core::TermPair kTextColor{u"TextColor", u"ЦветТекста"};
inline const core::TermPair kBorderColor{u"BorderColor", u"ЦветРамки"};
inline const core::TermPair kFont{u"Font", u"Шрифт"};
inline const core::TermPair kBorder{u"Border", u"Рамка"};
inline const core::TermPair kLeft{u"Left", u"Лево"};
inline const core::TermPair kTop{u"Top", u"Верх"};
inline const core::TermPair kRight{u"Right", u"Право"};
inline const core::TermPair kBottom{u"Bottom", u"Низ"};
inline const core::TermPair kPlacement{u"Placement", u"Расположение"};

/// A readable row; writable unless said; alias null for none.
inline PropertyRow row(PropertyGetter getter, PropertySetter setter, const core::TermPair& name,
                       int32_t id, const CLSID& type, const core::TermPair* alias = nullptr,
                       bool writable = true) {
  // Keeps the addresses of name and alias, so both must outlive the row; the constants above do.
  return PropertyRow{
      getter, setter, &name, alias, true, writable, id, core::TypeDomainPattern(type), false};
}

// The rows every area has, bound to the accessors Self takes from ChartAreaObjectBase.

template <class Self>
PropertyRow transparentRow(int32_t id) {
  return row(propertyGetter<&Self::getTransparent>(), propertySetter<&Self::setTransparent>(),
             kTransparent, id, ids::kTYPE_Boolean);
}

// One accessor pair serves several colours and tells them apart by row number, so BackColor,
// TextColor and BorderColor must stand together in that order from kFirstColorRow.
template <class Self>
PropertyRow colorPropertyRow(const core::TermPair& name, int32_t id,
                             const core::TermPair* alias = nullptr) {
  return row(propertyGetter<&Self::getColor>(), propertySetter<&Self::setColor>(), name, id,
             ids::kTYPE_Color, alias);
}

template <class Self>
PropertyRow fontRow(int32_t id) {
  return row(propertyGetter<&Self::getFont>(), propertySetter<&Self::setFont>(), kFont, id,
             ids::kTYPE_Font);
}

template <class Self>
PropertyRow borderRow(int32_t id) {
  return row(propertyGetter<&Self::getBorder>(), propertySetter<&Self::setBorder>(), kBorder, id,
             ids::kTYPE_Border);
}

// The accessors subtract kFirstCoordinateRow from the row number: if that is 5, row 7 gives 2,
// which is "Right". The rows must therefore run Left, Top, Right, Bottom without a gap.
template <class Self>
PropertyRow coordinateRow(const core::TermPair& name, int32_t id) {
  return row(propertyGetter<&Self::getCoordinate>(), propertySetter<&Self::setCoordinate>(), name,
             id, ids::kTYPE_Number);
}

// The type should be the area's own placement enumeration, because setPlacement refuses values of
// another one.
template <class Self>
PropertyRow placementRow(int32_t id, const CLSID& type) {
  return row(propertyGetter<&Self::getPlacement>(), propertySetter<&Self::setPlacement>(),
             kPlacement, id, type);
}

}  // namespace chart::area_rows
