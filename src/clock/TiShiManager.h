#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"

#include <functional>
#include <string>

namespace qm {

// Confirmation dialogs: confirm closes the dialog and runs the action; cancel only closes.
class TiShiManager : public Singleton<TiShiManager> {
public:
    void 打开提示(const std::string& txt, std::function<void()> action);
};

// One player action, tested and then executed by the same check: the check runs at the button,
// where a refusal is a pop-up and nothing is asked; the question then asks with what the
// handler captured, and at the answer the check runs again before the act (a turn may have run
// meanwhile). The act reads at the answer what the rules compute (a price, a limit).
//
//     const 玩家操作 操作([=, this] { return 还款检查(loan, amount); });
//     if (!操作) return;
//     操作.询问("您确定要还款…吗？", [this, loan, amount] { 还款逻辑(loan, *amount); });
class 玩家操作 {
public:
    玩家操作() : 玩家操作([] { return 可以; }) {}   // an action no rule refuses
    explicit 玩家操作(std::function<拒绝原因()> 检查);
    explicit operator bool() const { return 可以_; }   // the check passed at the button
    void 询问(const std::string& 问题, std::function<void()> 行动) const;

private:
    std::function<拒绝原因()> 检查_;
    bool 可以_;
};

} // namespace qm
