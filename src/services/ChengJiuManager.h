#pragma once
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

class GameContext;

// Achievements: the daily check that grants each one the first time its condition holds,
// and the achievements screen.
class ChengJiuManager : public Singleton<ChengJiuManager> {
public:
    explicit ChengJiuManager(GameContext& game);

    void 成就完成判断逻辑();   // turn pipeline, hour 0
    bool 返回成就条件判断结果(int 序号) const;
    void 成就完成奖励逻辑(int 序号);
    static int64_t 返回成就奖励金额(int 序号);   // 0 for an unknown id

    void 控制成就界面显示();
    void 生成成就列表();
    void 销毁成就列表();

    // What the conditions read from the other subsystems.
    static int64_t 返回公司资金();
    static int 返回公司地皮数量();
    static int64_t 返回公司贷款总额();

    ui::Panel* 成就界面;
    ui::ListContainer* 成就列表父物体;
    static inline const std::vector<std::string> 成就信息条预制体 = {"名称", "介绍", "奖励", "状态"};

private:
    GameContext& game_;
    ui::Builder ui_;
};

} // namespace qm
