// The mortgage of an owned plot: a loan of up to half its price, secured on it.
#include "land/TuDiManager.h"

#include "bank/BankData.h"
#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/RichText.h"
#include "core/TypedNumber.h"
#include "land/TuDiData.h"
#include "core/ui/PanelToggle.h"

namespace qm {

namespace {
constexpr int64_t kSmallestLoan = 300000;

struct 贷款期限 {
    double 利率;
    int 天数;
};
// Term choices 1 to 3 of the drop-down (0 is the placeholder).
const 贷款期限 kTerms[] = {{0.1, 90}, {0.15, 180}, {0.2, 360}};
bool 是否贷款期限(int 期限) { return 期限 >= 1 && 期限 <= 3; }

} // namespace

int64_t TuDiManager::返回土地可贷金额(int64_t 价格)
{
    return static_cast<int64_t>(static_cast<float>(价格) * 0.5f);
}

拒绝原因 TuDiManager::土地抵押状态检查(int 土地序号) const
{
    const TuDiData& d = *TuDiData::Instance;
    if (BankData::Instance->获取贷款状态(土地序号)) return 拒绝("此地皮已抵押！");
    if (d.获取土地类型序号(土地序号) == TuDiData::建筑 && d.获取土地已使用数量(土地序号, TuDiData::建筑) >= 1)
        return 拒绝("此地皮已有建筑，不可抵押！");
    return 可以;
}

void TuDiManager::控制土地抵押界面显示()
{
    if (土地抵押界面->Shown()) {
        切换界面显示(土地抵押界面);
        return;
    }
    if (!是否公司土地(预操作土地号)) return;
    if (GameUIManager::Instance->是否拒绝(土地抵押状态检查(预操作土地号))) return;
    刷新土地抵押界面UI显示();
    土地抵押界面_期限选择框->value = 0;
    土地抵押界面_金额输入框->text.clear();
    切换界面显示(土地抵押界面);
}

void TuDiManager::刷新土地抵押界面UI显示()
{
    土地抵押界面_内容显示->text =
        "此地皮可贷金额:" + Blue("￥" + std::to_string(返回土地可贷金额(TuDiData::Instance->获取土地价格(预操作土地号))));
}

// The limit is the plot's price at the moment of the check: the monthly repricing may move
// it while a question is open.
拒绝原因 TuDiManager::土地抵押检查(int 土地序号, std::optional<int64_t> 金额, int 期限) const
{
    if (!是否公司土地(土地序号)) return 拒绝("此地皮已不属于您！");
    if (拒绝原因 refusal = 土地抵押状态检查(土地序号)) return refusal;
    if (!金额 || *金额 < kSmallestLoan) return 拒绝("贷款金额至少为30万！");
    if (!是否贷款期限(期限)) return 拒绝("请选择贷款期限！");
    if (*金额 > 返回土地可贷金额(TuDiData::Instance->获取土地价格(土地序号))) return 拒绝("超出此地皮可贷金额！");
    return 可以;
}

void TuDiManager::土地抵押界面_抵押()
{
    const int plot = 预操作土地号;
    const std::optional<int64_t> amount = 读取整数<int64_t>(土地抵押界面_金额输入框->text);
    const int term = 土地抵押界面_期限选择框->value;
    const 玩家操作 操作([=, this] { return 土地抵押检查(plot, amount, term); });
    if (!操作) return;
    操作.询问("您确定要抵押此地皮获得贷款" + Blue("￥" + std::to_string(*amount)) + "吗？",
              [this, plot, a = *amount, term] { 土地抵押界面_抵押逻辑(plot, a, term); });
}

void TuDiManager::土地抵押界面_抵押逻辑(int 土地序号, int64_t 金额, int 期限)
{
    const 贷款期限& t = kTerms[期限 - 1];
    if (土地抵押界面->Shown()) 控制土地抵押界面显示();
    PlayerData::Instance->增加公司资金(金额, 其他收入);
    BankData::Instance->新增贷款(土地序号, 金额, t.利率, 期限, t.天数);
    提示("贷款成功！资金+" + std::to_string(金额));
}

} // namespace qm
