/*
 * Checks that the NRBF reader and writer agree, and that the reader refuses broken input with a
 * fitting message. One test builds a Document, writes it, reads it back and writes it again. The
 * others use RecordWriter to put down single records, which allows streams with huge null runs,
 * trailing bytes or malformed fields. In all of them the bytes go to Read, whose result carries
 * either a document or an error text.
 */
#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace qm::nrbf;

// Splits the pairs into the two parallel vectors of ClassMeta, so names and types cannot differ in
// number.
std::shared_ptr<ClassMeta> Meta(std::string name, std::vector<std::pair<std::string, MemberType>> members, int32_t lib)
{
    auto m = std::make_shared<ClassMeta>();
    m->name = std::move(name);
    m->libraryId = lib;
    for (auto& [n, t] : members) {
        m->memberNames.push_back(n);
        m->memberTypes.push_back(t);
    }
    return m;
}

// Sets the raw bit pattern directly, for types where the test wants exact bits rather than a
// converted value.
Primitive Bits(PrimitiveType t, uint64_t bits) { return {t, bits, {}}; }

TEST(Nrbf, EveryPrimitiveAndArrayKindRoundTrips)
{
    // Several patterns have the top bit of their width set, such as 0x80 for SByte and 0x8001 for
    // Int16. A reader that sign-extended them into the 64-bit field would no longer compare equal.
    const std::vector<Primitive> values = {
        Primitive::Boolean(true),          Bits(PrimitiveType::Byte, 0xFE),          Bits(PrimitiveType::Char, 0x6771),
        Primitive::Decimal("-7698.750"),   Primitive::Double(-2.5),                  Bits(PrimitiveType::Int16, 0x8001),
        Primitive::Int32(-3),              Primitive::Int64(-4),                     Bits(PrimitiveType::SByte, 0x80),
        Primitive::Single(0.1f),           Bits(PrimitiveType::TimeSpan, 1ull << 63), Bits(PrimitiveType::DateTime, 0x48D0FE4C0F2D5000ull),
        Bits(PrimitiveType::UInt16, 65535), Bits(PrimitiveType::UInt32, 0xFFFFFFFFu), Bits(PrimitiveType::UInt64, ~0ull),
    };
    Document doc;
    int32_t lib = doc.AddLibrary("Tests");
    std::vector<std::pair<std::string, MemberType>> members;
    std::vector<Value> memberValues;
    for (const auto& p : values) {
        members.emplace_back(PrimitiveName(p.type), MemberType::Of(p.type));
        memberValues.push_back(p);
    }
    ArrayObject shorts{MemberType::Of(PrimitiveType::Int16), 2, {{0, Bits(PrimitiveType::Int16, 7)}, {1, Bits(PrimitiveType::Int16, 9)}}};
    int32_t text = doc.Add(StringObject{"東京"});
    // Both filled slots refer to the same string object. Slots 4 to 298 between them are 295
    // nulls, more than the one-byte count of the short null record can hold, so the long form is
    // needed too.
    ArrayObject strings{MemberType::Of(BinaryType::String), 300, {{3, Ref{text}}, {299, Ref{text}}}};
    // A primitive stored in an object array, with a null slot on either side.
    ArrayObject objects{MemberType::Of(BinaryType::Object), 3, {{1, Primitive::Int32(5)}}};
    for (auto* a : {&shorts, &strings, &objects}) {
        members.emplace_back("array" + std::to_string(members.size()), MemberType::Of(BinaryType::Object));
        memberValues.push_back(Ref{doc.Add(*a)});
    }
    doc.rootId = doc.Add(ClassObject{Meta("Values", members, lib), memberValues});

    auto bytes = Write(doc);
    ReadResult read = Read(bytes.data(), bytes.size());
    ASSERT_TRUE(read.Ok()) << read.error;
    const auto& root = std::get<ClassObject>(*read.document.Find(read.document.rootId));
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(root.members[i], Value(values[i])) << PrimitiveName(values[i].type);
    // The arrays follow the primitives in the order shorts, strings, objects, so the strings are
    // one past the first array.
    const auto& readStrings = std::get<ArrayObject>(*read.document.Find(std::get<Ref>(root.members[values.size() + 1]).id));
    EXPECT_EQ(readStrings.length, 300u);
    ASSERT_EQ(readStrings.items.size(), 2u);
    // Items hold only the filled slots, each with its index, so the second item is slot 299.
    EXPECT_EQ(readStrings.items[1].first, 299u);
    // Writing the result again covers what is not compared one by one, such as names, types and
    // the other two arrays.
    EXPECT_EQ(Write(read.document), bytes);
}

TEST(Nrbf, NullRunsTakeNoRoom)
{
    RecordWriter w;
    w.Header(1);
    // The array declares 2147483647 slots. The run of 0x7FFFFFFE nulls and the single null after
    // it fill them exactly, so the reader must keep the length without storing anything per slot.
    w.BinaryArray(1, 0x7FFFFFFF, MemberType::SystemClass("System.Version"));
    w.Nulls(0x7FFFFFFE);
    w.Null();
    w.End();
    auto bytes = w.Take();
    ReadResult read = Read(bytes.data(), bytes.size());
    ASSERT_TRUE(read.Ok()) << read.error;
    const auto& a = std::get<ArrayObject>(*read.document.Find(1));
    EXPECT_EQ(a.length, 0x7FFFFFFFu);
    EXPECT_TRUE(a.items.empty());
}

TEST(Nrbf, BytesAfterMessageEndAreIgnored)
{
    RecordWriter w;
    w.Header(1);
    w.String(1, "x");
    w.End();
    auto bytes = w.Take();
    // These bytes come after the end record, where the reader has to stop looking.
    bytes.insert(bytes.end(), {0xFF, 0x00, 0x13});
    EXPECT_TRUE(Read(bytes.data(), bytes.size()).Ok());
}

TEST(Nrbf, RejectsMalformedStreams)
{
    using Build = std::function<void(RecordWriter&)>;
    // Writes only the type byte, so that a case can follow it with fields the regular record
    // methods would not produce.
    auto type = [](RecordWriter& w, RecordType t) { w.Raw().U8(static_cast<uint8_t>(t)); };
    struct Case {
        const char* error;
        Build body;   // records after the header
        // False leaves out the end record, so the reader runs out of bytes.
        bool end = true;
    };
    // Each case breaks one rule. Some announce more than follows, such as a text of 127 bytes with
    // one present, or an array of 0x7FFFFFFF integers with a single one. Others overfill an array,
    // for example three nulls in two slots, or use an id twice or before it is defined. The
    // nesting case puts kMaxNesting + 1 one-slot arrays inside each other, one level over the
    // limit. The last case is well formed but holds object 2, while the header names 1 as the
    // root.
    const Case cases[] = {
        {"stream ends", [&](RecordWriter& w) { type(w, RecordType::BinaryObjectString); w.Raw().I32(1); w.Raw().U8(0x7F); w.Raw().U8('a'); }, false},
        {"length prefix", [&](RecordWriter& w) { type(w, RecordType::BinaryObjectString); w.Raw().I32(1); for (uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) w.Raw().U8(b); }},
        {"member count", [&](RecordWriter& w) { type(w, RecordType::ClassWithMembersAndTypes); w.Raw().I32(1); w.Raw().Text("C"); w.Raw().I32(0x7FFFFFFF); }},
        {"array length", [&](RecordWriter& w) { w.ArraySinglePrimitive(1, 0x7FFFFFFF, PrimitiveType::Int32); w.Raw().I32(5); }},
        {"negative array length", [&](RecordWriter& w) { type(w, RecordType::ArraySingleObject); w.Raw().I32(1); w.Raw().I32(-1); }},
        {"null run", [&](RecordWriter& w) { w.ArraySingleObject(1, 2); w.Nulls(3); }},
        {"null run", [&](RecordWriter& w) { w.ArraySingleObject(1, 2); type(w, RecordType::ObjectNullMultiple); w.Raw().I32(-2); }},
        {"duplicate object id", [&](RecordWriter& w) { w.String(1, "a"); w.String(1, "b"); }},
        {"unknown library", [&](RecordWriter& w) { w.Class(1, ClassMeta{"C", false, 9, true, {}, {}}); }},
        {"not defined before use", [&](RecordWriter& w) { w.ClassWithId(1, 5); }},
        {"multi-dimensional", [&](RecordWriter& w) { type(w, RecordType::BinaryArray); w.Raw().I32(1); w.Raw().U8(2); w.Raw().I32(2); }},
        {"bad primitive type", [&](RecordWriter& w) { type(w, RecordType::ArraySinglePrimitive); w.Raw().I32(1); w.Raw().I32(0); w.Raw().U8(18); }},
        {"as a value", [&](RecordWriter& w) { w.Class(1, ClassMeta{"C", true, 0, false, {"m"}, {}}); w.Nulls(2); }},
        {"at top level", [&](RecordWriter& w) { w.Reference(1); }},
        {"unsupported record type 21", [&](RecordWriter& w) { w.Raw().U8(21); }},
        {"nested too deeply", [&](RecordWriter& w) { for (int i = 1; i <= kMaxNesting + 1; ++i) w.ArraySingleObject(i, 1); w.String(0, "x"); }},
        {"stream ends", [&](RecordWriter& w) { w.String(1, "x"); }, false},
        {"root object 1 is missing", [&](RecordWriter& w) { w.String(2, "x"); }},
    };
    for (const auto& c : cases) {
        RecordWriter w;
        // The header is valid and names object 1 as the root, so the refusal stems from what the
        // body adds or leaves out.
        w.Header(1);
        c.body(w);
        if (c.end) w.End();
        auto bytes = w.Take();
        ReadResult r = Read(bytes.data(), bytes.size());
        EXPECT_FALSE(r.Ok()) << c.error;
        // A part of the message is enough, so the reader may add details such as a position;
        // checking the text shows that the stream failed for the intended reason.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << "expected '" << c.error << "', got '" << r.error << "'";
    }
    // Written out by hand because the table's loop starts every stream with Header, which takes no
    // version.
    const uint8_t badVersion[] = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0, 11};
    EXPECT_FALSE(Read(badVersion, sizeof badVersion).Ok());
}

} // namespace
