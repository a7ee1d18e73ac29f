#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class 抵押土地设施;

class GameContext;

// The bank: the deposit panel, the loan list with its detail and collateral panels, and the
// daily handlers of deposit interest, loan interest and loan maturity.
class BankManager : public Singleton<BankManager> {
public:
    // Cells of a loan row: id, amount owed, yearly rate, days left.
    static inline const std::vector<std::string> 贷款信息条预制体 = {"序号", "待还金额", "年利率", "剩余期限"};
    // Cells of the collateral row: city, plot, price.
    static inline const std::vector<std::string> 查看抵押信息条预制体 = {"城市", "地皮", "价格"};

    explicit BankManager(GameContext& game);

    // Daily handlers, in this order.
    void 银行存款利息计算逻辑();
    void 银行贷款利息计算逻辑();
    void 银行贷款期限检测逻辑();

    // Bank and deposit panels.
    void 控制银行界面显示();
    void 控制存取款界面显示();
    void 刷新存取款界面UI显示();
    void 存取款界面_存款();
    void 存取款界面_存款逻辑(int64_t 数额);
    void 存取款界面_取款();
    void 存取款界面_取款逻辑(int64_t 数额);

    // Loans.
    void 控制贷款界面显示();
    void 生成贷款列表();
    void 销毁贷款列表();
    void 控制贷款详情界面显示();
    void 刷新贷款详情界面UI显示();
    void 贷款详情界面_还款();
    void 贷款详情界面_还款逻辑(int 贷款序号, int64_t 数额);
    void 贷款详情界面_一键还款();
    void 贷款详情界面_一键还款逻辑(int 贷款序号);
    void 贷款界面_一键还款();
    void 贷款界面_一键还款逻辑();
    static 拒绝原因 一键还款检查();
    void 控制查看抵押界面显示();
    void 生成抵押详情列表();
    void 销毁抵押详情列表();

    int 预操作贷款号 = 0;

    ui::Panel* 银行界面;
    ui::Panel* 存取款界面;
    ui::InputField* 存取款界面_数额输入框;
    ui::Text* 存取款界面_内容显示;
    ui::Panel* 贷款界面;
    ui::ListContainer* 贷款列表父物体;
    ui::Panel* 贷款详情界面;
    ui::Text* 贷款详情界面_内容显示;
    ui::InputField* 贷款详情界面_金额输入框;
    ui::Panel* 查看抵押界面;
    ui::ListContainer* 查看抵押列表父物体;

private:
    void 构建银行界面();
    void 构建贷款界面();
    // A defaulted loan's plot with everything on it goes back to the market; `设施` finds
    // what stands on the plots of the day's defaulted loans.
    void 没收抵押土地(int 贷款序号, int 土地序号, 抵押土地设施& 设施);
    void 隐藏土地相关界面();
    void 关闭贷款详情界面();
    // Refusals shared by each question and its confirmed action.
    static 拒绝原因 存款检查(std::optional<int64_t> 数额);
    static 拒绝原因 取款检查(std::optional<int64_t> 数额);
    拒绝原因 还款检查(int 贷款序号, std::optional<int64_t> 数额) const;
    拒绝原因 贷款存在检查(int 贷款序号) const;

    ui::Builder ui_;
};

} // namespace qm
