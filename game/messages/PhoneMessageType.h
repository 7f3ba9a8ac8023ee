#pragma once
// Kinds of phone message; written into the message file by value (a new message holds 0, no kind yet).

enum class PhoneMessageType {
    Repair = 10,
    Refit = 20,
    BuyCar = 30,
    FindCar = 40,
    SellCar = 50,
    Question = 60,
    PriceOff = 65,
    Story = 1000,
};
