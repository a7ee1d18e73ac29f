#pragma once
#include <functional>

namespace qm {

namespace ui { class Panel; }

// Shows `panel` if hidden, hides it if shown, with effect 1 on showing and 2 on hiding
// (none when `withSound` is false). Returns true when the panel is now shown.
bool 切换界面显示(ui::Panel* panel, bool withSound = true);

// A list's detail panel. Opening takes the clicked row's id into `预操作号`, fills the panel and
// shows it (effect 1); closing hides it (effect 2), then refreshes what it was opened from.
// Returns true when the panel is now shown.
bool 切换详情界面(ui::Panel* 详情界面, int& 预操作号, int 选中号, const std::function<void()>& 填充,
                  const std::function<void()>& 关闭后);

} // namespace qm
