// The staff panel of a line: hire one, premium hire, fire one, fire all, fill all posts.
#include "production/ShengChanManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/RichText.h"
#include "production/ShengChanData.h"
#include "services/RewardManager.h"
#include "core/ui/PanelToggle.h"

namespace qm {

namespace {
constexpr int kPosts = 6;   // post 0 is the manager's, 1 to 5 the workers'
// The constructor registers 高级雇佣奖励效果 under the same number 4; if the two differ, the
// advertisement's reward no longer reaches the hire.
constexpr int kPremiumHireReward = 4;

int 岗位类型(int 工位序号) { return 工位序号 == 0 ? 1 : 2; }
} // namespace

void ShengChanManager::构建生产线人员管理界面()
{
    生产线人员管理界面 = ui_.Screen("生产线人员管理界面", "人员管理", QM_HANDLER(控制生产线人员管理界面显示));
    生产线人员管理界面_内容详情显示 = ui_.Label(生产线人员管理界面, "生产线人员管理界面_内容详情显示");
    // Entry order is what 选中工位序号 relies on: the value less one is the post, so new entries can't
    // be put in between.
    生产线人员管理界面_人员选择框 =
        ui_.Choice(生产线人员管理界面, "生产线人员管理界面_人员选择框",
                   {"请选择岗位", "管理人员", "工作人员1", "工作人员2", "工作人员3", "工作人员4", "工作人员5"});
    ui::Panel* buttons = ui_.Area(生产线人员管理界面, "生产线人员管理界面_按钮区");
    ui_.ButtonTo(buttons, "雇佣", QM_HANDLER(生产线人员管理界面_雇佣));
    ui_.ButtonTo(buttons, "高级雇佣", QM_HANDLER(生产线人员管理界面_高级雇佣));
    ui_.ButtonTo(buttons, "解雇", QM_HANDLER(生产线人员管理界面_解雇));
    ui_.ButtonTo(buttons, "一键解雇", QM_HANDLER(生产线人员管理界面_一键解雇));
    ui_.ButtonTo(buttons, "一键招募", QM_HANDLER(生产线人员管理界面_一键招募));

}

void ShengChanManager::控制生产线人员管理界面显示()
{
    if (!生产线人员管理界面->Shown()) {
        刷新生产线人员管理界面UI显示();
        切换界面显示(生产线人员管理界面);
    } else {
        切换界面显示(生产线人员管理界面);
        // Staff may have changed, so the detail text behind is redrawn on closing.
        刷新生产线详情界面UI显示();
    }
}

std::string ShengChanManager::返回岗位人员内容(int 人员序号) const
{
    if (人员序号 == 0) return Blue("无");
    const ShengChanData& d = 数据();
    return Blue(d.获取人员姓名(人员序号)) + " 等级:" + Blue(ShengChanData::返回人员等级名称(d.获取人员等级(人员序号))) +
           " 薪资:" + Blue("￥" + std::to_string(d.获取人员工资(人员序号)));
}

void ShengChanManager::刷新生产线人员管理界面UI显示()
{
    auto entry = [this](int post) {
        const int person = 数据().获取生产线岗位人员(预操作生产线序号, post);
        return "(" + std::string(person != 0 ? "姓名:" : "") + 返回岗位人员内容(person) + ")";
    };
    std::string text = "管理人员\r\n" + entry(0);
    for (int post = 1; post < kPosts; ++post) text += "\r\n工作人员" + std::to_string(post) + "\r\n" + entry(post);
    生产线人员管理界面_内容详情显示->text = text;
}

// ---- Posts ----

int ShengChanManager::选中工位序号() const
{
    const int v = 生产线人员管理界面_人员选择框->value;
    // Value 1 gives post 0, the manager; value 3 gives post 2; value 0, nothing chosen, gives -1,
    // which the post checks turn into a request to choose.
    return (v >= 1 && v <= kPosts) ? v - 1 : -1;
}

拒绝原因 ShengChanManager::雇佣岗位检查(int 生产线序号, int 工位序号)
{
    if (!数据().存在生产线(生产线序号)) return 拒绝();
    // The order matters: a post of -1 is refused before it is used to look up who holds it.
    if (工位序号 < 0) return 拒绝("请选择雇佣人员！");
    if (数据().获取生产线岗位人员(生产线序号, 工位序号) != 0) return 拒绝("此岗位已经有人了！");
    return 可以;
}

拒绝原因 ShengChanManager::解雇岗位检查(int 生产线序号, int 工位序号)
{
    if (!数据().存在生产线(生产线序号)) return 拒绝();
    if (工位序号 < 0) return 拒绝("请选择解雇人员！");
    if (数据().获取生产线岗位人员(生产线序号, 工位序号) == 0) return 拒绝("此岗位没有人！");
    return 可以;
}

拒绝原因 ShengChanManager::空缺岗位检查(int 生产线序号)
{
    const ShengChanData& d = 数据();
    if (!d.存在生产线(生产线序号)) return 拒绝();
    // Four workers and a manager leave 6 - 4 - 1 = 1 vacancy; a full line gives 0 and is refused.
    if (kPosts - d.获取生产线工作人员数量(生产线序号) - d.获取生产线管理人员数量(生产线序号) <= 0)
        return 拒绝("没有空缺的岗位！");
    return 可以;
}

拒绝原因 ShengChanManager::在岗人员检查(int 生产线序号)
{
    const ShengChanData& d = 数据();
    if (!d.存在生产线(生产线序号)) return 拒绝();
    if (d.获取生产线管理人员数量(生产线序号) + d.获取生产线工作人员数量(生产线序号) == 0)
        return 拒绝("没有可解雇的人员！");
    return 可以;
}

// The post takes the id the new staff record is about to get.
void ShengChanManager::雇佣到岗位(int 生产线序号, int 工位序号, const 候选人& person)
{
    ShengChanData& d = 数据();
    // The id base must be read before 新增人员, and no other staff record may be created in between,
    // or the post would point to someone else. The function overwrites whatever the post holds, so
    // callers make sure first that it is empty.
    d.设置生产线岗位人员(生产线序号, 工位序号, PlayerData::Instance->仅获取人员序号基数());
    d.新增人员(person.姓名, person.等级, 生产线序号, 工位序号, 岗位类型(工位序号), person.工资);
}

int64_t ShengChanManager::获取生产线人员工资合计(int 生产线序号) const
{
    // The same sum is quoted in the fire-all question and charged at the answer. Empty posts are
    // skipped.
    int64_t sum = 0;
    for (int post = 0; post < kPosts; ++post) {
        const int person = 数据().获取生产线岗位人员(生产线序号, post);
        if (person != 0) sum += 数据().获取人员工资(person);
    }
    return sum;
}

namespace {
bool 是否拒绝(const 拒绝原因& 原因) { return GameUIManager::Instance->是否拒绝(原因); }
} // namespace

// ---- Hire one ----

void ShengChanManager::生产线人员管理界面_雇佣()
{
    const int line = 预操作生产线序号;
    const int post = 选中工位序号();
    const 玩家操作 操作([=] { return 雇佣岗位检查(line, post); });
    if (!操作) return;
    重置雇佣人员();
    // The question names this candidate: a later draw (another question) must not replace it.
    const 候选人 candidate{临时变量_雇佣人员名称, 临时变量_雇佣人员等级, 临时变量_雇佣人员工资};
    操作.询问(
        "为您寻找到一名人选，姓名" + Blue(candidate.姓名) + "，等级" +
            Blue(ShengChanData::返回人员等级名称(candidate.等级)) + "，薪资" +
            Blue("￥" + std::to_string(candidate.工资)) + "，您确定要雇佣吗？",
        [this, line, post, candidate] { 生产线人员管理界面_雇佣逻辑(line, post, candidate); });
}

// The post may have been filled, or the line sold, since the question was asked.
void ShengChanManager::生产线人员管理界面_雇佣逻辑(int 生产线序号, int 工位序号, const 候选人& candidate)
{
    雇佣到岗位(生产线序号, 工位序号, candidate);
    提示("雇佣完成！");
    刷新生产线人员管理界面UI显示();
}

// ---- Premium hire ----

namespace {
拒绝原因 高级雇佣次数检查()
{
    if (PlayerData::Instance->获取高级雇佣次数() <= 0) return 拒绝("高级雇佣次数不足！");
    return 可以;
}
} // namespace

void ShengChanManager::生产线人员管理界面_高级雇佣()
{
    const int line = 预操作生产线序号;
    const int post = 选中工位序号();
    const 玩家操作 操作([=] {
        if (拒绝原因 r = 雇佣岗位检查(line, post)) return r;
        return 高级雇佣次数检查();
    });
    if (!操作) return;
    重置高级雇佣人员();
    const 候选人 candidate{临时变量_雇佣人员名称, 临时变量_雇佣人员等级, 临时变量_雇佣人员工资};
    操作.询问("您确定要观看广告进行高级雇佣吗？\r\n本月高级雇佣剩余次数:" +
                  Blue(std::to_string(PlayerData::Instance->获取高级雇佣次数())) +
                  "次\r\n【高级雇佣次数每月重置】",
              [this, line, post, candidate] { 生产线人员管理界面_高级雇佣逻辑(line, post, candidate); });
}

// The post is checked before the advertisement is requested: nobody watches one for a post
// that was filled while the question was open.
void ShengChanManager::生产线人员管理界面_高级雇佣逻辑(int 生产线序号, int 工位序号, const 候选人& candidate)
{
    高级雇佣请求_ = {生产线序号, 工位序号, candidate};
    RewardManager::Instance->SetID(kPremiumHireReward);
}

// The reward of the advertisement, for the hire it was requested for. Post and count are
// checked again: the post may have been filled, or another premium hire used the last
// count, while the advertisement played; a refused hire uses up no premium hire.
void ShengChanManager::高级雇佣奖励效果()
{
    const 高级雇佣请求 request = 高级雇佣请求_;
    // Cleared at once so that a request serves one reward: a repeated call finds post -1 and is
    // refused by the check below.
    高级雇佣请求_ = {};
    if (是否拒绝(雇佣岗位检查(request.生产线序号, request.工位序号))) return;
    if (是否拒绝(高级雇佣次数检查())) return;
    PlayerData::Instance->设置高级雇佣次数(PlayerData::Instance->获取高级雇佣次数() - 1);
    雇佣到岗位(request.生产线序号, request.工位序号, request.人选);
    提示("高级雇佣完成！");
    刷新生产线人员管理界面UI显示();
}

// ---- Fire one ----

void ShengChanManager::生产线人员管理界面_解雇()
{
    const int line = 预操作生产线序号;
    const int post = 选中工位序号();
    const 玩家操作 操作([=] { return 解雇岗位检查(line, post); });
    if (!操作) return;
    const int person = 数据().获取生产线岗位人员(line, post);
    操作.询问("您确定要解雇" + Blue(数据().获取人员姓名(person)) + "吗？您需向其支付" +
                  Blue("￥" + std::to_string(数据().获取人员工资(person))) + "！",
              [this, line, post, person] { 生产线人员管理界面_解雇逻辑(line, post, person); });
}

// Fires the person the question named, if they still hold that post.
void ShengChanManager::生产线人员管理界面_解雇逻辑(int 生产线序号, int 工位序号, int 人员序号)
{
    ShengChanData& d = 数据();
    if (d.获取生产线岗位人员(生产线序号, 工位序号) != 人员序号) return 提示("此岗位没有人！");
    PlayerData& player = *PlayerData::Instance;
    const int severance = d.获取人员工资(人员序号);
    if (player.获取公司资金() < severance) return 提示("资金不足！");
    player.扣除公司资金(severance, 人员支出);
    d.设置生产线岗位人员(生产线序号, 工位序号, 0);
    d.删除人员(人员序号);
    提示("解雇完成！");
    刷新生产线人员管理界面UI显示();
}

// ---- Fire all ----

void ShengChanManager::生产线人员管理界面_一键解雇()
{
    const int line = 预操作生产线序号;
    const 玩家操作 操作([=] { return 在岗人员检查(line); });
    if (!操作) return;
    const ShengChanData& d = 数据();
    const int count = d.获取生产线管理人员数量(line) + d.获取生产线工作人员数量(line);
    操作.询问("您确定要一键解雇" + Blue(std::to_string(count)) + "人吗？您需支付" +
                  Blue("￥" + std::to_string(获取生产线人员工资合计(line))) + "！",
              [this, line] { 生产线人员管理界面_一键解雇逻辑(line); });
}

void ShengChanManager::生产线人员管理界面_一键解雇逻辑(int 生产线序号)
{
    ShengChanData& d = 数据();
    PlayerData& player = *PlayerData::Instance;
    const int64_t severance = 获取生产线人员工资合计(生产线序号);
    if (player.获取公司资金() < severance) return 提示("资金不足！");
    player.扣除公司资金(severance, 人员支出);
    for (int post = 0; post < kPosts; ++post) {
        const int person = d.获取生产线岗位人员(生产线序号, post);
        if (person != 0) d.删除人员(person);
        d.设置生产线岗位人员(生产线序号, post, 0);
    }
    提示("一键解雇完成！");
    刷新生产线人员管理界面UI显示();
}

// ---- Fill all empty posts ----

void ShengChanManager::生产线人员管理界面_一键招募()
{
    const int line = 预操作生产线序号;
    const 玩家操作 操作([=] { return 空缺岗位检查(line); });
    if (!操作) return;
    const ShengChanData& d = 数据();
    const int vacancies = kPosts - d.获取生产线工作人员数量(line) - d.获取生产线管理人员数量(line);
    操作.询问("您确定要一键雇佣" + Blue(std::to_string(vacancies)) + "人吗？等级随机！",
              [this, line] { 生产线人员管理界面_一键招募逻辑(line); });
}

void ShengChanManager::生产线人员管理界面_一键招募逻辑(int 生产线序号)
{
    for (int post = 0; post < kPosts; ++post) {
        if (数据().获取生产线岗位人员(生产线序号, post) != 0) continue;
        重置雇佣人员();
        雇佣到岗位(生产线序号, post, {临时变量_雇佣人员名称, 临时变量_雇佣人员等级, 临时变量_雇佣人员工资});
    }
    提示("一键雇佣完成！");
    刷新生产线人员管理界面UI显示();
}

} // namespace qm
