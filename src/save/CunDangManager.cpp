#include "save/CunDangManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "clock/TimeData.h"
#include "clock/TimeManager.h"
#include "company/PlayerData.h"
#include "company/PlayerManager.h"
#include "core/ActionLog.h"
#include "core/Context.h"
#include "save/SaveCheck.h"
#include "save/SaveCodec.h"
#include "save/FinanceHistory.h"
#include "save/SaveMembers.h"
#include "core/ui/PanelToggle.h"

#include <memory>

namespace qm {

CunDangManager::CunDangManager(GameContext& game)
    : game_(game), files_(game.services().files), ui_(game.registry(), game.screen(), "CunDangManager")
{
    存档界面 = ui_.Screen("存档界面", "保存存档", QM_HANDLER(控制存档界面显示));
    ui_.MenuEntry(ui::菜单::主菜单, 10, "保存游戏", "游戏中存档", ui::Icon::Floppy);
    ui_.MenuEntry(ui::菜单::主菜单, 20, "选择存档位", "控制存档界面显示", ui::Icon::Drive);
    存档界面->stopsClock = true;
    ui_.Label(存档界面, "", "选择一个存档位保存当前游戏，之后的存档与自动存档都将写入该档位。");
    存档界面_当前档位显示 = ui_.Label(存档界面, "存档界面_当前档位显示");
    读档界面 = ui_.Screen("读档界面", "读取存档", QM_HANDLER(控制读档界面显示));
    ui_.MenuEntry(ui::菜单::主菜单, 30, "读取存档", "控制读档界面显示", ui::Icon::OpenFolder);
    ui_.MenuEntry(ui::菜单::开始, 10, "读取存档", "控制读档界面显示", ui::Icon::OpenFolder);
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string n = std::to_string(slot);
        ui::Panel* save = ui_.Area(存档界面, "写档_档位" + n);
        ui_.ButtonWithArg(save, "存档" + n, QM_HANDLER_ARG(保存手动存档), slot);
        写档_存档[slot - 1] = ui_.Label(save, "写档_存档" + n, "无存档");
        ui_.ButtonWithArg(save, "设为当前档位", QM_HANDLER_ARG(设置档号), slot);
        ui::Panel* load = ui_.Area(读档界面, "读档_档位" + n);
        ui_.ButtonWithArg(load, "存档" + n, QM_HANDLER_ARG(读取存档), slot);
        读档_存档[slot - 1] = ui_.Label(load, "读档_存档" + n, "无存档");
    }
    自动存档选择框 = ui_.Choice(存档界面, "自动存档选择框", {"从不", "每天", "每月"});
    自动存档选择框->visible = false;   // the autosave setting is edited on the settings screen

    ui_.Handler(QM_HANDLER(游戏中存档));
}

bool CunDangManager::是否存档位(int 序号) { return 序号 >= 1 && 序号 <= kSlotCount; }

// Slot 0 is the current slot before the player has picked one; no button shows it.
std::string CunDangManager::存档路径(int 序号) const
{
    if (序号 != 0 && !是否存档位(序号)) return "";
    return files_->DataDirectory() + "/Config/" + 存档前缀 + std::to_string(序号);
}

bool CunDangManager::存档文件是否存在(int 序号) const
{
    const std::string path = files_ ? 存档路径(序号) : "";
    return !path.empty() && files_->Exists(path);
}

SaveManager CunDangManager::创建存档() { return 绑定存档成员(); }

void CunDangManager::设置游戏数据(SaveManager& save) { 应用存档成员(save); }

bool CunDangManager::写入存档(int 序号)
{
    if (!files_ || 存档路径(序号).empty()) return false;
    // Nothing is written that the load check would refuse.
    if (!TimeData::Instance->日期数据.empty() && !TimeData::是否可存日期(TimeData::Instance->日期数据[0])) return false;
    const std::string dir = files_->DataDirectory() + "/Config";
    if (!files_->DirectoryExists(dir) && !files_->CreateDirectory(dir)) return false;
    EncodeSaveRecord(创建存档(), 存档字节_);
    if (!files_->WriteFileAtomic(存档路径(序号), 存档字节_)) return false;
    // No load screen offers slot 0: what only it holds is still unsaved.
    if (序号 != 0) 已存字节_.swap(存档字节_);
    // The history beside the slot is part of the save: when it cannot be written, the save
    // is reported as failed, as the slot's own write would be.
    return FinanceHistory::Instance->写入(存档路径(序号));
}

void CunDangManager::记录已存进度()
{
    EncodeSaveRecord(创建存档(), 已存字节_);
}

bool CunDangManager::有未保存进度()
{
    if (!GameUIManager::Instance->游戏主界面->Shown() || !PlayerData::Instance->有公司()) return false;
    if (已存字节_.empty()) return true;
    EncodeSaveRecord(创建存档(), 存档字节_);
    return 存档字节_ != 已存字节_;
}

namespace {
constexpr const char* kUnreadable = "存档无法读取";

// The empty lists a slot's summary is read into: the date and the company, nothing else.
SaveManager 摘要成员()
{
    SaveManager view = 绑定存档成员().NewEmpty();
    std::erase_if(view.lists, [](const SaveListMember& m) { return m.name != "日期数据" && m.name != "公司数据"; });
    return view;
}
} // namespace

std::string CunDangManager::存档摘要(int 序号) const
{
    if (!存档文件是否存在(序号)) return "无存档";
    auto bytes = files_->ReadFile(存档路径(序号), kMaxSaveBytes);
    SaveManager slot = 摘要成员();
    if (!bytes || 读取存档记录(*bytes, slot)) return kUnreadable;
    return 存档摘要(slot);
}

std::string CunDangManager::存档摘要(const SaveManager& 存档)
{
    auto list = [&](const char* name) -> const RecordList* {
        for (const auto& m : 存档.lists)
            if (m.name == name && m.list->Size() > 0) return m.list.get();
        return nullptr;
    };
    const RecordList* date = list("日期数据");
    const RecordList* company = list("公司数据");
    if (!date || !company) return kUnreadable;
    auto field = [](const RecordList& l, const char* name) { return l.Get(0, l.Schema().FieldIndex(name)); };
    auto number = [&](const char* name) { return std::to_string(std::get<int32_t>(field(*date, name))); };
    const std::string name = std::get<std::string>(field(*company, "名称"));
    const int64_t funds = std::get<int64_t>(field(*company, "资金"));
    // In the slot's own company's form: there may be no running company, or another one.
    const int form = std::get<int32_t>(field(*company, "资金简写状态"));
    return number("年") + "/" + number("月") + "/" + number("日") + " " + name + " ￥" + PlayerData::返回资金简写(funds, form);
}

// Slot numbers come from the screens' buttons, the driver and tests: only 1 to 4 are slots.
bool CunDangManager::存档位可用(int 存档号)
{
    if (是否存档位(存档号)) return true;
    GameUIManager::Instance->弹出提示(无效档位提示);
    return false;
}

void CunDangManager::设置档号(int 序号)
{
    if (!存档位可用(序号)) return;
    操作档号 = 序号;
    刷新当前档位显示();
}

void CunDangManager::保存手动存档(int 存档号)
{
    if (!存档位可用(存档号)) return;
    操作档号 = 存档号;
    // The old slot file stays whole when writing fails; say so rather than nothing.
    if (!写入存档(存档号)) GameUIManager::Instance->弹出提示("存档保存失败！");
    存档界面->Hide();
}

拒绝原因 CunDangManager::读取存档检查(int 存档号) const
{
    if (!是否存档位(存档号)) return 拒绝(无效档位提示);
    if (!存档文件是否存在(存档号)) return 拒绝("该档位没有存档！");
    return 可以;
}

bool CunDangManager::读取存档文件(int 存档号, SaveManager& 存档) const
{
    auto bytes = files_->ReadFile(存档路径(存档号), kMaxSaveBytes);
    if (bytes && !读取存档记录(*bytes, 存档)) return true;
    GameUIManager::Instance->弹出提示("存档读取失败！");
    return false;
}

// The file is decoded once: the question names what it holds, and yes loads that record.
void CunDangManager::读取存档(int 存档号)
{
    GameUIManager& ui = *GameUIManager::Instance;
    const 玩家操作 操作([=, this] { return 读取存档检查(存档号); });
    if (!操作) return;
    auto loaded = std::make_shared<SaveManager>(创建存档().NewEmpty());
    if (!读取存档文件(存档号, *loaded)) return;
    // A running game is not dropped without asking; the question names the slot's contents, and
    // the progress lost only when some is not saved.
    if (!ui.游戏主界面->Shown()) return 读取存档逻辑(存档号, *loaded);
    const std::string loss = 有未保存进度() ? "当前游戏未保存的进度将会丢失。" : "";
    操作.询问("您确定要读取存档<color=blue>" + std::to_string(存档号) + "</color>（" + 存档摘要(*loaded) +
                  "）吗？" + loss,
              [this, 存档号, loaded] { 读取存档逻辑(存档号, *loaded); });
}

// Only a game that loads takes the slot: a failed load leaves the running game, and the slot
// it saves into, as they were.
void CunDangManager::读取存档逻辑(int 存档号, SaveManager& 存档)
{
    GameUIManager& ui = *GameUIManager::Instance;
    if (!是否存档位(存档号) || 存档.lists.empty()) return;
    操作档号 = 存档号;
    ui.关闭全部界面();
    设置游戏数据(存档);
    存档.lists.clear();   // its lists are the game's now; a second answer loads nothing
    FinanceHistory::Instance->读取(存档路径(存档号));
    记录已存进度();
    ActionLog::GameLoaded();
    ui.重置日志内容();
    ui.显示游戏主界面();
    读档界面->Hide();
    ui.弹出提示("存档读取成功！");
    if (TimeManager::Instance->是否暂停状态) TimeManager::Instance->恢复时间流逝();
    if (!PlayerData::Instance->获取公司状态())
        PlayerManager::Instance->破产界面->Show();   // a bankrupt company: the clock stays still
}

void CunDangManager::游戏中存档()
{
    if (!PlayerData::Instance->有公司() || !GameUIManager::Instance->游戏主界面->Shown()) return;
    if (操作档号 == 0) {
        if (!存档界面->Shown()) 控制存档界面显示();
        return;
    }
    存入当前档位();
}

void CunDangManager::存入当前档位()
{
    if (!写入存档(操作档号)) return GameUIManager::Instance->弹出提示("存档保存失败！");
    GameUIManager::Instance->弹出提示("存档保存成功！");
    GameUIManager::Instance->新增日志("系统通知：存档后请等待数秒再退出游戏，防止数据写入中断，导致存档损坏。");
}

void CunDangManager::开始新游戏()
{
    操作档号 = 0;
    已存字节_.clear();
}

bool CunDangManager::游戏中自动存档() { return 写入存档(操作档号); }

// A save that could not be written is never logged as done: the player is told, as after
// a manual save, and the slot keeps its previous content.
void CunDangManager::自动存档检测逻辑()
{
    const int setting = PlayerData::Instance->获取自动存档状态();
    const char* done = nullptr;
    if (setting == 1 && TimeData::Instance->获取时() == 0)
        done = "系统通知：自动存档完成！";
    else if (setting == 2 && TimeData::Instance->获取日() == 1)
        done = "系统通知：已自动存档！";
    if (!done) return;
    if (游戏中自动存档())
        GameUIManager::Instance->新增日志(done);
    else
        GameUIManager::Instance->弹出提示("存档保存失败！");
}

void CunDangManager::删除存档()
{
    if (存档文件是否存在(操作档号)) files_->Delete(存档路径(操作档号));
    FinanceHistory::Instance->删除(存档路径(操作档号));
}

void CunDangManager::控制存档界面显示()
{
    if (!PlayerData::Instance->有公司()) return;   // nothing to save
    if (!存档界面->Shown()) 刷新全部存档状态();   // the files are read for a screen that opens
    切换界面显示(存档界面, false);
}

void CunDangManager::控制读档界面显示()
{
    if (!读档界面->Shown()) 刷新全部存档状态();
    切换界面显示(读档界面);
}

// Each slot file is read once for both screens' labels.
void CunDangManager::刷新全部存档状态()
{
    for (int slot = 1; slot <= 4; ++slot) {
        刷新存档状态(读档_存档[slot - 1], slot);
        写档_存档[slot - 1]->text = 读档_存档[slot - 1]->text;
    }
    刷新当前档位显示();
}

void CunDangManager::刷新存档状态(ui::Text* 文本, int 序号) { 文本->text = 存档摘要(序号); }

void CunDangManager::刷新当前档位显示()
{
    存档界面_当前档位显示->text = 是否存档位(操作档号)
                                      ? "当前档位：<color=blue>存档" + std::to_string(操作档号) + "</color>"
                                      : "当前档位：<color=red>未选择</color>（保存前请先选择一个存档位）";
}

} // namespace qm
