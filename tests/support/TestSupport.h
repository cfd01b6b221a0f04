#pragma once

// Everything the tests share, by kind.
#include "support/Events.h"
#include "support/LocalServers.h"
#include "support/Sandbox.h"
#include "support/SigningKey.h"
#include "support/StandIn.h"
#include "support/SystemHelpers.h"
