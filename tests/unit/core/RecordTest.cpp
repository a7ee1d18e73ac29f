#include "core/IdIndex.h"
#include "core/Record.h"

#include <gtest/gtest.h>

namespace {

struct Sample {
    int32_t 序号 = 0;
    int64_t 资金 = 0;
    bool 状态 = false;
    float 效率 = 0;
    std::string 名称;
    static const qm::RecordFields<Sample>& Fields()
    {
        // Built once, on the first call, and shared afterwards. Reordering the entries changes the
        // field numbers the tests rely on, such as 1 for 资金 and 4 for 名称.
        static const qm::RecordFields<Sample> f("Sample", {{"序号", &Sample::序号},
                                                         {"资金", &Sample::资金},
                                                         {"状态", &Sample::状态},
                                                         {"效率", &Sample::效率},
                                                         {"名称", &Sample::名称}});
        return f;
    }
};

TEST(RecordFields, SchemaKeepsDeclarationOrderAndTypes)
{
    const auto& s = Sample::Fields().Schema();
    ASSERT_EQ(s.fields.size(), 5u);
    EXPECT_EQ(s.fields[1].name, "资金");
    EXPECT_EQ(s.fields[1].type, qm::FieldType::Int64);
    EXPECT_EQ(s.fields[3].type, qm::FieldType::Float);
    EXPECT_EQ(s.FieldIndex("名称"), 4);
    EXPECT_EQ(s.FieldIndex("无"), -1);
}

TEST(RecordFields, ListGetSetAndTypeMismatch)
{
    std::vector<Sample> v;
    qm::VectorRecordList<Sample> list(&v);
    list.AppendDefault();
    EXPECT_TRUE(list.Set(0, 1, qm::FieldValue(int64_t{-7})));
    // The value must hold exactly the field's type: an int32_t is not widened to int64_t, and the
    // refused call leaves -7 in place.
    EXPECT_FALSE(list.Set(0, 1, qm::FieldValue(int32_t{3})));   // wrong width
    EXPECT_EQ(v[0].资金, -7);
    EXPECT_TRUE(list.Set(0, 4, qm::FieldValue(std::string("闲置"))));
    EXPECT_EQ(std::get<std::string>(list.Get(0, 4)), "闲置");

    auto staging = list.NewEmpty();
    staging->AppendDefault();
    staging->AppendDefault();
    // The list's contents are replaced, not extended: one row before and two staged rows give 2,
    // not 3.
    list.MoveFrom(*staging);
    EXPECT_EQ(v.size(), 2u);
}

// The codec walks records through fixed offsets; they must land on the same storage as
// the field-by-field addresses, for every row after the vector has moved.
TEST(RecordFields, FieldOffsetsMatchFieldAddresses)
{
    std::vector<Sample> v;
    qm::VectorRecordList<Sample> list(&v);
    for (int i = 0; i < 40; ++i) list.AppendDefault();
    const std::vector<size_t>* offsets = list.FieldOffsets();
    ASSERT_NE(offsets, nullptr);
    ASSERT_EQ(offsets->size(), Sample::Fields().Count());
    std::vector<const void*> fields(offsets->size());
    for (size_t row : {size_t{0}, size_t{17}, size_t{39}}) {
        // Addresses are taken after the last append, since growth of the vector can move the rows.
        list.FieldAddresses(row, offsets, fields.data());
        for (size_t f = 0; f < fields.size(); ++f) EXPECT_EQ(fields[f], list.FieldAddress(row, f)) << row << "/" << f;
    }
    // Ties the computed address to the real member; the loop alone compares two results of the
    // list with each other.
    EXPECT_EQ(list.FieldAddress(39, 4), &v[39].名称);
}

} // namespace

// A load moves decoded lists in, and a decoded list may land in storage an index still
// remembers, holding as many records: after any load every index looks again.
TEST(RecordIndex, ALoadOfAnyListRebuildsEveryIndex)
{
    std::vector<Sample> live(2);
    live[0].序号 = 1;
    live[1].序号 = 2;
    qm::RecordIndex<Sample> index;
    ASSERT_EQ(index.Find(live, 1), &live[0]);
    live[0].序号 = 3;   // the loaded records, in the same storage
    std::vector<Sample> decoded, staged;
    qm::VectorRecordList<Sample> into(&decoded), from(&staged);
    into.MoveFrom(from);   // a load
    EXPECT_EQ(index.Find(live, 3), &live[0]);
    EXPECT_EQ(index.Find(live, 1), nullptr);
    EXPECT_EQ(index.Find(live, 2), &live[1]);
}
