/*
 * Implements a single data column: its attachment test, its read-only script properties, its
 * stored form and the defaults for a new name and title. A script read first asks the owner
 * whether the column is still listed and only then looks at the fields. Loading collects a whole
 * column aside and moves it into the object at the end, while the owner is not part of the stored
 * form and has to be set by the collection.
 */
#include "gantt/GanttChartDataColumnObject.h"

#include "gantt/GanttDataInterfaces.h"
#include "gantt/GanttScriptSupport.h"
#include "module/ChartRuntime.h"
#include "module/ChartStrings.h"
#include "module/ProcessServices.h"
#include "platform/com/Creator.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/RecordValues.h"
#include "platform/tql/StringUtil.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

namespace {

// Takes the stored fields while a list is being read, so that a read that stops half way has
// changed nothing in the column itself.
struct StagedColumn {
  uint64_t id = kNullColumnId;
  tql::WString names[2];
  core::LocalWString title;
  core::TypeDomainPattern valueType;
  bool sampleData = false;
};

}  // namespace

// An owner and an id are not enough: the owner's collection, own or sample as m_sampleData says,
// must still list this very object. A column that a script holds after its removal from the list
// therefore counts as not attached.
bool GanttChartDataColumnObject::isAttached() {
  if (!m_owner || m_id == kNullColumnId) return false;
  IGanttChartDataColumns* columns = m_owner->getDataColumns(m_sampleData);
  return columns && columns->contains(this);
}

tql::WString GanttChartDataColumnObject::getName(int32_t language) {
  return language == 0 || language == 1 ? m_names[language] : tql::WString();
}

void GanttChartDataColumnObject::setName(std::u16string_view name, int32_t language) {
  if (language == 0 || language == 1) m_names[language] = tql::WString(name);
}

bool GanttChartDataColumnObject::getPropVal(int32_t prop, core::GenericValue& value) {
  requireAliveEntry(isAttached());
  switch (prop) {
    case kName: {
      // The name in the script language of the process; a language without a name is not read.
      core::MODX_Process* process = core::current_process();
      // Without a current process the English name (language 0) is read.
      const int32_t language = process ? process->getScriptVariant() : 0;
      if (language != 0 && language != 1) return false;
      value = core::GenericValue(core::Value(m_names[language]));
      return true;
    }
    case kTitle: {
      // m_owner can be used without a test here because isAttached, required above, is false for a
      // column with no owner. Without a language context the title reads as an empty string.
      xmob::IXmobFactory* context = m_owner->getLanguageContext();
      value = core::GenericValue(core::Value(
          context ? m_title.getString(context->languageCode().view()) : tql::WString()));
      return true;
    }
    case kValueType:
      value = core::GenericValue(core::Value(core::create_type_domain_val(m_valueType)));
      return true;
    default:
      return false;
  }
}

HRESULT GanttChartDataColumnObject::getClassID(CLSID* out) {
  return core::answerClassID(out, ids::kCLSID_GanttChartDataColumn);
}

HRESULT GanttChartDataColumnObject::save(core::IOutPersistenceStorage* storage) {
  // The order of the puts is the stored format: load reads the same six items in the same order,
  // so a change here needs the same change there.
  return core::saveVersionedList(storage, kFormatVersion, [&](core::ListOutStream& stream) {
    stream.put(static_cast<int64_t>(m_id));
    stream.put(m_names[0]);
    stream.put(m_names[1]);
    m_title.serialize(stream);
    m_valueType.serialize(stream);
    stream.put(m_sampleData);
  });
}

HRESULT GanttChartDataColumnObject::load(core::IInPersistenceStorage* storage) {
  return core::loadVersionedList(
      storage,
      [&](core::ListInStream& stream, int32_t) {
        StagedColumn staged;
        staged.id = static_cast<uint64_t>(stream.getInt64());
        staged.names[0] = stream.getWString();
        staged.names[1] = stream.getWString();
        staged.title.deserialize(stream);
        staged.valueType.deserialize(stream);
        staged.sampleData = stream.getBool();
        return staged;
      },
      [&](StagedColumn&& staged) {
        // Reached with a completely read column. m_owner is left as it was.
        m_id = staged.id;
        m_names[0] = std::move(staged.names[0]);
        m_names[1] = std::move(staged.names[1]);
        m_title = std::move(staged.title);
        m_valueType = std::move(staged.valueType);
        m_sampleData = staged.sampleData;
      });
}

void GanttChartDataColumnObject::copyLanguageText(std::u16string_view targetCode,
                                                  std::u16string_view sourceCode) {
  // Only the title has text per language code; the two script names stay as they are. Without a
  // ChartRuntime nothing is copied.
  if (ChartRuntime* service = getChartRuntime())
    service->copyLanguageText(m_title, targetCode, sourceCode);
}

HRESULT createGanttChartDataColumnInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<GanttChartDataColumnObject, com::Aggregation::Supported>::create(outer, iid,
                                                                                       out);
}

tql::WString makeDefaultColumnName(uint32_t n) {
  tql::WString name(u"Column");
  name += core::string_ui64to(n, 10);
  return name;
}

core::LocalWString makeDefaultColumnTitle(std::u16string_view languageCode, uint32_t n) {
  // With no language code there is no language to keep the text under, so the title stays empty.
  if (languageCode.empty()) return core::LocalWString();
  tql::WString text(u"<");
  text += loadChartString("IDS_GANTTCHARTDTCOLUMN_DEFAULTTITLE");
  text += u" ";
  text += core::string_ui64to(n, 10);
  text += u">";
  return core::LocalWString(languageCode, std::move(text));
}

}  // namespace chart
