#pragma once
// ReceptionStandIn: the reception until the real patient queue exists. It plays the reception
// music, seats the patients in turn (the next one after every completed level), saves the queue
// with the patient to treat last, shows that patient crying and sends the game to the office when
// the accept button is pressed.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"

namespace reception {

class ReceptionStandIn : public engine::Behaviour {
    DENTIST_COMPONENT(ReceptionStandIn, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ReceptionStandIn>& t);

    engine::Ref<engine::Button> acceptCharacterButton;
    engine::Ref<engine::Transform> patientPlace;  // where the front patient sits
    std::string cryAnimationName = "cry";

    // The live stand-in, or null.
    static ReceptionStandIn* Instance();

    void OnCreate() override;
    void OnStart() override;
    void OnDispose() override;

    // The saved queue for this visit: every character, the one whose turn it is last.
    static std::vector<std::string> QueueForVisit(const std::vector<std::string>& characters, int playedGames);
    void StartDentistGame();

private:
    void ShowFrontPatient(const std::string& characterId);

    bool started_ = false;
};

}  // namespace reception
