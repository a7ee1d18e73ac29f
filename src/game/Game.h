#pragma once
// The composition root: creates every data singleton and manager in a fixed order, wires the
// platform services into them, and destroys them in reverse. At most one per process.
#include "core/Context.h"
#include "core/Singleton.h"

#include <memory>
#include <vector>

namespace qm {

class Game : public GameContext {
public:
    static inline Game* Instance = nullptr;

    Game(PlatformServices platform, uint64_t seed);
    ~Game() override;

    // One frame of the main loop with `seconds` of real time.
    void Frame(float seconds);

private:
    template <class T, class... Args>
    T& Make(Args&&... args)
    {
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *p;
        singletons_.push_back(std::move(p));
        return ref;
    }

    std::vector<std::unique_ptr<SingletonBase>> singletons_;
};

} // namespace qm
