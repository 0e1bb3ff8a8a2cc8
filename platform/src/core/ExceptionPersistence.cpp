#include "platform/core/ExceptionPersistence.h"

#include "platform/core/HostHooks.h"
#include "platform/core/ListStream.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"

namespace core {

namespace {
constexpr int32_t kFormatVersion = 0;
}  // namespace

void serializeException(IOutPersistenceStorage& storage, const Exception& exception) {
  // Decide about the inner object before anything is written.
  com::ComPtr<PersistentObject> inner = com::queryInterface<PersistentObject>(exception.object());
  CLSID innerClass{};
  if (inner && FAILED(inner->getClassID(&innerClass))) inner = nullptr;
  ListOutStream& stream = *storage.getListStream();
  stream.putBeginOfList();
  stream.put(kFormatVersion);
  stream.put(exception.kind());
  stream.put(exception.message());
  stream.put(exception.source());
  stream.put(static_cast<uint32_t>(exception.categories()));
  stream.put(exception.extraText());
  stream.put(exception.isOnClientFromServer());
  stream.put(inner != nullptr);
  if (inner) {
    stream.put(innerClass);
    if (FAILED(inner->save(&storage)))
      throwPlatformError(u"The inner exception object could not be written");
  }
  stream.putEndOfList();
}

void deserializeException(IInPersistenceStorage& storage, Exception& target) {
  ListInStream& stream = *storage.getListStream();
  stream.getBeginOfList();
  stream.getInt();
  const GUID kind = stream.getGUID();
  tql::WString message = stream.getWString();
  const GUID source = stream.getGUID();
  const Exception::CategorySet categories = stream.getUInt();
  tql::WString extraText = stream.getWString();
  const bool onClientFromServer = stream.getBool();
  com::ComPtr<IUnknown> inner;
  if (stream.getBool()) {
    const CLSID innerClass = stream.getGUID();
    com::ComPtr<PersistentObject> object = createObject<PersistentObject>(innerClass);
    if (!object)
      throwPlatformError(u"Damaged stream: no class is registered for the inner exception object");
    if (FAILED(object->load(&storage)))
      throwPlatformError(u"Damaged stream: the inner exception object could not be read");
    inner = com::queryInterface<IUnknown>(object.get());
  }
  stream.skipListContent();
  stream.getEndOfList();
  Exception read(kind, std::move(message), std::move(inner), source, categories,
                 std::move(extraText));
  if (onClientFromServer) read.setOnClientFromServer();
  target = std::move(read);
}

}  // namespace core
