/*
 * Counts what happens in a run by comparing the game's state after a frame with what was noted
 * after the one before, and turns the counts into a report. Observe runs the helpers for the form,
 * quests, pickups and traffic, then handles the enemies itself; the helpers remember objects
 * through Refs, so one that went with its scene is noticed. Game overs come by another path, a log
 * sink that lives as long as the object. Text changes no counter: it joins the counts with what
 * the globals, preferences, log and account hold when it is called.
 */
#include "app/RunSummary.h"

#include <algorithm>
#include <cstdio>

#include "core/GlobalVariables.h"
#include "core/quests/QuestManager.h"
#include "enemies/AiBase.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/core/Engine.h"
#include "online/FireBaseAuthentication.h"
#include "online/FirebaseAuthenticationManager.h"
#include "platform/DocumentDatabase.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerEvolutions.h"
#include "world/AmbientLightManager.h"
#include "world/CarsSpawnManager.h"
#include "world/MoneyController.h"

namespace app {

namespace {

// Pads the label to 13 characters so that the values form one column; the longest label used here
// has 12. The buffer holds 255 characters and the terminator, and snprintf cuts whatever goes
// beyond that.
std::string Line(const char* label, const std::string& value) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%-13s %s\n", label, value.c_str());
    return buffer;
}

std::string Seconds(double s) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f s", s);
    return buffer;
}

// The method the last log-in used, or why there is none.
std::string LoginText() {
    // The user is asked for first, so a method still stored in the preferences is not shown when
    // nobody is signed in.
    if (!FireBaseAuthentication::CurrentUser()) return "nobody signed in";
    const std::string method = engine::Prefs::GetString(FirebaseAuthenticationManager::LoginMethodKey, "");
    return method.empty() ? "signed in (no method recorded)" : method;
}

// The coins of the signed-in player's cloud document as stored.
std::string CoinsText() {
    const platform::AccountUser* user = FireBaseAuthentication::CurrentUser();
    platform::DocumentDatabase* database = platform::DocumentDatabase::Default();
    if (!user || !database) return "no cloud document";
    const auto document = database->Get("users/" + user->id);
    if (!document) return "no cloud document";
    const auto money = document->find("Money");
    // A field that holds a string or a fraction is reported like a missing one; only a stored
    // integer is shown.
    if (money == document->end() || !money->is_number_integer()) return "none in the cloud document";
    return std::to_string(money->get<long long>()) + " in the cloud document";
}

} // namespace

RunSummary::RunSummary() {
    // Every game over writes its line first; counting them needs no hook in the game.
    sinkId = engine::Log::AddSink([this](const engine::LogLine& line) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test that does not scan the rest of the line.
        if (line.text.rfind("GAME OVER->", 0) == 0) ++gameOvers;
    });
}

// The sink holds a pointer to this object, so it has to go first; a later log line would otherwise
// count into freed memory.
RunSummary::~RunSummary() { engine::Log::RemoveSink(sinkId); }

void RunSummary::Observe(engine::Engine& engine) {
    ObserveLadder();
    ObserveQuests();
    ObservePickups(engine);
    ObserveTraffic(engine);
    // Bodies go away a few seconds after their death; forget them once they have.
    std::erase_if(watched, [&](const Watched& w) {
        if (w.enemy) return false;
        // The address must be forgotten along with the body: a new enemy may be created at the
        // same address, and the insert below would then take it for one already counted. For the
        // same reason this clean-up runs before the search.
        watchedAddresses.erase(w.address);
        return true;
    });
    for (AiBase* enemy : engine.FindAll<AiBase>(true)) {
        if (watchedAddresses.insert(enemy).second) {
            watched.push_back({engine::Ref<AiBase>(enemy), enemy, false});
            ++enemiesSpawned;
        }
    }
    // Every entry has a live enemy at this point, since the empty ones were just dropped and the
    // others just found.
    for (Watched& w : watched) {
        // A kill is a death by damage; an enemy left far behind also dies, with life to spare.
        const AIAttributes& attributes = w.enemy->Attributes();
        // The killed flag makes a body that lies there for many frames count once.
        if (!w.killed && attributes.IsDead && attributes.Life <= 0) {
            w.killed = true;
            ++enemiesKilled;
        }
    }
}

void RunSummary::ObserveLadder() {
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    PlayerEvolutions* current = hub ? hub->PlayerEvolutions() : nullptr;
    // Without a player the notes stay as they are, and the next ladder found is compared with
    // them.
    if (!current) return;
    const GorvoEvolutions form = current->CurrentEvolution().EvolutionName;
    const int index = GlobalVariables::CurrentEvolutionIndex;
    // A new scene's ladder starts from the form it restores; only a swap of the form counts,
    // in the direction the stage index took (a game over resets the index alone).
    if (ladder.Get() == current && form != ladderForm) {
        // With 2 as the last index, a new form at index 3 counts as up and one at index 1 as down.
        // A new form at an unchanged index counts as neither.
        if (index > ladderIndex) ++evolutionsUp;
        else if (index < ladderIndex) ++evolutionsDown;
    }
    // Noted even when nothing was counted. If the index falls from 3 to 0 while the form stays, 0
    // is the new base, and a swap at index 1 then counts as up.
    ladder.Reset(current);
    ladderForm = form;
    ladderIndex = index;
    // The enum's numeric order serves as the ranking of the forms, so reordering its values
    // changes this result.
    if (static_cast<int>(form) > static_cast<int>(highestForm)) highestForm = form;
}

void RunSummary::ObserveQuests() {
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    if (questGiver.Get() != quests) {
        questGiver.Reset(quests);
        // Starting from "not running" makes a quest that a new giver already has under way count
        // as given just below.
        questRunning = false;
        questCount = quests->currentQuestCount;
    }
    // A quest's wait is never shorter than a frame, so one frame never both ends and gives one.
    const bool running = quests->IsDoingQuest();
    if (running && !questRunning) ++questsGiven;
    // The giver's completed count tells the two endings apart: if it went from 2 to 3 the quest
    // was completed, if it is still 2 the quest expired.
    if (!running && questRunning) ++(quests->currentQuestCount > questCount ? questsCompleted : questsExpired);
    questRunning = running;
    questCount = quests->currentQuestCount;
}

void RunSummary::ObservePickups(engine::Engine& engine) {
    // A taken pickup lies there 2 s more; it is counted once.
    std::erase_if(takenPickups, [](const engine::Ref<MoneyController>& pickup) { return !pickup; });
    for (MoneyController* pickup : engine.FindAll<MoneyController>(true)) {
        if (!pickup->WasTaked() || std::find(takenPickups.begin(), takenPickups.end(), pickup) != takenPickups.end())
            continue;
        takenPickups.emplace_back(pickup);
        ++pickupsTaken;
    }
}

void RunSummary::ObserveTraffic(engine::Engine& engine) {
    if (!traffic) {
        const std::vector<CarsSpawnManager*> found = engine.FindAll<CarsSpawnManager>(true);
        if (found.empty()) return;
        // The new spawner's count starts at 0, so cars it already has are included. Keeping an old
        // base of 10 against a new count of 4 would take 6 off the total.
        traffic.Reset(found.front());
        trafficCounted = 0;
    }
    // Adds just the growth since the last call: a new spawner seen with 4 cars adds 4, and 2 more
    // once it shows 6.
    carsCreated += traffic->currentCarsCount - trafficCounted;
    trafficCounted = traffic->currentCarsCount;
}

std::string RunSummary::Text(engine::Engine& engine) const {
    const engine::Clock& clock = engine.clock();
    std::string text = "\n== Gorvo Vigilon: run summary ==\n";
    text += Line("scene:", std::to_string(engine.ActiveScene().buildIndex()) + " (" + engine.ActiveScene().name() + ")");
    text += Line("time played:", Seconds(clock.time) + " of game time, " + std::to_string(clock.frameCount) + " frames");
    text += Line("score:", std::to_string(GlobalVariables::Score) + " (best on this device " +
                               std::to_string(engine::Prefs::GetInt("HPPoints", 0)) + ")");
    text += Line("life:", std::to_string(GlobalVariables::Life) + " of " + std::to_string(GlobalVariables::MaxLife));
    text += Line("evolution:", "stage " + std::to_string(GlobalVariables::CurrentEvolutionIndex) + ", highest form " +
                                   GorvoEvolutionName(highestForm) + ", " + std::to_string(evolutionsUp) + " up, " +
                                   std::to_string(evolutionsDown) + " down");
    text += Line("game overs:", std::to_string(gameOvers));
    text += Line("enemies:", std::to_string(enemiesSpawned) + " spawned, " + std::to_string(enemiesKilled) + " killed");
    text += Line("quests:", std::to_string(questsGiven) + " given, " + std::to_string(questsCompleted) + " completed, " +
                                std::to_string(questsExpired) + " expired");
    text += Line("pickups:", std::to_string(pickupsTaken) + " taken");
    text += Line("cars:", std::to_string(carsCreated) + " created");
    // Stays "none" when there is no manager or its index lies outside its list of stages; the
    // first manager with a valid index is the one shown.
    std::string stage = "none";
    for (const AmbientLightManager* day : engine.FindAll<AmbientLightManager>(true))
        if (day->stageIndex >= 0 && static_cast<std::size_t>(day->stageIndex) < day->dayStages.size()) {
            stage = std::to_string(day->stageIndex) + " (" + day->dayStages[static_cast<std::size_t>(day->stageIndex)].Name + ")";
            break;
        }
    text += Line("day stage:", stage);
    text += Line("warnings:", std::to_string(engine::Log::Count(engine::LogLevel::Warning)));
    text += Line("errors:", std::to_string(engine::Log::Count(engine::LogLevel::Error)));
    // These lines are joined directly rather than through Line, whose fixed buffer would cut a
    // long message.
    for (const engine::LogLine& line : engine::Log::Problems(10))
        text += std::string("  ") + (line.level == engine::LogLevel::Error ? "error:   " : "warning: ") + line.text + "\n";
    text += Line("log-in:", LoginText());
    text += Line("coins:", CoinsText());
    return text;
}

} // namespace app
