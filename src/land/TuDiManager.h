#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class GameContext;

// The city and plot screens: the city list, one city's panel with donation and renaming,
// the city's plot list with purchase, use choice, entry, sale and plot renaming.
class TuDiManager : public Singleton<TuDiManager> {
public:
    // Cells of a city row: name, population, prosperity, average income, the company's plots.
    // Company levels that unlock the auction, the housing and business uses, and city renames.
    static constexpr int kAuctionLevel = 5;
    static constexpr int kUseLevel = 6;
    static constexpr int kRenameLevel = 10;

    static inline const std::vector<std::string> 城市信息条预制体 = {"城市", "人口", "繁荣", "人均收入", "企业地皮"};
    // Cells of a plot row: name, use, level, price, owner.
    static inline const std::vector<std::string> 地皮管理信息条预制体 = {"名称", "用途", "等级", "价格", "归属"};

    // Cells of a resource-site row: id, type, quantity left, quantity extracted, state.
    static inline const std::vector<std::string> 资源地信息条预制体 = {"序号", "类型", "剩余资源量", "已采集资源量", "状态"};
    // Cells of an auction row: id, type, deposit size, highest bid, days left.
    static inline const std::vector<std::string> 资源地竞拍信息条预制体 = {"序号", "类型", "资源量", "当前出价", "剩余期限"};

    explicit TuDiManager(GameContext& game);

    // Pending ids: the city the city panels show and the plot the plot panels act on.
    // The production, business, housing and mortgage screens read 预操作土地号 as the
    // current plot.
    int 预操作城市号 = 0;
    int 预操作土地号 = 0;

    // City list.
    void 控制城市界面显示();
    void 生成城市列表();
    void 销毁城市列表();

    // One city.
    void 控制城市选择界面显示();
    void 刷新城市选择界面显示();

    // Donation.
    void 控制城市捐献界面显示();
    void 刷新城市捐献界面显示();
    void 城市捐献界面_捐献();
    void 城市捐献界面_捐献逻辑(int 城市序号, int64_t 捐献金额);

    // City rename.
    void 控制城市更名界面显示();
    void 城市更名界面_更名();
    void 城市更名界面_更名逻辑(int 城市序号, const std::string& 名称);
    void 城市更名界面_免费更名();
    void 城市更名界面_免费更名逻辑(int 城市序号, const std::string& 名称);

    // Plot list of the pending city.
    void 控制地皮管理界面显示();
    void 刷新地皮管理界面显示();
    void 生成地皮管理列表();
    void 销毁地皮管理列表();
    void 地皮管理_点击判断逻辑();
    void 地皮管理_购买土地逻辑(int 土地序号);
    static 拒绝原因 购买土地检查(int 土地序号);

    // An owned plot.
    void 控制地皮用途选择界面显示();
    void 控制地皮管理详情界面显示();
    void 地皮用途选择界面_选择用途(int 序号);
    void 地皮管理详情_进入();
    void 地皮管理详情_出售();
    void 地皮管理详情_出售逻辑(int 土地序号);

    // Plot rename.
    void 控制地皮更名界面显示();
    void 地皮更名界面_更名();
    void 地皮更名界面_更名逻辑(int 土地序号, const std::string& 名称);

    // Mortgage of the pending plot.
    void 控制土地抵押界面显示();
    void 刷新土地抵押界面UI显示();
    void 土地抵押界面_抵押();
    void 土地抵押界面_抵押逻辑(int 土地序号, int64_t 金额, int 期限);
    // City dynamics and rival land (daily handlers).
    void 城市地皮增长逻辑();
    void 城市数值波动逻辑();
    void 企业地皮占领逻辑();
    void AI企业放弃土地逻辑();

    // Resource sites and extraction technology.
    static int 返回资源类型物品序号(int 资源类型);
    void 资源地采集逻辑();   // hourly
    void 控制资源地界面显示();
    void 生成资源地列表();
    void 销毁资源地列表();
    void 控制资源地详情界面显示();
    void 刷新资源地详情界面UI显示();
    void 资源地详情界面_切换状态();
    void 控制资源地科技界面显示();
    void 刷新资源地科技界面UI显示();
    void 资源地科技界面_升级();
    void 资源地科技界面_升级逻辑(int 科技等级);   // the level the question asked to raise

    // Resource-site auctions.
    void 资源地到期检测逻辑();   // daily
    void 资源地发放逻辑();       // daily
    void 控制资源地竞拍界面显示();
    void 生成资源地竞拍列表();
    void 销毁资源地竞拍列表();
    void 资源地竞拍界面_参加竞拍();
    void 资源地竞拍界面_参加竞拍逻辑(int 竞拍序号);
    void 刷新资源地竞拍详情界面UI显示();
    void 关闭资源地竞拍详情界面();
    void 资源地竞拍详情界面_出价();
    void 资源地竞拍详情界面_出价逻辑(int 竞拍序号, int64_t 出价);
    void 资源地竞拍详情界面_放弃();
    void 资源地竞拍详情界面_放弃逻辑(int 竞拍序号);

    // Rival bidding in the contest the player joined last (not saved).
    int 临时变量_AI出价回合数 = 0;
    int64_t 临时变量_AI出价上限 = 0;
    int 预操作资源地号 = 0;
    int 预操作资源地竞拍号 = 0;

    // Tax on a sale at `价格`: 15 % in single precision, truncated toward zero.
    static int64_t 返回土地交易税(int64_t 价格);
    // The most a plot of price `价格` secures: half of it in single precision, truncated.
    static int64_t 返回土地可贷金额(int64_t 价格);

    ui::Panel* 城市界面;
    ui::ListContainer* 城市列表父物体;
    ui::Panel* 城市选择界面;
    ui::Text* 城市选择界面_名称显示;
    ui::Text* 城市选择界面_内容显示;
    ui::Panel* 城市捐献界面;
    ui::Text* 城市捐献界面_内容显示;
    ui::InputField* 城市捐献界面_数额输入框;
    ui::Panel* 城市更名界面;
    ui::InputField* 城市更名界面_更名输入框;
    ui::Panel* 地皮管理界面;
    ui::Text* 地皮管理界面_名称显示;
    ui::ListContainer* 地皮管理列表父物体;
    ui::Panel* 地皮用途选择界面;
    ui::Panel* 地皮管理详情界面;
    ui::Panel* 地皮更名界面;
    ui::InputField* 地皮更名界面_更名输入框;
    ui::Panel* 土地抵押界面;
    ui::InputField* 土地抵押界面_金额输入框;
    ui::Dropdown* 土地抵押界面_期限选择框;
    ui::Text* 土地抵押界面_内容显示;
    ui::Panel* 资源地界面;
    ui::ListContainer* 资源地列表父物体;
    ui::Panel* 资源地详情界面;
    ui::Text* 资源地详情界面_内容显示;
    ui::Panel* 资源地科技界面;
    ui::Text* 资源地科技界面_内容显示;
    ui::Panel* 资源地竞拍界面;
    ui::ListContainer* 资源地竞拍列表父物体;
    ui::Panel* 资源地竞拍详情界面;
    ui::Text* 资源地竞拍详情界面_内容显示;
    ui::InputField* 资源地竞拍详情界面_数额输入框;

private:
    void 构建城市界面();
    void 构建地皮界面();
    void 构建土地抵押界面();
    // Refusal of a mortgage, for the question and again at the answer.
    拒绝原因 土地抵押检查(int 土地序号, std::optional<int64_t> 金额, int 期限) const;
    // Whether a loan or a housing project keeps the plot from being mortgaged.
    拒绝原因 土地抵押状态检查(int 土地序号) const;
    void 构建资源地界面();
    void 构建资源地竞拍界面();
    // A technology upgrade from level `科技等级` (silent once the level has moved on).
    static 拒绝原因 科技升级检查(int 科技等级);
    // A lot still open (silent when it is gone).
    static 拒绝原因 竞拍存在检查(int 竞拍序号);
    // An offer on a lot still open, not below its minimum bid.
    static 拒绝原因 出价检查(int 竞拍序号, int64_t 出价);
    // The price a rival pays for a lot it wins: the highest bid × 2.0..2.4 (single
    // precision, truncated).
    static int64_t 返回竞拍成交价格(int64_t 当前出价);
    static void 新增竞拍成交日志(const std::string& 企业名称, int64_t 价格, int 资源类型);
    void 注册处理函数();
    std::string 返回城市内容(int 城市序号) const;
    bool 是否公司土地(int 土地序号) const;
    拒绝原因 出售土地检查(int 土地序号) const;
    // The handler of the screen that manages what stands on a plot of the use type, or null.
    static bool 进入土地界面(int 土地类型);
    // A typed name: refused with `空名提示` when empty and with "包含敏感词！" when banned.
    static 拒绝原因 名称检查(const std::string& 名称, const std::string& 空名提示);
    static 拒绝原因 城市名称检查(int 城市序号, const std::string& 名称);
    void 免费更名奖励();
    // The free city rename an advertisement was requested for.
    struct 免费更名请求 {
        int 城市序号 = 0;
        std::string 名称;
    };
    免费更名请求 免费更名请求_;
    // Whether a rival holds any plot: the plot found last time is looked at first.
    bool 有对手土地();
    size_t 对手土地位置_ = 0;

    GameContext& game_;
    ui::Builder ui_;
};

} // namespace qm
