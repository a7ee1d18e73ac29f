/*
 * Tests the binary save format from both ends. Views built from schemas and rows are encoded and
 * decoded into empty views of the same or a different shape, then compared as text rows or byte
 * for byte with DocumentEncoder's output. Streams the encoder would not produce are put together
 * record by record with nrbf::RecordWriter, either to be accepted as valid variants or to be
 * refused with an error that names the cause. Truncated, random and mutated input goes through the
 * same decoder.
 */
#include "save/SaveCodec.h"
#include "save/nrbf/Writer.h"
#include "DocumentEncoder.h"
#include "SaveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using namespace qm;
using namespace qm::test;
using nrbf::BinaryType;
using nrbf::ClassMeta;
using nrbf::MemberType;
using nrbf::Primitive;
using nrbf::PrimitiveType;

// Holds one field of each type these tests store. The order matters: tests address fields by
// index, for example 5 for the decimal, and SampleRecord repeats the same order.
const RecordSchema kSample{"样本属性",
                           {{"序号", FieldType::Int32},
                            {"资金", FieldType::Int64},
                            {"状态", FieldType::Bool},
                            {"比率", FieldType::Double},
                            {"效率", FieldType::Float},
                            {"价格", FieldType::Decimal},
                            {"名称", FieldType::String}}};
const RecordSchema kPlot{"地块属性", {{"序号", FieldType::Int32}, {"名称", FieldType::String}}};

// Rows 3, 10, 17 and so on get the second text, so 50 rows hold it 7 times and the other text 43
// times, while a single row holds only the first.
std::vector<DynamicList::Row> Plots(int count)
{
    std::vector<DynamicList::Row> rows;
    for (int i = 0; i < count; ++i) rows.push_back({int32_t{i}, std::string(i % 7 == 3 ? "菜地" : "闲置")});
    return rows;
}

SaveRecordView SampleView()
{
    // The rows collect values that are easily lost: the integer limits, negative zero, the
    // smallest float, infinity, NaN, an empty text, a decimal with a trailing zero and the largest
    // 96-bit decimal. The third text mixes UTF-8 sequences of one to four bytes.
    std::vector<DynamicList::Row> samples = {
        {int32_t{2024}, int64_t{10265}, true, 51.325, 0.75f, Dec("7698.750"), std::string("闲置")},
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int64_t>::max(), false, -0.0,
         std::numeric_limits<float>::denorm_min(), Dec("-0.5"), std::string()},
        {int32_t{-1}, int64_t{-1}, true, std::numeric_limits<double>::infinity(), -1e30f, Dec("0"),
         std::string("Zürich 東京 🙂")},
        {int32_t{0}, int64_t{0}, false, std::nan(""), 3.14159274f, Dec("79228162514264337593543950335"),
         std::string("闲置")},
    };
    return MakeView({{"样本数据", kSample, samples}, {"地块数据", kPlot, Plots(600)}, {"空数据", kPlot, {}}}, 7);
}

DecodeResult Decode(const std::vector<uint8_t>& bytes, SaveRecordView& into)
{
    return DecodeSaveRecord(bytes.data(), bytes.size(), into);
}

// Counts matches in the raw bytes and resumes one byte after each hit, so overlapping matches
// would count too.
size_t Occurrences(const std::vector<uint8_t>& bytes, const std::string& text)
{
    std::string haystack(bytes.begin(), bytes.end());
    size_t n = 0;
    for (size_t at = haystack.find(text); at != std::string::npos; at = haystack.find(text, at + 1)) ++n;
    return n;
}

TEST(SaveCodec, RoundTripKeepsEveryValue)
{
    SaveRecordView original = SampleView();
    SaveRecordView loaded = original.NewEmpty();
    DecodeResult r = Decode(EncodeSaveRecord(original), loaded);
    ASSERT_TRUE(r.ok) << r.error;
    // Comparing the rows as text lets the NaN in the last row match itself, which it would not do
    // as a double.
    EXPECT_EQ(Rows(loaded), Rows(original));
    EXPECT_EQ(loaded.推送次数, 7);
    EXPECT_TRUE(r.has推送次数);
    EXPECT_EQ(r.members, (std::set<std::string>{"样本数据", "地块数据", "空数据", "推送次数"}));
    // Equal value is not enough for a decimal: the scale has to survive, so 7698.750 must not come
    // back as 7698.75.
    EXPECT_EQ(std::get<Decimal>(loaded.lists[0].list->Get(0, 5)).ToString(), "7698.750");
}

// A record type as the game declares one: its list is walked through field offsets.
struct SampleRecord {
    int32_t 序号 = 0;
    int64_t 资金 = 0;
    bool 状态 = false;
    double 比率 = 0;
    float 效率 = 0;
    Decimal 价格;
    std::string 名称;
    static const RecordFields<SampleRecord>& Fields()
    {
        // Names, types and order have to agree with kSample, because the test below copies values
        // by field index and then expects identical bytes.
        static const RecordFields<SampleRecord> f("样本属性", {{"序号", &SampleRecord::序号},
                                                               {"资金", &SampleRecord::资金},
                                                               {"状态", &SampleRecord::状态},
                                                               {"比率", &SampleRecord::比率},
                                                               {"效率", &SampleRecord::效率},
                                                               {"价格", &SampleRecord::价格},
                                                               {"名称", &SampleRecord::名称}});
        return f;
    }
};

// Records stored as structs write the same bytes as the same values stored field by field,
// and read back into structs with every value, in a file whose member order differs.
TEST(SaveCodec, StructRecordsMatchTheFieldByFieldPath)
{
    SaveRecordView generic = SampleView();
    SaveRecordView structs;
    structs.推送次数 = generic.推送次数;
    for (const SaveListMember& m : generic.lists) {
        std::unique_ptr<RecordList> list;
        // The field count tells the two record classes apart: kSample has seven fields and kPlot
        // has two. Only the former has a struct to go into.
        if (m.list->Schema().fields.size() == kSample.fields.size()) {
            list = std::make_unique<VectorRecordList<SampleRecord>>();
            for (size_t r = 0; r < m.list->Size(); ++r) {
                list->AppendDefault();
                // Set reports whether the value was accepted, so a struct member whose type
                // differs from the schema stops the test here.
                for (size_t f = 0; f < kSample.fields.size(); ++f) ASSERT_TRUE(list->Set(r, f, m.list->Get(r, f)));
            }
        } else {
            list = std::make_unique<DynamicList>(m.list->Schema(), std::vector<DynamicList::Row>{});
            for (size_t r = 0; r < m.list->Size(); ++r) {
                list->AppendDefault();
                for (size_t f = 0; f < m.list->Schema().fields.size(); ++f) list->Set(r, f, m.list->Get(r, f));
            }
        }
        structs.lists.push_back({m.name, m.elementClass, std::move(list)});
    }
    EXPECT_EQ(EncodeSaveRecord(structs), EncodeSaveRecord(generic));

    SaveRecordView loaded = structs.NewEmpty();
    DecodeResult r = Decode(EncodeSaveRecord(generic), loaded);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Rows(loaded), Rows(generic));

    // The stored class puts the name first, has a field the struct lacks and omits most of the
    // struct's own. Matching by position would put the text into the integer member.
    RecordSchema reordered{"样本属性", {{"名称", FieldType::String}, {"其他", FieldType::Int32}, {"价格", FieldType::Decimal},
                                         {"序号", FieldType::Int32}}};
    SaveRecordView file = MakeView({{"样本数据", reordered, {{std::string("菜地"), int32_t{4}, Dec("2.50"), int32_t{8}}}}});
    SaveRecordView into = MakeView({});
    into.lists.push_back({"样本数据", "样本属性", std::make_unique<VectorRecordList<SampleRecord>>()});
    ASSERT_TRUE(Decode(EncodeSaveRecord(file), into).ok);
    // The cast holds because the list pushed above is of exactly this type and the decoder fills
    // the list it is given.
    auto& records = static_cast<VectorRecordList<SampleRecord>&>(*into.lists[0].list).Vector();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].名称, "菜地");
    EXPECT_EQ(records[0].序号, 8);
    EXPECT_EQ(records[0].价格.ToString(), "2.50");
    // This field is not in the file, so it keeps the struct's initial value.
    EXPECT_EQ(records[0].资金, 0);
}

// Like BinaryFormatter: a class's metadata and a repeated string are stored once however
// many records use them.
TEST(SaveCodec, MetadataAndRepeatedStringsAreStoredOnce)
{
    auto one = EncodeSaveRecord(MakeView({{"地块数据", kPlot, Plots(1)}}));
    auto many = EncodeSaveRecord(MakeView({{"地块数据", kPlot, Plots(50)}}));
    // 43 of the 50 rows carry this text, yet its bytes may appear only once.
    EXPECT_EQ(Occurrences(many, "闲置"), 1u);
    // Compared with a one-row save instead of a fixed number, so the check states only that field
    // names do not multiply with the rows.
    EXPECT_EQ(Occurrences(many, "序号"), Occurrences(one, "序号"));
}

// A buffer reused from a longer save holds exactly the new one.
TEST(SaveCodec, AReusedBufferHoldsOnlyTheNewSave)
{
    const SaveRecordView many = MakeView({{"地块数据", kPlot, Plots(50)}});
    const SaveRecordView one = MakeView({{"地块数据", kPlot, Plots(1)}});
    std::vector<uint8_t> buffer;
    EncodeSaveRecord(many, buffer);
    EXPECT_EQ(buffer, EncodeSaveRecord(many));
    // The shorter save goes second: a buffer that was overwritten without being cut to size would
    // still end in bytes of the longer one.
    EncodeSaveRecord(one, buffer);
    EXPECT_EQ(buffer, EncodeSaveRecord(one));
}

TEST(SaveCodec, EveryTruncationIsRejected)
{
    SaveRecordView original = MakeView({{"样本数据", kSample, {{int32_t{1}, int64_t{2}, true, 0.5, 0.25f, Dec("1.50"),
                                                              std::string("闲置")}}},
                                        {"地块数据", kPlot, Plots(5)}},
                                       3);
    auto bytes = EncodeSaveRecord(original);
    // Runs from the empty prefix up to the file without its last byte, so even a stream that lacks
    // only its end must be refused.
    for (size_t n = 0; n < bytes.size(); ++n) {
        SaveRecordView into = original.NewEmpty();
        EXPECT_FALSE(DecodeSaveRecord(bytes.data(), n, into).ok) << "prefix of " << n << " bytes";
    }
}

// The streaming writer lays the file out byte for byte as the whole-document writer did:
// special values, shared and empty texts, empty lists and two lists of one record class.
TEST(SaveCodec, WritesTheSameBytesAsTheDocumentLayout)
{
    SaveRecordView view = SampleView();
    view.lists.push_back({"又一地块数据", kPlot.className, std::make_unique<DynamicList>(kPlot, Plots(5))});
    EXPECT_EQ(EncodeSaveRecord(view), DocumentEncoder(view).Run());
    const SaveRecordView empty = MakeView({});
    EXPECT_EQ(EncodeSaveRecord(empty), DocumentEncoder(empty).Run());
}

TEST(SaveCodec, GarbageAndMutationsNeverCrash)
{
    SaveRecordView original = MakeView({{"样本数据", kSample, {{int32_t{1}, int64_t{2}, true, 0.5, 0.25f, Dec("1.50"),
                                                              std::string("闲置")}}},
                                        {"地块数据", kPlot, Plots(9)}});
    const auto valid = EncodeSaveRecord(original);
    // The fixed seed gives the same inputs on each run, so a failing iteration can be repeated.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 2000; ++i) {
        std::vector<uint8_t> garbage(rng() % 600);
        for (auto& b : garbage) b = static_cast<uint8_t>(rng());
        SaveRecordView into = original.NewEmpty();
        EXPECT_FALSE(Decode(garbage, into).ok);

        std::vector<uint8_t> mutated = valid;
        // Overwrites one to four bytes at random places. The same place may be hit twice and a
        // byte may receive its old value, so the result can still be a valid save.
        for (int k = 1 + rng() % 4; k > 0; --k) mutated[rng() % mutated.size()] = static_cast<uint8_t>(rng());
        SaveRecordView into2 = original.NewEmpty();
        Decode(mutated, into2);   // may or may not decode; must not crash
    }
}

TEST(SaveCodec, FieldStoredWithAnotherTypeIsRejected)
{
    struct Case {
        FieldType stored, ours;
        FieldValue value;
    };
    // Most of these values would survive a conversion, such as 5 from Int64 to Int32. The refusal
    // therefore has to come from the stored type, not from the range of the value.
    const Case cases[] = {
        {FieldType::Int64, FieldType::Int32, int64_t{5}},  {FieldType::Int32, FieldType::Int64, int32_t{5}},
        {FieldType::Float, FieldType::Double, 1.5f},        {FieldType::Decimal, FieldType::Double, Dec("1.5")},
        {FieldType::String, FieldType::Int32, std::string("5")}, {FieldType::Int32, FieldType::String, int32_t{5}},
        {FieldType::Bool, FieldType::Int32, true},
    };
    for (const auto& c : cases) {
        SaveRecordView stored = MakeView({{"数据", {"记录", {{"值", c.stored}}}, {{c.value}}}});
        SaveRecordView ours = MakeView({{"数据", {"记录", {{"值", c.ours}}}, {}}});
        DecodeResult r = Decode(EncodeSaveRecord(stored), ours);
        EXPECT_FALSE(r.ok) << static_cast<int>(c.stored) << " into " << static_cast<int>(c.ours);
        // The error has to lead to the spot: list name, row index and field name.
        EXPECT_NE(r.error.find("数据[0].值"), std::string::npos) << r.error;
    }
}

// A file from another version of the game: members and fields are matched by name.
TEST(SaveCodec, UnknownMembersAndFieldsAreSkippedMissingOnesKeepDefaults)
{
    RecordSchema oldPlot{"地块属性", {{"旧字段", FieldType::Double}, {"名称", FieldType::String}, {"序号", FieldType::Int32}}};
    RecordSchema newPlot{"地块属性", {{"序号", FieldType::Int32}, {"新字段", FieldType::Int64}, {"名称", FieldType::String}}};
    SaveRecordView file = MakeView({{"旧数据", kSample, {}}, {"地块数据", oldPlot, {{2.5, std::string("菜地"), int32_t{9}}}}}, 4);
    SaveRecordView ours = MakeView({{"地块数据", newPlot, {}}, {"新数据", kPlot, {}}});

    DecodeResult r = Decode(EncodeSaveRecord(file), ours);
    ASSERT_TRUE(r.ok) << r.error;
    // The one stored row is 2.5, a text and 9. The 2.5 has no field here and is dropped, the new
    // Int64 field stays 0, and the other two land in our order.
    EXPECT_EQ(Rows(ours), (std::vector<std::string>{"地块数据[0] i9 l0 s'菜地'"}));
    // Lists the members found in the file, including one that has no list here, and leaves out our
    // list that the file lacks. That is how a caller can tell a missing list from an empty one.
    EXPECT_EQ(r.members, (std::set<std::string>{"旧数据", "地块数据", "推送次数"}));
}

// A stream shaped like BinaryFormatter's, with knobs that break it one way at a time.
struct PlotStream {
    std::string rootClass = "SaveManager";
    PrimitiveType pushType = PrimitiveType::Int32;
    // Makes the list's items point at the list object itself instead of the array, which closes a
    // loop of references.
    bool itemsReferToList = false;
    // The list's own element count, kept apart from the array length of 4. The array slots beyond
    // it are unused capacity and may be null.
    int32_t size = 2;
    bool secondIsNull = false;
    // Object id the second array slot refers to. 6 is the second record, and an id that is never
    // written leaves the reference dangling.
    int32_t secondRef = 6;
    bool nameRefersToRecord = false;
    std::string price = "12.50";

    std::vector<uint8_t> Bytes() const
    {
        // Ids in this stream: 1 root, 2 library, 3 list, 4 item array, 5 and 6 the two records, 7
        // the shared text. Objects are referred to before they are written, so a reader has to
        // resolve the ids later.
        ClassMeta root{rootClass, false, 2, true, {"地块数据", "推送次数"},
                       {MemberType::SystemClass("List`1[[地块属性]]"), MemberType::Of(pushType)}};
        ClassMeta list{"List`1[[地块属性]]", true, 0, true, {"_items", "_size", "_version"},
                       {MemberType::Class("地块属性[]", 2), MemberType::Of(PrimitiveType::Int32), MemberType::Of(PrimitiveType::Int32)}};
        ClassMeta plot{"地块属性", false, 2, true, {"序号", "名称", "价格"},
                       {MemberType::Of(PrimitiveType::Int32), MemberType::Of(BinaryType::String), MemberType::Of(PrimitiveType::Decimal)}};
        nrbf::RecordWriter w;
        w.Header(1);
        w.Library(2, kSaveLibraryName);
        w.Class(1, root);
        w.Reference(3);
        w.PrimitiveValue({pushType, 7, {}});
        w.Class(3, list);
        w.Reference(itemsReferToList ? 3 : 4);
        w.PrimitiveValue(Primitive::Int32(size));
        w.PrimitiveValue(Primitive::Int32(0));
        w.BinaryArray(4, 4, MemberType::Class("地块属性", 2));
        w.Reference(5);
        if (secondIsNull)
            w.Null();
        else
            w.Reference(secondRef);
        // Two references, or one and a null, plus these two nulls fill the array's four slots.
        w.Nulls(2);
        w.Class(5, plot);
        w.PrimitiveValue(Primitive::Int32(1));
        // The text is defined inside the first record under id 7, and the second record only
        // refers to that id.
        w.String(7, "闲置");
        w.PrimitiveValue(Primitive::Decimal(price));
        // The second record has id 6 and takes its class layout from object 5, so no member names
        // or types are repeated.
        w.ClassWithId(6, 5);
        w.PrimitiveValue(Primitive::Int32(2));
        w.Reference(nameRefersToRecord ? 5 : 7);
        w.PrimitiveValue(Primitive::Decimal("0.001"));
        w.End();
        return w.Take();
    }
};

const RecordSchema kPricedPlot{"地块属性", {{"序号", FieldType::Int32}, {"名称", FieldType::String}, {"价格", FieldType::Decimal}}};

// One stored class read into two lists whose record types differ.
TEST(SaveCodec, StoredClassSharedByListsOfDifferentTypes)
{
    // The two target types need different mappings of the same stored class: the first wants the
    // number in its third column, the second has no place for it. A mapping remembered by stored
    // class alone would fail one of them.
    RecordSchema wide{"地块属性", {{"甲", FieldType::Int64}, {"名称", FieldType::String}, {"序号", FieldType::Int32}}};
    SaveRecordView file = MakeView({{"甲数据", kPlot, Plots(2)}, {"乙数据", kPlot, Plots(1)}});
    SaveRecordView ours = MakeView({{"甲数据", wide, {}}, {"乙数据", {"地块属性", {{"名称", FieldType::String}}}, {}}});
    DecodeResult r = Decode(EncodeSaveRecord(file), ours);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Rows(ours), (std::vector<std::string>{"甲数据[0] l0 s'闲置' i0", "甲数据[1] l0 s'闲置' i1", "乙数据[0] s'闲置'"}));
}

// A long string shared by many records must not be copied into each beyond reason.
TEST(SaveCodec, SharedStringCopiesAreBounded)
{
    // The text is 100000 bytes long and stored once, so the file stays small while the decoded
    // rows grow with the record count: 100 records expand to about 10 MB, 1000 to about 100 MB.
    // The first must load and the second must be refused.
    auto bytes = [](int records) {
        SaveRecordView v = MakeView({{"地块数据", kPlot, {}}});
        for (int i = 0; i < records; ++i) {
            v.lists[0].list->AppendDefault();
            v.lists[0].list->Set(i, 1, std::string(100000, 'x'));
        }
        return EncodeSaveRecord(v);
    };
    SaveRecordView into = MakeView({{"地块数据", kPlot, {}}});
    EXPECT_TRUE(Decode(bytes(100), into).ok);
    SaveRecordView into2 = MakeView({{"地块数据", kPlot, {}}});
    DecodeResult r = Decode(bytes(1000), into2);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("expand"), std::string::npos) << r.error;
}

TEST(SaveCodec, DecodesBinaryFormatterLayout)
{
    SaveRecordView into = MakeView({{"地块数据", kPricedPlot, {}}});
    DecodeResult r = Decode(PlotStream{}.Bytes(), into);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Rows(into), (std::vector<std::string>{"地块数据[0] i1 s'闲置' m12.50", "地块数据[1] i2 s'闲置' m0.001"}));
    EXPECT_EQ(into.推送次数, 7);
}

TEST(SaveCodec, RejectsInconsistentStreams)
{
    // Starts from a stream that decodes correctly and applies one change, so each error can be
    // traced to that change alone.
    auto with = [](auto change) {
        PlotStream s;
        change(s);
        return s;
    };
    struct Case {
        PlotStream stream;
        const char* error;
    };
    // A size of 5 runs past the 4 array slots. A null in the second slot is an error because it
    // lies within the size of 2, unlike the nulls after it. The name referring to id 5 finds a
    // record where a text belongs.
    const Case cases[] = {
        {with([](PlotStream& s) { s.rootClass = "GameData"; }), "class GameData"},
        {with([](PlotStream& s) { s.pushType = PrimitiveType::Int64; }), "推送次数: stored Int64"},
        {with([](PlotStream& s) { s.itemsReferToList = true; }), "cycle"},
        {with([](PlotStream& s) { s.size = 5; }), "exceeds"},
        {with([](PlotStream& s) { s.size = -1; }), "negative"},
        {with([](PlotStream& s) { s.secondIsNull = true; }), "地块数据[1]: null element"},
        {with([](PlotStream& s) { s.secondRef = 99; }), "missing"},
        {with([](PlotStream& s) { s.nameRefersToRecord = true; }), "名称: stored class 地块属性, expected String"},
        {with([](PlotStream& s) { s.price = "12,50"; }), "decimal"},
    };
    for (const auto& c : cases) {
        SaveRecordView into = MakeView({{"地块数据", kPricedPlot, {}}});
        DecodeResult r = Decode(c.stream.Bytes(), into);
        EXPECT_FALSE(r.ok) << c.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

// Valid but unusual: libraries before the header and between records, negative ids, an
// element written inline, a forward reference to a string, records without member types,
// a run of nulls as ObjectNullMultiple, a null list and a null string.
// Records carry no member types (ClassWithMembers, SystemClassWithMembers).
TEST(SaveCodec, DecodesUnusualButValidStream)
{
    // Without member types in the class record, a reader cannot know from the metadata what
    // follows, so the primitives below are written with their own type tags.
    ClassMeta root{"SaveManager", false, 20, false, {"推送次数", "空数据", "地块数据"}, {}};
    ClassMeta list{"System.Collections.Generic.List`1[[Plot, Other.Library]]", true, 0, false, {"_size", "_items", "_version"}, {}};
    ClassMeta plot{"Plot", false, 30, false, {"名称", "序号"}, {}};
    nrbf::RecordWriter w;
    w.Library(20, "Other.Library, Version=1.2.3.4");
    w.Header(-1);
    w.Class(-1, root);
    w.PrimitiveTyped(Primitive::Int32(12));
    w.Null();
    // The list with id -5 is written only after the array it uses, so this reference and the
    // array's id -9 are resolved in opposite directions.
    w.Reference(-5);
    w.Library(30, "Third");
    // The length of 6 is made up of two records and a run of four nulls.
    w.ArraySingleObject(-9, 6);
    w.Class(-11, plot);   // inline element
    w.Reference(-40);     // string written further down
    w.PrimitiveTyped(Primitive::Int32(1));
    w.Library(31, "Fourth");
    w.ClassWithId(-12, -11);
    w.Null();
    w.PrimitiveTyped(Primitive::Int32(2));
    // This record is its type byte followed by a 32-bit count, which covers the four slots left
    // after the two elements.
    w.Raw().U8(static_cast<uint8_t>(nrbf::RecordType::ObjectNullMultiple));
    w.Raw().I32(4);
    // The size comes before the items here, the reverse of PlotStream, so these members too must
    // be found by name.
    w.Class(-5, list);
    w.PrimitiveTyped(Primitive::Int32(2));
    w.Reference(-9);
    w.PrimitiveTyped(Primitive::Int32(2));
    w.String(-40, "菜地");
    w.End();
    auto bytes = w.Take();

    SaveRecordView into = MakeView({{"地块数据", kPlot, {}}, {"空数据", kPlot, {}}});
    DecodeResult r = Decode(bytes, into);
    ASSERT_TRUE(r.ok) << r.error;
    // The second record's null text reads as an empty string, and the null list gives no rows.
    EXPECT_EQ(Rows(into), (std::vector<std::string>{"地块数据[0] i1 s'菜地'", "地块数据[1] i2 s''"}));
    EXPECT_EQ(into.推送次数, 12);
}

} // namespace
