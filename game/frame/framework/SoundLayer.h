#pragma once
// The two layers sounds play on. The sound manager treats every value but Music as the main layer;
// All is for the settings toggle, which makes one call per layer of it.

enum class SoundLayer : int { Music = 0, Main = 1, All = 2 };
