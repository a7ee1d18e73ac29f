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

} // namespace qm
