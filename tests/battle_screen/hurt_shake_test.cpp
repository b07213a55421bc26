/*
 * Drives a hurt shake by steps on a bare node and measures how far the node strays from its rest
 * position, which lies off the origin so that a return to zero would be noticed. Two tests attach
 * the shake directly; the last reaches it through health and hurt feedback.
 */
#include "battle_screen/units/hurt_shake.h"

#include <gtest/gtest.h>

#include "battle/units/health.h"
#include "battle_screen/units/hurt_feedback.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace battle_screen {
namespace {

using engine::Vec2;

constexpr Vec2 Rest{30, 40};

class Shaking : public testing::Test, protected test::TestEngine {
protected:
    Shaking() { picture->transform.position = Rest; }

    float Displacement() const { return engine::Distance(picture->transform.position, Rest); }

    bool paused = false;
    engine::Ref<engine::Node> picture = engine::Node::Create("Picture");
};

TEST_F(Shaking, ASecondHitRestartsTheShakeAboutTheSameRestPosition) {
    const auto shake = RectHurtShake::Attach(picture, {});
    shake->Shake();
    Step(6);
    EXPECT_GT(Displacement(), 0);
    EXPECT_LE(Displacement(), 3.01f);

    shake->Shake();
    // This is twelve steps after the first hit but six after the second. A shake is over within
    // ten, so one still running here shows that the second hit restarted it.
    Step(6);
    EXPECT_TRUE(shake->IsRunning());
    Step(4);
    EXPECT_FALSE(shake->IsRunning());
    EXPECT_EQ(picture->transform.position, Rest);
}

TEST_F(Shaking, APauseRefusesNewShakesAndFreezesARunningOne) {
    const auto shake = RectHurtShake::Attach(picture, [this] { return paused; });
    paused = true;
    shake->Shake();
    EXPECT_FALSE(shake->IsRunning());

    paused = false;
    shake->Shake();
    Step(2);
    paused = true;
    const Vec2 frozen = picture->transform.position;
    Wait(1);
    EXPECT_EQ(picture->transform.position, frozen);
    paused = false;
    Step();
    EXPECT_TRUE(shake->IsRunning());

    // Going inactive in mid-shake must put the node back, or it would stay displaced.
    picture->SetActive(false);
    EXPECT_EQ(picture->transform.position, Rest);
}

TEST_F(Shaking, ASpriteFlashesAtEveryHitButShakesOnlyForLostHealth) {
    constexpr engine::Color own{0.2f, 0.4f, 0.6f, 1};
    const auto sprite = picture->Add<engine::SpriteRenderer>();
    sprite->color = own;
    picture->Add<HurtFeedback>()->disableOnDeath = {nullptr, sprite};
    const auto health = picture->Get<battle::Health>();
    health->SetMaxShield(5, true);

    // The shield of 5 swallows this hit whole, so the sprite turns white but stays put. The same
    // hit again finds no shield and costs health.
    health->TakeDamage(5);
    Step(2);
    EXPECT_EQ(sprite->color, engine::Color::White());
    EXPECT_EQ(Displacement(), 0);

    health->TakeDamage(5);
    Step(2);
    EXPECT_GT(Displacement(), 0);
    Wait(0.2f);
    EXPECT_EQ(sprite->color, own);
    EXPECT_NEAR(Displacement(), 0, 1e-4f);

    health->Kill();
    EXPECT_FALSE(sprite->IsEnabled());
}

}  // namespace
}  // namespace battle_screen
