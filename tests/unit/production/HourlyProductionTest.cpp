/*
 * Checks what one hour of production makes and consumes. Producing sets up a line with a product,
 * a line type, a manager level and worker levels; SetStock fills the warehouse, Hour runs the
 * lines once, and Stock or AllStock reads the result. A line's efficiency comes from its staff:
 * the whole part is the number of batches it tries, and the scarcest input can lower that. Lines
 * run in list order and share one warehouse, so an earlier line can feed a later one.
 */
#include "ProductionTestSupport.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace qm::test {
namespace {

class HourlyProductionTest : public ProductionTest {
protected:
    void Hour() { manager().生产线每小时生产逻辑(); }
    std::vector<int> AllStock()
    {
        std::vector<int> out;
        for (const auto& item : data().物品列表) out.push_back(item.数量);
        return out;
    }
};

TEST_F(HourlyProductionTest, AFarmLineWithAManagerMakesTenRiceAnHourFromNothing)
{
    // A level 1 manager without workers gives efficiency 1, so one batch of 10. Rice has no
    // inputs, and an empty warehouse is enough.
    Producing(物品序号::水稻, 生产类型序号::农场, 1);
    Hour();
    EXPECT_EQ(Stock(物品序号::水稻), 10);
    Hour();
    EXPECT_EQ(Stock(物品序号::水稻), 20);
    std::vector<int> expected(85, 0);
    expected[0] = 20;
    EXPECT_EQ(AllStock(), expected);
}

// The hour keeps each line's efficiency from the hour before; every change of the staff
// shows in the next hour's output: hires, fires, a post given to someone else, a load, a new game.
TEST_F(HourlyProductionTest, EachHourProducesAtTheStaffsCurrentEfficiency)
{
    const int line = Producing(物品序号::水稻, 生产类型序号::农场, 4);   // cap 5, efficiency 1
    const auto riceOfAnHour = [&] {
        const int before = Stock(物品序号::水稻);
        Hour();
        return Stock(物品序号::水稻) - before;
    };
    int fired = 0;
    // The steps build on each other: each changes the staff the previous one left. A level 4
    // worker adds 0.8 and a level 1 worker 0.2 to the base of 1, so four level 4 workers give 4.2,
    // a level 1 fifth makes it 4.4, and a level 4 fifth makes it 5.
    const struct {
        const char* change;
        std::function<void()> apply;
        int batches;
    } steps[] = {
        {"as staffed", [] {}, 1},
        {"four level-4 workers", [&] { for (int post = 1; post <= 4; ++post) Staff(line, post, 4); }, 4},
        {"a level-1 fifth worker", [&] { fired = Staff(line, 5, 1); }, 4},   // 4.4
        {"the fifth post given to a level-4",
         [&] {
             Staff(line, 5, 4);   // the level-1 person stays on the books, out of the post
         },
         5},
        {"the level-1 person fired", [&] { data().删除人员(fired); }, 5},
        {"a worker fired from the line",
         [&] {
             data().删除人员(data().获取生产线工作人员1(line));
             data().设置生产线工作人员1(line, 0);
         },
         4},
        {"the manager fired", [&] { data().删除人员(data().获取生产线管理人员序号(line)); }, 0},
    };
    for (const auto& step : steps) {
        step.apply();
        EXPECT_EQ(riceOfAnHour(), 10 * step.batches) << step.change;
        EXPECT_EQ(static_cast<int>(data().获取生产线实际生产效率(line)), step.batches) << step.change;
    }

    // A save with the same ids at other levels: the next hour works at the loaded levels.
    NewGame();
    // An efficiency kept from the game before would show as a wrong amount below: 10 is due in the
    // weaker game, 50 after the load and 20 in the last new game.
    Producing(物品序号::水稻, 生产类型序号::农场, 4, {4, 4, 4, 4, 4});
    Run("save 1");
    NewGame();
    Producing(物品序号::水稻, 生产类型序号::农场, 4, {1, 1, 0, 0, 0});
    EXPECT_EQ(riceOfAnHour(), 10);   // 1.4
    Run("load 1\nconfirm");
    EXPECT_EQ(riceOfAnHour(), 50);
    NewGame();
    Producing(物品序号::水稻, 生产类型序号::农场, 4, {4, 4, 0, 0, 0});
    EXPECT_EQ(riceOfAnHour(), 20);   // 2.6
}

// A damaged save may hold two lines with one id: both work at the first one's efficiency,
// hour after hour, as the line lookups by id find the first.
TEST_F(HourlyProductionTest, ALineSharingAnIdWorksAtTheFirstOnesEfficiency)
{
    const int line = Producing(物品序号::水稻, 生产类型序号::农场, 4, {4, 4, 4, 0, 0});   // 3.4
    生产线属性 twin = data().生产线列表.front();
    twin.工作人员1序号 = twin.工作人员2序号 = twin.工作人员3序号 = 0;   // alone it would make 1 batch
    data().生产线列表.push_back(twin);
    for (int hour = 0; hour < 3; ++hour) {
        const int before = Stock(物品序号::水稻);
        Hour();
        // Both lines make 3 batches of 10, so 60 an hour. At its own efficiency the twin would add
        // 10 and the total would be 40.
        EXPECT_EQ(Stock(物品序号::水稻) - before, 2 * 10 * 3) << "hour " << hour;
    }
    // Removes just the first line with this id. The twin then works at its own efficiency of 1, so
    // the 3.4 of the deleted line must not linger.
    data().删除生产线(line);   // the twin is the first with the id now
    const int before = Stock(物品序号::水稻);
    Hour();
    EXPECT_EQ(Stock(物品序号::水稻) - before, 10);
}

TEST_F(HourlyProductionTest, ACarBatchLacksGlassAfterTheFirst)
{
    Producing(物品序号::汽车, 生产类型序号::造车类, 3, {4, 4, 2, 0, 0});   // A = 3.0
    ASSERT_EQ(static_cast<int>(data().获取生产线实际生产效率(1)), 3);
    SetStock(物品序号::引擎, 2);
    SetStock(物品序号::车身, 5);
    SetStock(物品序号::轮胎, 20);
    SetStock(物品序号::玻璃, 10);
    // Three batches are asked for. At 6 glass per batch, 10 glass allow one, and every input is
    // taken for that one batch: 1 engine, 1 body, 4 tyres, 6 glass.
    Hour();
    EXPECT_EQ(Stock(物品序号::汽车), 1);
    EXPECT_EQ(Stock(物品序号::引擎), 1);
    EXPECT_EQ(Stock(物品序号::车身), 4);
    EXPECT_EQ(Stock(物品序号::轮胎), 16);
    EXPECT_EQ(Stock(物品序号::玻璃), 4);
}

TEST_F(HourlyProductionTest, AMotorcycleShortOfTyresMakesAndConsumesNothing)
{
    Producing(物品序号::摩托车, 生产类型序号::造车类, 4, {4, 4, 4, 4, 4});
    SetStock(物品序号::引擎, 1);
    SetStock(物品序号::塑钢, 3);
    // One tyre is too few for a batch. A missing input must stop the batch before the others are
    // taken, so the engine is still there afterwards.
    SetStock(物品序号::轮胎, 1);
    const auto before = AllStock();
    Hour();
    EXPECT_EQ(AllStock(), before);
    EXPECT_TRUE(data().获取生产线状态(1));   // a shortage is silent: the line keeps running
}

TEST_F(HourlyProductionTest, ASteelLineFeedsAnEngineLineCreatedAfterItWithinTheHour)
{
    for (const bool steelFirst : {true, false}) {
        data().生产线列表.clear();
        for (auto& item : data().物品列表) item.数量 = 0;
        const auto steel = [&] { Producing(物品序号::钢, 生产类型序号::建材类, 1); };
        const auto engine = [&] { Producing(物品序号::引擎, 生产类型序号::造车类, 1); };
        if (steelFirst) {
            steel();
            engine();
        } else {
            engine();
            steel();
        }
        SetStock(物品序号::铝, 50);
        // One short of the 50 steel an engine needs. With the steel line first, 49 + 1 = 50 are
        // used up within the hour; with the engine line first, the engine has to wait for the next
        // hour.
        SetStock(物品序号::钢, 49);
        SetStock(物品序号::铁, 1000);
        SetStock(物品序号::煤炭, 1000);
        Hour();
        EXPECT_EQ(Stock(物品序号::引擎), steelFirst ? 1 : 0) << steelFirst;
        EXPECT_EQ(Stock(物品序号::钢), steelFirst ? 0 : 50) << steelFirst;
        Hour();
        EXPECT_EQ(Stock(物品序号::引擎), 1) << steelFirst;
    }
}

TEST_F(HourlyProductionTest, LinesThatCannotRunMakeNothing)
{
    // Five lines that make nothing for different reasons: no product, no manager, switched off, a
    // raw resource, and a product id beyond the 85 items.
    const int noProduct = Producing(0, 生产类型序号::农场, 4, {4, 4, 4, 4, 4});
    Producing(物品序号::小麦, 生产类型序号::农场, 0, {4, 4, 4, 4, 4});   // no manager: A = 0
    const int stopped = Producing(物品序号::水果, 生产类型序号::农场, 4);
    data().设置生产线状态(stopped, false);
    Producing(物品序号::煤炭, 生产类型序号::农场, 4);   // raw resources are not made by lines
    Producing(99, 生产类型序号::农场, 4);
    Hour();
    EXPECT_EQ(AllStock(), std::vector<int>(85, 0));
    EXPECT_TRUE(data().获取生产线状态(noProduct));
}

TEST_F(HourlyProductionTest, BatchesAreTheWholePartOfTheActualEfficiency)
{
    struct Case {
        int manager;
        std::array<int, 5> workers;
        int batches;
    };
    // Efficiency is 1 plus 0.2 per worker level, limited to the manager's level plus 1. Four level
    // 1 workers give 1.8 and so 1 batch; five give exactly 2, which must not be lost to rounding.
    // Under a level 1 manager, five level 4 workers would reach 5 but are held to 2.
    const Case cases[] = {{4, {1, 1, 1, 1, 0}, 1}, {4, {1, 1, 1, 1, 1}, 2}, {1, {4, 4, 4, 4, 4}, 2},
                          {4, {4, 4, 4, 4, 4}, 5}, {3, {3, 3, 3, 3, 3}, 4}};
    for (const Case& c : cases) {
        data().生产线列表.clear();
        SetStock(物品序号::纸张, 0);
        SetStock(物品序号::木材, 100);
        Producing(物品序号::纸张, 生产类型序号::印刷类, c.manager, c.workers);
        Hour();
        EXPECT_EQ(Stock(物品序号::纸张), 20 * c.batches) << c.manager;
        EXPECT_EQ(Stock(物品序号::木材), 100 - c.batches) << c.manager;
    }
}

// The batches an input allows: the whole part of its stock per batch, never more than asked.
TEST(ProductionBatches, InputAllowsTheWholeBatchesOfItsStock)
{
    struct Case {
        int64_t asked, stock, perBatch, expected;
    };
    // Division truncates toward zero: 14 / 3 gives 4, -7 / 3 gives -2 and -1 / 50 gives 0. A stock
    // of 2147483647 would allow far more than the 5 asked for, so 5 stands.
    const Case cases[] = {
        {5, 1000, 3, 5}, {5, 15, 3, 5}, {5, 14, 3, 4}, {5, 2, 3, 0},   {5, 0, 1, 0},
        {5, -7, 3, -2},  {3, -1, 50, 0}, {0, 9, 1, 0}, {5, 2147483647, 150, 5}, {4, 599, 150, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShengChanManager::可投入批次(c.asked, c.stock, c.perBatch), c.expected)
            << c.asked << " " << c.stock << " " << c.perBatch;
        EXPECT_EQ(ShengChanManager::可投入批次(c.asked, c.stock, c.perBatch), std::min(c.asked, c.stock / c.perBatch));
    }
}

TEST_F(HourlyProductionTest, EveryRecipeConsumesItsInputsForOneBatch)
{
    // A few recipes spot-checked against the catalogue's batch sizes.
    struct Case {
        int product, type;
        std::vector<std::pair<int, int>> inputs;
        int made;
    };
    const Case cases[] = {
        {物品序号::轮胎, 生产类型序号::造车类, {{物品序号::橡胶, 3}}, 1},
        {物品序号::车身, 生产类型序号::造车类, {{物品序号::钢, 150}, {物品序号::铁, 150}, {物品序号::橡胶, 20}}, 1},
        {物品序号::牛奶, 生产类型序号::食品类, {{物品序号::纸张, 3}, {物品序号::生乳, 1}}, 5},
        {物品序号::皮带, 生产类型序号::纺织类, {{物品序号::皮革, 1}, {物品序号::钢, 1}}, 20},
        {物品序号::电脑主机, 生产类型序号::电子类,
         {{物品序号::铁, 2}, {物品序号::塑胶, 2}, {物品序号::主板, 1}, {物品序号::处理器, 1}}, 1},
        {物品序号::染料, 生产类型序号::化工类, {{物品序号::煤炭, 1}, {物品序号::化学物, 1}}, 5},
        {物品序号::橡胶, 生产类型序号::化工类, {{物品序号::橡胶树, 1}, {物品序号::化学物, 1}}, 5},
    };
    for (const Case& c : cases) {
        data().生产线列表.clear();
        for (auto& item : data().物品列表) item.数量 = 0;
        // Exactly the inputs of one batch, and a level 1 manager alone asks for one batch, so a
        // wrong amount in a recipe leaves a remainder or makes nothing.
        for (const auto& [id, n] : c.inputs) SetStock(id, n);
        Producing(c.product, c.type, 1);
        Hour();
        EXPECT_EQ(Stock(c.product), c.made) << c.product;
        for (const auto& [id, n] : c.inputs) EXPECT_EQ(Stock(id), 0) << c.product << " input " << id;
    }
    // An empty recipe does not tell whether a line can make the item: rice is grown from nothing,
    // while coal is not made by lines.
    EXPECT_TRUE(ShengChanManager::返回生产配方(物品序号::水稻).empty());
    EXPECT_TRUE(ShengChanManager::返回生产配方(物品序号::煤炭).empty());
    EXPECT_EQ(ShengChanManager::返回生产配方(物品序号::汽车).size(), 4u);
}

// The catalogue's recipe texts and the recipes of the hourly production are two tables of
// the same recipes; each text must name exactly the inputs one batch consumes.
TEST_F(HourlyProductionTest, EveryRecipeTextNamesTheInputsOfOneBatch)
{
    std::map<std::string, int> ids = {{"纸", 物品序号::纸张}, {"煤", 物品序号::煤炭}};   // short forms
    for (const 物品属性& item : data().物品列表) ids.emplace(item.名称, item.序号);
    int recipes = 0;
    for (const 物品属性& item : data().物品列表) {
        std::vector<std::pair<int, int>> named;
        // Each word is an item name, a star and an amount, separated by spaces. 无 means no inputs
        // and is read as an empty text.
        std::istringstream words(item.介绍 == "无" ? "" : item.介绍);
        for (std::string word; words >> word;) {
            const size_t star = word.find('*');
            ASSERT_NE(star, std::string::npos) << item.名称 << ": " << word;
            const auto id = ids.find(word.substr(0, star));
            ASSERT_NE(id, ids.end()) << item.名称 << ": " << word;
            named.emplace_back(id->second, std::stoi(word.substr(star + 1)));
        }
        std::vector<std::pair<int, int>> consumed;
        for (const 配方投入& in : ShengChanManager::返回生产配方(item.序号)) consumed.emplace_back(in.物品序号, in.数量);
        // The two tables may list inputs in different orders, so both are sorted before they are
        // compared.
        std::sort(named.begin(), named.end());
        std::sort(consumed.begin(), consumed.end());
        EXPECT_EQ(named, consumed) << item.名称;
        if (!consumed.empty()) ++recipes;
    }
    // Without this count, two tables that had both lost a recipe would still agree.
    EXPECT_EQ(recipes, 62);
}

TEST_F(HourlyProductionTest, ProductionMovesNoMoneyAndWritesNothing)
{
    Producing(物品序号::水稻, 生产类型序号::农场, 4, {4, 4, 4, 4, 4});
    // Brings a shortage into the three hours: it too must leave the log, the popups and the money
    // alone.
    Producing(物品序号::汽车, 生产类型序号::造车类, 4, {4, 4, 4, 4, 4});   // short of everything
    const int64_t funds = player().获取公司资金();
    const std::string log = Run("log");
    Run("hours 3");
    EXPECT_EQ(Stock(物品序号::水稻), 3 * 5 * 10);
    EXPECT_EQ(player().获取公司资金(), funds);
    EXPECT_EQ(player().获取月支出(), Decimal(0));
    EXPECT_EQ(player().获取月收入(), Decimal(0));
    EXPECT_EQ(Run("log"), log);
    EXPECT_TRUE(Popups().empty());
}

} // namespace
} // namespace qm::test
