#pragma once
// A running game with helpers for the statistics, the annual reports and the tax.
#include "production/ProductionTestSupport.h"

#include "company/PlayerManager.h"
#include "company/GroupManager.h"

#include <string>
#include <vector>

namespace qm::test {

class BooksTest : public ProductionTest {
protected:
    static GroupManager& group() { return *GroupManager::Instance; }
    static Decimal Dec(const char* text) { return *Decimal::Parse(text); }

    void At(int 年, int 月, int 日, int 时) { date() = {年, 月, 日, 时}; }
    // The printed text of a label, as the driver shows it (\r\n escaped, newline removed).
    std::string Text(const std::string& name)
    {
        std::string out = Run("text " + name);
        if (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
    std::string Sounds() { return Run("sounds"); }
    std::string Ads() { return Run("ads"); }

    // Log lines that begin with `prefix`, in order.
    std::vector<std::string> LogLines(const std::string& prefix)
    {
        std::vector<std::string> out;
        const std::string text = GameUIManager::Instance->游戏界面_日志内容显示->text;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
            start = end + 2;
        }
        return out;
    }

    // A rice line with a manager (wage 2500) whose rice is on sale at its ceiling of 12.
    void RiceOnSale()
    {
        Producing(物品序号::水稻, 1, 1);
        data().设置出售出价(物品序号::水稻, 12);
        data().设置出售状态(物品序号::水稻, true);
    }
    // What the rice has sold for since it went on sale.
    Decimal RiceIncome() { return Decimal(int64_t{12} * data().获取出售已出售数量(物品序号::水稻)); }
};

} // namespace qm::test
