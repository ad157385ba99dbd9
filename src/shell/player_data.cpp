/*
 * Finds or creates the holder of the saved records, fills it from the store, and saves or resets
 * it. Setup builds one record per key, each loading its stored value as it is constructed, and
 * then ClampCounters corrects the counters. SaveAll and ClearAll both walk the list in
 * ForEachRecord. The record pointers are null until Setup has run.
 */
#include "shell/player_data.h"

#include <fmt/format.h>

#include <initializer_list>
#include <limits>

#include "engine/core/project.h"

namespace shell {

DENTIST_REGISTER_COMPONENT(PlayerData)

PlayerData* PlayerData::Instance() {
    if (PlayerData* live = engine::FindService<PlayerData>()) return live;
    if (PlayerData* found = engine::GameObject::FindObjectOfType<PlayerData>(true)) {
        // Registered and set up here so that the caller gets filled records even if OnCreate has
        // not yet run on the found object.
        found->service_.Provide(*found);
        found->Setup();
        return found;
    }
    engine::GameObject* holder = engine::GameObject::Create(fmt::format("[{0}]", "PlayerData"));
    holder->AddComponent<PlayerData>();  // its OnCreate makes it the holder
    return engine::FindService<PlayerData>();
}

void PlayerData::OnCreate() {
    // A component that does not get the service entry stops here, and its records stay null.
    if (!service_.ProvideIfAbsent(*this)) return;
    Setup();
    SaveAll();
}

void PlayerData::Setup() {
    // Each call builds new records, so pointers to the old ones, and listeners connected to their
    // events, do not carry over. The second argument is the value used when nothing is stored.
    level = std::make_unique<PlayerPrefsData<int>>("level", 1);
    playedGamesCount = std::make_unique<PlayerPrefsData<int>>("playedGamesCount", 1);
    money = std::make_unique<PlayerPrefsData<int>>("Money", 0);
    appInfo = std::make_unique<PlayerPrefsData<AppInfo>>("AppInfo", AppInfo{engine::ProjectSettings::Current().version});
    settings = std::make_unique<PlayerPrefsData<Settings>>("Settings", Settings{});
    moneyAmountReceived = std::make_unique<PlayerPrefsData<int>>("moneyAmountReceived", 0);
    gdprAccepted = std::make_unique<PlayerPrefsData<bool>>("gdpr", false);
    isFirstStart = std::make_unique<PlayerPrefsData<bool>>("isFirstStart", true);
    indexesOfPlacesCharactersReception =
        std::make_unique<PlayerPrefsData<IndexesOfPlaces>>("charactersReceptionPositions", IndexesOfPlaces{});
    appRated = std::make_unique<PlayerPrefsData<bool>>("appRated", false);
    ClampCounters();
}

// A stored counter below what it can mean (a negative amount of money, a level before the first)
// is a warning and starts at the smallest meaningful value.
void PlayerData::ClampCounters() {
    struct Counter {
        PlayerPrefsData<int>* record;
        int smallest;
    };
    for (Counter c : {Counter{level.get(), 1}, Counter{playedGamesCount.get(), 1}, Counter{money.get(), 0},
                      Counter{moneyAmountReceived.get(), 0}}) {
        // A stored Money of -5 becomes 0 and a level of 0 becomes 1. Only the value in memory
        // changes; the store follows at the next save.
        if (c.record->Value() >= c.smallest) continue;
        engine::Log::Warning("Saved value {} = {} is out of range; using {}", c.record->Key(), c.record->Value(),
                             c.smallest);
        c.record->SetValue(c.smallest);
    }
}

void PlayerData::CountUp(PlayerPrefsData<int>& counter) {
    // The test comes before the addition because overflow of a signed int is undefined behaviour.
    if (counter.Value() < std::numeric_limits<int>::max()) counter.SetValue(counter.Value() + 1);
}

template <typename F>
void PlayerData::ForEachRecord(F f) {
    // A new record has to be listed here as well as built in Setup, or full saves and clears pass
    // over it.
    IPlayerPrefsData* records[] = {appInfo.get(),  level.get(),    playedGamesCount.get(), money.get(),
                                   isFirstStart.get(), moneyAmountReceived.get(), settings.get(),
                                   gdprAccepted.get(), indexesOfPlacesCharactersReception.get(), appRated.get()};
    for (IPlayerPrefsData* r : records)
        if (r) f(*r);
}

void PlayerData::SaveAll() {
    ForEachRecord([](IPlayerPrefsData& r) { r.Save(); });
}

void PlayerData::ClearAll() {
    ForEachRecord([](IPlayerPrefsData& r) { r.Dispose(); });
}

void PlayerData::ResetData() {
    PlayerData* holder = Instance();
    // The order matters: clearing blanks the stored entries, so Setup finds nothing and takes the
    // defaults, where it would otherwise reload the old values. Dispose alone leaves level at 0;
    // Setup brings it back to 1.
    holder->ClearAll();
    holder->Setup();
    holder->SaveAll();
}

}  // namespace shell
