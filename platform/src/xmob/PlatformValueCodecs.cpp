// The XML forms of the platform's value objects.
//
//   LocalString      <core:Item lang="en">text</core:Item> per language, in the text's order
//   Color            text: "auto", "#RRGGBB", "style:<number>" or "style:{GUID}"
//   Line             attributes kind, width and (for another class than the platform's) class
//   Border           attributes style, width, class (when not the control-border class) and, for
//                    a border of the platform's style, entry
//   TypeDescription  text: the type identifiers "{GUID}" separated by spaces
//   Font, Picture    the list form (below)
//
// The list form: core:encoding="list" and the base64 text of the record's list-stream form. It
// carries what the readable forms cannot (a font's logical record, a colour without its
// constructed flag, texts with characters XML cannot hold), and reads back through the record's own
// checked reader.
#include <string>
#include <unordered_set>
#include <vector>

#include "ValueCodecs.h"
#include "XmobErrors.h"
#include "platform/core/Coding.h"
#include "platform/core/ListStream.h"
#include "platform/core/RecordValues.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/Namespaces.h"

namespace xmob {
namespace {

// The 38 characters include the braces; readers of the readable forms rely on them to tell a GUID
// from a number.
std::string guidText(const GUID& g) {
  auto text = com::formatGuid(g);
  return std::string(text.data(), 38);
}

bool parseGuidText(std::string_view s, GUID& out) { return com::tryParseGuid(s, out); }

// Goes through Numeric so that fractions and large numbers are seen before the conversion: "1.5"
// fails the truncate test and "2147483648" the range test. Text that Numeric refuses gives false,
// not an exception, and out is set only on success.
bool parseInt(std::string_view s, int32_t& out) {
  try {
    core::Numeric n = core::Numeric::fromString(s);
    if (!(n.truncate() == n) || n < core::Numeric(INT32_MIN) || core::Numeric(INT32_MAX) < n)
      return false;
    out = n.toInt32();
    return true;
  } catch (const core::Exception&) {
    return false;
  }
}

// A predefined entry is written as its decimal number, any other as its GUID in braces. parseEntry
// reads both back.
std::string entryText(const core::CompositeID& id) {
  return id.isPredefined ? std::to_string(id.number) : guidText(id.guid);
}

// Tries the GUID first and the number second. On false, out may already hold an invalid GUID
// entry, so callers must not use it then.
bool parseEntry(std::string_view s, core::CompositeID& out) {
  GUID g;
  if (parseGuidText(s, g)) {
    out = core::CompositeID(g);
    return out.isValid();
  }
  int32_t n = 0;
  if (!parseInt(s, n)) return false;
  out = core::CompositeID::predefined(n);
  return true;
}

// Tells whether the text can stand in XML 1.0, which has no way to write most control characters,
// lone surrogates, U+FFFE or U+FFFF, not even as character references. writeLocalString falls back
// to the list form when this is false.
bool isXmlSafe(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c < 0x20 && c != 0x9 && c != 0xA && c != 0xD) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      // A high surrogate must be followed at once by a low one: D83D DE00 passes, while D83D at
      // the end of the text or before a letter does not.
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      // Steps over the low half, which the next round would otherwise refuse as a lone surrogate.
      ++i;
    } else if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
      return false;
    }
  }
  return true;
}

template <class Record>
void writeListForm(DocumentWriter& writer, const Record& record) {
  core::ListOutStream out;
  record.serialize(out);
  // The attribute has to come before the text, because a start tag cannot take attributes once
  // content has followed it. readPlatformValue looks for this mark to choose the reader.
  writer.writeCoreAttribute("encoding", "list");
  writer.writeText(tql::toUtf8(core::encode_base64(out.bytes()).view()));
}

// Decodes the base64 text and lets the record read itself. Every core::Exception on the way, from
// the base64 decoder or from the record, becomes one TypeMismatch placed at the value; the
// parameter what only names the kind in the message.
template <class Record>
Record readListForm(DocumentReader& reader, const std::string& text, const char16_t* what) {
  Record record;
  try {
    core::ListInStream in(core::decode_base64(std::string_view(text)));
    record.deserialize(in);
    // Bytes left over mean that the text is not exactly one record. The throw is caught just below
    // and reported like other damage.
    if (!in.atEnd()) throw core::Exception(kXmobExceptionKind, u"trailing data");
  } catch (const core::Exception&) {
    tql::WString argument(u"the list form of ");
    argument += what;
    argument += u" is damaged";
    reader.failAtValue(ErrorCode::TypeMismatch, argument);
  }
  return record;
}

// Marked noreturn, so functions that return a value may end with this call. It relies on
// failAtValue raising.
[[noreturn]] void badForm(DocumentReader& reader, const char16_t* what) {
  tql::WString argument(u"not the form of ");
  argument += what;
  reader.failAtValue(ErrorCode::TypeMismatch, argument);
}

// Asks the value for the interface of the expected record and raises TypeMismatch when it has
// none, so the pointer returned is never null and callers use it without a test.
template <class Interface>
com::ComPtr<Interface> recordOf(const core::Value& value, const char16_t* what) {
  com::ComPtr<Interface> record = value.queryObject<Interface>();
  if (!record) {
    tql::WString text(u"the value is not ");
    text += what;
    throwXmob(ErrorCode::TypeMismatch, text);
  }
  return record;
}

// ---- each kind ----

void writeColor(DocumentWriter& writer, const core::Color& color) {
  // The readable forms have no place for the constructed flag, so a colour without it would come
  // back changed.
  if (!color.isConstructed()) return writeListForm(writer, color);
  char text[16];
  switch (color.kind()) {
    case core::ColorKind::Automatic:
      writer.writeText("auto");
      return;
    case core::ColorKind::Absolute: {
      core::RGB_Color rgb = color.rgb();
      // Two hex digits per channel: red 255, green 128, blue 0 gives "#FF8000". That is 7
      // characters and the terminator, well within the 16 bytes.
      std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb.red, rgb.green, rgb.blue);
      writer.writeText(text);
      return;
    }
    case core::ColorKind::Style:
      writer.writeText("style:" + entryText(color.styleEntry()));
      return;
  }
  // Only a kind that the switch does not name gets here; the list form can still carry it.
  writeListForm(writer, color);
}

// Accepts the three readable forms and raises for everything else, an empty text included. The
// list form does not come here: readPlatformValue has already sent it to readListForm.
core::Color readColor(DocumentReader& reader, const std::string& text) {
  if (text == "auto") return core::Color();
  if (text.size() == 7 && text[0] == '#') {
    uint32_t rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
      int d = com::detail::hexDigit(text[i]);
      if (d < 0) badForm(reader, u"a colour");
      // Each digit pushes the earlier ones up by four bits, so "#FF8000" ends as 0xFF8000, and the
      // shifts by 16, 8 and 0 below give 255, 128 and 0.
      rgb = (rgb << 4) | static_cast<uint32_t>(d);
    }
    return core::Color::fromRgb(core::RGB_Color(static_cast<uint8_t>(rgb >> 16),
                                                static_cast<uint8_t>(rgb >> 8),
                                                static_cast<uint8_t>(rgb)));
  }
  core::CompositeID entry;
  // 6 is the length of "style:". The rest may be a number or a GUID in braces, as entryText writes
  // them.
  if (text.starts_with("style:") && parseEntry(std::string_view(text).substr(6), entry))
    return core::Color(entry);
  badForm(reader, u"a colour");
}

void writeLine(DocumentWriter& writer, const core::KyLine& line) {
  writer.writeAttribute("kind", std::to_string(line.kind()));
  writer.writeAttribute("width", std::to_string(line.width()));
  // The zero GUID is left out, and readLine starts from the same zero GUID, so a missing attribute
  // reads back as it was.
  if (!(line.lineClass() == GUID{})) writer.writeAttribute("class", guidText(line.lineClass()));
}

// Takes the attributes while the reader still stands on the start tag, because readText moves on
// past the element. The kind and the width are required and must not be negative; the class is
// optional, but must be a GUID when given.
core::KyLine readLine(DocumentReader& reader) {
  std::optional<std::string> kind = reader.attribute("kind");
  std::optional<std::string> width = reader.attribute("width");
  std::optional<std::string> lineClass = reader.attribute("class");
  int32_t k = 0, w = 0;
  GUID g{};
  bool ok = kind && width && parseInt(*kind, k) && parseInt(*width, w) && k >= 0 && w >= 0 &&
            (!lineClass || parseGuidText(*lineClass, g));
  const std::string& text = reader.readText();
  // The form is held in attributes alone, so text inside the element is refused instead of being
  // dropped.
  if (!ok || !text.empty()) badForm(reader, u"a line");
  return core::KyLine(k, w, g);
}

// The class is left out when it is the control-border class. The entry is written only for a style
// border, and its presence alone tells readBorder which kind to build.
void writeBorder(DocumentWriter& writer, const core::KyBorder& border) {
  writer.writeAttribute("style", std::to_string(border.style()));
  writer.writeAttribute("width", std::to_string(border.width()));
  if (!(border.borderClass() == core::kControlsBordersClass))
    writer.writeAttribute("class", guidText(border.borderClass()));
  if (border.kind() == core::BorderKind::Style)
    writer.writeAttribute("entry", entryText(border.styleEntry()));
}

core::KyBorder readBorder(DocumentReader& reader) {
  std::optional<std::string> style = reader.attribute("style");
  std::optional<std::string> width = reader.attribute("width");
  std::optional<std::string> borderClass = reader.attribute("class");
  std::optional<std::string> entry = reader.attribute("entry");
  core::KyBorderDescription description;
  core::CompositeID id;
  // The style and the width are required. The width must not be negative, while the style may be
  // any int32_t. A class or an entry may be missing, but a malformed one spoils the whole border.
  bool ok = style && width && parseInt(*style, description.style) &&
            parseInt(*width, description.width) && description.width >= 0 &&
            (!borderClass || parseGuidText(*borderClass, description.borderClass)) &&
            (!entry || parseEntry(*entry, id));
  const std::string& text = reader.readText();
  if (!ok || !text.empty()) badForm(reader, u"a border");
  // With an entry attribute the border refers to the platform's style through id; without one id
  // stays at its default and the kind is Explicit.
  return core::KyBorder(entry ? core::BorderKind::Style : core::BorderKind::Explicit, id,
                        description);
}

void writeTypes(DocumentWriter& writer, const core::TypeDomainPattern& pattern) {
  std::string text;
  for (const CLSID& type : pattern.types()) {
    if (!text.empty()) text += ' ';
    text += guidText(type);
  }
  // A pattern without types leaves the element empty, and readTypes turns an empty text back into
  // an empty pattern.
  if (!text.empty()) writer.writeText(text);
}

// Cuts the text at spaces. Runs of spaces and spaces at either end are skipped, but other white
// space counts as part of an identifier and makes it fail.
core::TypeDomainPattern readTypes(DocumentReader& reader, const std::string& text) {
  core::TypeDomainPattern pattern;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ' ') {
      ++pos;
      continue;
    }
    std::size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    GUID g;
    if (!parseGuidText(std::string_view(text).substr(pos, end - pos), g))
      badForm(reader, u"a type description");
    // Tested before the add, so exactly kMaxTypes identifiers are accepted and the next one is
    // refused.
    if (pattern.size() >= core::TypeDomainPattern::kMaxTypes)
      badForm(reader, u"a type description");
    pattern.add(g);
    // Leaves pos on the space or at the end of the text, so the loop always advances.
    pos = end;
  }
  return pattern;
}

void writeLocalString(DocumentWriter& writer, const core::LocalWString& text) {
  // All items are checked before the first one is written: once an Item element is out, the value
  // can no longer switch to the list form. A single unsafe code or text sends the whole value
  // there.
  for (const core::LocalWStringItem& item : text.content())
    if (!isXmlSafe(item.code.view()) || !isXmlSafe(item.text.view()))
      return writeListForm(writer, text);
  for (const core::LocalWStringItem& item : text.content()) {
    writer.startElement(kCoreNamespace, "Item");
    writer.writeAttribute("lang", tql::toUtf8(item.code.view()));
    if (!item.text.empty()) writer.writeText(tql::toUtf8(item.text.view()));
    writer.endProperty();
  }
}

// Expects the reader on the value's start tag and leaves it past the end tag. Each child must be a
// core:Item with a lang attribute; the first other element raises.
core::LocalWString readLocalString(DocumentReader& reader) {
  static const std::string kCore = tql::toUtf8(std::u16string_view(kCoreNamespace));
  std::vector<core::LocalWStringItem> items;
  std::vector<DocumentReader::ValueMark> marks;
  reader.moveNext(kMoveEnter, 0);
  while (reader.nodeKind() == kNodeElement) {
    std::optional<std::string> code = reader.attribute("lang");
    if (reader.localName() != "Item" || reader.namespaceUri() != kCore || !code)
      reader.fail(ErrorCode::TypeMismatch, u"not an item of a multi-language text");
    tql::WString language = tql::fromUtf8(*code);
    // The language was taken above because readText moves the reader past the item, on to the next
    // item or the end of the value.
    tql::WString content = tql::fromUtf8(reader.readText());
    items.push_back({std::move(language), std::move(content)});
    // Kept in step with items, so that marks[i] is the place of items[i] when a repeated language
    // has to be reported.
    marks.push_back(reader.lastValue());
  }
  // A document may carry any number of languages: the text checks them all at once, in n log n,
  // and only a refused one is looked for again, to name its element.
  try {
    // The list is passed without a move, because the handler below still needs it if the text
    // refuses it.
    core::LocalWString text(items);
    reader.moveNext(kMoveEnter, 0);
    return text;
  } catch (const core::Exception&) {
    // Holds views into the strings of items, which does not change from here on. The first insert
    // that fails is the second use of a language, so the error points at the repeat and not at the
    // first use.
    std::unordered_set<std::u16string_view> seen;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (!seen.insert(items[i].code.view()).second)
        reader.failAt(marks[i], ErrorCode::TypeMismatch, u"a language given twice");
    // No language was repeated, so the refusal had another reason and goes on unchanged.
    throw;
  }
}

}  // namespace

// Gives None for every other CLSID, so a caller can also use it to ask whether a type is a
// platform value at all.
BuiltinKind platformKindOf(const CLSID& typeClsid) {
  if (typeClsid == ids::kTYPE_LocalString) return BuiltinKind::LocalString;
  if (typeClsid == ids::kTYPE_Color) return BuiltinKind::Color;
  if (typeClsid == ids::kTYPE_Font) return BuiltinKind::Font;
  if (typeClsid == ids::kTYPE_Border) return BuiltinKind::Border;
  if (typeClsid == ids::kTYPE_Line) return BuiltinKind::Line;
  if (typeClsid == ids::kTYPE_TypeDescription) return BuiltinKind::TypeDescription;
  if (typeClsid == ids::kTYPE_Picture) return BuiltinKind::Picture;
  if (typeClsid == ids::kTYPE_Array) return BuiltinKind::Array;
  return BuiltinKind::None;
}

// Each case copies the record out of the value object, then writes it in its readable or its list
// form. The element must already be open, since these writers add only attributes and content.
void writePlatformValue(DocumentWriter& writer, BuiltinKind kind, const core::Value& value) {
  switch (kind) {
    case BuiltinKind::LocalString: {
      core::LocalWString text;
      recordOf<core::ILocalString>(value, u"a multi-language text")->get(text);
      return writeLocalString(writer, text);
    }
    case BuiltinKind::Color: {
      core::Color color;
      recordOf<core::IColorValue>(value, u"a colour")->get(color);
      return writeColor(writer, color);
    }
    case BuiltinKind::Font: {
      core::Font font;
      recordOf<core::IFontValue>(value, u"a font")->get(font);
      return writeListForm(writer, font);
    }
    case BuiltinKind::Border: {
      core::KyBorder border;
      recordOf<core::IBorderValue>(value, u"a border")->get(border);
      return writeBorder(writer, border);
    }
    case BuiltinKind::Line: {
      core::KyLine line;
      recordOf<core::ILineValue>(value, u"a line")->get(line);
      return writeLine(writer, line);
    }
    case BuiltinKind::TypeDescription: {
      core::TypeDomainPattern pattern;
      recordOf<core::ITypeDomainPatternValue>(value, u"a type description")->get(pattern);
      return writeTypes(writer, pattern);
    }
    case BuiltinKind::Picture: {
      core::KyPicture picture;
      recordOf<core::IPictureValue>(value, u"a picture")->get(picture);
      return writeListForm(writer, picture);
    }
    // Array ends up here as well: its items need bindings, so the serializer writes arrays itself.
    default:
      throwXmob(ErrorCode::NotImplemented, u"not a platform value");
  }
}

core::Value readPlatformValue(DocumentReader& reader, BuiltinKind kind) {
  // Read first, while the reader is still on the start tag; the readText calls below move past it.
  std::optional<std::string> encoding = reader.coreAttribute("encoding");
  // The only encoding known is "list". Another one is refused here, so that its text is not taken
  // for a readable form.
  if (encoding && *encoding != "list")
    reader.fail(ErrorCode::TypeMismatch, u"an unknown value encoding");
  bool isList = encoding.has_value();
  switch (kind) {
    case BuiltinKind::LocalString: {
      core::LocalWString text = isList ? readListForm<core::LocalWString>(reader, reader.readText(),
                                                                          u"a multi-language text")
                                       : readLocalString(reader);
      return core::Value(core::makeLocalStringValue(text).as<core::IValue>());
    }
    case BuiltinKind::Color: {
      const std::string& text = reader.readText();
      core::Color color =
          isList ? readListForm<core::Color>(reader, text, u"a colour") : readColor(reader, text);
      return core::Value(core::makeColorValue(color).as<core::IValue>());
    }
    case BuiltinKind::Font: {
      // A font has no readable form, so an element without the encoding mark cannot be read.
      if (!isList) reader.fail(ErrorCode::TypeMismatch, u"a font without its list form");
      core::Font font = readListForm<core::Font>(reader, reader.readText(), u"a font");
      return core::Value(core::makeFontValue(font).as<core::IValue>());
    }
    case BuiltinKind::Border: {
      core::KyBorder border =
          isList ? readListForm<core::KyBorder>(reader, reader.readText(), u"a border")
                 : readBorder(reader);
      return core::Value(core::makeBorderValue(border).as<core::IValue>());
    }
    case BuiltinKind::Line: {
      core::KyLine line = isList ? readListForm<core::KyLine>(reader, reader.readText(), u"a line")
                                 : readLine(reader);
      return core::Value(core::makeLineValue(line).as<core::IValue>());
    }
    case BuiltinKind::TypeDescription: {
      const std::string& text = reader.readText();
      core::TypeDomainPattern pattern =
          isList ? readListForm<core::TypeDomainPattern>(reader, text, u"a type description")
                 : readTypes(reader, text);
      return core::Value(core::makeTypeDescriptionValue(pattern).as<core::IValue>());
    }
    case BuiltinKind::Picture: {
      if (!isList) reader.fail(ErrorCode::TypeMismatch, u"a picture without its list form");
      core::KyPicture picture =
          readListForm<core::KyPicture>(reader, reader.readText(), u"a picture");
      return core::Value(core::makePictureValue(picture).as<core::IValue>());
    }
    default:
      reader.fail(ErrorCode::NotImplemented, u"not a platform value");
  }
}

}  // namespace xmob
