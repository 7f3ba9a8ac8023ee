#pragma once
// The store popup. Show only chooses the tab the store opens on next.

class GameStorePopup {
public:
    static int NextTab;
    static void Show(int tab);
};
