/*
 * Tests stored forms by a fixed point: what a reader accepted is written, read into a second value
 * or object and written again, and the two outputs must match byte for byte. The input itself is
 * never compared with an output. checkBinaryForm runs the widest path, from the binary form
 * through the XML round trip to painting, while checkXmlForm and checkChartForms start from a
 * document and from a loaded chart. The checks return nothing, because a broken property goes to
 * fail, which aborts, so each step may rely on the ones before it.
 */
#include "FormChecks.h"

#include "ChartFuzzHost.h"
#include "FuzzFailure.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "engine/CompatibilityVersions.h"
#include "engine/IChart.h"
#include "platform/core/Exception.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Picture.h"

namespace fuzzing {
namespace {

// Runs a step that has no right to refuse, and passes its result through. A core::Exception
// becomes a failure with what as its prefix; an exception of another type leaves uncaught. No
// return follows the catch because fail does not return.
template <class Action>
auto orFail(const char* target, const char* what, Action&& action) -> decltype(action()) {
  try {
    return action();
  } catch (const core::Exception& error) {
    fail(target, std::string(what) + ": " + error.what());
  }
}

/// What a new object of the class saves as.
const std::vector<uint8_t>& pristineBytes(const char* target, const CLSID& clsid) {
  // One class per target: the first call fills it.
  static const std::vector<uint8_t> saved = orFail(target, "a new object does not save", [&] {
    return chartfuzz::saveObject(chartfuzz::createObject(clsid).get());
  });
  // The clsid of later calls is not looked at, so a process that checked two classes would compare
  // the second with the bytes of the first.
  return saved;
}

/// The XML document of value reads back, and the value read writes the same document again.
void checkXmlRoundTrip(const char* target, const core::Value& value) {
  // The baseline is the writer's output, since an input document may spell the same value
  // differently.
  const std::string first = orFail(target, "a value that was read does not write as XML",
                                   [&] { return chartfuzz::writeXml(value); });
  const core::Value again = orFail(target, "the writer's document does not read back",
                                   [&] { return chartfuzz::readXml(first); });
  const std::string second =
      orFail(target, "a value read from the writer's document does not write",
             [&] { return chartfuzz::writeXml(again); });
  // For "abc" and "abcd" the reported position is 3, the length of the shorter text.
  if (first != second)
    fail(target, "the writer's document, read and written again, differs from byte " +
                     std::to_string(firstDifference(first, second)));
}

}  // namespace

void checkBinaryForm(const char* target, const CLSID& clsid, std::vector<uint8_t> bytes) {
  const std::vector<uint8_t>& pristine = pristineBytes(target, clsid);
  const com::ComPtr<IUnknown> object = chartfuzz::createObject(clsid);
  // A false result is the refusal. The call stands outside orFail, so an exception from it is not
  // turned into a failure here.
  if (!chartfuzz::loadObject(object.get(), std::move(bytes))) {
    if (orFail(target, "an object that refused a form does not save",
               [&] { return chartfuzz::saveObject(object.get()); }) != pristine)
      fail(target, "a refused form changed the object");
    return;
  }
  const std::vector<uint8_t> first = orFail(target, "an object read from a form does not save",
                                            [&] { return chartfuzz::saveObject(object.get()); });
  const com::ComPtr<IUnknown> copy = chartfuzz::createObject(clsid);
  // The bytes come from the object's own save, so here a refusal is a failure, unlike for the
  // input above.
  if (!chartfuzz::loadObject(copy.get(), first))
    fail(target, "the object's own form does not read back");
  const std::vector<uint8_t> second =
      orFail(target, "an object read from its own form does not save",
             [&] { return chartfuzz::saveObject(copy.get()); });
  if (first != second)
    fail(target, "the object's own form, read and saved again, differs from byte " +
                     std::to_string(firstDifference(first, second)));
  checkXmlRoundTrip(target, core::Value(com::queryInterface<core::IValue>(object.get())));
  // An object without IChartObject, or one whose getChart gives null, ends its checks here without
  // painting.
  if (com::ComPtr<chart::IChartObject> chartObject =
          com::queryInterface<chart::IChartObject>(object.get()))
    if (chart::IChart* chart = chartObject->getChart()) checkPainting(target, *chart);
}

void checkXmlForm(const char* target, const std::string& document) {
  core::Value value;
  try {
    // Only this first read may refuse. Later steps stay outside the try, so that their exceptions
    // count as failures.
    value = chartfuzz::readXml(document);
  } catch (const core::Exception&) {
    return;
  }
  checkXmlRoundTrip(target, value);
  // An object read from a document has its binary form as well.
  if (com::ComPtr<core::PersistentObject> persistent =
          com::queryInterface<core::PersistentObject>(value.getIValue()))
    orFail(target, "an object read from a document does not save",
           [&] { return chartfuzz::saveObject(persistent.get()); });
}

// One call covers the one mode it is given, and writing and reading back both use it; a caller
// that wants two modes calls twice.
void checkChartForms(const char* target, chart::IChart& chart, int32_t mode) {
  const std::vector<uint8_t> first = orFail(target, "a chart that was read does not write",
                                            [&] { return chartfuzz::writeStream(chart, mode); });
  const com::ComPtr<chart::IChart> copy = chartfuzz::createChart();
  orFail(target, "the chart's own stream does not read back", [&] {
    chartfuzz::readStream(*copy, first, mode);
    return 0;
  });
  const std::vector<uint8_t> second =
      orFail(target, "a chart read from its own stream does not write",
             [&] { return chartfuzz::writeStream(*copy, mode); });
  if (first != second)
    fail(target, "the chart's own stream, read and written again, differs from byte " +
                     std::to_string(firstDifference(first, second)));
  // The XML check takes the original chart, not the copy read from its stream.
  checkXmlRoundTrip(target, core::Value(com::queryInterface<core::IValue>(&chart)));
}

// Two versions, two sizes and two formats make eight paintings of the same chart object.
void checkPainting(const char* target, chart::IChart& chart) {
  // The large size is where geometry reaches the rasteriser's limits; the small one is where
  // layouts run out of room.
  struct Size {
    int32_t width, height;
  };
  static constexpr Size kSizes[] = {{120, 80}, {640, 420}};
  for (int32_t version : {chart::kVersion8_3_15, chart::kVersion8_3_24}) {
    // Set before the paintings that depend on it and not restored, so kVersion8_3_24 is the last
    // version set when the function returns.
    chartfuzz::setCompatibilityVersion(version);
    for (const Size& size : kSizes) {
      for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
        const std::string where = "at " + std::to_string(version) + ", " +
                                  std::to_string(size.width) + " x " + std::to_string(size.height) +
                                  ", format " + std::to_string(format);
        try {
          // An empty result fails even though nothing was thrown. The catch below does not see
          // that failure, because fail aborts instead of throwing.
          if (chartfuzz::paint(chart, format, size.width, size.height).empty())
            fail(target, "a picture is empty " + where);
        } catch (const core::Exception& error) {
          fail(target, "a chart that loads does not paint " + where + ": " + error.what());
        }
      }
    }
  }
}

}  // namespace fuzzing
