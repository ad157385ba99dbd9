// A component listed while active: in the list exactly while its hooks say it is active.
#include "engine/core/core_fixture.h"
#include "engine/core/listed_while_active.h"

using namespace engine;

namespace {

// Takes its own type as the base's template argument, so the base can reach the static ActiveList
// and the Listable hook. GetType reports plain Component, as this test type is not registered
// under a name of its own.
class Listed : public ListedWhileActive<Listed> {
public:
    const TypeInfo& GetType() const override { return Component::StaticType(); }
    static inline ComponentList<Listed>* list = nullptr;
    // The argument is ignored: there is one list, and it is null outside the Listing fixture.
    static ComponentList<Listed>* ActiveList(bool) { return list; }
    bool hidden = false;
    // Hiding changes no active state, so the listing has to be updated by hand after the field is
    // written.
    void SetHidden(bool h) {
        hidden = h;
        UpdateListing();
    }

private:
    // Listable is private, and the base calls it.
    friend class ListedWhileActive<Listed>;
    bool Listable() const { return !hidden; }
};

struct Listing : testing_core::EngineFixture {
    ComponentList<Listed> active;
    Listing() { Listed::list = &active; }
    // Runs before the member list is destroyed, so the static never points at a dead list.
    ~Listing() override { Listed::list = nullptr; }
    bool IsListed(Listed* c) const {
        return std::find(active.items().begin(), active.items().end(), c) != active.items().end();
    }
};

TEST_F(Listing, InTheListExactlyWhileActiveListableAndAlive) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* o = GameObject::Create("O", parent->transform());
    Listed* c = o->AddComponent<Listed>();
    Listed* other = GameObject::Create("Other")->AddComponent<Listed>();
    EXPECT_TRUE(IsListed(c));
    c->SetEnabled(false);
    EXPECT_FALSE(IsListed(c));
    c->SetEnabled(true);
    // Only the parent is switched off; c's own object and enabled flag stay on.
    parent->SetActive(false);
    EXPECT_FALSE(IsListed(c));
    parent->SetActive(true);
    EXPECT_TRUE(IsListed(c));
    c->SetHidden(true);
    EXPECT_FALSE(IsListed(c));
    c->SetHidden(false);
    EXPECT_TRUE(IsListed(c));
    // In the order they became active: the one switched back on comes last.
    EXPECT_EQ(active.items(), (std::vector<Listed*>{other, c}));
    // Takes the child O and its component along, but only once the frame has run.
    Destroy(parent);
    Frame();
    EXPECT_EQ(active.items(), std::vector<Listed*>{other});
    Destroy(other);  // a component alone
    Frame();
    EXPECT_TRUE(active.empty());
}

// Leaving and coming back in any order keeps the others in the order they came; Contains and
// empty see only what is listed.
TEST(ComponentListOrder, KeepsTheOrderThroughLeavesAndReturns) {
    int items[6] = {};
    int *a = &items[0], *b = &items[1], *c = &items[2], *d = &items[3], *e = &items[4], *f = &items[5];
    ComponentList<int> list;
    for (int* p : {a, b, c, d, e}) list.Add(p);
    list.Add(c);  // already listed: stays where it is
    list.Remove(b);
    list.Remove(d);
    EXPECT_FALSE(list.Contains(b));
    EXPECT_TRUE(list.Contains(c));
    list.Add(f);
    list.Add(b);
    EXPECT_EQ(list.items(), (std::vector<int*>{a, c, e, f, b}));
    list.Remove(a);
    list.Remove(f);
    list.Add(d);
    list.Remove(d);
    list.Remove(d);  // not listed: nothing happens
    EXPECT_EQ(list.items(), (std::vector<int*>{c, e, b}));
    for (int* p : {b, c, e}) list.Remove(p);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.items().empty());
}

}  // namespace
