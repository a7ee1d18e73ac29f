#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>
#include <vector>

namespace qm {

class GameContext;

// The index funds: the daily moves and cooldowns; the fund list with its account box and
// the fund detail with trading.
class JiJinManager : public Singleton<JiJinManager> {
public:
    // Cells of a fund row: name, value, change rate, estimated gain, units held.
    static inline const std::vector<std::string> 基金信息条预制体 = {"名称", "净值", "跌涨率", "预估收益", "持仓数"};

    explicit JiJinManager(GameContext& game);

    int 预操作基金号 = 0;

    // Daily handlers, in the turn's order.
    void 基金跌涨逻辑();
    void 基金冷却天数检测逻辑();

    // Fund list and account.
    void 控制基金界面显示();
    void 生成基金列表();
    void 销毁基金列表();
    void 基金开户_开户();
    void 基金开户_开户逻辑();

    // Fund detail and trading.
    void 控制基金详情界面显示();
    void 刷新基金详情界面UI显示();
    void 基金详情_购买();
    void 基金详情_购买逻辑(int 基金序号, int 数量);
    void 基金详情_抛售();
    void 基金详情_抛售逻辑(int 基金序号, int 数量);

    ui::Panel* 基金界面;
    ui::Panel* 基金开户界面;
    ui::ListContainer* 基金列表父物体;
    ui::Panel* 基金详情界面;
    ui::Text* 基金详情界面_内容显示;
    ui::InputField* 基金详情界面_基金输入框;

private:
    // Why a trade may not go on, shared by a button and its confirmed action.
    拒绝原因 购买检查(int 基金序号, int 数量) const;
    拒绝原因 抛售检查(int 基金序号, int 数量) const;

    GameContext& game_;
    ui::Builder ui_;
};

} // namespace qm
