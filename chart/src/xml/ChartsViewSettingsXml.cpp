/*
 * Carries a view settings object to and from XML through one numbered property, the animation
 * item. Writer and reader share the property number and the enumeration table, so what one puts
 * out the other takes back.
 */
#include "xml/ChartsViewSettingsXml.h"

#include "engine/IChartsViewSettings.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {
constexpr int32_t kAnimation = 0;
}  // namespace

void writeChartsViewSettingsXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                                xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                                const core::Value& value) {
  com::ComPtr<IChartsViewSettings> settings = value.queryObject<IChartsViewSettings>();
  if (!settings) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  out.writeEnum(kAnimation, xmlenum::kChartAnimation, settings->getAnimation());
}

void readChartsViewSettingsXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                               xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                               core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IChartsViewSettings> settings =
      in.newObject<IChartsViewSettings>(ids::kCLSID_ChartsViewSettings);
  in.readProperties([&](int32_t number) {
    // False tells readProperties that the number was not handled here; true says the callback has
    // consumed the element.
    if (number != kAnimation) return false;
    settings->setAnimation(in.readEnum(xmlenum::kChartAnimation));
    return true;
  });
  // Reached only after the whole element was read, so an error raised on the way leaves result
  // untouched.
  result.assign(settings.get());
}

}  // namespace chart
