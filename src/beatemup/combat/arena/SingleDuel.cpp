/*
 * Sets up a battle around its own object and sends in one enemy. OnStart hands over the positions
 * and borders, enables the player and starts SendInEnemy, which prepares the enemy and then waits
 * for his entrance to end.
 */
#include "beatemup/combat/arena/SingleDuel.h"

#include "beatemup/combat/fighter/EnemyController.h"
#include "beatemup/combat/fighter/PlayerCombatController.h"
#include "beatemup/combat/rules/EnemyCharacterData.h"
#include "beatemup/combat/visuals/EquipItemsVisual.h"
#include "beatemup/level/flow/GameInterfaceConfig.h"

namespace Velmora {

void SingleDuel::OnStart() {
    const Vec3 centre = Owner().Position();
    // With the centre at x 10 and a half width of 4, the borders lie at 6 and 14.
    _player->_battleModule->StartBattle(centre, _player->Owner().Position(), _enemy->Owner().Position(),
                                        centre - kRight * _halfWidth, centre + kRight * _halfWidth);
    // Added before the section is set below, so that an update raised by that call is not missed.
    GameInterfaceConfig::_onBeatemupViewUpdate->Add(this, [this](bool isCombat) {
        _player->PlayerModule()._gameSection = isCombat ? GameViewSection::Combat : GameViewSection::Platformer;
    });
    _player->SetEnabled(true);
    Start(SendInEnemy());
    GameInterfaceConfig::SetGameSection_Beatemup(GameViewSection::Combat);
}

Routine SingleDuel::SendInEnemy() {
    EnemyCharacterData& data = _enemy->EnemyModule().EnemyData();
    // Data and equipment come before SetEnabled, so whatever enabling sets off finds this spawn's
    // values.
    data.InitializeSpawnValues(_enemySpawn);
    data._onDeathChangeTarget.Add(this, [this] { _player->EndCombat(); });
    _enemy->_enemyData = _enemySpawn;
    _enemy->Owner().Get<EnemyEquipItemsVisual>()->EquipItems(_enemySpawn);
    _enemy->SetEnabled(true);
    _enemy->_animator->SetBool(FighterParameters::MoveInFightingArea, true);
    // He counts as inside the arena once his animator reports CombatStarted; until then the
    // routine stays suspended here.
    co_await Until([this] { return _enemy->_animator->GetBool(FighterParameters::CombatStarted); });
    _enemy->_isInFightingArea = true;
}

}  // namespace Velmora
