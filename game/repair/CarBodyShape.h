#pragma once
// Every car model is one of a few body shapes stretched by per-type proportions: a table of numbers, from
// which the car templates, the part models and the damage rigs all take their geometry.
//
// Car space is the space of a model's CarModelRoot: +Z forward, +Y up, +X the car's right side, the
// ground at y = 0. Body space is the space of CarBodyRoot at its template height (also 0).

#include <array>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

enum class CarShapeKind { Compact, Saloon, Suv, Sports, Truck };

// The dimensions of one body shape (metres).
struct CarShapeRow {
    CarShapeKind kind;
    const char* name;
    float length, width;
    float sill, belt;  // bottom and top of the hull
    float wheelRadius, wheelBase;
    float lidLength;    // hood (or rear lid) along z
    float cabinLength;  // cabin footprint along z
    float cabinHeight;
    float roofInsetFront, roofInsetRear, roofInsetSide;
    float bumperDepth, bumperHeight;
    int hoodParts;  // 1 to 3 panels that open together
    bool innerBumper;
};

// One car type: its shape and proportions, and the values its template sets on the car handler.
struct CarModelRow {
    const char* type;
    CarShapeKind shape;
    float lengthScale, widthScale, heightScale;
    glm::vec2 bodyHeight;  // VecBodyHeight: pivot height at 0 and 1000 per mille
    glm::vec3 decalPos;    // DecalPosOffset
    float decalEulr, decalScale;
    bool electric;  // no engine compartment (the car sheet's 新能源)
};

// What the builders read: the shape and row resolved into positions in body space.
struct CarLayout {
    const CarModelRow* row = nullptr;
    const CarShapeRow* shape = nullptr;
    bool rearEngine = false;
    float length = 0, width = 0, sill = 0, belt = 0;
    float zFront = 0, zRear = 0;
    float wheelRadius = 0, wheelWidth = 0, wheelX = 0, zWheelFront = 0, zWheelRear = 0;
    float archHalf = 0, archTop = 0, notchDepth = 0;
    // The lid that opens: its z range and hinge (rear edge for a front engine, front edge for a rear one).
    float lidFrom = 0, lidTo = 0, hingeZ = 0;
    float cabinFrom = 0, cabinTo = 0, roofFrom = 0, roofTo = 0, roofHalfWidth = 0, roofY = 0;
    // The open part of the hull top (trunk, or the front trunk of a rear-engine car).
    float topFrom = 0, topTo = 0;
    float bumperDepth = 0, bumperHeight = 0, bumperHalfWidth = 0;
    int hoodParts = 1;
    // Damage spots on the right side (rust rig spot i = dent blend shape i), with their radius.
    std::array<glm::vec3, 3> spots{};
    float spotRadius = 0.24f, dentRadius = 0.26f, dentDepth = 0.05f;
    // Engine bay box in body space.
    glm::vec3 bayCenter{0.0f};
    glm::vec3 baySize{0.0f};
};

class CarBodyShape {
public:
    // Wheel models are built at this radius; each wheel pivot scales them to the car.
    static constexpr float ModelWheelRadius = 0.33f;
    static constexpr float ModelWheelWidth = 0.22f;
    static constexpr float RimClearance = 0.04f;

    static std::span<const CarModelRow> Rows();
    static std::span<const CarShapeRow> Shapes();
    // Null for a type without a row.
    static const CarModelRow* Find(std::string_view type);
    static CarLayout Layout(const CarModelRow& row);
    // The rotation of CarModelRoot in its template: the car faces the template's +X, so the rigs made
    // under the template root and the repair room's poses share one frame.
    static glm::vec3 ModelRootEuler() { return {0.0f, 90.0f, 0.0f}; }
    // A point of body space in template-root space (at the template body height).
    static glm::vec3 BodyToRoot(const glm::vec3& p);
    static glm::vec3 BodyDirToRoot(const glm::vec3& d);
};
