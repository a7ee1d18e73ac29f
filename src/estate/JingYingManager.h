#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>
#include <vector>

namespace qm {

class GameContext;

// Business venues of the current plot: the venue list, a new venue, the venue detail with
// its sale and rename; the hourly income and the monthly support draw.
class JingYingManager : public Singleton<JingYingManager> {
public:
    // Cells of a venue row: name, kind, hourly income range.
    static inline const std::vector<std::string> 经营信息条预制体 = {"名称", "类型", "每小时收入"};

    explicit JingYingManager(GameContext& game);

    // Turn handlers.
    void 经营收入逻辑();
    void 经营扶持类型重置逻辑();

    // Venue list of the current plot.
    void 控制经营界面显示();
    void 刷新经营界面UI显示();
    void 生成经营列表();
    void 销毁经营列表();

    // Venue detail, sale and rename.
    void 控制经营详情界面显示();
    void 刷新经营详情界面UI显示();
    void 经营详情界面_出售();
    void 经营详情界面_出售逻辑(int 经营序号);
    void 控制经营更名界面显示();
    void 经营更名界面_更名();
    void 经营更名界面_更名逻辑(int 经营序号, const std::string& 名称);

    // A new venue.
    void 控制新增经营界面显示();
    void 新增经营_完成();
    void 新增经营_完成逻辑(int 土地序号, int 类型, const std::string& 名称);
    void 新增经营界面_经营介绍();

    int 预操作经营号 = 0;

    ui::Panel* 经营界面;
    ui::Text* 经营界面_内容显示;
    ui::ListContainer* 经营列表父物体;
    ui::Panel* 新增经营界面;
    ui::Dropdown* 新增经营界面_类型选择框;
    ui::InputField* 新增经营界面_名称输入框;
    ui::Panel* 经营详情界面;
    ui::Text* 经营详情界面_内容显示;
    ui::Panel* 经营更名界面;
    ui::InputField* 经营更名界面_更名输入框;

private:
    void 构建经营界面();
    void 构建经营详情界面();
    int 当前土地号() const;
    std::string 返回收入范围(int 类型, int 等级) const;
    // Refusals shared by each question and its confirmed action.
    拒绝原因 新增经营检查(int 土地序号, int 类型) const;
    拒绝原因 经营更名检查(int 经营序号, const std::string& 名称) const;
    拒绝原因 经营出售检查(int 经营序号) const;

    ui::Builder ui_;
};

} // namespace qm
