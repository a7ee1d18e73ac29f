#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>
#include <vector>

namespace qm {

class GameContext;
struct 采购属性;

// Purchasing: the purchase list, the order detail screen, the hourly purchase step, and the
// list of controlled goods.
class CaiGouManager : public Singleton<CaiGouManager> {
public:
    // Cells of a purchase row: name, stock, reference price, order status.
    static inline const std::vector<std::string> 采购信息条预制体 = {"物品", "数量", "价格", "状态"};
    // Cells of a controlled-goods row: name.
    static inline const std::vector<std::string> 资源管制信息条预制体 = {"物品"};

    // The hour's supply of a running purchase lies between these (inclusive).
    static constexpr int kMinSupply = 60;
    static constexpr int kMaxSupply = 120;

    explicit CaiGouManager(GameContext& game);

    void 物品采购逻辑();

    void 实时刷新采购详情界面UI显示();
    void 控制采购界面显示();
    void 生成采购列表();
    void 销毁采购列表();
    void 控制采购详情界面显示();
    void 刷新采购详情界面UI显示();
    void 采购详情界面_开始采购();
    void 采购详情界面_开始采购逻辑(int 采购序号, int 采购数量, int 采购出价);
    void 采购详情界面_停止采购();
    void 采购详情界面_停止采购逻辑(int 采购序号);

    void 控制资源管制界面显示();
    void 生成资源管制列表();
    void 销毁资源管制列表();

    // Closes purchase record `序号`: target, bought count and bid back to 0, not buying.
    static void 结束采购(int 序号);

    ui::Panel* 采购界面;
    ui::ListContainer* 采购列表父物体;
    ui::Panel* 采购详情界面;
    ui::Text* 采购详情界面_内容显示;
    ui::InputField* 采购详情界面_采购数量输入框;
    ui::InputField* 采购详情界面_采购价格输入框;
    int 预操作采购号 = 0;

    ui::Panel* 资源管制界面;
    ui::ListContainer* 资源管制列表父物体;

private:
    // Shared by each handler and its confirmed action.
    static 拒绝原因 开始采购检查(int 采购序号);
    static 拒绝原因 停止采购检查(int 采购序号);
    void 采购物品(采购属性& 采购, int 数量);

    ui::Builder ui_;
};

} // namespace qm
