/*
 * Shows a fitted brace on its tooth and wires it to its neighbours. UpdateView switches the brace
 * and its metal base on, picks both sprites by colour, marks the target as set up and then asks
 * for the wire. A wire needs both ends set up, so the first of two neighbours to be fitted draws
 * nothing and the second one draws the line. Hints and progress are handed on to the related
 * tooth.
 */
#include "operations/braces_target.h"

#include "engine/core/transform.h"
#include "office/character_mouth.h"
#include "office/dentist_game_manager.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(BracesTarget)

void BracesTarget::Reflect(engine::TypeBuilder<BracesTarget>& t) {
    t.Field("relatedToothIndex", &BracesTarget::relatedToothIndex)
        .Field("relatedTooth", &BracesTarget::relatedTooth)
        .Field("braceObject", &BracesTarget::braceObject)
        .Field("braceMetalInstall", &BracesTarget::braceMetalInstall)
        .Field("blueBrace", &BracesTarget::blueBrace)
        .Field("greenBrace", &BracesTarget::greenBrace)
        .Field("redBrace", &BracesTarget::redBrace)
        .Field("violetBrace", &BracesTarget::violetBrace)
        .Field("yellowBrace", &BracesTarget::yellowBrace)
        .Field("blueMetalInstall", &BracesTarget::blueMetalInstall)
        .Field("greenMetalInstall", &BracesTarget::greenMetalInstall)
        .Field("redMetalInstall", &BracesTarget::redMetalInstall)
        .Field("violetMetalInstall", &BracesTarget::violetMetalInstall)
        .Field("yellowMetalInstall", &BracesTarget::yellowMetalInstall)
        .Field("leftNeighbor", &BracesTarget::leftNeighbor)
        .Field("rightNeighbor", &BracesTarget::rightNeighbor)
        .Field("lineRenderer", &BracesTarget::lineRenderer)
        .Method("MakeBracesLine", &BracesTarget::MakeBracesLine);
}

// References set in data win over the lookups here. Without a driver or a mouth relatedTooth stays
// empty, and the hint methods then do nothing.
void BracesTarget::OnCreate() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (relatedTooth) return;
    if (office::DentistGameManager* driver = office::DentistGameManager::Instance(); driver && driver->skeletonCharacterMouth)
        relatedTooth = driver->skeletonCharacterMouth->GetToothByIndex(relatedToothIndex);
}

void BracesTarget::UpdateView(BraceType braceType) {
    if (braceObject) braceObject->gameObject()->SetActive(true);
    if (braceMetalInstall) braceMetalInstall->gameObject()->SetActive(true);
    // Both stay null for a value outside the five colours, and the sprites are then left as they
    // were.
    const std::shared_ptr<engine::Sprite>* body = nullptr;
    const std::shared_ptr<engine::Sprite>* metal = nullptr;
    switch (braceType) {
        case BraceType::Blue: body = &blueBrace, metal = &blueMetalInstall; break;
        case BraceType::Green: body = &greenBrace, metal = &greenMetalInstall; break;
        case BraceType::Red: body = &redBrace, metal = &redMetalInstall; break;
        case BraceType::Violet: body = &violetBrace, metal = &violetMetalInstall; break;
        case BraceType::Yellow: body = &yellowBrace, metal = &yellowMetalInstall; break;
    }
    if (body && braceObject) braceObject->sprite = *body;
    if (metal && braceMetalInstall) braceMetalInstall->sprite = *metal;
    // Must be set before the wire is drawn, because MakeBracesLine tests this target's own flag as
    // well as the neighbour's.
    isBraceSetup = true;
    MakeBracesLine();
}

// Both calls write the same two points of one line renderer, so the order matters: the right
// neighbour comes last and overwrites the line to the left one.
void BracesTarget::MakeBracesLine() {
    if (!braceObject) return;
    if (BracesTarget* left = leftNeighbor.Get(); left && left->isBraceSetup && isBraceSetup && left->braceObject)
        MakeLineWithNeighbor(braceObject->transform(), left->braceObject->transform());
    if (BracesTarget* right = rightNeighbor.Get(); right && right->isBraceSetup && isBraceSetup && right->braceObject)
        MakeLineWithNeighbor(braceObject->transform(), right->braceObject->transform());
}

// Point 0 is this target's brace and point 1 the neighbour's, both as they stand at the time of
// the call.
void BracesTarget::MakeLineWithNeighbor(engine::Transform* start, engine::Transform* end) {
    if (!lineRenderer || !start || !end) return;
    lineRenderer->SetEnabled(true);
    lineRenderer->SetPosition(0, start->position());
    lineRenderer->SetPosition(1, end->position());
}

void BracesTarget::Hint() {
    if (relatedTooth) relatedTooth->HintTooth();
}

void BracesTarget::DisableHint() {
    if (relatedTooth) relatedTooth->DisableHint();
}

// Progress goes two ways: to the base class through SetProgressOnTarget and to the tooth, if there
// is one.
void BracesTarget::SetProgress(float progressOnTarget) {
    SetProgressOnTarget(progressOnTarget);
    if (relatedTooth) relatedTooth->SetProgress(progressOnTarget);
}

}  // namespace operations
