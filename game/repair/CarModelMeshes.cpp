/*
 * Turns a car type's layout into the body, hood, window, shelf and bumper meshes and keeps them
 * for the life of the process. For creates the entry of a type on first request, fills its layout
 * and then runs Make, which works from that layout alone. Make collects flat faces per part in one
 * builder, packs them, builds the meshes and last adds the dent and crush shapes, which need the
 * finished vertices.
 */
#include "game/repair/CarModelMeshes.h"

#include <map>
#include <string>

#include "game/repair/CarMeshBuilder.h"

namespace {

// The hood entries must stay consecutive, as Make computes kHood1 + i for panel i, and kPartCount
// must stay last because it sizes the builder.
enum Part { kBody, kHood1, kHood2, kHood3, kWindow, kShelf, kBumper, kPartCount };

constexpr glm::vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
// Islands keep this many atlas texels apart (at the 128 texel atlas), so seam fixing never bleeds across.
constexpr float kGutter = 3.0f / 128.0f;
constexpr float kCell = 0.1f;

float Falloff(float d, float radius) {
    if (d >= radius) return 0.0f;
    const float k = 1.0f - (d / radius) * (d / radius);
    return k * k;
}

}  // namespace

// The key is row.type alone, so a second row of the same type gets the first one's meshes and
// layout. Adding entries to the map does not move existing ones, so callers may hold on to the
// returned reference.
const CarModelMeshes& CarModelMeshes::For(const CarModelRow& row) {
    static std::map<std::string, std::unique_ptr<CarModelMeshes>> cache;
    auto& slot = cache[row.type];
    if (!slot) {
        slot = std::make_unique<CarModelMeshes>();
        slot->layout = CarBodyShape::Layout(row);
        slot->Make();
    }
    return *slot;
}

void CarModelMeshes::Make() {
    const CarLayout& l = layout;
    CarMeshBuilder b(kPartCount);
    const float hw = l.width * 0.5f, len = l.length;
    const float midY = (l.sill + l.belt) * 0.5f, halfH = (l.belt - l.sill) * 0.5f;
    const float wheels[2] = {l.zWheelFront, l.zWheelRear};
    auto inArch = [&](const glm::vec3& p) {
        for (float zw : wheels)
            if (std::abs(p.z - zw) < l.archHalf && p.y < l.archTop) return true;
        return false;
    };

    // Hull sides, open where the wheels sit; every cell border on the arch edges.
    int rightSide = -1;
    for (int side : {1, -1}) {
        CarMeshBuilder::Grid g;
        g.cell = kCell;
        g.skip = inArch;
        for (float zw : wheels)
            for (float e : {zw - l.archHalf, zw + l.archHalf})
                g.cutsAlong.push_back(side > 0 ? e - l.zRear : l.zFront - e);
        g.cutsUp.push_back(l.archTop - l.sill);
        const int face = b.AddFace(
            kBody, CarMeshBuilder::Rect({side * hw, midY, 0.0f}, kX * float(side), kY, len * 0.5f, halfH),
            true, &g);
        if (side > 0) rightSide = face;

        // The arches themselves: roof, inner wall and ends, out of the tools' reach.
        for (float zw : wheels) {
            const float xo = side * hw, xi = side * (hw - l.notchDepth), xc = (xo + xi) * 0.5f;
            const float archH = (l.archTop - l.sill) * 0.5f, archY = (l.archTop + l.sill) * 0.5f;
            b.AddFace(kBody,
                      CarMeshBuilder::Rect({xc, l.archTop, zw}, -kY, kZ, l.notchDepth * 0.5f, l.archHalf),
                      false);
            b.AddFace(kBody, CarMeshBuilder::Rect({xi, archY, zw}, kX * float(side), kY, l.archHalf, archH),
                      false);
            b.AddFace(kBody,
                      CarMeshBuilder::Rect({xc, archY, zw - l.archHalf}, kZ, kY, l.notchDepth * 0.5f, archH),
                      false);
            b.AddFace(kBody,
                      CarMeshBuilder::Rect({xc, archY, zw + l.archHalf}, -kZ, kY, l.notchDepth * 0.5f, archH),
                      false);
        }
    }
    // Front above the bumper, the part behind the bumper, the rear, the open top and the floor.
    const float bumperTop = l.sill + l.bumperHeight;
    b.AddFace(kBody,
              CarMeshBuilder::Rect({0, (bumperTop + l.belt) * 0.5f, l.zFront}, kZ, kY, hw,
                                   (l.belt - bumperTop) * 0.5f),
              true);
    b.AddFace(
        kBody,
        CarMeshBuilder::Rect({0, (bumperTop + l.sill) * 0.5f, l.zFront}, kZ, kY, hw, l.bumperHeight * 0.5f),
        false);
    b.AddFace(kBody, CarMeshBuilder::Rect({0, midY, l.zRear}, -kZ, kY, hw, halfH), true);
    b.AddFace(kBody,
              CarMeshBuilder::Rect({0, l.belt, (l.topFrom + l.topTo) * 0.5f}, kY, kZ, hw,
                                   (l.topTo - l.topFrom) * 0.5f),
              true);
    b.AddFace(kBody, CarMeshBuilder::Rect({0, l.sill + 0.01f, 0}, kY, kZ, hw - 0.01f, len * 0.5f - 0.01f),
              false);

    // Hood panels in the hinge's space: they open about the hinge's x axis. The second and third are
    // the dark vents beside or in front of the painted hood.
    const float lid = l.lidTo - l.lidFrom, sign = l.rearEngine ? -1.0f : 1.0f;
    struct Panel {
        float x0, x1, z0, z1;  // z measured from the hinge towards the free edge
    };
    constexpr float kVent = 0.16f;
    // Panel 0 is the painted hood in each case, and a hoodParts other than 2 or 3 leaves it as the
    // only one. With a lid of 1.0 and two parts it covers 0 to 0.84, and the vent 0.84 to 1.0.
    std::vector<Panel> panels = {{-hw, hw, 0, lid}};
    if (l.hoodParts == 2) panels = {{-hw, hw, 0, lid - kVent}, {-hw, hw, lid - kVent, lid}};
    if (l.hoodParts == 3)
        panels = {{-hw + kVent, hw - kVent, 0, lid}, {hw - kVent, hw, 0, lid}, {-hw, -hw + kVent, 0, lid}};
    for (size_t i = 0; i < panels.size(); ++i) {
        const Panel& p = panels[i];
        // The sign goes on the centre alone, as the half extents are the same either way: that
        // vent is centred at 0.92, or at -0.92 with a rear engine, where the lid runs backwards
        // from the hinge.
        const glm::vec3 c((p.x0 + p.x1) * 0.5f, 0, sign * (p.z0 + p.z1) * 0.5f);
        const float hx = (p.x1 - p.x0) * 0.5f, hz = (p.z1 - p.z0) * 0.5f;
        const int part = kHood1 + static_cast<int>(i);
        b.AddFace(part, CarMeshBuilder::Rect(c, kY, kZ, hx, hz), true);
        b.AddFace(part, CarMeshBuilder::Rect(c - glm::vec3(0, 0.01f, 0), -kY, kZ, hx, hz), false);
    }

    // Cabin glass and roof.
    const float wr = l.roofHalfWidth;
    // The four panes list their corners belt, roof, roof, belt, and run the same way round when
    // seen from outside. A pane with its order reversed would face the other way.
    b.AddFace(kWindow,
              {{hw, l.belt, l.cabinTo},
               {wr, l.roofY, l.roofTo},
               {-wr, l.roofY, l.roofTo},
               {-hw, l.belt, l.cabinTo}},
              true);
    b.AddFace(kWindow,
              {{-hw, l.belt, l.cabinFrom},
               {-wr, l.roofY, l.roofFrom},
               {wr, l.roofY, l.roofFrom},
               {hw, l.belt, l.cabinFrom}},
              true);
    b.AddFace(kWindow,
              {{hw, l.belt, l.cabinFrom},
               {wr, l.roofY, l.roofFrom},
               {wr, l.roofY, l.roofTo},
               {hw, l.belt, l.cabinTo}},
              true);
    b.AddFace(kWindow,
              {{-hw, l.belt, l.cabinTo},
               {-wr, l.roofY, l.roofTo},
               {-wr, l.roofY, l.roofFrom},
               {-hw, l.belt, l.cabinFrom}},
              true);
    b.AddFace(kShelf,
              CarMeshBuilder::Rect({0, l.roofY, (l.roofFrom + l.roofTo) * 0.5f}, kY, kZ, wr,
                                   (l.roofTo - l.roofFrom) * 0.5f),
              true);

    // Bumper in its mount's space (the front of the sill): z away from the car.
    const float bw = l.bumperHalfWidth, bh = l.bumperHeight, bd = l.bumperDepth;
    CarMeshBuilder::Grid front;
    front.cell = kCell;
    b.AddFace(kBumper, CarMeshBuilder::Rect({0, bh * 0.5f, bd}, kZ, kY, bw, bh * 0.5f), true, &front);
    b.AddFace(kBumper, CarMeshBuilder::Rect({0, bh, bd * 0.5f}, kY, kZ, bw, bd * 0.5f), true);
    b.AddFace(kBumper, CarMeshBuilder::Rect({bw, bh * 0.5f, bd * 0.5f}, kX, kY, bd * 0.5f, bh * 0.5f), true);
    b.AddFace(kBumper, CarMeshBuilder::Rect({-bw, bh * 0.5f, bd * 0.5f}, -kX, kY, bd * 0.5f, bh * 0.5f),
              true);
    b.AddFace(kBumper, CarMeshBuilder::Rect({0, 0, bd * 0.5f}, -kY, kZ, bw, bd * 0.5f), false);
    b.AddFace(kBumper, CarMeshBuilder::Rect({0, bh * 0.5f, 0}, -kZ, kY, bw, bh * 0.5f), false);

    // Packing needs the complete set of faces and has to be done before the meshes are built, so
    // it stands between the last AddFace and the first Build.
    b.Pack(kGutter);
    body = b.Build(kBody, "CarBody");
    // Entries of hood past the panel count stay null, which is how BuildCar knows that a vent is
    // absent.
    for (size_t i = 0; i < panels.size(); ++i) hood[i] = b.Build(kHood1 + static_cast<int>(i), "CarHood");
    window = b.Build(kWindow, "CarWindow");
    shelf = b.Build(kShelf, "CarShelf");
    bumper = b.Build(kBumper, "CarBumper");

    // Dents: the right side pushed in around each damage spot.
    const auto [sideBegin, sideEnd] = b.VertexRange(rightSide);
    for (int d = 0; d < DentCount; ++d) {
        std::vector<glm::vec3> delta(static_cast<size_t>(body->vertexCount()), glm::vec3(0.0f));
        for (int v = sideBegin; v < sideEnd; ++v) {
            const glm::vec3& p = body->vertices()[static_cast<size_t>(v)];
            // Distance is measured in the plane of the side. The centre of a spot goes in by the
            // full dentDepth, a vertex half the radius away by 0.5625 of it.
            const float k =
                Falloff(glm::length(glm::vec2(p.y - l.spots[d].y, p.z - l.spots[d].z)), l.dentRadius);
            delta[static_cast<size_t>(v)] = glm::vec3(-l.dentDepth * k, 0, 0);
        }
        body->AddBlendShapeFrame("Dent_" + std::to_string(d), std::move(delta));
    }
    // The bumper's damaged look: its right half pushed in and sagging.
    std::vector<glm::vec3> crush(static_cast<size_t>(bumper->vertexCount()));
    for (size_t v = 0; v < crush.size(); ++v) {
        const glm::vec3& p = bumper->vertices()[v];
        // Sag weight: 0 at the middle and on the left half, rising to 1 at the right end, which
        // drops by 0.05.
        const float along = std::max(0.0f, p.x / bw);
        const float push = Falloff(glm::length(glm::vec2(p.x - bw * 0.5f, p.y - bh * 0.5f)), bw * 0.8f);
        // The push is centred on the middle of the right half and has faded out by x = -0.3 * bw.
        // Its cap turns a depth of 0.2 into min(0.12, 0.09) = 0.09. The factor p.z / bd keeps
        // vertices at the mount from moving back and gives the front the full push.
        crush[v] = glm::vec3(0, -0.05f * along, -std::min(bd * 0.6f, 0.09f) * push * (p.z / bd));
    }
    bumper->AddBlendShapeFrame("Crushed", std::move(crush));
}
