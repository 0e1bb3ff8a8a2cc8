// The component's exception for errors of the host's pivot source and its exception object.
#include <gtest/gtest.h>

#include "module/ChartStrings.h"
#include "pivot/PivotSourceTranslatorException.h"
#include "platform/com/Creator.h"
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
  EXPECT_EQ(error.message(), chart::loadChartString("IDS_PIVOTSOURCETRANSLATOR_ERROR_DATASOURCEERROR"));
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
  EXPECT_EQ(static_cast<const PivotSourceTranslatorException*>(object->getException())->errorKind(), 1);
  EXPECT_EQ(object->getException()->message(), tql::WString(u"Lost"));
}

}  // namespace
