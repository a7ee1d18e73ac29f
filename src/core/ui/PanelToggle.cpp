/*
 * Flips a panel between shown and hidden, and adds an id hand-off, a fill step and a closing
 * refresh for detail panels.
 */
#include "core/ui/PanelToggle.h"

#include "core/SoundManager.h"
#include "core/ui/Widgets.h"

namespace qm {

bool 切换界面显示(ui::Panel* panel, bool withSound)
{
    const bool show = !panel->Shown();
    if (withSound && SoundManager::Instance) SoundManager::Instance->播放音效(show ? 1 : 2);
    if (show)
        panel->Show();
    else
        panel->Hide();
    return show;
}

bool 切换详情界面(ui::Panel* 详情界面, int& 预操作号, int 选中号, const std::function<void()>& 填充,
                  const std::function<void()>& 关闭后)
{
    if (详情界面->Shown()) {
        切换界面显示(详情界面);
        if (关闭后) 关闭后();
        return false;
    }
    // The id must be stored before 填充 runs, since filling may read it.
    预操作号 = 选中号;
    if (填充) 填充();
    切换界面显示(详情界面);
    return true;
}

} // namespace qm
