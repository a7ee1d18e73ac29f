/*
 * Checks the item catalogue a new game holds: its order and values, lookups by id, stock
 * arithmetic, sale fields, random product choice and its form in the dump. List position and item
 * id agree only for the first 74 entries, so the tests index the list by position but call the
 * accessors by id. The tests change stock and sale state through those accessors and rely on the
 * fixture starting a new game for each of them.
 */
#include "TestGame.h"

#include "production/ShengChanData.h"

#include <set>

namespace qm::test {
namespace {

class ItemCatalogueTest : public GameTest {
protected:
    ItemCatalogueTest() { NewGame(); }
    // Instance is looked up on every call, so no test holds on to an earlier object.
    ShengChanData& data() { return *ShengChanData::Instance; }
};

TEST_F(ItemCatalogueTest, ListOrderPutsTheRawResourcesAfterItem74OutOfIdOrder)
{
    const auto& items = data().物品列表;
    // A shorter list has to stop the test here, because the loops below index it without a bounds
    // check.
    ASSERT_EQ(items.size(), 85u);
    for (int pos = 0; pos < 74; ++pos) EXPECT_EQ(items[pos].序号, pos + 1) << "position " << pos + 1;
    // Ids 75 to 85 each occur once, in this order: position 75 holds id 81 and position 79 holds
    // id 75.
    const int raw[] = {81, 82, 84, 85, 75, 83, 76, 77, 79, 78, 80};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(items[74 + k].序号, raw[k]) << "position " << 75 + k;
}

TEST_F(ItemCatalogueTest, SpotRowsOfTheCatalogue)
{
    // pos counts from 1. low is expected in both 价格 and 价格下限, since a new game starts each price
    // at its lower bound.
    struct Row {
        size_t pos;
        int id;
        const char* name;
        int type, batch, low, high;
        const char* recipe;
    };
    // In the rows with a recipe, high is low times 1.3, rounded: 16 gives 20.8, so 21, and 34
    // gives 44.2, so 44.
    const Row rows[] = {
        {1, 1, "水稻", 1, 10, 10, 15, "无"},
        {12, 12, "毛料", 2, 10, 10, 15, "无"},
        {15, 15, "自行车", 3, 1, 2418, 3143, "铝*5 钢*5 轮胎*2"},
        {16, 16, "汽车", 3, 1, 63284, 82269, "车身*1 轮胎*4 引擎*1 玻璃*6"},
        {31, 31, "牛奶", 6, 5, 16, 21, "纸*3 生乳*1"},
        {42, 42, "纸张", 8, 20, 4, 5, "木材*1"},
        {71, 71, "染料", 11, 5, 34, 44, "煤*1 化学物*1"},
        {74, 74, "橡胶", 11, 5, 130, 169, "化学物*1 橡胶树*1"},
        {75, 81, "煤炭", 0, 0, 70, 140, "无"},
        {79, 75, "钻石", 0, 0, 400, 800, "无"},
        {85, 80, "硅", 0, 0, 70, 140, "无"},
    };
    for (const Row& r : rows) {
        const 物品属性& item = data().物品列表.at(r.pos - 1);
        EXPECT_EQ(item.序号, r.id) << r.name;
        EXPECT_EQ(item.名称, r.name);
        EXPECT_EQ(item.物品类型, r.type) << r.name;
        EXPECT_EQ(item.批次生产数量, r.batch) << r.name;
        EXPECT_EQ(item.价格, r.low) << r.name;
        EXPECT_EQ(item.价格下限, r.low) << r.name;
        EXPECT_EQ(item.价格上限, r.high) << r.name;
        EXPECT_EQ(item.介绍, r.recipe) << r.name;
    }
}

TEST_F(ItemCatalogueTest, EnumerationNamesMatchTheCatalogue)
{
    const std::pair<int, const char*> names[] = {
        {物品序号::水稻, "水稻"}, {物品序号::汽车, "汽车"},   {物品序号::钢, "钢"},     {物品序号::纸张, "纸张"},
        {物品序号::橡胶, "橡胶"}, {物品序号::钻石, "钻石"},   {物品序号::煤炭, "煤炭"}, {物品序号::硅, "硅"},
        {物品序号::铁, "铁"},     {物品序号::化学物, "化学物"},
    };
    for (const auto& [id, name] : names) EXPECT_EQ(data().获取物品名称(id), name);
    // Line types and item types share their numbers: 1 is also the 物品类型 of 水稻, and 11 that of
    // items 70 to 74.
    EXPECT_EQ(生产类型序号::农场, 1);
    EXPECT_EQ(生产类型序号::化工类, 11);
}

TEST_F(ItemCatalogueTest, ANewGameStartsWithEmptyStockAndNothingOnSale)
{
    std::set<int> ids;
    for (const 物品属性& item : data().物品列表) {
        ids.insert(item.序号);
        EXPECT_EQ(item.数量, 0);
        EXPECT_FALSE(item.出售状态);
        EXPECT_EQ(item.出售数量 + item.已出售数量 + item.出售出价, 0);
        EXPECT_EQ(item.价格, item.价格下限);
        if (item.序号 >= 75) EXPECT_EQ(item.批次生产数量, 0) << item.名称;
        if (item.序号 <= 12) EXPECT_EQ(item.批次生产数量, 10) << item.名称;
    }
    // 85 different ids with a lowest of 1 and a highest of 85 leave no gap and no duplicate.
    EXPECT_EQ(ids.size(), 85u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 85);
    EXPECT_EQ(data().获取物品价格(物品序号::汽车), 63284);
}

TEST_F(ItemCatalogueTest, StockMovesAndAbsentIdsAnswerDefaults)
{
    data().增加物品(物品序号::钢, 30);
    data().扣除物品(物品序号::钢, 12);
    EXPECT_EQ(data().获取物品数量(物品序号::钢), 18);
    data().扣除物品(物品序号::钢, 20);   // no lower bound
    EXPECT_EQ(data().获取物品数量(物品序号::钢), -2);

    // A copy, not a reference, so that it keeps the quantities from before the calls on absent
    // ids.
    const auto before = data().物品列表;
    // 0 and 86 are the nearest values outside the ids 1 to 85.
    for (int absent : {0, 86, -1}) {
        data().增加物品(absent, 5);
        data().扣除物品(absent, 5);
        data().设置出售状态(absent, true);
        data().设置出售出价(absent, 9);
        EXPECT_EQ(data().获取物品数量(absent), 0);
        EXPECT_EQ(data().获取物品名称(absent), "无");
        EXPECT_EQ(data().获取物品价格(absent), 0);
        EXPECT_EQ(data().获取物品批次生产数量(absent), 0);
        EXPECT_FALSE(data().获取出售状态(absent));
        EXPECT_EQ(data().获取出售出价(absent), 0);
    }
    ASSERT_EQ(data().物品列表.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(data().物品列表[i].数量, before[i].数量);
}

TEST_F(ItemCatalogueTest, StockSaturatesInsteadOfOverflowing)
{
    data().增加物品(物品序号::水稻, 2147483000);
    // The exact sum is 2147484000, which is 353 above the largest int, so the stock stops at
    // 2147483647.
    data().增加物品(物品序号::水稻, 1000);
    EXPECT_EQ(data().获取物品数量(物品序号::水稻), 2147483647);
}

TEST_F(ItemCatalogueTest, SaleFieldsAreOverwrittenPerItem)
{
    data().设置出售数量(物品序号::砖, 100);
    data().设置出售已出售数量(物品序号::砖, 40);
    data().设置出售出价(物品序号::砖, 230);
    data().设置出售状态(物品序号::砖, true);
    EXPECT_EQ(data().获取出售数量(物品序号::砖), 100);
    EXPECT_EQ(data().获取出售已出售数量(物品序号::砖), 40);
    EXPECT_EQ(data().获取出售出价(物品序号::砖), 230);
    EXPECT_TRUE(data().获取出售状态(物品序号::砖));
    // Another item keeps its zero, which shows that the setters touch the named item alone.
    EXPECT_EQ(data().获取出售出价(物品序号::水泥), 0);
    EXPECT_EQ(ShengChanData::返回出售状态名称(true), "出售中");
    EXPECT_EQ(ShengChanData::返回出售状态名称(false), "未出售");
    EXPECT_EQ(ShengChanData::返回出售数量名称内容(0), "-");
    EXPECT_EQ(ShengChanData::返回出售数量名称内容(-5), "-");
    EXPECT_EQ(ShengChanData::返回出售数量名称内容(12), "12");
}

TEST_F(ItemCatalogueTest, RandomProductOfATypeComesFromThatType)
{
    // Type, lowest id and highest id. The items of a type have consecutive ids.
    const std::tuple<int, int, int> cases[] = {{1, 1, 7}, {2, 8, 12}, {9, 48, 58}, {11, 70, 74}};
    for (const auto& [type, lo, hi] : cases) {
        std::set<int> seen;
        // The widest type here has 11 items; with even draws, the chance that 300 of them miss one
        // is far below one in a billion.
        for (int i = 0; i < 300; ++i) seen.insert(data().获取随机生产物品序号(type));
        EXPECT_EQ(*seen.begin(), lo) << type;
        EXPECT_EQ(*seen.rbegin(), hi) << type;
        EXPECT_EQ(seen.size(), static_cast<size_t>(hi - lo + 1)) << type;
    }
    EXPECT_EQ(data().获取随机生产物品序号(12), 0);   // no item of that type
}

TEST_F(ItemCatalogueTest, TheItemListTravelsInTheDumpInListOrder)
{
    data().增加物品(物品序号::金, 7);
    const std::string dump = Run("dump");
    const size_t at = dump.find("\"物品列表\":[{\"序号\":1,\"名称\":\"水稻\",\"介绍\":\"无\",\"批次生产数量\":10,\"价格\":10,"
                                "\"价格下限\":10,\"价格上限\":15,\"物品类型\":1,\"数量\":0,\"出售数量\":0,"
                                "\"已出售数量\":0,\"出售出价\":0,\"出售状态\":false}");
    // Checked before the order, because npos is the largest size_t and would pass the last
    // comparison below.
    EXPECT_NE(at, std::string::npos);
    EXPECT_LT(dump.find("\"企业列表\""), dump.find("\"生产线列表\":[]"));
    EXPECT_LT(dump.find("\"生产线列表\""), dump.find("\"人员列表\":[]"));
    EXPECT_LT(dump.find("\"人员列表\""), at);
    // The text stops after 数量, so the sale fields of this item are left open.
    EXPECT_NE(dump.find("{\"序号\":76,\"名称\":\"金\",\"介绍\":\"无\",\"批次生产数量\":0,\"价格\":300,\"价格下限\":300,"
                        "\"价格上限\":600,\"物品类型\":0,\"数量\":7,"),
              std::string::npos);
}

} // namespace
} // namespace qm::test
