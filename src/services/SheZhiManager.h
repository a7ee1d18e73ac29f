#pragma once
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>

namespace qm {

class GameContext;
class IAudio;
class IFiles;

// The settings screen: music and effect volumes (remembered in the data folder, not in the
// save), the autosave interval and the amount abbreviation (company fields, taken when the
// panel closes), and the return to the start screen.
class SheZhiManager : public Singleton<SheZhiManager> {
public:
    static constexpr const char* 音量文件名 = "/volume.cfg";

    explicit SheZhiManager(GameContext& game);

    void 控制设置界面显示();
    void 音量调整逻辑();
    void 设置界面_我要SL();
    void 设置界面_我要SL逻辑();

    ui::Panel* 设置界面;
    IAudio* 音乐播放器;
    IAudio* 音效播放器;
    ui::Slider* 设置界面_音乐音量滑动条;
    ui::Slider* 设置界面_音效音量滑动条;
    ui::Dropdown* 自动存档选择框;
    ui::Dropdown* 资金简写选择框;

private:
    void 保存设置();   // the drop-downs into the company record, the volumes into the data folder
    void 应用选项();
    void 读取音量();
    void 保存音量();
    std::string 音量文件() const;

    GameContext& game_;
    IFiles* files_;
    ui::Builder ui_;
    // What the drop-downs showed when the panel opened: a value they cannot show stays as
    // the company record holds it unless the player picks another option.
    int 显示的自动存档状态_ = 0;
    int 显示的资金简写状态_ = 0;
};

} // namespace qm
