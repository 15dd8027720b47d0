#pragma once

#include "platform/services/service_settings.h"

/// The publisher's keys, ad units and addresses that the game was built with.
ServiceSettings BuildSettings();
