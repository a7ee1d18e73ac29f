#pragma once
#include "core/Platform.h"
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"
#include "save/SaveRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

class GameContext;

// The save record: the game's record lists and the gift-push counter.
using SaveManager = SaveRecordView;

// Save and load screens and the four slot files.
class CunDangManager : public Singleton<CunDangManager> {
public:
    static constexpr const char* 存档前缀 = "save_";
    // Larger files are not read at all.
    static constexpr size_t kMaxSaveBytes = 256u * 1024 * 1024;
    static constexpr int kSlotCount = 4;
    static constexpr const char* 无效档位提示 = "没有这个存档位！";
    // Whether n is one of the four slots the save and load screens offer.
    static bool 是否存档位(int 序号);

    explicit CunDangManager(GameContext& game);

    int 操作档号 = 0;

    SaveManager 创建存档();
    void 设置游戏数据(SaveManager& save);
    void 保存手动存档(int 存档号);
    void 读取存档(int 存档号);
    // Puts the record read from the slot into the game.
    void 读取存档逻辑(int 存档号, SaveManager& 存档);
    拒绝原因 读取存档检查(int 存档号) const;
    // The menu's save: into the current slot; with none chosen yet, opens the save screen.
    void 游戏中存档();
    // Writes the current slot (the hidden slot 0 before one is chosen) and says so.
    void 存入当前档位();
    // A new game has no slot until the player picks one: its saves never land on another game's.
    void 开始新游戏();
    bool 游戏中自动存档();   // false when the slot could not be written
    void 自动存档检测逻辑();
    void 删除存档();
    void 设置档号(int 序号);
    void 控制存档界面显示();
    void 控制读档界面显示();
    void 刷新全部存档状态();
    void 刷新存档状态(ui::Text* 文本, int 序号);
    void 刷新当前档位显示();
    bool 存档文件是否存在(int 序号) const;
    // What slot n holds: date, company and funds read from its file, "无存档" for an empty
    // slot, "存档无法读取" for a file that is no readable save.
    // Only the date and company lists are decoded for it.
    std::string 存档摘要(int 序号) const;
    // The same words for a save record read in full.
    static std::string 存档摘要(const SaveManager& 存档);
    // The running game has changed since it was last saved or loaded.
    bool 有未保存进度();

    // The slot file's path; empty for a number that is no slot (nor the hidden slot 0).
    std::string 存档路径(int 序号) const;
    // Writes slot n crash-safely; false when the file could not be written.
    bool 写入存档(int 序号);

    ui::Panel* 存档界面;
    ui::Panel* 读档界面;
    ui::Text* 写档_存档[4];
    ui::Text* 读档_存档[4];
    ui::Text* 存档界面_当前档位显示;
    ui::Dropdown* 自动存档选择框;

private:
    void 记录已存进度();
    // The slot file decoded in full into `存档`; false (and a pop-up) when it is no playable save.
    bool 读取存档文件(int 存档号, SaveManager& 存档) const;
    static bool 存档位可用(int 存档号);   // refuses any other number with a pop-up
    GameContext& game_;
    // The save record as last saved or loaded (empty: never), and the room the next save is
    // written into; a successful write swaps the two.
    std::vector<uint8_t> 已存字节_;
    std::vector<uint8_t> 存档字节_;
    IFiles* files_;
    ui::Builder ui_;
};

} // namespace qm
