#include "chartobject/AutoItemText.h"

#include <string>
#include <vector>

#include "chartobject/ChartItemInterfaces.h"
#include "module/ChartStrings.h"
#include "platform/xmob/XmobInterfaces.h"

namespace chart {

core::LocalWString autoItemText(const tql::WString& code, std::u16string_view word, bool sample,
                                uint32_t number) {
  std::u16string text(word);
  text += u' ';
  for (char digit : std::to_string(number)) text.push_back(static_cast<char16_t>(digit));
  if (sample) text = u"<" + text + u">";
  // The entry takes the code as it is, shared: a store of many items then keeps one code rather
  // than a copy beside every item's text.
  std::vector<core::LocalWStringItem> entry;
  entry.push_back({code, tql::WString(text)});
  return core::LocalWString(std::move(entry));
}

const AutoItemTextFormRef& AutoItemTextForms::current(IChartItemStore& store,
                                                      std::string_view key) {
  static const AutoItemTextFormRef kNone;
  xmob::IXmobFactory* context = store.getLanguageContext();
  if (!context) return kNone;
  tql::WString code = context->languageCode();
  tql::WString word = loadChartString(key);
  const bool sample = store.isSampleData();
  if (!m_current || !m_current->gives(code, word, sample))
    m_current =
        AutoItemTextFormRef::adopt(new AutoItemTextForm(std::move(code), std::move(word), sample));
  return m_current;
}

}  // namespace chart
