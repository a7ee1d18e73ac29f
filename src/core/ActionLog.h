#pragma once
// What the player does to the model, as lines of the headless driver's commands (`call`,
// `set`, `row`, `confirm`, `cancel`, `close-notice`, ...), for a journal that replays. Only the
// outermost action is a line: what a handler does in turn is part of it. The model's own
// changes (a frame, a service's answer) are kept out with Quiet.
#include <string>

namespace qm {

class ActionLog {
public:
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void Action(const std::string& line) = 0;
        // The outermost action has run to its end (a game it loaded starts its journal here).
        virtual void ActionDone() = 0;
        // A saved game was loaded into the running game.
        virtual void GameLoaded() = 0;
        // A new game is about to be founded (inside the confirmation that founds it).
        virtual void NewGame(const std::string& companyName, int fund) = 0;
        // A service answers the game (a login, an age check) as the driver's command
        // `line`; inside an action the line follows the action.
        virtual void Answer(const std::string& line) = 0;
    };

    // One action: `line()` is asked for only when a sink records it.
    class Scope {
    public:
        template <class Line>
        explicit Scope(const Line& line)
        {
            if (sink_ && depth_ == 0) sink_->Action(line());
            ++depth_;
        }
        ~Scope()
        {
            if (--depth_ == 0 && sink_) sink_->ActionDone();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Changes the model makes by itself, not the player: nothing inside is a line.
    class Quiet {
    public:
        Quiet() { ++depth_; }
        ~Quiet()
        {
            if (--depth_ == 0 && sink_) sink_->ActionDone();
        }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

    static void SetSink(Sink* sink) { sink_ = sink; }
    static Sink* CurrentSink() { return sink_; }
    static bool InAction() { return depth_ > 0; }
    static void GameLoaded()
    {
        if (sink_) sink_->GameLoaded();
    }
    static void NewGame(const std::string& companyName, int fund)
    {
        if (sink_) sink_->NewGame(companyName, fund);
    }
    static void Answer(const std::string& line)
    {
        if (sink_) sink_->Answer(line);
    }

private:
    static inline Sink* sink_ = nullptr;
    static inline int depth_ = 0;
};

} // namespace qm
