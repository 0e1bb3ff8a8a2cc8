#pragma once
// The interfaces of the XML object-binding services (XMOB). An XML type is named by a namespace
// URI and a local name; an object type numbers its properties, and every property is written as
// one element named by the type package. Bindings (IXmobTypeBinding) write and read the values of
// one type; the serializer writes and reads single values and finds the binding of a value's type.
//
// Calling conventions: lookups return borrowed pointers that live as long as the registry that made
// them; the registry operations report through HRESULTs and throw nothing (module start-up calls
// them without a handler); every other operation reports a failure by throwing xmob::XMOBException
// (a parser error of the reader: xml2::XMLException), leaving the reading object as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/XmobIds.h"
#include "platform/core/Url.h"
#include "platform/core/Value.h"
#include "platform/core/Version.h"
#include "platform/tql/BasicString.h"
#include "platform/xmob/XMLException.h"

namespace xmob {

struct IXmobFactory;
struct IXmobObjectType;
struct IXmobProperty;
struct IXmobReadContext;
struct IXmobReader;
struct IXmobSerializer;
struct IXmobType;
struct IXmobTypeBinding;
struct IXmobWriteContext;
struct IXmobWriter;

/// What a type's values are and which codec writes them.
enum class TypeKind : int32_t {
  Simple = 0,  ///< an XML Schema type written as text (boolean, int, decimal, string, dateTime)
  Value = 1,   ///< a platform value (local string, colour, font, border, line, type description)
  Object = 2,  ///< an object type with numbered properties (bound or a record of a binding)
  Enumeration = 3,  ///< the item names of an enumeration, through its binding
};

/// Node kinds of IXmobReader::nodeKind.
constexpr int32_t kNodeNone = 0;  ///< before the root element or after its end
constexpr int32_t kNodeElement =
    1;  ///< at the start of an element (a property element inside an object)
constexpr int32_t kNodeEnd = 2;  ///< at the end of the content of the element last entered

/// Flags of IXmobReader::moveNext.
constexpr int32_t kMoveEnter = 0;  ///< at an element start: enter it; at an end: leave the element
constexpr int32_t kMoveSkip = 1;   ///< at an element start: pass over it with its whole content

/// Modes of IXmobSerializer::writeValue.
constexpr int32_t kWriteDeclared =
    0;  ///< the element carries a type tag only when the value's type is not the declared one
constexpr int32_t kWriteAnyType =
    2;  ///< the value may be of any type: the element always carries its type tag

/// The kind of version IXmobWriteContext::getTargetVersion reports: the platform version.
constexpr int32_t kPlatformVersion = 1;

/// A named XML type.
struct IXmobType : IUnknown {
  static constexpr IID iid = ids::kIID_XmobType;
  virtual const tql::WString& namespaceUri() = 0;
  virtual const tql::WString& name() = 0;
  virtual TypeKind kind() = 0;
  /// The property list; raises XMOBException (UnknownType) for a type that is not an object type.
  virtual IXmobObjectType* objectType() = 0;
  /// The binding registered for the type, or null.
  virtual IXmobTypeBinding* binding() = 0;

 protected:
  ~IXmobType() = default;
};

/// A type named before it need exist: the name is resolved when the type is asked for.
struct IXmobTypeRef : IUnknown {
  static constexpr IID iid = ids::kIID_XmobTypeRef;
  /// Raises XMOBException (UnknownType) when no package or binding defines the name.
  virtual IXmobType* type() = 0;

 protected:
  ~IXmobTypeRef() = default;
};

/// The numbered properties of an object type.
struct IXmobObjectType : IUnknown {
  static constexpr IID iid = ids::kIID_XmobObjectType;
  virtual IXmobType* type() = 0;
  /// The property of that number; raises XMOBException (UnknownProperty) when the type has none.
  virtual IXmobProperty* property(int32_t number) = 0;
  /// As property, but null when the type has none.
  virtual IXmobProperty* findProperty(int32_t number) = 0;
  virtual int32_t propertyCount() = 0;
  /// Properties in package order, index 0..propertyCount()-1; null outside.
  virtual IXmobProperty* propertyAt(int32_t index) = 0;

 protected:
  ~IXmobObjectType() = default;
};

/// One property of an object type.
struct IXmobProperty : IUnknown {
  static constexpr IID iid = ids::kIID_XmobProperty;
  virtual int32_t number() = 0;
  /// The element's local name; the element is in the namespace of the owner type.
  virtual const tql::WString& elementName() = 0;
  virtual IXmobObjectType* owner() = 0;
  /// True when the property takes values of any type (each element carries its type tag).
  virtual bool isAny() = 0;
  /// The declared type of the value; null for an "any" property or a type name that nothing defines.
  virtual IXmobType* valueType() = 0;

 protected:
  ~IXmobProperty() = default;
};

/// The factory that bindings ask for types.
struct IXmobFactory : IUnknown {
  static constexpr IID iid = ids::kIID_XmobFactory;
  /// The code of the language in which multi-language texts are shown ("en").
  virtual tql::WString languageCode() = 0;
  /// A reference to the type of that namespace and name; never null (see IXmobTypeRef::type).
  virtual IXmobTypeRef* findType(std::u16string_view namespaceUri, std::u16string_view name) = 0;

 protected:
  ~IXmobFactory() = default;
};

/// Writes one XML document: a root element whose content is property elements.
struct IXmobWriter : IUnknown {
  static constexpr IID iid = ids::kIID_XmobWriter;
  /// Opens the root element; declares the namespaces of the registry on it. type names the root's
  /// object type (may be null). A second root raises XMOBException (WriterMisuse).
  virtual void startRootElement(std::u16string_view namespaceUri, std::u16string_view name,
                                IXmobType* type) = 0;
  /// Opens an element for property whose content the caller writes. type, when given and not the
  /// property's declared type, is written as the element's type tag; flags must be 0.
  virtual void startProperty(IXmobProperty* property, IXmobType* type, int32_t flags) = 0;
  /// Closes the innermost open element (a property element or the root).
  virtual void endProperty() = 0;
  /// Ends the document and hands out its UTF-8 text; raises WriterMisuse while elements are open.
  virtual std::string takeDocument() = 0;

 protected:
  ~IXmobWriter() = default;
};

/// Reads one XML document. The reader stands on a node: the start of an element (kind 1), the end
/// of the content of the element entered last (kind 2), or none (0, before the root's start is
/// read and after the root's end). A new reader stands on the root element's start.
struct IXmobReader : IUnknown {
  static constexpr IID iid = ids::kIID_XmobReader;
  /// flags kMoveEnter: at an element start enter it (the reader then stands on its first property
  /// element, or at its end); at an end leave the element (the reader stands on the next sibling,
  /// or at the end of the enclosing content). kMoveSkip: pass over the element at which the reader
  /// stands. reserved must be 0.
  virtual void moveNext(int32_t flags, int32_t reserved) = 0;
  virtual int32_t nodeKind() = 0;
  /// True at the start of an element that is a property of the enclosing object type.
  virtual bool isProperty() = 0;
  /// The number of the current property element within its type; -1 when it is not a property.
  virtual int32_t propertyIndex() = 0;
  /// The property of the current element; null when it is not a property.
  virtual IXmobProperty* currentProperty() = 0;
  /// The type of the current element's value: its type tag, else the property's declared type,
  /// else (for the root) the type named by the element; null when none is known.
  virtual IXmobType* currentPropertyDescriptor() = 0;
  /// Where the current node starts.
  virtual xml2::Position position() = 0;
  /// The qualified name of the current element as written ("chm:Chart"); empty at kind 0.
  virtual tql::WString nodeName() = 0;
  /// The number of the current element in the document (at kind 1; 0 elsewhere), cheap to ask
  /// for every element: elementPosition gives where the element of a number starts, also after the
  /// reader has moved on, so that a position is reckoned only for an element an error names.
  virtual uint64_t elementNumber() = 0;
  /// Where the element of number starts; for 0, position().
  virtual xml2::Position elementPosition(uint64_t number) = 0;

 protected:
  ~IXmobReader() = default;
};

/// What a binding's writer learns about the document being written.
struct IXmobWriteContext : IUnknown {
  static constexpr IID iid = ids::kIID_XmobWriteContext;
  /// The extension object registered under iid (asked for iid), or null.
  virtual com::ComPtr<IUnknown> getExtension(const IID& iid) = 0;
  /// With kind kPlatformVersion: the platform version the document is written for. Another kind
  /// gives E_INVALIDARG and leaves version as it was.
  virtual HRESULT getTargetVersion(core::Version& version, int32_t kind) = 0;

 protected:
  ~IXmobWriteContext() = default;
};

/// The write-context extension of a host that transfers values between its own processes
/// (ids::kIID_XmobTransferExtension): its mode 2 means the reader gets the data by another way,
/// so a value that allows it may leave its data out.
struct IXmobTransferExtension : IUnknown {
  static constexpr IID iid = ids::kIID_XmobTransferExtension;
  static constexpr int32_t kDataByOtherWay = 2;
  virtual int32_t transferMode() = 0;

 protected:
  ~IXmobTransferExtension() = default;
};

/// What a binding's reader learns about the document being read.
struct IXmobReadContext : IUnknown {
  static constexpr IID iid = ids::kIID_XmobReadContext;
  virtual com::ComPtr<IUnknown> getExtension(const IID& iid) = 0;
  /// The platform version of the document's writer, as the host knows it.
  virtual HRESULT getTargetVersion(core::Version& version, int32_t kind) = 0;

 protected:
  ~IXmobReadContext() = default;
};

/// Writes and reads single values as property elements and whole documents through bindings.
/// A serializer serves one thread at a time (it remembers the writer and reader it last used).
struct IXmobSerializer : IUnknown {
  static constexpr IID iid = ids::kIID_XmobSerializer;
  /// Borrowed; lives as long as the serializer.
  virtual IXmobFactory* getFactory() = 0;
  /// Writes one element for property holding value (mode kWriteDeclared or kWriteAnyType). An object
  /// value is written through the binding of its type; a value that no codec or binding takes
  /// raises XMOBException (UnknownType).
  virtual void writeValue(IXmobWriter* writer, IXmobWriteContext* context, const core::Value& value,
                          IXmobProperty* property, int32_t mode) = 0;
  /// Reads the value of the current element as currentPropertyDescriptor says and moves past it.
  virtual void readValue(IXmobReader* reader, IXmobReadContext* context, core::Value& value) = 0;
  /// Reads the current element as a value of type descriptor (from currentPropertyDescriptor, or
  /// any type to read the element as) and moves past it. On failure value is left as it was.
  virtual void readPropertyValue(IXmobReader* reader, IXmobReadContext* context,
                                 IXmobType* descriptor, core::Value& value) = 0;
  /// Writes value as the document's root element, named by its type, through its binding.
  virtual void writeObject(IXmobWriter* writer, IXmobWriteContext* context,
                           const core::Value& value) = 0;
  /// Reads the root element through the binding of its type and leaves the reader at kind 0.
  /// Parser errors are raised as XMOBException code 11 wrapping the parser's error.
  virtual void readObject(IXmobReader* reader, IXmobReadContext* context, core::Value& value) = 0;

 protected:
  ~IXmobSerializer() = default;
};

/// A module's writer and reader of one XML type. Bindings made by modules count no references
/// (AddRef and Release answer 1) and end through IXmobDisposable::destroy; the registry that keeps
/// one calls destroy when it ends.
struct IXmobTypeBinding : IUnknown {
  static constexpr IID iid = ids::kIID_XmobTypeBinding;
  /// The CLSID of the script type whose values the binding writes.
  virtual CLSID getTypeClsid() = 0;
  virtual const tql::WString& getTypeName() = 0;
  virtual const tql::WString& getNamespaceUri() = 0;
  virtual void* getReserved() = 0;
  virtual IXmobTypeBinding* getThis() = 0;
  /// Writes the content of the element opened for value (properties through serializer).
  virtual void write(IXmobSerializer* serializer, IXmobWriter* writer, IXmobWriteContext* context,
                     const core::Value& value) = 0;
  /// Reads the content of the element the reader has entered, up to its end (kind 2), into result.
  virtual void read(IXmobSerializer* serializer, IXmobReader* reader, IXmobReadContext* context,
                    core::GenericValue& result) = 0;

 protected:
  ~IXmobTypeBinding() = default;
};

/// The end of a binding that counts no references: the platform's lifetime interface of uncounted
/// objects, whose destroy frees the binding.
using IXmobDisposable = core::TypeObjectLifetime;

/// Answered by the bindings of enumerations: the XML names of the items.
struct IXmobEnumBinding : IUnknown {
  static constexpr IID iid = ids::kIID_XmobEnumBinding;
  /// The XML name of the item with that number; false when the enumeration has none.
  virtual bool itemName(int32_t item, tql::WString& name) = 0;
  /// The number of the item with that XML name; false when the enumeration has none.
  virtual bool itemNumber(std::u16string_view name, int32_t& item) = 0;
  /// The enumeration's value object for the item; raises XMOBException when it cannot be made.
  virtual core::Value makeValue(int32_t item) = 0;

 protected:
  ~IXmobEnumBinding() = default;
};

/// The type registry of the process (service ids::kSID_XmobTypeRegistry).
struct IXmobTypeRegistry : IUnknown {
  static constexpr IID iid = ids::kIID_XmobTypeRegistry;
  /// Keeps binding for its type (namespace and name) and its type CLSID; a later binding of the
  /// same type replaces the earlier one, which is ended. Null is ignored (S_FALSE).
  virtual HRESULT registerBinding(IXmobTypeBinding* binding) = 0;
  /// Reads a type package through the resource resolver and adds its types; on any failure
  /// nothing is added (the text is kept for lastError).
  virtual HRESULT loadPackage(const core::URL& url) = 0;
  /// Declares namespaceUri on the root element of every document written.
  virtual HRESULT addNamespace(std::u16string_view namespaceUri) = 0;
  /// The prefix that written documents use for namespaceUri.
  virtual HRESULT setPreferredPrefix(std::u16string_view prefix,
                                     std::u16string_view namespaceUri) = 0;

  /// As loadPackage, for package text at hand.
  virtual HRESULT loadPackageText(std::string_view text, std::u16string_view sourceName) = 0;
  /// The type of that namespace and name, or null.
  virtual IXmobType* findType(std::u16string_view namespaceUri, std::u16string_view name) = 0;
  /// The binding registered for values of that script type, or null.
  virtual IXmobTypeBinding* findBinding(const CLSID& typeClsid) = 0;
  /// The text of the last failure of the registry operations; empty when none.
  virtual tql::WString lastError() = 0;

 protected:
  ~IXmobTypeRegistry() = default;
};

/// The schema registry of the process (service ids::kSID_XmobSchemaRegistry).
struct IXmobSchemaRegistry : IUnknown {
  static constexpr IID iid = ids::kIID_XmobSchemaRegistry;
  /// Records where the schema of namespaceUri lives; a later call for the same namespace replaces it.
  virtual HRESULT registerSchema(std::u16string_view namespaceUri, const core::URL& url) = 0;
  /// The schema URL registered for namespaceUri; false when none.
  virtual bool findSchema(std::u16string_view namespaceUri, core::URL& url) = 0;

 protected:
  ~IXmobSchemaRegistry() = default;
};

/// Makes the bindings of enumerations (class ids::kCLSID_XmobEnumBindingFactory).
struct IXmobEnumBindingFactory : IUnknown {
  static constexpr IID iid = ids::kIID_XmobEnumBindingFactory;
  /// The binding of the enumeration whose value type is valueType, in namespaceUri; *binding is
  /// null and the result a failure when the enumeration is unknown.
  virtual HRESULT createEnumBinding(IXmobTypeBinding** binding, std::u16string_view namespaceUri,
                                    const CLSID& valueType) = 0;

 protected:
  ~IXmobEnumBindingFactory() = default;
};

/// Reads values of a type named by its script type CLSID (class ids::kCLSID_XmobValueReader).
struct IXmobValueReader : IUnknown {
  static constexpr IID iid = ids::kIID_XmobValueReader;
  /// Reads the current element as a value of the type whose binding serves valueType (an
  /// enumeration value type, for example) and moves past it.
  virtual void readTypedValue(IXmobReader* reader, IXmobSerializer* serializer,
                              IXmobReadContext* context, const CLSID& valueType,
                              core::Value& value) = 0;

 protected:
  ~IXmobValueReader() = default;
};

/// Composes the texts of XMOBException (class ids::kCLSID_XmobErrorService).
struct IXmobErrorService : IUnknown {
  static constexpr IID iid = ids::kIID_XmobErrorService;
  /// The message of an exception of that code; argument, when not empty, follows it.
  virtual tql::WString errorText(int32_t code, const tql::WString& argument) = 0;
  /// Where the reader stands: the element and its position; detail, when not empty, follows.
  virtual tql::WString describeReadError(IXmobReader* reader, const tql::WString& detail) = 0;
  /// The type of binding met a value it does not take at the reader's position.
  virtual tql::WString describeReadTypeError(IXmobTypeBinding* binding, IXmobReader* reader,
                                             const tql::WString& detail) = 0;
  /// The writer of binding's type was given value, which is not of that type.
  virtual tql::WString describeWriteTypeError(IXmobTypeBinding* binding, const core::Value& value,
                                              const tql::WString& detail) = 0;

 protected:
  ~IXmobErrorService() = default;
};

/// The host's reader of resources: the data files of modules, named by URLs of the resource
/// scheme "kyres:<module>/<file>".
struct IResourceResolver : IUnknown {
  static constexpr IID iid = ids::kIID_ResourceResolver;
  /// Fills bytes with the resource's content; a failure code (and bytes untouched) when there is no
  /// such resource or it cannot be read.
  virtual HRESULT readResource(const core::URL& url, std::string& bytes) = 0;

 protected:
  ~IResourceResolver() = default;
};

}  // namespace xmob
