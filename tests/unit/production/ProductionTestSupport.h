#pragma once
// A new game with helpers that build production lines and staff them directly.
#include "TestGame.h"

#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"

#include <array>

namespace qm::test {

class ProductionTest : public GameTest {
protected:
    ProductionTest() { NewGame(); }

    ShengChanData& data() { return *ShengChanData::Instance; }
    ShengChanManager& manager() { return *ShengChanManager::Instance; }
    const auto& dialogs() { return game().screen().Canvas().Dialogs(); }
    std::string Question() { return dialogs().empty() ? "" : dialogs().back().question; }

    // A stopped, unstaffed line; returns its id.
    int AddLine(int type, int plot = 1)
    {
        data().新增生产线(plot, type);
        return data().生产线列表.back().序号;
    }
    // Puts a person of `level` into post `post` (0 manager, 1 to 5 workers), as a hire does.
    int Staff(int line, int post, int level, int wage = 2500)
    {
        const int id = player().仅获取人员序号基数();
        data().设置生产线岗位人员(line, post, id);
        data().新增人员("测试", level, line, post, post == 0 ? 1 : 2, wage);
        return id;
    }
    // A line with a manager of `managerLevel` and workers of `workers` (0 = empty post).
    int StaffedLine(int type, int managerLevel, std::array<int, 5> workers = {})
    {
        const int line = AddLine(type);
        if (managerLevel > 0) Staff(line, 0, managerLevel);
        for (int k = 0; k < 5; ++k)
            if (workers[k] > 0) Staff(line, k + 1, workers[k]);
        return line;
    }
    // A running line making `product`.
    int Producing(int product, int type, int managerLevel, std::array<int, 5> workers = {})
    {
        const int line = StaffedLine(type, managerLevel, workers);
        data().设置生产线生产物品序号(line, product);
        data().设置生产线状态(line, true);
        return line;
    }
    void SetStock(int item, int n) { data().扣除物品(item, data().获取物品数量(item) - n); }
    int Stock(int item) { return data().获取物品数量(item); }
    void SetFunds(int64_t v) { player().公司().资金 = v; }

    // A plot of the company with use type production and the given level; it becomes the
    // land manager's current plot.
    int ProductionPlot(int level)
    {
        TuDiData& land = *TuDiData::Instance;
        土地属性& plot = land.土地列表.front();
        plot.归属序号 = PlayerData::kPlayerEnterprise;
        plot.土地类型 = TuDiData::生产;
        plot.等级 = level;
        TuDiManager::Instance->预操作土地号 = plot.序号;
        return plot.序号;
    }
};

} // namespace qm::test
