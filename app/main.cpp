// The brevalto program: plays the game in a terminal.
#include "app/Frontend.h"

int main(int argc, char** argv) { return brevalto::app::RunFrontend(argc, argv); }
