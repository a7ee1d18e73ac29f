#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

class GameContext;
struct 房产属性;

// Housing projects of the current plot: the project list, a new project, the project detail
// with its price, sales switch, instant completion and rename; the daily construction
// countdown and the daily natural sales.
class FangChanManager : public Singleton<FangChanManager> {
public:
    // Cells of a project row: name, kind, sold/total, state.
    static inline const std::vector<std::string> 房产信息条预制体 = {"名称", "类型", "出售概况", "状态"};
    static constexpr int kInstantCompletionReward = 7;

    explicit FangChanManager(GameContext& game);

    // Daily handlers, in this order.
    void 房产建造冷却逻辑();
    void 房产自然出售逻辑();

    // Project list of the current plot.
    void 控制房产界面显示();
    void 刷新房产界面UI显示();
    void 生成房产列表();
    void 销毁房产列表();

    // Project detail.
    void 控制房产详情界面显示();
    void 刷新房产详情界面UI显示();
    void 房产详情界面_定价();
    void 房产详情界面_定价逻辑(int 房产序号, int 价格);
    void 房产详情界面_开始暂停();
    void 房产详情界面_立即竣工();
    void 房产详情界面_立即竣工逻辑(int 房产序号);
    void 控制房产更名界面显示();
    void 房产更名界面_更名();
    void 房产更名界面_更名逻辑(int 房产序号, const std::string& 名称);

    // A new project.
    void 控制新增房产界面显示();
    void 新增房产界面_新增();
    void 新增房产界面_新增逻辑(int 土地序号, int 类型, const std::string& 名称);
    void 新增房产界面_建筑介绍();

    int 预操作房产号 = 0;

    ui::Panel* 房产界面;
    ui::Text* 房产界面_内容显示;
    ui::ListContainer* 房产列表父物体;
    ui::Panel* 新增房产界面;
    ui::Dropdown* 新增房产界面_类型选择框;
    ui::InputField* 新增房产界面_名称输入框;
    ui::Panel* 房产详情界面;
    ui::InputField* 房产详情界面_价格输入框;
    ui::Text* 房产详情界面_内容显示;
    ui::Panel* 房产详情界面_竣工操作区;
    ui::Panel* 房产详情界面_未竣工操作区;
    ui::Panel* 房产更名界面;
    ui::InputField* 房产更名界面_更名输入框;

private:
    void 构建房产界面();
    void 构建房产详情界面();
    int 当前土地号() const;
    // The completion step: the project's flats go up for pricing, with a log line.
    void 竣工房产(房产属性& 房产);
    void 立即竣工奖励效果(int 房产序号);
    std::string 返回房产详情内容(int 房产序号) const;
    // Refusals shared by each question and its confirmed action.
    拒绝原因 新增房产检查(int 土地序号, int 类型) const;
    拒绝原因 房产定价检查(int 房产序号, std::optional<int> 价格) const;
    拒绝原因 房产更名检查(int 房产序号, const std::string& 名称) const;
    拒绝原因 房产存在检查(int 房产序号) const;

    ui::Builder ui_;
};

} // namespace qm
