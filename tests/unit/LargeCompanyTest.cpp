// The lookups that keep a large company's turns cheap change no result: a year of the busy
// late-game state at four times its size, played once with them and once with plain walks of
// the lists from the front, ends in the same records, the same log and the same enterprise
// screen. The year has loans falling due together on plots with lines, venues and projects,
// a plot forfeited twice in one day, and lines sharing an id.
#include "BusyGame.h"

#include "bank/BankData.h"
#include "clock/GameUIManager.h"
#include "company/GroupManager.h"
#include "core/IdIndex.h"
#include "production/ShengChanData.h"
#include "save/SaveCodec.h"
#include "save/SaveMembers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

constexpr int kScale = 4;

// Loan k (0-based) is put on plot `plot`, due in `days`.
void 设置贷款(int k, int plot, int days)
{
    贷款属性& loan = BankData::Instance->贷款列表.at(static_cast<size_t>(k));
    loan.抵押土地序号 = plot;
    loan.剩余天数 = days;
}

// Lines stand on plots 1.., then three venues a plot, then two projects a plot.
void 同日到期(const bench::BusySize& n)
{
    const int firstVenuePlot = n.lines() + 1, firstProjectPlot = n.lines() + n.businessPlots() + 1;
    for (int k = 0; k < 10; ++k) {
        设置贷款(k, 7 * k + 1, 20);
        设置贷款(10 + k, firstVenuePlot + 3 * k, 20);
        设置贷款(20 + k, firstProjectPlot + 5 * k, 20);
    }
    // Plot 8 a second time; its line shares an id with the line on plot 4, ahead of it.
    设置贷款(30, 8, 20);
    ShengChanData::Instance->生产线列表.at(3).序号 = 8;
    // Lines 51 and 101 share an id; both their plots, and one more, are forfeited on day 45.
    ShengChanData::Instance->生产线列表.at(100).序号 = 51;
    设置贷款(31, 101, 45);
    设置贷款(32, 51, 45);
    设置贷款(33, 151, 45);
}

struct 结局 {
    std::vector<uint8_t> save;
    std::string log;         // every day's
    std::string enterprise;  // the enterprise screen at the end of every day
};

结局 PlayYear(bool plainWalks)
{
    参照遍历 = plainWalks;
    bench::BusyGame game(kScale);
    同日到期(game.size());
    std::ostringstream out;
    game.driver().Execute("call GroupManager.控制企业界面显示", out);
    结局 r;
    const GroupManager& group = *GroupManager::Instance;
    for (int day = 1; day <= 365; ++day) {
        game.driver().Execute("hours 24", out);
        if (day % 40 == 0) game.Refill();
        r.log += GameUIManager::Instance->游戏界面_日志内容显示->text;
        for (const ui::Text* t : {group.企业界面_财务显示, group.企业界面_资产显示, group.企业界面_收入显示,
                                  group.企业界面_支出显示})
            r.enterprise += t->text;
    }
    r.save = EncodeSaveRecord(绑定存档成员());
    参照遍历 = false;
    return r;
}

TEST(LargeCompanyTest, AYearComesOutTheSameWithIndexesAsWithPlainWalks)
{
    const 结局 indexed = PlayYear(false);
    const 结局 plain = PlayYear(true);
    // The year went through what the indexes serve.
    for (const char* seen : {"贷款逾期未还", "抛售了", "出售", "失业赔偿"})
        EXPECT_NE(indexed.log.find(seen), std::string::npos) << seen;
    EXPECT_EQ(indexed.log, plain.log);
    EXPECT_EQ(indexed.enterprise, plain.enterprise);
    EXPECT_TRUE(indexed.save == plain.save);
}

} // namespace
} // namespace qm
