#pragma once
// The rental screens' templates, registered once with the showroom's.

namespace RentTemplates {
void Register();
}
