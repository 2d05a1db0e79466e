/*
 * Turns a flat outline into a solid centred on z = 0, with walls, optional rounded bevels and two
 * caps. The outline is cleaned first, because the triangle indices, wall columns and cap corners
 * all count on the same list of counter-clockwise points. Columns describes the walls going round
 * the outline and Stages their profile from front to back; AddWalls crosses the two into a grid of
 * vertices. The caps get vertices of their own, so their flat normals stay apart from the walls'.
 */
#include "engine/mesh/Extruder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/mesh/PolygonTriangulator.h"

namespace engine {
namespace {

constexpr float SAME_PLACE_EPSILON = 1e-6f;
// A very sharp corner would throw its inset point far away; the bevel is cut short there instead.
constexpr float MAX_MITER_LENGTH = 4.0f;

// The wall's cross-section at one depth: how far the outline is pulled in and which way the surface faces
// (angle 0 straight out, +90 forward, -90 back).
struct Stage {
    float z;
    float inset;
    float angle;
};

// One column of wall vertices. A hard corner has two, one per side, with the same place but their own
// normal.
struct Column {
    glm::vec2 position;
    glm::vec2 miter;
    glm::vec2 normal;
    float u;
    // Whether a wall face runs from this column to the next one.
    bool joinsNext;
};

std::vector<glm::vec2> CleanOutline(const std::vector<glm::vec2>& outline) {
    std::vector<glm::vec2> points;
    for (const glm::vec2& point : outline) {
        if (points.empty() || glm::distance(points.back(), point) > SAME_PLACE_EPSILON) {
            points.push_back(point);
        }
    }
    // An outline that repeats its first point at the end loses the repeat; kept, it would make an
    // edge of zero length, which has no normal.
    while (points.size() > 1 && glm::distance(points.back(), points.front()) <= SAME_PLACE_EPSILON) {
        points.pop_back();
    }
    if (points.size() < 3) {
        throw std::invalid_argument("MeshBuilder: an extrusion's outline needs three distinct points");
    }
    const float area = PolygonTriangulator::SignedArea(points);
    if (std::abs(area) <= SAME_PLACE_EPSILON * SAME_PLACE_EPSILON) {
        throw std::invalid_argument("MeshBuilder: an extrusion's outline has no area");
    }
    // Outward normals and face winding rely on counter-clockwise order. Reversing makes the last
    // point the first, so the wall's seam moves there.
    if (area < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

// For a counter-clockwise outline the outside is on the right of each edge.
glm::vec2 OutwardNormal(const glm::vec2& from, const glm::vec2& to) {
    const glm::vec2 edge = glm::normalize(to - from);
    return {edge.y, -edge.x};
}

// Moving a corner by -inset * miter keeps it `inset` away from both of its edges.
glm::vec2 Miter(const glm::vec2& before, const glm::vec2& after) {
    // At a square corner with normals (1, 0) and (0, 1) the miter is (1, 1), so an inset of 0.1
    // moves the corner 0.1 from both edges. The lower bound avoids dividing by zero where the
    // outline doubles back on itself.
    glm::vec2 miter = (before + after) / std::max(1.0f + glm::dot(before, after), 1e-3f);
    const float length = glm::length(miter);
    return length > MAX_MITER_LENGTH ? miter * (MAX_MITER_LENGTH / length) : miter;
}

std::vector<Column> Columns(const std::vector<glm::vec2>& points, float smoothAngle) {
    const std::size_t count = points.size();
    std::vector<float> distance(count + 1, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        // The last entry includes the edge back to the first point. A unit square gives u = 0,
        // 0.25, 0.5 and 0.75 at its corners.
        distance[i + 1] = distance[i] + glm::distance(points[i], points[(i + 1) % count]);
    }
    const float perimeter = distance[count];
    const float smoothCosine = std::cos(glm::radians(std::clamp(smoothAngle, 0.0f, 180.0f)));

    std::vector<Column> columns;
    Column closing{};
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2& point = points[i];
        const glm::vec2 before = OutwardNormal(points[(i + count - 1) % count], point);
        const glm::vec2 after = OutwardNormal(point, points[(i + 1) % count]);
        const glm::vec2 miter = Miter(before, after);
        const float u = distance[i] / perimeter;
        // The dot product is the cosine of the turn, so a larger value means a gentler corner:
        // with smoothAngle 30 (cosine 0.866) a 20 degree turn (0.940) shares one normal and a
        // square corner (0) is split.
        const bool smooth = glm::dot(before, after) > smoothCosine;
        const Column arriving{point, miter, smooth ? glm::normalize(before + after) : before, u, false};
        const Column leaving{point, miter, smooth ? arriving.normal : after, u, true};
        // The seam sits at the first point: walls start there at u = 0 and end there at u = 1.
        if (i == 0) {
            closing = arriving;
            closing.u = 1.0f;
        } else if (!smooth) {
            columns.push_back(arriving);
        }
        columns.push_back(leaving);
    }
    // Repeats the first point's place because one vertex cannot hold both u = 0 and u = 1. A
    // square with hard corners ends up with 8 columns, a fully smooth one with 5.
    columns.push_back(closing);
    return columns;
}

std::vector<Stage> Stages(float depth, float bevel, int bevelSegments) {
    const float front = depth * 0.5f;
    if (bevel <= 0.0f) {
        return {{front, 0.0f, 0.0f}, {-front, 0.0f, 0.0f}};
    }
    std::vector<Stage> stages;
    const auto add = [&](float zCenter, float degrees) {
        const float angle = glm::radians(degrees);
        // Walks a quarter circle. With depth 1, bevel 0.1 and 2 segments, the front arc gives z
        // 0.5, 0.471, 0.4 with insets 0.1, 0.029, 0; the back arc mirrors it.
        const Stage stage{zCenter + bevel * std::sin(angle), bevel * (1.0f - std::cos(angle)), angle};
        // When the bevel is half the depth both arcs meet at z = 0, and the repeated stage would
        // make a row of faces without height.
        if (stages.empty() || std::abs(stages.back().z - stage.z) > SAME_PLACE_EPSILON ||
            std::abs(stages.back().angle - stage.angle) > SAME_PLACE_EPSILON) {
            stages.push_back(stage);
        }
    };
    for (int k = 0; k <= bevelSegments; ++k) {
        add(front - bevel, 90.0f * static_cast<float>(bevelSegments - k) / static_cast<float>(bevelSegments));
    }
    for (int k = 0; k <= bevelSegments; ++k) {
        add(bevel - front, -90.0f * static_cast<float>(k) / static_cast<float>(bevelSegments));
    }
    return stages;
}

void AddWalls(MeshBuilder& builder, const std::vector<Column>& columns, const std::vector<Stage>& stages) {
    const auto first = static_cast<std::uint32_t>(builder.vertices().size());
    for (std::size_t s = 0; s < stages.size(); ++s) {
        const Stage& stage = stages[s];
        // v counts stages, not distance: with 6 stages the rows lie at 0, 0.2 and so on up to 1.
        const float v = static_cast<float>(s) / static_cast<float>(stages.size() - 1);
        for (const Column& column : columns) {
            const glm::vec2 place = column.position - column.miter * stage.inset;
            const glm::vec3 normal(column.normal * std::cos(stage.angle), std::sin(stage.angle));
            builder.AddVertex({{place, stage.z}, glm::normalize(normal), {column.u, v}, glm::vec4(1.0f)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(columns.size());
    for (std::uint32_t s = 0; s + 1 < stages.size(); ++s) {
        for (std::uint32_t c = 0; c + 1 < stride; ++c) {
            // The next column is the same corner with its other normal, so a face here would have
            // no width.
            if (!columns[c].joinsNext) {
                continue;
            }
            const std::uint32_t a = first + s * stride + c;
            const std::uint32_t b = a + 1;
            const std::uint32_t lowerA = a + stride;
            const std::uint32_t lowerB = b + stride;
            // Counter-clockwise seen from outside, in keeping with the normals.
            builder.AddTriangle(a, lowerA, b);
            builder.AddTriangle(b, lowerA, lowerB);
        }
    }
}

void AddCap(MeshBuilder& builder, const std::vector<glm::vec2>& points, const std::vector<Column>& columns,
            const std::vector<std::uint32_t>& triangles, float z, float inset) {
    const bool front = z > 0.0f;
    glm::vec2 low(points.front());
    glm::vec2 high(points.front());
    for (const glm::vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const glm::vec2 span = glm::max(high - low, glm::vec2(SAME_PLACE_EPSILON));
    // Each outline point's miter is on its leaving column; the first point's is on column 0.
    std::vector<glm::vec2> miters;
    for (const Column& column : columns) {
        if (column.joinsNext) {
            miters.push_back(column.miter);
        }
    }
    const auto first = static_cast<std::uint32_t>(builder.vertices().size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 place = points[i] - miters[i] * inset;
        // Taken before the inset, so the texture covers the cap edge to edge whatever the bevel.
        // Seen from behind, x runs the other way, so u is flipped to keep the picture unmirrored.
        glm::vec2 uv = (points[i] - low) / span;
        if (!front) {
            uv.x = 1.0f - uv.x;
        }
        builder.AddVertex({{place, z}, {0.0f, 0.0f, front ? 1.0f : -1.0f}, uv, glm::vec4(1.0f)});
    }
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t a = first + triangles[t];
        const std::uint32_t b = first + triangles[t + 1];
        const std::uint32_t c = first + triangles[t + 2];
        if (front) {
            builder.AddTriangle(a, b, c);
        } else {
            // Swapping two corners makes the triangle face backwards.
            builder.AddTriangle(a, c, b);
        }
    }
}

}  // namespace

MeshBuilder Extruder::Extrude(const ExtrusionShape& shape) {
    const std::vector<glm::vec2> points = CleanOutline(shape.outline);
    const std::vector<std::uint32_t> triangles = PolygonTriangulator::Triangulate(points);
    const std::vector<Column> columns = Columns(points, shape.smoothAngle);
    MeshBuilder builder;
    // A square with hard corners and no bevel gets 8 * 2 wall vertices and 4 per cap, 24 in all.
    AddWalls(builder, columns, Stages(shape.depth, shape.bevelRadius, shape.bevelSegments));
    AddCap(builder, points, columns, triangles, shape.depth * 0.5f, shape.bevelRadius);
    AddCap(builder, points, columns, triangles, -shape.depth * 0.5f, shape.bevelRadius);
    return builder;
}

}  // namespace engine
