// Included by every header of the platform layer that needs windows or
// widgets. The game rules are built without them: a rule that includes such a
// header stops the build here.
#pragma once

#ifdef QM_RULES_LAYER
#error "A game rule may not include a widget or screen header of the platform layer"
#endif
