// The list forms of a time scale and of its levels.
#include <vector>

#include "engine/ChartAttributeEnumerations.h"
#include "gantt/TimeScale.h"
#include "gantt/TimeScaleItem.h"
#include "module/ChartException.h"
#include "module/ProcessServices.h"
#include "platform/com/HResultException.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"

namespace chart {

namespace {

constexpr int32_t kScaleFormatVersion = 3;
constexpr int32_t kLevelFormatVersion = 8;
// Below the two markers, a version, a unit and a repetition no level fits.
constexpr std::size_t kMinLevelBytes = 17;
// The list of a level's labels: outer version, inner version, count, greatest gap.
constexpr int32_t kLabelsOuterVersion = 0;
constexpr int32_t kLabelsInnerVersion = 1;

/// A level's fields, read before the level changes.
struct StagedLevel {
  int32_t unit = 0;
  int32_t repetition = 0;
  bool isVisible = false;
  core::KyLine pointLines;
  core::Color lineColor;
  int32_t dayFormat = 0;
  core::LocalWString format;
  core::Color backColor;
  core::Color textColor;
  bool showPeriodicalLabels = false;
  /// The labels read, in a list of their own until the whole level is read.
  com::ComPtr<IntervalList> labels;
};

void writeNoLabels(core::ListOutStream& stream) {
  stream.putBeginOfList();
  stream.put(kLabelsOuterVersion);
  stream.putBeginOfList();
  stream.put(kLabelsInnerVersion);
  stream.put(uint32_t{0});
  stream.put(int64_t{0});
  stream.putEndOfList();
  stream.putEndOfList();
}

/// Reads a level's labels into a new list, so that damage later in the level changes nothing.
com::ComPtr<IntervalList> readLabels(core::IInPersistenceStorage* storage) {
  com::ComPtr<IntervalList> labels =
      createProcessObject<IntervalList>(ids::kCLSID_TimeScaleItemLabels);
  com::ComPtr<core::PersistentObject> form =
      com::queryInterface<core::PersistentObject>(labels.get());
  if (!form) throwChartError("IDS_TIMESCALE_ERR_NOTCREATED");
  com::throwIfFailed(form->load(storage));
  return labels;
}

void skipList(core::ListInStream& stream) {
  stream.getBeginOfList();
  stream.skipListContent();
  stream.getEndOfList();
}

}  // namespace

HRESULT TimeScaleItem::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_TimeScaleItem);
}

HRESULT TimeScaleItem::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kLevelFormatVersion, [&](core::ListOutStream& stream) {
    stream.put(m_unit);
    stream.put(m_repetition);
    stream.put(m_isVisible);
    core::to_stream(stream, m_pointLines);
    core::to_stream(stream, m_lineColor);
    stream.put(m_dayFormat);
    m_format.serialize(stream);
    if (com::ComPtr<core::PersistentObject> labels =
            com::queryInterface<core::PersistentObject>(m_labels.get()))
      com::throwIfFailed(labels->save(storage));
    else
      writeNoLabels(stream);
    core::to_stream(stream, m_backColor);
    core::to_stream(stream, m_textColor);
    stream.put(m_showPeriodicalLabels);
  });
}

HRESULT TimeScaleItem::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t version) {
        StagedLevel staged{
            m_unit,   m_repetition, m_isVisible, m_pointLines,           m_lineColor, m_dayFormat,
            m_format, m_backColor,  m_textColor, m_showPeriodicalLabels, nullptr};
        staged.unit = stream.getInt();
        // Any repetition is kept as stored: the model and the designer may hold one below 1, and the
        // layout steps by none then.
        staged.repetition = stream.getInt();
        if (version < 5) stream.getBool();
        if (version >= 1) staged.isVisible = stream.getBool();
        if (version >= 2) {
          core::from_stream(stream, staged.pointLines);
          core::from_stream(stream, staged.lineColor);
        }
        if (version >= 3) staged.dayFormat = stream.getInt();
        if (version >= 4) staged.format.deserialize(stream);
        if (version >= 6) {
          if (version < 8) stream.getBool();
          if (m_labels)
            staged.labels = readLabels(storage);
          else
            skipList(stream);
        }
        if (version >= 7) {
          core::from_stream(stream, staged.backColor);
          core::from_stream(stream, staged.textColor);
        }
        if (version >= 8) staged.showPeriodicalLabels = stream.getBool();
        // Only an item of its enumeration can be written back.
        if (!holdsEnumerationItems({{ids::kTYPE_TimeScaleUnitType, staged.unit},
                                    {ids::kTYPE_TimeScaleDayFormat, staged.dayFormat}}))
          throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
        return staged;
      },
      [&](StagedLevel&& staged) {
        m_unit = staged.unit;
        m_repetition = staged.repetition;
        m_isVisible = staged.isVisible;
        m_pointLines = staged.pointLines;
        m_lineColor = staged.lineColor;
        m_dayFormat = staged.dayFormat;
        m_format = std::move(staged.format);
        m_backColor = staged.backColor;
        m_textColor = staged.textColor;
        m_showPeriodicalLabels = staged.showPeriodicalLabels;
        if (staged.labels) m_labels->assign(staged.labels.get());
      });
}

HRESULT TimeScale::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_TimeScale);
}

HRESULT TimeScale::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kScaleFormatVersion, [&](core::ListOutStream& stream) {
    stream.put(m_location);
    stream.put(static_cast<uint32_t>(m_levels.size()));
    for (const com::ComPtr<ITimeScaleItem>& level : m_levels) {
      com::ComPtr<core::PersistentObject> form =
          com::queryInterface<core::PersistentObject>(level.get());
      if (!form) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
      com::throwIfFailed(form->save(storage));
    }
    stream.put(m_isTransparent);
    core::to_stream(stream, m_backColor);
    core::to_stream(stream, m_textColor);
    stream.put(m_currentLevelIndex);
  });
}

HRESULT TimeScale::load(core::IInPersistenceStorage* storage) {
  struct Staged {
    int32_t location = 0;
    std::vector<com::ComPtr<ITimeScaleItem>> levels;
    bool isTransparent = false;
    core::Color backColor;
    core::Color textColor;
    int32_t currentLevelIndex = 0;
  };
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t version) {
        Staged staged{0, {}, m_isTransparent, m_backColor, m_textColor, m_currentLevelIndex};
        staged.location = stream.getInt();
        const uint32_t count = stream.getUInt();
        // A scale read from XML may hold no level; that saves, so it loads too.
        if (count > stream.remaining() / kMinLevelBytes)
          throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
        staged.levels.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
          com::ComPtr<ITimeScaleItem> level = createLevelObject();
          com::ComPtr<core::PersistentObject> form =
              com::queryInterface<core::PersistentObject>(level.get());
          if (!form) throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
          com::throwIfFailed(form->load(storage));
          staged.levels.push_back(std::move(level));
        }
        if (version >= 1) {
          staged.isTransparent = stream.getBool();
          core::from_stream(stream, staged.backColor);
        }
        if (version >= 2) core::from_stream(stream, staged.textColor);
        if (version >= 3) staged.currentLevelIndex = stream.getInt();
        if (!holdsEnumerationItems({{ids::kTYPE_TimeScalePosition, staged.location}}))
          throwChartError("IDS_CHART_ERR_STREAM_DAMAGED");
        return staged;
      },
      [&](Staged&& staged) {
        // The stored index may name no level read; it is held to the levels, as the XML reader
        // holds its own, so that the scale saves what it shows.
        m_currentLevelIndex = staged.currentLevelIndex;
        adoptLevels(std::move(staged.levels));
        m_location = staged.location;
        m_isTransparent = staged.isTransparent;
        m_backColor = staged.backColor;
        m_textColor = staged.textColor;
      });
}

}  // namespace chart
