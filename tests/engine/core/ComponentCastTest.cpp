/*
 * Holds componentCast to the answers of dynamic_cast over a small family of types chosen for their
 * awkward layouts. The first test puts the same questions repeatedly to a mixed list, so that both
 * fresh and remembered answers are compared. The second goes through GameObject's lookups, where a
 * wrong cast would return the wrong component or miss one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
struct Flier : Behaviour {};
struct Glider : Flier {};
struct Lamp : Behaviour {};
// Not a component itself, so reaching it from a Component pointer is a sideways cast that depends
// on the whole object's type.
struct Wired {
    virtual ~Wired() = default;
};
struct WiredLamp : Lamp, Wired {};
// The component part sits after another base: its cast moves the pointer.
struct Padding {
    virtual ~Padding() = default;
    double x = 0;
};
// Behaviour is the second base here, so a Shifted pointer and its Component pointer hold different
// addresses.
struct Shifted : Padding, Behaviour {};

// Compares the pointers themselves, not just hit or miss, so a remembered offset that is wrong
// fails as well.
template <class T> void expectSameAsDynamicCast(const std::vector<std::unique_ptr<Component>>& all) {
    for (const auto& c : all)
        EXPECT_EQ(componentCast<T>(c.get()), dynamic_cast<T*>(c.get()))
            << typeid(*c).name() << " as " << typeid(T).name();
}
} // namespace

// The remembered answers are dynamic_cast's: on the first question and on every later one, for
// hits, misses, derived types, a second base and a moved pointer, asked in changing orders.
TEST(ComponentCastTest, AnswersAsDynamicCastEveryTime) {
    std::vector<std::unique_ptr<Component>> all;
    // Two objects of each type, so an answer learned from one object is also applied to another of
    // the same type at a different address.
    for (int round = 0; round < 2; ++round) {
        all.push_back(std::make_unique<Glider>());
        all.push_back(std::make_unique<Lamp>());
        all.push_back(std::make_unique<WiredLamp>());
        all.push_back(std::make_unique<Shifted>());
        all.push_back(std::make_unique<Flier>());
    }
    for (int pass = 0; pass < 3; ++pass) {
        expectSameAsDynamicCast<Flier>(all);
        expectSameAsDynamicCast<Glider>(all);
        expectSameAsDynamicCast<Lamp>(all);
        expectSameAsDynamicCast<Wired>(all);
        expectSameAsDynamicCast<WiredLamp>(all);
        expectSameAsDynamicCast<Shifted>(all);
        expectSameAsDynamicCast<Behaviour>(all);
        expectSameAsDynamicCast<Component>(all);
        // Turning the list round makes the next pass meet the types in the opposite order, so an
        // answer must not depend on which type was asked about before.
        std::reverse(all.begin(), all.end());
    }
    EXPECT_EQ(componentCast<Flier>(nullptr), nullptr);
}

TEST(ComponentCastTest, LookupsFindDerivedComponentsAndSkipOthers) {
    Runtime rt;
    GameObject& g = GameObject::create("craft");
    g.addComponent<Lamp>();
    Glider& glider = g.addComponent<Glider>();
    Shifted& shifted = g.addComponent<Shifted>();
    // The second round repeats each lookup once its answer may have been remembered.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(g.getComponent<Flier>(), &glider);
        EXPECT_EQ(g.getComponent<Shifted>(), &shifted);
        // The plain Lamp is a base of WiredLamp, not one itself, so it must not match.
        EXPECT_EQ(g.getComponent<WiredLamp>(), nullptr);
        // Lamp, Glider and Shifted all derive from Behaviour.
        EXPECT_EQ(g.getComponents<Behaviour>().size(), 3u);
    }
}
