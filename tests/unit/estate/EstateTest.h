#pragma once
// A running game with plots of the first city given to the company, for the business,
// housing and bank screens.
#include "TestGame.h"

#include "bank/BankData.h"
#include "core/Random.h"
#include "estate/FangChanData.h"
#include "estate/JingYingData.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"

#include <string>
#include <vector>

namespace qm::test {

class EstateTest : public GameTest {
protected:
    EstateTest() { NewGame(); }

    static TuDiData& land() { return *TuDiData::Instance; }
    static JingYingData& venues() { return *JingYingData::Instance; }
    static FangChanData& housing() { return *FangChanData::Instance; }
    static BankData& bank() { return *BankData::Instance; }
    static Random& random() { return *Random::Instance; }
    static 土地属性& plot(int id) { return *land().查找土地(id); }

    void SetFunds(int64_t v) { player().公司().资金 = v; }
    int64_t Funds() { return player().获取公司资金(); }
    // Plot `id` of city 1 belongs to the company, with the use type and level, and is the
    // plot the screens act on.
    void OwnPlot(int id, int type, int level = 7)
    {
        plot(id).归属序号 = PlayerData::kPlayerEnterprise;
        plot(id).土地类型 = type;
        plot(id).等级 = level;
        TuDiManager::Instance->预操作城市号 = plot(id).所在地序号;
        TuDiManager::Instance->预操作土地号 = id;
    }
    const auto& Dialogs() { return game().screen().Canvas().Dialogs(); }
    std::string Question() { return Dialogs().empty() ? "" : Dialogs().back().question; }
    // Confirms every open question, newest first.
    void ConfirmAll()
    {
        while (!Dialogs().empty()) Run("confirm");
    }
    std::string Log() { return GameUIManager::Instance->游戏界面_日志内容显示->text; }
    // Complete days of turns from the current hour 0.
    void Days(int n) { Run("hours " + std::to_string(24 * n)); }
    std::string Text(const std::string& name) { return Run("text " + name); }
};

} // namespace qm::test
