#pragma once
#include "core/Singleton.h"
#include "core/ui/Builder.h"

namespace qm {

class GameContext;

// The management menu: the buttons that open each screen of the game.
class GuanLiManager : public Singleton<GuanLiManager> {
public:
    explicit GuanLiManager(GameContext& game);
    void 控制管理界面显示();
    // Adds a button for every screen whose manager exists; called once all managers are built.
    void 生成导航();

    ui::Panel* 管理界面;

private:
    GameContext& game_;
    ui::Builder ui_;
};

} // namespace qm
