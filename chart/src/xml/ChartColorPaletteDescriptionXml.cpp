/*
 * Converts a colour palette description to and from its XML properties. The writer emits a
 * property when it departs from a baseline: the Auto kind, an automatic colour, a new object's
 * colour limit or an empty custom set. The reader starts from a new description and lets
 * readProperties call back for the properties it meets, so a property that does not occur keeps
 * the new object's setting. Custom colours may arrive in two shapes: an array is applied at once,
 * while single colours are gathered during the loop and applied after it.
 */
#include "xml/ChartValueTypeXml.h"

#include <vector>

#include "engine/IChartColorPaletteDescription.h"
#include "platform/core/PlatformArray.h"
#include "platform/core/RecordValues.h"
#include "script/PaletteColorAlgorithm.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

// The writer passes these numbers to XmlObjectWriter and the reader switches on the same ones, so
// a new property needs an entry here, a write and a case.
enum PaletteProperty : int32_t {
  kColorPalette = 0,
  kGradientPaletteStartColor = 1,
  kGradientPaletteEndColor = 2,
  kGradientPaletteMaxColors = 3,
  kPaletteColor = 4,
};

}  // namespace

void writeChartColorPaletteDescriptionXml(xmob::IXmobTypeBinding* binding,
                                          xmob::IXmobSerializer* serializer,
                                          xmob::IXmobWriter* writer,
                                          xmob::IXmobWriteContext* context,
                                          const core::Value& value) {
  com::ComPtr<IChartColorPaletteDescription> palette =
      value.queryObject<IChartColorPaletteDescription>();
  if (!palette) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  com::ComPtr<IChartColorPaletteDescription> fresh = out.newDefault<IChartColorPaletteDescription>(
      ids::kCLSID_ChartColorPaletteDescription, value);

  // Compared with Auto, not with a new object: hosts before 8.3.10 start from Palette32, and their
  // documents name it.
  if (palette->getColorPalette() != static_cast<int32_t>(PaletteKind::Auto))
    out.writeEnum(kColorPalette, xmlenum::kChartColorPalette, palette->getColorPalette());
  // An automatic colour counts as not set and is left out, whatever fresh holds.
  if (!palette->getGradientPaletteStartColor().isAutomatic())
    out.writeColor(kGradientPaletteStartColor, palette->getGradientPaletteStartColor());
  if (!palette->getGradientPaletteEndColor().isAutomatic())
    out.writeColor(kGradientPaletteEndColor, palette->getGradientPaletteEndColor());
  if (palette->getGradientPaletteMaxColors() != fresh->getGradientPaletteMaxColors())
    out.writeInteger(kGradientPaletteMaxColors, palette->getGradientPaletteMaxColors());
  // The custom colours as the palette hands them out (style colours resolved), in one array; a
  // description without custom colours writes none.
  com::ComPtr<core::IPlatformArray> colors =
      palette->getPaletteArray(static_cast<int32_t>(PaletteKind::Custom));
  if (colors && colors->getCount() > 0) out.writeObject(kPaletteColor, colors.get());
}

void readChartColorPaletteDescriptionXml(xmob::IXmobTypeBinding* binding,
                                         xmob::IXmobSerializer* serializer,
                                         xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                                         core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<IChartColorPaletteDescription> palette =
      in.newObject<IChartColorPaletteDescription>(ids::kCLSID_ChartColorPaletteDescription);
  // Gathers single colours in document order, because setColors takes the whole list in one call.
  std::vector<core::Color> colors;
  in.readProperties([&](int32_t number) {
    switch (number) {
      case kColorPalette:
        palette->setColorPalette(in.readEnum(xmlenum::kChartColorPalette));
        return true;
      case kGradientPaletteStartColor:
        palette->setGradientPaletteStartColor(in.readColor(XmlFault::ReadError));
        return true;
      case kGradientPaletteEndColor:
        palette->setGradientPaletteEndColor(in.readColor(XmlFault::ReadError));
        return true;
      case kGradientPaletteMaxColors:
        palette->setGradientPaletteMaxColors(in.readInteger(XmlFault::ReadError));
        return true;
      case kPaletteColor: {
        // Older documents repeat the element with one colour each.
        const core::Value read = in.readValue();
        // The later shape wins. With red, green and then an array, clear() drops the two colours
        // and the array stands; with an array and then blue, colors holds blue after the loop and
        // setColors is the last to run.
        if (com::ComPtr<core::IPlatformArray> array = read.queryObject<core::IPlatformArray>()) {
          palette->setPaletteFromArray(array.get());
          colors.clear();
        } else if (com::ComPtr<core::IColorValue> color = read.queryObject<core::IColorValue>()) {
          color->get(colors.emplace_back());
        } else {
          in.fail(XmlFault::ReadError);
        }
        return true;
      }
    }
    return false;
  });
  // Three elements of one colour each become one list of three here. The empty test keeps an array
  // applied in the loop, or the new object's own colours, from being overwritten by an empty list.
  if (!colors.empty()) palette->setColors(colors);
  // An exception during the loop skips this line, so result never receives a half-read palette.
  result.assign(palette.get());
}

}  // namespace chart
