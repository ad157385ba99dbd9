#pragma once
// PlayerData: the one holder of every saved record, reached through PlayerData::Instance() (the
// engine's service table).
// A holder belongs to the scene it lives in; when that scene unloads, the next Instance() makes
// a new one, which reloads every value from the store.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/services.h"
#include "shell/player_prefs_data.h"
#include "shell/saved_records.h"

namespace shell {

class PlayerData : public engine::Behaviour {
    DENTIST_COMPONENT(PlayerData, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<PlayerData>&) {}

    // The live holder: an existing PlayerData of the loaded scenes, or a new "[PlayerData]" object.
    static PlayerData* Instance();

    // Declaration order: the order of a full save and of a full clear.
    std::unique_ptr<PlayerPrefsData<AppInfo>> appInfo;
    std::unique_ptr<PlayerPrefsData<int>> level;
    std::unique_ptr<PlayerPrefsData<int>> playedGamesCount;
    std::unique_ptr<PlayerPrefsData<int>> money;
    std::unique_ptr<PlayerPrefsData<bool>> isFirstStart;
    std::unique_ptr<PlayerPrefsData<int>> moneyAmountReceived;
    std::unique_ptr<PlayerPrefsData<Settings>> settings;
    std::unique_ptr<PlayerPrefsData<bool>> gdprAccepted;
    std::unique_ptr<PlayerPrefsData<IndexesOfPlaces>> indexesOfPlacesCharactersReception;
    std::unique_ptr<PlayerPrefsData<bool>> appRated;

    void OnCreate() override;

    void Setup();
    void SaveAll();
    // Adds one to a saved counter, stopping at the largest int instead of wrapping round.
    static void CountUp(PlayerPrefsData<int>& counter);
    void ClearAll();
    static void ResetData();

private:
    template <typename F> void ForEachRecord(F f);
    void ClampCounters();
    engine::ServiceEntry<PlayerData> service_;
};

}  // namespace shell
