#pragma once
// The repair flow's side popups, which no screen of the game opens yet: the car check scan, back to
// repair, nothing to repair, a missing consumable and the operation skip. Registered with the car
// templates; Register() may be called again at no cost.

class RepairSidePopups {
public:
    static void Register();
};
