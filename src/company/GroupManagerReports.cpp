// The annual report list and its detail panel.
#include "company/GroupManager.h"

#include "clock/GameUIManager.h"
#include "company/GroupText.h"
#include "company/PlayerData.h"
#include "services/SoundManager.h"

namespace qm {

using group::简写金额;

void GroupManager::控制企业财报界面显示()
{
    if (切换界面显示(企业财报界面))
        生成企业财报列表();
    else
        销毁企业财报列表();
}

void GroupManager::生成企业财报列表()
{
    销毁企业财报列表();
    const PlayerData& p = *PlayerData::Instance;
    for (const 企业财报属性& r : p.企业财报列表)
        企业财报列表父物体->AddRow(r.年份, {group::蓝色数字(r.年份) + "年", 简写金额(p.获取企业财报总收入(r.年份)),
                                             简写金额(p.获取企业财报总支出(r.年份))});
}

void GroupManager::销毁企业财报列表() { 企业财报列表父物体->Clear(); }

void GroupManager::控制企业财报详情界面显示()
{
    if (企业财报详情界面->Shown()) {
        SoundManager::Instance->播放音效(2);
        企业财报详情界面->Hide();
        return;
    }
    预操作企业财报号 = GameUIManager::Instance->统一序号;
    SoundManager::Instance->播放音效(1);
    刷新企业财报详情界面UI显示();
    企业财报详情界面->Show();
}

void GroupManager::刷新企业财报详情界面UI显示()
{
    const PlayerData& p = *PlayerData::Instance;
    const int 年份 = 预操作企业财报号;
    auto 行 = [](const char* 名称, const Decimal& 数额) { return std::string(名称) + ":" + group::蓝色简写金额(数额); };
    企业财报详情界面_内容显示->text =
        行("年收入", p.获取企业财报总收入(年份)) + "\r\n" + 行("生产收入", p.获取企业财报年生产收入(年份)) + "\r\n" +
        行("投资收入", p.获取企业财报年投资收入(年份)) + "\r\n" + 行("经营收入", p.获取企业财报年经营收入(年份)) +
        "\r\n" + 行("其他收入", p.获取企业财报年其他收入(年份)) + "\r\n\r\n" + 行("年支出", p.获取企业财报总支出(年份)) +
        "\r\n" + 行("生产支出", p.获取企业财报年生产支出(年份)) + "\r\n" + 行("投资支出", p.获取企业财报年投资支出(年份)) +
        "\r\n" + 行("人员支出", p.获取企业财报年人员支出(年份)) + "\r\n" + 行("其他支出", p.获取企业财报年其他支出(年份)) +
        "\r\n" + 行("年纳税额", p.获取企业财报年纳税额(年份));
}

} // namespace qm
