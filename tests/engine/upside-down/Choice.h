#pragma once
// Never compiled: an engine header that reaches up into the opponents, for the dependency check
// to catch.

#include "engine/CardTypes.h"
#include "opponents/OpponentChoice.h"
