/*
 * Fits braces from a two-piece tray onto three teeth and checks what the operation does with the
 * targets, the tray, the wires and the end event. The targets come from a template whose last two
 * entries are the end targets, which are not fitted by hand but filled in after the last tooth. A
 * fitted target leaves the operation's list, and the used piece is replaced in its tray slot by a
 * fresh copy. A test must therefore read a slot again after each fit, and keep the old pointer
 * when it wants to compare.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "mouth_fixture.h"
#include "office/topmost_sorting.h"
#include "operations/set_braces_mechanic.h"

namespace {

using operations::Braces;
using operations::BracesTarget;
using operations::SetBracesMechanic;

// Targets on teeth 0, 1 and 2 (neighbours in a row), then the end targets on teeth 0 and 3.
std::string Target(int id, const char* name, int tooth, const std::string& neighbours) {
    // Ids are derived from the object's id: with 10, the BracesTarget is 11, the two sprites 12
    // and 13, and their objects 14 and 15. Calls must therefore space their ids at least six
    // apart. Teeth stand two units apart from x = -3, so tooth 3 is at x = 3. The neighbours
    // argument is pasted after the last field and has to bring its own leading comma.
    return fmt::format(
        R"({{"id": {0}, "name": "{1}", "transform": {{"position": [{2}, 0, 0]}},
            "components": [{{"id": {3}, "type": "BracesTarget", "fields": {{"relatedToothIndex": {4}, "braceObject": {5},
                "braceMetalInstall": {6}, "redBrace": "treatment/brace_red", "greenBrace": "treatment/brace_green",
                "blueBrace": "treatment/brace_blue", "redMetalInstall": "treatment/brace_metal"{7}}}}},
                           {{"type": "LineRenderer", "enabled": false}}],
            "children": [{{"id": {8}, "name": "Body", "active": false, "components": [{{"id": {5}, "type": "SpriteRenderer"}}]}},
                         {{"id": {9}, "name": "Metal", "active": false, "components": [{{"id": {6}, "type": "SpriteRenderer"}}]}}]}})",
        id, name, -3 + 2 * tooth, id + 1, tooth, id + 2, id + 3, neighbours, id + 4, id + 5);
}

// Neighbours are given by component id, so 21 means the BracesTarget of object 20. The end targets
// point inwards at T0 and T2, but nothing points back at them. They must stay last, because the
// operation picks them by position.
std::string TargetsJson() {
    return R"({"id": 1, "name": "BracesTargets", "children": [)" + Target(10, "T0", 0, R"(, "rightNeighbor": 21)") +
           ", " + Target(20, "T1", 1, R"(, "leftNeighbor": 11, "rightNeighbor": 31)") + ", " +
           Target(30, "T2", 2, R"(, "leftNeighbor": 21)") + ", " + Target(40, "LeftMini", 0, R"(, "rightNeighbor": 11)") +
           ", " + Target(50, "RightMini", 3, R"(, "leftNeighbor": 31)") + "]}";
}

// The tray with a blue piece at its origin and a red one a unit to the right. There is no green
// piece, so a green brace on a tooth can only come from the operation itself. The Recorder writes
// the end event to the journal as "driver:end".
std::string Extra() {
    return R"(, {"id": 400, "name": "BracesRoot", "transform": {"position": [6, -3, 0]}, "children": [
          {"id": 401, "name": "Blue", "components": [{"id": 402, "type": "SpriteRenderer", "fields": {"sortingLayerName": "Tools"}},
             {"type": "BoxCollider2D"}, {"id": 403, "type": "Braces", "fields": {"braceType": "Blue"}}]},
          {"id": 404, "name": "Red", "transform": {"position": [1, 0, 0]}, "components": [{"type": "SpriteRenderer"},
             {"type": "BoxCollider2D"}, {"id": 406, "type": "Braces", "fields": {"braceType": "Red"}}]}]},
        {"id": 90, "name": "Driver", "components": [{"id": 91, "type": "Recorder", "fields": {"label": "driver"}}]})";
}

struct BracesFixture : testing_operations::MouthFixture {
    SetBracesMechanic* op = nullptr;
    // Shared with the progress listener, which holds its own reference and so never writes into a
    // vector that is already destroyed.
    std::shared_ptr<std::vector<float>> progress = std::make_shared<std::vector<float>>();

    BracesFixture() {
        const std::string fields = R"({"id": 3, "type": "SetBracesMechanic", "fields": {)" + BaseFields() +
                                   R"(, "deviations": [0.4, 0.4], "bracesRoot": 400, "braces": [403, 406],
              "onEndMechanic": [{"target": 90, "type": "Recorder", "method": "Mark", "argument": "end"}]}})";
        op = MakeOperation<SetBracesMechanic>(fields, Extra(), &SetBracesMechanic::bracesTargetsTemplate,
                                              TargetsJson().c_str(), false);
        op->OnMechanicProgress.Subscribe([p = progress](float v) { p->push_back(v); });
    }
    // Searches inactive objects too. An unknown name gives null, which the tests dereference
    // without a check, so the names must match the template's.
    BracesTarget* T(const char* name) const {
        for (auto* t : engine::GameObject::FindObjectsOfType<BracesTarget>(true))
            if (t->name() == name) return t;
        return nullptr;
    }
    // Gives whatever lies in the tray slot now: after a fit that is the fresh copy and no longer
    // the piece that was used.
    Braces* Piece(int index) const { return op->braces.at(index).Get(); }
    // Skips the finger: the piece is placed right on the target, and the operation's check in the
    // next frame does the fitting.
    void Fit(int piece, const char* target) {
        Put(Piece(piece), T(target)->WorldPosition());
        Frame();
    }
    static engine::LineRenderer* Line(BracesTarget* t) { return t->lineRenderer.Get(); }
};

TEST_F(BracesFixture, SetUpTakesTheEndTargetsFromTheEndOfTheTemplate) {
    // Five targets in the template less the two end targets leave three to be fitted. That count
    // is also what progress is measured against.
    ASSERT_EQ(op->targets.size(), 3u);
    EXPECT_EQ(op->targets[0].Get(), T("T0"));
    EXPECT_EQ(op->leftMiniBracesTarget.Get(), T("LeftMini"));
    EXPECT_EQ(op->rightMiniBracesTarget.Get(), T("RightMini"));
    EXPECT_EQ(op->_startTargetsCount, 3);
    EXPECT_EQ(op->startBraces.size(), 3u);
    EXPECT_EQ(T("T1")->relatedTooth.Get(), ToothAt(1));
    EXPECT_TRUE(T("T0")->transform()->IsChildOf(office::DentistGameManager::Instance()->skeletonCharacterMouth->transform()));
}

TEST_F(BracesFixture, ABraceDraggedOntoAToothIsFittedAndAFreshOneFadesInAtTheTray) {
    Braces* red = Piece(1);
    const engine::Vec3 home = red->transform()->localPosition();
    PressAt(red->transform()->position());
    EXPECT_EQ(red->bracePart->sortingOrder, office::kHeldSortingOrder);  // drawn above everything while held
    DragTo(T("T1")->WorldPosition(), 20);

    // The finger is still down here: the fit happens during the drag, as soon as the piece is
    // within reach, and does not wait for the release.
    EXPECT_EQ(op->targets.size(), 2u);
    BracesTarget* t1 = T("T1");
    EXPECT_TRUE(t1->isBraceSetup);
    EXPECT_TRUE(t1->braceObject->gameObject()->activeSelf());
    EXPECT_EQ(engine::Resources::PathOf(t1->braceObject->sprite.get()), "treatment/brace_red");
    EXPECT_EQ(engine::Resources::PathOf(t1->braceMetalInstall->sprite.get()), "treatment/brace_metal");
    EXPECT_FLOAT_EQ(t1->ProgressOnTarget(), 1);

    Braces* fresh = Piece(1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, red);
    EXPECT_EQ(fresh->braceType, operations::BraceType::Red);
    EXPECT_EQ(fresh->transform()->localPosition(), home);
    // The scene gives the red piece no sorting layer, so its copy has to lie on the default one
    // and not on a layer left over from being held.
    EXPECT_EQ(fresh->bracePart->sortingLayerName, "Default");
    EXPECT_LT(fresh->bracePart->color.a, 0.2f);  // fading in
    Seconds(0.5);
    EXPECT_FLOAT_EQ(fresh->bracePart->color.a, 1);
    Release();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Braces>().size(), 2u);  // the used one is gone
    // One of three targets fitted gives 1/3.
    EXPECT_NEAR(progress->back(), 1.0f / 3, 1e-5f);
}

TEST_F(BracesFixture, WiresJoinFittedNeighboursAndTheLastFitCrownsTheEndTargets) {
    // T0 and T2 are fitted first because they are not neighbours: with T1 still bare, no wire has
    // two ends to join.
    Fit(0, "T0");
    Fit(0, "T2");
    EXPECT_FALSE(Line(T("T0"))->enabled());  // no fitted neighbour yet
    Fit(1, "T1");
    // A wire runs from the target's own brace at point 0 to the neighbour's brace at point 1, so
    // the order of the arguments counts.
    auto joins = [](engine::LineRenderer* line, BracesTarget* a, BracesTarget* b) {
        return line->enabled() && line->GetPosition(0) == a->braceObject->transform()->position() &&
               line->GetPosition(1) == b->braceObject->transform()->position();
    };
    EXPECT_TRUE(joins(Line(T("T0")), T("T0"), T("T1")));
    // T1 has fitted neighbours on both sides and its wire goes to the right one. T2 has only a
    // left neighbour, so its wire goes back to T1.
    EXPECT_TRUE(joins(Line(T("T1")), T("T1"), T("T2")));
    EXPECT_TRUE(joins(Line(T("T2")), T("T2"), T("T1")));

    EXPECT_TRUE(op->targets.empty());
    for (const char* end : {"LeftMini", "RightMini"})
        EXPECT_EQ(engine::Resources::PathOf(T(end)->braceObject->sprite.get()), "treatment/brace_green") << end;
    EXPECT_TRUE(joins(Line(T("LeftMini")), T("LeftMini"), T("T0")));
    // 1.9 s is too early and 2.1 s is late enough, which pins the end event to about two seconds
    // after the last fit.
    Seconds(1.9);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "driver:end"), 0);
    Seconds(0.2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "driver:end"), 1);
}

TEST_F(BracesFixture, OnePieceIsFittedPerFrameFirstTargetFirst) {
    // Both pieces inside targets: T2 holds the first piece, T0 the second; T0 comes first in the list.
    Put(Piece(0), T("T2")->WorldPosition());
    Put(Piece(1), T("T0")->WorldPosition());
    // Kept to show that the blue piece is left alone in the first frame. If the pieces were
    // searched before the targets, blue would be fitted to T2 first.
    Braces* blue = Piece(0);
    Frame();
    EXPECT_TRUE(T("T0")->isBraceSetup);
    EXPECT_EQ(engine::Resources::PathOf(T("T0")->braceObject->sprite.get()), "treatment/brace_red");
    EXPECT_FALSE(T("T2")->isBraceSetup);
    EXPECT_EQ(Piece(0), blue);
    Frame();
    EXPECT_TRUE(T("T2")->isBraceSetup);
}

TEST_F(BracesFixture, APieceLetGoOverAFittedToothSlidesBackToTheTray) {
    // Fitting T0 takes it off the list, so the next piece held over that tooth finds no target
    // there. The two targets counted at the end are those this fit left over.
    Fit(0, "T0");
    // The fresh copy, as the first blue piece was used up on T0.
    Braces* blue = Piece(0);
    const engine::Vec3 home = blue->transform()->localPosition();
    PressAt(blue->transform()->position());
    DragTo(T("T0")->WorldPosition(), 10);
    Release();
    EXPECT_EQ(Piece(0), blue);
    Seconds(0.15);
    EXPECT_EQ(blue->transform()->localPosition(), home);
    EXPECT_EQ(op->targets.size(), 2u);
}

}  // namespace
