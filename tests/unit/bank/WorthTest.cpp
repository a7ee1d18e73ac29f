// The company's holdings in venues, flats and the bank as the enterprise screen shows them:
// in net worth (loans are not subtracted) and as deposit and debt.
#include "estate/EstateTest.h"

#include "company/GroupManager.h"

namespace qm::test {
namespace {

class WorthTest : public EstateTest {};

TEST_F(WorthTest, NetWorthAddsVenuesUnsoldFlatsAndTheDepositButNotTheLoans)
{
    SetFunds(-500000);
    ShengChanData::Instance->新增生产线(1, 1);
    bank().增加银行存款(200000);
    EXPECT_EQ(player().获取公司净资产(), -200000);

    bank().新增贷款(1, 700000, 0.1, 1, 90);
    EXPECT_EQ(player().获取公司净资产(), -200000);

    for (int kind : {1, 2, 3, 4, 5}) venues().新增经营("v", kind, 9, 999);
    EXPECT_EQ(player().获取公司净资产(), -200000 + 2 * 90000000 + 2 * 30000000);

    城市属性& city = *land().查找城市(1);
    city.人口 = 3000;
    city.平均收入 = 1500;
    city.繁荣度 = 40;
    housing().新增房产("楼", 1, 1, 180);   // plot 1 stands in city 1; nothing to sell yet
    housing().新增房产("楼", 1, 1, 180);
    FangChanData::设置房产竣工(housing().房产列表.back());
    housing().房产列表.back().剩余数量 = 10;
    EXPECT_EQ(player().获取公司净资产(), -200000 + 240000000 + 10 * 224444);
}

TEST_F(WorthTest, TheEnterpriseScreenShowsTheDepositAndTheTotalOwed)
{
    player().设置资金简写状态(0);
    bank().增加银行存款(123456);
    bank().新增贷款(1, 700000, 0.1, 1, 90);
    bank().新增贷款(2, 300001, 0.1, 1, 90);
    venues().新增经营("v", 1, 1, 1);
    housing().新增房产("楼", 1, 2, 180);
    Run("call GroupManager.控制企业界面显示");
    const std::string finances = Text("GroupManager.企业界面_财务显示");
    EXPECT_NE(finances.find("存款:<color=blue>￥123456</color>\\r\\n负债:<color=blue>￥1000001</color>"), std::string::npos)
        << finances;
    const std::string assets = Text("GroupManager.企业界面_资产显示");
    EXPECT_NE(assets.find("建筑:<color=blue>1</color>\\r\\n经营:<color=blue>1</color>"), std::string::npos) << assets;
}

} // namespace
} // namespace qm::test
