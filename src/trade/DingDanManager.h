#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>
#include <vector>

namespace qm {

class GameContext;

// Customer orders: daily lapse and issue, the order book and the order detail screen.
class DingDanManager : public Singleton<DingDanManager> {
public:
    static constexpr int kMaxOrders = 20;
    static constexpr int kOrderDays = 60;
    // Cells of an order row: id, item name, quantity, amount.
    static inline const std::vector<std::string> 订单信息条预制体 = {"序号", "物品", "数量", "金额"};

    explicit DingDanManager(GameContext& game);

    void 订单期限检测逻辑();
    void 订单发放逻辑();
    // Unit price offered for an item of reference price `价格`: the premium r × P in single
    // precision, truncated toward zero.
    static int 返回订单单价(int 价格, float 溢价率);

    void 控制订单界面显示();
    void 生成订单列表();
    void 销毁订单列表();
    void 控制订单详情界面显示();
    void 刷新订单详情界面UI显示();
    void 订单详情界面_同意();
    void 订单详情界面_同意逻辑(int 订单序号);
    void 订单详情界面_拒绝();
    void 订单详情界面_拒绝逻辑(int 订单序号);

    ui::Panel* 订单界面;   // the clock stands still while it is shown
    ui::ListContainer* 订单列表父物体;
    ui::Panel* 订单详情界面;
    ui::Text* 订单详情界面_内容显示;
    int 预操作订单号 = 0;

private:
    static 拒绝原因 订单存在检查(int 订单序号);
    static 拒绝原因 同意订单检查(int 订单序号);
    void 关闭订单详情界面(int 订单序号);

    ui::Builder ui_;
};

} // namespace qm
