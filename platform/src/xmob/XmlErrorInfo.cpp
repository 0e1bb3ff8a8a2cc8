/*
 * Packs the details of one XML parse error into a reference-counted COM object that callers reach
 * through xml2::IXmlErrorInfo. The details are set once at construction and only read afterwards,
 * so the object lives exactly as long as its references.
 */
#include "XmlErrorInfo.h"

#include "platform/com/InterfaceMap.h"
#include "platform/com/RefCount.h"
#include "platform/memx/Memx.h"

namespace xmob {
namespace {

class XmlErrorInfo final : public xml2::IXmlErrorInfo {
 public:
  XmlErrorInfo(xml2::ParseFailure failure, xml2::Position position, int32_t parserCode,
               tql::WString text)
      : m_failure(failure),
        m_position(position),
        m_parserCode(parserCode),
        m_text(std::move(text)) {}

  HRESULT QueryInterface(const IID& iid, void** out) override {
    return com::queryInterfaceFromMap<XmlErrorInfo>(this, kInterfaceMap, iid, out);
  }
  uint32_t AddRef() override { return m_refs.increment(); }
  uint32_t Release() override {
    // The count is kept in a local because the object, m_refs included, is gone once the last
    // reference deletes it.
    uint32_t left = m_refs.decrement();
    if (left == 0) {
      m_refs.markDestroying();
      memx_delete_size(this);
    }
    return left;
  }

  xml2::ParseFailure failure() override { return m_failure; }
  xml2::Position position() override { return m_position; }
  int32_t parserCode() override { return m_parserCode; }
  // The reference points into the object, so a caller must hold the object while using the text.
  const tql::WString& text() override { return m_text; }

 private:
  static constexpr com::InterfaceEntry<XmlErrorInfo> kInterfaceMap[] = {
      com::entry<XmlErrorInfo, xml2::IXmlErrorInfo>()};

  com::RefCount m_refs;
  xml2::ParseFailure m_failure;
  xml2::Position m_position;
  int32_t m_parserCode;
  tql::WString m_text;
};

}  // namespace

com::ComPtr<IUnknown> makeXmlErrorInfo(xml2::ParseFailure failure, xml2::Position position,
                                       int32_t parserCode, const tql::WString& text) {
  // Allocated with memx_new to match the memx_delete_size in Release.
  XmlErrorInfo* info = memx_new<XmlErrorInfo>(failure, position, parserCode, text);
  return com::ComPtr<IUnknown>(info);
}

}  // namespace xmob
