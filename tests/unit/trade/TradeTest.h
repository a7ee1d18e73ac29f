/*
 * Gives trade tests a fresh game, direct references to live items and purchases, and helpers that
 * work the screens as a player would. The start helpers open the right detail panel, type the
 * amounts, press start and answer the question if one appears. Results are then read back from the
 * live data or from the log.
 */
#pragma once
// A running game with helpers for the warehouse, purchase and order screens.
#include "TestGame.h"

#include "core/Random.h"
#include "production/ShengChanData.h"
#include "trade/CaiGouData.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"
#include "trade/DingDanData.h"
#include "trade/DingDanManager.h"

namespace qm::test {

class TradeTest : public GameTest {
protected:
    TradeTest() { NewGame(); }

    static ShengChanData& items() { return *ShengChanData::Instance; }
    static Random& random() { return *Random::Instance; }
    // Returns a reference into the live list, so a test can set stock by assigning to it. An
    // unknown id throws.
    static 物品属性& item(int id)
    {
        for (auto& r : items().物品列表)
            if (r.序号 == id) return r;
        throw std::out_of_range("no item " + std::to_string(id));
    }
    // The lookup result is dereferenced directly, so the id must name an existing purchase.
    static 采购属性& purchase(int id) { return *CaiGouData::Instance->查找采购(id); }
    size_t Dialogs() { return game().screen().Canvas().Dialogs().size(); }

    // Opens the warehouse detail screen of an item through the list.
    void OpenWarehouseItem(int id)
    {
        // The panel calls are toggles, so each is sent only when needed: calling one on an open
        // list would close it. An open detail is closed before another row is picked.
        if (!CangKuManager::Instance->仓库界面->Shown()) Run("call CangKuManager.控制仓库界面显示");
        if (CangKuManager::Instance->仓库详情界面->Shown()) Run("call CangKuManager.控制仓库详情界面显示");
        Run("row CangKuManager.仓库列表父物体 " + std::to_string(id));
    }
    void OpenPurchase(int id)
    {
        if (!CaiGouManager::Instance->采购界面->Shown()) Run("call CaiGouManager.控制采购界面显示");
        if (CaiGouManager::Instance->采购详情界面->Shown()) Run("call CaiGouManager.控制采购详情界面显示");
        Run("row CaiGouManager.采购列表父物体 " + std::to_string(id));
    }
    // Types the two amounts and presses start; `confirm` answers the question.
    void StartSale(int id, const std::string& target, const std::string& price, bool confirm = true)
    {
        OpenWarehouseItem(id);
        Run("set CangKuManager.仓库详情界面_出售数量输入框 " + target + "\nset CangKuManager.仓库详情界面_出售价格输入框 " +
            price + "\ncall CangKuManager.仓库详情界面_开始出售");
        // A refused start may open no dialog, so confirm is sent only when one is waiting. With
        // confirm false the dialog stays open for the test to handle.
        if (confirm && Dialogs() > 0) Run("confirm");
    }
    void StartPurchase(int id, const std::string& target, const std::string& bid, bool confirm = true)
    {
        OpenPurchase(id);
        Run("set CaiGouManager.采购详情界面_采购数量输入框 " + target + "\nset CaiGouManager.采购详情界面_采购价格输入框 " +
            bid + "\ncall CaiGouManager.采购详情界面_开始采购");
        if (confirm && Dialogs() > 0) Run("confirm");
    }
    std::string Log() { return GameUIManager::Instance->游戏界面_日志内容显示->text; }
    // Log lines that begin with `prefix`.
    std::vector<std::string> LogLines(const std::string& prefix)
    {
        std::vector<std::string> out;
        const std::string text = Log();
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find("\r\n", start);
            // The last line has no terminator. Its end becomes the text size, so start then moves
            // past the size and the loop stops.
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            // Searching backwards from position 0 can match only at the start of the line.
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
            start = end + 2;
        }
        return out;
    }
};

} // namespace qm::test
