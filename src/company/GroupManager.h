#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

class GameContext;

// The enterprise screen: the company's finances with a month/year switch, the annual
// reports, and the monthly corporate tax with its panel and turn handlers.
class GroupManager : public Singleton<GroupManager> {
public:
    // Cells of an annual report row: year, total income, total expenses.
    static inline const std::vector<std::string> 企业财报信息条预制体 = {"年份", "年收入", "年支出"};
    // Cells of a ranking row: rank, enterprise, level.
    static inline const std::vector<std::string> 企业排行信息条预制体 = {"排名", "企业", "等级"};
    static constexpr int kAutoPayReward = 8;
    static constexpr int kFreeRenameReward = 3;

    explicit GroupManager(GameContext& game);

    // Enterprise screen.
    void 控制企业界面显示();
    void 刷新企业界面UI显示();
    void 企业界面_切换年月数据();

    // Annual reports.
    void 控制企业财报界面显示();
    void 生成企业财报列表();
    void 销毁企业财报列表();
    void 控制企业财报详情界面显示();
    void 刷新企业财报详情界面UI显示();

    // Company level.
    void 控制企业等级界面显示();
    void 刷新企业等级界面UI显示();
    void 企业等级界面_升级();
    void 企业等级界面_升级逻辑(int 等级);   // the level the question asked to raise

    // Company rename.
    void 控制企业更名界面显示();
    void 企业更名界面_更名();
    void 企业更名界面_更名逻辑(const std::string& 名称);
    void 企业更名界面_免费更名();
    void 企业更名界面_免费更名逻辑(const std::string& 名称);

    // Ranking.
    void 控制企业排行界面显示();
    void 生成企业排行列表();

    // Corporate tax: turn handlers.
    void 企业税收核发逻辑();
    void 企业税收自动缴纳逻辑();
    void 企业税收检测逻辑();

    // Tax panel.
    void 控制企业税务界面显示();
    void 刷新企业税务界面UI显示();
    void 企业税务界面_缴纳();
    void 企业税务界面_缴纳逻辑();
    void 企业税务界面_切换自动缴纳();
    void 获取自动缴纳权限逻辑();

    ui::Panel* 企业界面;
    ui::Text* 企业界面_名称显示;
    ui::Text* 企业界面_等级显示;
    ui::Text* 企业界面_财务显示;
    ui::Text* 企业界面_资产显示;
    ui::Text* 企业界面_收入显示;
    ui::Text* 企业界面_支出显示;
    ui::Text* 企业界面_纳税显示;
    ui::Button* 企业界面_切换年月数据显示;

    ui::Panel* 企业财报界面;
    ui::ListContainer* 企业财报列表父物体;
    ui::Panel* 企业财报详情界面;
    ui::Text* 企业财报详情界面_内容显示;
    ui::Image* 企业财报详情界面_图表显示;   // income, expense and profit over the years held
    ui::Text* 企业财报详情界面_图例显示;
    void 绘制企业财报图表();
    int 预操作企业财报号 = 0;

    ui::Panel* 企业税务界面;
    ui::Text* 企业税务界面_内容显示;

    ui::Panel* 企业等级界面;
    ui::Text* 企业等级界面_内容显示;
    ui::Panel* 企业更名界面;
    ui::InputField* 企业更名界面_名称输入框;
    ui::Panel* 企业排行界面;
    ui::ListContainer* 企业排行列表父物体;

private:
    static 拒绝原因 缴纳税款检查();
    void 构建企业界面();
    void 构建企业财报界面();
    void 构建企业税务界面();
    void 构建企业等级界面();
    // An upgrade from level `等级` (silent once the level has moved on); a typed name.
    static 拒绝原因 企业升级检查(int 等级);
    static 拒绝原因 企业名称检查(const std::string& 名称);
    // The company and its own enterprise entry take the name 名称 + "集团".
    void 企业更名(const std::string& 名称);
    void 免费更名奖励效果(const std::string& 名称);
    void 注册处理函数();

    // The texts of the enterprise screen, with the company's plots counted and summed once.
    std::string 返回财务显示内容(int64_t 土地净资产) const;
    std::string 返回资产显示内容(int 土地数量) const;
    std::string 返回纳税显示内容() const;
    std::string 返回切换年月数据名称() const { return 年月收支序号 == 1 ? "切换月收支" : "切换年收支"; }

    // Books a tax payment or penalty of `数额` as other expense and in the year's tax total;
    // nothing is left due.
    static void 缴纳税款(int64_t 数额);
    void 自动缴纳奖励效果();

    int 年月收支序号 = 2;   // 1: year totals, 2: month totals
    ui::Builder ui_;
};

} // namespace qm
