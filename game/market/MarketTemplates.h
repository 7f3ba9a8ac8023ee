#pragma once
// Registers the market's scene, popups, rows and pictures once per process.

struct MarketTemplates {
    static void Register();
};
