#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>
#include <vector>

namespace qm {

class GameContext;

// The stock market: the daily moves, the history and the cooldowns; the stock list with its
// account box, the stock detail with trading and the price chart.
class GuShiManager : public Singleton<GuShiManager> {
public:
    // Cells of a stock row: name, price, change rate, average cost, shares held.
    static inline const std::vector<std::string> 股市信息条预制体 = {"名称", "股价", "跌涨率", "持仓均价", "持仓数"};

    explicit GuShiManager(GameContext& game);

    int 预操作股市号 = 0;

    // Daily handlers, in the turn's order.
    void 股市跌涨逻辑();
    void 股市价格历史数据更新逻辑();
    void 股市冷却天数检测逻辑();
    void 股市自动刷新折线图判断逻辑();

    // Stock list and account.
    void 控制股市界面显示();
    void 生成股市列表();
    void 销毁股市列表();
    void 股市开户_开户();
    void 股市开户_开户逻辑();

    // Stock detail and trading.
    void 控制股市详情界面显示();
    void 刷新股市详情界面UI显示();
    void 股市详情_购买();
    void 股市详情_购买逻辑(int 股市序号, int 数量);
    void 股市详情_抛售();
    void 股市详情_抛售逻辑(int 股市序号, int 数量);

    // Chart.
    void 刷新股市折线图();
    void 刷新缓存股市历史数据();
    // A segment from (x0, y0) to (x1, y1), chart coordinates (row 0 at the bottom).
    void 绘制折线(ui::Image& image, float x0, float y0, float x1, float y1) const;

    ui::Panel* 股市界面;
    ui::Panel* 股市开户界面;
    ui::ListContainer* 股市列表父物体;
    ui::Panel* 股市详情界面;
    ui::Text* 股市详情界面_内容显示;
    ui::InputField* 股市详情界面_股票输入框;
    ui::Image* 股市详情界面折线框;

    std::vector<float> 缓存股市历史数据;
    float chartWidth = 417;
    float chartHeight = 200;
    float maxPrice = 0;
    float minPrice = 0;

private:
    // Why a trade may not go on, shared by a button and its confirmed action.
    拒绝原因 购买检查(int 股市序号, int 数量) const;
    拒绝原因 抛售检查(int 股市序号, int 数量) const;
    void 绘制点(ui::Image& image, float x, float y) const;
    void 设置像素(ui::Image& image, int x, int y) const;

    GameContext& game_;
    ui::Builder ui_;
};

} // namespace qm
