#pragma once
// The context every manager receives: the name registry, the screen model, the random
// source and the platform services. The game (src/game) owns it; at most one per process.
#include "core/Platform.h"
#include "core/Random.h"
#include "core/Registry.h"
#include "core/ui/Screen.h"

#include <cstdint>

namespace qm {

class GameContext {
public:
    static inline GameContext* Instance = nullptr;

    GameContext(PlatformServices services, uint64_t seed) : services_(services), random_(seed) { Instance = this; }
    virtual ~GameContext()
    {
        if (Instance == this) Instance = nullptr;
    }
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    Registry& registry() { return registry_; }
    ui::Screen& screen() { return screen_; }
    Random& random() { return random_; }
    const PlatformServices& services() const { return services_; }

private:
    PlatformServices services_;
    Random random_;
    Registry registry_;
    ui::Screen screen_;
};

} // namespace qm
