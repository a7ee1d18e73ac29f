#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>
#include <vector>

namespace qm {

class GameContext;
struct 物品属性;

// The warehouse: the stock list, the item detail screen with its sale settings, and the
// hourly sale of every item on sale.
class CangKuManager : public Singleton<CangKuManager> {
public:
    // Cells of a warehouse row: name, stock, sale status.
    static inline const std::vector<std::string> 仓库信息条预制体 = {"物品", "数量", "状态"};

    explicit CangKuManager(GameContext& game);

    void 物品出售逻辑();
    // The most the market pays per unit: a 20 % margin over the reference price for goods,
    // none for raw resources (type 0).
    static int 返回出售价格上限(int 价格, int 物品类型);

    void 实时刷新仓库详情界面UI显示();
    void 控制仓库界面显示();
    void 生成仓库列表();
    void 销毁仓库列表();
    void 控制仓库详情界面显示();
    void 刷新仓库详情界面UI显示();
    void 仓库详情界面_开始出售();
    void 仓库详情界面_开始出售逻辑(int 物品序号, int 出售数量, int 出售出价);
    void 仓库详情界面_停止出售();
    void 仓库详情界面_停止出售逻辑(int 物品序号);

    // Closes the item's sale: target, sold count and price back to 0, not on sale.
    static void 结束出售(int 物品序号);

    ui::Panel* 仓库界面;
    ui::ListContainer* 仓库列表父物体;
    ui::Panel* 仓库详情界面;
    ui::Text* 仓库详情界面_内容显示;
    ui::InputField* 仓库详情界面_出售数量输入框;
    ui::InputField* 仓库详情界面_出售价格输入框;
    int 预操作仓库号 = 0;

private:
    void 出售物品(物品属性& 物品, 物品属性& 库存, int 数量);   // 库存: the first record with its id
    // Shared by each handler and its confirmed action.
    static 拒绝原因 开始出售检查(int 物品序号);
    static 拒绝原因 停止出售检查(int 物品序号);

    ui::Builder ui_;
};

} // namespace qm
