/*
 * Checks that purchases, orders and controls survive a save and load, and how a new game resets
 * the first two. The round trip compares whole dumps: one is taken, the live data is saved and
 * wiped, and the loaded game must print the same text.
 */
#include "TradeTest.h"

namespace qm::test {
namespace {

class TradeSaveTest : public TradeTest {};

TEST_F(TradeSaveTest, OrdersPurchasesAndControlsTravelWithTheSave)
{
    StartPurchase(5, "300", "450");
    DingDanData::Instance->新增订单(物品序号::汽车, 600, 80000, 42);
    player().新增管制(物品序号::金);
    const std::string before = Run("dump");
    EXPECT_LT(before.find("\"物品列表\""), before.find("\"采购列表\""));
    EXPECT_LT(before.find("\"采购列表\""), before.find("\"订单列表\""));
    EXPECT_LT(before.find("\"订单列表\""), before.find("\"企业财报列表\""));
    EXPECT_NE(before.find("\"订单列表\":[{\"序号\":1,\"物品序号\":16,\"数量\":600,\"单价\":80000,\"剩余期限\":42}]"),
              std::string::npos);

    Run("save 1");
    // Without this wipe, a load that restored nothing would still match the earlier dump.
    CaiGouData::Instance->初始化数据();
    DingDanData::Instance->初始化数据();
    player().管制列表.clear();
    Run("load 1\nconfirm");
    EXPECT_EQ(Run("dump"), before);
}

TEST_F(TradeSaveTest, ANewGameClosesEveryPurchaseAndEmptiesTheBook)
{
    StartPurchase(5, "300", "450");
    DingDanData::Instance->新增订单(物品序号::汽车, 600, 80000, 42);
    NewGame("xyz");
    EXPECT_FALSE(purchase(5).采购状态);
    // Purchase entries stay in the list with their state off, while orders are removed.
    EXPECT_EQ(CaiGouData::Instance->采购列表.size(), 11u);
    EXPECT_TRUE(DingDanData::Instance->订单列表.empty());
}

} // namespace
} // namespace qm::test
