#pragma once
// CharacterQueue: a first-in-first-out queue of patient pictures beside a list of patients. The
// reception's driver keeps its own queue; this one is for scenes that show pictures in a row.
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "office/animal_dentist_character.h"

namespace reception {

class CharacterQueue : public engine::Behaviour {
    DENTIST_COMPONENT(CharacterQueue, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<CharacterQueue>& t);

    std::deque<engine::Ref<engine::Image>> charactersQueue;
    std::vector<engine::Ref<office::AnimalDentistCharacter>> listOfCharacters;

    void AddToQueue(engine::Image* characterImage) { charactersQueue.emplace_back(characterImage); }
    // Drops the oldest picture, if any.
    void RemoveFromQueue() {
        if (!charactersQueue.empty()) charactersQueue.pop_front();
    }
    // The pictures are shown by the scene; nothing to refresh.
    void UpdateUIQueueView() {}
};

}  // namespace reception
