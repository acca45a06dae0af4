#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "player/GorvoEvolutions.h"

class LeaderboardUser;

// The one process-wide record of the current run and of a few settings. Every part of the
// game reads and writes these fields directly. They hold their start values from the start
// of the process; loading a scene does not touch them; only RestarVariables() resets the run.
class GlobalVariables {
public:
    GlobalVariables() = delete;

    // The signed-in user (kept by the reset).
    static inline std::string Username;
    static inline std::string EMail;
    static inline std::string Id;
    static inline std::shared_ptr<LeaderboardUser> MyLeaderboardUser;

    // Scene flags.
    static inline bool GameIsPlaying = true;
    static inline bool GameOver = false;
    static inline bool IsDoingCinematic = false;

    // The run.
    static inline int Score = 0;
    static inline int ScoreFactor = 10;
    static inline int MaxLife = 100;
    static inline int Life = 100;
    static inline int DamageFactor = 10;
    static inline bool IsEvolving = false;  // the global freeze while the player evolves
    static inline GorvoEvolutions GorvoEvolution = GorvoEvolutions::Normal;
    static inline float ArmorPigDuration = 30.0f;
    static inline int EvolutionPointsCounter = 0;
    static inline int EvolutionBarCapacity = 0;  // kept by the reset
    static inline int CurrentEvolutionIndex = 0;
    static inline int StatMoney = 0;             // kept by the reset
    static inline bool UseStatMoney = false;

    // Upgrades equipped for this run.
    static inline bool UseMoreHPPoints = false;
    static inline bool UseMoreCoins = false;
    static inline bool UseMoreDamage = false;
    static inline bool UseMoreLife = false;
    static inline bool UseSecondLife = false;
    static inline bool UseComboCooldown = false;

    // Enemy and spawn tuning.
    static inline float SpawnTime = 3.0f;
    static inline float DistanceToSpawn = 100000000.0f;
    static inline float MinSpawnTime = 1.0f;
    static inline int CurrentEnemiesSpawn = 10;
    static inline int CurrentEnemiesDefeat = 0;
    static inline float EnemiesTimeToAttack = 1.0f;
    static inline float EnemiesTimeToThrow = 5.0f;
    static inline int EnemiesIncrement = 2;
    static inline int MaxEnemiesIncrement = 20;
    static inline float EmpanadaVelocity = 0.02f;  // units per physics step
    static inline float MaxEmpanadaVelocity = 0.08f;
    static inline bool GlobalAttack = false;       // the crowd has turned aggressive
    static inline bool VigilonModeLoaded = false;
    static inline int WaveCount = 1;
    static inline int WavesToPassLevel = 5;
    static inline int CoinSpawnLimit = 2;
    static inline int CurrentCoinCount = 0;
    static inline int CurrentEnemySpawnLimit = 10;  // kept by the reset: grows across runs
    static inline int LevelToLoad = 1;
    static inline int LevelLimit = 3;

    // Settings.
    static inline bool PostProcessingStatus = true;
    static inline bool UseKeyboard = true;
    static inline int CurrentResolution = 0;
    static inline engine::Ref<engine::GameObject> LastEventSystemSelectedObject;  // kept by the reset

    // Brings the run and the settings flags back to their start values. Keeps the signed-in
    // user, StatMoney, EvolutionBarCapacity, CurrentEnemySpawnLimit and the remembered selection.
    static void RestarVariables();
};
