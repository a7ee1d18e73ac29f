/*
 * Pins down the JSON form of a save: the exact text written, and what reading it back accepts. The
 * helpers build a view with one populated list and one empty one, so a test varies only the values
 * it cares about. Numbers must return unchanged, and numbers a field cannot hold must be refused
 * with the field named in the error.
 */
#include "save/SaveJson.h"
#include "SaveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace qm;
using namespace qm::test;

const RecordSchema kSample{"样本属性",
                           {{"序号", FieldType::Int32},
                            {"资金", FieldType::Int64},
                            {"状态", FieldType::Bool},
                            {"比率", FieldType::Double},
                            {"效率", FieldType::Float},
                            {"价格", FieldType::Decimal},
                            {"名称", FieldType::String}}};

// 9007199254740993 is 2^53 + 1, which a double cannot represent, so the digits come out right only
// if 64-bit integers never pass through floating point.
DynamicList::Row Sample(double ratio, float efficiency, std::string name = "甲")
{
    return {int32_t{-7}, int64_t{9007199254740993}, true, ratio, efficiency, Dec("7698.750"), std::move(name)};
}

SaveRecordView View(std::vector<DynamicList::Row> rows)
{
    return MakeView({{"样本数据", kSample, std::move(rows)}, {"空数据", kSample, {}}}, 24);
}

std::string Json(std::vector<DynamicList::Row> rows, int indent = -1) { return SaveRecordToJson(View(std::move(rows)), indent); }

TEST(SaveJson, MembersInOrderFieldsInDeclarationOrderDecimalsAsText)
{
    EXPECT_EQ(Json({Sample(0.5, 0.75f)}),
              "{\"样本数据\":[{\"序号\":-7,\"资金\":9007199254740993,\"状态\":true,\"比率\":0.5,\"效率\":0.75,"
              "\"价格\":\"7698.750\",\"名称\":\"甲\"}],\"空数据\":[],\"推送次数\":24}");
    EXPECT_EQ(Json({Sample(0.5, 0.75f)}, 2),
              "{\n  \"样本数据\": [\n    {\n      \"序号\": -7,\n      \"资金\": 9007199254740993,\n"
              "      \"状态\": true,\n      \"比率\": 0.5,\n      \"效率\": 0.75,\n      \"价格\": \"7698.750\",\n"
              "      \"名称\": \"甲\"\n    }\n  ],\n  \"空数据\": [],\n  \"推送次数\": 24\n}");
}

TEST(SaveJson, FloatingPointInShortestRoundTripFormAndBack)
{
    // Each text is the shortest that reads back to the same value of its own type: the float
    // 3.14159274 needs only 3.1415927. Negative zero keeps its sign and a decimal point, while
    // 100.0 is written as 100.
    const std::tuple<double, float, const char*> cases[] = {
        {784.122301196715, 0.1f, "\"比率\":784.122301196715,\"效率\":0.1,"},
        {100.0, 1.0f, "\"比率\":100,\"效率\":1,"},
        {0.0, -0.0f, "\"比率\":0,\"效率\":-0.0,"},
        {-0.0, 3.14159274f, "\"比率\":-0.0,\"效率\":3.1415927,"},
        {1e-7, std::numeric_limits<float>::max(), "\"比率\":1E-07,\"效率\":3.4028235E+38,"},
        {std::numeric_limits<double>::max(), std::numeric_limits<float>::denorm_min(),
         "\"比率\":1.7976931348623157E+308,\"效率\":1E-45,"},
    };
    for (const auto& [ratio, efficiency, text] : cases) {
        const std::string json = Json({Sample(ratio, efficiency)});
        EXPECT_NE(json.find(text), std::string::npos) << json;

        SaveRecordView back = View({}).NewEmpty();
        std::string error;
        ASSERT_TRUE(SaveRecordFromJson(OrderedJson::parse(json), back, error)) << error;
        // Text rows are compared after the way back, so a value that was merely printed nicely but
        // changed would fail here.
        EXPECT_EQ(Rows(back), Rows(View({Sample(ratio, efficiency)}))) << text;
    }
}

TEST(SaveJson, TextThatIsNoUtf8IsWrittenWithReplacementCharacters)
{
    // The lone 0xff becomes one replacement character, and the two bytes of an unfinished
    // three-byte sequence together become one, not two.
    EXPECT_NE(Json({Sample(0, 0, "a\xff" "b\xe4\xb8")}).find("\"名称\":\"a\xef\xbf\xbd" "b\xef\xbf\xbd\""),
              std::string::npos);
}

TEST(SaveJson, NumbersNoFieldCanHoldAreRefused)
{
    // The float cases lie just beyond about 3.4028235e38 in either direction, and the integers are
    // one above the 32-bit and 64-bit maximum. 1.5 is refused instead of being rounded.
    const std::pair<const char*, const char*> cases[] = {
        {"\"效率\":1e39", "效率"},
        {"\"效率\":-3.5e38", "效率"},
        {"\"序号\":2147483648", "序号"},
        {"\"序号\":1.5", "序号"},
        {"\"资金\":9223372036854775808", "资金"},
    };
    const std::string good = Json({Sample(0.5, 0.75f)});
    for (const auto& [replacement, field] : cases) {
        std::string json = good;
        const std::string key = std::string("\"") + field + "\":";
        const size_t at = json.find(key);
        // Replaces from the key up to the next comma. This works because none of the chosen fields
        // is the last in its object and their values contain no comma.
        json.replace(at, json.find(',', at) - at, replacement);
        SaveRecordView into = View({}).NewEmpty();
        std::string error;
        EXPECT_FALSE(SaveRecordFromJson(OrderedJson::parse(json), into, error)) << replacement;
        EXPECT_NE(error.find(field), std::string::npos) << error;
    }
}

} // namespace
