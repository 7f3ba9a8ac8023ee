/*
 * Sets each decal painter's position, angle and radius from base values recorded on the first call
 * plus the current offsets.
 */
#include "game/repair/GameDecalOffset.h"

#include "engine/core/GameObject.h"
#include "engine/paint/DecalPainter.h"

void GameDecalOffset::UpdateOffset() {
    if (m_Bases.empty())
        for (engine::DecalPainter* p : gameObject()->GetComponentsInChildren<engine::DecalPainter>(true))
            m_Bases.push_back({p, p->transform()->localPosition(), p->angle, p->radius});
    for (size_t i = 0; i < m_Bases.size(); ++i) {
        const Base& b = m_Bases[i];
        if (!b.painter) continue;
        engine::DecalPainter* p = b.painter.Get();
        p->transform()->SetLocalPosition(b.position + PosOffset);
        p->angle = b.angle;
        // With EulrOffset 5 the first painter turns by +5 and later ones by -5; painters marked
        // TopMark keep their base angle.
        if (p->name().find(TopMark) == std::string::npos) p->angle += i == 0 ? EulrOffset : -EulrOffset;
        p->radius = b.radius + ScaleOffset;
    }
}
