/*
 * Turns a car type's row into the positions its geometry is built from. A row names a body shape
 * and three scales; Layout multiplies the shape's dimensions by them and places the lid, cabin,
 * roof, wheels, damage spots and engine bay around the car's middle at z = 0. Find gets the row by
 * type, and BodyToRoot and BodyDirToRoot turn results into the template root's frame. The tables
 * are constant, so the pointers and spans handed out stay valid for the whole run.
 */
#include "game/repair/CarBodyShape.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/state/CarData.h"

namespace {

using K = CarShapeKind;

// length, width, sill, belt, wheel radius, wheel base, lid, cabin, cabin height, roof insets (front, rear,
// side), bumper depth and height, hood panels, inner bumper.
constexpr CarShapeRow kShapes[] = {
    {K::Compact, "compact", 3.80f, 1.66f, 0.28f, 0.93f, 0.30f, 2.40f, 0.95f, 1.95f, 0.56f, 0.62f, 0.30f,
     0.12f, 0.14f, 0.28f, 1, true},
    {K::Saloon, "saloon", 4.60f, 1.78f, 0.30f, 0.95f, 0.32f, 2.75f, 1.20f, 2.20f, 0.50f, 0.72f, 0.52f, 0.12f,
     0.15f, 0.28f, 1, true},
    {K::Suv, "suv", 4.60f, 1.88f, 0.42f, 1.15f, 0.38f, 2.75f, 1.10f, 2.65f, 0.62f, 0.62f, 0.15f, 0.10f, 0.16f,
     0.34f, 2, false},
    {K::Sports, "sports", 4.45f, 1.90f, 0.25f, 0.85f, 0.32f, 2.60f, 1.30f, 1.75f, 0.42f, 0.70f, 0.55f, 0.16f,
     0.14f, 0.24f, 1, false},
    {K::Truck, "truck", 5.20f, 1.88f, 0.46f, 1.12f, 0.40f, 3.15f, 1.15f, 1.65f, 0.66f, 0.45f, 0.06f, 0.10f,
     0.17f, 0.34f, 3, true},
};

// The range follows the shape in the table below: kLow for compacts and saloons, kSport for sports
// cars, kHigh for SUVs and trucks.
constexpr glm::vec2 kLow{-0.06f, 0.06f}, kSport{-0.04f, 0.08f}, kHigh{-0.08f, 0.06f};
constexpr glm::vec3 kNoShift{0.0f};

// Type, shape, length / width / height scale, body height range, decal corrections, electric.
constexpr CarModelRow kRows[] = {
    {"1001000", K::Saloon, 1.00f, 1.00f, 1.00f, kLow, kNoShift, 0, 0, false},
    {"1002000", K::Sports, 0.96f, 0.97f, 1.00f, kSport, kNoShift, 0, 0, false},
    {"1003000", K::Compact, 0.92f, 0.96f, 0.98f, kLow, kNoShift, 0, -0.02f, true},
    {"1004000", K::Sports, 0.95f, 0.94f, 1.02f, kSport, kNoShift, 0, 0, false},
    {"1005000", K::Compact, 0.88f, 0.98f, 1.00f, kLow, {0.0f, 0.02f, 0.0f}, 0, -0.03f, false},
    {"1006000", K::Compact, 1.00f, 1.00f, 1.02f, kLow, kNoShift, 0, 0, true},
    {"1007000", K::Suv, 1.00f, 0.96f, 1.04f, kHigh, kNoShift, 0, 0, false},
    {"1008000", K::Sports, 0.97f, 0.96f, 1.00f, kSport, kNoShift, 0, 0, false},
    {"1009000", K::Truck, 1.00f, 1.00f, 1.00f, kHigh, kNoShift, 0, 0, false},
    {"1010000", K::Saloon, 1.02f, 1.00f, 1.00f, kLow, kNoShift, 0, 0, false},
    {"1011000", K::Sports, 0.98f, 0.97f, 1.00f, kSport, kNoShift, 0, 0, false},
    {"1012000", K::Compact, 1.04f, 1.02f, 0.98f, kLow, kNoShift, 0, 0, false},
    {"1013000", K::Compact, 0.96f, 0.98f, 1.04f, kLow, {0.0f, 0.03f, 0.0f}, 0, 0, false},
    {"1014000", K::Saloon, 1.03f, 1.02f, 0.97f, kLow, kNoShift, 0, 0, true},
    {"1015000", K::Suv, 1.04f, 1.02f, 1.02f, kHigh, kNoShift, 0, 0.02f, false},
    {"1016000", K::Sports, 1.02f, 1.00f, 0.98f, kSport, kNoShift, 0, 0, true},
    {"1017000", K::Sports, 1.05f, 1.00f, 1.02f, kSport, kNoShift, 2, 0, false},
    {"1018000", K::Saloon, 1.12f, 1.04f, 1.00f, kLow, {0.05f, 0.0f, 0.0f}, 0, 0.02f, false},
    {"1019000", K::Saloon, 1.08f, 1.02f, 1.02f, kLow, kNoShift, 0, 0, false},
    {"1020000", K::Sports, 1.00f, 0.98f, 1.00f, kSport, kNoShift, 0, 0, false},
    {"1021000", K::Sports, 1.00f, 1.00f, 0.98f, kSport, kNoShift, 0, 0, false},
    {"1022000", K::Sports, 1.02f, 1.04f, 0.94f, kSport, kNoShift, -3, 0, false},
    {"1023000", K::Saloon, 1.06f, 1.02f, 0.99f, kLow, kNoShift, 0, 0, false},
    {"1024000", K::Sports, 1.04f, 1.02f, 1.00f, kSport, kNoShift, 0, 0, false},
    {"1025000", K::Sports, 0.98f, 0.97f, 1.00f, kSport, kNoShift, 0, 0, false},
    {"1026000", K::Sports, 1.00f, 1.02f, 0.95f, kSport, kNoShift, 0, 0, false},
    {"1027000", K::Suv, 1.00f, 1.00f, 1.08f, kHigh, kNoShift, 0, 0.03f, false},
    {"1028000", K::Saloon, 1.16f, 1.05f, 1.02f, kLow, {0.08f, 0.0f, 0.0f}, 0, 0.03f, false},
    {"1029000", K::Sports, 1.02f, 1.04f, 0.93f, kSport, kNoShift, 0, 0, false},
    {"1030000", K::Saloon, 1.14f, 1.06f, 1.04f, kLow, {0.06f, 0.02f, 0.0f}, 3, 0.02f, false},
    {"1031000", K::Sports, 1.00f, 1.04f, 0.92f, kSport, kNoShift, 0, 0, false},
    {"1032000", K::Sports, 1.00f, 1.05f, 0.92f, kSport, kNoShift, 0, 0, false},
    {"1033000", K::Sports, 1.03f, 1.05f, 0.93f, kSport, kNoShift, 0, 0, false},
};

// Clearance between a wheel and its arch, and how far the damage rig's spots sit along the side.
constexpr float kArchClearance = 0.08f;
// Gap between the highest point of the wheel, at 2 * radius because it stands on y = 0, and the
// top of its arch.
constexpr float kArchHeadroom = 0.06f;

}  // namespace

std::span<const CarModelRow> CarBodyShape::Rows() {
    return kRows;
}

std::span<const CarShapeRow> CarBodyShape::Shapes() {
    return kShapes;
}

// The type must match a row's text exactly; the table is searched from the top.
const CarModelRow* CarBodyShape::Find(std::string_view type) {
    for (const auto& row : kRows)
        if (type == row.type) return &row;
    return nullptr;
}

// Later values build on earlier ones, so the order matters: the hull ends and wheels come first,
// then lid and cabin, then the roof, spots and bay that are measured from them. The worked numbers
// below are for type 1001000, a saloon with all scales at 1.
CarLayout CarBodyShape::Layout(const CarModelRow& row) {
    // The first shape stands in if no entry has the row's kind.
    const CarShapeRow* shape = &kShapes[0];
    for (const auto& s : kShapes)
        if (s.kind == row.shape) shape = &s;
    // Where the engine sits is not in the tables; it is asked of a CarData that has just its type
    // set.
    CarData probe;
    probe.Type = row.type;

    CarLayout l;
    l.row = &row;
    l.shape = shape;
    l.rearEngine = probe.RearEngine();
    // Lengths along z take ls, widths ws and heights hs. The wheel radius goes with the height
    // scale, so a lower car also gets smaller wheels.
    const float ls = row.lengthScale, ws = row.widthScale, hs = row.heightScale;
    l.length = shape->length * ls;
    l.width = shape->width * ws;
    l.sill = shape->sill * hs;
    l.belt = shape->belt * hs;
    l.zFront = l.length * 0.5f;
    l.zRear = -l.zFront;

    l.wheelRadius = shape->wheelRadius * hs;
    // Keeps the proportions of the wheel model, so one uniform scale fits it to the car: radius
    // 0.32 gives width 0.22 * 0.32 / 0.33, about 0.213.
    l.wheelWidth = ModelWheelWidth * l.wheelRadius / ModelWheelRadius;
    // Puts the wheel's outer face RimClearance beyond the hull side; the half wheel width is taken
    // off because wheelX is the wheel's centre.
    l.wheelX = l.width * 0.5f + RimClearance - l.wheelWidth * 0.5f;
    l.zWheelFront = shape->wheelBase * ls * 0.5f;
    l.zWheelRear = -l.zWheelFront;
    l.archHalf = l.wheelRadius + kArchClearance;
    l.archTop = 2.0f * l.wheelRadius + kArchHeadroom;
    l.notchDepth = l.wheelWidth + 0.04f;

    const float lid = shape->lidLength * ls, cabin = shape->cabinLength * ls;
    // Lid, cabin and open top divide the length without gaps, and each From is the rearward end.
    // With a rear engine the order from the back is lid, cabin, top, and the lid hinges at its
    // front edge.
    if (l.rearEngine) {
        l.lidFrom = l.zRear;
        l.lidTo = l.zRear + lid;
        l.hingeZ = l.lidTo;
        l.cabinFrom = l.lidTo;
        l.cabinTo = l.cabinFrom + cabin;
        l.topFrom = l.cabinTo;
        l.topTo = l.zFront;
    } else {
        // With a front engine the split runs from the nose backwards. A length of 4.6 puts the
        // ends at 2.3 and -2.3, a lid of 1.2 covers 1.1 to 2.3, a cabin of 2.2 covers -1.1 to 1.1,
        // and the top keeps -2.3 to -1.1.
        l.lidFrom = l.zFront - lid;
        l.lidTo = l.zFront;
        l.hingeZ = l.lidFrom;
        l.cabinTo = l.lidFrom;
        l.cabinFrom = l.cabinTo - cabin;
        l.topFrom = l.zRear;
        l.topTo = l.cabinFrom;
    }
    // cabinFrom is the rear end of the cabin in both cases, so the rear inset belongs here. The
    // saloon's roof runs from -1.1 + 0.52 = -0.58 to 1.1 - 0.72 = 0.38.
    l.roofFrom = l.cabinFrom + shape->roofInsetRear * ls;
    l.roofTo = l.cabinTo - shape->roofInsetFront * ls;
    l.roofHalfWidth = l.width * 0.5f - shape->roofInsetSide * ws;
    l.roofY = l.belt + shape->cabinHeight * hs;
    l.bumperDepth = shape->bumperDepth * ls;
    l.bumperHeight = shape->bumperHeight * hs;
    l.bumperHalfWidth = l.width * 0.5f - 0.03f;
    l.hoodParts = std::clamp(shape->hoodParts, 1, 3);

    const float side = l.width * 0.5f;
    // The stretch of side between the two wheel arches, which keeps the first two spots clear of
    // the openings: here -0.975 to 0.975, with spots at z = 0.429 and -0.429. The third sits over
    // the rear wheel, halfway between arch top and belt.
    const float z0 = l.zWheelRear + l.archHalf, z1 = l.zWheelFront - l.archHalf;
    const float midY = (l.sill + l.belt) * 0.5f;
    l.spots = {glm::vec3(side, midY, z0 + 0.72f * (z1 - z0)), glm::vec3(side, midY, z0 + 0.28f * (z1 - z0)),
               glm::vec3(side, (l.archTop + l.belt) * 0.5f, l.zWheelRear)};

    // Both cases give the lid's own z range, so the bay lies under the lid that opens. The size is
    // then reduced to stay inside the hull: 1.78 wide becomes 1.62, and 1.2 long becomes 1.1.
    const float bayFrom = l.rearEngine ? l.zRear : l.lidFrom, bayTo = l.rearEngine ? l.lidTo : l.zFront;
    l.bayCenter = glm::vec3(0.0f, l.sill + 0.02f, (bayFrom + bayTo) * 0.5f);
    l.baySize = glm::vec3(l.width - 0.16f, l.belt - l.sill - 0.06f, bayTo - bayFrom - 0.1f);
    return l;
}

// Rotation only, with no offset: the quarter turn takes +Z to +X and +X to -Z, so (1, 0, 2)
// becomes (2, 0, -1).
glm::vec3 CarBodyShape::BodyToRoot(const glm::vec3& p) {
    return engine::EulerToQuat(ModelRootEuler()) * p;
}

// Matches BodyToRoot while the two spaces share an origin; an offset added there must not be added
// to directions.
glm::vec3 CarBodyShape::BodyDirToRoot(const glm::vec3& d) {
    return engine::EulerToQuat(ModelRootEuler()) * d;
}
