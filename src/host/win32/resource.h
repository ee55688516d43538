// The numbers of the executable's resources.
#pragma once

#define VESK_ICON 101
#define VESK_SPLASH 102
