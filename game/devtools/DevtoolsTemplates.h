#pragma once
// Registers the developer tools' templates and scenes: the cheat panel, the demo car show and the test
// scenes.

namespace DevtoolsTemplates {

void Register();

}  // namespace DevtoolsTemplates
