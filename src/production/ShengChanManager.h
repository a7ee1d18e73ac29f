#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"
#include "production/ShengChanData.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qm {

class GameContext;
struct 生产线属性;
struct 物品属性;

// One input of a production batch.
struct 配方投入 {
    int32_t 物品序号;
    int32_t 数量;
};

// Production: the hourly production turn, the monthly wages, hiring and firing on the staff
// panel, and the production line screens (line list of a plot, new line, line detail,
// product choice, rename, sale, central control and the product catalogue).
class ShengChanManager : public Singleton<ShengChanManager> {
public:
    static ShengChanData& 数据() { return *ShengChanData::Instance; }
    explicit ShengChanManager(GameContext& game);

    // Inputs of one batch of a manufactured good (ids 13 to 74); empty for any other id.
    static constexpr size_t kMaxRecipeInputs = 4;
    // min(批次, 库存 / 单批数量) for a positive 单批数量; divides only when the stock falls short.
    static int64_t 可投入批次(int64_t 批次, int64_t 库存, int64_t 单批数量)
    {
        return 库存 >= 批次 * 单批数量 ? 批次 : std::min(批次, 库存 / 单批数量);
    }
    static std::span<const 配方投入> 返回生产配方(int 生产物品);   // at most kMaxRecipeInputs

    // Turn handlers.
    void 生产线每小时生产逻辑();
    void 生产线人员工资发放逻辑();

    // Random names and hire candidates.
    std::string 返回随机姓氏() const;
    std::string 返回随机男名() const;
    std::string 返回随机女名() const;
    void 重置雇佣人员();
    void 重置高级雇佣人员();

    // Staff panel of the line on the detail screen.
    void 控制生产线人员管理界面显示();
    void 刷新生产线人员管理界面UI显示();
    void 生产线人员管理界面_雇佣();
    struct 候选人 {
        std::string 姓名;
        int 等级 = 0;
        int 工资 = 0;
    };
    void 生产线人员管理界面_雇佣逻辑(int 生产线序号, int 工位序号, const 候选人& candidate);
    void 生产线人员管理界面_高级雇佣();
    void 生产线人员管理界面_高级雇佣逻辑(int 生产线序号, int 工位序号, const 候选人& candidate);
    void 生产线人员管理界面_解雇();
    void 生产线人员管理界面_解雇逻辑(int 生产线序号, int 工位序号, int 人员序号);
    void 生产线人员管理界面_一键解雇();
    void 生产线人员管理界面_一键解雇逻辑(int 生产线序号);
    void 生产线人员管理界面_一键招募();
    void 生产线人员管理界面_一键招募逻辑(int 生产线序号);

    // Line list of the current plot and a new line on it.
    void 控制生产线界面显示();
    void 刷新生产线界面UI显示();
    void 生成生产线列表();
    void 销毁生产线列表();
    void 控制新增生产线界面显示();
    void 新增生产线_完成();
    void 新增生产线_完成逻辑(int 土地号, int 类型, const std::string& 名称);

    // Line detail, product choice, rename and sale.
    void 控制生产线详情界面显示();
    void 刷新生产线详情界面UI显示();
    void 生产线详情界面_控制生产状态();
    void 控制生产线生产管理界面显示();
    void 生成生产线生产管理列表();
    void 销毁生产线生产管理列表();
    void 生产线生产管理界面_完成();
    void 生产线生产管理界面_完成逻辑(int 生产线序号, int 物品序号);
    void 控制生产线更名界面显示();
    void 生产线更名界面_更名();
    void 生产线更名界面_更名逻辑(int 生产线序号, const std::string& 名称);
    void 生产线详情界面_出售();
    void 生产线详情界面_出售逻辑(int 生产线序号);

    // Central control: every line of one type on every plot.
    void 控制生产线中控界面显示();
    void 生成生产线中控列表();
    void 销毁生产线中控列表();
    void 生产线中控界面_开始生产();
    void 生产线中控界面_暂停生产();
    void 控制生产线中控调整界面显示();
    void 生成生产线中控调整列表();
    void 销毁生产线中控调整列表();
    void 生产线中控调整_完成();
    void 生产线中控调整_完成逻辑(int 类型, int 物品序号);

    // Product catalogue.
    void 控制生产线生产介绍界面显示();
    void 生成生产线生产介绍列表();
    void 销毁生产线生产介绍列表();

    std::vector<std::string> 姓氏库;
    std::vector<std::string> 男名库;
    std::vector<std::string> 女名库;

    int 临时变量_雇佣人员等级 = 0;
    int 临时变量_雇佣人员工资 = 0;
    std::string 临时变量_雇佣人员名称;

    int 预操作生产线序号 = 0;
    int 预操作生产线中控调整序号 = 0;
    int 预操作生产线生产管理序号 = 0;

    ui::Panel* 生产线界面;
    ui::ListContainer* 生产线列表父物体;
    ui::Text* 生产线界面_土地使用状况显示;
    ui::Panel* 新增生产线界面;
    ui::InputField* 新增生产线界面_名称输入框;
    ui::Dropdown* 新增生产线界面_类型选择框;
    ui::Panel* 生产线详情界面;
    ui::Text* 生产线详情界面_内容显示;
    ui::Panel* 生产线生产管理界面;
    ui::ListContainer* 生产线生产管理列表父物体;
    ui::Panel* 生产线更名界面;
    ui::InputField* 生产线更名界面_更名输入框;
    ui::Panel* 生产线人员管理界面;
    ui::Text* 生产线人员管理界面_内容详情显示;
    ui::Dropdown* 生产线人员管理界面_人员选择框;
    ui::Panel* 生产线生产介绍界面;
    ui::ListContainer* 生产线生产介绍列表父物体;
    ui::Dropdown* 生产线生产介绍界面_生产类型选择框;
    ui::Panel* 生产线中控界面;
    ui::ListContainer* 生产线中控列表父物体;
    ui::Dropdown* 生产线中控类型选择框;
    ui::Panel* 生产线中控调整界面;
    ui::ListContainer* 生产线中控调整列表父物体;

private:

    static std::vector<std::string> 返回类型选项(const std::string& 首项);
    void 构建生产线界面();
    void 构建生产线详情界面();
    void 构建生产线人员管理界面();
    void 构建生产线中控界面();
    void 构建生产线生产介绍界面();

    // Production.
    // What a batch of one good takes and makes, its stock records found once an hour.
    struct 生产配方记录 {
        uint64_t 查找于 = 0;     // the hour (本小时_) the records were found in
        bool 可生产 = false;     // a raw good, or a good with a recipe
        std::span<const 配方投入> 投入;
        std::array<物品属性*, kMaxRecipeInputs> 投入库存{};
        物品属性* 产品 = nullptr;
    };
    const 生产配方记录& 本小时配方(int 生产物品, const ShengChanData::物品查找& items)
    {
        if (生产物品 >= 0 && static_cast<size_t>(生产物品) < 本小时配方_.size() &&
            本小时配方_[static_cast<size_t>(生产物品)].查找于 == 本小时_) [[likely]]
            return 本小时配方_[static_cast<size_t>(生产物品)];
        return 查找配方(生产物品, items);
    }
    const 生产配方记录& 查找配方(int 生产物品, const ShengChanData::物品查找& items);
    void 生产批次(const 生产配方记录& recipe, int 批次);
    uint64_t 本小时_ = 0;                                   // counts the production hours
    std::array<生产配方记录, 物品序号::沙土 + 1> 本小时配方_;   // by good id
    生产配方记录 其他配方_;                                 // a good id outside that table
    void 刷新企业界面();

    // Staff.
    void 抽取候选人(int 等级);
    int 选中工位序号() const;   // post of the drop-down (0 manager, 1 to 5 workers), or -1
    // Shared by each staff handler and its confirmed action.
    static 拒绝原因 雇佣岗位检查(int 生产线序号, int 工位序号);
    static 拒绝原因 解雇岗位检查(int 生产线序号, int 工位序号);
    static 拒绝原因 空缺岗位检查(int 生产线序号);
    static 拒绝原因 在岗人员检查(int 生产线序号);
    void 雇佣到岗位(int 生产线序号, int 工位序号, const 候选人& person);
    void 高级雇佣奖励效果();
    std::string 返回岗位人员内容(int 人员序号) const;   // a post entry of the detail text
    int64_t 获取生产线人员工资合计(int 生产线序号) const;

    // Line screens.
    int 当前土地号() const;
    bool 土地已满(int 土地号) const;
    bool 是否公司生产用地(int 土地号) const;
    // Shared by each line handler and its confirmed action.
    拒绝原因 新增生产线检查(int 土地号, int 类型) const;
    static 拒绝原因 生产物品检查(int 生产线序号, int 物品序号);
    static bool 是否类型物品(int 物品序号, int 类型);
    static 拒绝原因 出售生产线检查(int 生产线序号);
    std::vector<std::string> 返回生产线列表行(const 生产线属性& line) const;
    // Rebuild a list with one row per line / per catalogue item that matches, in list order.
    void 填充生产线列表(ui::ListContainer* list, const std::function<bool(const 生产线属性&)>& match) const;
    void 填充物品列表(ui::ListContainer* list, const std::function<bool(const 物品属性&)>& match) const;
    int 中控类型() const { return 生产线中控类型选择框->value + 1; }
    void 设置中控类型生产状态(bool 状态);

    GameContext& game_;
    ui::Builder ui_;
    // The premium hire an advertisement was requested for: line, post and candidate.
    struct 高级雇佣请求 {
        int 生产线序号 = 0;
        int 工位序号 = -1;
        候选人 人选;
    };
    高级雇佣请求 高级雇佣请求_;
};

} // namespace qm
