#pragma once
// One holding of the market, for stocks and funds alike: the checks and the acts of a
// purchase and a sale, and the texts of their questions. A traits type names the data
// singleton, the record, its price field, the account switch and the texts; the managers'
// handlers forward to these in one line.
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Refusal.h"
#include "core/RichText.h"
#include "invest/GuShiData.h"
#include "invest/InvestRules.h"
#include "invest/JiJinData.h"

#include <optional>

#include <string>

namespace qm::invest {

template <class Traits>
struct 持仓 {
    using Record = typename Traits::Record;

    static Record* 查找(int 序号) { return Traits::查找(*Traits::Data::Instance, 序号); }
    static double 价格(const Record& r) { return r.*Traits::价格; }
    static bool 已开户() { return Traits::已开户(*PlayerData::Instance); }

    // An account is opened once, for its fee.
    static 拒绝原因 开户检查()
    {
        if (已开户()) return 拒绝("无需重复开户！");
        if (PlayerData::Instance->获取公司资金() < kAccountFee) return 拒绝("资金不足！");
        return 可以;
    }

    // A record that is gone or has no tradable price refuses without a word.
    static 拒绝原因 交易检查(int 序号)
    {
        const Record* r = 查找(序号);
        if (!r || !可交易价格(价格(*r))) return 拒绝();
        if (!已开户()) return 拒绝("请先开户！");
        return 可以;
    }

    // At the price of the moment: within the lot, the cap and the funds.
    static 拒绝原因 购买检查(int 序号, int 数量)
    {
        if (拒绝原因 r = 交易检查(序号)) return r;
        const Record& r = *查找(序号);
        if (数量 < kMinimumLot) return 拒绝(Traits::最低买入);
        if (!未超持仓上限(r.持仓数, 数量)) return 拒绝(Traits::持仓上限);
        if (PlayerData::Instance->获取公司资金() < 返回成交金额(价格(r), 数量)) return 拒绝("资金不足！");
        return 可以;
    }

    // Out of the cooldown of the last purchase, and no more than the holding.
    static 拒绝原因 抛售检查(int 序号, int 数量)
    {
        if (拒绝原因 r = 交易检查(序号)) return r;
        const Record& r = *查找(序号);
        if (数量 <= 0) return 拒绝(Traits::输入数量);
        if (r.冷却天数 > 0) return 拒绝("还有" + std::to_string(r.冷却天数) + Traits::冷却);
        if (r.持仓数 < 数量) return 拒绝("持仓数不足！");
        return 可以;
    }

    static std::string 购买问题(int 序号, int 数量)
    {
        return "您确定要以" + Blue("￥" + 返回数值显示(价格(*查找(序号)) * 数量)) + Traits::买入问题(数量);
    }

    static std::string 抛售问题(int 序号, int 数量)
    {
        return "您确定要以" + Blue("￥" + std::to_string(返回卖出金额(价格(*查找(序号)), 数量).净额)) +
               Traits::卖出问题(数量);
    }

    // The buy and sell buttons: the typed quantity, the check, the question; `逻辑`(序号, 数量)
    // acts at the answer once the check passed again.
    template <class Act>
    static void 询问购买(int 序号, const std::string& 数量文本, Act 逻辑)
    {
        询问(序号, 数量文本, 购买检查, 购买问题, 逻辑);
    }
    template <class Act>
    static void 询问抛售(int 序号, const std::string& 数量文本, Act 逻辑)
    {
        询问(序号, 数量文本, 抛售检查, 抛售问题, 逻辑);
    }

    // The acts, once the check passed at the answer: at the price of that moment.
    static std::string 购买(int 序号, int 数量)
    {
        const double price = 价格(*查找(序号));
        PlayerData::Instance->扣除公司资金(返回成交金额(price, 数量), 投资支出);
        Traits::记入持仓(*Traits::Data::Instance, 序号, price, 数量);
        return "买入完成！";
    }

    template <class Act>
    static void 询问(int 序号, const std::string& 数量文本, 拒绝原因 (*检查)(int, int), std::string (*问题)(int, int),
                     Act 逻辑)
    {
        const std::optional<int> q = 读取输入数量(数量文本);
        if (!q) return;
        const int 数量 = *q;
        const 玩家操作 操作([=] { return 检查(序号, 数量); });
        if (!操作) return;
        操作.询问(问题(序号, 数量), [=] { 逻辑(序号, 数量); });
    }

    static std::string 抛售(int 序号, int 数量)
    {
        const double price = 价格(*查找(序号));
        const 卖出金额 sale = 返回卖出金额(price, 数量);
        PlayerData::Instance->增加公司资金(sale.净额, 投资收入);
        Traits::记入持仓(*Traits::Data::Instance, 序号, price, -数量);
        return Traits::卖出完成 + std::to_string(sale.净额);
    }
};

struct 股市特性 {
    using Data = GuShiData;
    using Record = 股市属性;
    static Record* 查找(Data& d, int 序号) { return d.查找股市(序号); }
    static constexpr double Record::*价格 = &股市属性::价格;
    static bool 已开户(const PlayerData& p) { return p.获取公司股市开户状态(); }
    static void 记入持仓(Data& d, int 序号, double 价格, int 数量) { d.计算股市持仓均价(序号, 价格, 数量); }
    static constexpr const char* 最低买入 = "最低买入100股！";
    static constexpr const char* 持仓上限 = "最多持有20亿股！";
    static constexpr const char* 输入数量 = "请输入股数！";
    static constexpr const char* 冷却 = "天可抛售！";
    static constexpr const char* 卖出完成 = "抛售完成！资金+";
    static std::string 买入问题(int 数量)
    {
        return "的价格买入" + Blue(std::to_string(数量)) + "股吗？\r\n(请以实际交易时的股价为准)";
    }
    static std::string 卖出问题(int 数量)
    {
        return "的价格(已扣除手续费3%)卖出" + Blue(std::to_string(数量)) + "股吗？\r\n(请以实际交易时的股价为准)";
    }
};

struct 基金特性 {
    using Data = JiJinData;
    using Record = 基金属性;
    static Record* 查找(Data& d, int 序号) { return d.查找基金(序号); }
    static constexpr double Record::*价格 = &基金属性::净值;
    static bool 已开户(const PlayerData& p) { return p.获取公司基金开户状态(); }
    static void 记入持仓(Data& d, int 序号, double 价格, int 数量) { d.计算基金持仓均价(序号, 价格, 数量); }
    static constexpr const char* 最低买入 = "最低买入100！";
    static constexpr const char* 持仓上限 = "最多持有20亿！";
    static constexpr const char* 输入数量 = "请输入基金数！";
    static constexpr const char* 冷却 = "天可卖出！";
    static constexpr const char* 卖出完成 = "卖出完成！资金+";
    static std::string 买入问题(int 数量)
    {
        return "的价格买入此基金*" + Blue(std::to_string(数量)) + "吗？\r\n(请以实际交易为准)";
    }
    static std::string 卖出问题(int 数量)
    {
        return "的价格(已扣除手续费3%)卖出基金*" + Blue(std::to_string(数量)) + "吗？\r\n(请以实际交易为准)";
    }
};

using 股市持仓 = 持仓<股市特性>;
using 基金持仓 = 持仓<基金特性>;

} // namespace qm::invest
