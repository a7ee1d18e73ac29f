#pragma once
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>
#include <vector>

namespace qm {

class GameContext;

// The market board: reference prices of the producible goods (raw resources excluded).
class ShiChangManager : public Singleton<ShiChangManager> {
public:
    // Cells of a market row: name, reference price.
    static inline const std::vector<std::string> 市场信息条预制体 = {"物品", "参考价格"};

    explicit ShiChangManager(GameContext& game);

    void 控制市场界面显示();
    void 生成市场列表();
    void 销毁市场列表();

    ui::Panel* 市场界面;
    ui::ListContainer* 市场列表父物体;

private:
    ui::Builder ui_;
};

} // namespace qm
