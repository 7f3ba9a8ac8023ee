#pragma once
// Status of an adapter's ad. The numbers are the framework's; no code sets InPlay.

enum class JubAdsStatus : int {
    ShouldShow = 0,
    InRequest = 10,
    Loaded = 20,
    LoadFailed = 31,
    Closed = 41,
    InPlay = 50,
};
