#pragma once
// Registers the progression popups and their items under their resource paths.

namespace ProgressionTemplates {
void Register();
}
