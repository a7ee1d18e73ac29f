#pragma once

namespace qm {

namespace ui { class Panel; }

// Shows `panel` if hidden, hides it if shown, with effect 1 on showing and 2 on hiding
// (none when `withSound` is false). Returns true when the panel is now shown.
bool 切换界面显示(ui::Panel* panel, bool withSound = true);

} // namespace qm
