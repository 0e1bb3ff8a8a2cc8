#pragma once
// The written form of an enumeration's items, and its conversion at compile time into the item
// records and the presentation key table that the platform's enumeration bases take.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "enums/EnumItems.h"
#include "platform/core/EnumBases.h"
#include "platform/core/Terms.h"

namespace chart {

/// One item as the tables write it. The row owns the item's name pair, so the table must have
/// static storage: the item records point at it.
struct EnumItemRow {
  int32_t number;
  core::TermPair name;
  const char* key;
  bool deprecated = false;
};

/// The item records and key table of a static row table Rows.
template <const auto& Rows>
class EnumItemTableOf {
  static constexpr std::size_t kCount = std::size(Rows);

  template <std::size_t... I>
  static constexpr std::array<core::EnumValItem, kCount> makeItems(std::index_sequence<I...>) {
    return {core::EnumValItem(Rows[I].number, &Rows[I].name, Rows[I].deprecated)...};
  }
  template <std::size_t... I>
  static constexpr std::array<core::EnumPresentationKey, kCount + 1> makeKeys(
      std::index_sequence<I...>) {
    return {core::EnumPresentationKey{Rows[I].number, Rows[I].key}...,
            core::EnumPresentationKey{0, nullptr}};
  }

 public:
  static constexpr std::array<core::EnumValItem, kCount> items =
      makeItems(std::make_index_sequence<kCount>());
  static constexpr std::array<core::EnumPresentationKey, kCount + 1> keys =
      makeKeys(std::make_index_sequence<kCount>());
  static constexpr EnumItemTable table{items, keys};
};

}  // namespace chart
