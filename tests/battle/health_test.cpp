/*
 * Checks how one unit's health and shield answer hits, heals, kills and changed caps, and which
 * events each change raises. The fixture watches five events of a single player, and their texts
 * gather in seen in the order they fire. A test starts from that fresh unit, with 20 health and no
 * shield, or calls Prepare to set a shield.
 */
#include <gmock/gmock.h>

#include <limits>

#include "battle/bare_fight.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HealthTest : public testing::Test, public test::BareFight {
protected:
    HealthTest() {
        Watch(health.Damaged, "Damaged");
        Watch(health.HealthChanged, "Health");
        Watch(health.Healed, "Healed");
        Watch(health.ShieldChanged, "Shield");
        Watch(health.Died, "Died");
    }

    // ResetHealth leaves the shield at its cap of 999, so for a shield of 10 the call takes off
    // 989. Clearing seen comes last, or the set-up's own events would be compared too.
    void Prepare(int shield) {
        health.ResetHealth();
        health.RemoveShield(static_cast<float>(999 - shield));
        seen.clear();
    }

    Health& health = *AddPlayer()->Health();
};

TEST_F(HealthTest, AHitIsFlooredAndTakesTheShieldFirstAsItsPreviewSays) {
    // Damage is floored, then the shield pays before health: 15 against shield 10 costs 10 and 5.
    // A hit of 0.9 still raises Damaged with 0, and 1e20 is held at INT_MAX.
    const struct {
        int shield;
        float damage;
        DamagePreview outcome;
        std::vector<std::string> events;
    } cases[] = {
        {0, 4.5f, {4, 0, 4, false}, {"Damaged 4", "Health 16 20"}},
        {5, 0.9f, {0, 0, 0, false}, {"Damaged 0"}},
        {10, 7, {7, 7, 0, false}, {"Shield 3 999", "Damaged 7"}},
        {10, 15, {15, 10, 5, false}, {"Shield 0 999", "Damaged 15", "Health 15 20"}},
        {0, 20, {20, 0, 20, true}, {"Damaged 20", "Health 0 20", "Died"}},
        {1, 1e20f, {INT_MAX, 1, 20, true}, {"Shield 0 999", "Damaged 2147483647", "Health 0 20", "Died"}},
    };
    for (const auto& hit : cases) {
        SCOPED_TRACE(hit.damage);
        Prepare(hit.shield);
        EXPECT_EQ(health.PreviewDamage(hit.damage), hit.outcome);
        health.TakeDamage(hit.damage);
        EXPECT_EQ(seen, hit.events);
        EXPECT_EQ((DamagePreview{health.LastRawDamage(), health.LastShieldAbsorbed(), health.LastHealthDamage(),
                                 health.IsDead()}),
                  hit.outcome);
    }
}

TEST_F(HealthTest, NegativeHitsAndEverythingDoneToTheDeadAreIgnored) {
    health.TakeDamage(3);
    seen.clear();
    health.TakeDamage(-1);
    EXPECT_EQ(health.LastRawDamage(), 3);
    // Kill takes the 17 health left after the hit of 3 and raises no Damaged.
    health.Kill();
    EXPECT_EQ(health.LastHealthDamage(), 17);
    EXPECT_THAT(TakeSeen(), ElementsAre("Health 0 20", "Died"));

    health.TakeDamage(5);
    health.Heal(5);
    health.AddShield(5);
    health.Kill();
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(health.PreviewDamage(5), (DamagePreview{0, 0, 0, true}));
}

TEST_F(HealthTest, RepeatedHitsStopAtDeathAsTheirPreviewSays) {
    // With shield 10, the first hit of 10 costs no health and the next two take 20, so 3 of 5
    // land. A count of 0 lands one hit.
    const struct {
        int shield;
        float perHit;
        int count, landed, lost;
    } cases[] = {{0, 12, 3, 2, 20}, {10, 10, 5, 3, 20}, {4, 3, 3, 3, 5}, {0, 6, 0, 1, 6}, {0, -1, 4, 4, 0}};
    for (const auto& volley : cases) {
        SCOPED_TRACE(volley.perHit);
        Prepare(volley.shield);
        EXPECT_EQ(health.PreviewDamageRepeated(volley.perHit, volley.count), volley.landed);
        int landed = -1;
        EXPECT_EQ(health.TakeDamageRepeated(volley.perHit, volley.count, landed), volley.lost);
        EXPECT_EQ(landed, volley.landed);
    }
}

TEST_F(HealthTest, HealsAndShieldsStopAtTheirCaps) {
    Prepare(995);
    health.Heal(10);
    health.SetHealth(15);
    health.Heal(std::numeric_limits<float>::infinity());
    // Only 4 more fit under 999, yet LastShieldGained gives the 10 asked for.
    health.AddShield(10);
    EXPECT_EQ(health.LastShieldGained(), 10);
    health.ClearShield();
    EXPECT_EQ(health.LastShieldGained(), 0);
    health.SetMaxShield(0, true);
    health.AddShield(10);
    EXPECT_THAT(
        seen, ElementsAre("Health 15 20", "Health 20 20", "Healed 5", "Shield 999 999", "Shield 0 999", "Shield 0 0"));
}

TEST_F(HealthTest, SettingHealthKillsAndRevivesQuietly) {
    // SetHealth clamps to the range from 0 to the maximum and raises no Died, even at 0.
    health.SetHealth(-4);
    EXPECT_TRUE(health.IsDead());
    health.IncreaseMaxHealth(5, true);
    health.SetHealth(99);
    EXPECT_FALSE(health.IsDead());
    health.SetMaxHealth(8, false);
    EXPECT_THAT(seen, ElementsAre("Health 0 20", "Health 0 25", "Health 25 25", "Health 8 8"));
}

TEST_F(HealthTest, AUnitHitAgainDuringTheKillingHitDiesOnce) {
    const auto echo = health.Damaged.Subscribe([&](int raw) {
        // The nested hit has a raw damage of 1, so this test ends the recursion.
        if (raw > 1) health.TakeDamage(1);
    });
    health.TakeDamage(30);
    EXPECT_EQ(std::ranges::count(seen, "Died"), 1);
}

TEST_F(HealthTest, AUnitHealedDuringTheKillingHitLives) {
    // Health is already 0 when Damaged fires, and death is settled only afterwards, so healing 3
    // here saves the unit.
    const auto rescue = health.Damaged.Subscribe([&](int) { health.Heal(3); });
    health.TakeDamage(30);
    EXPECT_FALSE(health.IsDead());
    EXPECT_EQ(health.CurrentHealth(), 3);
}

}  // namespace
}  // namespace battle
