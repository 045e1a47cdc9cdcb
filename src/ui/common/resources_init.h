#pragma once
// The built-in pictures live in a static library, whose resources must be
// registered by hand before first use.
void initVistrelResources();
