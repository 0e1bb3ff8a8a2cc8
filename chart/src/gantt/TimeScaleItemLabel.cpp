/*
 * Keeps a label's text, details and colours, serves them to scripts by property number and reads
 * and writes them as a versioned list. The date is read from the label's entry in the owner list,
 * and that list is asked to move the entry when the date changes. Script access first goes from
 * the label through the list to the level and is refused when that chain is broken. A script write
 * of anything but the date then travels back along the chain as a change event.
 */
#include "gantt/TimeScaleItemLabel.h"

#include "gantt/GanttScriptSupport.h"
#include "gantt/TimeScaleScriptSupport.h"
#include "module/ProcessServices.h"
#include "module/ValuePersistence.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/RecordValues.h"
#include "script/ValueTypeSupport.h"

namespace chart {

namespace {

constexpr int32_t kFormattedTextInPlaceVersion = 4;
constexpr int32_t kReadValueFormVersion = 2;

/// What a label's list holds, read before anything of the label changes.
struct LabelStreamForm {
  core::FormattedString text;
  core::GenericValue details;
  core::Color lineColor;
  core::Color textColor;
};

}  // namespace

void TimeScaleItemLabel::setText(const core::FormattedString& text) {
  if (!(text == m_text)) m_text = text;
}

// Takes over the content only: the owner, the entry and with it the date stay this label's own. An
// object that is no label is ignored.
void TimeScaleItemLabel::copyFrom(IUnknown* other) {
  com::ComPtr<ITimeScaleItemLabel> label = com::queryInterface<ITimeScaleItemLabel>(other);
  if (!label) return;
  m_text = label->getText();
  m_details = label->getDetails();
  m_lineColor = label->getLineColor();
  m_textColor = label->getTextColor();
}

void TimeScaleItemLabel::moveBegin(core::Date date) {
  // The entry means something only while an owner is set, so the owner is tested before the entry
  // is read. An equal date is no move.
  if (m_owner && !(date == m_entry->first)) m_owner->moveEntry(m_entry, date);
}

ITimeScaleItem& TimeScaleItemLabel::requireLevel() {
  com::ComPtr<TimeScaleLabelOwner> list = com::queryInterface<TimeScaleLabelOwner>(m_owner);
  // A label of a level that has left its scale is as deleted as the level.
  return requireLevelInScale(list ? list->getLevel() : nullptr);
}

void TimeScaleItemLabel::notifyOwner() {
  if (com::ComPtr<TimeScaleLabelOwner> list = com::queryInterface<TimeScaleLabelOwner>(m_owner))
    list->notifyItemChanged(static_cast<ITimeScaleItemLabel*>(this));
}

bool TimeScaleItemLabel::getPropVal(int32_t prop, core::GenericValue& value) {
  ITimeScaleItem& level = requireLevel();
  switch (prop) {
    case kDate:
      value.assign(getDate());
      return true;
    case kText: {
      // Without a current language there is no text to choose, so a read succeeds with Undefined;
      // setPropVal refuses the write with false.
      const std::optional<tql::WString> language = timeScaleLanguage(&level);
      if (!language) {
        value.setUndefined();
        return true;
      }
      const tql::WString text = m_text.getString(*language);
      if (!m_text.getFormatted()) {
        value.assign(text);
        return true;
      }
      com::ComPtr<core::IFormattedStringValue> formatted =
          createProcessObject<core::IFormattedStringValue>(ids::kCLSID_FormattedStringValue);
      if (!formatted) {
        value.setUndefined();
        return true;
      }
      // The value carries the current language's text alone, with the formatted flag set.
      formatted->set(core::FormattedString(core::LocalWString(*language, text), true));
      value.assign(formatted.get());
      return true;
    }
    case kDetails:
      value = m_details;
      return true;
    case kLineColor:
      putColorValue(value, m_lineColor);
      return true;
    case kTextColor:
      putColorValue(value, m_textColor);
      return true;
    default:
      return false;
  }
}

bool TimeScaleItemLabel::setPropVal(int32_t prop, const core::GenericValue& value) {
  ITimeScaleItem& level = requireLevel();
  switch (prop) {
    case kDate:
      // Returns past notifyOwner, so this method sends no item event for a new date.
      moveBegin(entryDateOf(value));
      return true;
    case kText: {
      const std::optional<tql::WString> language = timeScaleLanguage(&level);
      if (!language) return false;
      if (com::ComPtr<core::IFormattedStringValue> formatted =
              value.queryObject<core::IFormattedStringValue>()) {
        core::FormattedString text;
        formatted->get(text);
        setText(text);
      } else {
        if (!value.isString()) throw core::property_type_mismatch();
        // A plain string makes a new unformatted text with one language in it, so texts in other
        // languages go with the old value.
        setText(core::FormattedString(core::LocalWString(*language, stringOf(value)), false));
      }
      break;
    }
    case kDetails:
      m_details = value;
      break;
    case kLineColor:
      m_lineColor = colorOf(value);
      break;
    case kTextColor:
      m_textColor = colorOf(value);
      break;
    default:
      return false;
  }
  // Reached only when a value was taken; a refused one has returned or thrown before this. The
  // event is sent even if the new text equals the old.
  notifyOwner();
  return true;
}

HRESULT TimeScaleItemLabel::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_TimeScaleItemLabel);
}

HRESULT TimeScaleItemLabel::save(core::IOutPersistenceStorage* storage) {
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.putBeginOfList();
    stream.put(int32_t{0});
    stream.putEndOfList();
    // The language strings are written here, and the whole formatted text once more as the last
    // field; load prefers the last one and falls back to these when it is empty.
    m_text.getData().serialize(stream);
    writeValueInMode(*storage, m_details, 0);
    m_lineColor.serialize(stream);
    m_textColor.serialize(stream);
    m_text.serialize(stream);
  });
}

HRESULT TimeScaleItemLabel::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t version) {
        // Starting from the current values lets the fields that an older list lacks keep them:
        // version 0 has no details or colours, so those three stay as they are.
        LabelStreamForm form{m_text, m_details, m_lineColor, m_textColor};
        stream.getBeginOfList();
        stream.getInt();
        stream.skipListContent();
        stream.getEndOfList();
        core::LocalWString plain;
        // Version 4 has the formatted text in this place and no plain one. Version 2 reads the
        // plain text here, then the details in their other form and both colours, and ends with
        // the plain text marked unformatted. Version 5 reads the plain text here and the formatted
        // one after the colours.
        if (version == kFormattedTextInPlaceVersion)
          form.text.deserialize(stream);
        else
          plain.deserialize(stream);
        if (version >= 1) {
          readValueInForm(*storage, form.details, version != kReadValueFormVersion);
          form.lineColor.deserialize(stream);
          form.textColor.deserialize(stream);
        }
        if (version >= kFormatVersion) {
          form.text.deserialize(stream);
          if (form.text.empty()) form.text = core::FormattedString(plain, false);
        } else if (version != kFormattedTextInPlaceVersion) {
          form.text = core::FormattedString(plain, false);
        }
        return form;
      },
      [&](LabelStreamForm form) {
        m_text = std::move(form.text);
        m_details = std::move(form.details);
        m_lineColor = form.lineColor;
        m_textColor = form.textColor;
      });
}

HRESULT createTimeScaleItemLabelInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<TimeScaleItemLabel, com::Aggregation::Supported>::create(outer, iid, out);
}

}  // namespace chart
