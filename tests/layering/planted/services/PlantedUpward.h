#pragma once
// A bottom-layer file that reaches up to the top layer: the layering check must refuse it.
#include "shell/TopWindow.h"
