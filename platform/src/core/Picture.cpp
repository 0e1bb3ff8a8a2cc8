#include "platform/core/Picture.h"

#include "RecordList.h"
#include "platform/core/ListStream.h"

#include <utility>

namespace core {

namespace {

const std::vector<uint8_t> kNoBytes;

}  // namespace

void KyPicture::setData(std::vector<uint8_t> bytes, int32_t format, const Point& transparentPixel,
                        uint32_t options) {
  if (bytes.empty())
    throwPlatformError(u"A picture needs encoded bytes; the empty picture has none");
  if (format < 0) throwPlatformError(u"A picture format code is not negative");
  m_data = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  m_kind = PictureKind::Data;
  m_format = format;
  m_location = URL();
  m_transparentPixel = transparentPixel;
  m_options = options;
}

void KyPicture::setResource(const URL& location, const Point& transparentPixel, uint32_t options) {
  if (location.isEmpty()) throwPlatformError(u"A resource picture needs a location");
  m_kind = PictureKind::Resource;
  m_format = 0;
  m_data.reset();
  m_location = location;
  m_transparentPixel = transparentPixel;
  m_options = options;
}

void KyPicture::setFrame(int32_t index, int32_t row) {
  m_frameIndex = index;
  m_frameRow = row;
}

void KyPicture::clear() {
  m_kind = PictureKind::Empty;
  m_format = 0;
  m_data.reset();
  m_location = URL();
  m_transparentPixel = kEmptyPoint;
  m_options = 0;
}

const std::vector<uint8_t>& KyPicture::data() const { return m_data ? *m_data : kNoBytes; }

bool operator==(const KyPicture& a, const KyPicture& b) {
  return a.m_kind == b.m_kind && a.m_format == b.m_format && a.data() == b.data() &&
         a.m_location == b.m_location && a.m_transparentPixel == b.m_transparentPixel &&
         a.m_options == b.m_options && a.m_frameIndex == b.m_frameIndex &&
         a.m_frameRow == b.m_frameRow;
}

void KyPicture::serialize(ListOutStream& out) const {
  record::begin(out);
  out.put(static_cast<int32_t>(m_kind));
  out.put(m_format);
  out.put(m_transparentPixel.x);
  out.put(m_transparentPixel.y);
  out.put(m_options);
  out.put(m_frameIndex);
  out.put(m_frameRow);
  if (m_kind == PictureKind::Resource) out.put(m_location.toString());
  if (m_kind == PictureKind::Data) out.putBytes(data().data(), data().size());
  record::end(out);
}

void KyPicture::deserialize(ListInStream& in) {
  record::begin(in);
  const int32_t kind = in.getInt();
  const int32_t format = in.getInt();
  Point transparentPixel;
  transparentPixel.x = in.getInt();
  transparentPixel.y = in.getInt();
  const uint32_t options = in.getUInt();
  const int32_t frameIndex = in.getInt();
  const int32_t frameRow = in.getInt();
  KyPicture read;
  read.setFrame(frameIndex, frameRow);
  switch (kind) {
    case static_cast<int32_t>(PictureKind::Empty):
      if (format != 0 || options != 0 || !(transparentPixel == kEmptyPoint))
        throwPlatformError(u"The empty picture in the stream carries a value");
      break;
    case static_cast<int32_t>(PictureKind::Resource):
      if (format != 0) throwPlatformError(u"A resource picture in the stream carries a format");
      read.setResource(URL::parse(in.getWString().view()), transparentPixel, options);
      break;
    case static_cast<int32_t>(PictureKind::Data):
      read.setData(in.getBytes(), format, transparentPixel, options);
      break;
    default:
      throwPlatformError(u"A picture in the stream has an unknown kind");
  }
  record::end(in);
  *this = std::move(read);
}

void to_stream(ListOutStream& out, const KyPicture& picture) { picture.serialize(out); }
void from_stream(ListInStream& in, KyPicture& picture) { picture.deserialize(in); }

}  // namespace core
