#pragma once
// Shared pieces of the chart's binary stream form: its versions, the bounds the reader holds
// counts to, and the value and sub-object items both directions use.
#include <cstdint>

#include "platform/com/Unknown.h"

namespace core {
class ListInStream;
struct IOutPersistenceStorage;
struct IInPersistenceStorage;
class Value;
}  // namespace core

namespace chart {

/// The versions the writer writes; the reader takes every older main-list version.
inline constexpr int32_t kChartStreamHeaderVersion = 11;
inline constexpr int32_t kChartStreamVersion = 74;

/// More palette colours, or trend-line collections, than this make a stream damaged.
inline constexpr uint32_t kMaxStreamListCount = 1u << 16;

/// Raises the component's "damaged stream" error.
[[noreturn]] void throwDamagedChartStream();

/// The next double of stream; an infinity or NaN, which no XML form can write, raises the
/// "damaged stream" error. Every binary reader of the component takes its doubles through it.
double readFiniteStreamDouble(core::ListInStream& stream);

/// Writes a value in the form of mode (0: the platform's generic form; else the component's).
void writeStreamValue(core::IOutPersistenceStorage& storage, const core::Value& value,
                      int32_t mode);

/// Saves object through its PersistentObject interface. An object that is absent or cannot save
/// itself in this build is written as an empty list, which readers skip.
void saveStreamObject(core::IOutPersistenceStorage& storage, IUnknown* object);

}  // namespace chart
