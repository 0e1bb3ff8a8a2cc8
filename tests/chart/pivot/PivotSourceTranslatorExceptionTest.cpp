// The component's exception for errors of the host's pivot source and its exception object.
#include <gtest/gtest.h>

#include "module/ChartStrings.h"
#include "pivot/PivotSourceTranslatorException.h"
#include "platform/com/Creator.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PivotSourceException.h"

namespace {

using chart::PivotSourceTranslatorException;
using chart::PivotSourceTranslatorExceptionObject;

TEST(PivotSourceTranslatorExceptionTest, ADataSourceErrorCarriesItsTextAndTheSourceError) {
  auto inner = com::makeObject<PivotSourceTranslatorExceptionObject, core::IExceptionObject>();
  const PivotSourceTranslatorException error(PivotSourceTranslatorException::kDataSourceError,
                                             com::ComPtr<IUnknown>(inner.get()));
  EXPECT_EQ(error.kind(), ids::kPivotSourceTranslatorErrorKind);
  EXPECT_EQ(error.errorKind(), 1);
  EXPECT_EQ(error.message(),
            chart::loadChartString("IDS_PIVOTSOURCETRANSLATOR_ERROR_DATASOURCEERROR"));
  EXPECT_EQ(error.object(), inner.get());
  EXPECT_TRUE(PivotSourceTranslatorException().message().empty());
}

TEST(PivotSourceTranslatorExceptionTest, TheObjectRaisesACopyCaughtEitherWay) {
  auto object = com::makeObject<PivotSourceTranslatorExceptionObject, core::IExceptionObject>();
  EXPECT_TRUE(object->getException()->message().empty());
  object->assign(PivotSourceTranslatorException(PivotSourceTranslatorException::kDataSourceError));
  object->setDescription(u"No data");
  object->setOnClientFromServer();
  try {
    object->raise();
  } catch (const PivotSourceTranslatorException& raised) {
    EXPECT_EQ(raised.errorKind(), 1);
    EXPECT_EQ(raised.message(), tql::WString(u"No data"));
    EXPECT_TRUE(raised.isOnClientFromServer());
  }
  EXPECT_THROW(object->raise(), core::Exception);

  // Assigning a plain platform exception keeps the kind held before.
  object->assign(core::PivotSourceException(u"Lost"));
  EXPECT_EQ(static_cast<const PivotSourceTranslatorException*>(object->getException())->errorKind(),
            1);
  EXPECT_EQ(object->getException()->message(), tql::WString(u"Lost"));
}

TEST(PivotSourceTranslatorExceptionTest,
     TheStreamFormKeepsKindTextAndFlagsAndDamageChangesNothing) {
  void* refused = &refused;
  EXPECT_EQ(chart::createPivotSourceTranslatorExceptionInstance(
                reinterpret_cast<IUnknown*>(&refused), core::IExceptionObject::iid, &refused),
            CLASS_E_NOAGGREGATION);
  EXPECT_EQ(refused, nullptr);
  com::ComPtr<core::IExceptionObject> made;
  ASSERT_EQ(chart::createPivotSourceTranslatorExceptionInstance(
                nullptr, core::IExceptionObject::iid, made.putVoid()),
            S_OK);
  EXPECT_EQ(static_cast<const PivotSourceTranslatorException*>(made->getException())->errorKind(),
            0);
  EXPECT_TRUE(made->getException()->message().empty());

  auto saved = com::makeObject<PivotSourceTranslatorExceptionObject, core::IExceptionObject>(
      PivotSourceTranslatorException(PivotSourceTranslatorException::kDataSourceError));
  saved->setDescription(u"No data");
  saved->setOnClientFromServer();
  com::ComPtr<core::MemoryOutStorage> out = core::MemoryOutStorage::create();
  ASSERT_EQ(com::queryInterface<core::PersistentObject>(saved.get())->save(out.get()), S_OK);
  const std::vector<uint8_t> bytes = out->takeBytes();

  com::ComPtr<core::PersistentObject> loaded =
      com::queryInterface<core::PersistentObject>(made.get());
  const std::vector<uint8_t> damaged(bytes.begin(),
                                     bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
  EXPECT_NE(loaded->load(core::MemoryInStorage::create(damaged).get()), S_OK);
  EXPECT_EQ(static_cast<const PivotSourceTranslatorException*>(made->getException())->errorKind(),
            0);
  EXPECT_TRUE(made->getException()->message().empty());

  ASSERT_EQ(loaded->load(core::MemoryInStorage::create(bytes).get()), S_OK);
  const core::Exception* read = made->getException();
  EXPECT_EQ(static_cast<const PivotSourceTranslatorException*>(read)->errorKind(), 1);
  EXPECT_EQ(read->message(), tql::WString(u"No data"));
  EXPECT_EQ(read->kind(), ids::kPivotSourceTranslatorErrorKind);
  EXPECT_TRUE(read->isOnClientFromServer());
  CLSID clsid{};
  EXPECT_EQ(loaded->getClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, ids::kCLSID_PivotSourceTranslatorException);
}

}  // namespace
