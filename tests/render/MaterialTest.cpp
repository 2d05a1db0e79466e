/*
 * Checks that a material clamps out-of-range numbers and ignores NaN, in its setters as in its
 * constructor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Material.h"

namespace engine {
namespace {

TEST(MaterialTest, OutOfRangeValuesAreClampedAndNonNumbersIgnored) {
    Material material({1.5f, -0.5f, 0.5f, 2.0f});
    EXPECT_EQ(material.color(), glm::vec4(1.0f, 0.0f, 0.5f, 1.0f));
    // The NaN red keeps the 1.0 stored by the constructor, while the other three components are
    // still taken.
    material.SetColor({std::nanf(""), 0.25f, 0.25f, 1.0f});
    EXPECT_EQ(material.color(), glm::vec4(1.0f, 0.25f, 0.25f, 1.0f));

    material.SetShininess(0.0f);
    EXPECT_EQ(material.shininess(), Material::MIN_SHININESS);
    material.SetSpecularStrength(-1.0f);
    EXPECT_EQ(material.specularStrength(), 0.0f);
    material.SetRimStrength(std::nanf(""));
    EXPECT_EQ(material.rimStrength(), Material::DEFAULT_RIM_STRENGTH);
}

}  // namespace
}  // namespace engine
