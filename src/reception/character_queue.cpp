/*
 * Registers the component and exposes its patient list and two of its methods by name; the picture
 * queue itself is not exposed.
 */
#include "reception/character_queue.h"

namespace reception {

DENTIST_REGISTER_COMPONENT(CharacterQueue)

void CharacterQueue::Reflect(engine::TypeBuilder<CharacterQueue>& t) {
    t.Field("listOfCharacters", &CharacterQueue::listOfCharacters)
        .Method("RemoveFromQueue", &CharacterQueue::RemoveFromQueue)
        .Method("UpdateUIQueueView", &CharacterQueue::UpdateUIQueueView);
}

}  // namespace reception
