/*
 * Runs the player's side of the bank and its daily interest, moving money between the company's
 * funds in PlayerData and the deposit and loans in BankData. The constructor builds the panels,
 * whose buttons and rows lead to the handlers. A money handler runs a refusal check, asks a
 * question and passes the confirmed action to the method of the same name ending in 逻辑, which
 * changes the balances and redraws. 预操作贷款号 carries the chosen loan from the list to the detail and
 * collateral panels.
 */
#include "bank/BankManager.h"

#include "bank/BankData.h"
#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/NumberText.h"
#include "core/RichText.h"
#include "core/Saturating.h"
#include "core/TypedNumber.h"
#include "land/TuDiData.h"
#include "core/ui/PanelToggle.h"

namespace qm {

namespace {
constexpr const char* kGone = "此贷款已不存在！";
constexpr int64_t kInterestFloor = 1000;

BankData& 数据() { return *BankData::Instance; }
// Gives an empty optional when the field holds no usable number; the checks refuse that with the
// same message as zero or a negative amount.
std::optional<int64_t> 读取金额(const ui::InputField* field) { return 读取整数<int64_t>(field->text); }
} // namespace

// The panel pointers have no initial value in the class, so both build methods must run here,
// before any handler touches a panel.
BankManager::BankManager(GameContext& game) : ui_(game.registry(), game.screen(), "BankManager")
{
    构建银行界面();
    构建贷款界面();
}

void BankManager::构建银行界面()
{
    银行界面 = ui_.Screen("银行界面", "银行", QM_HANDLER(控制银行界面显示));
    // The entry refers to its handler by a string equal to the method's name, so a rename of the
    // method has to be carried over to the string.
    ui_.MenuEntry(ui::菜单::管理, 100, "银行", "控制银行界面显示", ui::Icon::Bank);
    银行界面->stopsClock = true;
    ui_.ButtonTo(银行界面, "存取款", QM_HANDLER(控制存取款界面显示));
    ui_.ButtonTo(银行界面, "贷款", QM_HANDLER(控制贷款界面显示));

    存取款界面 = ui_.Screen("存取款界面", "存取款", QM_HANDLER(控制存取款界面显示));
    存取款界面_内容显示 = ui_.Label(存取款界面, "存取款界面_内容显示");
    存取款界面_数额输入框 = ui_.Input(存取款界面, "存取款界面_数额输入框", "请输入金额");
    ui::Panel* buttons = ui_.Area(存取款界面, "存取款界面_按钮区");
    ui_.ButtonTo(buttons, "存款", QM_HANDLER(存取款界面_存款));
    ui_.ButtonTo(buttons, "取款", QM_HANDLER(存取款界面_取款));
    ui_.Handler(QM_HANDLER(刷新存取款界面UI显示));
}

void BankManager::构建贷款界面()
{
    贷款界面 = ui_.Screen("贷款界面", "贷款", QM_HANDLER(控制贷款界面显示));
    贷款列表父物体 = ui_.List(贷款界面, "贷款列表父物体", 贷款信息条预制体);
    // The row click reaches the detail panel without an argument; the loan's id travels through
    // GameUIManager's 统一序号, which the screen's row selection sets.
    贷款列表父物体->rowAction = [this] { 控制贷款详情界面显示(); };
    ui_.ButtonTo(贷款界面, "一键还款", QM_HANDLER(贷款界面_一键还款));

    贷款详情界面 = ui_.Screen("贷款详情界面", "贷款详情", QM_HANDLER(控制贷款详情界面显示));
    贷款详情界面_内容显示 = ui_.Label(贷款详情界面, "贷款详情界面_内容显示");
    贷款详情界面_金额输入框 = ui_.Input(贷款详情界面, "贷款详情界面_金额输入框", "请输入还款金额");
    ui::Panel* buttons = ui_.Area(贷款详情界面, "贷款详情界面_按钮区");
    ui_.ButtonTo(buttons, "还款", QM_HANDLER(贷款详情界面_还款));
    ui_.ButtonTo(buttons, "一键还款", QM_HANDLER(贷款详情界面_一键还款));
    ui_.ButtonTo(buttons, "查看抵押", QM_HANDLER(控制查看抵押界面显示));

    查看抵押界面 = ui_.Screen("查看抵押界面", "查看抵押", QM_HANDLER(控制查看抵押界面显示));
    查看抵押列表父物体 = ui_.List(查看抵押界面, "查看抵押列表父物体", 查看抵押信息条预制体);
    查看抵押列表父物体->rowAction = [] {};   // a click only selects the row

    ui_.Handler(QM_HANDLER(生成贷款列表));
    ui_.Handler(QM_HANDLER(销毁贷款列表));
    ui_.Handler(QM_HANDLER(刷新贷款详情界面UI显示));
    ui_.Handler(QM_HANDLER(生成抵押详情列表));
    ui_.Handler(QM_HANDLER(销毁抵押详情列表));
}

// ---- Daily handlers ----

void BankManager::银行存款利息计算逻辑()
{
    BankData& d = 数据();
    // Runs daily but pays only on the first of the month, one twelfth of the yearly rate: 100000
    // at 0.024 earns about 200.
    if (TimeData::Instance->获取日() != 1 || d.获取银行存款() < kInterestFloor) return;
    d.增加银行存款(饱和截断(d.获取银行存款利率() / 12 * static_cast<double>(d.获取银行存款())));
}

void BankManager::银行贷款利息计算逻辑()
{
    // Interest is added to the debt itself, so it compounds daily: 365000 owed at a yearly rate of
    // 0.1 grows by about 100 on the first day, and the next day's interest is taken on the larger
    // sum.
    for (贷款属性& loan : 数据().贷款列表)
        loan.金额 = 饱和相加(loan.金额, 饱和截断(loan.利率 / 365 * static_cast<double>(loan.金额)));
}

// ---- Bank and deposit panels ----

void BankManager::控制银行界面显示() { 切换界面显示(银行界面); }

void BankManager::控制存取款界面显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    // Tested before the toggle, so the field is emptied and the balance redrawn when the panel is
    // about to open, and neither happens when it closes.
    if (!存取款界面->Shown()) {
        存取款界面_数额输入框->text.clear();
        刷新存取款界面UI显示();
    }
    切换界面显示(存取款界面);
}

void BankManager::刷新存取款界面UI显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    const BankData& d = 数据();
    存取款界面_内容显示->text = "存款总额\r\n" + Blue("￥" + PlayerData::Instance->返回资金简写(d.获取银行存款())) +
                                "\r\n存款利率\r\n" + Blue(FormatG15(d.获取银行存款利率() * 100)) + "%";
}

拒绝原因 BankManager::存款检查(std::optional<int64_t> 数额)
{
    if (!数额 || *数额 <= 0) return 拒绝("请输入存款金额！");
    return 资金检查(*数额);
}

拒绝原因 BankManager::取款检查(std::optional<int64_t> 数额)
{
    if (!数额 || *数额 <= 0) return 拒绝("请输入取款金额！");
    // Withdrawing the whole deposit is allowed; only an amount above it is refused.
    return BankData::Instance->获取银行存款() < *数额 ? 拒绝("存款不足！") : 可以;
}

void BankManager::存取款界面_存款()
{
    const std::optional<int64_t> amount = 读取金额(存取款界面_数额输入框);
    // The lambda holds its own copy of the amount, so the check, the question and the action all
    // use the number read here, even if the field is edited meanwhile.
    const 玩家操作 操作([=] { return 存款检查(amount); });
    // The amount may be dereferenced only past this return, because the check refuses an empty
    // one.
    if (!操作) return;
    操作.询问("您确定要存入" + Blue("￥" + std::to_string(*amount)) + "吗？",
              [this, a = *amount] { 存取款界面_存款逻辑(a); });
}

void BankManager::存取款界面_存款逻辑(int64_t 数额)
{
    // A deposit is a transfer: the same amount leaves the funds and enters the account, so the two
    // calls must stay paired. Withdrawal mirrors them.
    PlayerData::Instance->扣除公司资金(数额, 其他支出);
    数据().增加银行存款(数额);
    刷新存取款界面UI显示();
    提示("存款成功！");
}

void BankManager::存取款界面_取款()
{
    const std::optional<int64_t> amount = 读取金额(存取款界面_数额输入框);
    const 玩家操作 操作([=] { return 取款检查(amount); });
    if (!操作) return;
    操作.询问("您确定要取出" + Blue("￥" + std::to_string(*amount)) + "吗？",
              [this, a = *amount] { 存取款界面_取款逻辑(a); });
}

void BankManager::存取款界面_取款逻辑(int64_t 数额)
{
    数据().扣除银行存款(数额);
    PlayerData::Instance->增加公司资金(数额, 其他收入);
    刷新存取款界面UI显示();
    提示("取款成功！");
}

// ---- Loan list ----

void BankManager::控制贷款界面显示()
{
    // A true result is taken as the panel having opened: the rows are built then and dropped again
    // on closing.
    if (切换界面显示(贷款界面))
        生成贷款列表();
    else
        销毁贷款列表();
}

void BankManager::生成贷款列表()
{
    // Cleared first, so that calling this on a list already filled does not double its rows.
    销毁贷款列表();
    for (const 贷款属性& loan : 数据().贷款列表)
        贷款列表父物体->AddRow(loan.序号, {std::to_string(loan.序号), "￥" + 蓝色数字(loan.金额),
                                           蓝色数字(饱和截断(loan.利率 * 100)) + "%", 蓝色数字(loan.剩余天数) + "天"});
}

void BankManager::销毁贷款列表() { 贷款列表父物体->Clear(); }

// There are loans, and the funds cover them all.
拒绝原因 BankManager::一键还款检查()
{
    const int64_t total = BankData::Instance->获取贷款总金额();
    if (total <= 0) return 拒绝("您没有任何贷款！");
    if (PlayerData::Instance->获取公司资金() < total) return 拒绝("资金不足！");
    return 可以;
}

void BankManager::贷款界面_一键还款()
{
    // The check takes no loan or amount, so the static method is passed as it is, without a
    // lambda.
    const 玩家操作 操作(一键还款检查);
    if (!操作) return;
    操作.询问("您确定要还款" + Blue("￥" + std::to_string(数据().获取贷款总金额())) + "吗？",
              [this] { 贷款界面_一键还款逻辑(); });
}

// The total is taken at the answer: interest may have run, or loans been repaid, since.
void BankManager::贷款界面_一键还款逻辑()
{
    const int64_t total = 数据().获取贷款总金额();
    PlayerData& p = *PlayerData::Instance;
    p.扣除公司资金(total, 其他支出);
    // The list is emptied in one go, which matches the total just charged, and the rebuild below
    // then leaves no rows.
    数据().贷款列表.clear();
    提示("还款完成！");
    生成贷款列表();
}

// ---- Loan detail ----

void BankManager::控制贷款详情界面显示()
{
    // The toggle is given the id slot to fill, the last selected row's id, and callbacks that
    // redraw the detail text and the loan list.
    if (切换详情界面(贷款详情界面, 预操作贷款号, GameUIManager::Instance->统一序号, [this] { 刷新贷款详情界面UI显示(); },
                     [this] { 生成贷款列表(); }))
        贷款详情界面_金额输入框->text.clear();
}

void BankManager::关闭贷款详情界面()
{
    // The handler is a toggle, so without this test a call on a hidden panel would open it.
    if (贷款详情界面->Shown()) 控制贷款详情界面显示();
}

void BankManager::刷新贷款详情界面UI显示()
{
    const BankData& d = 数据();
    const int id = 预操作贷款号;
    贷款详情界面_内容显示->text = "序号:" + 蓝色数字(id) + "\r\n待还金额:" + Blue("￥" + std::to_string(d.获取贷款金额(id))) +
                                  "\r\n年利率:" + Blue(FormatG15(d.获取贷款利率(id) * 100)) + "%\r\n剩余期限:" +
                                  蓝色数字(d.获取贷款剩余天数(id)) + "天";
}

拒绝原因 BankManager::贷款存在检查(int 贷款序号) const { return 数据().查找贷款(贷款序号) ? 可以 : 拒绝(kGone); }

拒绝原因 BankManager::还款检查(int 贷款序号, std::optional<int64_t> 数额) const
{
    if (!数额 || *数额 <= 0) return 拒绝("请输入金额！");
    // Existence is tested before the debt is read, so a loan that has gone is reported as gone and
    // not as overpaid.
    if (拒绝原因 r = 贷款存在检查(贷款序号)) return r;
    if (*数额 > 数据().获取贷款金额(贷款序号)) return 拒绝("超出贷款金额！");
    return 资金检查(*数额);
}

// The loan is still there, and the funds cover what it owes.
拒绝原因 BankManager::还清检查(int 贷款序号) const
{
    if (拒绝原因 r = 贷款存在检查(贷款序号)) return r;
    return 资金检查(数据().获取贷款金额(贷款序号));
}

void BankManager::贷款详情界面_还款()
{
    // Copied out of the member, so the answer acts on the loan named in the question even if
    // another row is selected in between.
    const int loan = 预操作贷款号;
    const std::optional<int64_t> amount = 读取金额(贷款详情界面_金额输入框);
    const 玩家操作 操作([=, this] { return 还款检查(loan, amount); });
    if (!操作) return;
    操作.询问("您确定要还款" + Blue("￥" + std::to_string(*amount)) + "吗？",
              [this, loan, a = *amount] { 贷款详情界面_还款逻辑(loan, a); });
}

void BankManager::贷款详情界面_还款逻辑(int 贷款序号, int64_t 数额)
{
    // Repaid or taken by the bank since the question was asked: nothing more is charged.
    BankData& d = 数据();
    PlayerData& p = *PlayerData::Instance;
    p.扣除公司资金(数额, 其他支出);
    d.设置贷款金额(贷款序号, d.获取贷款金额(贷款序号) - 数额);
    提示("还款完成！");
    刷新贷款详情界面UI显示();
    // Paying 5000 of 8000 keeps the loan at 3000; paying all 8000 leaves 0, and the loan is
    // deleted. The text is redrawn before that, while the id still finds the loan.
    if (d.获取贷款金额(贷款序号) <= 0) {
        d.删除贷款(贷款序号);
        关闭贷款详情界面();
    }
}

void BankManager::贷款详情界面_一键还款()
{
    const int loan = 预操作贷款号;
    const 玩家操作 操作([=, this] { return 还清检查(loan); });
    if (!操作) return;
    操作.询问("您确定要还款" + Blue("￥" + std::to_string(数据().获取贷款金额(loan))) + "吗？",
              [this, loan] { 贷款详情界面_一键还款逻辑(loan); });
}

// The amount owed is taken at the answer (interest may have run since the question).
void BankManager::贷款详情界面_一键还款逻辑(int 贷款序号)
{
    BankData& d = 数据();
    PlayerData& p = *PlayerData::Instance;
    // Read before the deletion, after which the id no longer leads to the debt.
    const int64_t owed = d.获取贷款金额(贷款序号);
    p.扣除公司资金(owed, 其他支出);
    d.删除贷款(贷款序号);
    提示("还款完成！");
    关闭贷款详情界面();
}

// ---- Collateral ----

void BankManager::控制查看抵押界面显示()
{
    if (切换界面显示(查看抵押界面))
        生成抵押详情列表();
    else
        销毁抵押详情列表();
}

void BankManager::生成抵押详情列表()
{
    销毁抵押详情列表();
    const 贷款属性* loan = 数据().查找贷款(预操作贷款号);
    // With no such loan the list stays empty. Otherwise it gets one row, since a loan is secured
    // on a single plot.
    if (!loan) return;
    const TuDiData& land = *TuDiData::Instance;
    const int plot = loan->抵押土地序号;
    查看抵押列表父物体->AddRow(loan->序号, {land.获取城市名称(land.获取土地所在地序号(plot)), land.获取土地名称(plot),
                                            "￥" + 蓝色数字(land.获取土地价格(plot))});
}

void BankManager::销毁抵押详情列表() { 查看抵押列表父物体->Clear(); }

} // namespace qm
