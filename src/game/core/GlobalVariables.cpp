/*
 * Resets the shared run state by plain assignment. The values repeat the initializers in the
 * header, so a changed start value must be changed in both places.
 */
#include "core/GlobalVariables.h"

// GameController::SetGameOver calls this last, since the score it saves becomes 0 here.
void GlobalVariables::RestarVariables() {
    GameIsPlaying = true;
    // This also clears the flag that SetGameOver raised at its start.
    GameOver = false;
    IsDoingCinematic = false;

    Score = 0;
    ScoreFactor = 10;
    MaxLife = 100;
    Life = 100;
    DamageFactor = 10;
    IsEvolving = false;
    GorvoEvolution = GorvoEvolutions::Normal;
    ArmorPigDuration = 30.0f;
    EvolutionPointsCounter = 0;
    CurrentEvolutionIndex = 0;
    UseStatMoney = false;

    UseMoreHPPoints = false;
    UseMoreCoins = false;
    UseMoreDamage = false;
    UseMoreLife = false;
    UseSecondLife = false;
    UseComboCooldown = false;

    SpawnTime = 3.0f;
    DistanceToSpawn = 100000000.0f;
    MinSpawnTime = 1.0f;
    // CurrentEnemySpawnLimit is left out on purpose, as its growth carries over between runs.
    CurrentEnemiesSpawn = 10;
    CurrentEnemiesDefeat = 0;
    EnemiesTimeToAttack = 1.0f;
    EnemiesTimeToThrow = 5.0f;
    EnemiesIncrement = 2;
    MaxEnemiesIncrement = 20;
    EmpanadaVelocity = 0.02f;
    MaxEmpanadaVelocity = 0.08f;
    GlobalAttack = false;
    VigilonModeLoaded = false;
    WaveCount = 1;
    WavesToPassLevel = 5;
    CoinSpawnLimit = 2;
    CurrentCoinCount = 0;
    LevelToLoad = 1;
    LevelLimit = 3;

    PostProcessingStatus = true;
    UseKeyboard = true;
    CurrentResolution = 0;
}
