#include "land/TuDiManager.h"

#include "core/Game.h"

namespace qm {

TuDiManager::TuDiManager(Game& game) : game_(game), ui_(game.registry(), game.screen(), "TuDiManager") {}

} // namespace qm
