#pragma once
// A whole game on the headless platform, for tests that go through the screens.
#include "clock/GameUIManager.h"
#include "clock/TimeData.h"
#include "clock/TimeManager.h"
#include "company/PlayerData.h"
#include "game/Game.h"
#include "platform/headless/Driver.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace qm::test {

class GameTest : public ::testing::Test {
protected:
    GameTest()
    {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("qm-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dataDir_);
        driver_ = std::make_unique<headless::Driver>(dataDir_.string(), 1);
        driver_->ads().TakeEvents();   // the start-up placements
    }
    ~GameTest() override
    {
        driver_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Ends this session and starts the game again on the same data folder, at the start screen.
    void Restart()
    {
        driver_.reset();
        driver_ = std::make_unique<headless::Driver>(dataDir_.string(), 1);
        driver_->ads().TakeEvents();
    }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Runs driver lines and returns what they printed.
    std::string Run(const std::string& script)
    {
        std::istringstream in(script);
        std::ostringstream out;
        std::string line;
        while (std::getline(in, line)) driver_->Execute(line, out);
        return out.str();
    }

    // A new company named `name`, started with fund option `option`, with the start
    // notice and the save screen closed so that the clock runs.
    void NewGame(const std::string& name = "abc", int option = 1)
    {
        Run("set GameUIManager.角色创建_企业名称输入框 " + name + "\nset GameUIManager.角色创建_企业资金选择框 " +
            std::to_string(option) + "\ncall GameUIManager.角色创建_完成\nconfirm");
        auto& canvas = game().screen().Canvas();
        while (!canvas.Notices().empty()) canvas.CloseNotice(canvas.Notices().back().id);
        game().registry().Call("CunDangManager.控制存档界面显示");
        driver_->audio().TakeEffects();
        canvas.TakeNewPopups();
    }

    std::vector<std::string> Popups() { return game().screen().Canvas().TakeNewPopups(); }
    Game& game() { return driver_->game(); }
    headless::Driver& driver() { return *driver_; }
    PlayerData& player() { return *PlayerData::Instance; }
    日期属性& date() { return TimeData::Instance->日期数据.at(0); }

private:
    static inline int counter_ = 0;
    std::filesystem::path dataDir_;
    std::unique_ptr<headless::Driver> driver_;
};

} // namespace qm::test
