#pragma once
// The dealership lot scene (CarsSell) and the templates of the lot and of the popups it opens.

struct LotScene {
    // Idempotent; replaces the lot's scene shell.
    static void Register();
};
