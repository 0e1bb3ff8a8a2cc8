#pragma once
// Builds the text of an SVG document element by element, escaping everything it writes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>

#include "MarkupAttributes.h"
#include "PaintStyles.h"
#include "PathData.h"
#include "StateTracker.h"
#include "TextLayout.h"
#include "ThreadSwitch.h"
#include "platform/core/ZeroedBlock.h"
#include "platform/grphcs/DrawOperations.h"

namespace grphcs {

/// Gives back to the system the pages of a block that is read once from its start and then only
/// freed, as the reading passes them: a large document copied or converted whole would otherwise
/// be held twice at the end. Whole pages only (the allocator may keep its own words beside the
/// block); a page given back reads as zeros if touched again.
class PagesBehind {
 public:
  explicit PagesBehind(const void* block);
  /// Gives back the whole pages before point not yet given back.
  void pass(const void* point);
  /// Gives back the whole pages in [from, to).
  static void giveBack(const void* from, const void* to);

 private:
  std::uintptr_t m_next;
};

/// The text of a document being written, in bytes: a picture takes them as they are. They are
/// kept at their full length and only the first size() are the document, so elements are written
/// straight into them: a document of markers takes millions of small pieces, and a call to
/// std::string::append for each, with the piece first put together in a scratch buffer, was a
/// large part of its time.
class DocumentText {
 public:
  DocumentText() = default;
  ~DocumentText() { releaseGrown(); }
  DocumentText(const DocumentText&) = delete;
  DocumentText& operator=(const DocumentText&) = delete;

  /// Empties the text, with room for expected chars and the largest piece of room asked for
  /// after them: a document as long as expected must not end by doubling its room.
  void start(std::size_t expected) {
    releaseGrown();
    m_text.clear();
    // Reserved room is not kept for the next document: its pages would all be made resident.
    if (m_reservedRoom) std::vector<uint8_t>().swap(m_text);
    m_reservedRoom = false;
    // The expected room is zeroed at once: the text is about to fill it, and zeroing it a step at
    // a time measured slower.
    if (expected != 0) {
      m_text.reserve(expected + kRoomAfterExpected);
      adviseLargePages(m_text.data(), m_text.capacity());
      faultInFreshPages(m_text.data(), m_text.capacity());
    }
    m_text.resize(expected == 0 ? 0 : expected + kRoomAfterExpected);
    m_length = 0;
    useText();
  }
  std::string_view view() const { return {m_data, m_length}; }
  /// Room for n more chars at the end: write into it, then commit the end of what was written.
  /// (Any earlier room is gone: commit before asking again.)
  char* room(std::size_t n) {
    if (m_room - m_length < n) grow(n);
    return m_data + m_length;
  }
  void commit(const char* end) { m_length = static_cast<std::size_t>(end - m_data); }
  /// Commits what was written up to end and answers room for n more after it.
  char* extend(const char* end, std::size_t n) {
    commit(end);
    return room(n);
  }
  void append(const char* first, const char* last) {
    append(std::string_view(first, static_cast<std::size_t>(last - first)));
  }
  /// Puts piece into the text before its char at.
  void insert(std::size_t at, std::string_view piece) {
    room(piece.size());
    std::memmove(m_data + at + piece.size(), m_data + at, m_length - at);
    std::memcpy(m_data + at, piece.data(), piece.size());
    m_length += piece.size();
  }
  /// Swaps the pieces [first, middle) and [middle, last) of the text.
  void swapPieces(std::size_t first, std::size_t middle, std::size_t last) {
    std::rotate(m_data + first, m_data + middle, m_data + last);
  }
  void append(std::string_view piece) {
    char* out = room(piece.size());
    std::memcpy(out, piece.data(), piece.size());
    m_length += piece.size();
  }
  DocumentText& operator+=(std::string_view piece) {
    append(piece);
    return *this;
  }
  DocumentText& operator+=(char c) {
    *room(1) = c;
    ++m_length;
    return *this;
  }
  /// The text after its first `from` chars; the text is left empty. The room past the text is
  /// given back to the system: the bytes keep their block for as long as the picture is kept.
  std::vector<uint8_t> take(std::size_t from);
  /// Whether a large document is written into reserved room, and so handed over without a copy:
  /// not where the system charges address space as memory it commits to, nor where the
  /// process's address space is limited (a reservation would take it from everything else).
  static bool reservesRoom();

 private:
  static void adviseLargePages(void* data, std::size_t size) { core::adviseLargePages(data, size); }
  /// Maps in at once the pages of [data, data + size) that are not yet in memory: a block the
  /// allocator takes fresh from the system (the second document of a process, and every one
  /// above the allocator's threshold) would otherwise fault in a page at a time as it is zeroed,
  /// which takes twice as long. Pages already in memory, as a block used before has, are left.
  static void faultInFreshPages(void* data, std::size_t size);
  /// Room for n more chars: more zeroed room in the expected block while it has some, past it a
  /// grown block. Out of line: it is the rare path of room().
  void grow(std::size_t n);
  /// Moves the text into a block of address space reserved far past needed, in which it grows
  /// without moving and which take hands over as it is: a large document is then never copied
  /// at its end. Tried once per document; answers false, the text left where it was, where the
  /// system charges address space as memory or has none to spare.
  bool moveToReservedRoom(std::size_t needed);
  /// Writes into the expected block.
  void useText() {
    m_data = reinterpret_cast<char*>(m_text.data());
    m_room = m_text.size();
  }
  void releaseGrown();

  static constexpr std::size_t kRoomAfterExpected = 16 * 1024;
  static constexpr std::size_t kRoomStep = 64 * 1024;
  /// A text that needs this much is a large document, moved once into reserved room.
  static constexpr std::size_t kReservedRoomFrom = std::size_t{4} << 20;
  /// The address space reserved for it: only the pages the text reaches take memory.
  static constexpr std::size_t kReservedRoom = std::size_t{2} << 30;
  /// The block of the expected length, or the reserved room, which take hands over as it is.
  std::vector<uint8_t> m_text;
  /// The block the text moves to once it outgrows the expected one (or from the start, when
  /// none is expected), until it is large enough for reserved room or where there is none: a
  /// mapped block grows by remapping its pages, so the text written is never copied as it
  /// grows, only once as it is handed over. A first document of 290 MB copied 512 MB through
  /// the doubling blocks and faulted their pages in, a fifth of its time.
  char* m_grown = nullptr;
  /// Where the text is written and how many chars it has room for there.
  char* m_data = nullptr;
  std::size_t m_room = 0;
  std::size_t m_length = 0;
  /// The move into reserved room was made or tried.
  bool m_reservedRoom = false;
};

/// Turned on, the writer writes every element in full, as it did before it left out what a reader
/// takes anyway: the default stroke width, a stroke's half-pixel move folded into its points,
/// fills that paint nothing, strokes' caps and joins that their clip group carries, and a class
/// group going on where it closed to open again at once. Tests compare the pictures of the two
/// forms.
using MarkupWrittenInFull = ThreadSwitch<struct MarkupWrittenInFullTag>;

class SvgWriter {
 public:
  /// Starts the document over area (device pixels), with an optional title and white background,
  /// with room for expectedSize bytes of text.
  void begin(const core::Rect& area, std::string_view title, bool isWhiteBackground,
             std::size_t expectedSize = 0);
  /// Closes everything still open and returns the document.
  std::vector<uint8_t> finishBytes(bool withDeclaration);

  /// Makes the following elements clipped to the intersection of clips (device outlines).
  void useClip(const std::vector<ClipShape>& clips) {
    settleClose();
    // The same shapes as the last clip's: most elements follow one another under one clip, and
    // the groups of values close its group around each marker for the next to open it again.
    if (clips.size() == m_stateClipSerials.size() &&
        std::equal(
            clips.begin(), clips.end(), m_stateClipSerials.begin(),
            [](const ClipShape& shape, uint64_t serial) { return shape.serial == serial; })) {
      if (!m_isStateGroupOpen && m_sharedClipDepth < 0) openStateGroup();
      return;
    }
    changeClip(clips);
  }
  /// A group with the attributes (checked names, UTF-8 values).
  void openGroup(std::span<const MarkupGroupAttribute> attributes);
  /// A group with the class, a name that needs no escaping (checkMarkupClassName).
  void openClassGroup(std::string_view className);
  void closeGroup();
  /// Whether runs of value groups under one clip share its group (on by default); off, each
  /// has its own, for comparing the two forms.
  void shareClipGroups(bool isShared) { m_isClipShared = isShared; }
  /// Whether a clip group carries the colour of the first fill drawn in it, and the fills in it
  /// of that colour leave theirs out (on by default); off, every fill names its colour, for
  /// comparing the two forms.
  void inheritFills(bool isInherited) { m_isFillInherited = isInherited; }
  /// Whether a polygon of the last one's outline moved takes its kept lines (on by default);
  /// off, each is written from its points, for comparing the two.
  void keepPolygonSteps(bool isKept) {
    m_isStepsKept = isKept;
    m_polygonSteps.count = 0;
  }

  void stroke(const PathData& path, const StrokeStyle& style, const Matrix& transform,
              bool isClosedShape);
  void fill(const PathData& path, const ops::BrushValue& brush, int32_t fillRule,
            const Matrix& transform);
  /// The same for the outline of rect (corners from the top left, clockwise), without making it.
  void fillRectangle(const core::Rect& rect, const ops::BrushValue& brush, const Matrix& transform);
  /// The same for the closed outline through points (at least one), without making it.
  void fillPolygon(const core::Point* points, std::size_t count, const ops::BrushValue& brush,
                   int32_t fillRule, const Matrix& transform);
  /// The same for the outline of an ellipse from its points (shapes::ellipsePoints).
  void fillEllipse(const PointF (&points)[shapes::kEllipsePoints], const ops::BrushValue& brush,
                   const Matrix& transform);
  void fillGradient(const PathData& path, const DrawBuffers& gradient, const Matrix& matrix,
                    const Matrix& transform);
  /// Text lines in transform's user space (which already holds any turn), clipped to clipBox there;
  /// the lines that cannot show in window (in the same space, see lineCanShow) are not written.
  void text(const TextBlock& block, const core::KyLogFont& font, double characterHeight,
            const ops::BrushValue& brush, const Matrix& transform, const core::Rect* clipBox,
            const TextWindow& window);
  void image(const std::vector<uint8_t>& png, core::Size size, const Matrix& transform);

  /// Escapes UTF-8 text for element content and double-quoted attribute values; characters that
  /// XML cannot hold become U+FFFD.
  static void appendEscaped(DocumentText& out, std::string_view text);
  /// The same for UTF-16 text, as its UTF-8 (an unpaired surrogate becomes U+FFFD).
  static void appendEscaped(DocumentText& out, std::u16string_view text);
  /// Room that writeEscaped needs for n chars of text.
  static constexpr std::size_t escapedRoom(std::size_t n) { return 6 * n; }
  /// Writes what appendEscaped appends at out; returns its end.
  static char* writeEscaped(char* out, std::string_view text);

  /// Whether a fill of path paints nothing in any reader, and so is left out: all its points on
  /// one vertical or one horizontal line, or its edges straight and each matched by the same edge
  /// gone the other way (an outline traced and traced back). False for anything else, and for an
  /// outline of more edges than it compares.
  static bool fillsNothing(const PathData& path);
  /// The same for the closed outline through points.
  static bool fillsNothing(const core::Point* points, std::size_t count);
  /// Whether the document is written in full (MarkupWrittenInFull was on when it began).
  bool isWrittenInFull() const { return m_isInFull; }

 private:
  /// The class of an open group, kept so that a group of its class opening just after it
  /// closed may go on in it: in room of its own, as a chart opens a group for every value.
  struct GroupClass {
    static constexpr uint8_t kNone = 0xFF;  // not a class group, or a class too long to keep
    uint8_t length = kNone;
    char text[31];
  };
  /// useClip for clips other than the open group's shapes.
  void changeClip(const std::vector<ClipShape>& clips);
  /// Opens the group of the last clip (none when it clips nothing).
  void openStateGroup();
  /// Closes the group of the last clip, the shared one included.
  void closeStateGroup();
  /// Whether the next clip group takes the ends of its first stroke, from the strokes of the one
  /// that closes (m_firstEndsStrokes).
  void endStrokeTally();
  /// Whether path is a rectangle on whole pixels (the edges of its clip cut no pixel).
  static bool isSharpRectangle(const PathData& path);
  /// Gives the class group open in the shared clip group its own clip group again, as it was
  /// written, and closes the shared one before its tag.
  void unshareClip();
  /// Appends the transform attribute of m (nothing for the identity).
  void appendTransform(const Matrix& m);
  /// The transform attribute of m (empty for the identity).
  const std::string& transformText(const Matrix& m);
  std::string newId(char prefix);
  /// Appends the d attribute's text of path.
  void appendPathData(const PathData& path);
  /// Appends the text of path with the pure move m written into its points, when every reader
  /// makes the moved points exactly: the move and every point whole or half numbers below 2^20,
  /// whose texts are exact and whose sums are exact in float and double. Answers false, having
  /// appended nothing, for anything else.
  bool appendMovedPathData(const PathData& path, const Matrix& m);
  /// Writes what writeNumber writes for v (kNumberTextCapacity chars of room at out).
  char* writeCoordinate(char* out, float v) {
    // Whole pixels (series of pixel points, polygon markers, rectangles) are written here, faster
    // than a call, and do not count towards making the kept texts.
    if (v > -10000.0f && v < 10000.0f) {
      const int32_t whole = static_cast<int32_t>(v);
      if (static_cast<float>(whole) == v) return format::writeSmallWhole(out, whole);
    }
    return writeOtherCoordinate(out, v);
  }
  /// writeCoordinate for the numbers other than whole pixels.
  char* writeOtherCoordinate(char* out, float v);
  std::string clipChain(const std::vector<ClipShape>& clips);
  /// The texts of a paint attribute and its opacity (none when opaque), kept off the heap:
  /// markers ask for one by the hundred thousand.
  struct Paint {
    char text[48];
    uint8_t length = 0;
    char opacity[format::kNumberTextCapacity];
    uint8_t opacityLength = 0;
    std::string_view view() const { return {text, length}; }
    std::string_view opacityView() const { return {opacity, opacityLength}; }
  };
  /// The paint of a brush: a colour, or a pattern written now; false when it draws nothing.
  bool paintOf(const ops::BrushValue& brush, const Matrix& transform, Paint& paint);
  /// Room that writePaint needs.
  static constexpr std::size_t kPaintRoom = 24 + sizeof(Paint::text) + sizeof(Paint::opacity);
  /// Writes the fill attribute of paint and its opacity at out; returns its end.
  /// (Its opacity only when isColorInherited.)
  static char* writePaint(char* out, const Paint& paint, bool isColorInherited = false);
  /// The text that closes the d attribute of a path filled with brush and ends its element, or
  /// null when the brush draws nothing. Asked for before the path is written: a pattern's
  /// definition goes first.
  const std::string* fillEndOf(const ops::BrushValue& brush, int32_t fillRule,
                               const Matrix& transform) {
    const BrushSpec* solid = brush.solid();
    const bool isColorInherited = solid && inheritsFill(solid->color);
    const FillEnd& kept = m_fillEnd;
    if (solid && kept.isKept && kept.color == solid->color && kept.fillRule == fillRule &&
        kept.isColorInherited == isColorInherited && kept.transform == transform)
      return &kept.text;
    return makeFillEnd(brush, fillRule, transform, isColorInherited);
  }
  /// fillEndOf for a fill that does not end as the last one.
  const std::string* makeFillEnd(const ops::BrushValue& brush, int32_t fillRule,
                                 const Matrix& transform, bool isColorInherited);
  /// Whether a fill of argb drawn next takes its colour from the open clip group: the group's
  /// colour, or the first fill in the group, which gives the group its colour.
  bool inheritsFill(uint32_t argb) {
    if (m_hasStateFill) return m_stateFill == (argb & 0xFFFFFFu);
    return m_isStateGroupOpen && claimStateFill(argb);
  }
  /// Gives the open clip group the colour of argb when nothing is drawn in it yet.
  bool claimStateFill(uint32_t argb);
  /// The caps and joins of a stroke.
  struct StrokeEnds {
    StrokeCap cap = StrokeCap::Butt;
    StrokeJoin join = StrokeJoin::Miter;
    friend bool operator==(const StrokeEnds&, const StrokeEnds&) = default;
  };
  /// The caps and joins a stroke drawn next takes from the groups around it: the open clip
  /// group's, which the first stroke drawn in it gives it, or the defaults.
  StrokeEnds inheritedStrokeEnds(const StrokeEnds& ends);
  /// The attributes of the caps and joins of ends that differ from inherited.
  static std::string_view strokeEndsText(const StrokeEnds& ends, const StrokeEnds& inherited,
                                         char (&text)[64]);
  /// The tag of the clip group, with its colour and its strokes' ends when it has them.
  std::string stateTag() const;
  /// Closes the innermost group now.
  void closeGroupNow();
  /// The entry of m_groupClasses for the group opening now, made where there is none yet.
  GroupClass& classOfOpeningGroup() {
    if (m_groupClasses.size() <= static_cast<std::size_t>(m_openGroups))
      m_groupClasses.resize(static_cast<std::size_t>(m_openGroups) + 1);
    return m_groupClasses[static_cast<std::size_t>(m_openGroups)];
  }
  /// Whether the innermost group's closing may wait for what comes next (m_isClosePending).
  bool mayGoOn() const {
    // An own clip group of blended edges is drawn apart and then cut: two of them cut one by
    // one blend otherwise than the two drawn as one and cut once.
    return !m_isInFull &&
           m_groupClasses[static_cast<std::size_t>(m_openGroups - 1)].length != GroupClass::kNone &&
           !(m_isStateGroupOpen && !m_isStateClipSharp);
  }
  /// Closes the group whose closing waits, before anything else is written.
  void settleClose() {
    if (m_isClosePending) {
      m_isClosePending = false;
      closeGroupNow();
    }
  }

  DocumentText m_body;
  uint64_t m_nextId = 1;
  bool m_isStateGroupOpen = false;
  /// The clip chain of the last clip used, empty when it clips nothing; kept when its group
  /// closes.
  std::string m_stateClip;
  /// The serials of the shapes that make m_stateClip.
  std::vector<uint64_t> m_stateClipSerials;
  /// Clip chains written so far, by (parent chain, shape serial).
  std::map<std::pair<std::string, uint64_t>, std::string> m_clipChains;
  std::map<std::string, std::string> m_patterns;
  int32_t m_openGroups = 0;
  /// The depth of the outermost open group whose attributes may set a stroke's width (-1 when
  /// none is open): inside it the default width is written, not inherited.
  int32_t m_strokeWidthGroupDepth = -1;
  /// Where the tag of the innermost class group starts and ends in the text, and its depth (-1
  /// when the innermost group is another).
  std::size_t m_classTagAt = 0;
  std::size_t m_classTagEnd = 0;
  int32_t m_classTagDepth = -1;
  /// Where the tag of the open clip group starts and ends.
  std::size_t m_stateTagAt = 0;
  std::size_t m_stateTagEnd = 0;
  /// The depth of the group that holds the shared clip group (of m_stateClip), -1 when none is
  /// open. A value group closing with its own clip group open since its tag hands that clip
  /// group out to its parent (the two tags change places): the value groups after it under the
  /// same clip open in it, one clip group for a run of values instead of one each. While it is
  /// open, the group depth is this one or, inside a value group opened in it, one more.
  int32_t m_sharedClipDepth = -1;
  bool m_isClipShared = true;
  /// Whether every shape of m_stateClip is a rectangle on whole pixels. Only such a clip is
  /// shared: a clip group is drawn apart and then cut, so where a clip's edge blends a pixel,
  /// overlapping values cut together blend otherwise than cut one by one.
  bool m_isStateClipSharp = false;
  /// The attribute of the last transform other than the identity written: most elements share
  /// one, and formatting its six numbers again for each was a large part of a document's time.
  Matrix m_transformMatrix;
  std::string m_transformText;
  /// Texts of coordinates written, by their float bits, one per slot. A document of many
  /// markers writes the same few thousand coordinates (and fractions about their centres) again
  /// and again, and their shortest form costs several times a lookup. Made only once a document
  /// has written many numbers.
  struct CoordinateText {
    uint32_t bits = 0;
    uint8_t length = 0;  // 0: the slot is free
    char text[15];
  };
  std::unique_ptr<CoordinateText[]> m_coordinateTexts;
  /// The texts of the last ellipse's x coordinates: circle markers of a series stand in columns,
  /// and the next one in the same column writes the same.
  struct EllipseColumn {
    bool isKept = false;
    float x[shapes::kEllipsePoints];
    uint8_t length[shapes::kEllipsePoints];
    char text[shapes::kEllipsePoints][16];
  };
  EllipseColumn m_ellipseColumn;
  /// The end text of the last fill and what it was made from, kept for a solid brush: the
  /// markers of a series end alike, and making their colour, fill rule and transform texts
  /// again for each was a large part of a marker's time.
  struct FillEnd {
    bool isKept = false;
    bool isColorInherited = false;
    uint32_t color = 0;
    int32_t fillRule = 0;
    Matrix transform;
    std::string text;
  };
  FillEnd m_fillEnd;
  /// The lines of the last polygon written wholly as relative steps, and what they were written
  /// for: each point less the first, within bounds. The markers of a series are one outline
  /// moved, and each wrote the same steps again, most of a marker's time. Another polygon of the
  /// same offsets writes the same text where every coordinate of it lies in [leastWhole, 10000):
  /// there a step (of at most digits(leastWhole) - 1 chars a number) is shorter than where it
  /// goes, and whole numbers of up to four digits are written as themselves.
  struct PolygonSteps {
    static constexpr std::size_t kMaxPoints = 16;
    std::size_t count = 0;  // 0: none kept
    core::Point offsets[kMaxPoints];
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // the offsets' bounds
    int32_t leastWhole = 0;
    uint8_t length = 0;
    char text[(kMaxPoints - 1) * 10];  // lines of "l-999 -999" at most
    /// Whether every point of the outline from (x, y) lies where the kept text is its text.
    bool holds(int64_t x, int64_t y) const {
      return x + left >= leastWhole && x + right < 10000 && y + top >= leastWhole &&
             y + bottom < 10000;
    }
  };
  /// Writes the lines of points[1..count) as the kept steps when they are the same; returns the
  /// end of what it wrote, or null when it wrote nothing.
  char* writeKeptSteps(char* out, const core::Point* points, std::size_t count) const;
  /// Keeps the lines just written at [from, to) for points when they qualify (see PolygonSteps).
  void keepSteps(const core::Point* points, std::size_t count, const char* from, const char* to);
  PolygonSteps m_polygonSteps;
  bool m_isStepsKept = true;
  uint32_t m_coordinatesWritten = 0;
  core::Rect m_area;
  /// Whether the open clip group, or the shared one, carries a fill colour (#RRGGBB of
  /// m_stateFill): the fills in it of that colour leave theirs out. Only a group that has drawn
  /// nothing takes one, so nothing in it relies on the colour it had before.
  bool m_hasStateFill = false;
  uint32_t m_stateFill = 0;
  /// Whether the open clip group, or the shared one, carries the caps and joins of
  /// m_stateStrokeEnds: the strokes in it of the same leave theirs out, the others write those
  /// that differ. Only a group that has drawn no stroke takes them, so that no stroke in it
  /// relies on the defaults.
  bool m_hasStateStrokeEnds = false;
  StrokeEnds m_stateStrokeEnds;
  /// Whether a stroke has been drawn in the open clip group (or may have been, in a value taken
  /// out of the shared one).
  bool m_hasStateStroke = false;
  /// The ends of the first stroke in the open clip group and how many strokes there had them.
  /// A group takes ends only where the last group closed had two such strokes at least: where
  /// each group draws one (a value of a column chart), the ends on the group save nothing and
  /// their moving into its tag took time.
  StrokeEnds m_firstStrokeEnds;
  int32_t m_firstEndsStrokes = 0;
  bool m_isEndsClaimWorthwhile = true;
  bool m_isFillInherited = true;
  /// The class of each open group by depth, kept in place as groups close.
  std::vector<GroupClass> m_groupClasses;
  /// Whether the innermost group, a class group, is closed but its end tag not yet written: the
  /// painters of 3-D charts close a series' group after each value and open it again for the
  /// next, in the order they draw, and in a chart of many values those tags (and the clip group
  /// in each) were a fifth of its document. A group of its class opened next goes on in it;
  /// anything else closes it first. Going on draws the same: a class group draws nothing of its
  /// own, and a clip group in it goes on only where it is a rectangle on whole pixels (see
  /// m_isStateClipSharp).
  bool m_isClosePending = false;
  /// MarkupWrittenInFull as the document began: asked once, not for each element.
  bool m_isInFull = false;
};

}  // namespace grphcs
