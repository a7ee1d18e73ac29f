#pragma once
#include "core/Singleton.h"

#include <functional>
#include <string>

namespace qm {

// Confirmation dialogs: confirm closes the dialog and runs the action; cancel only closes.
class TiShiManager : public Singleton<TiShiManager> {
public:
    void 打开提示(const std::string& txt, std::function<void()> action);
};

} // namespace qm
