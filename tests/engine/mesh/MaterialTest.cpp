/*
 * Checks that a material keeps its values in range whether they come through the constructor, the
 * setters or Create, and that arguments left out of Create fall back to the class's default
 * constants.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/mesh/Material.h"

namespace engine {
namespace {

TEST(MaterialTest, OutOfRangeValuesAreClampedAndNonNumbersIgnored) {
    Material material({1.5f, -0.5f, 0.5f, 2.0f});
    EXPECT_EQ(material.color(), glm::vec4(1.0f, 0.0f, 0.5f, 1.0f));
    // Each channel is judged alone: the NaN red keeps its earlier 1.0 while the other three take
    // their new values.
    material.SetColor({std::nanf(""), 0.25f, 0.25f, 1.0f});
    EXPECT_EQ(material.color(), glm::vec4(1.0f, 0.25f, 0.25f, 1.0f));

    // Zero is raised to the minimum rather than refused.
    material.SetShininess(0.0f);
    EXPECT_EQ(material.shininess(), Material::MIN_SHININESS);
    material.SetSpecularStrength(-1.0f);
    EXPECT_EQ(material.specularStrength(), 0.0f);
    // Rim strength has not been set before, so ignoring the NaN leaves the default in place.
    material.SetRimStrength(std::nanf(""));
    EXPECT_EQ(material.rimStrength(), Material::DEFAULT_RIM_STRENGTH);
}

TEST(MaterialTest, CreateSetsEveryGivenValueAndKeepsTheRestAtTheirDefaults) {
    const auto key = Material::Create("Key", {0.9f, 0.8f, 0.3f, 1.0f}, MaterialKind::Lit, 1.0f, 96.0f);
    EXPECT_EQ(key->name(), "Key");
    EXPECT_EQ(key->color(), glm::vec4(0.9f, 0.8f, 0.3f, 1.0f));
    EXPECT_EQ(key->kind(), MaterialKind::Lit);
    EXPECT_EQ(key->specularStrength(), 1.0f);
    EXPECT_EQ(key->shininess(), 96.0f);
    EXPECT_EQ(key->rimStrength(), Material::DEFAULT_RIM_STRENGTH);

    const auto glow = Material::Create("Glow", glm::vec4(1.0f), MaterialKind::Unlit);
    EXPECT_EQ(glow->specularStrength(), Material::DEFAULT_SPECULAR_STRENGTH);
    EXPECT_EQ(glow->shininess(), Material::DEFAULT_SHININESS);
}

}  // namespace
}  // namespace engine
