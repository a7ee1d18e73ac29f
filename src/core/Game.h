#pragma once
// The game context: creates every data singleton and manager in a fixed order, wires the
// platform services into them, and destroys them in reverse. At most one per process.
#include "core/Platform.h"
#include "core/Random.h"
#include "core/Registry.h"
#include "core/Singleton.h"
#include "core/ui/Screen.h"

#include <memory>
#include <vector>

namespace qm {

class Game {
public:
    static inline Game* Instance = nullptr;

    Game(PlatformServices services, uint64_t seed);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame of the main loop with `seconds` of real time.
    void Frame(float seconds);

    Registry& registry() { return registry_; }
    ui::Screen& screen() { return screen_; }
    Random& random() { return random_; }
    const PlatformServices& services() const { return services_; }

private:
    template <class T, class... Args>
    T& Make(Args&&... args)
    {
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *p;
        singletons_.push_back(std::move(p));
        return ref;
    }

    PlatformServices services_;
    Random random_;
    Registry registry_;
    ui::Screen screen_;
    std::vector<std::unique_ptr<SingletonBase>> singletons_;
};

} // namespace qm
