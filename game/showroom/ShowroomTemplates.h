#pragma once
// The showroom scene and every template of the showroom and the barn, registered by path. Idempotent.

class ShowroomTemplates {
public:
    static void Register();
};
